#include <gtest/gtest.h>

#include "tests/support/window_test.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/dropdown/combo/combo_list.h"
#include "trovana/ui/editors/dropdown/filter_helpers.h"
#include "trovana/ui/foundation/base/system.h"

namespace trovana::ui {
namespace {

// A focused combo box on a form, which notes why its popup closes.
class ComboBoxTest : public test::WindowTest {
 protected:
  TcxComboBox& AddCombo(std::initializer_list<const wchar_t*> items,
                        TcxEditDropDownListStyle style = lsEditList) {
    auto& combo = Add<TcxComboBox>({10, 10, 210, 31});
    TcxComboBoxProperties& properties = *static_cast<TcxComboBoxProperties*>(combo.GetProperties());
    for (const wchar_t* item : items) properties.GetItems().Add(item);
    properties.SetDropDownListStyle(style);
    properties.OnClosePopup = [this](TObject*, TcxEditCloseReason reason) {
      Reasons += static_cast<wchar_t>(L'0' + Ord(reason));
    };
    properties.OnPopup = [this](TObject*) { ++Openings; };
    combo.SetFocus();
    test::Pump();
    return combo;
  }

  static void Press(WORD key, TShiftState shift = {}) {
    test::PressKey(key, shift);
    test::Pump();
  }

  // The close reasons as digits; short enough to allocate nothing.
  std::wstring Reasons;
  int Openings = 0;
};

TEST_F(ComboBoxTest, KeysOpenAndCloseTheListWithTheirReasons) {
  TcxComboBox& combo = AddCombo({L"one", L"two", L"three"});
  Press(VK_F4);
  EXPECT_TRUE(combo.GetDroppedDown());
  Press(VK_F4);
  EXPECT_FALSE(combo.GetDroppedDown());
  Press(VK_DOWN, ssAlt);
  ASSERT_TRUE(combo.GetDroppedDown());
  Press(VK_DOWN);
  Press(VK_ESCAPE);
  EXPECT_FALSE(combo.GetDroppedDown());
  EXPECT_EQ(combo.GetText(), L"");
  Press(VK_DOWN, ssAlt);
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_FALSE(combo.GetDroppedDown());
  EXPECT_EQ(combo.GetText(), L"two");
  EXPECT_EQ(Reasons, L"234");
  EXPECT_EQ(Openings, 3);
}

TEST_F(ComboBoxTest, AnEmptyListNeverOpensButIsPreparedAndReleased) {
  TcxComboBox& combo = AddCombo({});
  int prepared = 0, released = 0;
  combo.GetProperties()->OnInitPopup = [&](TObject*) { ++prepared; };
  combo.GetProperties()->OnPopupFinalized = [&](TObject*) { ++released; };
  Press(VK_F4);
  EXPECT_FALSE(combo.GetDroppedDown());
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(Openings, 0);
}

// A text that another program sets on the combo box's window is taken as a typed one is: the list
// follows it, and a fixed list shows it as it shows the value the program sets.
TEST_F(ComboBoxTest, ATextSetFromOutsideIsFollowedByTheList) {
  for (const TcxEditDropDownListStyle style : {lsEditList, lsFixedList}) {
    TcxComboBox& combo = AddCombo({L"one", L"two", L"three"}, style);
    combo.SetEditValue(L"one");
    test::Pump();
    ::SendMessageW(combo.GetInnerControl()->GetHandle(), WM_SETTEXT, 0, ToLParam(L"two"));
    test::Pump();
    EXPECT_EQ(combo.GetEditValue().ToString(), L"two") << Ord(style);
    EXPECT_EQ(combo.GetItemIndex(), 1) << Ord(style);
    if (style == lsFixedList) {
      const test::Pixels shown = test::Pixels::Of(combo);
      combo.SetEditValue(L"two");
      test::Pump();
      EXPECT_TRUE(test::Pixels::Of(combo) == shown);
    }
    combo.Free();
  }
}

TEST_F(ComboBoxTest, OpeningTwiceBeforeItShowsGivesOnePopup) {
  TcxComboBox& combo = AddCombo({L"one"});
  combo.SetDroppedDown(true);
  combo.SetDroppedDown(true);
  test::Pump();
  EXPECT_TRUE(combo.GetDroppedDown());
  EXPECT_EQ(Openings, 1);
}

TEST_F(ComboBoxTest, OnlyAFixedListOpensOnAClickInItsText) {
  for (const TcxEditDropDownListStyle style : {lsEditList, lsFixedList}) {
    TcxComboBox& combo = AddCombo({L"one"}, style);
    test::Click(test::At(combo, {20, 10}));
    test::Pump();
    EXPECT_EQ(combo.GetDroppedDown(), style == lsFixedList) << Ord(style);
    combo.SetDroppedDown(false);
  }
}

TEST_F(ComboBoxTest, ADoubleClickMovesARevertableComboToTheNextItemAndRoundAgain) {
  TcxComboBox& combo = AddCombo({L"one", L"two"});
  static_cast<TcxComboBoxProperties*>(combo.GetProperties())->SetRevertable(true);
  combo.SetItemIndex(1);
  test::DoubleClick(test::At(combo, {20, 10}));
  test::Pump();
  EXPECT_EQ(combo.GetItemIndex(), 0);
  EXPECT_EQ(combo.GetText(), L"one");
}

TEST_F(ComboBoxTest, IgnoresRowCountsBelowOne) {
  const Owned<TcxComboBoxProperties> owned = New<TcxComboBoxProperties>(nullptr);
  TcxComboBoxProperties& properties = *owned;
  for (const int rows : {0, -3}) {
    properties.SetDropDownRows(rows);
    EXPECT_EQ(properties.GetDropDownRows(), 8) << rows;
  }
}

TEST_F(ComboBoxTest, TheGripSizesTheListToWholeRowsAndTheSizeIsKept) {
  TcxComboBox& combo = AddCombo({L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11",
                                 L"12", L"13", L"14", L"15", L"16"});
  auto& properties = *static_cast<TcxComboBoxProperties*>(combo.GetProperties());
  properties.SetDropDownSizeable(true);
  combo.SetDroppedDown(true);
  test::Pump();
  ASSERT_TRUE(combo.GetDroppedDown());
  TcxCustomEditPopupWindow& popup = *combo.GetPopupWindow();
  const TcxCustomEditPopupWindowViewInfo& info = *popup.GetViewInfo();
  EXPECT_FALSE(info.SizeGripRect.IsEmpty());
  const TRect opened = popup.GetBoundsRect();
  auto* list = dynamic_cast<TcxCustomComboBoxListBox*>(combo.GetILookupData()->GetListControl());
  ASSERT_TRUE(list);
  const int row = list->GetItemHeight(0);
  const TPoint grip = popup.ClientToScreen(info.SizeGripSizingRect.Center());
  // Half a row more than three: growing stops at the last whole row.
  test::Drag(grip, grip + TPoint(30, 3 * row + row / 2));
  test::Pump();
  const TRect sized = popup.GetBoundsRect();
  EXPECT_EQ(sized.TopLeft(), opened.TopLeft());
  EXPECT_EQ(sized.Height(), opened.Height() + 3 * row);
  EXPECT_EQ(sized.Width(), opened.Width() + 30);

  combo.SetDroppedDown(false);
  test::Pump();
  EXPECT_EQ(properties.GetDropDownWidth(), sized.Width());
  combo.SetDroppedDown(true);
  test::Pump();
  EXPECT_EQ(popup.GetBoundsRect().Size(), sized.Size());
}

TEST_F(ComboBoxTest, OpensAboveWithItsGripOnTopWhenThereIsNoRoomBelow) {
  TcxComboBox& combo = AddCombo({L"one", L"two", L"three"});
  static_cast<TcxComboBoxProperties*>(combo.GetProperties())->SetDropDownSizeable(true);
  const TRect area = cxWorkAreaAtPoint(combo.ClientToScreen({}));
  Form().SetTop(area.Bottom - combo.GetTop() - combo.GetHeight() - 40);
  test::Pump();
  combo.SetDroppedDown(true);
  test::Pump();
  ASSERT_TRUE(combo.GetDroppedDown());
  const TcxCustomEditPopupWindow& popup = *combo.GetPopupWindow();
  const int shadow = popup.GetViewInfo()->Shadow ? 3 : 0;
  const TRect owner = combo.GetPopupOwnerBounds().Moved(Form().ClientToScreen({}));
  EXPECT_EQ(popup.GetBoundsRect().Bottom - shadow, owner.Top);
  EXPECT_EQ(popup.GetViewInfo()->SizeGripCorner, sgcTopRight);
  EXPECT_LT(popup.GetViewInfo()->SizeGripRect.Top, popup.GetViewInfo()->ClientRect.Top);
}

TEST_F(ComboBoxTest, AnItemDrawingHandlerDrawsTheListAndTheTextOfAFixedList) {
  TcxComboBox& combo = AddCombo({L"one", L"two", L"three"}, lsFixedList);
  int editArea = -1;
  int listItems = 0;
  combo.GetProperties()->OnDrawItem = [&](TcxCustomComboBox* control, TcxCanvas& canvas, int index,
                                          const TRect& rect, TOwnerDrawState state) {
    EXPECT_EQ(control, &combo);
    canvas.FillRectByColor(rect, clLime);
    if (state.Contains(odComboBoxEdit)) {
      editArea = index;
    } else {
      ++listItems;
    }
  };
  combo.SetItemIndex(1);
  combo.Repaint();
  EXPECT_EQ(editArea, 1);
  EXPECT_GT(test::Pixels::Of(combo).Count(clLime), 0);
  combo.SetDroppedDown(true);
  test::Pump();
  ASSERT_TRUE(combo.GetDroppedDown());
  combo.GetPopupWindow()->Repaint();
  EXPECT_GE(listItems, 3);
}

TEST(ComboBoxFilter, TheFilterRowTakesTheItemsButLetsTheUserTypeFreely) {
  const Owned<TcxComboBoxProperties> column = New<TcxComboBoxProperties>(nullptr);
  column->GetItems().Add(L"one");
  column->SetDropDownListStyle(lsFixedList);
  column->SetDropDownRows(3);
  column->SetRevertable(true);
  const auto helper = FilterEditsController().LookupHelper(ClassOf<TcxComboBoxProperties>());
  ASSERT_EQ(helper, FilterEditHelperOf<TcxFilterComboBoxHelper>());

  const Owned<TcxCustomEdit> edit = CreateFilterEditor(helper, column.get());
  const auto& properties = *As<TcxComboBox>(edit.get())->GetActiveProperties();
  EXPECT_EQ(properties.GetItems().GetCount(), 1);
  EXPECT_EQ(properties.GetDropDownListStyle(), lsEditList);
  EXPECT_EQ(properties.GetDropDownRows(), 8);
  EXPECT_FALSE(properties.GetRevertable());
  EXPECT_FALSE(properties.GetImmediateDropDown());
  EXPECT_GT(properties.GetButtons()->GetCount(), 0);
}

}  // namespace
}  // namespace trovana::ui
