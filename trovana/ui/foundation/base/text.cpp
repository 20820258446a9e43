#include "trovana/ui/foundation/base/text.h"

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/platform/core/win32.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kBackspace = L'\b';
constexpr wchar_t kCtrlV = 22;
constexpr wchar_t kCtrlX = 24;
constexpr wchar_t kFirstBeyondAscii = 128;

int SystemCharSet() {
  CHARSETINFO info = {};
  // With this flag the system takes the code page in place of the pointer.
  auto* codePage = reinterpret_cast<DWORD*>(UINT_PTR{::GetACP()});
  return ::TranslateCharsetInfo(codePage, &info, TCI_SRCCODEPAGE) ? static_cast<int>(info.ciCharset)
                                                                  : ANSI_CHARSET;
}

}  // namespace

std::wstring cxStripHotkeyPrefixes(std::wstring_view text, bool replaceTrailing) {
  const size_t trailingPrefixes = text.size() - (text.find_last_not_of(L'&') + 1);
  return StripHotkey(text) + (replaceTrailing && trailingPrefixes % 2 == 1 ? L"_" : L"");
}

bool StrToBooleanValue(std::wstring_view text) {
  if (SameText(text, L"TRUE")) return true;
  if (SameText(text, L"FALSE")) return false;
  throw EPropertyConvertError(Format(L"'%s' is neither True nor False", text));
}

bool cxIsSpecialCharSet(int charSet, std::wstring_view text) {
  if (!text.empty() && text.front() < kFirstBeyondAscii) return false;
  if (charSet == DEFAULT_CHARSET) charSet = SystemCharSet();
  return charSet == GB2312_CHARSET || charSet == CHINESEBIG5_CHARSET || charSet == ARABIC_CHARSET;
}

bool cxIsPrintableChar(wchar_t character) {
  WORD type = 0;
  ::GetStringTypeW(CT_CTYPE1, &character, 1, &type);
  return (type & C1_CNTRL) == 0;
}

bool cxCharStartsEditing(wchar_t character) {
  return cxCharStartsIncSearch(character) || character == kCtrlV || character == kCtrlX;
}

bool cxCharStartsIncSearch(wchar_t character) {
  return cxIsPrintableChar(character) || character == kBackspace;
}

bool cxIsNumericInputChar(wchar_t character, TcxNumberKind kind) {
  if (IsDigit(character) || character == L'+' || character == L'-') return true;
  if (character == L'e' || character == L'E') return kind == nkFloat;
  return kind != nkInteger && character == FormatSettings().DecimalSeparator;
}

wchar_t cxKeyCodeToChar(unsigned key) {
  constexpr int kKeyCount = 256;
  constexpr int kMaxCharacters = 4;
  constexpr UINT kKeepDeadKeyState = 4;
  BYTE state[kKeyCount];
  wchar_t characters[kMaxCharacters];
  if (!::GetKeyboardState(state)) return 0;
  const int count = ::ToUnicode(key, ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC), state, characters,
                                kMaxCharacters, kKeepDeadKeyState);
  return count == 1 ? characters[0] : 0;
}

}  // namespace trovana::ui
