#include "trovana/skin/window/drawing/frames.h"

#include <array>

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/exceptions.h"

namespace trovana::winskin {
namespace {

Owned<TBitmap> gWorkBitmap;

// The raster operation that leaves the destination as it is.
constexpr DWORD kKeepDestination = 0x00AA0029;

// A margin from a damaged description must not turn a piece inside out or overflow.
TRect Sane(const TRect& margins) {
  const auto limit = [](int margin) { return std::clamp<int>(margin, 0, SHRT_MAX); };
  return {limit(margins.Left), limit(margins.Top), limit(margins.Right), limit(margins.Bottom)};
}

void Stretch(HDC dc, const TRect& target, const TBitmap& bitmap, const TRect& source) {
  if (target.IsEmpty() || source.IsEmpty()) return;
  const ScopedStretchMode mode(dc, COLORONCOLOR);
  ::StretchBlt(dc, target.Left, target.Top, target.Width(), target.Height(),
               bitmap.GetCanvas().GetBareHandle(), source.Left, source.Top, source.Width(),
               source.Height(), SRCCOPY);
}

void Show(HDC dc, const TRect& rect, const TBitmap& picture, bool transparent) {
  transparent ? TransparentDraw(dc, rect, picture)
              : Stretch(dc, rect, picture, picture.GetBounds());
}

Owned<TBitmap> NewPicture(TSize size) {
  return New<TBitmap>(std::max(size.cx, 0), std::max(size.cy, 0), pf24bit);
}

// One of the nine pieces into which the margins cut a rectangle; rows and columns count from 0.
TRect PieceOf(const TRect& rect, const TRect& margins, int column, int row) {
  const TRect middle = rect.Inset(margins);
  const std::array across{rect.Left, middle.Left, middle.Right, rect.Right};
  const std::array down{rect.Top, middle.Top, middle.Bottom, rect.Bottom};
  return {across[column], down[row], across[column + 1], down[row + 1]};
}

constexpr int kMiddle = 1;

// The order in which the pieces are copied, as (column, row): the middle, which a tiling may
// carry beyond its room, comes before the pieces to its right and below it, which cover that.
constexpr std::array<std::pair<int, int>, 9> kPieceOrder{
    {{0, 0}, {0, 2}, {2, 0}, {0, 1}, {1, 0}, {kMiddle, kMiddle}, {2, 2}, {2, 1}, {1, 2}}};

// Copies each piece of the frame, stretched, to its piece of the target, and leaves the middle to
// `fillMiddle` (target piece, frame piece).
template <class FillMiddle>
void CopyPieces(HDC dc, const TRect& target, const SkinFrame& frame, const TRect& margins,
                FillMiddle fillMiddle) {
  for (const auto& [column, row] : kPieceOrder) {
    const TRect to = PieceOf(target, margins, column, row);
    const TRect from = PieceOf(frame.Bounds(), margins, column, row);
    if (column == kMiddle && row == kMiddle) {
      fillMiddle(to, from);
    } else {
      Stretch(dc, to, frame.Bitmap, from);
    }
  }
}

TRect SideMargins(const TRect& margins) { return Sane({margins.Left, 0, margins.Right, 0}); }

}  // namespace

TRect SkinFrame::Bounds() const {
  const int count = std::max(Count, 1);
  const int before = std::clamp(Index, 0, count + 1) - 1;
  TSize size = Bitmap.GetBounds().Size();
  (Vertical ? size.cy : size.cx) /= count;
  return TRect::FromBounds(Vertical ? TPoint(0, before * size.cy) : TPoint(before * size.cx, 0),
                           size);
}

Owned<TBitmap> BuildNineGrid(TSize size, const SkinFrame& frame, TRect margins, bool tileMiddle) {
  Owned<TBitmap> result = NewPicture(size);
  if (result->IsEmpty()) return result;
  margins = Sane(margins);
  if (size.cx < margins.Left + margins.Right) margins.Left = margins.Right = 0;
  if (size.cy < margins.Top + margins.Bottom) margins.Top = margins.Bottom = 0;

  const HDC dc = result->GetCanvas().GetBareHandle();
  const auto fillMiddle = tileMiddle ? TileDraw : Stretch;
  CopyPieces(dc, result->GetBounds(), frame, margins,
             [&](const TRect& to, const TRect& from) { fillMiddle(dc, to, frame.Bitmap, from); });
  return result;
}

void DrawSkinRect(HDC dc, const TRect& rect, const SkinFrame& frame, const TRect& margins,
                  bool tileMiddle, bool transparent) {
  if (rect.IsEmpty() || frame.Bounds().IsEmpty()) return;
  Show(dc, rect, *BuildNineGrid(rect.Size(), frame, margins, tileMiddle), transparent);
}

void DrawThreePart(HDC dc, const TRect& rect, const SkinFrame& frame, const TRect& margins,
                   bool transparent) {
  if (rect.IsEmpty() || frame.Bounds().IsEmpty()) return;
  const Owned<TBitmap> picture = NewPicture(rect.Size());
  const HDC work = picture->GetCanvas().GetBareHandle();
  // The middle's copies keep their width; a frame with no middle leaves it unpainted.
  const auto repeatMiddle = [&](const TRect& to, const TRect& piece) {
    for (int x = to.Left; !piece.IsEmpty() && x < to.Right; x += piece.Width()) {
      Stretch(work, TRect(x, to.Top, x + piece.Width(), to.Bottom), frame.Bitmap, piece);
    }
  };
  CopyPieces(work, picture->GetBounds(), frame, SideMargins(margins), repeatMiddle);
  Show(dc, rect, *picture, transparent);
}

void DrawThreePartDirect(HDC dc, const TRect& rect, const SkinFrame& frame, const TRect& margins) {
  const TRect sides = rect.Width() < frame.Bounds().Width() ? TRect() : SideMargins(margins);
  CopyPieces(dc, rect, frame, sides,
             [&](const TRect& to, const TRect& from) { Stretch(dc, to, frame.Bitmap, from); });
}

void DrawFrameStretched(HDC dc, const TRect& rect, const SkinFrame& frame, bool transparent) {
  DrawSkinRect(dc, rect, frame, {}, false, transparent);
}

void DrawFrameCentered(HDC dc, const TRect& rect, const SkinFrame& frame, bool transparent) {
  DrawFrameStretched(dc, rect.Centered(frame.Bounds().Size()), frame, transparent);
}

void TransparentDraw(HDC dc, const TRect& rect, const TBitmap& bitmap, TColor key) {
  const TRect part = bitmap.GetBounds().Intersection(rect.MovedTo({}));
  if (part.IsEmpty()) return;
  // The mask is white, which MaskBlt takes for its foreground, where the picture has the key
  // colour: there the destination stays, and the rest is copied. It is made of the drawn part
  // only, since pictures are often strips of many frames.
  const UniqueBitmap mask = bitmap.MakeMask(key, part.Size());
  ::MaskBlt(dc, rect.Left, rect.Top, part.Right, part.Bottom, bitmap.GetCanvas().GetBareHandle(), 0,
            0, mask.get(), 0, 0, MAKEROP4(kKeepDestination, SRCCOPY));
}

void TileDraw(HDC dc, const TRect& rect, const TBitmap& bitmap, const TRect& piece) {
  if (piece.IsEmpty()) return;
  for (int y = rect.Top; y < rect.Bottom; y += piece.Height()) {
    for (int x = rect.Left; x < rect.Right; x += piece.Width()) {
      Stretch(dc, piece.MovedTo({x, y}), bitmap, piece);
    }
  }
}

void PaintParentBackground(const TControl& control, HDC dc) {
  TWinControl* parent = control.GetParent();
  if (!parent) return;
  const ScopedDCState state(dc);
  const TRect area = control.GetClientRect().Moved(control.GetLeft(), control.GetTop());
  ::OffsetViewportOrgEx(dc, -area.Left, -area.Top, nullptr);
  ::IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom);
  const auto paint = [&] {
    parent->Perform(WM_ERASEBKGND, ToWParam(dc));
    parent->Perform(WM_PAINT, ToWParam(dc));
  };
  if (!control.IsDesigning()) return paint();
  // A parent half built in a designer may fail to paint; its children still paint themselves.
  try {
    paint();
  } catch (const Exception&) {
  }
}

TBitmap* WorkBitmap(TSize size) {
  if (!gWorkBitmap) return nullptr;
  gWorkBitmap->SetSize(size.cx, size.cy);
  // A new size gives the canvas a new device context, which stretches as the system's default.
  ::SetStretchBltMode(gWorkBitmap->GetCanvas().GetHandle(), COLORONCOLOR);
  return gWorkBitmap.get();
}

void MakeWorkBitmap() {
  if (!gWorkBitmap) gWorkBitmap = New<TBitmap>(0, 0, pf24bit);
}

void FreeWorkBitmap() { gWorkBitmap.reset(); }

}  // namespace trovana::winskin
