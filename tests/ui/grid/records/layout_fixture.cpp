#include "tests/ui/grid/records/layout_fixture.h"

#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/view_infos/table_view_info_cache.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TLayoutRecord)
TROVANA_DEFINE_CLASS(TLayoutRowViewInfo)
TROVANA_DEFINE_CLASS(TLayoutRowsViewInfo)
TROVANA_DEFINE_CLASS(TLayoutViewInfo)
TROVANA_DEFINE_CLASS(TLayoutPainter)
TROVANA_DEFINE_CLASS(TLayoutController)
TROVANA_DEFINE_CLASS(TLayoutViewData)
TROVANA_DEFINE_CLASS(TLayoutView)

int TLayoutRowViewInfo::Created = 0;
int TLayoutRowViewInfo::Measured = 0;

ClassRef<TcxCustomGridRecordViewInfo> TLayoutRecord::GetViewInfoClass() const {
  return ClassOf<TLayoutRowViewInfo>();
}

ClassRef<TcxCustomGridViewInfoCacheItem> TLayoutRecord::GetViewInfoCacheItemClass() const {
  return ClassOf<TcxCustomGridTableViewInfoCacheItem>();
}

// TLayoutRowViewInfo

void TLayoutRowViewInfo::Create(TcxCustomGridRecordsViewInfo* recordsViewInfo,
                                TcxCustomGridRecord* record) {
  Inherited::Create(recordsViewInfo, record);
  ++Created;
  for (TcxCustomGridTableItem* item : GetGridView()->GetVisibleItems()) {
    FCells.push_back(New<TcxGridTableDataCellViewInfo>(this, item));
  }
}

void TLayoutRowViewInfo::Destroy() {
  FCells.clear();
  Inherited::Destroy();
}

TcxGridTableDataCellViewInfo* TLayoutRowViewInfo::GetCellViewInfoByItem(
    TcxCustomGridTableItem* item) {
  for (const auto& cell : FCells) {
    if (cell->GetItem() == item) return cell.get();
  }
  return nullptr;
}

TRect TLayoutRowViewInfo::GetCellBounds(TcxCustomGridTableItem* item) {
  TcxGridTableDataCellViewInfo* cell = GetCellViewInfoByItem(item);
  return cell ? cell->Bounds : TRect();
}

void TLayoutRowViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  for (const auto& cell : FCells) cell->BeforeRecalculation();
}

void TLayoutRowViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  int x = Bounds.Left;
  for (const auto& cell : FCells) {
    const int cellWidth = cell->GetItem()->GetWidth();
    cell->Calculate(x, Bounds.Top, cellWidth, Bounds.Height());
    x += cellWidth;
  }
}

int TLayoutRowViewInfo::CalculateHeight() {
  ++Measured;
  int height = 0;
  for (const auto& cell : FCells) height = std::max(height, cell->CalculateHeight());
  return height;
}

int TLayoutRowViewInfo::GetWidth() { return GetRecordsViewInfo()->GetBounds().Width(); }

TcxCustomGridHitTest* TLayoutRowViewInfo::GetHitTest(TPoint point) {
  TcxCustomGridHitTest* hitTest = Inherited::GetHitTest(point);
  if (!hitTest || hitTest->GetHitTestCode() != htRecord) return hitTest;
  for (const auto& cell : FCells) {
    if (TcxCustomGridHitTest* cellHitTest = cell->GetHitTest(point)) return cellHitTest;
  }
  return hitTest;
}

ClassRef<TcxCustomGridCellPainter> TLayoutRowViewInfo::GetPainterClass() const {
  return ClassOf<TcxCustomGridRecordPainter>();
}

void TLayoutRowViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  for (const auto& cell : FCells) cell->DoOffset(dx, dy);
}

void TLayoutRowViewInfo::Paint(TcxCanvas* canvas) {
  // What the cells leave of the row.
  (canvas ? *canvas : GetCanvas()).FillRectByColor(Bounds, clWindow);
  for (const auto& cell : FCells) cell->Paint(canvas);
  Inherited::Paint(canvas);
}

// TLayoutRowsViewInfo

