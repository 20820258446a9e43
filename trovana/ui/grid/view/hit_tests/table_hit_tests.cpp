#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/sizing/sizing_objects.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridColumnHitTest)
TROVANA_DEFINE_CLASS(TcxGridGroupByBoxHitTest)
TROVANA_DEFINE_CLASS(TcxGridHeaderHitTest)
TROVANA_DEFINE_CLASS(TcxGridColumnHeaderHitTest)
TROVANA_DEFINE_CLASS(TcxGridColumnHeaderHorzSizingEdgeHitTest)
TROVANA_DEFINE_CLASS(TcxGridColumnHeaderFilterButtonHitTest)
TROVANA_DEFINE_CLASS(TcxGridFooterHitTest)
TROVANA_DEFINE_CLASS(TcxGridFooterCellHitTest)
TROVANA_DEFINE_CLASS(TcxGridGroupFooterHitTest)
TROVANA_DEFINE_CLASS(TcxGridGroupFooterCellHitTest)
TROVANA_DEFINE_CLASS(TcxGridIndicatorHitTest)
TROVANA_DEFINE_CLASS(TcxGridIndicatorHeaderHitTest)
TROVANA_DEFINE_CLASS(TcxGridRowIndicatorHitTest)
TROVANA_DEFINE_CLASS(TcxGridRowSizingEdgeHitTest)
TROVANA_DEFINE_CLASS(TcxGridRowLevelIndentHitTest)
TROVANA_DEFINE_CLASS(TcxGridGroupSummaryHitTest)
TROVANA_DEFINE_CLASS(TcxGridPreviewHitTest)

ClassRef<TcxCustomGridDragAndDropObject> TcxGridColumnHeaderHitTest::GetDragAndDropObjectClass()
    const {
  if (!Column || !Column->CanMove() || !GridView) return {};
  auto* controller = dynamic_cast<TcxGridTableController*>(GridView->GetController());
  return controller ? controller->GetColumnHeaderMovingObjectClass() : nullptr;
}

TCursor TcxGridColumnHeaderHorzSizingEdgeHitTest::Cursor() const { return crGridHorzSize; }

ClassRef<TcxCustomGridDragAndDropObject>
TcxGridColumnHeaderHorzSizingEdgeHitTest::GetDragAndDropObjectClass() const {
  return ClassOf<TcxGridColumnHorzSizingObject>();
}

TCursor TcxGridRowIndicatorHitTest::Cursor() const {
  return MultiSelect ? crGridSelectRow : crDefault;
}

TCursor TcxGridRowSizingEdgeHitTest::Cursor() const { return crGridVertSize; }

ClassRef<TcxCustomGridDragAndDropObject> TcxGridRowSizingEdgeHitTest::GetDragAndDropObjectClass()
    const {
  return ClassOf<TcxGridRowSizingObject>();
}

}  // namespace trovana::ui
