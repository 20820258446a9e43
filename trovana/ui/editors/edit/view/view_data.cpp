#include "trovana/ui/editors/edit/view/view_data.h"

#include <vssym32.h>
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/edit_drawing.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/composition.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr TRect kFullBorderExtent{kContainerMaxBorderWidth, kContainerMaxBorderWidth,
                                  kContainerMaxBorderWidth, kContainerMaxBorderWidth};
constexpr TRect kInplaceContentOffsets{1, 1, 1, 1};
constexpr TRect kStandaloneContentOffsets{1, 1, 1, 3};
// The room that the content needs at its two sides together.
constexpr int kContentSideRoom = 3;

int BorderWidthOf(TcxEditBorderStyle style) {
  return GetContainerBorderWidth(static_cast<TcxContainerBorderStyle>(style));
}

TcxEditPopupBorderStyle PopupBorderOfKind(TcxLookAndFeelKind kind) {
  if (kind == lfFlat) return epbsFlat;
  return kind == lfStandard ? epbsFrame3D : epbsSingle;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomEditViewData)

void TcxCustomEditViewData::Create(TcxCustomEditProperties* properties, TcxCustomEditStyle* style,
                                   bool isInplace) {
  Properties = properties;
  Style = style;
  IsInplace = isInplace;
  InitDefaults();
  InitializeFromProperties();
}

void TcxCustomEditViewData::InitializeFromProperties() {
  VisibleButtonCount = Properties->GetButtons()->VisibleCount();
  IsNotDefaultDisplayFormat = !Properties->IsDisplayFormatDefault(false);
  const TcxEditAlignment& alignment = *Properties->GetAlignment();
  HorzAlignment = alignment.GetHorz();
  VertAlignment = alignment.GetVert();
  NativeStyle = IsNativeStyleAvailable(Style->GetLookAndFeel());
  InitEditContentParams(EditContentParams);
}

void TcxCustomEditViewData::InitEditContentParams(TcxEditContentParams& params) {
  params = {};
  params.Offsets = GetEditContentDefaultOffsets();
  params.SizeCorrection = {
      kContentSideRoom - params.Offsets.Left - params.Offsets.Right,
      NativeStyle ? GetInplaceButtonsHeightCorrection(*Properties, IsInplace) : 0};
}

TRect TcxCustomEditViewData::GetEditContentDefaultOffsets() const {
  return IsInplace ? kInplaceContentOffsets : kStandaloneContentOffsets;
}

bool TcxCustomEditViewData::IsNativeStyleAvailable(const TcxLookAndFeel* lookAndFeel) const {
  return CanUseNativeTheme(lookAndFeel->GetNativeStyle(), totEdit);
}

void TcxCustomEditViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                      TcxContainerButton button, TShiftState shift,
                                      TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  shift -= {ssShift, ssAlt, ssCtrl, ssTouch};
  const int oldBorderWidth = BorderWidthOf(viewInfo.EditBorderStyle);
  CalculateState(bounds, point, button, shift, viewInfo, isMouseEvent);
  // A thinner border may have left the mouse outside.
  if (!IsInplace && !NativeStyle && BorderWidthOf(viewInfo.EditBorderStyle) < oldBorderWidth) {
    CalculateState(bounds, point, button, shift, viewInfo, isMouseEvent);
  }
  const TcxEditButtonsViewStyle viewStyle = Properties->GetButtonsViewStyle();
  FillButtonsMode =
      bounds.Right != INT_MAX && (IsInplace ? viewStyle != bvsNormal : viewStyle == bvsButtonsOnly);
  EditBounds = viewInfo.Bounds = bounds;
  CopySettingsTo(viewInfo);
  CalculateBordersAndColors(viewInfo);
  CalculateButtons(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  viewInfo.ClientRect = bounds.Inset(GetEditClientExtent(canvas, viewInfo));
  viewInfo.InnerEditRect =
      InnerEdit ? InnerEdit->GetHostedControl()->GetBoundsRect() : viewInfo.ClientRect;
  viewInfo.PopupBorderStyle = GetPopupBorderStyle(viewInfo);
}

