#include "trovana/ui/editors/dropdown/dropdown_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/dropdown/dropdown_edit.h"
#include "trovana/ui/editors/dropdown/dropdown_view_data.h"
#include "trovana/ui/editors/support/drawing_utils.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDropDownEditProperties)

void TcxCustomDropDownEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("ButtonGlyph", &Self::GetButtonGlyph, &Self::SetButtonGlyph);
  table.Offer("ImmediateDropDown", &Self::GetImmediateDropDown, &Self::SetImmediateDropDown)
      .Default(true);
  table.Offer("ImmediatePopup", &Self::GetImmediatePopup, &Self::SetImmediatePopup).Default(false);
  table.Offer("PopupAlignment", &Self::GetPopupAlignment, &Self::SetPopupAlignment)
      .Default(taLeftJustify);
  table.Offer("PopupAutoSize", &Self::GetPopupAutoSize, &Self::SetPopupAutoSize).Default(true);
  table.Offer("PopupClientEdge", &Self::GetPopupClientEdge, &Self::SetPopupClientEdge)
      .Default(false);
  table.Offer("PopupHeight", &Self::GetPopupHeight, &Self::SetPopupHeight).Default(0);
  table.Offer("PopupMinHeight", &Self::GetPopupMinHeight, &Self::SetPopupMinHeight).Default(0);
  table.Offer("PopupMinWidth", &Self::GetPopupMinWidth, &Self::SetPopupMinWidth).Default(0);
  table.Offer("PopupSizeable", &Self::GetPopupSizeable, &Self::SetPopupSizeable).Default(false);
  table.Offer("PopupSysPanelStyle", &Self::GetPopupSysPanelStyle, &Self::SetPopupSysPanelStyle)
      .Default(false);
  table.Offer("PopupWidth", &Self::GetPopupWidth, &Self::SetPopupWidth).Default(0);
  table.Offer("PostPopupValueOnTab", &Self::GetPostPopupValueOnTab, &Self::SetPostPopupValueOnTab)
      .Default(false);
  table.Offer("OnCloseQuery", &Self::OnCloseQuery);
  table.Offer("OnCloseUp", &Self::OnCloseUp);
  table.Offer("OnInitPopup", &Self::OnInitPopup);
  table.Offer("OnPopup", &Self::OnPopup);
}

void TcxCustomDropDownEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  GetButtons()->Add()->SetKind(bkDown);
  FGlyphButtonIndex = GetDropDownButtonIndex();
}

ClassRef<TcxCustomEdit> TcxCustomDropDownEditProperties::GetEditControlClass() const {
  return ClassOf<TcxCustomDropDownEdit>();
}

ClassRef<TcxCustomEditViewData> TcxCustomDropDownEditProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomDropDownEditViewData>();
}

ClassRef<TcxCustomEditPopupWindow> TcxCustomDropDownEditProperties::GetPopupWindowClass() const {
  return ClassOf<TcxCustomEditPopupWindow>();
}

void TcxCustomDropDownEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  // The glyph comes with the buttons.
  FGlyphButtonIndex = other->FGlyphButtonIndex;
  Inherited::Assign(source);
  FImmediateDropDown = other->FImmediateDropDown;
  FImmediatePopup = other->FImmediatePopup;
  FArrowPressedWhileOpen = other->FArrowPressedWhileOpen;
  FPopupAutoSize = other->FPopupAutoSize;
  FPopupClientEdge = other->FPopupClientEdge;
  FPopupDirection = other->FPopupDirection;
  FPopupHorzAlignment = other->FPopupHorzAlignment;
  FPopupVertAlignment = other->FPopupVertAlignment;
  FPopupMinHeight = other->FPopupMinHeight;
  FPopupMinWidth = other->FPopupMinWidth;
  FPopupHeight = other->FPopupHeight;
  FPopupWidth = other->FPopupWidth;
  FPopupSizeable = other->FPopupSizeable;
  FPopupSysPanelStyle = other->FPopupSysPanelStyle;
  FPostPopupValueOnTab = other->FPostPopupValueOnTab;
  OnClosePopup = other->OnClosePopup;
  OnCloseQuery = other->OnCloseQuery;
  OnCloseUp = other->OnCloseUp;
  OnInitPopup = other->OnInitPopup;
  OnPopup = other->OnPopup;
  Changed();
}

void TcxCustomDropDownEditProperties::Changed() {
  if (FMatchingButtonKind) return;
  MatchButtonKindToGlyph();
  Inherited::Changed();
}

TcxEditButton* TcxCustomDropDownEditProperties::FindGlyphButton() const {
  const TcxEditButtons* buttons = GetButtons();
  const bool exists = buttons && FGlyphButtonIndex >= 0 && FGlyphButtonIndex < buttons->GetCount();
  return exists ? buttons->GetItem(FGlyphButtonIndex) : nullptr;
}

void TcxCustomDropDownEditProperties::MatchButtonKindToGlyph() {
  TcxEditButton* button = FindGlyphButton();
  if (!button) return;
  const ScopedValue matching(FMatchingButtonKind, true);
  if (IsGlyphAssigned(button->FindGlyph())) {
    button->SetKind(bkGlyph);
  } else if (button->GetKind() == bkGlyph) {
    button->SetKind(bkDown);
  }
}

TBitmap* TcxCustomDropDownEditProperties::GetButtonGlyph() const {
  const TcxEditButton* button = FindGlyphButton();
  return button ? button->GetGlyph() : nullptr;
}

void TcxCustomDropDownEditProperties::SetButtonGlyph(const TBitmap* value) {
  TcxEditButton* button = FindGlyphButton();
  if (!button) return;
  const UpdateLock lock(*this);
  button->SetGlyph(value);
  Changed();
}

void TcxCustomDropDownEditProperties::SetGlyphButtonIndex(int value) {
  if (value == FGlyphButtonIndex) return;
  TcxEditButton* to = GetButtons()->GetItem(value);
  const UpdateLock lock(*this);
  if (TcxEditButton* from = FindGlyphButton()) {
    to->SetGlyph(from->FindGlyph());
    from->SetGlyph(nullptr);
  }
  to->SetKind(bkGlyph);
  FGlyphButtonIndex = value;
}

TAlignment TcxCustomDropDownEditProperties::GetPopupAlignment() const {
  if (FPopupHorzAlignment == pahCenter) return taCenter;
  return FPopupHorzAlignment == pahLeft ? taLeftJustify : taRightJustify;
}

void TcxCustomDropDownEditProperties::SetPopupAlignment(TAlignment value) {
  const TcxPopupAlignHorz side = value == taLeftJustify ? pahLeft : pahRight;
  Change(FPopupHorzAlignment, value == taCenter ? pahCenter : side);
}

void TcxCustomDropDownEditProperties::SetPopupHeight(int value) {
  FPopupHeight = std::max(value, FPopupMinHeight);
}

void TcxCustomDropDownEditProperties::SetPopupWidth(int value) {
  FPopupWidth = value > 0 ? std::max(value, FPopupMinWidth) : 0;
}

void TcxCustomDropDownEditProperties::SetPopupMinHeight(int value) {
  FPopupMinHeight = std::max(value, 0);
  SetPopupHeight(FPopupHeight);
}

void TcxCustomDropDownEditProperties::SetPopupMinWidth(int value) {
  FPopupMinWidth = std::max(value, 0);
  SetPopupWidth(FPopupWidth);
}

}  // namespace trovana::ui
