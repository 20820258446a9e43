#pragma once

#include <memory>
#include <type_traits>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/win32.h"

// Owners and scope guards for the system's drawing resources.

namespace trovana {

// The deleters of the owning handles below.
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};

struct IconDeleter {
  void operator()(HICON icon) const { ::DestroyIcon(icon); }
};

template <class Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

using UniqueBitmap = UniqueGdiObject<HBITMAP>;
using UniqueBrush = UniqueGdiObject<HBRUSH>;
using UniqueFont = UniqueGdiObject<HFONT>;
using UniquePalette = UniqueGdiObject<HPALETTE>;
using UniquePen = UniqueGdiObject<HPEN>;
using UniqueRegion = UniqueGdiObject<HRGN>;
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// A handle that lives as long as any font, pen, brush or canvas still uses it.
template <class Handle>
using SharedGdiObject = std::shared_ptr<std::remove_pointer_t<Handle>>;

// The system could not make a drawing resource.
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};

[[noreturn]] void RaiseOutOfResources();

// Passes on a handle that the system has just made; raises EOutOfResources when it made none.
template <class Handle>
Handle GdiCheck(Handle handle) {
  if (!handle) RaiseOutOfResources();
  return handle;
}

// The base of the guards below, none of which can be copied.
class DCGuard {
 public:
  DCGuard(const DCGuard&) = delete;
  DCGuard& operator=(const DCGuard&) = delete;

 protected:
  explicit DCGuard(HDC dc) : FDC(dc) {}
  ~DCGuard() = default;

  const HDC FDC;
};

// A memory device context compatible with the screen, optionally drawing on a bitmap.
class MemoryDC : DCGuard {
 public:
  explicit MemoryDC(HBITMAP bitmap = nullptr) : DCGuard(GdiCheck(::CreateCompatibleDC(nullptr))) {
    if (bitmap) ::SelectObject(FDC, bitmap);
  }
  ~MemoryDC() { ::DeleteDC(FDC); }

  operator HDC() const { return FDC; }
};

// The device context of a window's client area.
class ClientDC : DCGuard {
 public:
  explicit ClientDC(HWND window) : DCGuard(::GetDC(window)), FWindow(window) {}
  ~ClientDC() { ::ReleaseDC(FWindow, FDC); }

  operator HDC() const { return FDC; }

 private:
  HWND FWindow;
};

// The device context of the whole screen.
class ScreenDC : public ClientDC {
 public:
  ScreenDC() : ClientDC(nullptr) {}
};

// The device context of a whole window, frame included.
class WindowDC : DCGuard {
 public:
  explicit WindowDC(HWND window) : DCGuard(::GetWindowDC(window)), FWindow(window) {}
  ~WindowDC() { ::ReleaseDC(FWindow, FDC); }

  operator HDC() const { return FDC; }

 private:
  HWND FWindow;
};

// Keeps a font, pen, brush or bitmap selected for the length of a scope.
class ScopedSelection : DCGuard {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object) : DCGuard(dc), FPrevious(::SelectObject(dc, object)) {}
  ~ScopedSelection() { ::SelectObject(FDC, FPrevious); }

 private:
  HGDIOBJ FPrevious;
};

// Restores the whole state of a device context. For a canvas use ScopedCanvasState.
class ScopedDCState : DCGuard {
 public:
  explicit ScopedDCState(HDC dc) : DCGuard(dc), FLevel(::SaveDC(dc)) {}
  ~ScopedDCState() { ::RestoreDC(FDC, FLevel); }

 private:
  int FLevel;
};

// Restores the clip region of a device context and nothing else.
class ScopedClip : DCGuard {
 public:
  explicit ScopedClip(HDC dc) : DCGuard(dc), FRegion(GdiCheck(::CreateRectRgn(0, 0, 0, 0))) {
    if (::GetClipRgn(dc, FRegion.get()) != 1) FRegion.reset();
  }
  ~ScopedClip() { ::SelectClipRgn(FDC, FRegion.get()); }

 private:
  UniqueRegion FRegion;
};

// Sets how a device context stretches pictures for the length of a scope.
class ScopedStretchMode : DCGuard {
 public:
  ScopedStretchMode(HDC dc, int mode) : DCGuard(dc), FPrevious(::SetStretchBltMode(dc, mode)) {}
  ~ScopedStretchMode() { ::SetStretchBltMode(FDC, FPrevious); }

 private:
  int FPrevious;
};

// Pixels to the logical inch on the screen.
int ScreenPixelsPerInch();

}  // namespace trovana