void TcxCustomEditViewData::CalculateState(const TRect& bounds, TPoint point,
                                           TcxContainerButton button, TShiftState shift,
                                           TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  ContainerStateSet = viewInfo.StateFlags =
      GetContainerState(bounds, point, button, shift, isMouseEvent);
  ActiveOrHot = ContainerStateSet.ContainsAny({cstFocused, cstHot});
  if (IsInplace || IsDesigning || !Style->GetHotTrack()) {
    viewInfo.HotBorderState = chtsOff;
  } else {
    viewInfo.HotBorderState = ActiveOrHot ? chtsHighlighted : chtsNormal;
  }
  if (Edit) Style = static_cast<TcxCustomEditStyle*>(Edit->GetStyleForState(ContainerStateSet));
  viewInfo.EditBorderStyle = IsInplace || !NativeStyle ? GetEffectiveBorderStyle()
                                                       : Style->GetBaseStyle()->GetBorderStyle();
  viewInfo.BorderStyle = viewInfo.GetEditBorderStyle();
}

TcxContainerStateFlags TcxCustomEditViewData::GetContainerState(const TRect& bounds, TPoint point,
                                                                TcxContainerButton button,
                                                                TShiftState shift,
                                                                bool isMouseEvent) const {
  if (!Enabled) return cstDisabled;
  if (IsDesigning) return cstNormal;
  TcxContainerStateFlags state = Focused ? cstFocused : cstNormal;
  const TRect visible = Edit ? Edit->GetVisibleBounds() : bounds.Inset(InplaceBorderExtent);
  if (visible.Contains(point) && (shift.IsEmpty() || (Edit && Edit->GetMouseCapture())))
    state.Include(cstHot);
  return state;
}

void TcxCustomEditViewData::CopySettingsTo(TcxCustomEditViewInfo& viewInfo) const {
  viewInfo.EditProperties = Properties;
  viewInfo.EditWindow = EditWindow;
  viewInfo.SkinPainter = Style->GetLookAndFeel()->GetSkinPainter();
  viewInfo.BorderWidth = GetEditBorderWidth(viewInfo.EditBorderStyle, viewInfo.SkinPainter);
  viewInfo.Edges = Style->GetEdges();
  viewInfo.Font = Style->IsDirectAccess() ? &Style->GetFont() : &Style->GetDisplayFont();
  viewInfo.Shadow = !IsInplace && HasShadow();
  viewInfo.PaintFlags = CollectPaintOptions();
  viewInfo.Enabled = Enabled;
  viewInfo.Focused = Focused;
  viewInfo.IsDesigning = IsDesigning;
  viewInfo.IsInplace = IsInplace;
  viewInfo.IsSelected = IsSelected;
  viewInfo.InnerEditVisible = InnerEdit && InnerEdit->GetHostedControl()->GetVisible();
  viewInfo.IsPaintCopy = Edit && Edit->IsPaintCopyActive();
  viewInfo.IsInnerControlAware = Is<IcxContainerInnerControl>(Edit);
  viewInfo.EraseOnInvalidate = Edit && Edit->HasBackground();
}

TcxEditPaintFlags TcxCustomEditViewData::CollectPaintOptions() const {
  TcxEditPaintFlags flags = PaintFlags;
  if (!EditContentParams.ExternalBorderBounds.IsEmpty()) flags.Include(epfExternalBorder);
  if (EditContentParams.Options.Contains(ecoFocusRect)) flags.Include(epfFocusRect);
  return flags;
}

void TcxCustomEditViewData::CalculateBordersAndColors(TcxCustomEditViewInfo& viewInfo) {
  viewInfo.NativeStyle = NativeStyle;
  viewInfo.ThemeState = NativeStyle ? GetEditStateCode() : 0;
  viewInfo.OuterBorderRect = viewInfo.BorderArea = viewInfo.Bounds.Inset(CalculateBorderExtent());
  viewInfo.HasInplaceBorder = InplaceBorderExtent != TRect();
  if (!IsInplace) viewInfo.BorderColor = GetBorderColor();

  auto [background, text] = viewInfo.GetEditColors();
  if (Edit && Edit->GetParentColor()) {
    background = Style->GetColor();
  } else if (background == clDefault) {
    background = GetDefaultBackgroundColor(viewInfo.ThemeState);
  }
  viewInfo.StoreBackgroundColor(background);
  viewInfo.TextColor = text == clDefault ? Style->GetTextColor() : text;
}

TColor TcxCustomEditViewData::GetDefaultBackgroundColor(int themeState) const {
  if (!NativeStyle || Enabled || Style->IsValueAssigned(csvColor)) return Style->GetColor();
  const int part = IsCompositionEnabled() ? EP_BACKGROUND : EP_EDITTEXT;
  return dxGetThemeColor(dxOpenThemeForObjectType(totEdit), part, themeState, TMT_FILLCOLOR)
      .value_or(Style->GetColor());
}

