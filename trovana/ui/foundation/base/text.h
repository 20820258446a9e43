// Questions about captions and typed characters.
#pragma once

#include <string>
#include <string_view>

namespace trovana::ui {

// "&x" gives "x" and "&&" gives "&". A single "&" at the end is dropped, or becomes "_".
std::wstring cxStripHotkeyPrefixes(std::wstring_view text, bool replaceTrailing = false);

// "True" or "False" in any case; raises EPropertyConvertError for anything else.
bool StrToBooleanValue(std::wstring_view text);

// Whether text in this character set needs the system's own layout (Chinese and Arabic), which a
// text that starts with an ASCII character never does.
bool cxIsSpecialCharSet(int charSet, std::wstring_view text = {});

bool cxIsPrintableChar(wchar_t character);

// Whether typing the character into a focused cell opens its editor, or starts a search.
bool cxCharStartsEditing(wchar_t character);
bool cxCharStartsIncSearch(wchar_t character);

enum class TcxNumberKind { nkInteger, nkDecimal, nkFloat };
using enum TcxNumberKind;

// Digits and signs; the decimal separator unless the number is an integer; "e" for a float.
bool cxIsNumericInputChar(wchar_t character, TcxNumberKind kind);

// The character that a key types in the present state of the keyboard; 0 unless it is exactly one.
wchar_t cxKeyCodeToChar(unsigned key);

}  // namespace trovana::ui
