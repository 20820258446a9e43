#include "trovana/ui/foundation/drawing/region.h"

#include <utility>
#include <vector>

#include "trovana/platform/graphics/gdi.h"

namespace trovana::ui {

TcxRegion TcxRegion::CreateEmpty() { return {}; }

TcxRegion TcxRegion::CreateFromRect(const TRect& rect) {
  // The system would put the sides of an inverted rectangle in order.
  if (rect.IsEmpty()) return {};
  return CreateFromHandle(::CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom));
}

TcxRegion TcxRegion::CreateRoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
  if (rect.IsEmpty()) return {};
  // A rounded region stops one pixel short of a plain one of the same rectangle.
  return CreateFromHandle(::CreateRoundRectRgn(rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1,
                                               cornerWidth, cornerHeight));
}

TcxRegion TcxRegion::CreatePolygon(std::span<const TPoint> points) {
  const std::vector<POINT> corners(points.begin(), points.end());
  return CreateFromHandle(
      ::CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), WINDING));
}

TcxRegion TcxRegion::CreateFromHandle(HRGN handle) {
  return handle ? TcxRegion(handle) : TcxRegion();
}

TcxRegion::TcxRegion() : FHandle(GdiCheck(::CreateRectRgn(0, 0, 0, 0))) {}

TcxRegion::TcxRegion(const TcxRegion& other) : TcxRegion() { Combine(other, roSet); }

TcxRegion::TcxRegion(TcxRegion&& other) noexcept : FHandle(other.ReleaseHandle()) {}

TcxRegion& TcxRegion::operator=(TcxRegion other) noexcept {
  std::swap(FHandle, other.FHandle);
  return *this;
}

TcxRegion::~TcxRegion() {
  if (FHandle) ::DeleteObject(FHandle);
}

HRGN TcxRegion::ReleaseHandle() { return std::exchange(FHandle, nullptr); }

TRect TcxRegion::GetBounds() const {
  TRect bounds;
  ::GetRgnBox(FHandle, bounds.Native());
  return bounds;
}

bool TcxRegion::IsEmpty() const { return GetBounds().IsEmpty(); }

bool TcxRegion::IsEqual(const TcxRegion& other) const {
  return (IsEmpty() && other.IsEmpty()) || ::EqualRgn(FHandle, other.FHandle);
}

bool TcxRegion::PtInRegion(const TPoint& point) const {
  return ::PtInRegion(FHandle, point.X, point.Y);
}

bool TcxRegion::RectInRegion(const TRect& rect) const {
  return !rect.IsEmpty() && ::RectInRegion(FHandle, rect.Native());
}

void TcxRegion::Combine(const TcxRegion& other, TcxRegionOperation operation) {
  const HRGN first = operation == roSet ? other.FHandle : FHandle;
  ::CombineRgn(FHandle, first, other.FHandle, cxRegionCombineMode(operation));
}

void TcxRegion::Combine(const TRect& rect, TcxRegionOperation operation) {
  Combine(CreateFromRect(rect), operation);
}

void TcxRegion::Offset(int dx, int dy) { ::OffsetRgn(FHandle, dx, dy); }

void UniteRegions(TcxRegion& destination, const TcxRegion& source) {
  destination.Combine(source, roAdd);
}

int cxRegionCombineMode(TcxRegionOperation operation) {
  constexpr int kModes[] = {RGN_COPY, RGN_OR, RGN_DIFF, RGN_AND};
  return kModes[Ord(operation)];
}

}  // namespace trovana::ui
