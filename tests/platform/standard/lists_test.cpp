#include <commctrl.h>

#include "tests/support/window_test.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"

namespace trovana {
namespace {

using namespace test;
using ListsTest = WindowTest;
using Lines = std::vector<std::wstring>;

constexpr unsigned kNeverExpires = 600'000;

TEST_F(ListsTest, ItemsKeepObjectsAndSelectionAndRefuseBadIndexes) {
  const auto windowless = New<TListBox>(nullptr);
  for (TCustomListControl* list : std::initializer_list<TCustomListControl*>{
           windowless.get(), &Add<TListBox>(), &Add<TComboBox>()}) {
    TStrings& items = list->GetItems();
    items.SetLines({L"pear", L"fig", L"lime"});
    items.PutObject(1, list);
    list->SetItemIndex(1);
    items.Put(1, L"date");
    list->SetSorted(true);
    EXPECT_EQ(items.Add(L"Apple"), 0);
    EXPECT_THROW(items.Get(4), EListError);
    EXPECT_THROW(items.Insert(5, L"x"), EListError);
    EXPECT_THROW(items.Delete(-1), EListError);
    EXPECT_THROW(items.Move(0, 4), EListError);
    EXPECT_EQ(items.GetLines(), (Lines{L"Apple", L"date", L"lime", L"pear"}));
    EXPECT_EQ(items.GetObject(1), list);
    EXPECT_EQ(list->GetItemIndex(), 1);
  }
}

TEST_F(ListsTest, SeveralSelectedLinesAndTheScrollPositionOutliveTheWindow) {
  auto& list = Add<TListBox>();
  list.SetMultiSelect(true);
  for (int line = 0; line < 50; ++line) list.GetItems().Add(IntToStr(line));
  Click(At(list, list.ItemRect(1).Center()));
  Click(At(list, list.ItemRect(3).Center()), mbLeft, ssCtrl);
  list.SetTopIndex(20);
  list.SetStyle(lbOwnerDrawFixed);
  EXPECT_EQ(list.GetSelCount(), 2);
  EXPECT_TRUE(list.GetSelected(1) && list.GetSelected(3));
  EXPECT_EQ(list.GetItemIndex(), 3);
  EXPECT_EQ(list.ItemAtPos({5, 5}, true), 20);
}

TEST_F(ListsTest, TypingFindsALineInEveryStyle) {
  const Lines lines = {L"ash", L"beech", L"birch", L"box"};
  for (const TListBoxStyle style : Set<TListBoxStyle>::All()) {
    SCOPED_TRACE(Ord(style));
    auto& list = Add<TListBox>();
    list.OnData = [&](TWinControl*, int index, std::wstring& text) { text = lines[index]; };
    list.SetStyle(style);
    list.IsVirtual() ? list.SetCount(4) : list.GetItems().SetLines(lines);
    list.SetAutoCompleteDelay(kNeverExpires);
    int clicks = 0;
    list.OnClick = [&](TObject*) { ++clicks; };
    list.SetFocus();
    Type(L"Bi");
    EXPECT_EQ(list.GetItemIndex(), 2);
    EXPECT_EQ(clicks, 2);
    list.SetAutoCompleteDelay(0);
    Type(L"b");
    list.RecreateWnd();
    EXPECT_EQ(list.GetItemIndex(), 3);
    EXPECT_EQ(list.GetItems().GetLines(), lines);
    list.Free();
  }
}

TEST_F(ListsTest, OwnerDrawnLinesHaveTheirOwnHeights) {
  auto& list = Add<TListBox>();
  list.OnMeasureItem = [](TWinControl*, int index, int& height) { height = 10 + 20 * index; };
  list.OnDrawItem = [&](TWinControl*, int, const TRect& rect, TOwnerDrawState state) {
    list.GetCanvas().GetBrush().SetColor(state.Contains(odSelected) ? clRed : clLime);
    list.GetCanvas().FillRect(rect);
  };
  list.GetItems().SetLines({L"a", L"b"});
  list.SetItemIndex(1);
  list.SetStyle(lbOwnerDrawVariable);
  const Pixels pixels = Pixels::Of(list);
  EXPECT_EQ(pixels.At({50, 5}), clLime);
  EXPECT_EQ(pixels.At({50, 35}), clRed);
  EXPECT_EQ(list.ItemAtPos({50, 45}, true), -1);
  EXPECT_EQ(list.ItemAtPos({50, 45}, false), 2);
}

TEST_F(ListsTest, ComboBoxCountsItsEditBoxAsItself) {
  auto& before = Add<TEdit>({10, 100, 100, 121});
  auto& combo = Add<TComboBox>({10, 10, 200, 31});
  combo.GetItems().SetLines({L"north", L"south"});
  std::wstring seen;
  combo.OnChange = [&](TObject*) { seen = combo.GetText(); };
  combo.OnKeyPress = [](TObject*, wchar_t& key) { key = LocaleUpperCase(key); };
  before.SetFocus();
  Click(combo);
  EXPECT_EQ(Form().GetActiveControl(), &combo);
  Type(L"up");
  EXPECT_EQ(seen, L"UP");
  PressKey(VK_DOWN);
  EXPECT_EQ(seen, L"north");
  Type(L"\t");
  EXPECT_TRUE(before.Focused());
}

TEST_F(ListsTest, ComboBoxListsTakeTheComboBoxsColours) {
  for (const TComboBoxStyle style : {csDropDownList, csSimple}) {
    SCOPED_TRACE(Ord(style));
    auto& combo = Add<TComboBox>({10, 10, 200, 120});
    combo.SetStyle(style);
    combo.SetHeight(120);
    combo.GetItems().SetLines({L"north", L"south"});
    combo.SetColor(clYellow);
    combo.GetFont().SetColor(clMaroon);
    if (style != csSimple) combo.SetDroppedDown(true);
    COMBOBOXINFO info{.cbSize = sizeof info};
    ASSERT_TRUE(::GetComboBoxInfo(combo.GetHandle(), &info));
    ::RedrawWindow(info.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The lines are written in the font's colour on the combo box's, inside the list's frame.
    RECT frame{};
    RECT client{};
    POINT origin{};
    ::GetWindowRect(info.hwndList, &frame);
    ::GetClientRect(info.hwndList, &client);
    ::ClientToScreen(info.hwndList, &origin);
    const TRect inside = TRect(client).Moved(origin.x - frame.left, origin.y - frame.top);
    const Pixels pixels = Pixels::OfWindow(info.hwndList);
    EXPECT_GT(pixels.Count(clYellow, inside), 0);
    EXPECT_EQ(pixels.Count(clWhite, inside), 0);
    EXPECT_GT(pixels.Count(clMaroon, inside), 0);
    if (style != csSimple) combo.SetDroppedDown(false);
    combo.Free();
  }
}

TEST_F(ListsTest, ListViewSelectionFollowsItsItem) {
  auto& view = Add<TListView>();
  view.SetViewStyle(vsReport);
  view.GetColumns().Add(L"Name", 80);
  for (const wchar_t* text : {L"a", L"b", L"c"}) view.GetItems().Add(text);
  view.SetItemIndex(0);
  view.SetFocus();
  PressKey(VK_DOWN);
  view.GetItems().Delete(0);
  ASSERT_NE(view.GetSelected(), nullptr);
  EXPECT_EQ(view.GetSelected()->GetText(), L"b");
  PressKey(VK_DOWN);
  EXPECT_EQ(view.GetSelected()->GetText(), L"c");
  view.Send(LVM_SETCOLUMNWIDTH, 0, 120);
  EXPECT_EQ(view.GetColumns().GetItem(0)->GetWidth(), 120);
}

TEST_F(ListsTest, TreeViewShowsItsNodesInTheirPresentOrder) {
  auto& tree = Add<TTreeView>();
  TTreeNode* fruit = tree.GetItems().Add(L"fruit");
  TTreeNode* fig = fruit->GetItems().Add(L"fig");
  TTreeNode* nuts = tree.GetItems().Add(L"nuts");
  nuts->SetIndex(0);
  tree.SetSelected(nuts);
  tree.SetFocus();
  for (const WORD key : {VK_DOWN, VK_RIGHT}) PressKey(key);
  tree.RecreateWnd();
  PressKey(VK_DOWN);
  EXPECT_EQ(tree.GetSelected(), fig);
  fruit->Free();
  EXPECT_EQ(tree.GetSelected(), nullptr);
  EXPECT_EQ(tree.Send(TVM_GETCOUNT), 1);
}

}  // namespace
}  // namespace trovana
