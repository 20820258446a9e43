#include "trovana/ui/editors-extra/progress/progress_painter.h"

#include <vssym32.h>

#include "trovana/ui/editors-extra/progress/progress_glass.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr int kLEDGap = 2;
constexpr int kNormalThemeState = 1;

// One painting of a bar.
class BarPainter {
 public:
  BarPainter(TcxCustomProgressBarViewInfo& info, TcxCanvas& canvas);

  void Paint(TcxCanvas& destination, Owned<TcxBitmap>& chunkSlice);
  void PaintSkinned();

 private:
  int LengthOf(const TRect& rect) const { return FVertical ? rect.Height() : rect.Width(); }
  TRect Stretch(const TRect& rect, int from, int to) const;
  bool IsMovingMarquee() const { return FSettings.Marquee && !FInfo.IsInplace; }
  int GetLEDSize() const;
  void AlignOverloadToLEDs();

  void PaintParentBackground();
  void PaintBackground(TcxCanvas& destination);
  void ClipToFilledArea();
  void FillGlass();
  void FillSolid();
  void FillGradient(const TRect& rect, TColor begin, TColor end);
  void FillThemed(Owned<TcxBitmap>& slice);
  void DrawBevels();
  void DrawBevel(const TRect& rect);

  TcxCustomProgressBarViewInfo& FInfo;
  const TcxProgressBarSettings& FSettings;
  TcxCanvas& FCanvas;
  const bool FVertical;
  const TPoint FOrigin;
  const TRect FBlock;
  TcxProgressBarLayout FLayout;
  const int FLEDSize;
  // The bar with its overload, or the block of a marquee.
  TRect FFilled;
};

BarPainter::BarPainter(TcxCustomProgressBarViewInfo& info, TcxCanvas& canvas)
    : FInfo(info),
      FSettings(info.GetSettings()),
      FCanvas(canvas),
      FVertical(FSettings.IsVertical()),
      FOrigin(info.GetLayout().Outer.TopLeft()),
      FBlock(info.GetAnimationBlock().Moved(-FOrigin)),
      FLayout(info.GetLayout()),
      FLEDSize(GetLEDSize()) {
  FLayout.Offset(-FOrigin.X, -FOrigin.Y);
  if (FSettings.HasLEDs() && FLayout.Overload) AlignOverloadToLEDs();
  FFilled = FLayout.Bar.Union(FLayout.Overload.value_or(TRect())).Intersection(FLayout.Outer);
}

void BarPainter::Paint(TcxCanvas& destination, Owned<TcxBitmap>& chunkSlice) {
  const ScopedClipRegion clip(FCanvas);
  PaintBackground(destination);
  ClipToFilledArea();

  const bool plain = !FSettings.IsGlass() && !FSettings.IsTiled();
  if (FSettings.IsGlass()) {
    FillGlass();
  } else if (FSettings.IsTiled()) {
    if (FInfo.GetTile()) FCanvas.FillRect(FFilled, FInfo.GetTile());
  } else if (FInfo.NativeStyle) {
    FillThemed(chunkSlice);
  } else {
    FillSolid();
  }
  if (plain || FSettings.HasLEDs()) DrawBevels();

  if (FLayout.Peak && !FSettings.IsGlass()) {
    FCanvas.SetClipRegion(TcxRegion::CreateFromRect(*FLayout.Peak), roAdd);
    FCanvas.FillRectByColor(*FLayout.Peak, FSettings.PeakColor);
  }
}

void BarPainter::PaintSkinned() {
  if (FInfo.IsInplace) {
    FCanvas.FillRectByColor(FLayout.Outer, FInfo.BackgroundColor);
  } else {
    PaintParentBackground();
  }
  const TcxCustomLookAndFeelPainter& skin = *FInfo.SkinPainter;
  skin.PaintProgressFrame(FCanvas, FLayout.Outer, FVertical);

  const TRect content = FLayout.Outer.Inset(skin.GetProgressFrameExtents(FVertical));
  const int length = LengthOf(content);
  const int filled = FSettings.Marquee ? length : FInfo.GetLengthUpTo(FInfo.Position, length);
  const ScopedClipRegion clip(FCanvas, content);
  skin.PaintProgressChunk(FCanvas, IsMovingMarquee() ? FBlock : Stretch(content, 0, filled),
                          FVertical);
  if (FLayout.Overload) {
    const int threshold = FInfo.GetLengthUpTo(FSettings.OverloadValue, length);
    FCanvas.InvertRect(Stretch(content, threshold, filled));
  }
}

