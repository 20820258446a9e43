#include <gtest/gtest.h>

#include <vector>

#include "tests/support/pixels.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/navigator/navigator_buttons.h"
#include "trovana/ui/grid/navigator/navigator_view_info.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

// Data that says what the test wants, and remembers what it was asked to do.
class FakeNavigator : public IcxNavigator {
 public:
  bool DataActive = true;
  bool AtFirst = false;
  bool AtLast = false;
  bool Editing = false;
  bool Bookmark = false;
  std::vector<int> Actions;

  bool CanAppendRecord() override { return true; }
  bool CanDeleteRecord() override { return true; }
  bool CanEditRecord() override { return true; }
  bool CanInsertRecord() override { return true; }
  bool IsDataActive() override { return DataActive; }
  bool IsAtFirstRecord() override { return AtFirst; }
  bool IsAtLastRecord() override { return AtLast; }
  bool IsEditingRecord() override { return Editing; }
  bool HasBookmark() override { return Bookmark; }
  void DropBookmark() override { Bookmark = false; }
  bool SupportsButtonAction(int) override { return true; }
  void ExecuteButtonAction(int buttonIndex) override { Actions.push_back(buttonIndex); }
  TcxNavigatorControlNotifier* GetNavigatorNotifier() override { return &Notifier; }

  TcxNavigatorControlNotifier Notifier;
};

