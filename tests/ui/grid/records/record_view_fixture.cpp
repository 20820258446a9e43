#include "tests/ui/grid/records/record_view_fixture.h"

#include "trovana/ui/grid/records/view_infos/table_view_info_cache.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TTestRecord)
TROVANA_DEFINE_CLASS(TTestRecordViewInfo)
TROVANA_DEFINE_CLASS(TTestRecordsViewInfo)
TROVANA_DEFINE_CLASS(TTestTableViewInfo)
TROVANA_DEFINE_CLASS(TTestTableController)
TROVANA_DEFINE_CLASS(TTestTableViewData)
TROVANA_DEFINE_CLASS(TTestTableView)

namespace {

constexpr int kTestRecordHeight = 18;

}  // namespace

ClassRef<TcxCustomGridRecordViewInfo> TTestRecord::GetViewInfoClass() const {
  return ClassOf<TTestRecordViewInfo>();
}

ClassRef<TcxCustomGridViewInfoCacheItem> TTestRecord::GetViewInfoCacheItemClass() const {
  return ClassOf<TcxCustomGridTableViewInfoCacheItem>();
}

int TTestRecordsViewInfo::GetItemLeftBound(int) { return GetBounds().Left; }

int TTestRecordsViewInfo::GetItemTopBound(int position) {
  return GetBounds().Top + position * kTestRecordHeight;
}

int TTestRecordsViewInfo::GetItemsOffset(int recordCount) {
  return -recordCount * kTestRecordHeight;
}

void TTestRecordsViewInfo::OffsetItem(int position, int offset) {
  GetItem(position)->DoOffset(0, offset);
}

ClassRef<TcxCustomGridRecordsViewInfo> TTestTableViewInfo::GetRecordsViewInfoClass() const {
  return ClassOf<TTestRecordsViewInfo>();
}

ClassRef<TcxCustomGridRecord> TTestTableViewData::GetRecordClass(const TcxDataRowInfo&) const {
  return ClassOf<TTestRecord>();
}

ClassRef<TcxCustomGridTableItem> TTestTableView::GetItemClass() const {
  return ClassOf<TcxCustomGridTableItem>();
}

ClassRef<TcxCustomGridController> TTestTableView::GetControllerClass() const {
  return ClassOf<TTestTableController>();
}

ClassRef<TcxCustomDataController> TTestTableView::GetDataControllerClass() const {
  return ClassOf<TcxGridDataController>();
}

ClassRef<TcxCustomGridViewData> TTestTableView::GetViewDataClass() const {
  return ClassOf<TTestTableViewData>();
}

ClassRef<TcxCustomGridViewInfo> TTestTableView::GetViewInfoClass() const {
  return ClassOf<TTestTableViewInfo>();
}

void TTestTableView::ChangedNotify(TcxGridChangeScope scope) {
  ++FChanges[Ord(scope)];
  Inherited::ChangedNotify(scope);
}

TcxGrid& RecordViewTest::Grid() {
  if (!FGrid) FGrid = &Add<TcxGrid>({10, 10, 410, 310});
  return *FGrid;
}

TTestTableView& RecordViewTest::View() {
  if (FView) return *FView;
  FView = NewIn<TTestTableView>(&Form());
  Grid().AddView(FView);
  auto* level = NewIn<TcxGridLevel>(&Form());
  Grid().GetRootLevel()->AddChild(level);
  level->SetGridView(FView);
  return *FView;
}

TcxCustomGridTableItem& RecordViewTest::AddItem(const std::wstring& name) {
  TcxCustomGridTableItem* item = View().CreateItem();
  if (!name.empty()) item->SetName(name);
  return *item;
}

int RecordViewTest::AppendRecord(const std::vector<std::wstring>& texts) {
  const int record = Data().AppendRecord();
  for (int item = 0; item < CountOf(texts); ++item) Data().SetValue(record, item, texts[item]);
  return record;
}

}  // namespace trovana::ui
