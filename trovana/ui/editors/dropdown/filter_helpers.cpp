#include "trovana/ui/editors/dropdown/filter_helpers.h"

#include "trovana/platform/core/scope.h"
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

// The combo box's own set-up comes first, as it would open the list to any text.
void TcxFilterComboBoxHelper::SetupFixedListProperties(
    TcxCustomEditProperties* properties, const TcxCustomEditProperties* source, bool keepButtons,
    const std::vector<std::wstring>& texts) const {
  const UpdateLock lock(*properties);
  TcxFilterComboBoxHelper::SetupFilterEditProperties(properties, source, keepButtons);
  auto& combo = *As<TcxCustomComboBoxProperties>(properties);
  TStrings& items = combo.GetItems();
  items.Clear();
  for (const std::wstring& text : texts) items.Add(text);
  combo.SetDropDownListStyle(lsFixedList);
  combo.SetDefaultValuesProvider(nullptr);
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
