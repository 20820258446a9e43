#include "gallery/shell/choice_list.h"

#include "tests/support/window_test.h"

namespace trovana::gallery {
namespace {

using ChoiceListTest = test::WindowTest;

constexpr int kRowHeight = 26;
constexpr int kMargin = 8;

std::vector<std::wstring> Names(int count) {
  std::vector<std::wstring> names;
  for (int i = 0; i < count; ++i) names.push_back(L"Name " + std::to_wstring(i));
  return names;
}

bool HasScrollBar(const TChoiceList& list) {
  return ::GetWindowLongW(list.GetHandle(), GWL_STYLE) & WS_VSCROLL;
}

// Where the first name lies, below the heading.
TPoint FirstName(const TChoiceList& list) {
  return test::At(list, {2 * kMargin, kMargin + kRowHeight + kRowHeight / 2});
}

TEST_F(ChoiceListTest, NamesThatDoNotFitShowAScrollBarThatScrollsThem) {
  constexpr int kFitting = 5;
  auto& list = Add<TChoiceList>();
  list.SetNames(Names(20));
  list.SetBounds(10, 10, 140, 2 * kMargin + (kFitting + 1) * kRowHeight);
  test::Pump();
  ASSERT_TRUE(HasScrollBar(list));
  SCROLLINFO info{.cbSize = sizeof(info), .fMask = SIF_ALL};
  ::GetScrollInfo(list.GetHandle(), SB_VERT, &info);
  EXPECT_EQ(info.nMax, 19);
  EXPECT_EQ(info.nPage, static_cast<UINT>(kFitting));
  EXPECT_EQ(info.nPos, 0);

  SCROLLBARINFO bar{.cbSize = sizeof(bar)};
  ASSERT_TRUE(::GetScrollBarInfo(list.GetHandle(), OBJID_VSCROLL, &bar));
  const int arrow = ::GetSystemMetrics(SM_CYVSCROLL);
  test::Click(
      {(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - arrow / 2});
  test::Click(
      {(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - arrow / 2});
  test::Pump();
  ::GetScrollInfo(list.GetHandle(), SB_VERT, &info);
  EXPECT_EQ(info.nPos, 2);
  // The rows moved with the bar: the first row now holds the third name.
  test::Click(FirstName(list));
  EXPECT_EQ(list.GetChoice(), 2);

  // Choosing a name below the rows shown brings the bar along.
  list.SetChoice(19);
  ::GetScrollInfo(list.GetHandle(), SB_VERT, &info);
  EXPECT_EQ(info.nPos, 19 - kFitting + 1);
}

TEST_F(ChoiceListTest, NamesThatFitShowNoScrollBar) {
  auto& list = Add<TChoiceList>();
  list.SetNames(Names(3));
  test::Pump();
  EXPECT_FALSE(HasScrollBar(list));
  test::Click(FirstName(list));
  EXPECT_EQ(list.GetChoice(), 0);
}

}  // namespace
}  // namespace trovana::gallery
