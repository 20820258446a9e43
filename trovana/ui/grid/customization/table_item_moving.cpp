#include "trovana/ui/grid/customization/table_item_moving.h"

#include "trovana/ui/grid/customization/table_customization_form.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTableMovingObject)
TROVANA_DEFINE_CLASS(TcxCustomGridTableItemMovingObject)

// TcxCustomGridTableMovingObject

TcxCustomGridTableController* TcxCustomGridTableMovingObject::GetTableController() const {
  return As<TcxCustomGridTableController>(GetController());
}

TcxCustomGridTableCustomizationForm* TcxCustomGridTableMovingObject::GetTableCustomizationForm()
    const {
  return dynamic_cast<TcxCustomGridTableCustomizationForm*>(GetCustomizationForm());
}

void TcxCustomGridTableMovingObject::DoDragAndDrop(TPoint point, bool& accepted) {
  Inherited::DoDragAndDrop(point, accepted);
  GetTableController()->CheckHorzDragScrolling(point);
}

// TcxCustomGridTableItemMovingObject

void TcxCustomGridTableItemMovingObject::Destroy() {
  SetTargetZone(nullptr);
  Inherited::Destroy();
}

TcxCustomGridTableItem* TcxCustomGridTableItemMovingObject::GetMovedTableItem() const {
  return dynamic_cast<TcxCustomGridTableItem*>(GetMovedItem());
}

void TcxCustomGridTableItemMovingObject::SetTargetContainerKind(TcxGridItemContainerKind kind) {
  CheckTargetContainerKind(kind);
  if (kind == FTargetContainerKind) return;
  SetDirtyFlag(true);
  FTargetContainerKind = kind;
}

void TcxCustomGridTableItemMovingObject::SetTargetZone(Owned<TcxGridItemContainerZone> zone) {
  const bool same = (!zone && !FTargetZone) ||
                    (zone && zone->IsEqual(FTargetZone.get()) && FTargetZone->IsEqual(zone.get()));
  if (same) return;  // the new zone goes with `zone`
  SetDirtyFlag(true);
  FTargetZone = std::move(zone);
}

void TcxCustomGridTableItemMovingObject::CalculateTarget(TcxCustomGridHitTest* hitTest,
                                                         TcxGridItemContainerKind& containerKind,
                                                         Owned<TcxGridItemContainerZone>& zone) {
  containerKind =
      hitTest && hitTest->GetHitTestCode() == htCustomizationForm ? ickCustomizationForm : ickNone;
  zone.reset();
}

void TcxCustomGridTableItemMovingObject::CheckTargetContainerKind(
    TcxGridItemContainerKind& containerKind) {
  if (!IsSourceCustomizationForm() && containerKind == ickCustomizationForm && !CanRemove()) {
    containerKind = ickNone;
  }
}

TcxCustomGridItemsListBox* TcxCustomGridTableItemMovingObject::GetCustomizationFormListBox() {
  TcxCustomGridTableCustomizationForm* form = GetTableCustomizationForm();
  return form ? form->GetItemsListBox() : nullptr;
}

bool TcxCustomGridTableItemMovingObject::IsSourceCustomizationForm() {
  return FOriginContainerKind == ickCustomizationForm;
}

void TcxCustomGridTableItemMovingObject::DoBeginDragAndDrop() {
  if (TcxCustomGridTableCustomizationForm* form = GetTableCustomizationForm()) {
    form->ActivatePage(form->GetItemsPage());
  }
  GetTableController()->SetMovingItem(GetMovedTableItem());
  Inherited::DoBeginDragAndDrop();
}

void TcxCustomGridTableItemMovingObject::DoDragAndDrop(TPoint point, bool& accepted) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(point);
  TcxGridItemContainerKind kind = ickNone;
  Owned<TcxGridItemContainerZone> zone;
  CalculateTarget(hitTest, kind, zone);
  SetTargetZone(std::move(zone));
  SetTargetContainerKind(kind);
  accepted = FTargetContainerKind != ickNone;
  Inherited::DoDragAndDrop(point, accepted);
}

void TcxCustomGridTableItemMovingObject::DoEndDragAndDrop(bool accepted) {
  Inherited::DoEndDragAndDrop(accepted);
  GetTableController()->SetMovingItem(nullptr);
}

}  // namespace trovana::ui
