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

void TRichEdit::CreateWnd() {
  Inherited::CreateWnd();
  ApplyColor();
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
