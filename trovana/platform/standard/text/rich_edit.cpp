#include "trovana/platform/standard/text/rich_edit.h"

#include <richedit.h>

#include <limits>

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

DWORD CALLBACK AppendBytes(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* done) {
  reinterpret_cast<std::string*>(cookie)->append(buffer, buffer + size);
  *done = size;
  return 0;
}

DWORD CALLBACK TakeBytes(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* done) {
  auto& rest = *reinterpret_cast<std::string_view*>(cookie);
  *done = static_cast<LONG>(rest.copy(reinterpret_cast<char*>(buffer), size));
  rest.remove_prefix(*done);
  return 0;
}

CHARFORMAT2W FormatOf(HWND window, DWORD which) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  ::SendMessageW(window, EM_GETCHARFORMAT, which, ToLParam(&format));
  return format;
}

// A colour of text, or none: then the system's window-text colour.
struct TextColor {
  bool Automatic = true;
  COLORREF Color = 0;

  bool operator==(const TextColor&) const = default;
};

TextColor ColorOf(const CHARFORMAT2W& format) {
  if (format.dwEffects & CFE_AUTOCOLOR) return {};
  return {false, format.crTextColor};
}

void SetCharacterColor(HWND window, DWORD which, TextColor color) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_COLOR;
  format.dwEffects = color.Automatic ? CFE_AUTOCOLOR : 0;
  format.crTextColor = color.Color;
  ::SendMessageW(window, EM_SETCHARFORMAT, which, ToLParam(&format));
}

// Gives the characters of the range that have the colour `from`, or none, the colour `to`.
// A range of several colours is halved until each part has one.
void Recolor(HWND window, CHARRANGE range, TextColor from, TextColor to) {
  ::SendMessageW(window, EM_EXSETSEL, 0, ToLParam(&range));
  const CHARFORMAT2W format = FormatOf(window, SCF_SELECTION);
  if (format.dwMask & CFM_COLOR) {
    const TextColor color = ColorOf(format);
    if (color.Automatic || color == from) SetCharacterColor(window, SCF_SELECTION, to);
    return;
  }
  if (range.cpMax - range.cpMin < 2) return;
  const LONG middle = range.cpMin + (range.cpMax - range.cpMin) / 2;
  Recolor(window, {range.cpMin, middle}, from, to);
  Recolor(window, {middle, range.cpMax}, from, to);
}

}  // namespace

TROVANA_DEFINE_CLASS(TRichEdit)

void TRichEdit::Publish(PropertyTable<Self>& table) { table.Include(PublishMemoProperties); }

std::string TRichEdit::GetRtf() const {
  if (!HandleAllocated() && !FSavedRtf.empty()) return FSavedRtf;
  std::string rtf;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, AppendBytes};
  Send(EM_STREAMOUT, SF_RTF, ToLParam(&stream));
  return rtf;
}

void TRichEdit::SetRtf(std::string_view rtf) {
  if (!HandleAllocated()) {
    FSavedRtf = rtf;
    return;
  }
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, TakeBytes};
  Send(EM_STREAMIN, SF_RTF, ToLParam(&stream));
}

// The window counts a line break as one character, so its positions are not those of the text.
std::wstring TRichEdit::GetSelText() const {
  if (!HandleAllocated()) return Inherited::GetSelText();
  std::wstring text(GetSelLength(), L'\0');
  text.resize(SendForInt(EM_GETSELTEXT, 0, ToLParam(text.data())));
  return text;
}

void TRichEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_COLORCHANGED:
      Inherited::Dispatch(message);
      ApplyColor();
      break;
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      ApplyFontColor();
      break;
    case WM_SETFONT:
      if (HandleAllocated() && reinterpret_cast<HFONT>(message.WParam) == FWindowFont) return;
      FWindowFont = reinterpret_cast<HFONT>(message.WParam);
      Inherited::Dispatch(message);
      break;
    case CM_TEXTCHANGED:
      // Unlike a memo's, this window reports by itself a text that the program sets.
      if (HandleAllocated()) return TBorderedControl::Dispatch(message);
      FSavedRtf.clear();
      Inherited::Dispatch(message);
      break;
    default:
      Inherited::Dispatch(message);
  }
}

const wchar_t* TRichEdit::GetSystemClassName() const {
  // Stays loaded for good: window classes that are based on it outlive their windows.
  constexpr wchar_t kLibrary[] = L"msftedit.dll";
  if (!::GetModuleHandleW(kLibrary))
    ::LoadLibraryExW(kLibrary, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return MSFTEDIT_CLASS;
}

void TRichEdit::ApplyMaxLength() {
  Tell(EM_EXLIMITTEXT, 0,
       GetMaxLength() > 0 ? GetMaxLength() : std::numeric_limits<int>::max() - 1);
}

void TRichEdit::ApplyColor() { Tell(EM_SETBKGNDCOLOR, FALSE, ColorToRGB(GetColor())); }

// The text that has the font's former colour, or none, takes the new one; the window-text colour
// is kept as none, so that such text follows the system's.
void TRichEdit::ApplyFontColor() {
  if (!HandleAllocated()) return;
  const HWND window = GetHandle();
  const TextColor from = ColorOf(FormatOf(window, SCF_DEFAULT));
  const TColor fontColor = GetFont().GetColor();
  const TextColor to =
      fontColor == clWindowText ? TextColor{} : TextColor{false, ColorToRGB(fontColor)};
  if (to == from) return;
  SetCharacterColor(window, SCF_DEFAULT, to);

  CHARRANGE selection{};
  Send(EM_EXGETSEL, 0, ToLParam(&selection));
  POINT scrolled{};
  Send(EM_GETSCROLLPOS, 0, ToLParam(&scrolled));
  const bool modified = GetModified();
  const LRESULT events = Send(EM_SETEVENTMASK, 0, 0);
  Send(WM_SETREDRAW, FALSE);
  CHARRANGE all{0, -1};
  Send(EM_EXSETSEL, 0, ToLParam(&all));
  Send(EM_EXGETSEL, 0, ToLParam(&all));
  Recolor(window, all, from, to);
  Send(EM_EXSETSEL, 0, ToLParam(&selection));
  Send(EM_SETSCROLLPOS, 0, ToLParam(&scrolled));
  Send(WM_SETREDRAW, TRUE);
  SetModified(modified);
  Send(EM_SETEVENTMASK, 0, events);
  ::InvalidateRect(window, nullptr, TRUE);
}

void TRichEdit::CreateWnd() {
  FWindowFont = nullptr;
  Inherited::CreateWnd();
  ApplyColor();
  ApplyFontColor();
  if (!FSavedRtf.empty()) {
    const int start = GetSelStart();
    const int length = GetSelLength();
    const bool modified = GetModified();
    SetRtf(std::exchange(FSavedRtf, {}));
    Select(start, start + length);
    SetModified(modified);
  }
  Send(EM_SETEVENTMASK, 0, ENM_CHANGE);
}

void TRichEdit::DestroyWnd() {
  FSavedRtf = GetRtf();
  Inherited::DestroyWnd();
}

}  // namespace trovana
