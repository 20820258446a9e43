#include <commctrl.h>
#include <gtest/gtest.h>

#include "tests/skin/manager/adapters/harbour_fixture.h"
#include "tests/support/pixels.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/adapters/status_bar_adapter.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

using namespace test;

TEST(ToolButtonCaptions, SplitAfterTheWordsThatFit) {
  const struct {
    std::vector<int> Widths;
    int Room;
    size_t First;
  } cases[] = {
      {{0, 30, 60}, 40, 0},           // Two words: always one line.
      {{0, 30, 60, 90}, 100, 0},      // The whole caption fits.
      {{0, 30, 60, 90}, 65, 2},       // Two words fit on the first line.
      {{0, 30, 60, 90}, 20, 1},       // Not even one fits: one word all the same.
      {{0, 30, 60, 90, 120}, 95, 3},  // As many as fit, never all of them.
  };
  for (const auto& c : cases) EXPECT_EQ(CaptionSplit(c.Widths, c.Room), c.First) << c.Room;
}

TEST(ToolButtonStates, FollowTheDrawStateAndTheButton) {
  Owned<TToolButton> button = New<TToolButton>(nullptr);
  using S = TCustomDrawState;
  EXPECT_EQ(TacToolBarControlWnd::ToolButtonPaintState({}, *button), 0);
  EXPECT_EQ(TacToolBarControlWnd::ToolButtonPaintState(S{cdsDisabled}, *button), 0);
  EXPECT_EQ(TacToolBarControlWnd::ToolButtonPaintState(S{cdsHot}, *button), 1);
  EXPECT_EQ(TacToolBarControlWnd::ToolButtonPaintState(S{cdsChecked}, *button), 2);
  EXPECT_EQ(TacToolBarControlWnd::ToolButtonPaintState(S{cdsSelected, cdsHot}, *button), 2);
  button->SetMarked(true);
  EXPECT_EQ(TacToolBarControlWnd::ToolButtonPaintState({}, *button), 2);
}

class BarAdapterTest : public HarbourTest {
 protected:
  Owned<TacMainWnd> Adapt(TWinControl& control) {
    FData.push_back(New<TsCommonData>(&control, true));
    return AdaptListedControl(control, *FData.back(), Manager());
  }
  std::vector<Owned<TsCommonData>> FData;
};

TEST_F(BarAdapterTest, RawToolBarPaintsItsButtonsFromTheSkin) {
  const HWND bar = Window(TOOLBARCLASSNAMEW, L"", CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT,
                          {10, 10, 310, 40});
  ::SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  const wchar_t* captions[] = {L"Open", L"Save", L"Close"};
  TBBUTTON buttons[3] = {};
  for (int i = 0; i < 3; ++i) {
    buttons[i].iBitmap = I_IMAGENONE;
    buttons[i].idCommand = 100 + i;
    buttons[i].fsState = static_cast<BYTE>(i == 2 ? 0 : TBSTATE_ENABLED);
    buttons[i].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    buttons[i].iString = reinterpret_cast<INT_PTR>(captions[i]);
  }
  ::SendMessageW(bar, TB_ADDBUTTONSW, 3, reinterpret_cast<LPARAM>(buttons));
  Owned<TacToolBarWnd> adapter = New<TacToolBarWnd>(bar, nullptr, &Manager(), L"BAR", true);
  EXPECT_EQ(adapter->ToolButtonState(TBSTATE_ENABLED | TBSTATE_PRESSED, {}), 2);
  EXPECT_EQ(adapter->ToolButtonState(TBSTATE_PRESSED, {}), 0);

  const Pixels picture = Printed(bar);
  RECT first{};
  RECT last{};
  ::SendMessageW(bar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  ::SendMessageW(bar, TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&last));
  const TColor ink = SectionFontColor(L"TOOLBUTTON");
  EXPECT_GT(picture.Count(ink, first), 10);
  // A disabled button's caption is faded towards the bar.
  EXPECT_EQ(picture.Count(ink, last), 0);
  EXPECT_GT(picture.Count(SectionColor(L"BAR"), {first.left, first.top, first.right, first.bottom}),
            0);
}

