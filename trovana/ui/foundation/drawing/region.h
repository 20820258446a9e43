#pragma once

#include "trovana/platform/core/win32.h"

#include <span>

#include "trovana/platform/core/geometry.h"
#include "trovana/ui/foundation/drawing/paint_types.h"

namespace trovana::ui {

// A system region as a value: it owns its handle, and a copy is a region of its own.
class TcxRegion {
 public:
  static TcxRegion CreateEmpty();
  static TcxRegion CreateFromRect(const TRect& rect);
  static TcxRegion CreateRoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
  static TcxRegion CreatePolygon(std::span<const TPoint> points);
  // Takes the handle over; a null handle gives an empty region.
  static TcxRegion CreateFromHandle(HRGN handle);

  TcxRegion();
  TcxRegion(const TcxRegion& other);
  TcxRegion(TcxRegion&& other) noexcept;
  TcxRegion& operator=(TcxRegion other) noexcept;
  ~TcxRegion();

  HRGN GetHandle() const { return FHandle; }
  // Hands the handle to a new owner, such as SetWindowRgn. The object is not to be used afterwards.
  HRGN ReleaseHandle();

  TRect GetBounds() const;
  bool IsEmpty() const;
  bool IsEqual(const TcxRegion& other) const;
  bool PtInRegion(const TPoint& point) const;
  bool RectInRegion(const TRect& rect) const;

  void Combine(const TcxRegion& other, TcxRegionOperation operation);
  void Combine(const TRect& rect, TcxRegionOperation operation);
  void Offset(int dx, int dy);

 private:
  explicit TcxRegion(HRGN handle) : FHandle(handle) {}

  HRGN FHandle;
};

void UniteRegions(TcxRegion& destination, const TcxRegion& source);

// The RGN_ mode of the system that does the operation.
int cxRegionCombineMode(TcxRegionOperation operation);

}  // namespace trovana::ui
