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

// The device context that a paint message brings, or, when it brings none, the window's client
// one for the length of the scope.
class GivenOrClientDC {
 public:
  GivenOrClientDC(HDC given, HWND window)
      : FWindow(window), FDC(given ? given : ::GetDC(window)), FOwn(!given) {}
  ~GivenOrClientDC() {
    if (FOwn) ::ReleaseDC(FWindow, FDC);
  }
  GivenOrClientDC(const GivenOrClientDC&) = delete;
  GivenOrClientDC& operator=(const GivenOrClientDC&) = delete;

  operator HDC() const { return FDC; }

 private:
  HWND FWindow;
  HDC FDC;
  bool FOwn;
};

}  // namespace trovana
