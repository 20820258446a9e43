#include "trovana/skin/manager/painting/image_painting.h"

#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kGlyphFading = 100;
constexpr double kHalf = 0.5;

// The mask form: m = 0 gives the source, 255 very nearly keeps the target.
uint8_t MixByMask(int target, int source, int mask) {
  return ClampByte(((target - source) * mask + source * 256) >> 8);
}

// Calls `place(at, length)` for whole pieces from `start` while one still leaves room before `end`,
// then for one cut piece that fills the rest. A piece of no size lays nothing: the cut piece would
// otherwise take rows or columns beyond it, from the next border or the mask.
template <class Place>
void Tile(int start, int end, int piece, Place place) {
  if (piece <= 0) return;
  int at = start;
  for (; at < end - piece; at += piece) place(at, piece);
  if (at < end) place(at, end - at);
}

// The size of one state image, or nothing for counts that a skin left at 0.
bool FrameOf(const TsMaskData& image, int& width, int& height) {
  const int bands = image.MaskType + 1;
  if (image.ImageCount <= 0 || bands <= 0) return false;
  width = image.MR.Width() / image.ImageCount;
  height = image.MR.Height() / bands;
  return true;
}

// Shrinks a pair of borders that do not fit into `size`; the second loses the odd pixel.
void FitBorders(int size, int& first, int& second) {
  if (size >= first + second) return;
  const int excess = (first + second - size) / 2;
  first -= excess;
  second -= excess;
  if (size % 2 != 0) --second;
  first = MaxOf(first, 0);
  second = MaxOf(second, 0);
}

// Draws pieces of one state image at places of the target, by one way of copying.
class NineGrid {
 public:
  using Copy = std::function<void(const TRect& target, const TRect& source, bool corner)>;

  NineGrid(const TRect& rect, const TRect& frame, int left, int top, int right, int bottom)
      : FRect(rect), FFrame(frame), FLeft(left), FTop(top), FRight(right), FBottom(bottom) {
    FCentreWidth = MaxOf(0, frame.Width() - left - right);
    FCentreHeight = MaxOf(0, frame.Height() - top - bottom);
  }

  void Paint(bool centre, const Copy& copy) const {
    const TRect& r = FRect;
    const int cw = FCentreWidth;
    const int ch = FCentreHeight;
    const int sourceBottom = FFrame.Height() - FBottom;
    Corner(copy, {r.Left, r.Top}, {0, 0, FLeft, FTop});
    Tile(r.Top + FTop, r.Bottom - FBottom, ch, [&](int y, int length) {
      Piece(copy, {r.Left, y, r.Left + FLeft, y + length}, {0, FTop, FLeft, FTop + length});
    });
    Tile(r.Left + FLeft, r.Right - FRight, cw, [&](int x, int length) {
      Piece(copy, {x, r.Top, x + length, r.Top + FTop}, {FLeft, 0, FLeft + length, FTop});
    });
    Corner(copy, {r.Left, r.Bottom - FBottom}, {0, sourceBottom, FLeft, FFrame.Height()});
    Tile(r.Left + FLeft, r.Right - FRight, cw, [&](int x, int length) {
      Piece(copy, {x, r.Bottom - FBottom, x + length, r.Bottom},
            {FLeft, sourceBottom, FLeft + length, FFrame.Height()});
    });
    Corner(copy, {r.Right - FRight, r.Bottom - FBottom},
           {FLeft + cw, sourceBottom, FLeft + cw + FRight, FFrame.Height()});
    Corner(copy, {r.Right - FRight, r.Top}, {FLeft + cw, 0, FLeft + cw + FRight, FTop});
    Tile(r.Top + FTop, r.Bottom - FBottom, ch, [&](int y, int length) {
      Piece(copy, {r.Right - FRight, y, r.Right, y + length},
            {FLeft + cw, FTop, FLeft + cw + FRight, FTop + length});
    });
    if (!centre) return;
    Tile(r.Top + FTop, r.Bottom - FBottom, ch, [&](int y, int rows) {
      Tile(r.Left + FLeft, r.Right - FRight, cw, [&](int x, int columns) {
        Piece(copy, {x, y, x + columns, y + rows}, {FLeft, FTop, FLeft + columns, FTop + rows});
      });
    });
  }

