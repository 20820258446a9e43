#include "trovana/ui/editors-extra/progress/progress_view_data.h"

#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/text/text_view_data.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

using ViewInfo = TcxCustomProgressBarViewInfo;

constexpr double kPreviewValue = 30;

// The room that the theme's frame takes.
TRect ThemedMargins(const ViewInfo& info) {
  if (info.IsInplace) return {2, 2, 2, 2};
  return info.GetSettings().IsGlass() ? TRect(1, 1, 1, 1) : TRect(3, 3, 2, 2);
}

// The bar grows rightwards or upwards in it.
TRect ContentRect(const ViewInfo& info) {
  const int border = info.GetSettings().BorderWidth;
  const TRect frame = info.NativeStyle ? info.Bounds.Inset(ThemedMargins(info)) : info.BorderArea;
  return frame.Inflated(-border, -border);
}

TcxProgressBarLayout LayOut(const ViewInfo& info) {
  const TcxProgressBarSettings& settings = info.GetSettings();
  const bool vertical = settings.IsVertical();
  const TRect content = ContentRect(info);
  const int length = vertical ? content.Height() : content.Width();
  const auto offsetOf = [&](double value) { return info.GetLengthUpTo(value, length); };
  const auto between = [&](int from, int to) {
    return vertical ? TRect(content.Left, content.Bottom - to, content.Right, content.Bottom - from)
                    : TRect(content.Left + from, content.Top, content.Left + to, content.Bottom);
  };

  TcxProgressBarLayout layout;
  const bool ownFrame = info.NativeStyle || info.IsInplace || info.SkinPainter;
  layout.Outer = ownFrame ? info.Bounds : info.BorderArea;

  const int block = info.GetAnimationBlockSize();
  layout.Block =
      vertical
          ? TRect::FromBounds(content.Left, info.Bounds.Top - block / 2, content.Width(), block)
          : TRect::FromBounds(content.Left - block / 2, content.Top, block, content.Height());

  if (settings.Marquee) {
    layout.Bar = content;
    return layout;
  }
  const int filled = offsetOf(info.Position);
  layout.Bar = between(0, filled);
  if (settings.ShowOverload && !info.NativeStyle && info.Position >= settings.OverloadValue) {
    const int threshold = offsetOf(settings.OverloadValue);
    layout.Bar = between(0, threshold);
    layout.Overload = between(threshold, std::min(filled, length));
  }
  if (settings.ShowPeak) {
    const int peak = std::min(offsetOf(settings.PeakValue), length - settings.PeakSize);
    layout.Peak = between(peak, peak + settings.PeakSize);
  }
  return layout;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomProgressBarViewData)

void TcxCustomProgressBarViewData::EditValueToDrawValue(TcxCanvas&, const Variant& editValue,
                                                        TcxCustomEditViewInfo& viewInfo) {
  auto& info = static_cast<ViewInfo&>(viewInfo);
  info.Position = PreviewMode ? kPreviewValue : GetProperties()->ValueToPosition(editValue);
  GetProperties()->ClampPosition(info);
}

void TcxCustomProgressBarViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                             TcxContainerButton button, TShiftState shift,
                                             TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  const bool measuring = bounds.Right == INT_MAX || bounds.Bottom == INT_MAX;
  if (measuring) return;

  auto& info = static_cast<ViewInfo&>(viewInfo);
  CalculateBordersAndColors(info);
  info.Font = &Style->GetDisplayFont();
  CalculateViewInfoProperties(info);
  info.NativeStyle = NativeStyle && dxThemeAvailableFor(totProgress);
  info.SetLayout(LayOut(info));
  info.UpdateTile(*GetProperties());
}

void TcxCustomProgressBarViewData::CalculateViewInfoProperties(ViewInfo& viewInfo) {
  TcxCustomProgressBarProperties& properties = *GetProperties();
  viewInfo.Min = properties.GetMin();
  viewInfo.Max = properties.GetMax();
  viewInfo.TransparentBackground =
      Edit && !IsInplace ? Edit->GetTransparent() : viewInfo.Transparent;

  TcxProgressBarSettings settings = properties.GetSettings();
  settings.PeakValue = properties.CalculatePeakValue(viewInfo.Position);
  viewInfo.SetSettings(settings);
}

TcxEditFixedSize TcxCustomProgressBarViewData::CalculateButtonsHeightCorrection(
    TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, const TcxEditSizeProperties& limits) {
  constexpr int kClassicFrameWidth = 4;
  constexpr int kTextGap = 3;

  const ScopedState state(canvas);
  const auto& info = static_cast<const ViewInfo&>(viewInfo);
  const TcxTextOutFlags flags = GetDrawTextFlags() - TcxTextOutFlags{cxtoWordBreak, cxtoSingleLine};
  const TSize line = GetTextEditContentSize(canvas, *this, {}, flags, limits, 1);

  TcxEditFixedSize size = Inherited::CalculateButtonsHeightCorrection(canvas, viewInfo, limits);
  size.NonClientSize.cx += std::max(info.GetLayout().Bar.Width(), 0) + kTextGap + line.cx;
  if (!IsInplace && !info.NativeStyle) size.NonClientSize.cx += kClassicFrameWidth;
  size.NonClientSize.cy += line.cy;
  return size;
}

}  // namespace trovana::ui
