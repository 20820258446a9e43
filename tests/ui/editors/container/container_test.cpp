#include "trovana/ui/editors/container/container.h"

#include <functional>

#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/container/inner_list_box.h"
#include "trovana/ui/foundation/controls/control_parts.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {
namespace {

using namespace test;

class TScrollingBox : public TcxContainer {
  TROVANA_CLASS(TScrollingBox, TcxContainer)

 public:
  bool UsesScrollBars() const override { return true; }
};
TROVANA_DEFINE_CLASS(TScrollingBox)

class ContainerTest : public WindowTest {
 protected:
  TcxCustomInnerListBox& AddList(const TRect& bounds = {10, 10, 210, 110}) {
    auto& box = Add<TcxContainer>(bounds);
    auto& list = *NewIn<TcxCustomInnerListBox>(&box);
    list.SetContainer(&box);
    list.GetLookAndFeel()->SetMasterLookAndFeel(box.GetActiveLookAndFeel());
    list.SetParent(&box);
    box.SetInnerControl(&list);
    for (const wchar_t* name : {L"apple", L"banana", L"blueberry"}) list.GetItems().Add(name);
    Pump();
    return list;
  }

  static void Lengthen(TcxCustomInnerListBox& list) {
    for (int line = 0; line < 50; ++line) list.GetItems().Add(IntToStr(line));
    list.SetScrollWidth(500);
  }
};

TEST_F(ContainerTest, TheStateChoosesTheStyle) {
  Add<TcxContainer>({300, 10, 400, 40}).SetFocus();
  auto& box = Add<TcxContainer>();
  box.GetStyleHot()->SetColor(clYellow);
  box.GetStyleFocused()->SetColor(clLime);
  box.GetStyleDisabled()->SetColor(clRed);
  const auto ground = [&] { return Pixels::Of(box).At({20, 20}); };
  EXPECT_EQ(ground(), ResolveColor(clWindow));
  MoveMouse(CenterOf(box));
  EXPECT_EQ(ground(), clYellow);
  EXPECT_EQ(Pixels::Of(box).At({1, 20}), ResolveColor(clHighlight));
  MoveMouse(At(Form(), {500, 300}));
  EXPECT_TRUE(WaitUntil([&] { return ground() == ResolveColor(clWindow); }));
  Click(box);
  EXPECT_EQ(ground(), clLime);
  box.SetEnabled(false);
  EXPECT_EQ(ground(), clRed);
}

TEST_F(ContainerTest, TheWindowHasTheShapeOfItsFrame) {
  const struct {
    TcxContainerBorderStyle border;
    bool transparent, shadow;
    TcxBorders edges;
    TRect inside, region;
  } cases[] = {
      {cbsSingle, true, false, cxBordersAll, {2, 2, 98, 48}, {1, 1, 99, 49}},
      {cbs3D, true, false, cxBordersAll, {2, 2, 98, 48}, {0, 0, 100, 50}},
      {cbsSingle, false, false, bBottom, {0, 0, 100, 49}, {0, 0, 100, 50}},
      {cbsNone, true, false, cxBordersAll, {2, 2, 98, 48}, {2, 2, 98, 48}},
      {cbsThick, true, true, cxBordersAll, {2, 2, 95, 45}, {0, 0, 100, 50}},
  };
  auto& box = Add<TcxContainer>({10, 10, 110, 60});
  TcxContainerStyle& style = *box.GetStyle();
  style.SetHotTrack(false);
  const TcxRegion region;
  for (const auto& sample : cases) {
    style.SetBorderStyle(sample.border);
    style.SetTransparentBorder(sample.transparent);
    style.SetShadow(sample.shadow);
    style.SetEdges(sample.edges);
    ::GetWindowRgn(box.GetHandle(), region.GetHandle());
    EXPECT_EQ(box.GetClientBounds(), sample.inside) << Ord(sample.border);
    EXPECT_EQ(region.GetBounds(), sample.region) << Ord(sample.border);
  }
  EXPECT_FALSE(region.PtInRegion({98, 1}));
  EXPECT_EQ(Pixels::Of(box).At({98, 20}), ResolveColor(clBtnShadow));
}

TEST_F(ContainerTest, EachLookHasItsFrameInEachState) {
  std::vector<Pixels> pictures;
  for (int look = 0; look < 5; ++look) {
    for (int row = 0; row < 3; ++row) {
      auto& list = AddList(TRect::FromBounds(10 + 125 * look, 10 + 100 * row, 115, 90));
      TcxContainer& box = *list.GetContainer();
      if (look < 4) box.GetStyle()->GetLookAndFeel()->SetKind(TcxLookAndFeelKind{look});
      box.GetStyle()->GetLookAndFeel()->SetNativeStyle(look == 4);
      box.GetStyle()->SetShadow(row == 1);
      box.SetEnabled(row != 2);
      if (row != 0) continue;
      Lengthen(list);
      box.SetFocus();
      const Pixels picture = Pixels::Of(box);
      EXPECT_EQ(std::ranges::count(pictures, picture), 0) << look;
      pictures.push_back(picture);
    }
  }
  Pixels::Of(Form()).Save(L"containers");
}

TEST_F(ContainerTest, HotTrackingWaitsForTheButtonsAndSkipsTheShadow) {
  auto& box = Add<TcxContainer>({10, 10, 110, 40});
  box.GetStyle()->SetShadow(true);
  const auto isHot = [&] { return box.GetViewInfo()->StateFlags.Contains(cstHot); };
  HoldMouse(At(Form(), {300, 300}));
  MoveMouse(CenterOf(box));
  EXPECT_FALSE(isHot());
  ReleaseMouse();
  MoveMouse(At(box, {98, 20}));
  EXPECT_FALSE(isHot()) << "over the shadow";
  MoveMouse(At(box, {50, 20}));
  EXPECT_TRUE(isHot());
}

TEST_F(ContainerTest, TabVisitsEachInnerControlOnce) {
  auto& first = AddList();
  auto& second = AddList({220, 10, 400, 110});
  auto& plain = Add<TcxContainer>({10, 200, 100, 230});
  first.GetContainer()->SetFocus();
  EXPECT_TRUE(first.Focused());
  PressKey(VK_TAB);
  EXPECT_TRUE(second.Focused());
  EXPECT_EQ(first.GetContainer()->GetViewInfo()->StateFlags, cstNormal);
  EXPECT_EQ(second.GetContainer()->GetViewInfo()->StateFlags, cstFocused);
  PressKey(VK_TAB);
  EXPECT_TRUE(plain.Focused());
  PressKey(VK_TAB, ssShift);
  PressKey(VK_TAB, ssShift);
  EXPECT_TRUE(first.Focused());
}

TEST_F(ContainerTest, TheListHandsItsEventsToTheContainer) {
  auto& list = AddList();
  TcxContainer& box = *list.GetContainer();
  TPoint pressed;
  int clicks = 0;
  box.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { pressed = {x, y}; };
  box.OnClick = [&](TObject*) { ++clicks; };
  Click(At(box, {30, 8}));
  EXPECT_EQ(pressed, TPoint(30, 8));
  EXPECT_EQ(clicks, 1);

  list.SetAutoCompleteDelay(60000);
  Type(L"bl");
  EXPECT_EQ(list.GetItemIndex(), 2);
  list.SetAutoCompleteDelay(0);
  Type(L"a");
  EXPECT_EQ(list.GetItemIndex(), 0);

  const Link alive(&box);
  box.OnKeyDown = [&](TObject*, WORD&, TShiftState) { box.Free(); };
  PressKey(VK_DOWN);
  EXPECT_FALSE(alive);
}

// The container places its inner control again as it is resized, as a style change moves its
// frame, and as the mouse brings in a hot style without one; the inner control's resize handler may
// free the container, and the inner control with it, or the form.
TEST_F(ContainerTest, AnInnerControlResizeHandlerMayFreeTheContainerOrTheForm) {
  const struct {
    const char* name;
    std::function<void(TcxContainer&)> act;
  } actions[] = {
      {"resized", [](TcxContainer& box) { box.SetWidth(box.GetWidth() + 40); }},
      {"restyled", [](TcxContainer& box) { box.GetStyle()->SetBorderStyle(cbsNone); }},
      {"hovered", [](TcxContainer& box) { MoveMouse(CenterOf(box)); }},
  };
  for (const auto& [action, act] : actions) {
    for (const bool form : {false, true}) {
      SCOPED_TRACE(testing::Message() << action << (form ? ", the form" : ", the container"));
      const ObjectPages pages;
      MoveMouse(At(Form(), {500, 300}));
      auto& list = AddList();
      const Link<TcxContainer> box(list.GetContainer());
      const Link<TForm> owner(&Form());
      box->GetStyle()->GetLookAndFeel()->SetNativeStyle(false);
      box->GetStyle()->SetTransparentBorder(false);
      box->GetStyleHot()->SetBorderStyle(cbsNone);
      Pump();
      list.OnResize = [&](TObject*) { form ? FreeForm() : box->Free(); };
      act(*box);
      Pump();
      EXPECT_FALSE(box);
      EXPECT_EQ(!owner, form);
      FreeForm();
    }
  }
}

TEST_F(ContainerTest, DraggingASelectionOfSeveralKeepsIt) {
  auto& list = AddList();
  TcxContainer& box = *list.GetContainer();
  list.SetMultiSelect(true);
  list.SetSelected(0, true);
  list.SetSelected(1, true);
  box.SetDragMode(dmAutomatic);
  const TPoint item = At(list, list.ItemRect(1).Center());
  HoldMouse(item);
  MoveMouse(item + TPoint(30, 30));
  EXPECT_TRUE(box.Dragging());
  ReleaseMouse();
  EXPECT_TRUE(list.GetSelected(0) && list.GetSelected(1));
  EXPECT_EQ(list.GetDragMode(), dmAutomatic);
}

TEST_F(ContainerTest, OwnScrollBarsCoverTheNativeOnes) {
  auto& list = AddList();
  TcxScrollBar& vertical = *list.GetVScrollBar();
  list.Send(WM_SETREDRAW, FALSE);
  Lengthen(list);
  EXPECT_FALSE(vertical.GetVisible());
  list.Send(WM_SETREDRAW, TRUE);
  ASSERT_TRUE(vertical.GetVisible() && list.GetHScrollBar()->GetVisible());

  const TRect frame = list.GetBoundsRect();
  const TSize client = list.GetClientRect().Size();
  EXPECT_EQ(vertical.GetBoundsRect().TopLeft(), frame.TopLeft() + TPoint(client.cx, 0));
  EXPECT_EQ(vertical.GetWidth(), frame.Width() - client.cx);
  EXPECT_NEAR(vertical.GetHeight(), client.cy, 1);
  EXPECT_EQ(list.GetSizeGripRect(), TRect(client.cx, client.cy, frame.Width(), frame.Height()));

  Click(At(vertical, vertical.GetPartBounds(sbpLineDown).Center()));
  EXPECT_EQ(list.GetTopIndex(), 1);
  list.SetTopIndex(40);
  EXPECT_EQ(vertical.GetPosition(), 40);
  list.Clear();
  EXPECT_FALSE(vertical.GetVisible());

  TcxContainer& box = *list.GetContainer();
  list.Free();
  EXPECT_EQ(box.GetInnerControl(), nullptr);
  EXPECT_TRUE(box.RefreshContainerAtCursor(false));
}

TEST_F(ContainerTest, TheCornerBetweenTheBarsHasThePaintersColour) {
  auto& list = AddList();
  TcxContainer& box = *list.GetContainer();
  box.GetStyle()->GetLookAndFeel()->SetKind(lfOffice11);
  Lengthen(list);
  Pump();
  const TColor grip = ResolveColor(box.LookAndFeelPainter().SizeGripColor());
  ASSERT_NE(grip, ResolveColor(clBtnFace)) << "the system's corner would look the same";
  const auto corner = [&] {
    return Pixels::Of(box).At(list.GetBoundsRect().TopLeft() + list.GetSizeGripRect().Center());
  };
  EXPECT_EQ(corner(), grip);
  box.SetBounds(box.GetLeft(), box.GetTop(), box.GetWidth() - 30, box.GetHeight() + 20);
  Pump();
  EXPECT_EQ(corner(), grip);
}

TEST_F(ContainerTest, ItsOwnBarsMirrorAPlainInnerControl) {
  auto& box = Add<TScrollingBox>();
  auto& list = *NewIn<TListBox>(&box);
  list.SetParent(&box);
  box.SetInnerControl(&list);
  Pump();
  for (int line = 0; line < 20; ++line) list.GetItems().Add(IntToStr(line));
  list.SetTopIndex(5);
  box.PostUpdateScrollBars();
  Pump();
  const TcxScrollBar& bar = *box.GetVScrollBar();
  EXPECT_TRUE(bar.GetVisible() && !box.IsHScrollBarVisible());
  EXPECT_EQ(bar.GetPosition(), 5);
  EXPECT_EQ(::WindowFromPoint(CenterOf(bar)), bar.GetHandle());
}

}  // namespace
}  // namespace trovana::ui
