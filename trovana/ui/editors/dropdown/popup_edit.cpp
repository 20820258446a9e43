#include "trovana/ui/editors/dropdown/popup_edit.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPopupEditPopupWindowViewInfo)
TROVANA_DEFINE_CLASS(TcxPopupEditPopupWindow)
TROVANA_DEFINE_CLASS(TcxCustomPopupEditProperties)
TROVANA_DEFINE_CLASS(TcxPopupEditProperties)
TROVANA_DEFINE_CLASS(TcxCustomPopupEdit)
TROVANA_DEFINE_CLASS(TcxPopupEdit)

ClassRef<TcxContainerViewInfo> TcxPopupEditPopupWindow::GetViewInfoClass() const {
  return ClassOf<TcxPopupEditPopupWindowViewInfo>();
}

void TcxCustomPopupEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("PopupControl", &Self::GetPopupControl, &Self::SetPopupControl);
  table.Redefine("PopupHeight").Default(kDefaultPopupHeight);
  table.Redefine("PopupMinHeight").Default(kDefaultPopupMinSize);
  table.Redefine("PopupMinWidth").Default(kDefaultPopupMinSize);
  table.Redefine("PopupSizeable").Default(true);
  table.Redefine("PopupWidth").Default(kDefaultPopupWidth);
}

void TcxCustomPopupEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  SetPopupHeight(kDefaultPopupHeight);
  SetPopupWidth(kDefaultPopupWidth);
  SetPopupMinHeight(kDefaultPopupMinSize);
  SetPopupMinWidth(kDefaultPopupMinSize);
  SetPopupSizeable(true);
}

ClassRef<TcxCustomEditPopupWindow> TcxCustomPopupEditProperties::GetPopupWindowClass() const {
  return ClassOf<TcxPopupEditPopupWindow>();
}

ClassRef<TcxCustomEdit> TcxCustomPopupEditProperties::GetEditControlClass() const {
  return ClassOf<TcxPopupEdit>();
}

void TcxCustomPopupEditProperties::Assign(const TPersistent* source) {
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) FPopupControl = other->FPopupControl;
}

void TcxPopupEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AssignedValues", "AutoSelect", "BeepOnError", "ButtonGlyph"});
  table.Expose({"CaseInsensitive", "CharCase", "ClearKey", "EchoMode", "HideSelection"});
  table.Expose({"IgnoreMaskBlank", "ImeMode", "ImeName", "ImmediateDropDown"});
  table.Expose("ImmediatePopup").Default(true);
  table.Expose({"IncrementalSearch", "LookupItems", "LookupItemsSorted", "MaxLength", "MaskKind"});
  table.Expose({"EditMask", "OEMConvert", "PasswordChar", "PopupAlignment", "PopupAutoSize"});
  // The minimums come first, since they limit the sizes that are read.
  table.Expose({"PopupClientEdge", "PopupControl", "PopupMinHeight", "PopupMinWidth"});
  table.Expose({"PopupHeight", "PopupSizeable", "PopupSysPanelStyle", "PopupWidth"});
  table.Expose({"PostPopupValueOnTab", "ReadOnly", "UseLeftAlignmentOnEditing", "ValidateOnEnter"});
  table.Expose({"OnChange", "OnCloseQuery", "OnCloseUp", "OnEditValueChanged", "OnInitPopup"});
  table.Expose({"OnPopup", "OnValidate"});
}

void TcxPopupEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  SetImmediatePopup(true);
}

void TcxCustomPopupEdit::Destroy() {
  RestorePopupControlData();
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomPopupEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomPopupEditProperties>();
}

void TcxCustomPopupEdit::ClosePopup(TcxEditCloseReason reason) {
  if (!GetDroppedDown()) return;
  SetCloseReason(reason);
  PostPopupCloseRequest(GetPopupWindow());
}

void TcxCustomPopupEdit::DoInitPopup() {
  const TControl* control = GetActiveProperties()->GetPopupControl();
  bool circular = control && control == GetPopupWindow();
  for (const TControl* host = this; host && !circular; host = host->GetParent()) {
    circular = host == control;
  }
  if (circular) throw EcxEditError(cxGetLocalizedResString(cxSEditPopupCircularReferencingError));
  Inherited::DoInitPopup();
}

void TcxCustomPopupEdit::SetupPopupWindow() {
  TControl* control = GetActiveProperties()->GetPopupControl();
  if (!control) return Inherited::SetupPopupWindow();
  // A change of the properties sets an open popup up again.
  if (control != FBorrowed.Control) {
    RestorePopupControlData();
    SavePopupControlData();
    control->SetAlign(alNone);
    control->SetParent(GetPopupWindow());
    control->SetVisible(true);
  }
  Inherited::SetupPopupWindow();
  control->SetAlign(alClient);
}

void TcxCustomPopupEdit::SavePopupControlData() {
  TControl* control = GetActiveProperties()->GetPopupControl();
  FBorrowed = {.Control = control,
               .Parent = control->GetParent(),
               .Bounds = control->GetBoundsRect(),
               .Align = control->GetAlign(),
               .Visible = control->GetVisible()};
  if (auto* form = dynamic_cast<TCustomForm*>(control)) {
    FBorrowed.BorderStyle = form->GetBorderStyle();
    form->SetBorderStyle(bsNone);
  }
}

void TcxCustomPopupEdit::RestorePopupControlData() {
  const Placement placement = std::exchange(FBorrowed, {});
  TControl* control = placement.Control;
  if (!control) return;
  control->SetVisible(false);
  control->SetAlign(alNone);
  control->SetParent(placement.Parent);
  if (auto* form = dynamic_cast<TCustomForm*>(control)) form->SetBorderStyle(placement.BorderStyle);
  control->SetAlign(placement.Align);
  control->SetBoundsRect(placement.Bounds);
  control->SetVisible(placement.Visible);
}

TWinControl* TcxCustomPopupEdit::GetPopupFocusedControl() const {
  return dynamic_cast<TWinControl*>(GetActiveProperties()->GetPopupControl());
}

TSize TcxCustomPopupEdit::GetPopupWindowClientPreferredSize() {
  const TControl* control = GetActiveProperties()->GetPopupControl();
  return control ? control->GetBoundsRect().Size() : TSize();
}

void TcxCustomPopupEdit::PositionPopupWindowChilds(const TRect& clientRect) {
  if (FBorrowed.Control) FBorrowed.Control->SetBoundsRect(clientRect);
}

void TcxCustomPopupEdit::PopupWindowClosed(TObject* sender) {
  RestorePopupControlData();
  Inherited::PopupWindowClosed(sender);
}

// The popup may have been set up and then never shown.
void TcxCustomPopupEdit::DoFinalizePopup() {
  RestorePopupControlData();
  Inherited::DoFinalizePopup();
}

void TcxPopupEdit::Publish(PropertyTable<Self>& table) { table.Include(ExposeTextEditBasics); }

TcxCustomEditPropertiesClass TcxPopupEdit::GetPropertiesClass() const {
  return ClassOf<TcxPopupEditProperties>();
}

}  // namespace trovana::ui