// The part of the rectangle between two distances from where the bar starts.
TRect BarPainter::Stretch(const TRect& rect, int from, int to) const {
  return FVertical ? TRect(rect.Left, rect.Bottom - to, rect.Right, rect.Bottom - from)
                   : TRect(rect.Left + from, rect.Top, rect.Left + to, rect.Bottom);
}

// With its gap.
int BarPainter::GetLEDSize() const {
  const int thickness = std::max(FVertical ? FLayout.Bar.Width() : FLayout.Bar.Height(), 0);
  const int size = 2 * thickness / 3 + kLEDGap;
  return FInfo.GetTile() ? std::min(size, LengthOf(FInfo.GetTile()->GetBounds())) : size;
}

void BarPainter::AlignOverloadToLEDs() {
  const int length = LengthOf(FLayout.Bar);
  const int excess = length % FLEDSize;
  FLayout.Bar = Stretch(FLayout.Bar, 0, length - excess);
  FLayout.Overload = Stretch(*FLayout.Overload, -excess, LengthOf(*FLayout.Overload));
}

void BarPainter::PaintParentBackground() {
  if (!FInfo.Edit) return;
  const ScopedState state(FCanvas);
  FCanvas.SetWindowOrg(FOrigin);
  cxDrawTransparentControlBackground(*FInfo.Edit, FCanvas, FLayout.Outer.Moved(FOrigin));
}

void BarPainter::PaintBackground(TcxCanvas& destination) {
  const TRect& outer = FLayout.Outer;
  const bool transparent = FInfo.TransparentBackground;
  if (!transparent) {
    FCanvas.FillRectByColor(outer, FInfo.BackgroundColor);
  } else if (FInfo.IsInplace) {
    cxBitBltRect(FCanvas.GetBareHandle(), destination.GetBareHandle(), outer, SRCCOPY, FOrigin);
  } else {
    PaintParentBackground();
  }

  if (FInfo.NativeStyle && !FInfo.IsInplace && !transparent) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totProgress), FCanvas.GetBareHandle(),
                          FVertical ? PP_BARVERT : PP_BAR, kNormalThemeState, outer);
  }
  if (!FSettings.IsGlass()) return;
  if (FInfo.NativeStyle) FCanvas.SetClipRegion(TcxRegion::CreateRoundRect(outer, 2, 2), roSet);
  if (!transparent) {
    DrawGlass(FCanvas, outer, FVertical, FInfo.BackgroundColor, GlassProfile::kTrough);
  }
}

void BarPainter::ClipToFilledArea() {
  if (FInfo.NativeStyle && FSettings.IsGlass()) {
    const TRect& outer = FLayout.Outer;
    FCanvas.IntersectClipRect(FVertical
                                  ? TRect(outer.Left, FFilled.Top, outer.Right, FFilled.Bottom)
                                  : TRect(FFilled.Left, outer.Top, FFilled.Right, outer.Bottom));
  } else {
    FCanvas.IntersectClipRect(FFilled);
  }
  if (IsMovingMarquee()) {
    FFilled = FInfo.IsDesigning ? TRect() : FBlock;
    FCanvas.IntersectClipRect(FFilled);
  }
  if (!FSettings.HasLEDs()) return;
  for (int end = FLEDSize; end <= LengthOf(FFilled); end += FLEDSize) {
    FCanvas.ExcludeClipRect(Stretch(FFilled, end - kLEDGap, end));
  }
}

void BarPainter::FillGlass() {
  DrawGlass(FCanvas, FFilled, FVertical, FSettings.BeginColor, GlassProfile::kBar);
  if (FInfo.IsAnimating() && !FSettings.Marquee) DrawGlare(FCanvas, FFilled, FBlock, FVertical);
}

// A gradient spans the whole bar, so a colour marks a place and not a share of the filled part.
void BarPainter::FillSolid() {
  const TRect& outer = FLayout.Outer;
  const std::optional<TRect>& overload = FLayout.Overload;
  if (!FSettings.IsGradient()) {
    FCanvas.FillRectByColor(FLayout.Bar, FSettings.BeginColor);
    if (overload) FCanvas.FillRectByColor(*overload, FSettings.OverloadBeginColor);
    return;
  }
  FillGradient(outer, FSettings.BeginColor, FSettings.EndColor);
  if (overload) {
    FillGradient({overload->Left, outer.Top, outer.Right, overload->Bottom},
                 FSettings.OverloadBeginColor, FSettings.OverloadEndColor);
  }
}