void TLayoutRowsViewInfo::Calculate() {
  Inherited::Calculate();
  const int count = GetMaxCount();
  for (int position = 0; position < count; ++position) {
    const int top = GetItemTopBound(position);
    if (top >= GetBounds().Bottom) break;
    GetItem(position)->CalculatePosition(GetItemLeftBound(position), top);
  }
  CalculateVisibleCount();
}

// The rows that are wholly shown; a single row that does not fit counts as one.
void TLayoutRowsViewInfo::CalculateVisibleCount() {
  int count = 0;
  while (count < GetCount() && GetItem(count) &&
         GetItem(count)->Bounds.Bottom <= GetBounds().Bottom) {
    ++count;
  }
  SetVisibleCount(count == 0 && GetCount() > 0 ? 1 : count);
}

int TLayoutRowsViewInfo::GetItemLeftBound(int) { return GetBounds().Left; }

int TLayoutRowsViewInfo::GetItemTopBound(int position) {
  if (position == 0) return GetBounds().Top;
  return GetItem(position - 1)->Bounds.Bottom;
}

int TLayoutRowsViewInfo::GetItemsOffset(int recordCount) {
  if (recordCount > 0) return GetBounds().Top - GetItem(recordCount)->Bounds.Top;
  return GetItem(-recordCount - 1)->Bounds.Bottom - GetBounds().Top;
}

void TLayoutRowsViewInfo::OffsetItem(int position, int offset) {
  GetItem(position)->DoOffset(0, offset);
}

// The view

ClassRef<TcxCustomGridRecordsViewInfo> TLayoutViewInfo::GetRecordsViewInfoClass() const {
  return ClassOf<TLayoutRowsViewInfo>();
}

void TLayoutViewInfo::Calculate() {
  RecreateViewInfos();
  for (int index = 0; index < GetPartCount(); ++index) GetPart(index)->MainCalculate();
  Inherited::Calculate();
}

void TLayoutPainter::PaintContent() {
  DrawFilterBar();
  Inherited::PaintContent();
}

ClassRef<TcxCustomGridRecord> TLayoutViewData::GetRecordClass(const TcxDataRowInfo&) const {
  return ClassOf<TLayoutRecord>();
}

ClassRef<TcxCustomGridTableItem> TLayoutView::GetItemClass() const {
  return ClassOf<TcxCustomGridTableItem>();
}

ClassRef<TcxCustomGridController> TLayoutView::GetControllerClass() const {
  return ClassOf<TLayoutController>();
}

ClassRef<TcxCustomDataController> TLayoutView::GetDataControllerClass() const {
  return ClassOf<TcxGridDataController>();
}

ClassRef<TcxCustomGridViewData> TLayoutView::GetViewDataClass() const {
  return ClassOf<TLayoutViewData>();
}

ClassRef<TcxCustomGridViewInfo> TLayoutView::GetViewInfoClass() const {
  return ClassOf<TLayoutViewInfo>();
}

ClassRef<TcxCustomGridPainter> TLayoutView::GetPainterClass() const {
  return ClassOf<TLayoutPainter>();
}

// The fixture

TcxGrid& RecordLayoutTest::Grid() {
  if (!FGrid) FGrid = &Add<TcxGrid>({10, 10, 410, 210});
  return *FGrid;
}

TLayoutView& RecordLayoutTest::View(int itemCount) {
  if (FView) return *FView;
  FView = NewIn<TLayoutView>(&Form());
  Grid().AddView(FView);
  auto* level = NewIn<TcxGridLevel>(&Form());
  Grid().GetRootLevel()->AddChild(level);
  level->SetGridView(FView);
  for (int index = 0; index < itemCount; ++index) {
    TcxCustomGridTableItem* item = FView->CreateItem();
    item->SetWidth(kItemWidth);
    item->SetVisible(true);
  }
  return *FView;
}

void RecordLayoutTest::AppendRecords(int count) {
  TLayoutView& view = View();
  view.BeginUpdate();
  for (int index = 0; index < count; ++index) {
    const int record = Data().AppendRecord();
    for (int item = 0; item < view.GetItemCount(); ++item) {
      Data().SetValue(record, item,
                      Variant(L"r" + std::to_wstring(record) + L"c" + std::to_wstring(item)));
    }
  }
  view.EndUpdate();
}

void RecordLayoutTest::Settle() {
  test::Pump();
  Grid().Update();
  test::Pump();
}

}  // namespace trovana::ui
