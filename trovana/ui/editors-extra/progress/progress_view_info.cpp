#include "trovana/ui/editors-extra/progress/progress_view_info.h"

#include <cmath>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/editors-extra/progress/progress_painter.h"
#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/support/edit_drawing.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"

namespace trovana::ui {
namespace {

constexpr int kAnimationInterval = 30;
constexpr int kPixelsPerSpeed = 2;

// An empty range does not clamp the position, so the arithmetic on it has no bounds.
int TruncateSafely(double value) {
  constexpr double kLimit = INT_MAX / 4;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

void TcxProgressBarLayout::Offset(int dx, int dy) {
  Outer.Offset(dx, dy);
  Bar.Offset(dx, dy);
  if (Overload) Overload->Offset(dx, dy);
  if (Peak) Peak->Offset(dx, dy);
  Block.Offset(dx, dy);
}

TROVANA_DEFINE_CLASS(TcxCustomProgressBarViewInfo)

void TcxCustomProgressBarViewInfo::SetSettings(const TcxProgressBarSettings& value) {
  const bool restart =
      value.AnimationPath != FSettings.AnimationPath || value.Marquee != FSettings.Marquee ||
      value.Orientation != FSettings.Orientation || value.BarStyle != FSettings.BarStyle;
  FSettings = value;
  if (restart || IsAnimating() != IsAnimationWanted()) StartAnimation();
}

void TcxCustomProgressBarViewInfo::UpdateTile(const TcxCustomProgressBarProperties& properties) {
  if (FTile && FSettings.IsTiled() && FTileRevision == properties.GetForegroundImageRevision()) {
    return;
  }
  FTile.reset();
  FTileRevision = properties.GetForegroundImageRevision();
  if (!FSettings.IsTiled() || properties.GetForegroundImage()->IsEmpty()) return;

  FTile = New<TBitmap>();
  FTile->Assign(properties.GetForegroundImage());
  if (!FSettings.TransparentImage) return;

  auto composite = New<TcxBitmap>(FTile->GetBounds());
  FTile->SetTransparent(true);
  composite->GetcxCanvas().FillRectByColor(composite->GetClientRect(), BackgroundColor);
  composite->GetcxCanvas().Draw(0, 0, FTile.get());
  FTile = std::move(composite);
}

int TcxCustomProgressBarViewInfo::GetLengthUpTo(double value, int length) const {
  return TruncateSafely((value - Min) * std::max(length, 0) / GetRange());
}

int TcxCustomProgressBarViewInfo::GetPercentDone() const {
  constexpr int kWhole = 100;
  const double percent = std::nearbyint((GetFilledValue() - Min) * kWhole / GetRange());
  return std::min(TruncateSafely(percent), kWhole);
}

std::wstring TcxCustomProgressBarViewInfo::GetShownText() const {
  if (!FSettings.ShowText) return {};
  if (FSettings.Marquee || FSettings.ShowTextStyle == cxtsText) return FSettings.Text;
  if (FSettings.ShowTextStyle == cxtsPosition) return FloatToStr(Position);
  return IntToStr(GetPercentDone()) + kProgressPercentSuffix;
}

TRect TcxCustomProgressBarViewInfo::GetAnimationBlock() const {
  return FSettings.IsVertical() ? FLayout.Block.Moved(0, FAnimationOffset)
                                : FLayout.Block.Moved(FAnimationOffset, 0);
}

void TcxCustomProgressBarViewInfo::StartAnimation() {
  FAnimationTimer.reset();
  if (!IsAnimationWanted()) return;
  FAnimationTimer = cxStartTimer(kAnimationInterval, {this, &Self::AnimationTick});
  ResetAnimation();
}

void TcxCustomProgressBarViewInfo::PaintBar(TcxCanvas& canvas) {
  const TRect& outer = FLayout.Outer;
  if (outer.IsEmpty()) return;
  if (!FPaintBitmap || FPaintBitmap->GetClientRect().Size() != outer.Size()) {
    FPaintBitmap = New<TcxBitmap>(outer);
  }
  TcxCanvas& buffer = FPaintBitmap->GetcxCanvas();
  PaintProgressBar(*this, buffer, canvas, FChunkSlice);
  PaintText(buffer);
  cxBitBltRect(canvas.GetBareHandle(), buffer.GetBareHandle(), outer);
}

void TcxCustomProgressBarViewInfo::PaintText(TcxCanvas& canvas) {
  PaintProgressText(*this, canvas);
}

void TcxCustomProgressBarViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  FLayout.Offset(dx, dy);
}

void TcxCustomProgressBarViewInfo::Paint(TcxCanvas& canvas) {
  // A cell's bar covers the whole cell, and a themed or skinned one brings its own frame.
  if (!IsInplace && !NativeStyle && !SkinPainter) {
    const ScopedClipRegion clip(canvas);
    canvas.ExcludeClipRect(FLayout.Outer);
    DrawEditBackgroundAndButtons(canvas, *this, true, efkPlain);
  }
  PaintBar(canvas);
}

bool TcxCustomProgressBarViewInfo::IsAnimationWanted() const {
  return (FSettings.Marquee || FSettings.IsGlass()) && FSettings.AnimationSpeed > 0 &&
         !IsDesigning && !IsInplace;
}

// Between which offsets the filled part lies.
std::pair<int, int> TcxCustomProgressBarViewInfo::GetAnimationLimits() const {
  if (!FSettings.IsVertical()) return {0, GetLengthUpTo(GetFilledValue(), Bounds.Width())};
  return {Bounds.Height() - GetLengthUpTo(GetFilledValue(), Bounds.Height()), Bounds.Height()};
}

void TcxCustomProgressBarViewInfo::ResetAnimation() {
  const int halfBlock = GetAnimationBlockSize() / 2;
  const int direction = GetAnimationDirection();
  const int sign = FSettings.IsVertical() ? -1 : 1;
  const bool entersFromOutside = FSettings.AnimationPath == cxapCycle && direction > 0;
  const auto [start, end] = GetAnimationLimits();

  FAnimationStep = sign * direction;
  FAnimationOffset =
      sign * (entersFromOutside ? -halfBlock : halfBlock) + (FAnimationStep > 0 ? start : end);
}

void TcxCustomProgressBarViewInfo::AnimationTick(TObject*) {
  if (FRestartDelayTimer) return;
  StepAnimation();
  if (Edit) Edit->InvalidateRect(FLayout.Outer, false);
}

void TcxCustomProgressBarViewInfo::StepAnimation() {
  FAnimationOffset += kPixelsPerSpeed * FSettings.AnimationSpeed * FAnimationStep;

  const int halfBlock = GetAnimationBlockSize() / 2;
  const auto [start, end] = GetAnimationLimits();
  if (FSettings.AnimationPath == cxapCycle) {
    if (FAnimationOffset <= end + halfBlock && FAnimationOffset >= start - halfBlock) return;
    ResetAnimation();
  } else {
    const bool forward = FAnimationStep > 0;
    if (forward ? FAnimationOffset <= end - halfBlock : FAnimationOffset >= start + halfBlock)
      return;
    FAnimationStep = -FAnimationStep;
    FAnimationOffset += forward ? -1 : 1;
  }
  StartRestartDelay();
}

void TcxCustomProgressBarViewInfo::StartRestartDelay() {
  if (FSettings.AnimationRestartDelay == 0) return;
  const auto delay = std::min<std::uint32_t>(FSettings.AnimationRestartDelay, INT_MAX);
  FRestartDelayTimer =
      cxStartTimer(static_cast<int>(delay), [this](TObject*) { FRestartDelayTimer.reset(); });
}

}  // namespace trovana::ui
