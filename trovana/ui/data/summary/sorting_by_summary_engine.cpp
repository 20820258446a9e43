#include "trovana/ui/data/summary/sorting_by_summary_engine.h"

#include "trovana/ui/data/rows/controller_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxSortingBySummaryEngine)

TcxCustomDataController& TcxSortingBySummaryEngine::GetDataController() const {
  return FInfo->GetDataController();
}

}  // namespace trovana::ui
