#include "trovana/skin/manager/pixels/pixel_view.h"

#include <climits>

#include "trovana/skin/manager/common/utilities.h"

namespace trovana::skin {
namespace {

struct Run {
  int Target = 0;
  int Source = 0;
  int Length = 0;
};

// In 64 bits, because the numbers come from skin files.
Run ClipRun(int64_t target, int64_t targetEnd, int64_t source, int64_t sourceEnd) {
  const int64_t skipped = std::max<int64_t>({0, -target, -source});
  const int64_t length = std::min(targetEnd - target, sourceEnd - source) - skipped;
  if (length <= 0) return {};
  return {static_cast<int>(target + skipped), static_cast<int>(source + skipped),
          static_cast<int>(length)};
}

}  // namespace

PixelBlock PixelBlock::Clip(const TRect& targetRect, TSize targetSize, const TRect& sourceRect,
                            TSize sourceSize) {
  const Run columns = ClipRun(targetRect.Left, MinOf(targetRect.Right, targetSize.cx),
                              sourceRect.Left, MinOf(sourceRect.Right, sourceSize.cx));
  const Run rows = ClipRun(targetRect.Top, MinOf(targetRect.Bottom, targetSize.cy), sourceRect.Top,
                           MinOf(sourceRect.Bottom, sourceSize.cy));
  if (columns.Length == 0 || rows.Length == 0) return {};
  return {
      {columns.Target, rows.Target}, {columns.Source, rows.Source}, {columns.Length, rows.Length}};
}

PixelBlock PixelBlock::Clip(TPoint target, TSize targetSize, const TRect& sourceRect,
                            TSize sourceSize) {
  return Clip({target.X, target.Y, INT_MAX, INT_MAX}, targetSize, sourceRect, sourceSize);
}

TRect ClipInclusive(const TRect& rect, TSize size) {
  return {MaxOf(rect.Left, 0), MaxOf(rect.Top, 0), MinOf(rect.Right, size.cx - 1) + 1,
          MinOf(rect.Bottom, size.cy - 1) + 1};
}

}  // namespace trovana::skin
