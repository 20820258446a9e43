#include "trovana/ui/foundation/drawing/smooth_picture.h"

#include <algorithm>
#include <cmath>

#include "trovana/platform/graphics/alpha.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::ui {
namespace {

using Point = SmoothPicture::Point;

constexpr double kHalfPixel = 0.5;

double DistanceToSegment(const Point& point, const Point& from, const Point& to) {
  const Point along{to.X - from.X, to.Y - from.Y};
  const Point offset{point.X - from.X, point.Y - from.Y};
  const double squaredLength = along.X * along.X + along.Y * along.Y;
  const double share =
      squaredLength == 0
          ? 0
          : std::clamp((offset.X * along.X + offset.Y * along.Y) / squaredLength, 0.0, 1.0);
  return std::hypot(offset.X - share * along.X, offset.Y - share * along.Y);
}

void Cover(RGBQUAD& pixel, TColor color, double coverage) {
  const double below = (1 - coverage) * pixel.rgbReserved / kOpaqueAlpha;
  const double alpha = coverage + below;
  const auto mixed = [&](BYTE over, BYTE under) {
    return static_cast<BYTE>(std::lround((over * coverage + under * below) / alpha));
  };
  pixel = {mixed(BlueOf(color), pixel.rgbBlue), mixed(GreenOf(color), pixel.rgbGreen),
           mixed(RedOf(color), pixel.rgbRed), static_cast<BYTE>(std::lround(alpha * kOpaqueAlpha))};
}

}  // namespace

SmoothPicture::SmoothPicture(const TSize& size) : FBitmap(cxCreateBitmapFromSize(size, pf32bit)) {}

template <class ColorAt>
void SmoothPicture::AddCapsule(const Point& from, const Point& to, double radius, ColorAt colorAt) {
  const auto first = [&](double a, double b) { return static_cast<int>(std::min(a, b) - radius); };
  const auto end = [&](double a, double b) {
    return static_cast<int>(std::max(a, b) + radius) + 1;
  };
  const TRect box = FBitmap->GetBounds().Intersection(
      {first(from.X, to.X), first(from.Y, to.Y), end(from.X, to.X), end(from.Y, to.Y)});
  for (int y = box.Top; y < box.Bottom; ++y) {
    RGBQUAD* row = FBitmap->GetScanLine<RGBQUAD>(y);
    for (int x = box.Left; x < box.Right; ++x) {
      const Point center{x + kHalfPixel, y + kHalfPixel};
      const double coverage = radius + kHalfPixel - DistanceToSegment(center, from, to);
      if (coverage > 0) Cover(row[x], colorAt(center), std::min(coverage, 1.0));
    }
  }
}

void SmoothPicture::AddDisc(const Point& center, double radius, TColor color) {
  AddLine(center, center, 2 * radius, color);
}

void SmoothPicture::AddLitDisc(const Point& center, double radius, TColor leftTop,
                               TColor rightBottom) {
  constexpr double kWhole = 100;
  AddCapsule(center, center, radius, [&](const Point& point) {
    const double shade = (point.X - center.X + point.Y - center.Y) / radius + kHalfPixel;
    return dxMixColors(rightBottom, leftTop,
                       static_cast<int>(std::clamp(shade, 0.0, 1.0) * kWhole));
  });
}

void SmoothPicture::AddLine(const Point& from, const Point& to, double width, TColor color) {
  AddCapsule(from, to, width / 2, [rgb = ResolveColor(color)](const Point&) { return rgb; });
}

}  // namespace trovana::ui
