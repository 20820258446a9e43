#include "trovana/ui/editors-extra/check_box/check_box_view.h"

#include <vssym32.h>

#include "trovana/ui/editors-extra/check_box/check_box.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/text/text_view_data.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

using ViewInfo = TcxCustomCheckBoxViewInfo;

// The gap between the check and its caption.
constexpr int kCaptionGap = 3;
// The room around the check of a check box that stands alone.
constexpr int kStandaloneCheckMargin = 2;
constexpr int kInplaceCheckMargin = 2;
constexpr wchar_t kSampleText[] = L"Gg";

// The check's border by the editor's border style, when the check is focused or under the mouse.
constexpr TcxContainerBorderStyle kHotCheckBorderStyles[] = {
    cbsFlat, cbsThick, cbsThick, cbs3D, cbs3D, cbsUltraFlat, cbsOffice11};

bool IsMeasuring(const TRect& bounds) {
  return bounds.Right == INT_MAX || bounds.Bottom == INT_MAX;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomCheckBoxViewInfo)

bool TcxCustomCheckBoxViewInfo::IsCaptionEnabled() const {
  return IsInnerControlAware || Enabled || TextColorAssigned || NativeStyle;
}

void TcxCustomCheckBoxViewInfo::DrawText(TcxCanvas& canvas) {
  canvas.SetFont(*Font);
  canvas.GetFont().SetColor(TextColor);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(DisplayText, TextBounds, DrawTextFlags, IsCaptionEnabled());
  canvas.GetBrush().SetStyle(bsSolid);
}

// Without a glyph, a skin or a see-through theme part the check paints its whole rectangle.
bool TcxCustomCheckBoxViewInfo::CheckCoversItsRect() const {
  if (SkinPainter || GlyphUsable) return false;
  if (!NativeStyle) return true;
  return !dxIsThemeBackgroundPartiallyTransparent(dxOpenThemeForObjectType(totButton), BP_CHECKBOX,
                                                  CheckThemeStateId(State, VisualState));
}

void TcxCustomCheckBoxViewInfo::PaintContent(TcxCanvas& canvas) {
  const bool transparent = HasTransparentBackground();
  {
    const ScopedClipRegion clip(canvas);
    if (!transparent || CheckCoversItsRect()) {
      canvas.ExcludeClipRect(CheckRect.Inflated(-CheckBorderOffset, -CheckBorderOffset));
    }
    DrawBackgroundArea(canvas, Bounds);
  }
  PaintEditCheck(canvas, {.Bounds = CheckRect,
                          .State = State,
                          .VisualState = VisualState,
                          .Glyph = Glyph,
                          .GlyphCount = GlyphCount,
                          .BorderStyle = CheckBorderStyle,
                          .NativeStyle = NativeStyle,
                          .BorderColor = BorderColor,
                          .BackgroundColor = BackgroundColor,
                          .DrawBackground = !transparent,
                          .IsDesigning = IsDesigning,
                          .Focused = Focused,
                          .GrayedAllowed = true,
                          .SkinPainter = SkinPainter,
                          .NullStyle = NullStyle});
  if (Alignment != taCenter) DrawText(canvas);
  if (!FocusRect.IsEmpty()) canvas.DrawFocusRect(FocusRect);
}

void TcxCustomCheckBoxViewInfo::Assign(const TcxContainerViewInfo* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    VisualState = other->VisualState;
    State = other->State;
  }
}

bool TcxCustomCheckBoxViewInfo::DiffersInCheck(const TcxContainerViewInfo* other) const {
  const auto* check = dynamic_cast<const Self*>(other);
  return check && (check->VisualState != VisualState || check->State != State);
}

TcxRegion TcxCustomCheckBoxViewInfo::BuildUpdateRegion(const TcxContainerViewInfo* previous) const {
  TcxRegion region = Inherited::BuildUpdateRegion(previous);
  if (DiffersInCheck(previous)) region.Combine(CheckRect, roAdd);
  return region;
}

void TcxCustomCheckBoxViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  CheckRect.Offset(dx, dy);
  FocusRect.Offset(dx, dy);
}

bool TcxCustomCheckBoxViewInfo::RepaintChanges(TWinControl& control, const TRect& innerEditRect,
                                               const TcxCustomEditViewInfo* previous) {
  if (!control.HandleAllocated()) return false;
  const bool changed = Inherited::RepaintChanges(control, innerEditRect, previous);
  if (!previous || !DiffersInCheck(previous)) return changed;
  InvalidateRectOutside(control.GetHandle(), CheckRect.Moved(Left, Top), {}, false);
  return true;
}

TROVANA_DEFINE_CLASS(TcxCustomCheckBoxViewData)

bool TcxCustomCheckBoxViewData::IsNativeStyleAvailable(const TcxLookAndFeel* lookAndFeel) const {
  return CanUseNativeTheme(lookAndFeel->GetNativeStyle(), totButton);
}

