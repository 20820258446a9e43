#include "trovana/ui/editors-extra/groups/group_box.h"

#include <optional>

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {

namespace {

constexpr int kShadow = kContainerShadowWidth;
constexpr wchar_t kVerticalFontName[] = L"Arial";

bool IsTrueType(TFont& font) {
  TcxCanvas& canvas = cxScreenCanvas();
  canvas.SetFont(font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(canvas.GetHandle(), &metrics);
  return metrics.tmPitchAndFamily & TMPF_TRUETYPE;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGroupBox)

void TcxCustomGroupBox::Publish(PropertyTable<Self>& table) {
  table.Offer("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(alTopLeft);
  table.Offer("PanelStyle", &Self::GetPanelStyle, &Self::SetPanelStyle);
  table.Offer("OnCustomDraw", &Self::OnCustomDraw);
  table.Offer("OnCustomDrawCaption", &Self::OnCustomDrawCaption);
  table.Offer("OnCustomDrawContentBackground", &Self::OnCustomDrawContentBackground);
}

void TcxCustomGroupBox::Initialize() {
  Inherited::Initialize();
  SetControlStyle(GetControlStyle() +
                  TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents});
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
  FCaptionFont = New<TFont>();
  SetTabStop(false);
  FPanelStyle = CreatePanelStyle();
  UpdateCaptionFont();
}

void TcxCustomGroupBox::Destroy() {
  FCaptionFont.reset();
  FPanelStyle.reset();
  Inherited::Destroy();
}

Owned<TcxPanelStyle> TcxCustomGroupBox::CreatePanelStyle() { return New<TcxPanelStyle>(this); }

TcxCustomEditPropertiesClass TcxCustomGroupBox::GetPropertiesClass() const {
  return ClassOf<TcxCustomGroupBoxProperties>();
}

void TcxCustomGroupBox::SetAlignment(TcxCaptionAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  PanelStyleChanged();
}

bool TcxCustomGroupBox::IsVerticalCaption() const {
  const TcxGroupBoxCaptionSide side = GroupBoxAlignmentToCaptionSide(FAlignment);
  return !IsPanelMode() && (side == gcsLeft || side == gcsRight);
}

bool TcxCustomGroupBox::IsNativeBackground() const {
  return GetViewInfo()->NativeStyle && GetParentBackground() && !IsInplace() && !GetTransparent();
}

void TcxCustomGroupBox::PanelStyleChanged() {
  if (!FPanelStyle || IsDestroying()) return;
  UpdateCaptionFont();
  UpdateCaptionText();
  RefreshContainerAtCursor(false);
  Realign();
  Invalidate();
}

void TcxCustomGroupBox::UpdateCaptionFont() {
  if (IsInplace() || !FCaptionFont) return;
  FCaptionFont->Assign(&GetActiveEditStyle()->GetDisplayFont());
  if (IsVerticalCaption() && !IsTrueType(*FCaptionFont)) FCaptionFont->SetName(kVerticalFontName);
}

void TcxCustomGroupBox::UpdateCaptionText() {
  const std::wstring caption = GetCaption();
  FCaptionText = IsVerticalCaption() ? cxStripHotkeyPrefixes(caption, true) : caption;
}

bool TcxCustomGroupBox::DoCustomDrawCaption(TcxCanvas& canvas, const TRect& rect,
                                            const TcxCustomLookAndFeelPainter& painter) {
  bool done = false;
  OnCustomDrawCaption(this, canvas, rect, painter, done);
  return done;
}

bool TcxCustomGroupBox::DoCustomDrawContentBackground(TcxCanvas& canvas, const TRect& rect,
                                                      const TcxCustomLookAndFeelPainter& painter) {
  bool done = false;
  OnCustomDrawContentBackground(this, canvas, rect, painter, done);
  return done;
}

bool TcxCustomGroupBox::NeedsRedrawOnResize() const {
  return GetViewInfo()->NativeStyle || GetViewInfo()->SkinPainter;
}

TcxContainerStyle* TcxCustomGroupBox::GetActiveStyle() const {
  return GetEnabled() ? GetStyle() : GetStyleDisabled();
}

TcxContainerStyleValues TcxCustomGroupBox::GetHiddenStyleValues() const {
  return Inherited::GetHiddenStyleValues() + csvHotTrack;
}

bool TcxCustomGroupBox::HasShadow() const {
  if (GetViewInfo()->NativeStyle || GetViewInfo()->SkinPainter) return false;
  const TcxGroupBoxCaptionSide side = GroupBoxAlignmentToCaptionSide(FAlignment);
  return Inherited::HasShadow() && (IsPanelMode() || side == gcsTop || side == gcsLeft);
}

bool TcxCustomGroupBox::HasNonNativeBorder() const {
  if (IsPanelMode() || !GetStyle()->GetTransparentBorder()) return false;
  return Inherited::HasNonNativeBorder();
}

TRect TcxCustomGroupBox::GetOuterBounds() const {
  TRect bounds = Inherited::GetOuterBounds();
  if (IsPanelMode()) {
    const TRect& all = GetViewInfo()->Bounds;
    return GetViewInfo()->Shadow ? all.Inset({0, 0, kShadow, kShadow}) : all;
  }
  switch (GroupBoxAlignmentToCaptionSide(FAlignment)) {
    case gcsTop:
      bounds.Top = 0;
      break;
    case gcsBottom:
      bounds.Bottom = GetHeight();
      break;
    case gcsLeft:
      bounds.Left = 0;
      break;
    case gcsRight:
      bounds.Right = GetWidth();
      break;
    case gcsNone:
      break;
  }
  return bounds;
}

void TcxCustomGroupBox::AdjustClientRect(TRect& rect) {
  if (IsDestroying()) return;
  const auto viewData = CreateViewData();
  rect = GetControlRect(this).Inset(viewData->GetEditClientExtent(GetCanvas(), *GetViewInfo()));
  if (IsPanelMode()) {
    const int width = FPanelStyle->GetBorderWidth();
    rect.Inflate(-width, -width);
  }
}

void TcxCustomGroupBox::Paint() {
  bool done = false;
  OnCustomDraw(this, done);
  if (!done) Inherited::Paint();
}

void TcxCustomGroupBox::ContainerStyleChanged(TObject* style) {
  UpdateCaptionFont();
  Inherited::ContainerStyleChanged(style);
}

void TcxCustomGroupBox::FontChanged() {
  Inherited::FontChanged();
  UpdateCaptionFont();
  Realign();
}

void TcxCustomGroupBox::TextChanged() {
  Inherited::TextChanged();
  UpdateCaptionText();
  RefreshContainerAtCursor(false);
  Invalidate();
}

void TcxCustomGroupBox::LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) {
  Inherited::LookAndFeelChanged(sender, changed);
  Invalidate();
}

void TcxCustomGroupBox::Resize() {
  if (NeedsRedrawOnResize() && HandleAllocated()) InvalidateWithChildren();
  Inherited::Resize();
}

bool TcxCustomGroupBox::HandleAccelerator(TMessage& message) {
  if (!IsAccel(message.WParamLo(), GetCaption()) || !CanFocus()) return false;
  FFocusingByAccelerator = true;
  SelectFirst();
  FFocusingByAccelerator = false;
  message.Result = 1;
  return true;
}

void TcxCustomGroupBox::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && HandleAccelerator(message)) return;
  // A drawing handler may free the box or its form; the paint, the platform's part of it included,
  // finishes with the whole box first.
  std::optional<DeferFree> paintDeferral;
  if (message.Msg == WM_PAINT || message.Msg == WM_PRINTCLIENT) paintDeferral.emplace(this);
  Inherited::Dispatch(message);
}

}  // namespace trovana::ui
