#pragma once

#include <gtest/gtest.h>

#include "tests/support/dialogs.h"
#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "trovana/platform/controls/form.h"

namespace trovana::test {

// A fixture with a form on which to put the controls under test.
class WindowTest : public testing::Test {
 protected:
  static constexpr TSize kClientSize{640, 480};

  // Made, shown and activated at the first call; freed after the test.
  TForm& Form();

  // Makes a control on the form, which owns it.
  template <class Control>
  Control& Add(const TRect& bounds = {10, 10, 210, 110}) {
    auto* control = NewIn<Control>(&Form());
    control->SetBoundsRect(bounds);
    control->SetParent(&Form());
    return *control;
  }

  // For a test that must see what happens when the form goes.
  void FreeForm() { FForm.reset(); }

 private:
  Owned<TForm> FForm;
};

// Shows a form, and returns when it is the active window and has been painted.
void ShowAndActivate(TCustomForm& form);

}  // namespace trovana::test
