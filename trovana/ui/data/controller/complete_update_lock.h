#pragma once

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"

namespace trovana::ui {

// Brackets a scope with a complete update. A controller freed meanwhile is left alone.
class [[nodiscard]] CompleteUpdateLock {
 public:
  explicit CompleteUpdateLock(TcxCustomDataController& controller) : FEnd(Begin(controller)) {}

 private:
  struct End {
    void operator()() const {
      if (Controller) Controller->EndCompleteUpdate();
    }
    TcxDataListenerLink Controller;
  };

  static End Begin(TcxCustomDataController& controller) {
    controller.BeginCompleteUpdate();
    return {&controller};
  }

  ScopeExit<End> FEnd;
};

}  // namespace trovana::ui