class NavigatorTest : public RecordLayoutTest {
 protected:
  // A view of 30 records that shows its navigator.
  void ShowNavigator() {
    AppendRecords(30);
    View().GetOptionsView()->SetNavigator(true);
    Settle();
  }
  TcxNavigatorViewInfo& Navigator() { return *ViewInfo().GetNavigatorViewInfo(); }
  TcxNavigatorControlButtons& Buttons() { return *View().GetNavigatorButtons(); }
  const TcxNavigatorButtonViewInfo& InfoOf(int kind) {
    return *Navigator().GetButtonInfo(Buttons().GetButton(kind));
  }
  TPoint ScreenPointOf(int kind) {
    const TRect bounds = InfoOf(kind).Bounds;
    return test::At(*View().GetSite(),
                    {(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
  }
  // The view's data is replaced by the fake.
  void UseFake() {
    Buttons().OnGetNavigator = [this](IcxNavigator*& navigator) { navigator = &Fake; };
    ViewInfo().RefreshNavigator();
    Settle();
  }
  std::vector<bool> EnabledStates() {
    std::vector<bool> states;
    for (int kind = 0; kind < kNavigatorButtonCount; ++kind) {
      states.push_back(Buttons().GetButton(kind)->IsEffectivelyEnabled());
    }
    return states;
  }

  FakeNavigator Fake;
};

TEST_F(NavigatorTest, FifteenButtonsShareTheLineBelowTheRecords) {
  ShowNavigator();
  ASSERT_EQ(Navigator().GetButtonCount(), 15) << "Append is hidden by default";
  EXPECT_EQ(Navigator().GetButtonInfo(Buttons().GetButton(nbiAppend)), nullptr);
  const TRect site = ViewInfo().GetNavigatorSiteViewInfo()->Bounds;
  const TRect first = InfoOf(nbiFirst).Bounds;
  const TRect last = InfoOf(nbiFilter).Bounds;
  EXPECT_EQ(first.Left, site.Left);
  EXPECT_EQ(first.Top, site.Top);
  EXPECT_EQ(first.Height(), site.Height());
  EXPECT_EQ(ViewInfo().GetNavigatorSize().cx, last.Right - first.Left);
  EXPECT_LE(Rows().GetItem(Rows().GetCount() - 1)->Bounds.Top, site.Top);
  // Each button is the glyph's width and the borders of a button inside the group.
  const TRect borders = View().LookAndFeelPainter().ButtonGroupBorderSizes(3, 1);
  EXPECT_EQ(first.Width(), 12 + borders.Left + borders.Right + 1);

  Buttons().GetButton(nbiAppend)->SetVisible(true);
  Settle();
  EXPECT_EQ(Navigator().GetButtonCount(), 16);
  EXPECT_EQ(ViewInfo().GetNavigatorSize().cx, 16 * first.Width());

  // The glyphs are painted: each enabled button shows some of their dark ink.
  const test::Pixels pixels = test::Pixels::Of(*View().GetSite());
  for (int kind : {nbiNext, nbiInsert, nbiFilter}) {
    EXPECT_GT(pixels.Count(static_cast<TColor>(0x38302B), InfoOf(kind).Bounds), 4) << kind;
  }
}

TEST_F(NavigatorTest, SpareWidthIsSharedOutAndTooLittleIsRaised) {
  ShowNavigator();
  const int needed = ViewInfo().GetNavigatorSize().cx;
  const int count = Navigator().GetButtonCount();
  const struct {
    int Given;
    int Answered;
  } cases[] = {
      {0, needed},
      {needed - 5, needed},
      {needed + 2 * count + 1, needed + 2 * count},
  };
  for (const auto [given, answered] : cases) {
    int width = given;
    int height = 20;
    Navigator().CalculateBounds(width, height);
    EXPECT_EQ(width, answered) << given;
    EXPECT_EQ(height, 20) << "taller than the buttons need";
  }
  for (int kind = 0; kind < kNavigatorButtonCount; ++kind)
    Buttons().GetButton(kind)->SetVisible(false);
  int width = 300;
  int height = 17;
  Navigator().CalculateBounds(width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 17);
  Settle();
  EXPECT_EQ(ViewInfo().GetNavigatorSize().cx, 0);
}

TEST_F(NavigatorTest, ButtonsFollowTheStateOfTheData) {
  ShowNavigator();
  UseFake();
  const auto Y = true;
  const auto N = false;
  const struct {
    const char* Name;
    bool DataActive, AtFirst, AtLast, Editing, Bookmark;
    std::vector<bool> Enabled;
  } cases[] = {
      //                                   Fst PPg Pri Nxt NPg Lst Ins App Del Edt Pst Cnc Rfr Sav
      //                                   Got Flt
      {"middle", Y, N, N, N, N, {Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, N, N, Y, Y, N, Y}},
      {"first", Y, Y, N, N, Y, {N, N, N, Y, Y, Y, Y, Y, Y, Y, N, N, Y, Y, Y, Y}},
      {"last, editing", Y, N, Y, Y, N, {Y, Y, Y, N, N, N, Y, Y, Y, N, Y, Y, Y, Y, N, Y}},
      {"inactive", N, N, N, N, Y, {N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, Y}},
  };
  for (const auto& c : cases) {
    Fake.DataActive = c.DataActive;
    Fake.AtFirst = c.AtFirst;
    Fake.AtLast = c.AtLast;
    Fake.Editing = c.Editing;
    Fake.Bookmark = c.Bookmark;
    EXPECT_EQ(EnabledStates(), c.Enabled) << c.Name;
  }
  Buttons().GetButton(nbiFilter)->SetEnabled(false);
  EXPECT_FALSE(Buttons().GetButton(nbiFilter)->IsEffectivelyEnabled()) << "its own setting";
  Buttons().OnGetNavigator = nullptr;
  EXPECT_EQ(EnabledStates(), std::vector<bool>(kNavigatorButtonCount, false)) << "no data source";
}

TEST_F(NavigatorTest, TheRealViewGreysWhatItCannotDo) {
  ShowNavigator();
  Controller().FocusRecordIndex(0, true);
  Settle();
  EXPECT_FALSE(InfoOf(nbiPrior).Enabled);
  EXPECT_TRUE(InfoOf(nbiNext).Enabled);
  EXPECT_FALSE(InfoOf(nbiPost).Enabled);
  const TColor ink = static_cast<TColor>(0x38302B);
  EXPECT_LT(test::Pixels::Of(*View().GetSite()).Count(ink, InfoOf(nbiPrior).Bounds),
            test::Pixels::Of(*View().GetSite()).Count(ink, InfoOf(nbiNext).Bounds))
      << "a greyed glyph loses its dark ink";

  test::Click(ScreenPointOf(nbiLast));
  Settle();
  EXPECT_EQ(Data().GetFocusedRowIndex(), 29);
  EXPECT_TRUE(InfoOf(nbiPrior).Enabled);
  EXPECT_FALSE(InfoOf(nbiNext).Enabled);
  test::Click(ScreenPointOf(nbiPrior));
  EXPECT_EQ(Data().GetFocusedRowIndex(), 28);
}

TEST_F(NavigatorTest, HoldingNextRepeatsAfterADelay) {
  ShowNavigator();
  UseFake();
  test::HoldMouse(ScreenPointOf(nbiNext));
  EXPECT_TRUE(Fake.Actions.empty()) << "nothing on the press";
  ASSERT_TRUE(test::WaitUntil([&] { return Fake.Actions.size() >= 3; }));
  test::ReleaseMouse();
  const size_t held = Fake.Actions.size();
  EXPECT_EQ(Fake.Actions, std::vector<int>(held, nbiNext));
  test::Pump();
  EXPECT_LE(Fake.Actions.size(), held + 1) << "the release may click once more, no more";
}

TEST_F(NavigatorTest, OtherButtonsActOnceOnReleaseOverThem) {
  ShowNavigator();
  UseFake();
  test::HoldMouse(ScreenPointOf(nbiDelete));
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < 650) test::Pump();
  EXPECT_TRUE(Fake.Actions.empty()) << "holding Delete does not repeat";
  EXPECT_EQ(Navigator().GetPressedButton(), Buttons().GetButton(nbiDelete));
  test::ReleaseMouse();
  EXPECT_EQ(Fake.Actions, std::vector<int>{nbiDelete});

  // Pressed on Insert, released over Edit: nothing happens.
  test::HoldMouse(ScreenPointOf(nbiInsert));
  test::MoveMouse(ScreenPointOf(nbiEdit));
  test::ReleaseMouse();
  EXPECT_EQ(Fake.Actions, std::vector<int>{nbiDelete});
  EXPECT_EQ(Navigator().GetPressedButton(), nullptr);
}

TEST_F(NavigatorTest, ButtonEventsComeFirst) {
  ShowNavigator();
  UseFake();
  std::vector<int> heard;
  Buttons().OnButtonClick = [&](TObject*, int index, bool& done) {
    heard.push_back(index);
    done = index == nbiRefresh;
  };
  test::Click(ScreenPointOf(nbiRefresh));
  test::Click(ScreenPointOf(nbiInsert));
  EXPECT_EQ(heard, (std::vector<int>{nbiRefresh, nbiInsert}));
  EXPECT_EQ(Fake.Actions, std::vector<int>{nbiInsert}) << "done stops the action";

  int clicks = 0;
  Buttons().GetButton(nbiFirst)->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, Buttons().GetButton(nbiFirst));
    ++clicks;
  };
  test::Click(ScreenPointOf(nbiFirst));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard.size(), 2u) << "the button's own handler replaces the rest";
}