void TcxCustomCheckBoxViewData::EditValueToDrawValue(TcxCanvas&, const Variant& editValue,
                                                     TcxCustomEditViewInfo& viewInfo) {
  auto& info = static_cast<ViewInfo&>(viewInfo);
  info.State = PreviewMode ? cbsChecked : GetProperties()->GetState(editValue);
  if (!ShowsCaption()) info.DisplayText.clear();
}

TcxDrawTextFlags TcxCustomCheckBoxViewData::GetDrawTextFlags() const {
  const TcxCustomCheckBoxProperties& properties = *GetProperties();
  TcxDrawTextFlags flags{cxShowPrefix};
  flags.Include(properties.GetHorzAlignment() == taCenter ? cxAlignHCenter : cxAlignLeft);
  if (properties.GetMultiLine()) {
    flags += TcxDrawTextFlags{cxWordBreak, cxDontClip};
  } else {
    flags.Include(cxSingleLine);
  }
  flags.Include(IsInplace || !properties.GetMultiLine() ? cxAlignVCenter : cxAlignTop);
  return flags;
}

TcxContainerBorderStyle TcxCustomCheckBoxViewData::CalculateCheckBorderStyle() const {
  const TcxEditBorderStyle style = Style->GetBorderStyle();
  const bool tracking = !IsDesigning && !IsInplace && Style->GetHotTrack();
  if (tracking && ContainerStateSet.ContainsAny({cstFocused, cstHot})) {
    return kHotCheckBorderStyles[Ord(style)];
  }
  return static_cast<TcxContainerBorderStyle>(style);
}

TcxCheckVisualState TcxCustomCheckBoxViewData::CalculateVisualState(const ViewInfo& viewInfo,
                                                                    TPoint point,
                                                                    TcxContainerButton button,
                                                                    TShiftState shift) const {
  if (!Enabled) return cvsDisabled;
  const auto* check = dynamic_cast<const TcxCustomCheckBox*>(Edit);
  if (check && check->IsSpaceKeyPressed()) return cvsPressed;
  if (IsDesigning || !viewInfo.BorderArea.Contains(point)) return cvsNormal;
  const TShiftState buttons = shift * TShiftState{ssLeft, ssRight, ssMiddle};
  if (buttons.IsEmpty()) return cvsHot;
  if (buttons == TShiftState{ssLeft} && (button == cmbLeft || viewInfo.VisualState == cvsPressed)) {
    return cvsPressed;
  }
  return cvsNormal;
}

void TcxCustomCheckBoxViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                          TcxContainerButton button, TShiftState shift,
                                          TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  auto& info = static_cast<ViewInfo&>(viewInfo);
  info.SelectedLook = false;
  info.PopupShown = false;
  info.DrawTextFlags = GetDrawTextFlags();
  if (IsMeasuring(bounds)) return;
  info.TextBounds = info.ClientRect.Inset(GetTextEditDrawTextOffsets(*this));
  if (Edit && ShowsCaption()) info.DisplayText = Edit->GetCaption();

  const TcxCustomCheckBoxProperties& properties = *GetProperties();
  const bool centred = IsInplace && !ShowsCaption() && !properties.GetUseAlignmentWhenInplace() &&
                       info.DisplayText.empty();
  info.Alignment = centred ? taCenter : properties.GetHorzAlignment();
  info.CheckBorderStyle = CalculateCheckBorderStyle();
  info.Glyph = properties.GetGlyphIfAny();
  info.GlyphCount = properties.GetGlyphCount();
  info.NullStyle = properties.GetNullStyle();
  info.GlyphUsable = HasCheckGlyph(info.Glyph, info.GlyphCount);
  info.CheckBorderOffset = CheckBorderOffset(info.CheckBorderStyle, info.NativeStyle,
                                             info.GlyphUsable, info.SkinPainter);
  info.TextColorAssigned = Style->IsValueAssigned(csvTextColor);

  CalculateCheckLayout(
      info, MeasureEditCheck(info.NativeStyle, info.Glyph, info.GlyphCount, info.SkinPainter));
  info.VisualState = CalculateVisualState(info, point, button, shift);
  CalculateFocusRect(canvas, info);
  if (IsInplace && info.CheckBorderStyle == cbsSingle) {
    const bool highlighted =
        info.VisualState == cvsHot || (IsDesigning && info.VisualState != cvsDisabled);
    info.BorderColor = highlighted ? clHighlight : clBtnShadow;
  }
}

