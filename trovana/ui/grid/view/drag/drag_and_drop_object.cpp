#include "trovana/ui/grid/view/drag/drag_and_drop_object.h"

#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridDragAndDropObject)

TcxCustomGridView* TcxCustomGridDragAndDropObject::GetGridView() const {
  return As<TcxGridSite>(GetControl())->GetGridView();
}

TcxCustomGridController* TcxCustomGridDragAndDropObject::GetController() const {
  return GetGridView()->GetController();
}

TcxCustomGridViewInfo* TcxCustomGridDragAndDropObject::GetViewInfo() const {
  return GetGridView()->GetViewInfo();
}

TcxCustomGridCustomizationForm* TcxCustomGridDragAndDropObject::GetCustomizationForm() const {
  return GetController()->GetCustomizationForm();
}

void TcxCustomGridDragAndDropObject::AfterDragAndDrop(bool accepted) {
  Inherited::AfterDragAndDrop(accepted);
  if (accepted) GetController()->DesignerModified();
}

}  // namespace trovana::ui
