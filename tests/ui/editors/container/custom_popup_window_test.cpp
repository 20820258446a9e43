#include "trovana/ui/editors/container/custom_popup_window.h"

#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {
namespace {

using namespace test;

// The parameter says whether the popup captures the focus.
class CustomPopupTest : public WindowTest, public testing::WithParamInterface<bool> {
 protected:
  Owned<TcxCustomPopupWindow> Open(TWinControl& owner) {
    auto popup = Make(owner);
    popup->Popup(GetParam() ? nullptr : &owner);
    Pump();
    return popup;
  }

  Owned<TcxCustomPopupWindow> Make(TWinControl& owner) {
    auto popup = New<TcxCustomPopupWindow>(&owner);
    popup->SetCapturesFocus(GetParam());
    popup->SetModal(false);
    popup->OwnerParent = owner.GetParent();
    popup->OwnerBounds = owner.GetBoundsRect();
    popup->Adjustable = false;
    popup->SetBounds(0, 0, 120, 80);
    popup->GetViewInfo()->BorderArea = {0, 0, 120, 80};
    popup->GetViewInfo()->BackgroundColor = clLime;
    return popup;
  }

  TcxContainer& Owner = Add<TcxContainer>({10, 10, 150, 34});
};

TEST_P(CustomPopupTest, AClickElsewhereClosesItAndStillArrives) {
  auto& other = Add<TcxContainer>({300, 10, 400, 34});
  int clicks = 0;
  other.OnClick = [&](TObject*) { ++clicks; };
  bool captionDimmed = false;
  Form().WindowProc = [&, old = Form().WindowProc](TMessage& message) {
    captionDimmed |= message.Msg == WM_NCACTIVATE && !message.WParam;
    old(message);
  };
  const auto popup = Open(Owner);
  EXPECT_EQ(popup->GetClientOrigin(), At(Form(), {10, 34}));
  EXPECT_EQ(Pixels::Of(Form()).At({50, 60}), clLime);
  EXPECT_EQ(popup->Focused(), GetParam());
  Click(*popup);
  EXPECT_TRUE(IsPopupWindowShown(popup.get()));

  Click(other);
  EXPECT_FALSE(IsPopupWindowShown(popup.get()) || popup->GetVisible());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(other.Focused());
  EXPECT_FALSE(captionDimmed);
  FreeForm();
}

TEST_P(CustomPopupTest, AClickOnTheOwnerClosesItAndReachesTheOwner) {
  int presses = 0;
  Owner.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
  const auto popup = Open(Owner);
  Click(Owner);
  EXPECT_FALSE(IsPopupWindowShown(popup.get()));
  EXPECT_EQ(presses, 1);
}

TEST_P(CustomPopupTest, ItsCloseCommandClosesTheOwnersFormWhenItHasTheFocus) {
  const auto popup = Open(Owner);
  ::SendMessageW(popup->GetHandle(), WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsPopupWindowShown(popup.get()));
  EXPECT_EQ(Form().GetVisible(), !GetParam());
}

TEST_P(CustomPopupTest, HidingTheOwnerClosesItWithItsOwnPopups) {
  const auto outer = Open(Owner);
  auto& nestedOwner = *NewIn<TcxContainer>(outer.get());
  nestedOwner.SetBounds(5, 55, 100, 20);
  nestedOwner.SetParent(outer.get());
  const auto nested = Open(nestedOwner);
  Click(*nested);
  EXPECT_TRUE(IsPopupWindowShown(outer.get()) && IsPopupWindowShown(nested.get()));

  Owner.Hide();
  EXPECT_FALSE(IsPopupWindowShown(outer.get()) || IsPopupWindowShown(nested.get()));
  outer->Popup(nullptr);
  EXPECT_FALSE(outer->GetVisible());
}

TEST_P(CustomPopupTest, AHandlerMayFreeIt) {
  using Popup = TcxCustomPopupWindow;
  for (auto event : {&Popup::OnPopupShowing, &Popup::OnPopupShowed, &Popup::OnPopupClosing,
                     &Popup::OnPopupClosed}) {
    auto popup = Make(Owner);
    (*popup).*event = [&](TObject*) { popup.reset(); };
    popup->Popup(nullptr);
    Click(At(Form(), {400, 300}));
    EXPECT_FALSE(popup);
  }
}

TEST_P(CustomPopupTest, OnlyNavigationKeysPassWithAlt) {
  const auto popup = Open(Owner);
  ASSERT_TRUE(GetParam() ? popup->Focused() : Owner.Focused());
  std::vector<WORD> keys;
  Owner.OnKeyDown = popup->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    keys.push_back(std::exchange(key, 0));
  };
  for (WPARAM key : {WPARAM{'F'}, WPARAM{VK_HOME}})
    ::PostMessageW(::GetFocus(), WM_SYSKEYDOWN, key, MAKELPARAM(1, KF_ALTDOWN));
  Pump();
  EXPECT_EQ(keys, std::vector<WORD>{VK_HOME});
}

TEST_P(CustomPopupTest, OnlyOneThatCapturesTheFocusIsModal) {
  Owner.SetFocus();
  const auto popup = Make(Owner);
  popup->SetModal(true);
  int queries = 0;
  popup->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
  const auto timer = cxStartTimer(10, [&](TObject*) { popup->SetModalResult(mrOk); });
  popup->Popup(nullptr);
  EXPECT_EQ(IsPopupWindowShown(popup.get()), !GetParam());
  EXPECT_EQ(queries, GetParam() ? 2 : 0);
  EXPECT_TRUE(Owner.Focused());
}

// The window's first size message reaches a resize handler as the popup's window is made; the
// handler may free the popup or the owner's form, and the popping up goes no further. The popup
// lives on pages of its own, so that any use of it faults.
TEST_P(CustomPopupTest, AResizeHandlerMayFreeItOrTheFormAsItsWindowIsMade) {
  for (const bool freesForm : {false, true}) {
    SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the popup");
    TcxContainer& owner = Add<TcxContainer>({10, 10, 150, 34});
    const ObjectPages pages;
    const Link<TcxCustomPopupWindow> alive(Make(owner).release());
    const Link<TForm> form(&Form());
    int resizes = 0;
    alive->OnResize = [&, freesForm](TObject*) {
      if (++resizes > 1) return;
      if (freesForm) {
        FreeForm();
      } else if (alive) {
        alive->Free();
      }
    };
    alive->Popup(GetParam() ? nullptr : &owner);
    Pump();
    EXPECT_GT(resizes, 0);
    EXPECT_EQ(!form, freesForm);
    if (alive) {
      EXPECT_FALSE(alive->HandleAllocated() && ::IsWindowVisible(alive->GetHandle()));
      alive->Free();
    }
    EXPECT_FALSE(IsPopupWindowShown(alive.get()));
    Form().SetColor(clYellow);
    Form().Repaint();
    Pump();
    EXPECT_GT(Pixels::Of(Form()).Count(clYellow), 0);
    int clicks = 0;
    auto& other = Add<TcxContainer>({300, 10, 400, 34});
    other.OnClick = [&](TObject*) { ++clicks; };
    Click(other);
    EXPECT_EQ(clicks, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(CapturesFocus, CustomPopupTest, testing::Bool());

}  // namespace
}  // namespace trovana::ui
