#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {

bool IsAccel(WORD character, std::wstring_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&' || caption[++i] == L'&') continue;
    return LocaleUpperCase(caption[i]) == LocaleUpperCase(static_cast<wchar_t>(character));
  }
  return false;
}

std::wstring StripHotkey(std::wstring_view caption) {
  std::wstring text;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == L'&' && ++i == caption.size()) break;
    text += caption[i];
  }
  return text;
}

}  // namespace trovana
