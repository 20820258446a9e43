#include "tests/platform/controls/probe.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/graphics/bitmap.h"

#include <string>
#include <utility>

namespace trovana::test {
namespace {

using LayoutTest = ProbeTest;

TEST_F(LayoutTest, AlignedControlsShareTheClientArea) {
  const struct {
    TAlign align;
    TRect start;
    TRect placed;
  } cases[] = {
      {alClient, {0, 0, 5, 5}, {50, 50, 580, 440}},  {alLeft, {0, 0, 50, 5}, {0, 50, 50, 440}},
      {alTop, {0, 90, 5, 120}, {0, 20, 640, 50}},    {alTop, {0, 0, 5, 20}, {0, 0, 640, 20}},
      {alRight, {0, 0, 60, 5}, {580, 50, 640, 440}}, {alBottom, {0, 0, 5, 40}, {0, 440, 640, 480}},
  };
  for (const auto& each : cases) Add<TProbe>(each.start).SetAlign(each.align);
  for (int index = 0; index < std::ssize(cases); ++index) {
    EXPECT_EQ(Form().GetControl(index)->GetBoundsRect(), cases[index].placed) << index;
  }
  Form().GetControl(1)->Hide();
  Form().GetControl(5)->Free();
  EXPECT_EQ(Form().GetControl(0)->GetBoundsRect(), TRect(0, 50, 580, 480));
}

TEST_F(LayoutTest, AnchorsKeepTheirDistancesEvenThroughATinyParent) {
  const struct {
    TAnchors anchors;
    TRect moved;
  } cases[] = {
      {{akLeft, akTop}, {10, 10, 110, 60}},
      {{akRight, akBottom}, {70, 50, 170, 100}},
      {TAnchors::All(), {10, 10, 170, 100}},
      {{}, {40, 30, 140, 80}},
  };
  auto& parent = Add<TProbe>({0, 0, 200, 100});
  for (const auto& each : cases) AddTo(parent, L"", {10, 10, 110, 60}).SetAnchors(each.anchors);
  parent.SetBounds(0, 0, 5, 5);
  parent.SetBounds(0, 0, 260, 140);
  for (int index = 0; index < std::ssize(cases); ++index) {
    EXPECT_EQ(parent.GetControl(index)->GetBoundsRect(), cases[index].moved) << index;
  }
}

TEST_F(LayoutTest, ConstraintsAndAutoSizeOverruleTheRequestedSize) {
  auto& box = Add<TProbe>();
  box.GetConstraints().SetMinWidth(250);
  EXPECT_EQ(box.GetWidth(), 250);
  box.GetConstraints().SetMaxHeight(120);
  box.SetBounds(0, 0, 10, 500);
  EXPECT_EQ(box.GetBoundsRect(), TRect(0, 0, 250, 120));

  box.SetBorderWidth(5);
  auto& content = AddTo<TSwatch>(box, L"", {0, 0, 300, 40});
  box.SetAutoSize(true);
  EXPECT_EQ(box.GetBoundsRect().Size(), TSize(310, 50));
  content.SetHeight(70);
  EXPECT_EQ(box.GetHeight(), 80);
}

TEST_F(LayoutTest, ScalingMultipliesBoundsAndOwnFontsOnce) {
  Form().SetClientSize({200, 100});
  Form().GetFont().SetHeight(-10);
  auto& child = Add<TProbe>({10, 10, 190, 30});
  child.SetAnchors({akLeft, akTop, akRight});
  Form().ScaleBy(3, 2);
  EXPECT_EQ(Form().GetClientRect(), TRect(0, 0, 300, 150));
  EXPECT_EQ(child.GetBoundsRect(), TRect(15, 15, 285, 45));
  EXPECT_EQ(child.GetFont().GetHeight(), -15);
}

TEST_F(LayoutTest, AContainerScrollsByWheelAndToTheFocusedChild) {
  Form().SetAutoScroll(true);
  auto& top = Add<TProbe>();
  auto& bottom = Add<TProbe>({10, 900, 110, 1000});
  TControlScrollBar& bar = Form().GetVertScrollBar();
  EXPECT_TRUE(bar.IsScrollBarVisible());
  EXPECT_FALSE(Form().GetHorzScrollBar().IsScrollBarVisible());

  Click(top);
  TurnWheel(-1);
  EXPECT_GT(bar.GetPosition(), 0);
  EXPECT_EQ(top.GetTop(), 10 - bar.GetPosition());
  bottom.SetFocus();
  EXPECT_EQ(bottom.GetBoundsRect().Bottom, Form().GetClientHeight());

  bottom.Free();
  EXPECT_FALSE(bar.IsScrollBarVisible());
  EXPECT_EQ(top.GetTop(), 10);
  EXPECT_EQ(Form().GetClientWidth(), kClientSize.cx);
}

TEST_F(LayoutTest, ChildrenFollowTheParentsLookUntilTheyHaveTheirOwn) {
  auto& outer = Add<TProbe>();
  auto& inner = AddTo<TSwatch>(outer, L"", {0, 0, 5, 5});
  Form().SetColor(clLime);
  Form().GetFont().SetStyle({fsBold});
  EXPECT_EQ(inner.GetColor(), clLime);
  EXPECT_TRUE(inner.GetFont().GetStyle().Contains(fsBold));
  outer.GetFont().SetColor(clRed);
  Form().GetFont().SetColor(clBlue);
  EXPECT_EQ(inner.GetFont().GetColor(), clRed);
  outer.SetParentFont(true);
  EXPECT_EQ(inner.GetFont().GetColor(), clBlue);
}

TEST_F(LayoutTest, AParentFreesOnlyTheChildrenThatHaveAnOwner) {
  auto& parent = Add<TProbe>();
  const Link owned(&AddTo(parent, L"", {0, 0, 5, 5}));
  const auto held = New<TProbe>(nullptr);
  held->SetParent(&parent);
  held->SetText(L"mine");
  EXPECT_THROW(parent.SetParent(held.get()), EInvalidOperation);
  parent.Free();
  EXPECT_FALSE(owned);
  EXPECT_EQ(held->GetText(), L"mine");
  EXPECT_THROW(held->GetHandle(), EInvalidOperation);
}

TEST_F(LayoutTest, AHandlerRaisedAsTheNewChildsWindowIsMadeMayFreeTheChildOrTheParent) {
  // An embedded form is shown as its window is made, and its OnShow may free either.
  for (const bool freesParent : {true, false}) {
    SCOPED_TRACE(freesParent ? "frees the parent" : "frees the child");
    const ObjectPages objectPages;
    const Link parent(&Add<TProbe>());
    const Link child(NewIn<TForm>(&Form()));
    child->SetBorderStyle(bsNone);
    child->SetBounds(0, 0, 50, 50);
    child->SetVisible(true);
    child->OnShow = [&](TObject*) { freesParent ? parent->Free() : child->Free(); };
    child->SetParent(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(!parent, freesParent);
    // What is left still takes children.
    auto& next =
        AddTo(freesParent ? static_cast<TWinControl&>(Form()) : *parent, L"next", {0, 0, 20, 20});
    EXPECT_TRUE(next.HandleAllocated());
    next.Free();
    if (parent) parent->Free();
  }
}

TEST_F(LayoutTest, AnExitHandlerRaisedAsTheFocusedChildLeavesItsParentMayFreeTheChildOrTheForm) {
  // The focus goes with the child, so the old parent's OnExit is raised as the child is taken out.
  for (const bool toAnother : {false, true}) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(toAnother ? "moved to another parent" : "taken out");
      SCOPED_TRACE(freesForm ? "frees the form" : "frees the child");
      const ObjectPages objectPages;
      auto& left = Add<TProbe>({10, 10, 110, 110});
      const Link right(&Add<TProbe>({120, 10, 220, 110}));
      const Link child(&AddTo(left, L"child", {10, 10, 50, 50}));
      const Link form(&Form());
      child->SetFocus();
      ASSERT_TRUE(child->Focused());
      bool armed = true;
      left.OnExit = [&, freesForm](TObject*) {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : child->Free();
      };
      child->SetParent(toAnother ? right.get() : nullptr);
      EXPECT_FALSE(armed);
      EXPECT_FALSE(child);
      EXPECT_EQ(!form, freesForm);
      if (right) {
        // What is left still takes children, and holds none that has gone.
        auto& next = AddTo(*right, L"next", {0, 0, 20, 20});
        EXPECT_TRUE(next.HandleAllocated());
        EXPECT_EQ(right->GetControlCount(), 1);
      }
      FreeForm();
    }
  }
}

TEST_F(LayoutTest, AnExitHandlerRaisedAsAFocusedControlIsHiddenMayFreeItItsParentOrTheForm) {
  // Hiding sends the focus to the form, which raises OnExit on the focused control and on each
  // parent that the focus leaves. The hidden control may have the focus itself or hold it.
  enum class Frees { Focused, Hidden, Parent, Form };
  constexpr const char* kVictims[] = {"the focused", "the hidden", "its parent", "the form"};
  for (const bool focusInside : {false, true}) {
    for (const bool focusedHandles : {true, false}) {
      if (!focusInside && !focusedHandles) continue;
      for (const Frees frees : {Frees::Focused, Frees::Hidden, Frees::Parent, Frees::Form}) {
        if (!focusInside && frees == Frees::Focused) continue;
        SCOPED_TRACE(focusInside ? "focus inside" : "focus on the hidden");
        SCOPED_TRACE(focusedHandles ? "on the focused's exit" : "on the hidden's exit");
        SCOPED_TRACE(std::string("frees ") + kVictims[static_cast<int>(frees)]);
        const ObjectPages objectPages;
        const Link form(&Form());
        const Link parent(&Add<TProbe>({10, 10, 310, 310}));
        const Link hidden(&AddTo(*parent, L"hidden", {10, 10, 210, 210}));
        const Link focused(focusInside ? &AddTo(*hidden, L"focused", {10, 10, 50, 50})
                                       : hidden.get());
        const Link<TWinControl> victims[] = {focused.get(), hidden.get(), parent.get(), form.get()};
        const HWND windows[] = {focused->GetHandle(), hidden->GetHandle(), parent->GetHandle(),
                                form->GetHandle()};
        focused->SetFocus();
        ASSERT_TRUE(focused->Focused());
        bool armed = true;
        (focusedHandles ? focused : hidden)->OnExit = [&, frees](TObject*) {
          if (!std::exchange(armed, false)) return;
          frees == Frees::Form ? FreeForm() : victims[static_cast<int>(frees)]->Free();
        };
        hidden->Hide();
        EXPECT_FALSE(armed);
        // What was freed took its window with it, and its children theirs.
        for (int index = 0; index < std::ssize(victims); ++index) {
          SCOPED_TRACE(kVictims[index]);
          EXPECT_EQ(!victims[index], index <= static_cast<int>(frees));
          if (!victims[index]) {
            EXPECT_FALSE(::IsWindow(windows[index]));
          }
        }
        if (hidden) {
          // Only the focused child went; the hidden control comes back.
          EXPECT_FALSE(::IsWindowVisible(windows[1]));
          hidden->Show();
          EXPECT_TRUE(::IsWindowVisible(hidden->GetHandle()));
        }
        if (form) {
          // The focus rests on the form, and what is left takes it again.
          EXPECT_EQ(form->GetActiveControl(), nullptr);
          TWinControl& rest = parent ? static_cast<TWinControl&>(*parent) : *form;
          auto& next = AddTo(rest, L"next", {220, 220, 260, 260});
          next.SetFocus();
          EXPECT_TRUE(next.Focused());
        }
        FreeForm();
      }
    }
  }
}

TEST_F(LayoutTest, TheScreenAndACopyShowTheSameStack) {
  for (const bool buffered : {false, true}) {
    auto& box = Add<TProbe>({10, 10, 110, 110});
    box.SetDoubleBuffered(buffered);
    box.SetColor(clYellow);
    box.SetBorderWidth(2);
    box.SetBevelKind(bkTile);
    auto& red = AddTo<TSwatch>(box, L"", {10, 10, 40, 40});
    red.SetColor(clRed);
    AddTo<TSwatch>(box, L"", {30, 30, 60, 60}).SetColor(clBlue);
    AddTo(box, L"", {50, 50, 70, 70}).SetColor(clGreen);
    auto& clear = AddTo(box, L"", {0, 0, 20, 20});
    clear.SetColor(clBlack);
    clear.SetParentBackground(true);
    red.BringToFront();

    const Pixels shown = Pixels::Of(box);
    EXPECT_EQ(shown.Count(clRed), 30 * 30);
    EXPECT_EQ(shown.Count(clBlue), 30 * 30 - 2 * 10 * 10);
    EXPECT_EQ(shown.Count(clGreen), 20 * 20);
    EXPECT_EQ(shown.Count(clBlack), 0);
    const auto copy = New<TBitmap>(100, 100, pf24bit);
    box.PaintTo(copy->GetCanvas().GetHandle(), 0, 0);
    EXPECT_TRUE(Pixels::Of(*copy) == Pixels::OfWindow(box.GetHandle()));

    red.Hide();
    EXPECT_EQ(Pixels::Of(box).Count(clRed), 0);
    box.Free();
  }
}

}  // namespace
}  // namespace trovana::test
