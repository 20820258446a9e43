#include <gtest/gtest.h>

#include "tests/ui/editors-extra/lists/list_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors-extra/lists/integral_height.h"
#include "trovana/ui/editors-extra/lists/list_box.h"
#include "trovana/ui/foundation/base/system.h"

namespace trovana::ui {
namespace {

using namespace test;

// A binding that counts how often the list asks it to take the stored value again.
class TCountingBinding : public TcxCustomDataBinding {
  TROVANA_CLASS(TCountingBinding, TcxCustomDataBinding)

 public:
  void RefreshFromData() override { ++Refreshes; }
  Variant GetStoredValue(TcxDataEditValueSource, bool) const override { return Stored; }
  void SetStoredValue(TcxDataEditValueSource, const Variant& value) override { Stored = value; }

  int Refreshes = 0;
  Variant Stored = Variant::Null();
};
TROVANA_DEFINE_CLASS(TCountingBinding)

class TBoundListBox : public TcxListBox {
  TROVANA_CLASS(TBoundListBox, TcxListBox)

 public:
  TCountingBinding& Binding() const { return *As<TCountingBinding>(GetDataBinding()); }

 protected:
  ClassRef<TcxCustomDataBinding> GetDataBindingClass() const override {
    return ClassOf<TCountingBinding>();
  }
};
TROVANA_DEFINE_CLASS(TBoundListBox)

class ListBoxTest : public ListTest {
 protected:
  template <class List = TcxListBox>
  List& AddList(int lines = 3, const TRect& bounds = {10, 10, 160, 110}) {
    auto& list = Add<List>(bounds);
    for (int line = 0; line < lines; ++line) list.GetItems().Add(L"line " + IntToStr(line));
    Pump();
    return list;
  }

  static TPoint OnLine(const TcxListBox& list, int index) {
    return At(list, list.ItemRect(index).Center());
  }
};

TEST_F(ListBoxTest, AReadOnlyListKeepsItsSelection) {
  auto& list = AddList<TBoundListBox>(20);
  int mouseDowns = 0;
  list.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++mouseDowns; };
  Click(OnLine(list, 1));
  EXPECT_EQ(list.GetItemIndex(), 1);
  EXPECT_EQ(mouseDowns, 1);

  list.SetReadOnly(true);
  for (const WORD key : {VK_DOWN, VK_END, VK_NEXT, VK_HOME}) PressKey(key);
  Type(L"line 7");
  Click(OnLine(list, 3));
  EXPECT_EQ(list.GetItemIndex(), 1);
  EXPECT_EQ(mouseDowns, 2);
  EXPECT_TRUE(list.Focused());
  PressKey(VK_ESCAPE);
  EXPECT_EQ(list.Binding().Refreshes, 1);