int TcxCustomEditViewData::GetEditStateCode() const {
  if (!Enabled) return ETS_DISABLED;
  if (Properties->GetReadOnly()) return ETS_READONLY;
  if (Focused) return IsCompositionEnabled() ? ETS_SELECTED : ETS_FOCUSED;
  return ContainerStateSet.Contains(cstHot) ? ETS_HOT : ETS_NORMAL;
}

TColor TcxCustomEditViewData::GetBorderColor() const {
  const bool highlighted = ContainerStateSet.Contains(cstFocused) ||
                           (ContainerStateSet.Contains(cstHot) && Style->GetHotTrack());
  if (const auto* skin = Style->GetLookAndFeel()->GetSkinPainter())
    return skin->GetBorderColor(highlighted);
  const TcxEditBorderStyle border = Style->GetBorderStyle();
  if (border != ebsUltraFlat && border != ebsOffice11) return Style->GetBorderColor();
  return highlighted || (IsDesigning && Enabled) ? GetEditHotBorderColor(border == ebsOffice11)
                                                 : clBtnShadow;
}

TcxEditBorderStyle TcxCustomEditViewData::GetEffectiveBorderStyle() const {
  if (IsInplace) return ebsNone;
  const TcxEditBorderStyle border = Style->GetBorderStyle();
  return border == ebsUltraFlat || border == ebsOffice11 ? ebsSingle : border;
}

TcxEditPopupBorderStyle TcxCustomEditViewData::GetPopupBorderStyle(
    const TcxCustomEditViewInfo& viewInfo) const {
  const TcxEditPopupBorderStyle chosen = Style->GetPopupBorderStyle();
  if (chosen != epbsDefault || !Edit) return chosen;
  const TcxEditBorderStyle border = viewInfo.EditBorderStyle;
  if (IsInplace || (border == ebsNone && viewInfo.GetButtonCount() > 0)) {
    return PopupBorderOfKind(GetEditLookAndFeelKind(*Edit));
  }
  return border == ebsNone || border == ebsFlat ? epbsFlat : epbsSingle;
}

bool TcxCustomEditViewData::HasShadow() const {
  return Style->GetShadow() && Style->GetLookAndFeel()->GetPainter().AllowsShadow();
}

bool TcxCustomEditViewData::HasThickBorder() const {
  if (!Edit) return Style->GetBorderStyle() == ebsThick;
  for (TcxContainerState state : TcxContainerStateFlags::All()) {
    if (Edit->GetStyles().GetStateStyle(state)->GetBorderStyle() == cbsThick) return true;
  }
  return false;
}

TRect TcxCustomEditViewData::CalculateBorderExtent() const {
  if (IsInplace) return InplaceBorderExtent;
  TRect extent;
  if (Style->GetLookAndFeel()->GetSkinPainter()) {
    extent = GetSkinBorderExtent();
  } else if (Style->GetTransparentBorder()) {
    extent = kFullBorderExtent;
  } else if (Style->HasFrame() && !NativeStyle) {
    extent = BorderExtentFromEdges(BorderWidthOf(GetEffectiveBorderStyle()));
  } else if (Style->HasFrame() && Style->GetBaseStyle()->GetBorderStyle() != ebsNone) {
    extent = kFullBorderExtent;
  }
  if (HasShadow()) {
    extent.Right += kContainerShadowWidth;
    extent.Bottom += kContainerShadowWidth;
  }
  return extent;
}

TRect TcxCustomEditViewData::BorderExtentFromEdges(int borderWidth) const {
  const TcxBorders edges = Style->GetEdges();
  const auto of = [&](TcxBorder side) { return edges.Contains(side) ? borderWidth : 0; };
  return {of(bLeft), of(bTop), of(bRight), of(bBottom)};
}

TRect TcxCustomEditViewData::GetSkinBorderExtent() const {
  if (!Style->HasFrame() || (Style->GetBorderStyle() == ebsNone && !Style->GetTransparentBorder()))
    return {};
  return BorderExtentFromEdges(
      GetEditBorderWidth(HasThickBorder() ? ebsThick : GetEffectiveBorderStyle(),
                         Style->GetLookAndFeel()->GetSkinPainter()));
}

