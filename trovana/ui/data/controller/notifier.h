#pragma once

#include "trovana/platform/core/component.h"

namespace trovana::ui {

class TcxCustomDataController;

// Hears of removed components on behalf of a data controller, which is no component itself.
class TcxDataControllerNotifier : public TComponent {
  TROVANA_CLASS(TcxDataControllerNotifier, TComponent)

 public:
  void SetDataController(TcxCustomDataController* controller) { FController = controller; }

  void Notification(TComponent* component, TOperation operation) override;

 private:
  TcxCustomDataController* FController = nullptr;
};

}  // namespace trovana::ui
