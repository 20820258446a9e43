#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/standard/dialogs/file_dialog.h"
#include "trovana/platform/standard/dialogs/message_dialog.h"

namespace trovana {
namespace {

using namespace test;
using DialogsTest = WindowTest;

TEST_F(DialogsTest, MessageDialogIsAnsweredByKeys) {
  const struct {
    TMsgDlgButtons Buttons;
    WORD Key;
    TModalResult Result;
  } cases[] = {{{mbOK, mbCancel}, VK_RETURN, mrOk},
               {{mbOK, mbCancel}, VK_ESCAPE, mrCancel},
               {{mbYes, mbNo}, VK_ESCAPE, mrNo},
               {{mbAbort, mbRetry, mbIgnore}, VK_RETURN, mrRetry},
               {{mbAbort, mbRetry, mbIgnore}, 'I', mrIgnore}};
  Form();
  for (const auto& row : cases) {
    const ModalFormAnswer answer([&](TCustomForm&) { PressKey(row.Key); });
    EXPECT_EQ(MessageDlg(L"Sure?", mtConfirmation, row.Buttons), row.Result) << row.Key;
  }
}

// The OK button's handler frees the dialog; what showed it leaves the freed dialog alone.
TEST_F(DialogsTest, AHandlerOfTheMessageDialogMayFreeIt) {
  Form();
  const ObjectPages pages;
  const FreeingButtonAnswer answer(L"OK");
  EXPECT_EQ(MessageDlg(L"Sure?", mtConfirmation, {mbOK, mbCancel}), mrOk);
}

TEST_F(DialogsTest, LongMessageWrapsInsideItsDialog) {
  std::wstring message;
  for (int word = 0; word < 150; ++word) message += L"lengthy ";
  const auto dialog = CreateMessageDialog(message, mtWarning, mbOK);
  ShowAndActivate(*dialog);
  EXPECT_LT(dialog->GetWidth(), ::GetSystemMetrics(SM_CXSCREEN));
  for (const TControl* control : dialog->GetControls()) {
    EXPECT_TRUE(dialog->GetClientRect().Contains(control->GetBoundsRect()));
  }
}

TEST_F(DialogsTest, SaveDialogGivesTheTypedNameAndKeepsTheOldOneWhenCancelled) {
  auto* dialog = NewIn<TSavePictureDialog>(&Form());
  dialog->SetInitialDir(L"C:\\");
  dialog->SetFilter(L"Bitmaps|*.bmp");
  dialog->SetDefaultExt(L"bmp");
  const SystemDialogAnswer save([](HWND) { Type(L"sketch\n"); });
  EXPECT_TRUE(dialog->Execute());
  const SystemDialogAnswer cancel([](HWND) {
    Type(L"other");
    PressKey(VK_ESCAPE);
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->GetFileName(), L"C:\\sketch.bmp");
}

// What a test dismisses is cancelled: no file is chosen, and a box answers as its Escape would.
TEST_F(DialogsTest, ADismissedDialogIsCancelled) {
  auto* dialog = NewIn<TOpenPictureDialog>(&Form());
  const SystemDialogAnswer open(Dismiss);
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->GetFileName(), L"");

  const SystemDialogAnswer box(Dismiss);
  EXPECT_EQ(::MessageBoxW(Form().GetHandle(), L"Go on?", L"", MB_YESNOCANCEL), IDCANCEL);
}

}  // namespace
}  // namespace trovana