void TcxCustomCheckBoxViewData::CalculateCheckLayout(ViewInfo& info, TSize checkSize) const {
  TRect& text = info.TextBounds;
  TRect check = info.ClientRect;
  text = info.ClientRect;
  if (IsInplace) {
    const TRect offsets = GetTextEditDrawTextOffsets(*this);
    if (info.Alignment == taLeftJustify) {
      text.Right -= kInplaceCheckMargin;
      if (!ShowsCaption()) check.Left += kInplaceCheckMargin;
    } else if (info.Alignment == taRightJustify) {
      text.Left += kInplaceCheckMargin;
      if (!ShowsCaption()) check.Right -= kInplaceCheckMargin;
    }
    text.Top += offsets.Top;
    text.Bottom -= offsets.Bottom;
  } else {
    text.Inflate(-kStandaloneCheckMargin, -kStandaloneCheckMargin);
    text.Top -= 1;
    check.Inflate(-kStandaloneCheckMargin, -kStandaloneCheckMargin);
  }
  if (checkSize.cy < check.Height()) {
    check.Top += (check.Height() - checkSize.cy) / 2;
    check.Bottom = check.Top + checkSize.cy;
  }
  if (checkSize.cx < check.Width()) {
    if (info.Alignment == taCenter) {
      check.Left += (check.Width() - checkSize.cx) / 2;
      check.Right = check.Left + checkSize.cx;
    } else if (info.Alignment == taRightJustify) {
      check.Left = check.Right - checkSize.cx;
      text.Right = check.Left - kCaptionGap;
    } else {
      check.Right = check.Left + checkSize.cx;
      text.Left = check.Right + kCaptionGap;
    }
  } else {
    text.Right = text.Left;
  }
  info.CheckRect = check.IsEmpty() ? TRect() : check;
  if (!info.IsCaptionEnabled() && !info.SkinPainter) {
    text.Right += 1;
    text.Bottom += 1;
  }
}

void TcxCustomCheckBoxViewData::CalculateFocusRect(TcxCanvas& canvas, ViewInfo& info) const {
  info.FocusRect = {};
  const bool centred = info.Alignment == taCenter;
  const bool wanted =
      centred ? IsInplace && info.PaintFlags.Contains(epfFocusRect) : ShowsCaption();
  if (!Focused || !wanted) return;
  if (centred) {
    info.FocusRect = info.ClientRect.Inflated(-1, -1);
  } else if (!info.DisplayText.empty()) {
    TRect rect = info.TextBounds;
    if (!GetProperties()->GetFullFocusRect()) {
      canvas.SetFont(*info.Font);
      rect = canvas.TextExtent(info.DisplayText, rect, info.DrawTextFlags);
    }
    rect.Inflate(1, 1);
    rect.Bottom += 1;
    info.FocusRect = rect;
  }
  if (info.FocusRect.IsEmpty()) return;
  TRect limit;
  if (centred) {
    limit = {info.FocusRect.Left, info.ClientRect.Top, info.FocusRect.Right,
             info.ClientRect.Bottom};
  } else {
    limit = info.TextBounds.Inflated(1, IsInplace ? 0 : 1);
    limit.Right = std::min(limit.Right, info.BorderArea.Right - 1);
  }
  info.FocusRect = info.FocusRect.Intersection(limit);
}

TcxEditFixedSize TcxCustomCheckBoxViewData::CalculateButtonsHeightCorrection(
    TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, const TcxEditSizeProperties& limits) {
  const auto& info = static_cast<const ViewInfo&>(viewInfo);
  const TcxCustomCheckBoxProperties& properties = *GetProperties();
  const TSize check = MeasureEditCheck(info.NativeStyle, properties.GetGlyphIfAny(),
                                       properties.GetGlyphCount(), info.SkinPainter);
  const int offset = CheckBorderOffset(
      CalculateCheckBorderStyle(), info.NativeStyle,
      HasCheckGlyph(properties.GetGlyphIfAny(), properties.GetGlyphCount()), info.SkinPainter);
  const std::wstring caption =
      Edit && ShowsCaption() ? cxStripHotkeyPrefixes(Edit->GetCaption()) : std::wstring();
  const bool sample = properties.GetHorzAlignment() == taCenter || IsInplace || caption.empty();

  TcxEditSizeProperties textLimits = limits;
  if (!Enabled && !NativeStyle && textLimits.Width > 0) --textLimits.Width;
  const TcxTextOutFlags flags =
      ConvertDrawTextToTextOutFlags(GetDrawTextFlags()) + TcxTextOutFlags{cxtoCharBreak};
  const TSize text = GetTextEditContentSize(
      canvas, *this, sample ? kSampleText : caption.c_str(),
      properties.GetMultiLine() ? flags : flags + cxtoSingleLine, textLimits, 0, false);

  TSize size = check;
  size.cx += 2 * kStandaloneCheckMargin;
  // A caption beside the check needs its own room.
  if (!sample) size.cx += kCaptionGap + text.cx + 1;
  size.cy += IsInplace ? 2 * (1 - offset) : 2 * kStandaloneCheckMargin;
  size.cy = std::max(size.cy, text.cy);

  TcxEditFixedSize fixed = Inherited::CalculateButtonsHeightCorrection(canvas, viewInfo, limits);
  fixed.NonClientSize.cx += size.cx;
  fixed.NonClientSize.cy += size.cy;
  return fixed;
}

}  // namespace trovana::ui
