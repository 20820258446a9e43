#include "tests/support/window_test.h"

namespace trovana::test {
namespace {

constexpr TPoint kFormPosition{100, 100};

}  // namespace

TForm& WindowTest::Form() {
  if (!FForm) {
    FForm = New<TForm>(nullptr);
    FForm->SetLeft(kFormPosition.X);
    FForm->SetTop(kFormPosition.Y);
    FForm->SetClientSize(kClientSize);
    ShowAndActivate(*FForm);
  }
  return *FForm;
}

void ShowAndActivate(TCustomForm& form) {
  form.Show();
  ::SetForegroundWindow(form.GetHandle());
  EXPECT_TRUE(WaitUntil([&] { return ::GetActiveWindow() == form.GetHandle(); }));
}

}  // namespace trovana::test
