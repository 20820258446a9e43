#pragma once

#include "trovana/platform/core/win32.h"

namespace trovana {
class TWinControl;
}

namespace trovana::ui {

// What a spell checker hears from the text editors. The control is the one that holds the text.
class IcxSpellChecker {
 public:
  // The control has been painted, so the misspellings in it are to be marked again.
  virtual void CheckControl(TWinControl* control) = 0;
  virtual void LayoutChanged(TWinControl* control) = 0;
  virtual void SelectionChanged(TWinControl* control) = 0;
  virtual void TextChanged(TWinControl* control) = 0;
  virtual void FocusGained(TWinControl* control) = 0;
  virtual void FocusLost(TWinControl* control) = 0;
  virtual void UndoPerformed(TWinControl* control) = 0;
  // An editor stays active while one of the checker's own windows has the focus.
  virtual bool OwnsWindow(HWND window) const = 0;

 protected:
  ~IcxSpellChecker() = default;
};

// Null unless the program has installed one, which it must take out again before freeing it.
IcxSpellChecker* GetSpellChecker();
void SetSpellChecker(IcxSpellChecker* checker);

// A checker sends this message to an editor to replace a word; LParam points to the record.
UINT SpellCheckerAutoCorrectMessage();

// The record of that message: Length characters from Start give way to Replacement, and the caret
// goes to NewCaretPosition.
struct TcxSpellCheckerAutoCorrection {
  const wchar_t* Replacement = L"";
  int Start = 0;
  int Length = 0;
  int NewCaretPosition = 0;
};

// Posted to the control that holds the text, to have it checked once it has been painted.
UINT RedrawMisspellingsMessage();

}  // namespace trovana::ui
