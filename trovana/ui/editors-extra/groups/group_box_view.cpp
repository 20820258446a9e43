#include "trovana/ui/editors-extra/groups/group_box_view.h"

#include <vssym32.h>

#include "trovana/ui/editors-extra/groups/group_box.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {

namespace {

// How far a frame caption stands from the frame's corner.
constexpr int kCaptionOffset = 8;
constexpr int kCaptionGap = 3;
constexpr int kShadow = kContainerShadowWidth;
constexpr wchar_t kLineSample[] = L"Qq";
constexpr int kLeftCaptionAngle = 90;
constexpr int kRightCaptionAngle = 270;
constexpr int kOfficeMixPercent = 50;

// The horizontal and the vertical part of an alignment, as 0 near, 1 middle and 2 far.
std::pair<int, int> AlignmentParts(TcxCaptionAlignment alignment) {
  constexpr std::pair<int, int> kParts[] = {{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}, {0, 0},
                                            {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 1}};
  return kParts[Ord(alignment)];
}

TSize MeasureText(TFont& font, std::wstring_view text) {
  TcxCanvas& canvas = cxScreenCanvas();
  canvas.SetFont(font);
  return canvas.TextSize(text);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxGroupBoxButtonViewInfo)

TRect TcxGroupBoxButtonViewInfo::CalculateGlyphBounds(const TRect& bounds, TSize glyphSize,
                                                      TAlignment captionAlignment) {
  const int top = bounds.Top + (bounds.Height() - glyphSize.cy) / 2;
  const int left = captionAlignment == taRightJustify ? bounds.Left : bounds.Right - glyphSize.cx;
  return TRect::FromBounds(left, top, glyphSize.cx, glyphSize.cy);
}

TROVANA_DEFINE_CLASS(TcxGroupBoxViewInfo)

ClassRef<TcxEditButtonViewInfo> TcxGroupBoxViewInfo::GetButtonViewInfoClass() const {
  return ClassOf<TcxGroupBoxButtonViewInfo>();
}

TcxCustomGroupBox* TcxGroupBoxViewInfo::GetGroupBox() const {
  return dynamic_cast<TcxCustomGroupBox*>(Edit);
}

bool TcxGroupBoxViewInfo::IsVerticalCaption() const {
  const TcxGroupBoxCaptionSide side = GroupBoxAlignmentToCaptionSide(Alignment);
  return !PanelMode && (side == gcsLeft || side == gcsRight);
}

void TcxGroupBoxViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  CaptionBand.Offset(dx, dy);
  CaptionTextRect.Offset(dx, dy);
}

TRect TcxGroupBoxViewInfo::GetFrameRect() const {
  if (PanelMode) return Shadow ? Bounds.Inset({0, 0, kShadow, kShadow}) : Bounds;
  TRect rect = BorderArea;
  GrowRectByBorderEdges(rect, BorderWidth, Edges);
  return rect;
}

void TcxGroupBoxViewInfo::PaintPanelBackground(TcxCanvas& canvas) {
  TcxCustomGroupBox* box = GetGroupBox();
  TRect frame = GetFrameRect();
  const TcxCustomLookAndFeelPainter& painter = box->LookAndFeelPainter();
  if (BorderStyle != cbsNone) frame.Inflate(-painter.BorderSize(), -painter.BorderSize());
  if (box->DoCustomDrawContentBackground(canvas, frame, painter)) return;
  if (Transparent) {
    const ScopedClipRegion clip(canvas, frame);
    cxDrawTransparentControlBackground(*box, canvas, frame);
    return;
  }
  // The gradient look also counts as native when themes are there, but its own kind decides.
  if (painter.GetLookAndFeelStyle() == lfsOffice11) {
    switch (OfficeBackgroundKind) {
      case pobkGradient:
        return painter.PaintPanelBackground(canvas, *box, frame, Office11SchemeBackgroundColor1(),
                                            Office11SchemeBackgroundColor2());
      case pobkOffice11Color:
        return painter.PaintPanelBackground(
            canvas, *box, frame,
            dxMixColors(Office11SchemeBackgroundColor1(), Office11SchemeBackgroundColor2(),
                        kOfficeMixPercent));
      case pobkStyleColor:
        break;
    }
    return painter.PaintPanelBackground(canvas, *box, frame, BackgroundColor);
  }
  if (NativeStyle) {
    if (box->IsNativeBackground()) return cxDrawThemeParentBackground(*box, canvas, frame);
    return painter.PaintPanelBackground(canvas, *box, frame, BackgroundColor);
  }
  // The whole box, as for a frame caption: an etched frame leaves two corners to the background.
  canvas.FillRectByColor(GetFrameRect(), BackgroundColor);
}

