#include "trovana/skin/window/drawing/pictures.h"

#include <cstring>
#include <span>
#include <vector>

#include "trovana/platform/graphics/bitmap.h"

namespace trovana::winskin {
namespace {

// The system refuses to make one region of many more rectangles.
constexpr size_t kRectsPerBatch = 2000;

std::span<RGBTRIPLE> RowOf(TBitmap& bitmap, int y) {
  return {bitmap.GetScanLine<RGBTRIPLE>(y), static_cast<size_t>(bitmap.GetWidth())};
}

bool Matches(const RGBTRIPLE& pixel, TColor key, KeyTolerance tolerance) {
  const auto within = [](int value, int low, int above) {
    return value >= low && value <= low + above;
  };
  return within(pixel.rgbtRed, RedOf(key), tolerance.Red) &&
         within(pixel.rgbtGreen, GreenOf(key), tolerance.Green) &&
         within(pixel.rgbtBlue, BlueOf(key), tolerance.Blue);
}

// Gives the picture the new size, each pixel coming from where `sourceOf` says.
template <class SourceOf>
void Rearrange(TBitmap& bitmap, TSize size, SourceOf sourceOf) {
  if (bitmap.IsEmpty()) return;
  bitmap.SetPixelFormat(pf24bit);
  std::vector<std::vector<RGBTRIPLE>> old;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    const auto row = RowOf(bitmap, y);
    old.emplace_back(row.begin(), row.end());
  }
  bitmap.SetSize(size.cx, size.cy);
  for (int y = 0; y < size.cy; ++y) {
    const auto row = RowOf(bitmap, y);
    for (int x = 0; x < size.cx; ++x) {
      const TPoint source = sourceOf(x, y);
      row[x] = old[source.Y][source.X];
    }
  }
}

void AddRects(HRGN region, std::span<const RECT> rects) {
  const RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, static_cast<DWORD>(rects.size())};
  std::vector<BYTE> data(sizeof header + rects.size_bytes());
  std::memcpy(data.data(), &header, sizeof header);
  std::memcpy(data.data() + sizeof header, rects.data(), rects.size_bytes());
  const UniqueRegion part(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                                            reinterpret_cast<const RGNDATA*>(data.data())));
  ::CombineRgn(region, region, part.get(), RGN_OR);
}

std::vector<RECT> OpaqueRuns(TBitmap& bitmap, KeyTolerance tolerance, TColor key) {
  std::vector<RECT> runs;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    const auto row = RowOf(bitmap, y);
    for (int x = 0; x < std::ssize(row); ++x) {
      const int start = x;
      while (x < std::ssize(row) && !Matches(row[x], key, tolerance)) ++x;
      if (x > start) runs.push_back({start, y, x, y + 1});
    }
  }
  return runs;
}

}  // namespace

void ReplaceFuchsia(TBitmap& bitmap, TColor color) {
  if (bitmap.IsEmpty()) return;
  bitmap.SetPixelFormat(pf24bit);
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (RGBTRIPLE& pixel : RowOf(bitmap, y)) {
      if (Matches(pixel, kKeyColor, {})) pixel = {BlueOf(color), GreenOf(color), RedOf(color)};
    }
  }
}

void MirrorBitmap(TBitmap& bitmap) {
  const TSize size = bitmap.GetBounds().Size();
  Rearrange(bitmap, size, [size](int x, int y) { return TPoint(size.cx - 1 - x, y); });
}

void FlipBitmap(TBitmap& bitmap) {
  const TSize size = bitmap.GetBounds().Size();
  Rearrange(bitmap, size, [size](int x, int y) { return TPoint(x, size.cy - 1 - y); });
}

void RotateBitmapLeft(TBitmap& bitmap) {
  const TSize old = bitmap.GetBounds().Size();
  Rearrange(bitmap, {old.cy, old.cx}, [old](int x, int y) { return TPoint(old.cx - 1 - y, x); });
}

void RotateBitmapRight(TBitmap& bitmap) {
  const TSize old = bitmap.GetBounds().Size();
  Rearrange(bitmap, {old.cy, old.cx}, [old](int x, int y) { return TPoint(y, old.cy - 1 - x); });
}

UniqueRegion RegionFromBitmap(TBitmap& bitmap, TPoint offset, KeyTolerance tolerance, TColor key) {
  UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
  if (bitmap.IsEmpty()) return region;
  bitmap.SetPixelFormat(pf24bit);
  const std::vector<RECT> runs = OpaqueRuns(bitmap, tolerance, key);
  for (size_t first = 0; first < runs.size(); first += kRectsPerBatch) {
    AddRects(region.get(),
             std::span(runs).subspan(first, std::min(kRectsPerBatch, runs.size() - first)));
  }
  ::OffsetRgn(region.get(), offset.X, offset.Y);
  return region;
}

UniqueIcon CopySmallIcon(HWND window) {
  HICON icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_BIG, 0));
  if (!icon) return nullptr;
  return UniqueIcon(
      static_cast<HICON>(::CopyImage(icon, IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                     ::GetSystemMetrics(SM_CYSMICON), LR_COPYFROMRESOURCE)));
}

}  // namespace trovana::winskin
