#include <commctrl.h>

#include "tests/support/object_pages.h"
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

// A step by a key or an arrow, and the read of the associate as the focus leaves it, change the
// associate's text and then the position: a handler of either change, or of the arrow's click,
// may free the up-down, its associate or the form.
TEST_F(BarsTest, UpDownHandlersMayFreeItItsAssociateOrTheForm) {
  enum class Way { kKey, kArrow, kExit, kProgram };
  enum class Raiser { kAssociateChange, kAssociateExit, kChange, kMouseDown, kMouseUp };
  enum class Target { kUpDown, kAssociate, kForm };
  constexpr const char* kWays[] = {"an Up key", "a click on the up arrow",
                                   "the focus leaving the associate", "the program"};
  constexpr const char* kRaisers[] = {"the associate's OnChange", "the associate's OnExit",
                                      "OnChange", "OnMouseDown", "OnMouseUp"};
  constexpr const char* kTargets[] = {"the up-down", "the associate", "the form"};
  for (const Way way : {Way::kKey, Way::kArrow, Way::kExit, Way::kProgram}) {
    for (const Raiser raiser : {Raiser::kAssociateChange, Raiser::kAssociateExit, Raiser::kChange,
                                Raiser::kMouseDown, Raiser::kMouseUp}) {
      const bool byMouse = raiser == Raiser::kMouseDown || raiser == Raiser::kMouseUp;
      if (byMouse && way != Way::kArrow) continue;
      if (raiser == Raiser::kAssociateExit && way != Way::kExit) continue;
      for (const Target target : {Target::kUpDown, Target::kAssociate, Target::kForm}) {
        SCOPED_TRACE(testing::Message()
                     << kWays[static_cast<int>(way)] << ", " << kRaisers[static_cast<int>(raiser)]
                     << " freeing " << kTargets[static_cast<int>(target)]);
        const ObjectPages pages;
        const Link<TEdit> edit = &Add<TEdit>({10, 10, 100, 31});
        const Link<TUpDown> upDown = &Add<TUpDown>({100, 10, 120, 50});
        Add<TEdit>({10, 60, 100, 81});
        const Link<TForm> form = &Form();
        upDown->SetAssociate(edit);
        edit->SetText(L"07");
        // Each handler checks that its sender lives; the one under test frees the target once.
        bool armed = true;
        const auto heard = [&](Raiser event, TObject* sender) {
          EXPECT_TRUE(sender == upDown.get() || sender == edit.get())
              << "raised for a freed control";
          if (event != raiser || !std::exchange(armed, false)) return;
          if (target == Target::kUpDown) upDown->Free();
          if (target == Target::kAssociate) edit->Free();
          if (target == Target::kForm) FreeForm();
        };
        edit->OnChange = [&](TObject* sender) { heard(Raiser::kAssociateChange, sender); };
        edit->OnExit = [&](TObject* sender) { heard(Raiser::kAssociateExit, sender); };
        upDown->OnChange = [&](TObject* sender) { heard(Raiser::kChange, sender); };
        upDown->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState, int, int) {
          heard(Raiser::kMouseDown, sender);
        };
        upDown->OnMouseUp = [&](TObject* sender, TMouseButton, TShiftState, int, int) {
          heard(Raiser::kMouseUp, sender);
        };
        edit->SetFocus();
        if (way == Way::kKey) PressKey(VK_UP);
        if (way == Way::kArrow) Click(At(*upDown, {10, 5}));
        if (way == Way::kExit) PressKey(VK_TAB);
        if (way == Way::kProgram) upDown->SetPosition(1);
        Pump();
        EXPECT_FALSE(armed);
        EXPECT_EQ(!upDown, target != Target::kAssociate);
        EXPECT_EQ(!edit, target != Target::kUpDown);
        EXPECT_EQ(!form, target == Target::kForm);
        if (upDown) {
          const int position = upDown->GetPosition();
          Click(At(*upDown, {10, 5}));
          EXPECT_EQ(upDown->GetPosition(), position + 1);
        }
        FreeForm();
      }
    }
  }
}

}  // namespace
}  // namespace trovana
