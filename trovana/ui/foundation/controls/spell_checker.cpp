#include "trovana/ui/foundation/controls/spell_checker.h"

namespace trovana::ui {
namespace {

IcxSpellChecker* installedChecker = nullptr;

}  // namespace

IcxSpellChecker* GetSpellChecker() { return installedChecker; }

void SetSpellChecker(IcxSpellChecker* checker) { installedChecker = checker; }

UINT SpellCheckerAutoCorrectMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"WM_SPELLCHECKERAUTOCORRECT");
  return message;
}

UINT RedrawMisspellingsMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"WM_REDRAWMISSPELLINGS");
  return message;
}

}  // namespace trovana::ui
