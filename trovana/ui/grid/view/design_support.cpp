#include "trovana/ui/grid/view/design_support.h"

#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridDesignController)
TROVANA_DEFINE_CLASS(TcxGridDesignController)
TROVANA_DEFINE_CLASS(TcxGridViewDesignController)

IcxGridDesigner* TcxCustomGridDesignController::GetDesigner() const {
  TcxCustomGrid* grid = GetControl();
  return grid ? grid->GetDesigner() : nullptr;
}

bool TcxCustomGridDesignController::IsObjectSelected(TObject* object) const {
  IcxGridDesigner* designer = GetDesigner();
  return designer && designer->IsObjectSelected(GetDesignObject(object));
}

void TcxCustomGridDesignController::SelectObject(TObject* object, bool clearSelection) {
  if (IcxGridDesigner* designer = GetDesigner()) {
    designer->SelectObject(GetDesignObject(object), clearSelection);
  }
}

void TcxCustomGridDesignController::SelectObjects(std::vector<TObject*> objects) {
  IcxGridDesigner* designer = GetDesigner();
  if (!designer) return;
  for (TObject*& object : objects) object = GetDesignObject(object);
  designer->SelectObjects(objects);
}

void TcxCustomGridDesignController::UnselectObject(TObject* object) {
  if (IcxGridDesigner* designer = GetDesigner()) designer->UnselectObject(GetDesignObject(object));
}

TcxCustomGrid* TcxGridViewDesignController::GetControl() const { return FController->GetControl(); }

TObject* TcxGridViewDesignController::GetDesignObject(TObject* object) const {
  if (FController->GetGridView()->IsPattern()) return object;
  return FController->GetDesignObject(object);
}

}  // namespace trovana::ui
