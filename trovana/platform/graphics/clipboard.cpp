#include "trovana/platform/graphics/clipboard.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/metafile.h"
#include "trovana/platform/graphics/picture.h"

namespace trovana {
namespace {

// Programs that watch the clipboard open it for a moment after each change.
constexpr int kOpenAttempts = 10;
constexpr DWORD kOpenRetryMilliseconds = 20;

// Holds the clipboard open. Data can be put only through a window, so it brings its own.
class OpenedClipboard {
 public:
  OpenedClipboard()
      : FWindow(::CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  nullptr, nullptr)) {
    for (int attempt = 1; !::OpenClipboard(FWindow); ++attempt) {
      if (attempt == kOpenAttempts) {
        ::DestroyWindow(FWindow);
        throw EInvalidOperation(L"Cannot open the clipboard");
      }
      ::Sleep(kOpenRetryMilliseconds);
    }
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  ~OpenedClipboard() {
    ::CloseClipboard();
    ::DestroyWindow(FWindow);
  }

  void Empty() const { ::EmptyClipboard(); }

  // Empty when the clipboard lacks the format.
  TBytes Get(UINT format) const {
    HANDLE memory = ::GetClipboardData(format);
    const auto* data = memory ? static_cast<const uint8_t*>(::GlobalLock(memory)) : nullptr;
    if (!data) return {};
    TBytes bytes(data, data + ::GlobalSize(memory));
    ::GlobalUnlock(memory);
    return bytes;
  }

  void Put(UINT format, const void* data, size_t size) const {
    HGLOBAL memory = GdiCheck(::GlobalAlloc(GMEM_MOVEABLE, size));
    std::memcpy(::GlobalLock(memory), data, size);
    ::GlobalUnlock(memory);
    if (::SetClipboardData(format, memory)) return;
    ::GlobalFree(memory);
    throw EInvalidOperation(L"The clipboard did not take the data");
  }

 private:
  HWND FWindow;
};

[[noreturn]] void RaiseNoPicture() { throw EInvalidGraphic(L"The clipboard holds no picture"); }

}  // namespace

UINT Clipboard::PictureFormat() { return ::RegisterClipboardFormatW(L"Trovana Picture"); }

bool Clipboard::HasFormat(UINT format) {
  if (::IsClipboardFormatAvailable(format)) return true;
  return format == PictureFormat() && (HasFormat(CF_DIB) || HasFormat(CF_ENHMETAFILE));
}

void Clipboard::Clear() { OpenedClipboard().Empty(); }

std::wstring Clipboard::GetAsText() {
  const TBytes bytes = OpenedClipboard().Get(CF_UNICODETEXT);
  const std::wstring_view text(reinterpret_cast<const wchar_t*>(bytes.data()),
                               bytes.size() / sizeof(wchar_t));
  return std::wstring(text.substr(0, text.find(L'\0')));
}

void Clipboard::SetAsText(std::wstring_view text) {
  const std::wstring terminated(text);
  const OpenedClipboard clipboard;
  clipboard.Empty();
  clipboard.Put(CF_UNICODETEXT, terminated.c_str(), (terminated.size() + 1) * sizeof(wchar_t));
}

void Clipboard::SetGraphic(const TGraphic& graphic) {
  if (graphic.IsEmpty()) return Clear();
  const auto picture = New<TPicture>();
  picture->SetGraphic(&graphic);
  TMemoryStream whole;
  picture->WriteData(whole);

  const OpenedClipboard clipboard;
  clipboard.Empty();
  if (TPicture::FindClassByName(graphic.ClassName())) {
    clipboard.Put(PictureFormat(), whole.GetMemory(), whole.GetBytes().size());
  }
  if (const auto* metafile = dynamic_cast<const TMetafile*>(&graphic)) {
    ::SetClipboardData(CF_ENHMETAFILE, ::CopyEnhMetaFileW(metafile->GetHandle(), nullptr));
    return;
  }
  const auto bitmap = New<TBitmap>();
  bitmap->Assign(&graphic);
  const TBytes dib = bitmap->SaveToPackedDib();
  clipboard.Put(CF_DIB, dib.data(), dib.size());
}

void Clipboard::GetBitmap(TBitmap& bitmap) {
  const TBytes dib = OpenedClipboard().Get(CF_DIB);
  if (dib.empty()) RaiseNoPicture();
  bitmap.LoadFromPackedDib(dib);
}

void Clipboard::GetPicture(TPicture& picture) {
  if (::IsClipboardFormatAvailable(PictureFormat())) {
    TMemoryStream whole(OpenedClipboard().Get(PictureFormat()));
    return picture.ReadData(whole);
  }
  if (HasFormat(CF_ENHMETAFILE)) {
    const auto metafile = New<TMetafile>();
    {
      const OpenedClipboard clipboard;
      const auto handle = static_cast<HENHMETAFILE>(::GetClipboardData(CF_ENHMETAFILE));
      if (!handle) RaiseNoPicture();
      metafile->SetHandle(::CopyEnhMetaFileW(handle, nullptr));
    }
    return picture.SetGraphic(metafile.get());
  }
  const auto bitmap = New<TBitmap>();
  GetBitmap(*bitmap);
  picture.SetGraphic(bitmap.get());
}

}  // namespace trovana
