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

void TcxCustomGridDragAndDropObject::DoDragAndDrop(TPoint point, bool& accepted) {
  Inherited::DoDragAndDrop(point, accepted);
  FAccepted = accepted;
}

void TcxCustomGridDragAndDropObject::AfterDragAndDrop(bool accepted) {
  Inherited::AfterDragAndDrop(accepted);
  // A release where the drop is refused ends the drag as much as Esc does.
  if (!accepted || !FAccepted) return;
  // What was dropped is now in the view, and so is the keyboard.
  auto* site = As<TcxGridSite>(GetControl());
  if (!site->Focused() && site->CanTakeFocus()) site->SetFocus();
  GetController()->DesignerModified();
}

}  // namespace trovana::ui
