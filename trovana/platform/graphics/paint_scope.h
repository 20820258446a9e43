// Scope guards for the device contexts of a window's answer to a paint message.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

// Brackets the answer to a paint message: on leaving, what the window was asked to paint counts as
// painted, whether or not anything was drawn.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : FWindow(window) { ::BeginPaint(window, &FPaint); }
  ~PaintScope() { ::EndPaint(FWindow, &FPaint); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  // Clipped to the area that needs painting.
  HDC DC() const { return FPaint.hdc; }
  TRect Area() const { return FPaint.rcPaint; }

 private:
  HWND FWindow;
  PAINTSTRUCT FPaint{};
};

// The device context that a paint message brings, or, when it brings none, one of the window's
// own for the length of the scope.
class GivenOrOwnDC {
 public:
  ~GivenOrOwnDC() {
    if (FOwn) ::ReleaseDC(FWindow, FDC);
  }
  GivenOrOwnDC(const GivenOrOwnDC&) = delete;
  GivenOrOwnDC& operator=(const GivenOrOwnDC&) = delete;

  operator HDC() const { return FDC; }

 protected:
  using Taker = HDC(WINAPI*)(HWND);
  GivenOrOwnDC(HDC given, HWND window, Taker take)
      : FWindow(window), FDC(given ? given : take(window)), FOwn(!given) {}

 private:
  HWND FWindow;
  HDC FDC;
  bool FOwn;
};

// The given context, or the window's client one.
class GivenOrClientDC : public GivenOrOwnDC {
 public:
  GivenOrClientDC(HDC given, HWND window) : GivenOrOwnDC(given, window, ::GetDC) {}
};

// The given context, or that of the whole window, frame included.
class GivenOrWindowDC : public GivenOrOwnDC {
 public:
  GivenOrWindowDC(HDC given, HWND window) : GivenOrOwnDC(given, window, ::GetWindowDC) {}
};

}  // namespace trovana
