#include "trovana/ui/foundation/controls/child_component.h"

#include "trovana/ui/foundation/controls/control.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxControlChildComponent)

void TcxControlChildComponent::Create(TComponent* owner) {
  Inherited::Create(owner);
  Initialize();
}

void TcxControlChildComponent::CreateForControl(TcxControl* control, bool assignOwner) {
  Create(assignOwner ? control->GetOwner() : nullptr);
  SetControl(control);
}

void TcxControlChildComponent::Destroy() {
  if (FControl) FControl->RemoveChildComponent(this);
  Inherited::Destroy();
}

void TcxControlChildComponent::SetControl(TcxControl* control) { FControl = control; }

TComponent* TcxControlChildComponent::GetParentComponent() const { return FControl; }

void TcxControlChildComponent::SetParentComponent(TComponent* parent) {
  if (auto* control = dynamic_cast<TcxControl*>(parent)) control->AddChildComponent(this);
}

}  // namespace trovana::ui
