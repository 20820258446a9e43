#include <gmock/gmock.h>

#include "tests/ui/pagecontrol/tab_test.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/ui/pagecontrol/support/go_dialog.h"

namespace trovana::ui::test {
namespace {

using ::testing::ElementsAre;

class TabInputTest : public TabTest {
 protected:
  TcxTabControl& FocusedTabs(std::initializer_list<const wchar_t*> captions,
                             TcxPCStyleID style = kTabsStyle) {
    auto& control = AddTabs(captions, {10, 10, 330, 210}, style);
    control.SetFocus();
    return control;
  }
};

TEST_F(TabInputTest, ArrowsHomeEndAndCtrlTabSkipDisabledTabs) {
  auto& control = FocusedTabs({L"a", L"b", L"c", L"d"});
  control.GetTabs()->GetTab(0)->SetEnabled(false);
  const struct {
    WORD Key;
    TShiftState Shift;
    int TabIndex;
  } steps[] = {{VK_END, {}, 3},       {VK_RIGHT, {}, 3}, {VK_TAB, {ssCtrl}, 1},
               {VK_LEFT, {}, 1},      {VK_HOME, {}, 1},  {VK_TAB, {ssCtrl, ssShift}, 3},
               {VK_RIGHT, {ssAlt}, 3}};
  for (const auto& [key, shift, tabIndex] : steps) {
    PressKey(key, shift);
    EXPECT_EQ(control.GetTabIndex(), tabIndex) << key;
  }
}

TEST_F(TabInputTest, ReversedRowsTurnTheArrows) {
  auto& control = FocusedTabs({L"a", L"b", L"c"});
  control.SetTabPosition(tpLeft);
  control.SetTabIndex(1);
  PressKey(VK_DOWN);
  EXPECT_EQ(control.GetTabIndex(), 0);
}

TEST_F(TabInputTest, ButtonsMoveAFocusTabThatEnterChooses) {
  auto& control = FocusedTabs({L"a", L"b", L"c"}, kButtonsStyle);
  PressKey(VK_RIGHT);
  PressKey(VK_RIGHT);
  EXPECT_EQ(control.GetTabIndex(), 0);
  PressKey(VK_RETURN);
  EXPECT_EQ(control.GetTabIndex(), 2);
}

// The focus tab is a place among the visible tabs: it follows the tabs after it when one is hidden
// or shown, and leaves a tab that is hidden.
TEST_F(TabInputTest, TheFocusTabFollowsTabsThatAreHiddenOrShown) {
  auto& control = FocusedTabs({L"a", L"b", L"c", L"d"}, kButtonsStyle);
  for (int step = 0; step < 3; ++step) PressKey(VK_RIGHT);
  control.GetTabs()->GetTab(1)->SetVisible(false);
  PressKey(VK_RETURN);
  EXPECT_EQ(control.GetTabIndex(), 3);

  control.GetTabs()->GetTab(1)->SetVisible(true);
  PressKey(VK_LEFT);
  PressKey(VK_RETURN);
  EXPECT_EQ(control.GetTabIndex(), 2);

  control.GetTabs()->GetTab(2)->SetVisible(false);
  PressKey(VK_RETURN);
  EXPECT_EQ(control.GetTabIndex(), 2) << "the focus tab went with the hidden one";
}

// The focus tab stays on its tab when tabs before it are deleted, inserted or moved, and leaves a
// tab that is deleted; closing tabs one after another no longer leaves it beyond the last tab.
// Choosing a tab takes the focus tab away, so each step places it again.
TEST_F(TabInputTest, TheFocusTabFollowsItsTabThroughChangesOfTheList) {
  auto& control = FocusedTabs({L"a", L"b", L"c", L"d", L"e"}, kButtonsStyle);
  TcxTabs& tabs = *control.GetTabs();
  const auto chosen = [&] {
    PressKey(VK_RETURN);
    return tabs.Get(control.GetTabIndex());
  };
  for (int step = 0; step < 4; ++step) PressKey(VK_RIGHT);
  tabs.Delete(0);
  tabs.Delete(0);
  EXPECT_EQ(chosen(), L"e");

  PressKey(VK_LEFT);
  tabs.Insert(0, L"z");
  EXPECT_EQ(chosen(), L"d");

  PressKey(VK_RIGHT);
  tabs.Move(3, 0);
  EXPECT_EQ(chosen(), L"e");

  PressKey(VK_RIGHT);
  tabs.Delete(1);
  EXPECT_EQ(chosen(), L"e") << "the focus tab went to the tab after the deleted one";
}

TEST_F(TabInputTest, ButtonsChooseOnReleaseAndSelectWithCtrl) {
  auto& control = FocusedTabs({L"a", L"b", L"c"}, kFlatButtonsStyle);
  Form().Repaint();
  Drag(CenterOfTab(control, 1), CenterOfTab(control, 2));
  EXPECT_EQ(control.GetTabIndex(), 0);
  Click(CenterOfTab(control, 1));
  EXPECT_EQ(control.GetTabIndex(), 1);

  control.SetMultiSelect(true);
  Click(CenterOfTab(control, 2), mbLeft, {ssCtrl});
  EXPECT_TRUE(control.GetTabs()->GetTab(2)->GetSelected());
  Click(CenterOfTab(control, 1), mbLeft, {ssCtrl});
  EXPECT_EQ(control.GetTabIndex(), -1);

  // Without multi-selection only the main tab can be selected.
  auto& tabs = AddTabs({L"a", L"b"}, {10, 220, 330, 300});
  tabs.GetTabs()->GetTab(1)->SetSelected(true);
  EXPECT_FALSE(tabs.GetTabs()->GetTab(1)->GetSelected());
}

TEST_F(TabInputTest, AnAcceleratorChoosesItsTab) {
  auto& control = FocusedTabs({L"&One", L"&Two", L"T&hree"});
  PressKey('H', {ssAlt});
  EXPECT_EQ(control.GetTabIndex(), 2);
  control.GetTabs()->GetTab(1)->SetEnabled(false);
  PressKey('T', {ssAlt});
  EXPECT_EQ(control.GetTabIndex(), 2);
}

TEST_F(TabInputTest, AHeldArrowRepeatsUntilItIsDisabled) {
  auto& control = AddTabs({L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"}, {10, 10, 200, 110});
  Form().Repaint();
  const TPoint arrow = CenterOfButton(control, nbBottomRight);
  HoldMouse(arrow);
  EXPECT_EQ(control.GetFirstVisibleTab(), 1);
  EXPECT_TRUE(WaitUntil([&] {
    return control.GetNavigatorButtonState(nbBottomRight) == TcxPCButtonState::kDisabled;
  }));
  const int last = control.GetFirstVisibleTab();
  EXPECT_GT(last, 2);
  ReleaseMouse();
  EXPECT_EQ(control.GetFirstVisibleTab(), last);
  EXPECT_TRUE(control.IsNavigatorButtonEnabled(nbTopLeft));
}

TEST_F(TabInputTest, TheWheelScrollsOnlyOverTheRow) {
  auto& control = AddTabs({L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"}, {10, 10, 200, 110});
  Form().Repaint();
  MoveMouse(At(control, {100, 80}));
  TurnWheel(-1);
  EXPECT_EQ(control.GetFirstVisibleTab(), 0);
  MoveMouse(CenterOfTab(control, 0));
  TurnWheel(-1);
  EXPECT_EQ(control.GetFirstVisibleTab(), 1);
  TurnWheel(1);
  EXPECT_EQ(control.GetFirstVisibleTab(), 0);
}

TEST_F(TabInputTest, TheGoDialogListsEnabledTabsSortedAndItsButtonClosesIt) {
  auto& control = AddTabs({L"b", L"&a", L"C", L"off"}, {10, 10, 200, 110});
  control.GetTabs()->GetTab(3)->SetEnabled(false);
  control.SetOptions(control.GetOptions() + TcxPCOptions{pcoGoDialog, pcoSort});
  control.SetTabIndex(1);
  Form().Repaint();
  const TPoint button = CenterOfButton(control, nbGoDialog);
  {
    // A click on the button closes the open menu and does not open it again.
    MenuAnswer close([&](HWND) { Click(button); });
    Click(button);
  }
  Pump();
  TcxPCGoDialog* dialog = nullptr;
  for (int i = 0; !dialog && i < control.GetComponentCount(); ++i) {
    dialog = dynamic_cast<TcxPCGoDialog*>(control.GetComponent(i));
  }
  ASSERT_NE(dialog, nullptr);
  std::vector<std::wstring> items;
  for (int i = 0; i < dialog->GetItems().GetCount(); ++i) {
    TMenuItem* item = dialog->GetItems().GetItem(i);
    items.push_back(item->GetCaption());
    EXPECT_EQ(item->GetChecked(), item->GetTag() == 1) << i;
  }
  EXPECT_THAT(items, ElementsAre(L"&a", L"b", L"C"));
  EXPECT_EQ(control.GetNavigatorButtonState(nbGoDialog), TcxPCButtonState::kNormal);

  {
    MenuAnswer choose([](HWND) { PressKey(VK_DOWN), PressKey(VK_DOWN), PressKey(VK_RETURN); });
    Click(button);
  }
  Pump();
  EXPECT_EQ(control.GetTabIndex(), 0);
}

TEST_F(TabInputTest, AHandlerMayFreeTheControl) {
  Link<TcxTabControl> control = &AddTabs({L"a", L"b"});
  control->OnChange = [&](TObject*) { control->Free(); };
  Form().Repaint();
  Click(CenterOfTab(*control, 1));
  EXPECT_FALSE(control);

  Link<TcxTabControl> closing = &AddTabs({L"a", L"b"});
  closing->SetOptions(closing->GetOptions() + pcoCloseButton);
  closing->OnCanClose = [&](TObject*, bool&) { closing->Free(); };
  Form().Repaint();
  Click(CenterOfButton(*closing, nbClose));
  EXPECT_FALSE(closing);
}

// A handler asked whether the clicked tab may be chosen may delete tabs: the clicked one is chosen
// where it has gone to, and nothing is when it has gone.
TEST_F(TabInputTest, AChangingHandlerMayDeleteTabs) {
  const struct {
    int Deleted;
    std::vector<std::wstring> Left;
    int TabIndex;
  } cases[] = {{1, {L"a", L"c"}, 0}, {0, {L"b", L"c"}, 0}};
  for (const auto& [deleted, left, tabIndex] : cases) {
    auto& control = AddTabs({L"a", L"b", L"c"});
    int changes = 0;
    control.OnChanging = [&](TObject*, bool&) { control.GetTabs()->Delete(deleted); };
    control.OnChange = [&](TObject*) { ++changes; };
    Form().Repaint();
    Click(CenterOfTab(control, 1));
    EXPECT_EQ(control.GetTabs()->GetLines(), left) << deleted;
    EXPECT_EQ(control.GetTabIndex(), tabIndex) << deleted;
    EXPECT_EQ(changes, deleted == 1 ? 0 : 1) << deleted;
    control.Free();
  }
}

TEST_F(TabInputTest, TheCloseButtonClosesTheMainTab) {
  auto& control = AddTabs({L"a", L"b", L"c"});
  control.SetOptions(control.GetOptions() + pcoCloseButton);
  control.SetTabIndex(2);
  bool allow = false;
  control.OnCanClose = [&](TObject*, bool& canClose) { canClose = allow; };
  Form().Repaint();
  Click(CenterOfButton(control, nbClose));
  EXPECT_EQ(control.GetTabs()->GetCount(), 3);
  allow = true;
  Click(CenterOfButton(control, nbClose));
  EXPECT_EQ(control.GetTabs()->GetCount(), 2);
  EXPECT_EQ(control.GetTabIndex(), 1);
}

// A handler that chooses another tab and allows the close closes the tab it chose; with no tab
// chosen, nothing closes.
TEST_F(TabInputTest, ACloseHandlerMayChooseTheTabThatCloses) {
  const struct {
    int Chosen;
    bool Allow;
    std::vector<std::wstring> Left;
  } cases[] = {
      {0, true, {L"b", L"c"}},
      {0, false, {L"a", L"b", L"c"}},
      {-1, true, {L"a", L"b", L"c"}},
  };
  for (const auto& [chosen, allow, left] : cases) {
    auto& control = AddTabs({L"a", L"b", L"c"});
    control.SetOptions(control.GetOptions() + pcoCloseButton);
    control.SetTabIndex(2);
    control.OnCanClose = [&](TObject*, bool& canClose) {
      control.SetTabIndex(chosen);
      canClose = allow;
    };
    Form().Repaint();
    Click(CenterOfButton(control, nbClose));
    EXPECT_EQ(control.GetTabs()->GetLines(), left) << chosen << allow;
    control.Free();
  }
}

// A handler that deletes the tab it is asked about leaves its neighbour alone.
TEST_F(TabInputTest, ACloseHandlerThatDeletesTheMainTabClosesNoOther) {
  const struct {
    int TabIndex;
    std::vector<std::wstring> Left;
  } cases[] = {{1, {L"a", L"c"}}, {2, {L"a", L"b"}}};
  for (const auto& [tabIndex, left] : cases) {
    auto& control = AddTabs({L"a", L"b", L"c"});
    control.SetOptions(control.GetOptions() + pcoCloseButton);
    control.SetTabIndex(tabIndex);
    control.OnCanClose = [&](TObject*, bool&) { control.GetTabs()->Delete(tabIndex); };
    Form().Repaint();
    Click(CenterOfButton(control, nbClose));
    EXPECT_EQ(control.GetTabs()->GetLines(), left) << tabIndex;
    control.Free();
  }
}

}  // namespace
}  // namespace trovana::ui::test