TEST_F(NavigatorTest, AButtonHandlerMayFreeTheGrid) {
  ShowNavigator();
  UseFake();
  bool freed = false;
  Buttons().OnButtonClick = [&](TObject*, int, bool&) {
    freed = true;
    Grid().Free();
  };
  test::Click(ScreenPointOf(nbiInsert));
  test::Pump();
  EXPECT_TRUE(freed);
  EXPECT_TRUE(Fake.Actions.empty()) << "the buttons went with the grid";
}

TEST_F(NavigatorTest, AnOwnImageNeedsAnImageList) {
  ShowNavigator();
  TcxNavigatorButton& button = *Buttons().GetButton(nbiNext);
  button.SetImageIndex(2);
  EXPECT_FALSE(button.UsesOwnImage());
  EXPECT_EQ(button.GetEffectiveImageIndex(), nbiNext);
  EXPECT_EQ(button.GetEffectiveImages(), cxNavigatorDefaultGlyphs());
  auto* images = NewIn<TcxImageList>(&Form());
  images->SetSize(16, 16);
  Buttons().SetImages(images);
  EXPECT_TRUE(button.UsesOwnImage());
  EXPECT_EQ(button.GetEffectiveImageIndex(), 2);
  EXPECT_EQ(button.GetGlyphSize(), TSize(16, 16));
  Settle();
  EXPECT_EQ(Navigator().GetButtonInfo(&button)->Bounds.Width(),
            16 + ViewInfo().LookAndFeelPainter().ButtonGroupBorderSizes(3, 1).Left * 2 + 1);
  images->Free();
  EXPECT_EQ(Buttons().GetImages(), nullptr) << "a freed list is let go";
  EXPECT_FALSE(button.UsesOwnImage());
}

TEST_F(NavigatorTest, HintsNameTheButtonUnderTheMouse) {
  ShowNavigator();
  View().GetOptionsBehavior()->SetNavigatorHints(true);
  Settle();
  test::MoveMouse(ScreenPointOf(nbiNext));
  ASSERT_TRUE(test::WaitUntil([&] { return Navigator().IsHintVisible(); }));
  EXPECT_EQ(Navigator().GetHintWindow()->GetCaption(), L"Next record");
  Buttons().GetButton(nbiLast)->SetHint(L"To the end|Goes to the last record");
  test::MoveMouse(ScreenPointOf(nbiLast));
  EXPECT_TRUE(Navigator().IsHintVisible()) << "a shown hint follows at once";
  EXPECT_EQ(Navigator().GetHintWindow()->GetCaption(), L"To the end");
  test::MoveMouse(test::At(*View().GetSite(), {5, 5}));
  EXPECT_TRUE(test::WaitUntil([&] { return !Navigator().IsHintVisible(); }));
}

}  // namespace
}  // namespace trovana::ui
