#include "trovana/ui/editors/dropdown/combo/combo_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/dropdown/combo/combo_list.h"
#include "trovana/ui/editors/dropdown/combo/combo_view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomComboBoxProperties)
TROVANA_DEFINE_CLASS(TcxComboBoxProperties)

void TcxCustomComboBoxProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("DropDownAutoWidth", &Self::GetDropDownAutoWidth, &Self::SetDropDownAutoWidth)
      .Default(true);
  table.Offer("DropDownListStyle", &Self::GetDropDownListStyle, &Self::SetDropDownListStyle)
      .Default(lsEditList);
  table.Offer("DropDownRows", &Self::GetDropDownRows, &Self::SetDropDownRows)
      .Default(kDefaultDropDownRows);
  table.Offer("DropDownSizeable", &Self::GetDropDownSizeable, &Self::SetDropDownSizeable)
      .Default(false);
  table.Offer("DropDownWidth", &Self::GetDropDownWidth, &Self::SetDropDownWidth).Default(0);
  table.Offer("ItemHeight", &Self::GetItemHeight, &Self::SetItemHeight).Default(0);
  table.Offer("Items", &Self::GetItems, &Self::SetItems);
  table.Offer("Revertable", &Self::GetRevertable, &Self::SetRevertable).Default(false);
  table.Offer("Sorted", &Self::GetSorted, &Self::SetSorted).Default(false);
  table.Offer("OnDrawItem", &Self::OnDrawItem);
  table.Offer("OnMeasureItem", &Self::OnMeasureItem);
}

void TcxComboBoxProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AssignedValues", "AutoSelect", "BeepOnError", "ButtonGlyph"});
  table.Expose({"CaseInsensitive", "CharCase", "ClearKey", "DropDownAutoWidth"});
  table.Expose({"DropDownListStyle", "DropDownRows", "DropDownSizeable", "DropDownWidth"});
  table.Expose({"HideSelection", "IgnoreMaskBlank", "ImeMode", "ImeName", "ImmediateDropDown"});
  table.Expose({"ImmediatePost", "ImmediateUpdateText", "IncrementalSearch", "ItemHeight"});
  table.Expose({"Items", "MaskKind", "EditMask", "MaxLength", "OEMConvert", "PopupAlignment"});
  table.Expose({"PostPopupValueOnTab", "ReadOnly", "Revertable", "Sorted"});
  table.Expose({"UseLeftAlignmentOnEditing", "ValidateOnEnter", "OnChange", "OnCloseUp"});
  table.Expose({"OnDrawItem", "OnEditValueChanged", "OnInitPopup", "OnMeasureItem"});
  table.Expose({"OnNewLookupDisplayText", "OnPopup", "OnValidate"});
}

ClassRef<TcxCustomEdit> TcxCustomComboBoxProperties::GetEditControlClass() const {
  return ClassOf<TcxComboBox>();
}

ClassRef<TcxCustomEditViewData> TcxCustomComboBoxProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomComboBoxViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomComboBoxProperties::GetViewInfoClass() const {
  return ClassOf<TcxCustomComboBoxViewInfo>();
}

ClassRef<TcxCustomTextEditLookupData> TcxCustomComboBoxProperties::GetLookupDataClass() const {
  return ClassOf<TcxComboBoxLookupData>();
}

ClassRef<TcxCustomEditPopupWindow> TcxCustomComboBoxProperties::GetPopupWindowClass() const {
  return ClassOf<TcxComboBoxPopupWindow>();
}

TcxTextInputMode TcxCustomComboBoxProperties::GetInputMode() const {
  if (FDropDownListStyle == lsEditList) return timTyping;
  return FDropDownListStyle == lsFixedList ? timListOnly : timWithList;
}

void TcxCustomComboBoxProperties::SetDropDownRows(int value) {
  if (value > 0) Change(FDropDownRows, value);
}

void TcxCustomComboBoxProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetDropDownListStyle(other->FDropDownListStyle);
  SetDropDownRows(other->FDropDownRows);
  SetItemHeight(other->FItemHeight);
  FRevertable = other->FRevertable;
  OnDrawItem = other->OnDrawItem;
  OnMeasureItem = other->OnMeasureItem;
}

}  // namespace trovana::ui