void TcxGroupBoxViewInfo::PaintBackground(TcxCanvas& canvas) {
  TcxCustomGroupBox* box = GetGroupBox();
  if (PanelMode) {
    if (Shadow) PaintContainerShadow(canvas, GetFrameRect());
    return PaintPanelBackground(canvas);
  }
  if (box->DoCustomDrawContentBackground(canvas, Bounds, box->LookAndFeelPainter())) return;
  if (NativeStyle) {
    const HTHEME theme = dxOpenThemeForObjectType(totButton);
    const int state = Enabled ? GBS_NORMAL : GBS_DISABLED;
    if (!box->IsNativeBackground()) {
      canvas.FillRectByColor(Bounds, BackgroundColor);
    } else if (dxIsThemeBackgroundPartiallyTransparent(theme, BP_GROUPBOX, state)) {
      cxDrawThemeParentBackground(*box, canvas, Bounds);
    } else {
      dxDrawThemeBackground(theme, canvas.GetHandle(), BP_GROUPBOX, state, Bounds);
    }
    return;
  }
  if (Shadow) PaintContainerShadow(canvas, GetFrameRect());
  if (Transparent) return;
  if (box->IsNativeBackground()) {
    cxDrawTransparentControlBackground(*box, canvas, Bounds);
  } else {
    canvas.FillRectByColor(Bounds, BackgroundColor);
  }
}

void TcxGroupBoxViewInfo::DrawCaption(TcxCanvas& canvas) {
  const ScopedClipRegion clip(canvas, CaptionBand);
  TcxCustomGroupBox* box = GetGroupBox();
  if (DisplayText.empty() || !CaptionFont) return;
  if (box && box->DoCustomDrawCaption(canvas, CaptionBand, box->LookAndFeelPainter())) return;
  canvas.SetFont(*CaptionFont);
  TColor color = TextColor;
  if (NativeStyle) {
    color = dxGetThemeColor(dxOpenThemeForObjectType(totButton), BP_GROUPBOX,
                            Enabled ? GBS_NORMAL : GBS_DISABLED, TMT_TEXTCOLOR)
                .value_or(color);
  }
  canvas.GetFont().SetColor(color);
  canvas.GetBrush().SetStyle(bsClear);
  const HDC dc = canvas.GetHandle();
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  if (IsVerticalCaption()) {
    const bool left = GroupBoxAlignmentToCaptionSide(Alignment) == gcsLeft;
    canvas.SetFontAngle(left ? kLeftCaptionAngle : kRightCaptionAngle);
    const TPoint origin = left ? TPoint(CaptionTextRect.Left, CaptionTextRect.Bottom - 1)
                               : TPoint(CaptionTextRect.Right, CaptionTextRect.Top + 1);
    ::ExtTextOutW(canvas.GetHandle(), origin.X, origin.Y, ETO_CLIPPED, CaptionTextRect.Native(),
                  DisplayText.c_str(), static_cast<UINT>(DisplayText.size()), nullptr);
    canvas.SetFontAngle(0);
  } else {
    TRect rect = CaptionTextRect;
    ::SetTextColor(dc, ColorToRGB(color));
    ::DrawTextW(canvas.GetHandle(), DisplayText.c_str(), static_cast<int>(DisplayText.size()),
                rect.Native(), CaptionFormat);
  }
  ::SetBkMode(canvas.GetHandle(), oldMode);
  canvas.GetBrush().SetStyle(bsSolid);
}