void BarPainter::FillGradient(const TRect& rect, TColor begin, TColor end) {
  if (FVertical) std::swap(begin, end);
  dxGradientFillRect(FCanvas.GetBareHandle(), rect, begin, !FVertical, end);
}

// A slice from within the theme's chunk is stretched, which hides the chunk's ends and segments.
void BarPainter::FillThemed(Owned<TcxBitmap>& slice) {
  constexpr int kChunkMargin = 4;

  const TRect& bar = FLayout.Bar;
  if (bar.IsEmpty()) return;
  const TRect sliceRect = FVertical ? TRect(0, 0, bar.Width(), 1) : TRect(0, 0, 1, bar.Height());
  if (!slice || slice->GetClientRect() != sliceRect) {
    slice = New<TcxBitmap>(sliceRect);
    dxDrawThemeBackground(dxOpenThemeForObjectType(totProgress),
                          slice->GetcxCanvas().GetBareHandle(), FVertical ? PP_CHUNKVERT : PP_CHUNK,
                          kNormalThemeState, Stretch(sliceRect, -kChunkMargin, 1 + kChunkMargin));
  }
  FCanvas.GetCanvas().StretchDraw(bar, slice.get());
}

void BarPainter::DrawBevels() {
  if (FSettings.BarBevelOuter == cxbvNone || FFilled.IsEmpty()) return;
  if (!FSettings.HasLEDs()) return DrawBevel(FFilled);

  const int length = LengthOf(FFilled);
  for (int start = 0; start < length; start += FLEDSize) {
    const int end = start + FLEDSize;
    DrawBevel(Stretch(FFilled, start, end <= length ? end - kLEDGap : length));
  }
}

void BarPainter::DrawBevel(const TRect& rect) {
  const bool lowered = FSettings.BarBevelOuter == cxbvLowered;
  FCanvas.DrawEdge(rect, lowered, lowered);
}

// Writes the text in the middle of the area, with the canvas's font turned as the settings say.
void WriteCentred(const TcxCustomProgressBarViewInfo& info, TcxCanvas& canvas, const TRect& area,
                  std::wstring_view text, TColor color) {
  constexpr int kDownwards = 270;

  canvas.SetFont(*info.Font);
  canvas.GetFont().SetColor(color);
  canvas.GetBrush().SetStyle(bsClear);
  const TSize size = canvas.TextSize(text);
  if (info.GetSettings().TextOrientation == cxorHorizontal) {
    const TRect box = area.Centered(size);
    canvas.GetCanvas().TextOut(box.Left, box.Top, text);
  } else {
    const TRect box = area.Centered({size.cy, size.cx});
    canvas.SetFontAngle(kDownwards);
    canvas.GetCanvas().TextOut(box.Right, box.Top, text);
    canvas.SetFontAngle(0);
  }
}

}  // namespace

void PaintProgressBar(TcxCustomProgressBarViewInfo& info, TcxCanvas& buffer, TcxCanvas& destination,
                      Owned<TcxBitmap>& chunkSlice) {
  BarPainter painter(info, buffer);
  if (info.SkinPainter) {
    painter.PaintSkinned();
  } else {
    painter.Paint(destination, chunkSlice);
  }
}

void PaintProgressText(const TcxCustomProgressBarViewInfo& info, TcxCanvas& buffer) {
  const std::wstring text = info.GetShownText();
  if (text.empty()) return;

  const TRect area = info.GetLayout().Outer.MovedTo({});
  if (info.SkinPainter) {
    const TColor color = cxColorOr(info.SkinPainter->GetProgressTextColor(), info.TextColor);
    WriteCentred(info, buffer, area, text, color);
  } else if (info.GetSettings().SolidTextColor) {
    WriteCentred(info, buffer, area, text, info.TextColor);
  } else {
    const auto mask = New<TcxBitmap>(area);
    mask->GetcxCanvas().FillRectByColor(area, clBlack);
    WriteCentred(info, mask->GetcxCanvas(), area, text, clWhite);
    cxDrawBitmapToDC(buffer.GetBareHandle(), *mask, area, SRCINVERT);
  }
}

}  // namespace trovana::ui
