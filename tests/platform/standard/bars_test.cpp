#include <commctrl.h>

#include "tests/support/window_test.h"
#include "trovana/platform/controls/actions/action.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/standard/bars/header_control.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/ranges/scroll_bar.h"
#include "trovana/platform/standard/ranges/track_bar.h"
#include "trovana/platform/standard/ranges/up_down.h"
#include "trovana/platform/standard/text/edit.h"

namespace trovana {
namespace {

using namespace test;
using BarsTest = WindowTest;

TEST_F(BarsTest, ToolButtonRunsAndShowsItsAction) {
  auto& bar = Add<TToolBar>();
  bar.SetShowCaptions(true);
  auto* action = NewIn<TAction>(&Form());
  action->SetCaption(L"Bold");
  action->SetAutoCheck(true);
  int runs = 0;
  action->OnExecute = [&](TObject*) { ++runs; };
  TToolButton* first = bar.AddButton();
  TToolButton* button = bar.AddButton(tbsCheck);
  button->SetAction(action);
  first->Free();
  Click(*button);
  EXPECT_TRUE(button->GetDown());
  action->SetEnabled(false);
  Click(*button);
  EXPECT_EQ(runs, 1);

  TBBUTTON record{};
  bar.Send(TB_GETBUTTON, 0, ToLParam(&record));
  EXPECT_EQ(reinterpret_cast<TToolButton*>(record.dwData), button);
  EXPECT_EQ(record.fsState, TBSTATE_CHECKED);
}

TEST_F(BarsTest, ToolBarLetsTheProgramDrawItsBackgroundAndButtons) {
  auto& bar = Add<TToolBar>();
  bar.SetShowCaptions(true);
  TToolButton* button = bar.AddButton();
  button->SetCaption(L"Caption");
  button->SetMarked(true);
  bar.OnCustomDraw = [](TToolBar* sender, const TRect& rect, bool&) {
    FillSolidRect(sender->GetCanvas().GetHandle(), rect, clLime);
  };
  bar.OnAdvancedCustomDrawButton = [](TToolBar* sender, TToolButton* drawn, TCustomDrawState state,
                                      TCustomDrawStage, TTBCustomDrawFlags&, bool& defaultDraw) {
    sender->GetCanvas().GetBrush().SetColor(state.Contains(cdsMarked) ? clRed : clBlue);
    sender->GetCanvas().FillRect(drawn->GetBoundsRect());
    defaultDraw = false;
  };
  bar.Invalidate();
  const Pixels pixels = Pixels::Of(bar);
  EXPECT_GT(button->GetWidth(), 20);
  EXPECT_EQ(pixels.Count(clRed), button->GetWidth() * button->GetHeight());
  EXPECT_EQ(pixels.At({300, 5}), clLime);
}

TEST_F(BarsTest, ToolBarStandsInForAMenuBar) {
  auto* menu = NewIn<TMainMenu>(&Form());
  bool chosen = false;
  menu->GetItems().AddItem(L"&File")->AddItem(L"&Quit", [&](TObject*) { chosen = true; });
  auto& bar = Add<TToolBar>();
  bar.SetMenu(menu);
  const MenuAnswer answer([](HWND) { Type(L"q"); });
  Click(*bar.GetButton(0));
  EXPECT_TRUE(WaitUntil([&] { return chosen; }));
}

TEST_F(BarsTest, StatusBarHandsOwnerDrawnPanelsToItsHandler) {
  auto& bar = Add<TStatusBar>({0, 0, 100, 24});
  bar.OnDrawPanel = [](TCustomStatusBar* sender, TStatusPanel*, const TRect& rect) {
    FillSolidRect(sender->GetCanvas().GetHandle(), rect, clRed);
  };
  bar.GetPanels().Add(L"text", 100);
  bar.GetPanels().Add(L"", 10)->SetStyle(psOwnerDraw);
  EXPECT_NE(Pixels::Of(bar).At({50, 12}), clRed);
  EXPECT_EQ(Pixels::Of(bar).At({400, 12}), clRed);
  bar.SetSimplePanel(true);
  EXPECT_EQ(Pixels::Of(bar).Count(clRed), 0);
}

TEST_F(BarsTest, HeaderSectionsAreClickedAndDragged) {
  auto& header = Add<THeaderControl>({0, 0, 100, 24});
  TSection* first = header.GetSections().Add(L"a", 80);
  TSection* second = header.GetSections().Add(L"b", 80);
  TSection* clicked = nullptr;
  header.OnSectionClick = [&](TObject*, TSection* section) { clicked = section; };
  Drag(At(header, {80, 10}), At(header, {130, 10}));
  EXPECT_EQ(first->GetWidth(), 130);
  Click(At(header, {170, 10}));
  EXPECT_EQ(clicked, second);
}

TEST_F(BarsTest, PositionsFollowTheKeysAndStayInRange) {
  auto& scroll = Add<TScrollBar>({10, 10, 200, 27});
  scroll.SetPageSize(20);
  scroll.SetFocus();
  PressKey(VK_END);
  EXPECT_EQ(scroll.GetPosition(), 81);
  EXPECT_THROW(scroll.SetParams(0, 5, 4), EInvalidOperation);

  auto& track = Add<TTrackBar>({10, 40, 200, 70});
  track.SetMin(20);
  track.SetMax(30);
  track.SetFocus();
  PressKey(VK_RIGHT);
  EXPECT_EQ(track.GetPosition(), 21);
}

TEST_F(BarsTest, UpDownStepsTheNumberInItsAssociate) {
  auto& edit = Add<TEdit>({10, 10, 100, 31});
  auto& upDown = Add<TUpDown>({100, 10, 120, 50});
  upDown.SetAssociate(&edit);
  upDown.SetWrap(true);
  edit.SetText(L"99");
  edit.SetFocus();
  PressKey(VK_UP);
  EXPECT_EQ(edit.GetText(), L"100");
  Click(At(upDown, {10, 5}));
  EXPECT_EQ(edit.GetText(), L"0");
  upDown.Free();
  PressKey(VK_UP);
  EXPECT_EQ(edit.GetText(), L"0");
}

}  // namespace
}  // namespace trovana
