#include "trovana/ui/data/support/data_binding.h"

#include "trovana/platform/core/component.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDataBinding)

void TcxCustomDataBinding::Create(TComponent* owner, TComponent* dataComponent) {
  Inherited::Create();
  FOwner = owner;
  FDataComponent = dataComponent;
}

void TcxCustomDataBinding::SetDisplayControl(TWinControl* control) {
  if (control == FDisplayControl) return;
  FDisplayControl = control;
  DisplayControlChanged();
}

void TcxCustomDataBinding::ChangeReadOnly(bool readOnly) {
  if (readOnly == FReadOnly) return;
  FReadOnly = readOnly;
  NotifyDataSetChange();
}

Variant TcxCustomDataBinding::GetStoredValue(TcxDataEditValueSource, bool) const {
  return Variant::Null();
}

TPersistent* TcxCustomDataBinding::GetOwner() const { return FOwner; }

}  // namespace trovana::ui