  list.SetReadOnly(false);
  PressKey(VK_DOWN);
  EXPECT_EQ(list.GetItemIndex(), 2);
}

TEST_F(ListBoxTest, AKeyHandlerMayFreeTheListOrTheForm) {
  ExpectAKeyHandlerMayFreeTheListOrTheForm([this]() -> TWinControl& { return AddList(); }, L"l");
}

TEST_F(ListBoxTest, AResizeHandlerMayFreeTheListOrTheForm) {
  ExpectAResizeHandlerMayFreeTheListOrTheForm<TcxListBox>(
      [this]() -> TcxListBox& { return AddList(10); });
}

TEST_F(ListBoxTest, TheBoundValueIsTheSelectedText) {
  auto& list = AddList<TBoundListBox>();
  auto lines = New<TStringList>();
  lines->SetText(L"red\n\ngreen\n");
  list.SetItems(*lines);
  EXPECT_EQ(list.GetItemIndex(), 1);
  list.Binding().Stored = L"green";
  list.GetDataBinding()->NotifyDataChange();
  EXPECT_EQ(list.GetItemIndex(), 2);
  list.Binding().Stored = L"blue";
  list.GetDataBinding()->NotifyDataChange();
  EXPECT_EQ(list.GetItemIndex(), -1);
  list.GetDataBinding()->NotifyUpdateData();
  EXPECT_EQ(list.Binding().Stored.ToString(), L"");
  list.SetItemIndex(0);
  list.GetDataBinding()->NotifyUpdateData();
  EXPECT_EQ(list.Binding().Stored.ToString(), L"red");
}

TEST_F(ListBoxTest, IntegralHeightShowsWholeLines) {
  auto& list = AddList(10);
  const int line = list.GetCanvas().FontHeight(list.GetFont());
  const TRect borders = list.GetBorderExtent();
  const int frame = borders.Top + borders.Bottom;
  list.SetIntegralHeight(true);
  const int height = list.GetHeight();
  EXPECT_EQ((height - frame) % line, 0);
  EXPECT_LE(height, 100);
  EXPECT_GT(height, 100 - line);
  list.SetHeight(3);
  EXPECT_EQ(list.GetHeight(), frame + line);

  list.SetAlign(alClient);
  list.SetAlign(alNone);
  list.SetHeight(3 * line + frame + line / 2);
  EXPECT_EQ(list.GetHeight(), 3 * line + frame);
  list.SetAlign(alClient);
  EXPECT_EQ(list.GetHeight(), Form().GetClientHeight());
}

TEST_F(ListBoxTest, LinesOfTheirOwnHeightsSnapTheListToThem) {
  auto& list = AddList(6);
  list.SetListStyle(lbOwnerDrawVariable);
  list.SetItemHeight(10);
  list.OnMeasureItem = [](TcxListBox*, int index, int& height) { height = index == 0 ? 30 : 12; };
  list.OnDrawItem = [](TcxListBox*, TcxCanvas& canvas, int, const TRect& rect, TOwnerDrawState) {
    canvas.FillRect(rect);
  };
  const TRect borders = list.GetBorderExtent();
  list.SetIntegralHeight(true);
  list.SetHeight(borders.Top + borders.Bottom + 30 + 12 + 12 + 5);
  EXPECT_EQ(list.GetHeight(), borders.Top + borders.Bottom + 30 + 12 + 12);
  list.SetHeight(borders.Top + borders.Bottom + 20);
  EXPECT_EQ(list.GetHeight(), borders.Top + borders.Bottom + 30);
}

TEST_F(ListBoxTest, AWideListCountsItsHorizontalBar) {
  const TSize bars = cxGetSystemScrollBarSize();
  const auto lineHeight = [](int) { return 10; };
  const TcxIntegralHeightParams narrow{.Borders = {1, 1, 1, 1},
                                       .ScrollBars = bars,
                                       .Width = 100,
                                       .LineCount = 5,
                                       .LineHeight = lineHeight};
  EXPECT_EQ(CalculateIntegralHeight(45, narrow), 42);
  EXPECT_EQ(CalculateIntegralHeight(52, narrow), 52);
  EXPECT_EQ(CalculateIntegralHeight(5, narrow), 12);
  TcxIntegralHeightParams wide = narrow;
  wide.ScrollWidth = 300;
  EXPECT_EQ(CalculateIntegralHeight(45 + bars.cy, wide), 42 + bars.cy);
  EXPECT_EQ(CalculateIntegralHeight(5, wide), 12 + bars.cy);
}

TEST_F(ListBoxTest, AnswersForItsInnerList) {
  auto& list = AddList(3);
  EXPECT_EQ(::SendMessageW(list.GetHandle(), LB_GETCOUNT, 0, 0), 3);
  EXPECT_LT(list.ItemAtPos({0, 0}, true), 1);
  EXPECT_EQ(list.ItemAtPos({20, list.GetHeight() - 4}, true), -1);
  EXPECT_EQ(list.ItemAtPos({20, list.GetHeight() - 4}, false), 3);
  EXPECT_EQ(list.ItemAtPos(list.ItemRect(2).Center(), true), 2);
  EXPECT_GT(list.ItemRect(0).Top, 0);
}

TEST_F(ListBoxTest, DrawsItsOwnLinesWhenAsked) {
  auto& list = AddList(3);
  list.SetListStyle(lbOwnerDrawFixed);
  list.SetItemHeight(20);
  for (int line = 0; line < 3; ++line) list.GetItems().Add(L"line");
  std::vector<int> drawn;
  list.OnDrawItem = [&](TcxListBox*, TcxCanvas& canvas, int index, const TRect& rect,
                        TOwnerDrawState) {
    drawn.push_back(index);
    canvas.FillRectByColor(rect, clLime);
  };
  list.Invalidate();
  Pump();
  EXPECT_FALSE(drawn.empty());
  EXPECT_GT(Pixels::Of(list).Count(clLime), 3 * 20 * 100);
  EXPECT_EQ(list.ItemRect(1).Height(), 20);
}

TEST_F(ListBoxTest, TypingSelectsTheLineThatStartsWithIt) {
  auto& list = AddList(0);
  for (const wchar_t* line : {L"apple", L"banana", L"blueberry", L"cherry"}) {
    list.GetItems().Add(line);
  }
  list.SetFocus();
  Type(L"bl");
  EXPECT_EQ(list.GetItemIndex(), 2);
  list.SetAutoCompleteDelay(0);
  Type(L"c");
  EXPECT_EQ(list.GetItemIndex(), 3);
}

TEST_F(ListBoxTest, AVirtualListAsksForItsLines) {
  auto& list = AddList(0);
  list.SetListStyle(lbVirtual);
  std::vector<int> asked;
  list.OnData = [&](TWinControl* control, int index, std::wstring& data) {
    EXPECT_EQ(control, &list);
    asked.push_back(index);
    data = L"row " + IntToStr(index);
  };
  list.OnDataFind = [&](TWinControl*, std::wstring_view text) { return text == L"4" ? 4 : -1; };
  list.GetInnerListBox()->SetCount(1000);
  Pump();
  EXPECT_EQ(list.GetCount(), 1000);
  EXPECT_FALSE(asked.empty());
  EXPECT_LT(*std::ranges::max_element(asked), 100);
  EXPECT_EQ(list.GetItems().Get(500), L"row 500");
  list.SetFocus();
  Type(L"4");
  EXPECT_EQ(list.GetItemIndex(), 4);
}

TEST_F(ListBoxTest, SettingsSurviveFormText) {
  // The lines of a list box live in its window.
  auto* list = &AddList(0);
  list->GetItems().Add(L"one");
  list->GetItems().Add(L"two");
  list->SetColumns(2);
  list->SetListStyle(lbOwnerDrawFixed);
  list->SetIntegralHeight(true);
  list->SetReadOnly(true);
  const std::wstring text = ComponentToText(*list);
  auto* copy = &AddList(0, {200, 10, 300, 100});
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetItems().GetText(), list->GetItems().GetText());
  EXPECT_EQ(copy->GetColumns(), 2);
  EXPECT_TRUE(copy->GetIntegralHeight());
  EXPECT_TRUE(copy->GetReadOnly());
  EXPECT_EQ(copy->GetListStyle(), lbOwnerDrawFixed);
  EXPECT_EQ(ComponentToText(*copy), text);
}

}  // namespace
}  // namespace trovana::ui