void TcxGroupBoxViewInfo::PaintFrame(TcxCanvas& canvas) {
  TRect rect = GetFrameRect();
  TcxCustomGroupBox* box = GetGroupBox();
  if (NativeStyle) {
    if (PanelMode) {
      if (BorderStyle != cbsNone && box) box->LookAndFeelPainter().DrawBorder(canvas, rect);
      return;
    }
    TRect frame = Bounds;
    switch (GroupBoxAlignmentToCaptionSide(Alignment)) {
      case gcsTop:
        frame.Top = CaptionHalfHeight;
        break;
      case gcsBottom:
        frame.Bottom -= CaptionHalfHeight;
        break;
      case gcsLeft:
        frame.Left = CaptionHalfHeight;
        break;
      case gcsRight:
        frame.Right -= CaptionHalfHeight;
        break;
      case gcsNone:
        break;
    }
    dxDrawThemeBackground(dxOpenThemeForObjectType(totButton), canvas.GetHandle(), BP_GROUPBOX,
                          Enabled ? GBS_NORMAL : GBS_DISABLED, frame);
    return;
  }
  if (SkinPainter) return;
  switch (BorderStyle) {
    case cbsSingle:
      canvas.FrameRect(rect, BorderColor, 1, Edges);
      break;
    case cbsThick:
      canvas.FrameRect(rect, BorderColor, 2, Edges);
      break;
    case cbsFlat:
      canvas.FrameRect(rect, clBtnShadow, 1, Edges);
      canvas.FrameRect(rect.Inflated(-1, -1), clBtnHighlight, 1, Edges);
      break;
    case cbs3D:
      if (Ctl3D) {
        const TRect etched(rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1);
        canvas.FrameRect(etched, clBtnShadow, 1, Edges);
        canvas.FrameRect(etched.Moved(1, 1), clBtnHighlight, 1, Edges);
      } else {
        canvas.FrameRect(rect, clWindowFrame, 1, Edges);
        canvas.FrameRect(rect.Inflated(-1, -1), BackgroundColor, 1, Edges);
      }
      break;
    default:
      break;
  }
}

void TcxGroupBoxViewInfo::PaintContent(TcxCanvas& canvas) {
  if (IsInplace || !GetGroupBox()) {
    if (!DrawCustomBackground(canvas)) canvas.FillRectByColor(Bounds, BackgroundColor);
    return;
  }
  PaintBackground(canvas);
  const ScopedClipRegion clip(canvas);
  DrawCaption(canvas);
  if (!PanelMode) canvas.ExcludeClipRect(CaptionBand);
  PaintFrame(canvas);
}

TROVANA_DEFINE_CLASS(TcxGroupBoxViewData)

TcxCustomGroupBox* TcxGroupBoxViewData::GetGroupBox() const {
  return dynamic_cast<TcxCustomGroupBox*>(Edit);
}

TcxCaptionAlignment TcxGroupBoxViewData::GetAlignment() const {
  const TcxCustomGroupBox* box = GetGroupBox();
  return box ? box->GetAlignment() : alTopLeft;
}

bool TcxGroupBoxViewData::IsPanelMode() const {
  const TcxCustomGroupBox* box = GetGroupBox();
  return box && box->IsPanelMode();
}

TFont& TcxGroupBoxViewData::GetCaptionFont() const {
  const TcxCustomGroupBox* box = GetGroupBox();
  return box ? box->GetCaptionFont() : Style->GetDisplayFont();
}

std::wstring TcxGroupBoxViewData::GetCaptionText() const {
  const TcxCustomGroupBox* box = GetGroupBox();
  return box ? box->GetCaptionText() : std::wstring();
}

int TcxGroupBoxViewData::GetCaptionHalfHeight() const {
  return MeasureText(GetCaptionFont(), kLineSample).cy / 2;
}

TcxContainerStateFlags TcxGroupBoxViewData::GetContainerState(const TRect&, TPoint,
                                                              TcxContainerButton, TShiftState,
                                                              bool) const {
  return Enabled ? cstNormal : cstDisabled;
}

TColor TcxGroupBoxViewData::GetBorderColor() const {
  const TcxEditBorderStyle border = Style->GetBorderStyle();
  if (border != ebsUltraFlat && border != ebsOffice11) return Style->GetBorderColor();
  return Enabled ? GetEditHotBorderColor(border == ebsOffice11) : clBtnShadow;
}

