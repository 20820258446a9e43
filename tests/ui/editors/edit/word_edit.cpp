#include "tests/ui/editors/edit/word_edit.h"

#include "trovana/platform/core/property_table.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TWordEditProperties)
TROVANA_DEFINE_CLASS(TWordEdit)
TROVANA_DEFINE_CLASS(TcxEditRepositoryWordItem)

void TWordEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AssignedValues", "Buttons", "ReadOnly"});
}

ClassRef<TcxCustomEdit> TWordEditProperties::GetEditControlClass() const {
  return ClassOf<TWordEdit>();
}

void TWordEdit::Publish(PropertyTable<Self>& table) {
  table.Expose({"EditValue", "Properties", "Style"});
}

void TWordEdit::Initialize() {
  Inherited::Initialize();
  SetAutoSize(false);
}

void TWordEdit::DoEditKeyPress(wchar_t& key) {
  Inherited::DoEditKeyPress(key);
  if (!IsValueChangingChar(key)) return;
  FText += key;
  ChangeHandler(this);
}

}  // namespace trovana::ui
