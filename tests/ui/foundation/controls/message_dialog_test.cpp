#include "trovana/ui/foundation/controls/message_dialog.h"

#include <gtest/gtest.h>

#include "tests/support/dialogs.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"

namespace trovana::ui {
namespace {

using namespace test;
using MessageDialogTest = WindowTest;

TEST_F(MessageDialogTest, ShowsTheCaptionGivenAndAnswersTheButtonChosen) {
  Form();
  std::wstring caption;
  const ModalFormAnswer answer([&caption](TCustomForm& dialog) {
    caption = dialog.GetCaption();
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(cxMessageDlgCentered(L"Sure?", L"Orders", mtConfirmation, {mbYes, mbNo}), mrNo);
  EXPECT_EQ(caption, L"Orders");
}

// The Yes button's handler frees the dialog; what showed it leaves the freed dialog alone.
TEST_F(MessageDialogTest, AHandlerOfTheDialogMayFreeIt) {
  Form();
  const ObjectPages pages;
  const FreeingButtonAnswer answer(L"Yes");
  EXPECT_EQ(cxMessageDlgCentered(L"Sure?", L"", mtConfirmation, {mbYes, mbNo}), mrYes);
}

}  // namespace
}  // namespace trovana::ui
