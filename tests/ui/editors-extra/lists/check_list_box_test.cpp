#include <gtest/gtest.h>

#include "tests/ui/editors-extra/lists/list_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/editors-extra/lists/check_list_box.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/foundation/base/exceptions.h"

namespace trovana::ui {
namespace {

using namespace test;

struct Captions : IcxCheckItems {
  explicit Captions(std::vector<std::wstring> texts) : Texts(std::move(texts)) {}
  int GetCheckItemCount() const override { return static_cast<int>(Texts.size()); }
  std::wstring GetCheckItemCaption(int index) const override { return Texts[index]; }
  std::vector<std::wstring> Texts;
};

class CheckListBoxTest : public ListTest {
 protected:
  TcxCheckListBox& AddList(std::initializer_list<const wchar_t*> texts,
                           const TRect& bounds = {10, 10, 160, 110}) {
    auto& list = Add<TcxCheckListBox>(bounds);
    for (const wchar_t* text : texts) list.GetItems().Add()->SetText(text);
    list.OnClickCheck = [this](TObject*, int index, TcxCheckBoxState, TcxCheckBoxState) {
      FClicked.push_back(index);
    };
    Pump();
    return list;
  }

  static TPoint OnCheck(const TcxCheckListBox& list, int index) {
    const TcxCustomInnerCheckListBox& inner = *list.GetInnerCheckListBox();
    return At(inner, inner.GetCheckRect(inner.ItemRect(index)).Center());
  }

  static TcxCheckStates States(const TcxCheckListBox& list) {
    return list.GetInnerCheckListBox()->GetStates();
  }