bool TcxGroupBoxViewData::IsNativeStyleAvailable(const TcxLookAndFeel* lookAndFeel) const {
  const bool wanted = lookAndFeel->GetNativeStyle() || lookAndFeel->GetKind() == lfOffice11;
  return wanted && dxThemeAvailableFor(totEdit) && !lookAndFeel->GetSkinPainter();
}

bool TcxGroupBoxViewData::HasShadow() const {
  if (NativeStyle || Style->GetLookAndFeel()->GetSkinPainter()) return false;
  const TcxGroupBoxCaptionSide side = GroupBoxAlignmentToCaptionSide(GetAlignment());
  return Inherited::HasShadow() && (IsPanelMode() || side == gcsTop || side == gcsLeft);
}

TRect TcxGroupBoxViewData::CalculateBorderExtent() const {
  TRect extent = Inherited::CalculateBorderExtent();
  if (IsInplace || IsPanelMode() || GetAlignment() == alCenterCenter) return extent;
  const int half = GetCaptionHalfHeight();
  switch (GroupBoxAlignmentToCaptionSide(GetAlignment())) {
    case gcsTop:
      extent.Top = half + 1;
      break;
    case gcsBottom:
      extent.Bottom = half + 1;
      break;
    case gcsLeft:
      extent.Left = half;
      break;
    case gcsRight:
      extent.Right = half;
      break;
    case gcsNone:
      break;
  }
  return extent;
}

TRect TcxGroupBoxViewData::GetEditClientExtent(TcxCanvas&, const TcxCustomEditViewInfo&) const {
  TRect extent = Inherited::CalculateBorderExtent();
  if (IsInplace || IsPanelMode() || GetAlignment() == alCenterCenter) return extent;
  const int line = MeasureText(GetCaptionFont(), kLineSample).cy + extent.Top + kCaptionGap;
  switch (GroupBoxAlignmentToCaptionSide(GetAlignment())) {
    case gcsTop:
      extent.Top = line;
      break;
    case gcsBottom:
      extent.Bottom = line;
      break;
    case gcsLeft:
      extent.Left = line;
      break;
    case gcsRight:
      extent.Right = line;
      break;
    case gcsNone:
      break;
  }
  return extent;
}

void TcxGroupBoxViewData::CalculateCaptionRect(TcxGroupBoxViewInfo& info) const {
  info.CaptionBand = info.CaptionTextRect = {};
  if (info.DisplayText.empty()) return;
  const TSize size = MeasureText(GetCaptionFont(), info.DisplayText);
  const int cx = size.cx;
  const int cy = size.cy;
  const int s = info.Shadow ? kShadow : 0;
  const int w = info.Bounds.Width();
  const int h = info.Bounds.Height();
  const TcxCaptionAlignment alignment = info.Alignment;
  TRect rect(kCaptionOffset, 0, kCaptionOffset + cx, cy);
  switch (GroupBoxAlignmentToCaptionSide(alignment)) {
    case gcsTop:
    case gcsBottom:
    case gcsNone: {
      const int part = AlignmentParts(alignment).first;
      if (part == 1) rect = TRect::FromBounds((w - s - cx) / 2, 0, cx, cy);
      if (part == 2) rect = TRect::FromBounds(w - kCaptionOffset - s - cx, 0, cx, cy);
      if (GroupBoxAlignmentToCaptionSide(alignment) == gcsBottom) {
        rect.Top = h - cy;
        rect.Bottom = h;
      } else if (alignment == alCenterCenter) {
        rect.Top = (h - s - cy) / 2;
        rect.Bottom = rect.Top + cy;
      }
      break;
    }
    case gcsLeft: {
      int top = kCaptionOffset;
      int bottom = kCaptionOffset + cx + 1;
      if (alignment == alLeftCenter) {
        bottom = h - s - (h - s - cx) / 2;
        top = bottom - cx - 1;
      } else if (alignment == alLeftBottom) {
        bottom = h - s - kCaptionOffset;
        top = bottom - cx - 1;
      }
      rect = TRect(0, top, cy, bottom);
      break;
    }
    case gcsRight: {
      int top = kCaptionOffset;
      if (alignment == alRightCenter) top = (h - cx) / 2;
      if (alignment == alRightBottom) top = h - kCaptionOffset - cx;
      rect = TRect(w - cy, top, w, top + cx);
      break;
    }
  }
  info.CaptionBand = info.CaptionTextRect = rect.Moved(info.Bounds.TopLeft());
}