TEST_F(BarAdapterTest, ToolBarTakesTheDrawEventsAndGivesThemBack) {
  auto& bar = *NewIn<TToolBar>(&Form());
  bar.SetParent(&Host());
  bar.SetShowCaptions(true);
  bar.SetFlat(false);
  for (const wchar_t* caption : {L"Open", L"Save"}) bar.AddButton()->SetCaption(caption);
  bar.AddButton(tbsCheck)->SetCaption(L"Bold");
  bar.GetButton(2)->SetDown(true);
  int ownDraws = 0;
  bar.OnAdvancedCustomDraw = [&](TToolBar*, const TRect&, TCustomDrawStage, bool&) { ++ownDraws; };
  bar.HandleNeeded();
  {
    Owned<TacMainWnd> made = Adapt(bar);
    ASSERT_NE(made, nullptr);
    auto& adapter = *As<TacToolBarControlWnd>(made.get());
    EXPECT_EQ(adapter.ClassName(), L"TacToolBarControlWnd");
    const Pixels picture = Printed(bar.GetHandle());
    EXPECT_EQ(ownDraws, 0);
    const TRect client = ClientRectInWindow(bar.GetHandle());
    const TColor ink = SectionFontColor(L"TOOLBUTTON");
    for (int i = 0; i < 3; ++i) {
      EXPECT_GT(picture.Count(ink, bar.GetButton(i)->GetBoundsRect().Moved(client.TopLeft())), 10)
          << i;
    }
    // A bar that is not flat tracks the button under the mouse itself.
    const TPoint over = bar.GetButton(1)->GetBoundsRect().Center();
    bar.Perform(WM_MOUSEMOVE, 0, PointToLParam(over));
    EXPECT_EQ(adapter.GetHotIndex(), 1);
    bar.Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(adapter.GetHotIndex(), -1);

    // The button whose arrow was pressed is remembered until its menu has closed.
    TToolButton& drop = *bar.AddButton(tbsDropDown);
    TBBUTTON record{};
    ::SendMessageW(bar.GetHandle(), TB_GETBUTTON, static_cast<WPARAM>(drop.GetIndex()),
                   reinterpret_cast<LPARAM>(&record));
    NMTOOLBARW pressed{};
    pressed.hdr.hwndFrom = bar.GetHandle();
    pressed.hdr.code = static_cast<UINT>(TBN_DROPDOWN);
    pressed.iItem = record.idCommand;
    bar.Perform(CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&pressed));
    EXPECT_EQ(adapter.GetDroppedButton(), &drop);
    bar.Perform(CN_DROPDOWNCLOSED, 0, 0);
    EXPECT_EQ(adapter.GetDroppedButton(), nullptr);
  }
  // Freed with the skin: the bar draws itself through its own handler again.
  ::RedrawWindow(bar.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_GT(ownDraws, 0);
}

TEST_F(BarAdapterTest, ToolButtonLeftByTheMouseIsRepaintedAtRest) {
  auto& bar = *NewIn<TToolBar>(&Form());
  bar.SetParent(&Host());
  bar.SetShowCaptions(true);
  bar.SetFlat(false);
  for (const wchar_t* caption : {L"Open", L"Save"}) bar.AddButton()->SetCaption(caption);
  trovana::test::ShowAndActivate(Form());
  Owned<TacMainWnd> made = Adapt(bar);
  ASSERT_NE(made, nullptr);
  ::RedrawWindow(bar.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const auto atRest = trovana::test::Pixels::Of(bar);
  bar.Perform(WM_MOUSEMOVE, 0, PointToLParam(bar.GetButton(1)->GetBoundsRect().Center()));
  EXPECT_NE(trovana::test::Pixels::Of(bar), atRest);
  bar.Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(trovana::test::Pixels::Of(bar), atRest);
}

TEST_F(BarAdapterTest, StatusBarPaintsEachPanelAndItsText) {
  auto& status = *NewIn<TStatusBar>(&Form());
  status.SetParent(&Host());
  status.SetSizeGrip(false);
  status.GetPanels().Add(L"Ready", 120);
  status.GetPanels().Add(L"A panel text far too long for it", 60);
  status.GetPanels().Add(L"Harbour", 120);
  status.HandleNeeded();
  Owned<TacMainWnd> made = Adapt(status);
  ASSERT_NE(made, nullptr);
  auto& adapter = *As<TacStatusBarWnd>(made.get());
  EXPECT_EQ(adapter.PanelText(2), L"Harbour");
  const Pixels picture = Printed(status.GetHandle());
  const TColor ink = SectionFontColor(L"STATUSBAR");
  const int height = picture.GetBounds().Height();
  EXPECT_GT(picture.Count(ink, {0, 0, 120, height}), 10);
  EXPECT_GT(picture.Count(ink, {120, 0, 176, height}), 10);
  // The long text is cut to its panel, before the next one begins.
  EXPECT_EQ(picture.Count(ink, {176, 0, 184, height}), 0);
  EXPECT_GT(picture.Count(ink, {184, 0, 300, height}), 10);

  status.SetSimpleText(L"Simple");
  status.SetSimplePanel(true);
  EXPECT_TRUE(adapter.IsSimple());
  EXPECT_EQ(adapter.PanelText(-1), L"Simple");
  EXPECT_GT(Printed(status.GetHandle()).Count(ink), 10);
}

}  // namespace
}  // namespace trovana::skin
