#include "trovana/ui/grid/view/view_data.h"

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/records/data/sorting_by_summary_engine.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridViewData)

ClassRef<TcxSortingBySummaryEngine> TcxCustomGridViewData::GetSortingBySummaryEngineClass() const {
  return ClassOf<TcxGridSortingBySummaryEngine>();
}

bool TcxCustomGridViewData::IsEmpty() const { return GetDataController()->GetRowCount() == 0; }

}  // namespace trovana::ui