void TcxGroupBoxViewData::CalculatePanelCaption(TcxGroupBoxViewInfo& info) const {
  const TcxCustomGroupBox& box = *GetGroupBox();
  const TcxPanelStyle& panel = *box.GetPanelStyle();
  const TcxCaptionAlignment alignment = info.Alignment;
  const auto [horizontal, vertical] = AlignmentParts(alignment);
  const int border = GetContainerBorderWidth(info.BorderStyle);
  const int indent = panel.GetCaptionIndent();
  const int centred = TcxPanelStyle::kMinCaptionIndent;
  TRect indents(border, border, border, border);
  if (horizontal == 0) indents.Left += indent;
  if (horizontal == 2) indents.Right += indent;
  if (horizontal == 1) indents.Left += centred, indents.Right += centred;
  if (vertical == 0) indents.Top += indent;
  if (vertical == 2) indents.Bottom += indent;
  if (vertical == 1) indents.Top += centred, indents.Bottom += centred;

  info.CaptionFormat = std::array<UINT, 3>{DT_LEFT, DT_CENTER, DT_RIGHT}[horizontal] |
                       std::array<UINT, 3>{DT_TOP, DT_VCENTER, DT_BOTTOM}[vertical] |
                       (panel.GetWordWrap() ? DT_WORDBREAK : DT_SINGLELINE);
  const TRect frame = info.Shadow ? info.Bounds.Inset({0, 0, kShadow, kShadow}) : info.Bounds;
  const TRect inner = frame.Inset(indents);
  if (info.DisplayText.empty() || inner.IsEmpty()) {
    info.CaptionBand = info.CaptionTextRect = {};
    return;
  }
  TcxCanvas& canvas = cxScreenCanvas();
  canvas.SetFont(GetCaptionFont());
  TRect measured = inner;
  ::DrawTextW(canvas.GetHandle(), info.DisplayText.c_str(),
              static_cast<int>(info.DisplayText.size()), measured.Native(),
              (info.CaptionFormat & (DT_WORDBREAK | DT_SINGLELINE)) | DT_CALCRECT);
  TRect rect = TRect::FromBounds(inner.TopLeft(), measured.Size());
  if (horizontal == 1) rect.Offset((inner.Width() - rect.Width()) / 2, 0);
  if (horizontal == 2) rect.Offset(inner.Right - rect.Right, 0);
  if (vertical == 2) rect.Offset(0, inner.Bottom - rect.Bottom);
  if (vertical == 1) rect.Offset(0, (inner.Height() - rect.Height()) / 2);
  info.CaptionBand = info.CaptionTextRect = rect.Intersection(inner);
}

void TcxGroupBoxViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                    TcxContainerButton button, TShiftState shift,
                                    TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  if (TcxCustomGroupBox* box = GetGroupBox()) box->UpdateCaptionText();
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  auto& info = static_cast<TcxGroupBoxViewInfo&>(viewInfo);
  const TcxCustomGroupBox* box = GetGroupBox();
  info.Alignment = GetAlignment();
  info.PanelMode = IsPanelMode();
  info.DisplayText = GetCaptionText();
  info.CaptionFont = &GetCaptionFont();
  info.CaptionFormat = DT_SINGLELINE;
  info.CaptionHalfHeight = GetCaptionHalfHeight();
  info.Ctl3D = !box || box->GetCtl3D();
  info.Transparent = box && box->GetTransparent();
  if (box) info.OfficeBackgroundKind = box->GetPanelStyle()->GetOfficeBackgroundKind();
  if (bounds.Right == INT_MAX || bounds.Bottom == INT_MAX) return;
  if (info.PanelMode) {
    CalculatePanelCaption(info);
  } else {
    CalculateCaptionRect(info);
  }
}

}  // namespace trovana::ui