  // The whole of each side and of the centre, for stretching.
  void Stretch(bool centre, const Copy& stretch) const {
    const TRect& r = FRect;
    const int cw = FCentreWidth;
    const int ch = FCentreHeight;
    const int sourceBottom = FFrame.Height() - FBottom;
    const TRect inner(r.Left + FLeft, r.Top + FTop, r.Right - FRight, r.Bottom - FBottom);
    Corner(stretch, {r.Left, r.Top}, {0, 0, FLeft, FTop});
    Piece(stretch, {r.Left, inner.Top, inner.Left, inner.Bottom}, {0, FTop, FLeft, FTop + ch});
    Piece(stretch, {inner.Left, r.Top, inner.Right, inner.Top}, {FLeft, 0, FLeft + cw, FTop});
    Corner(stretch, {r.Left, inner.Bottom}, {0, sourceBottom, FLeft, FFrame.Height()});
    Piece(stretch, {inner.Left, inner.Bottom, inner.Right, r.Bottom},
          {FLeft, sourceBottom, FLeft + cw, FFrame.Height()});
    Corner(stretch, {inner.Right, inner.Bottom},
           {FLeft + cw, sourceBottom, FLeft + cw + FRight, FFrame.Height()});
    Corner(stretch, {inner.Right, r.Top}, {FLeft + cw, 0, FLeft + cw + FRight, FTop});
    Piece(stretch, {inner.Right, inner.Top, r.Right, inner.Bottom},
          {FLeft + cw, FTop, FLeft + cw + FRight, FTop + ch});
    if (centre) Piece(stretch, inner, {FLeft, FTop, FLeft + cw, FTop + ch});
  }

 private:
  void Corner(const Copy& copy, TPoint at, const TRect& source) const {
    copy(TRect::FromBounds(at, source.Size()), source.Moved(FFrame.TopLeft()), true);
  }
  void Piece(const Copy& copy, const TRect& target, const TRect& source) const {
    if (target.IsEmpty() || source.IsEmpty()) return;
    copy(target, source.Moved(FFrame.TopLeft()), false);
  }

  TRect FRect;
  TRect FFrame;  // The state image in its bitmap.
  int FLeft;
  int FTop;
  int FRight;
  int FBottom;
  int FCentreWidth = 0;
  int FCentreHeight = 0;
};

void CopyPixels(TBitmap& target, const TRect& targetRect, const TBitmap& source,
                const TRect& sourceRect) {
  const PixelView to(&target);
  const ConstPixelView from(&source);
  const PixelBlock block = PixelBlock::Clip(targetRect, to.Size(), sourceRect, from.Size());
  for (int row = 0; row < block.Size.cy; ++row) {
    for (int column = 0; column < block.Size.cx; ++column) {
      PutColor(to.At(block.Target.X + column, block.Target.Y + row),
               ColorAt(from.At(block.Source.X + column, block.Source.Y + row)));
    }
  }
}

TRect Inclusive(const TRect& rect) {
  return {rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
}

}  // namespace

void PaintNineGrid(TBitmap& target, const TRect& rect, TacNineGridOptions options, int state,
                   const TsMaskData& image, const TacParentCache& cache) {
  if (state == 0 && (image.DrawMode & kDrawNothingNormal)) return;
  if (rect.Width() < 2 || rect.Height() < 2 || !image.Manager) return;
  int left = image.WL;
  int top = image.WT;
  int right = image.WR;
  int bottom = image.WB;
  FitBorders(rect.Width(), left, right);
  FitBorders(rect.Height(), top, bottom);
  int width = 0;
  int height = 0;
  const TBitmap* source = image.Source();
  if (!FrameOf(image, width, height) || !source) return;
  state = std::clamp(state, 0, image.ImageCount - 1);
  const TRect frame =
      TRect::FromBounds({image.MR.Left + state * width, image.MR.Top}, {width, height});
  const NineGrid grid(rect, frame, left, top, right, bottom);
  const bool centre = options.PaintCenter && (image.DrawMode & kDrawCentre);

  if (image.MaskType != 0) {
    return grid.Paint(centre, [&](const TRect& to, const TRect& from, bool corner) {
      MaskedCopy(to, from, target, image.MR, corner && options.UseCache,
                 corner ? cache : EmptyParentCache, *source);
    });
  }
  const auto copyCorner = [&](const TRect& to, const TRect& from) {
    CopyWithKeyColour(target, *source, to.TopLeft(), options.UseCache, cache, KeyColor,
                      Inclusive(from));
  };
  if (!(image.DrawMode & kDrawStretched)) {
    return grid.Paint(centre, [&](const TRect& to, const TRect& from, bool corner) {
      if (corner) return copyCorner(to, from);
      CopyPixels(target, to, *source, from);
    });
  }
  HDC dc = target.GetCanvas().GetBareHandle();
  HDC sourceDC = source->GetCanvas().GetBareHandle();
  ::SetStretchBltMode(dc, HALFTONE);
  grid.Stretch(centre, [&](const TRect& to, const TRect& from, bool corner) {
    if (corner) return copyCorner(to, from);
    ::StretchBlt(dc, to.Left, to.Top, to.Width(), to.Height(), sourceDC, from.Left, from.Top,
                 from.Width(), from.Height(), SRCCOPY);
    ::GdiFlush();
  });
}