TRect TcxCustomEditViewData::GetClientExtent(TcxCanvas& canvas) const {
  if (IsInplace) return InplaceBorderExtent;
  if (!NativeStyle) return CalculateBorderExtent();
  if (Style->GetBaseStyle()->GetBorderStyle() == ebsNone) {
    return Style->GetTransparentBorder() ? kFullBorderExtent : TRect();
  }
  constexpr TRect kProbe{0, 0, 100, 100};
  const TRect content = dxGetThemeBackgroundContentRect(
      dxOpenThemeForObjectType(totEdit), canvas.GetBareHandle(), EP_EDITTEXT, ETS_NORMAL, kProbe);
  // A theme that states no margins still draws a frame.
  return {std::max(content.Left, 1), std::max(content.Top, 1),
          std::max(kProbe.Right - content.Right, 1), std::max(kProbe.Bottom - content.Bottom, 1)};
}

TRect TcxCustomEditViewData::GetEditClientExtent(TcxCanvas& canvas,
                                                 const TcxCustomEditViewInfo& viewInfo) const {
  TRect extent = CalculateBorderExtent();
  if (viewInfo.GetButtonCount() > 0 && Properties->GetButtonsViewStyle() != bvsNormal) {
    const TRect sides = GetClientExtent(canvas);
    extent.Left = sides.Left;
    extent.Right = sides.Right;
  }
  if (HorzScrollBarRef) extent.Bottom += HorzScrollBarRef->GetHeight();
  if (VertScrollBarRef) extent.Right += VertScrollBarRef->GetWidth();
  for (const auto& button : viewInfo.ButtonsInfo) {
    if (button->Bounds.IsEmpty()) continue;
    if (button->LeftAlignment) {
      extent.Left = std::max(extent.Left, button->Bounds.Right - viewInfo.Bounds.Left);
    } else {
      extent.Right = std::max(extent.Right, viewInfo.Bounds.Right - button->Bounds.Left);
    }
  }
  return extent;
}

TSize TcxCustomEditViewData::CalculateEditSize(TcxCanvas& canvas, const Variant& editValue,
                                               const TcxEditSizeProperties& limits,
                                               TcxCustomEditViewInfo* viewInfo) {
  const auto [nonClient, minContent] = CalculateNonClientSize(canvas, limits, viewInfo);
  TcxEditSizeProperties contentLimits = limits;
  if (limits.Width >= 0) contentLimits.Width = std::max(limits.Width - nonClient.cx, 0);
  const TSize content = MaxSize(CalculateContentSize(canvas, editValue, contentLimits), minContent);
  const bool overflows = limits.Width >= 0 && limits.Width < nonClient.cx;
  const TSize size(overflows ? limits.Width : nonClient.cx + content.cx, nonClient.cy + content.cy);
  return Edit && !IsInplace ? ApplySizeConstraints(size) : size;
}

TSize TcxCustomEditViewData::ApplySizeConstraints(TSize size) const {
  Edit->GetConstraints().Constrain(size.cx, size.cy);
  return size;
}

TcxEditFixedSize TcxCustomEditViewData::CalculateNonClientSize(TcxCanvas& canvas,
                                                               const TcxEditSizeProperties& limits,
                                                               TcxCustomEditViewInfo* viewInfo) {
  if (viewInfo) return CalculateButtonsHeightCorrection(canvas, *viewInfo, limits);
  const auto unbounded = Properties->GetViewInfoClass().New();
  CalculateAtRest(canvas, {0, 0, INT_MAX, INT_MAX}, *unbounded);
  return CalculateButtonsHeightCorrection(canvas, *unbounded, limits);
}

TSize TcxCustomEditViewData::CalculateContentSize(TcxCanvas& canvas, const Variant& editValue,
                                                  const TcxEditSizeProperties& limits) {
  if (Properties->GetButtonsViewStyle() == bvsNormal)
    return GetEditContentSize(canvas, editValue, limits);
  canvas.SetFont(Style->GetDisplayFont());
  return {0, GetEditContentSizeCorrection().cy + canvas.TextHeight(L"Zg")};
}

TSize TcxCustomEditViewData::GetEditContentSizeCorrection() const {
  const TRect& offsets = EditContentParams.Offsets;
  return {offsets.Left + offsets.Right + EditContentParams.SizeCorrection.cx,
          offsets.Top + offsets.Bottom + EditContentParams.SizeCorrection.cy};
}

std::wstring TcxCustomEditViewData::ValueToDisplayText(const Variant& editValue) {
  std::wstring text = GetRawDisplayText(editValue);
  OnPrepareDisplayText(this, text);
  return text;
}

bool TcxCustomEditViewData::UsesFocusedConversion() const {
  return Edit ? Edit->UsesFocusedConversion() : Focused;
}

}  // namespace trovana::ui
