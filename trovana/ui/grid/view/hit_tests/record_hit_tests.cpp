#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"

#include "trovana/ui/grid/records/data/table_view_data.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridFilterHitTest)
TROVANA_DEFINE_CLASS(TcxGridFilterActivateButtonHitTest)
TROVANA_DEFINE_CLASS(TcxGridFilterCloseButtonHitTest)
TROVANA_DEFINE_CLASS(TcxGridFilterDropDownButtonHitTest)
TROVANA_DEFINE_CLASS(TcxGridFilterCustomizeButtonHitTest)
TROVANA_DEFINE_CLASS(TcxGridRecordHitTest)
TROVANA_DEFINE_CLASS(TcxGridRecordCellHitTest)
TROVANA_DEFINE_CLASS(TcxGridExpandButtonHitTest)

TcxCustomGridRecord* TcxGridRecordHitTest::GetGridRecord() const {
  if (!FViewData) return nullptr;
  return FViewData->RecordOfKind(FRecordKind, FRecordIndex);
}

void TcxGridRecordHitTest::SetGridRecord(TcxCustomGridRecord* record) {
  if (!record) {
    FViewData = nullptr;
    FRecordKind = rkData;
    FRecordIndex = -1;
    return;
  }
  // By view data, kind and index, so that the answer outlives a rebuilding of the records.
  FViewData = record->GetViewData();
  FRecordKind = FViewData->KindOfRecord(record);
  FRecordIndex = record->GetIndex();
}

}  // namespace trovana::ui