  std::vector<int> FClicked;
};

TEST_F(CheckListBoxTest, EachFormatWritesAndReadsTheStates) {
  const Captions items({L"A", L"Bc"});
  const TcxCheckStates states{cbsGrayed, cbsChecked};
  const struct {
    TcxCheckStatesValueFormat format;
    Variant value;
  } cases[] = {{cvfCaptions, L"1:A;2:Bc"},
               {cvfIndices, L"0;1"},
               {cvfInteger, int64_t{2}},
               {cvfStatesString, L"21"}};
  for (const auto& [format, value] : cases) {
    const Variant written = CheckStatesToValue(states, format, items);
    EXPECT_TRUE(written.IsIdenticalTo(value)) << Ord(format) << " " << written.ToString();
    TcxCheckStates read;
    EXPECT_TRUE(CheckStatesFromValue(value, format, items, read)) << Ord(format);
    const TcxCheckStates expected =
        format == cvfInteger ? TcxCheckStates{cbsUnchecked, cbsChecked} : states;
    EXPECT_EQ(read, expected) << Ord(format);
  }
  TcxCheckStates read;
  EXPECT_TRUE(CheckStatesFromValue(L";0", cvfIndices, items, read));
  EXPECT_EQ(read, (TcxCheckStates{cbsChecked, cbsUnchecked}));
  EXPECT_TRUE(CheckStatesFromValue(L"2:bc", cvfCaptions, items, read));
  EXPECT_EQ(read, (TcxCheckStates{cbsUnchecked, cbsGrayed}));
  EXPECT_TRUE(CheckStatesFromValue(Variant::Null(), cvfStatesString, items, read));
  EXPECT_TRUE(CheckStatesFromValue(L"-1", cvfInteger, items, read));
  EXPECT_EQ(read, (TcxCheckStates{cbsChecked, cbsChecked}));
}

TEST_F(CheckListBoxTest, AValueThatDoesNotReadLeavesAllUnchecked) {
  const Captions three({L"a", L"b", L"c"});
  const struct {
    TcxCheckStatesValueFormat format;
    Variant value;
  } broken[] = {{cvfIndices, L"1,3;0,2"}, {cvfIndices, L"1,,2"},   {cvfIndices, L"x"},
                {cvfStatesString, L"3"},  {cvfCaptions, L"1a"},    {cvfCaptions, L"5:ab"},
                {cvfCaptions, L"1:z"},    {cvfInteger, L"twelve"}, {cvfStatesString, 7}};
  for (const auto& [format, value] : broken) {
    TcxCheckStates read{cbsChecked};
    EXPECT_FALSE(CheckStatesFromValue(value, format, three, read)) << value.ToString();
    EXPECT_EQ(read, TcxCheckStates(3, cbsUnchecked));
  }
  TcxCheckStates read;
  EXPECT_TRUE(CheckStatesFromValue(L"1", cvfStatesString, three, read));
  EXPECT_EQ(read, (TcxCheckStates{cbsChecked, cbsUnchecked, cbsUnchecked}));
}

TEST_F(CheckListBoxTest, TogglingPassesGrayedUnlessValuesAreIntegers) {
  auto& list = AddList({L"one", L"two"});
  list.SetAllowGrayed(true);
  list.SetEditValueFormat(cvfIndices);
  TcxCustomInnerCheckListBox& inner = *list.GetInnerCheckListBox();
  std::vector<TcxCheckBoxState> seen;
  for (int i = 0; i < 3; ++i) {
    inner.ToggleItem(0);
    seen.push_back(list.GetItems().GetItem(0)->GetState());
  }
  EXPECT_EQ(seen, (std::vector{cbsGrayed, cbsChecked, cbsUnchecked}));
  EXPECT_EQ(FClicked, (std::vector{0, 0, 0}));

  inner.ToggleItem(1);
  EXPECT_EQ(list.GetEditValue().ToString(), L"1");
  list.SetEditValueFormat(cvfInteger);
  EXPECT_EQ(States(list), (TcxCheckStates{cbsUnchecked, cbsUnchecked}));
  EXPECT_EQ(list.GetEditValue().ToInt64(), 0);
  inner.ToggleItem(0);
  EXPECT_EQ(list.GetItems().GetItem(0)->GetState(), cbsChecked);
  EXPECT_EQ(list.GetEditValue().ToInt64(), 1);

  list.GetItems().GetItem(1)->SetEnabled(false);
  inner.ToggleItem(1);
  EXPECT_EQ(list.GetItems().GetItem(1)->GetState(), cbsUnchecked);
}

TEST_F(CheckListBoxTest, NewItemsTakeTheirStatesFromAnAssignedValue) {
  auto& list = AddList({});
  list.SetEditValueFormat(cvfStatesString);
  int changes = 0;
  list.OnEditValueChanged = [&](TObject*) { ++changes; };
  list.SetEditValue(L"0101");
  EXPECT_EQ(changes, 1);
  for (const wchar_t* text : {L"a", L"b", L"c"}) list.GetItems().Add()->SetText(text);
  EXPECT_EQ(States(list), (TcxCheckStates{cbsUnchecked, cbsChecked, cbsUnchecked}));
  EXPECT_EQ(list.GetEditValue().ToString(), L"0101");
  list.GetItems().GetItem(0)->SetChecked(true);
  EXPECT_EQ(list.GetEditValue().ToString(), L"110");
  EXPECT_EQ(changes, 2);
}

TEST_F(CheckListBoxTest, IntegerValuesHoldNoMoreThanSixtyFourItems) {
  auto& list = AddList({});
  for (int i = 0; i < 64; ++i) list.GetItems().Add();
  EXPECT_THROW(list.GetItems().Add(), EdxException);
  list.SetEditValueFormat(cvfStatesString);
  list.GetItems().Add();
  EXPECT_THROW(list.SetEditValueFormat(cvfInteger), EdxException);
}

TEST_F(CheckListBoxTest, AClickOnACheckTogglesWhenTheButtonGoesUp) {
  auto& list = AddList({L"one", L"two", L"three", L"four", L"five", L"six", L"seven", L"eight",
                        L"nine", L"ten", L"eleven", L"twelve"},
                       {10, 10, 160, 100});
  HoldMouse(OnCheck(list, 1));
  EXPECT_EQ(list.GetItems().GetItem(1)->GetState(), cbsUnchecked);
  EXPECT_EQ(list.GetInnerCheckListBox()->GetPressedCheck(), 1);
  ReleaseMouse();
  EXPECT_EQ(list.GetItems().GetItem(1)->GetState(), cbsChecked);
  EXPECT_EQ(list.GetEditValue().ToInt64(), 2);

  // A press that moves off the check before it is let go does not toggle.
  HoldMouse(OnCheck(list, 2));
  MoveMouse(At(list, {100, 5}));
  ReleaseMouse();
  EXPECT_EQ(list.GetItems().GetItem(2)->GetState(), cbsUnchecked);

  // The last line shows only in part, and toggles at once.
  const TcxCustomInnerCheckListBox& inner = *list.GetInnerCheckListBox();
  int last = 0;
  while (last + 1 < list.GetCount() && inner.ItemRect(last + 1).Top < inner.GetClientHeight()) {
    ++last;
  }
  ASSERT_GT(inner.ItemRect(last).Bottom, inner.GetClientHeight());
  const TPoint check = OnCheck(list, last);
  HoldMouse({check.X, std::min(check.Y, At(inner, {0, inner.GetClientHeight() - 2}).Y)});
  EXPECT_EQ(list.GetItems().GetItem(last)->GetState(), cbsChecked);
  ReleaseMouse();
  EXPECT_EQ(list.GetItems().GetItem(last)->GetState(), cbsChecked);
}

TEST_F(CheckListBoxTest, AChecksLooksHotUnderTheMouseAndPressedUnderTheButton) {
  auto& list = AddList({L"one", L"two"});
  list.GetStyle()->GetLookAndFeel()->SetKind(lfUltraFlat);
  TcxCustomInnerCheckListBox& inner = *list.GetInnerCheckListBox();
  const TRect check = inner.GetCheckRect(inner.ItemRect(1));
  Pump();
  const Pixels normal = Pixels::Of(inner);
  MoveMouse(OnCheck(list, 1));
  EXPECT_EQ(inner.GetHotCheck(), 1);
  Pump();
  const Pixels hot = Pixels::Of(inner);
  EXPECT_GT(hot.Count(GetEditButtonHighlightColor(false, false), check), 10);
  EXPECT_EQ(normal.Count(GetEditButtonHighlightColor(false, false), check), 0);
  HoldMouse(OnCheck(list, 1));
  Pump();
  EXPECT_EQ(inner.GetPressedCheck(), 1);
  EXPECT_GT(Pixels::Of(inner).Count(GetEditButtonHighlightColor(true, false), check), 10);
  ReleaseMouse();
  MoveMouse(At(Form(), {400, 400}));
  EXPECT_TRUE(WaitUntil([&] { return inner.GetHotCheck() == -1; }));
}

TEST_F(CheckListBoxTest, SpaceTogglesTheSelectedItemUnlessReadOnly) {
  auto& list = AddList({L"one", L"two"});
  list.SetFocus();
  list.SetItemIndex(1);
  PressKey(VK_SPACE);
  EXPECT_EQ(list.GetItems().GetItem(1)->GetState(), cbsChecked);
  list.SetReadOnly(true);
  PressKey(VK_SPACE);
  EXPECT_EQ(list.GetItems().GetItem(1)->GetState(), cbsChecked);
  EXPECT_EQ(FClicked, (std::vector{1}));
}

TEST_F(CheckListBoxTest, AKeyHandlerMayFreeTheListOrTheForm) {
  ExpectAKeyHandlerMayFreeTheListOrTheForm(
      [this]() -> TWinControl& {
        return AddList({L"one", L"two", L"three"});
      },
      L"t");
}

TEST_F(CheckListBoxTest, SortingMovesItemsWithTheirStates) {
  auto& list = AddList({L"pear", L"Apple", L"fig"});
  list.GetItems().GetItem(0)->SetChecked(true);
  list.SetSorted(true);
  std::vector<std::wstring> order;
  for (int i = 0; i < list.GetItems().GetCount(); ++i) {
    order.push_back(list.GetItems().GetItem(i)->GetText());
  }
  EXPECT_EQ(order, (std::vector<std::wstring>{L"Apple", L"fig", L"pear"}));
  EXPECT_EQ(list.GetItems().GetItem(2)->GetState(), cbsChecked);
  EXPECT_EQ(list.GetInnerCheckListBox()->GetItems().Get(0), L"Apple");
  EXPECT_EQ(list.GetEditValue().ToInt64(), 4);
  list.GetItems().Add()->SetText(L"banana");
  EXPECT_EQ(list.GetItems().GetItem(1)->GetText(), L"banana");
}

TEST_F(CheckListBoxTest, ItemsAndStatesSurviveFormText) {
  auto& list = AddList({L"red", L"green", L"blue"});
  list.SetEditValueFormat(cvfCaptions);
  list.SetAllowGrayed(true);
  list.GetItems().GetItem(1)->SetState(cbsGrayed);
  list.GetItems().GetItem(2)->SetChecked(true);
  list.GetItems().GetItem(2)->SetTag(7);
  const std::wstring text = ComponentToText(list);
  auto& copy = AddList({}, {200, 10, 300, 100});
  LoadComponentFromText(text, copy);
  EXPECT_EQ(copy.GetItems().GetCount(), 3);
  EXPECT_EQ(States(copy), (TcxCheckStates{cbsUnchecked, cbsGrayed, cbsChecked}));
  EXPECT_EQ(copy.GetItems().GetItem(2)->GetTag(), 7);
  EXPECT_EQ(copy.GetEditValue().ToString(), L"5:green;4:blue");
  EXPECT_EQ(copy.GetInnerCheckListBox()->GetItems().Get(1), L"green");
}

TEST_F(CheckListBoxTest, ShowsTheImagesOfItsItems) {
  auto& list = AddList({L"one", L"two"});
  TcxCustomInnerCheckListBox& inner = *list.GetInnerCheckListBox();
  const int plainOffset = inner.GetTextOffset();
  auto* images = NewIn<TImageList>(&Form());
  images->SetSize(20, 20);
  const auto picture = New<TBitmap>(20, 20, pf24bit);
  TcxCanvas(picture->GetCanvas()).FillRectByColor({0, 0, 20, 20}, clRed);
  images->Add(picture.get(), nullptr);
  list.SetImages(images);
  list.GetItems().GetItem(1)->SetImageIndex(0);
  Pump();
  EXPECT_EQ(inner.GetTextOffset(), plainOffset + 22);
  EXPECT_EQ(inner.ItemRect(0).Height(), 22);
  const TRect image = inner.GetImageRect(inner.ItemRect(1));
  EXPECT_LE(image.Right, inner.GetCheckRect(inner.ItemRect(1)).Left);
  EXPECT_EQ(Pixels::Of(inner).Count(clRed, image), 20 * 20);
  EXPECT_EQ(Pixels::Of(inner).Count(clRed, inner.GetImageRect(inner.ItemRect(0))), 0);
  list.SetImageLayout(ilAfterChecks);
  EXPECT_GE(inner.GetImageRect(inner.ItemRect(1)).Left,
            inner.GetCheckRect(inner.ItemRect(1)).Right);
  images->Free();
  EXPECT_EQ(list.GetImages(), nullptr);
  EXPECT_EQ(inner.GetTextOffset(), plainOffset);
}

TEST_F(CheckListBoxTest, TellsNumbersFromOtherValues) {
  auto& list = AddList({});
  const struct {
    Variant value;
    bool valid;
  } cases[] = {{7, true},     {2.5, true},   {L" 12 ", true}, {L"-3.25", true},  {L"1e5", false},
               {L"+4", true}, {L"x", false}, {L"--1", false}, {Variant(), false}};
  for (const auto& [value, valid] : cases) {
    EXPECT_EQ(list.IsValueValid(value, false), valid) << value.ToString();
  }
  EXPECT_TRUE(list.IsValueValid(Variant(), true));
}

TEST_F(CheckListBoxTest, IntegralHeightSnapsToWholeLines) {
  auto& list = AddList({L"one", L"two", L"three", L"four", L"five", L"six", L"seven", L"eight"});
  const int line = list.GetInnerCheckListBox()->CalculateItemHeight();
  const TRect borders = list.GetBorderExtent();
  const int frame = borders.Top + borders.Bottom;
  list.SetHeight(frame + 3 * line + line / 2);
  list.SetIntegralHeight(true);
  EXPECT_EQ(list.GetHeight(), frame + 3 * line);
  list.SetHeight(frame + 2 * line - 1);
  EXPECT_EQ(list.GetHeight(), frame + line);
}

TEST_F(CheckListBoxTest, AResizeHandlerMayFreeTheListOrTheForm) {
  ExpectAResizeHandlerMayFreeTheListOrTheForm<TcxCheckListBox>([this]() -> TcxCheckListBox& {
    return AddList({L"one", L"two", L"three", L"four", L"five", L"six", L"seven", L"eight"});
  });
}

TEST_F(CheckListBoxTest, MeasuresItsLines) {
  auto& list = AddList({L"short", L"a much longer line"});
  const TcxCustomInnerCheckListBox& inner = *list.GetInnerCheckListBox();
  EXPECT_GE(inner.CalculateItemHeight(), inner.GetCheckSize().cy + 2);
  EXPECT_EQ(inner.ItemRect(0).Height(), inner.CalculateItemHeight());
  EXPECT_GT(list.GetItemWidth(1), list.GetItemWidth(0));
  EXPECT_EQ(list.GetBestFitWidth(), list.GetItemWidth(1));
  EXPECT_EQ(list.GetHeight(3) - list.GetHeight(2), inner.CalculateItemHeight());
  list.SetShowChecks(false);
  EXPECT_LT(inner.GetTextOffset(), 5);
  EXPECT_TRUE(inner.GetCheckRect(inner.ItemRect(0)).IsEmpty());
}

TEST_F(CheckListBoxTest, AnItemsDrawingHandlerMayFreeTheListOrTheForm) {
  for (const bool freesForm : {false, true}) {
    SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the list");
    const ObjectPages pages;
    Link<TcxCheckListBox> list = &AddList({L"one", L"two", L"three", L"four"});
    const Link<TForm> form = &Form();
    list->OnDrawItem = [&, freesForm](TObject*, int, const TRect&, TOwnerDrawState) {
      freesForm ? FreeForm() : list->Free();
    };
    // The system draws the item under the click and then the others, each after the handler of
    // the one before.
    Click(At(*list->GetInnerCheckListBox(), {60, 3}));
    Pump();
    EXPECT_FALSE(list);
    EXPECT_EQ(!form, freesForm);
    FreeForm();
  }
}

}  // namespace
}  // namespace trovana::ui
