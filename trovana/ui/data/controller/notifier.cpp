#include "trovana/ui/data/controller/notifier.h"

#include "trovana/ui/data/controller/data_controller.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxDataControllerNotifier)

void TcxDataControllerNotifier::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation != opRemove || !FController || (component == this && IsDestroying())) return;
  FController->GetFields().ComponentRemoved(component);
}

}  // namespace trovana::ui
