#include <gtest/gtest.h>

#include "tests/support/window_test.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"
#include "trovana/ui/editors/support/edit_error.h"

namespace trovana::ui {
namespace {

// A popup edit on a form, with a panel elsewhere on the form to show in its popup.
class PopupEditTest : public test::WindowTest {
 protected:
  PopupEditTest() {
    Edit.GetProperties()->SetPopupControl(&Panel);
    Edit.SetFocus();
    test::Pump();
  }

  TPanel& Panel = Add<TPanel>({300, 200, 420, 260});
  TcxPopupEdit& Edit = Add<TcxPopupEdit>({10, 10, 210, 31});
};

TEST_F(PopupEditTest, LendsItsControlToThePopupAndGetsItBackAsItWas) {
  Panel.SetAlign(alBottom);
  Panel.SetVisible(false);
  const TRect bounds = Panel.GetBoundsRect();
  // The popup takes the focus, and runs its own message loop while it shows.
  const test::WindowAnswer inPopup(
      [this](HWND window) {
        return window == Edit.GetPopupWindow()->GetHandle() && ::IsWindowVisible(window);
      },
      [this](HWND) {
        EXPECT_EQ(Panel.GetParent(), Edit.GetPopupWindow());
        EXPECT_TRUE(Panel.GetVisible());
        // Sized to the panel, but no lower than the popup's minimum.
        EXPECT_EQ(Edit.GetPopupWindow()->GetHeight(), 100);
        Edit.ClosePopup(ecrCancel);
      });
  test::PressKey(VK_F4);
  test::Pump();
  EXPECT_FALSE(Edit.GetDroppedDown());
  EXPECT_EQ(Panel.GetParent(), &Form());
  EXPECT_EQ(Panel.GetAlign(), alBottom);
  EXPECT_EQ(Panel.GetBoundsRect(), bounds);
  EXPECT_FALSE(Panel.GetVisible());
}

TEST_F(PopupEditTest, RefusesToShowItselfOrWhatHoldsIt) {
  for (TControl* control : std::initializer_list<TControl*>{&Form(), &Edit}) {
    Edit.GetProperties()->SetPopupControl(control);
    try {
      Edit.SetDroppedDown(true);
      ADD_FAILURE() << "opened";
    } catch (const EcxEditError& error) {
      EXPECT_EQ(error.Message(), L"Circular referencing is not allowed");
    }
    EXPECT_FALSE(Edit.GetDroppedDown());
  }
}

TEST_F(PopupEditTest, ForgetsAFreedControlAndThenNeverOpens) {
  Panel.Free();
  EXPECT_EQ(Edit.GetProperties()->GetPopupControl(), nullptr);
  Edit.SetDroppedDown(true);
  test::Pump();
  EXPECT_FALSE(Edit.GetDroppedDown());
}

}  // namespace
}  // namespace trovana::ui
