#include "trovana/ui/editors/container/container.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/container/style_controller.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxContainer)

void TcxContainer::Publish(PropertyTable<Self>& table) {
  table.Expose("TabStop").Default(true);
  table
      .Add(
          "FakeStyleController", [](Self& self) { return self.GetStyle()->GetStyleController(); },
          [](Self&, TcxStyleController*) {})
      .Stored(false);
  table.Offer("DragKind", &Self::GetDragKind, &Self::SetDragKind).Default(dkDrag);
  table.Offer("Style", &Self::GetStyle, &Self::SetStyle);
  table.Offer("StyleDisabled", &Self::GetStyleDisabled, &Self::SetStyleDisabled);
  table.Offer("StyleFocused", &Self::GetStyleFocused, &Self::SetStyleFocused);
  table.Offer("StyleHot", &Self::GetStyleHot, &Self::SetStyleHot);
}

void TcxContainer::Create(TComponent* owner) {
  // The overrides that the inherited Create reaches rely on these two.
  FStyles = GetStylesClass().New(this, GetStyleClass());
  FViewInfo = GetViewInfoClass().New();
  FSkinnedFont = New<TFont>();
  Inherited::Create(owner);
  FStyles->SetChangeHandler({this, &Self::ContainerStyleChanged});
  GetLookAndFeel()->SetMasterLookAndFeel(GetStyle()->GetLookAndFeel());
  SetControlStyle(GetControlStyle() + TControlStyle{csCaptureMouse, csSetCaption});
  SetTabStop(true);
  SetParentColor(DefaultParentColor() && !IsInplace() && !GetStyle()->IsValueAssigned(csvColor));
  CopyStyleFont();
  ResetInnerControlRegion();
  FCreating = false;
}

// The styles and the view info last as long as the memory: messages arrive while the window goes.
void TcxContainer::Destroy() {
  cxStopMouseTracking(this);
  if (FStyles) FStyles->SetChangeHandler(nullptr);
  Inherited::Destroy();
}

void TcxContainer::Loaded() {
  if (GetStyle()->IsValueAssigned(csvFont)) SetParentFont(false);
  Inherited::Loaded();
  AdjustInnerControlBounds();
  ContainerStyleChanged(GetStyle());
}

ClassRef<TcxContainerStyle> TcxContainer::GetStyleClass() const {
  return ClassOf<TcxContainerStyle>();
}

ClassRef<TcxContainerStyles> TcxContainer::GetStylesClass() const {
  return ClassOf<TcxContainerStyles>();
}

ClassRef<TcxContainerViewInfo> TcxContainer::GetViewInfoClass() const {
  return ClassOf<TcxContainerViewInfo>();
}

TcxLookAndFeel* TcxContainer::GetActiveLookAndFeel() const { return GetStyle()->GetLookAndFeel(); }

TcxContainerStyle* TcxContainer::GetActiveStyle() const {
  return GetStyleForState(FViewInfo->StateFlags);
}

TcxContainerStyle* TcxContainer::GetStyleForState(TcxContainerStateFlags state) const {
  if (state.Contains(cstDisabled)) return GetStyleDisabled();
  if (state.Contains(cstFocused)) return GetStyleFocused();
  return state.Contains(cstHot) && GetStyle()->GetHotTrack() ? GetStyleHot() : GetStyle();
}

bool TcxContainer::IsStylePropertyPublished(std::wstring_view name, bool extendedStyle) const {
  if (extendedStyle && !GetStyle()->IsExtendedPropertyPublished(name)) return false;
  const auto value = GetStyle()->FindValueByName(name);
  return !value || !GetHiddenStyleValues().Contains(*value);
}

void TcxContainer::ContainerStyleChanged(TObject* style) {
  if (FCreating || IsLoading()) return;
  // The refresh places the inner control, and an editor itself, anew; their resize handlers may
  // free this container.
  const KeepAlive pin(this);
  RefreshContainerAtCursor(false);
  if (pin.IsFreed()) return;
  if (!GetParentColor() || GetStyle()->GetAssignedValues().Contains(csvColor)) {
    const ScopedValue applying(FApplyingStyle, true);
    SetColor(GetStyle()->GetControlColor());
  }
  CopyStyleFont();
}

void TcxContainer::CopyStyleFont() {
  const bool followsParent = GetParentFont() && !GetStyle()->IsValueAssigned(csvFont);
  if (!GetFont().Equals(GetStyle()->GetFont())) {
    const ScopedValue applying(FApplyingStyle, true);
    SetFont(GetStyle()->GetFont());
  }
  SetParentFont(followsParent);
}

void TcxContainer::ColorChanged() {
  Inherited::ColorChanged();
  if (FApplyingStyle) {
    RefreshContainerAtCursor(false);
  } else {
    GetStyle()->SetColor(GetColor());
  }
}

void TcxContainer::HandleFontChanged(TMessage& message) {
  if (!FApplyingStyle) {
    GetStyle()->TakeFont(GetFont());
    return Inherited::Dispatch(message);
  }
  Inherited::Dispatch(message);
  AdjustInnerControlBounds();
  UpdateInnerScrollBars();
  RefreshContainerAtCursor(false);
}

void TcxContainer::HandleParentColorChanged(TMessage& message) {
  TcxContainerStyle& style = *GetStyle();
  const bool wasAssigned = style.FAssignedValues.Contains(csvColor);
  Inherited::Dispatch(message);
  if (!wasAssigned || GetParentColor()) style.FAssignedValues.Exclude(csvColor);
  if (style.GetColor() != GetColor()) ContainerStyleChanged(&style);
  if (IsTransparentBackground() && !GetParentColor()) Invalidate();
}

void TcxContainer::HandleParentFontChanged(TMessage& message) {
  // First, or the style would answer the parent's font by turning ParentFont off again.
  if (GetParentFont()) GetStyle()->FAssignedValues.Exclude(csvFont);
  Inherited::Dispatch(message);
  if (!GetParentFont()) GetStyle()->RefreshFont();
}

void TcxContainer::ChangeScale(int multiplier, int divisor) {
  TcxContainerStyle& style = *GetStyle();
  const bool scalesFont = multiplier != divisor && style.IsValueAssigned(csvFont) &&
                          (!IsLoading() || GetScalingFlags().Contains(sfFont));
  {
    const ScopedValue applying(FApplyingStyle, !GetParentFont());
    Inherited::ChangeScale(multiplier, divisor);
  }
  if (!scalesFont) return;
  if (style.GetAssignedValues().Contains(csvFont)) {
    style.GetFont().SetSize(::MulDiv(style.GetFont().GetSize(), multiplier, divisor));
  } else if (IsLoading()) {
    style.GetActiveStyleController()->ScaleFont(multiplier, divisor);
  }
}

TcxContainer* FindContainerOfControl(TControl* control) {
  if (auto* container = dynamic_cast<TcxContainer*>(control)) return container;
  const auto* inner = dynamic_cast<IcxContainerInnerControl*>(control);
  return inner ? inner->GetContainer() : nullptr;
}

bool HasContainerPopupWindow(TControl* control) {
  const TcxContainer* container = FindContainerOfControl(control);
  return container && container->HasPopupWindow();
}

}  // namespace trovana::ui