void CopyMaskedPiece(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                     const TsMaskData& image, const TacParentCache& cache) {
  if (!image.Manager || !image.Manager->GetMasterBitmap()) return;
  const ConstPixelView master(image.Manager->GetMasterBitmap());
  const PixelView to(&target);
  const ConstPixelView parent(cache.Ready ? cache.Bitmap : nullptr);
  const bool parentIsPicture = parent.Width() >= 2 && parent.Height() >= 2;
  if (cache.Ready && !parentIsPicture) return;
  const PixelBlock block = PixelBlock::Clip(targetRect, to.Size(), sourceRect, master.Size());
  const int maskOffset = image.MR.Height() / 2;
  const TColor fill = ResolveColor(cache.FillColor);
  for (int row = 0; row < block.Size.cy; ++row) {
    const int sourceY = block.Source.Y + row;
    const int y = block.Target.Y + row;
    if (!master.Contains(0, int64_t{sourceY} + maskOffset)) continue;
    for (int column = 0; column < block.Size.cx; ++column) {
      const int x = block.Target.X + column;
      const uint8_t* from = master.At(block.Source.X + column, sourceY);
      uint8_t* pixel = to.At(x, y);
      if (!HasColor(from, KeyColor)) {
        const uint8_t* mask = master.At(block.Source.X + column, sourceY + maskOffset);
        for (int i = 0; i < kColorBytes; ++i) pixel[i] = MixByMask(pixel[i], from[i], mask[i]);
      } else if (!cache.Ready) {
        if (fill != KeyColor) PutColor(pixel, fill);
      } else if (parent.HasAlphaByte() && fill != KeyColor) {
        PutColor(pixel, fill);
      } else {
        const int64_t parentX = int64_t{x} + cache.X;
        const int64_t parentY = int64_t{y} + cache.Y;
        if (parentX >= parent.Width()) break;
        if (parent.Contains(parentX, parentY)) {
          PutColor(pixel, ColorAt(parent.At(static_cast<int>(parentX), static_cast<int>(parentY))));
        }
      }
    }
  }
}

void PaintStateGlyph(TBitmap& target, TPoint point, int state, const TacParentCache& cache,
                     const TsMaskData& image, TacGlyphMode glyphMode) {
  int width = 0;
  int height = 0;
  if (!FrameOf(image, width, height)) return;
  const int offset = width * std::clamp(state, 0, image.ImageCount - 1);
  // What is cut off on the left or top is not drawn at all, rather than shifted in.
  const int cutX = MaxOf(0, -point.X);
  const int cutY = MaxOf(0, -point.Y);
  const TRect source(image.MR.Left + offset + cutX, image.MR.Top + cutY,
                     image.MR.Left + offset + width - 1, image.MR.Top + height - 1);
  const TRect destination(point.X + cutX, point.Y + cutY, point.X + width - 1,
                          point.Y + height - 1);
  if (image.Bitmap)
    return CopyGlyphByMask(destination, source, target, image, glyphMode, *image.Bitmap);
  if (!image.Manager || !image.Manager->GetMasterBitmap()) return;
  const TBitmap& master = *image.Manager->GetMasterBitmap();
  if (image.MaskType > 0)
    return CopyGlyphByMask(destination, source, target, image, glyphMode, master);
  if (glyphMode == TacGlyphMode::kNormal) {
    return CopyWithKeyColour(target, master, destination.TopLeft(), true, cache, KeyColor, source);
  }
  BlendImageOver(target, destination.TopLeft(), KeyColor, kHalf, source, master);
}

void CopyGlyphByMask(const TRect& targetRect, const TRect& sourceRect, TBitmap& target,
                     const TsMaskData& image, TacGlyphMode glyphMode, const TBitmap& source) {
  if (image.MaskType == 0) {
    return CopyNonKeyRect(target, source, targetRect.TopLeft(), KeyColor, sourceRect);
  }
  const PixelView to(&target);
  const ConstPixelView from(&source);
  const int band = image.MaskType + 1 > 0 ? image.MR.Height() / (image.MaskType + 1) : 0;
  const int rows = MinOf(targetRect.Height(), sourceRect.Height()) + 1;
  const int columns = MinOf(targetRect.Width(), sourceRect.Width()) + 1;
  for (int row = 0; row < rows; ++row) {
    const int64_t sourceY = int64_t{sourceRect.Top} + row;
    const int64_t y = int64_t{targetRect.Top} + row;
    if (!from.Contains(0, sourceY) || !from.Contains(0, sourceY + band) || !to.Contains(0, y)) {
      continue;
    }
    for (int column = 0; column < columns; ++column) {
      const int64_t sourceX = int64_t{sourceRect.Left} + column;
      const int64_t x = int64_t{targetRect.Left} + column;
      if (!from.Contains(sourceX, sourceY) || !to.Contains(x, y)) continue;
      const uint8_t* pixel = from.At(static_cast<int>(sourceX), static_cast<int>(sourceY));
      if (HasColor(pixel, KeyColor)) continue;
      const uint8_t* mask = from.At(static_cast<int>(sourceX), static_cast<int>(sourceY + band));
      uint8_t* onto = to.At(static_cast<int>(x), static_cast<int>(y));
      for (int i = 0; i < kColorBytes; ++i) {
        const int weight =
            glyphMode == TacGlyphMode::kNormal ? mask[i] : MinOf(mask[i] + kGlyphFading, kMaxByte);
        onto[i] = MixByMask(onto[i], pixel[i], weight);
      }
    }
  }
}

}  // namespace trovana::skin
