#pragma once

#include "tests/support/window_test.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

// A form with editors one below the other.
class TextEditorTest : public test::WindowTest {
 protected:
  template <class Edit = TcxTextEdit>
  Edit& AddEdit() {
    const int top = 10 + 28 * FCount++;
    return Add<Edit>({10, top, 210, top + 21});
  }

  static void Focus(TWinControl& control) {
    control.SetFocus();
    test::Pump();
  }

  // The text on show, with its selection in square brackets or its caret as a bar.
  static std::wstring Marked(const TcxCustomTextEdit& edit) {
    std::wstring text = edit.GetDisplayValue();
    const auto [start, end] = edit.GetSelection();
    return start == end ? text.insert(start, L"|") : text.insert(end, L"]").insert(start, L"[");
  }

  // Types the script, in which < > ^ $ ~ are Left, Right, Home, End and Delete, and { } are Left
  // and Right with Shift.
  static void Play(std::wstring_view script) {
    constexpr std::wstring_view kSigns = L"<>^$~{}";
    constexpr WORD kKeys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_DELETE, VK_LEFT, VK_RIGHT};
    for (const wchar_t sign : script) {
      if (const size_t index = kSigns.find(sign); index == kSigns.npos) {
        test::Type({&sign, 1});
      } else {
        test::PressKey(kKeys[index], sign == L'{' || sign == L'}' ? ssShift : TShiftState());
      }
    }
  }

 private:
  int FCount = 0;
};

}  // namespace trovana::ui
