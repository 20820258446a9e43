#include "tests/support/pixels.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/imaging.h"

namespace trovana {

void PrintTo(TColor color, std::ostream* out) {
  char text[sizeof "0x12345678"];
  if (BitsOf(color) > BitsOf(clWhite)) {
    std::snprintf(text, sizeof text, "0x%08X", BitsOf(color));
  } else {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
  }
  *out << text;
}

namespace test {

Pixels::Pixels(HDC source, const TRect& area, const TRect& readable) : FSize(area.Size()) {
  const auto copy = New<TBitmap>(FSize.cx, FSize.cy, pf24bit);
  if (!readable.IsEmpty()) {
    ::BitBlt(copy->GetCanvas().GetHandle(), readable.Left - area.Left, readable.Top - area.Top,
             readable.Width(), readable.Height(), source, readable.Left, readable.Top, SRCCOPY);
  }
  FColors.resize(FSize.cx * FSize.cy);
  TColor* color = FColors.data();
  for (int y = 0; y < FSize.cy; ++y) {
    const RGBTRIPLE* pixel = copy->GetScanLine<RGBTRIPLE>(y);
    for (int x = 0; x < FSize.cx; ++x, ++pixel) {
      *color++ = RGBColor(pixel->rgbtRed, pixel->rgbtGreen, pixel->rgbtBlue);
    }
  }
}

Pixels Pixels::Of(const TBitmap& bitmap) {
  const TRect whole{0, 0, bitmap.GetWidth(), bitmap.GetHeight()};
  return {bitmap.GetCanvas().GetHandle(), whole, whole};
}

TColor Pixels::At(TPoint point) const {
  if (!GetBounds().Contains(point)) throw std::out_of_range("There is no such pixel");
  return FColors[point.Y * FSize.cx + point.X];
}

int Pixels::Count(TColor color, const TRect& area) const {
  const TRect inside = area.Intersection(GetBounds());
  const TColor plain = ResolveColor(color);
  int count = 0;
  for (int y = inside.Top; y < inside.Bottom; ++y) {
    const TColor* row = &FColors[y * FSize.cx];
    count += static_cast<int>(std::count(row + inside.Left, row + inside.Right, plain));
  }
  return count;
}

void Pixels::Save(std::wstring_view name) const {
  const auto bitmap = New<TBitmap>(FSize.cx, FSize.cy, pf24bit);
  const TColor* color = FColors.data();
  for (int y = 0; y < FSize.cy; ++y) {
    RGBTRIPLE* row = bitmap->GetScanLine<RGBTRIPLE>(y);
    for (int x = 0; x < FSize.cx; ++x, ++color) {
      row[x] = {BlueOf(*color), GreenOf(*color), RedOf(*color)};
    }
  }
  std::wstring folder = ExtractFilePath(ProgramFileName()) + L"..\\..";
  for (const wchar_t* step : {L"screenshots", L"tests"}) {
    folder = JoinPath(folder, step);
    ::CreateDirectoryW(folder.c_str(), nullptr);
  }
  const auto png = EncodeImage(*bitmap, ImageFileFormat::kPng);
  TViewStream(png).SaveToFile(JoinPath(folder, std::wstring(name) + L".png"));
}

}  // namespace test
}  // namespace trovana
