#include "gallery/shell/screenshot.h"

#include <vector>

#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/imaging.h"

namespace trovana::gallery {
namespace {

BOOL CALLBACK AddBounds(HWND window, LPARAM list) {
  TRect bounds;
  if (::IsWindowVisible(window) && ::GetWindowRect(window, bounds.Native())) {
    reinterpret_cast<std::vector<TRect>*>(list)->push_back(bounds);
  }
  return TRUE;
}

}  // namespace

void SaveScreenshot(const std::wstring& fileName) {
  std::vector<TRect> windows;
  ::EnumThreadWindows(::GetCurrentThreadId(), AddBounds, reinterpret_cast<LPARAM>(&windows));
  TRect area;
  for (const TRect& bounds : windows) {
    area = area.Union(bounds.Intersection(Screen().GetDesktopRect()));
  }

  const auto picture = New<TBitmap>(area.Width(), area.Height(), pf24bit);
  TCanvas& canvas = picture->GetCanvas();
  canvas.GetBrush().SetColor(clWhite);
  canvas.FillRect(area.MovedTo({}));
  const ScreenDC screen;
  for (const TRect& bounds : windows) {
    ::BitBlt(canvas.GetHandle(), bounds.Left - area.Left, bounds.Top - area.Top, bounds.Width(),
             bounds.Height(), screen, bounds.Left, bounds.Top, SRCCOPY);
  }
  const auto png = EncodeImage(*picture, ImageFileFormat::kPng);
  TViewStream(png).SaveToFile(fileName);
}

}  // namespace trovana::gallery
