#include "trovana/ui/editors/dropdown/filter_helpers.h"

#include "trovana/ui/editors/dropdown/image_combo/image_combo_box.h"

namespace trovana::ui {

ClassRef<TcxCustomEdit> TcxFilterComboBoxHelper::GetEditorClass() const {
  return ClassOf<TcxComboBox>();
}

void TcxFilterComboBoxHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                        const TcxCustomEditProperties* source,
                                                        bool keepButtons) const {
  TcxFilterDropDownEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  auto& combo = *As<TcxCustomComboBoxProperties>(properties);
  combo.SetButtonGlyph(nullptr);
  combo.SetDropDownRows(TcxCustomComboBoxProperties::kDefaultDropDownRows);
  combo.SetDropDownListStyle(lsEditList);
  combo.SetImmediateDropDown(false);
  combo.SetPopupAlignment(taLeftJustify);
  combo.SetRevertable(false);
}

ClassRef<TcxCustomEdit> TcxFilterImageComboBoxHelper::GetEditorClass() const {
  return ClassOf<TcxImageComboBox>();
}

TcxFilterControlOperatorKinds TcxFilterImageComboBoxHelper::GetAllowedOperators(
    const TcxCustomEditProperties*, TcxValueTypeClass, bool extended) const {
  const TcxFilterControlOperatorKinds plain{fokEqual, fokNotEqual, fokBlank, fokNotBlank};
  return extended ? plain + TcxFilterControlOperatorKinds{fokInList, fokNotInList} : plain;
}

void TcxFilterImageComboBoxHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                             const TcxCustomEditProperties* source,
                                                             bool keepButtons) const {
  TcxFilterComboBoxHelper::SetupFilterEditProperties(properties, source, keepButtons);
  auto& combo = *As<TcxCustomImageComboBoxProperties>(properties);
  combo.SetDropDownListStyle(lsFixedList);
  combo.SetImmediateDropDown(true);
  combo.SetShowDescriptions(true);
}

}  // namespace trovana::ui
