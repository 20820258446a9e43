#include "trovana/ui/grid/records/view_infos/record_view_infos.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/painters/table_painters.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/records/view_infos/table_view_info_cache.h"
#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridRecordViewInfo)
TROVANA_DEFINE_CLASS(TcxCustomGridRecordsViewInfo)

// TcxCustomGridRecordViewInfo

void TcxCustomGridRecordViewInfo::Create(TcxCustomGridRecordsViewInfo* recordsViewInfo,
                                         TcxCustomGridRecord* record) {
  Inherited::Create(recordsViewInfo->GetGridViewInfo());
  FRecordsViewInfo = recordsViewInfo;
  FRecord = record;
  FRecordHadViewInfo = record->HasViewInfo();
  if (!FRecordHadViewInfo) record->SetViewInfo(this);
}

void TcxCustomGridRecordViewInfo::Destroy() {
  if (FRecord && !FRecordHadViewInfo && FRecord->GetViewInfo() == this) {
    FRecord->SetViewInfo(nullptr);
  }
  Inherited::Destroy();
}

TcxCustomGridTableView* TcxCustomGridRecordViewInfo::GetGridView() const {
  return static_cast<TcxCustomGridTableView*>(Inherited::GetGridView());
}

TcxCustomGridTableController* TcxCustomGridRecordViewInfo::GetController() const {
  return GetGridView()->GetController();
}

int TcxCustomGridRecordViewInfo::GetIndex() const {
  const int count = FRecordsViewInfo->GetCount();
  for (int i = 0; i < count; ++i) {
    if (FRecordsViewInfo->GetItem(i) == this) return i;
  }
  return -1;
}

TcxCustomGridTableViewInfoCacheItem* TcxCustomGridRecordViewInfo::GetCacheItem() const {
  if (!FRecord || FRecord->GetIndex() < 0) return nullptr;
  auto* cache = static_cast<TcxCustomGridTableViewInfoCache*>(GetGridView()->GetViewInfoCache());
  if (!cache || FRecord->GetIndex() >= cache->GetCount()) return nullptr;
  return static_cast<TcxCustomGridTableViewInfoCacheItem*>(cache->Items(FRecord->GetIndex()));
}

bool TcxCustomGridRecordViewInfo::GetExpanded() {
  if (!FExpandedCalculated) {
    FExpanded = FRecord && FRecord->GetExpanded();
    FExpandedCalculated = true;
  }
  return FExpanded;
}

bool TcxCustomGridRecordViewInfo::GetFocused() const {
  return FRecord && GetGridView()->DrawRecordFocused(FRecord);
}

bool TcxCustomGridRecordViewInfo::GetSelected() {
  if (!FSelectedCalculated) {
    FSelected = CalculateSelected();
    FSelectedCalculated = true;
  }
  return FSelected;
}

bool TcxCustomGridRecordViewInfo::CalculateSelected() {
  return FRecord && GetGridView()->DrawRecordSelected(FRecord);
}

void TcxCustomGridRecordViewInfo::CalculatePosition(int left, int top) {
  FSelectedCalculated = false;
  const Link<TcxCustomGridRecordViewInfo> alive(this);
  Calculate(left, top, GetWidth(), GetHeight());
  if (!alive) return;
  if (FRecord && FRecord->GetExpandable()) CalculateExpandButtonBounds(FExpandButtonBounds);
}

void TcxCustomGridRecordViewInfo::Recalculate() {
  // The cells' handlers may free the grid or the view; that waits until the record is laid out.
  // So do the changes that they cause, such as the focus leaving a form that they free, which
  // would calculate this record again under the cell being calculated.
  const DeferViewFreeing deferral(GetGridView());
  std::optional<UpdateLock<TcxCustomGrid>> changesLock;
  if (TcxCustomGrid* grid = GetGridView()->GetControl()) changesLock.emplace(*grid);
  BeforeRecalculation();
  const Link<TcxCustomGridRecordViewInfo> alive(this);
  CalculatePosition(Bounds.Left, Bounds.Top);
  if (alive) AfterRecalculation();
}

TRect TcxCustomGridRecordViewInfo::GetBoundsForItem(TcxCustomGridTableItem* item) {
  return item ? GetCellBounds(item) : Bounds;
}

bool TcxCustomGridRecordViewInfo::GetHideFocusRectOnExit() {
  return GetGridView()->GetOptionsSelection()->GetHideFocusRectOnExit();
}

bool TcxCustomGridRecordViewInfo::ShowFocusRect() {
  const auto* options = GetGridView()->GetOptionsSelection();
  return !options->GetCellSelect() || options->GetInvertSelect();
}

TBitmap* TcxCustomGridRecordViewInfo::GetBackgroundBitmap() {
  return FRecordsViewInfo->GetBackgroundBitmap();
}

TcxCanvas& TcxCustomGridRecordViewInfo::GetCanvas() { return FRecordsViewInfo->GetCanvas(); }

int TcxCustomGridRecordViewInfo::GetHeight() {
  TcxCustomGridTableViewInfoCacheItem* cacheItem = GetCacheItem();
  if (!cacheItem) return CalculateHeight();
  if (!cacheItem->IsHeightAssigned()) cacheItem->SetHeight(CalculateHeight());
  return cacheItem->GetHeight();
}

ClassRef<TcxCustomGridHitTest> TcxCustomGridRecordViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridRecordHitTest>();
}

bool TcxCustomGridRecordViewInfo::GetVisible() {
  return GetIndex() < FRecordsViewInfo->GetVisibleCount();
}

void TcxCustomGridRecordViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  if (auto* recordHitTest = dynamic_cast<TcxGridRecordHitTest*>(hitTest)) {
    recordHitTest->SetGridRecord(FRecord);
  }
}

void TcxCustomGridRecordViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  FExpandButtonBounds.Offset(dx, dy);
}

void TcxCustomGridRecordViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  FRecordsViewInfo->BeforeItemRecalculation();
}

TcxCustomGridHitTest* TcxCustomGridRecordViewInfo::GetHitTest(TPoint point) {
  if (IsExpandButtonClickable() && FRecord && FRecord->GetExpandable() &&
      GetExpandButtonAreaBounds().Contains(point)) {
    auto* hitTest = cxGridGetHitTest<TcxGridExpandButtonHitTest>(point);
    InitHitTest(hitTest);
    return hitTest;
  }
  return Inherited::GetHitTest(point);
}

bool TcxCustomGridRecordViewInfo::IsRecordHitTest(TcxCustomGridHitTest* hitTest) {
  const auto* recordHitTest = dynamic_cast<const TcxGridRecordHitTest*>(hitTest);
  return recordHitTest && recordHitTest->CanClick();
}

bool TcxCustomGridRecordViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                            TShiftState shift) {
  bool handled = Inherited::MouseDown(hitTest, button, shift);
  if (!handled && button == mbLeft && hitTest->GetHitTestCode() == htExpandButton) {
    if (FRecord) FRecord->ToggleExpanded();
    return true;
  }
  if (handled || button == mbMiddle || !IsRecordHitTest(hitTest)) return handled;
  TcxGridSite* site = GetGridView()->GetSite();
  if (site && site->IsFocused()) return FocusOnMouseDown(hitTest, button, shift);
  return handled;
}

bool TcxCustomGridRecordViewInfo::FocusOnMouseDown(TcxCustomGridHitTest* hitTest,
                                                   TMouseButton button, TShiftState shift) {
  if (shift.Contains(ssDouble)) return true;
  TcxGridListenerLink view(GetGridView());
  TcxCustomGridTableController* controller = GetController();
  controller->FocusRecord(FRecord);
  return view != nullptr;
}

// TcxCustomGridRecordsViewInfo

void TcxCustomGridRecordsViewInfo::Create(TcxCustomGridTableViewInfo* gridViewInfo) {
  FGridViewInfo = gridViewInfo;
}

void TcxCustomGridRecordsViewInfo::Destroy() {
  FItems.clear();
  Inherited::Destroy();
}

TcxCustomGridTableView* TcxCustomGridRecordsViewInfo::GetGridView() const {
  return FGridViewInfo->GetGridView();
}

TcxCustomGridTableController* TcxCustomGridRecordsViewInfo::GetController() const {
  return FGridViewInfo->GetController();
}

TcxCustomGridTableViewData* TcxCustomGridRecordsViewInfo::GetViewData() const {
  return FGridViewInfo->GetViewData();
}

TcxCanvas& TcxCustomGridRecordsViewInfo::GetCanvas() const { return FGridViewInfo->GetCanvas(); }

int TcxCustomGridRecordsViewInfo::GetFirstRecordIndex() const {
  return FGridViewInfo->GetFirstRecordIndex();
}

int TcxCustomGridRecordsViewInfo::GetRecordIndex(int position) const {
  const int first = GetFirstRecordIndex();
  return FGridViewInfo->GetCalculateDown() ? first + position : first - position;
}

int TcxCustomGridRecordsViewInfo::GetItemIndexByRecordIndex(int recordIndex) const {
  const int first = GetFirstRecordIndex();
  const int position =
      FGridViewInfo->GetCalculateDown() ? recordIndex - first : first - recordIndex;
  if (position < -1 || position >= GetCount()) return -1;
  return position;
}

int TcxCustomGridRecordsViewInfo::GetMaxCount() const {
  const int first = GetFirstRecordIndex();
  const int recordCount = GetViewData()->GetRecordCount();
  if (first == -1 || recordCount == 0) return 0;
  const int count = FGridViewInfo->GetCalculateDown() ? recordCount - first : first + 1;
  return std::max(count, 0);
}

TcxCustomGridRecordViewInfo* TcxCustomGridRecordsViewInfo::GetItem(int index) {
  if (index < 0) return nullptr;
  while (GetCount() <= index) {
    TcxCustomGridRecordViewInfo* item = CreateItem(GetCount());
    if (!item) return nullptr;
  }
  TcxCustomGridRecordViewInfo* item = FItems[index].get();
  return item && item->GetGridRecord() ? item : nullptr;
}

TcxCustomGridRecordViewInfo* TcxCustomGridRecordsViewInfo::CreateItem(int position) {
  TcxCustomGridRecord* record = GetViewData()->RecordAt(GetRecordIndex(position));
  if (!record) return nullptr;
  Owned<TcxCustomGridRecordViewInfo> item = record->GetViewInfoClass().New(this, record);
  TcxCustomGridRecordViewInfo* result = item.get();
  if (position < GetCount()) {
    FItems[position] = std::move(item);
  } else {
    FItems.push_back(std::move(item));
  }
  return result;
}

TcxCustomGridRecordViewInfo* TcxCustomGridRecordsViewInfo::GetRecordViewInfo(
    TcxCustomGridRecord* record) {
  if (!record) return nullptr;
  const int position = GetItemIndexByRecordIndex(record->GetIndex());
  return position == -1 ? nullptr : GetItem(position);
}

TcxGridTableDataCellViewInfo* TcxCustomGridRecordsViewInfo::GetIncSearchingCellViewInfo() {
  if (!FIncSearchingCellViewInfoCalculated) {
    FIncSearchingCellViewInfo =
        CalculateIncSearchingCellViewInfo(FIncSearchingCellViewInfoCalculated);
  }
  return FIncSearchingCellViewInfo;
}

TcxGridTableDataCellViewInfo* TcxCustomGridRecordsViewInfo::CalculateIncSearchingCellViewInfo(
    bool& calculated) {
  TcxCustomGridTableController* controller = GetController();
  if (!controller->IsIncSearching()) {
    calculated = true;
    return nullptr;
  }
  TcxCustomGridTableItem* item = controller->GetSearchItem();
  TcxGridTableDataCellViewInfo* cell = item ? item->GetFocusedCellViewInfo() : nullptr;
  calculated = cell != nullptr;
  return cell;
}

void TcxCustomGridRecordsViewInfo::MainCalculate() {
  BeforeCalculate();
  const Link<TcxCustomGridRecordsViewInfo> alive(this);
  Calculate();
  if (alive) AfterCalculate();
}

void TcxCustomGridRecordsViewInfo::BeforeCalculate() {
  FBackgroundBitmap = CalculateBackgroundBitmap();
  if (!FGridViewInfo->IsInternalUse()) GetController()->GetEditingController()->BeforeOffset();
  CreateSharedEditViewData();
}

void TcxCustomGridRecordsViewInfo::Calculate() {
  FBounds = CalculateBounds();
  FContentBounds = CalculateContentBounds();
}

void TcxCustomGridRecordsViewInfo::AfterCalculate() {
  DestroySharedEditViewData();
  if (!FGridViewInfo->IsInternalUse()) GetController()->GetEditingController()->AfterOffset();
}

TRect TcxCustomGridRecordsViewInfo::CalculateBounds() { return FGridViewInfo->GetClientBounds(); }

TBitmap* TcxCustomGridRecordsViewInfo::CalculateBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(
      TcxCustomGridTableBackgroundBitmaps::kContent);
}

ClassRef<TcxCustomGridRecordsPainter> TcxCustomGridRecordsViewInfo::GetPainterClass() const {
  return ClassOf<TcxCustomGridRecordsPainter>();
}

void TcxCustomGridRecordsViewInfo::CreateSharedEditViewData() {
  for (TcxCustomGridTableItem* item : GetGridView()->GetVisibleItems()) {
    item->CreateSharedEditViewData();
  }
}

void TcxCustomGridRecordsViewInfo::DestroySharedEditViewData() {
  for (TcxCustomGridTableItem* item : GetGridView()->GetVisibleItems()) {
    item->DestroySharedEditViewData();
  }
}

bool TcxCustomGridRecordsViewInfo::IsCellAutoHeight() {
  TcxCustomGridTableView* view = GetGridView();
  return view->GetOptionsView()->GetCellAutoHeight() || view->HasGetCellHeight();
}

TRect TcxCustomGridRecordsViewInfo::GetAreaBoundsForCell(TcxCustomGridCellViewInfo* cell) {
  return FGridViewInfo->GetAreaBounds();
}

void TcxCustomGridRecordsViewInfo::BeforeItemRecalculation() {
  FGridViewInfo->UpdateMousePos();
  FIncSearchingCellViewInfoCalculated = false;
}

bool TcxCustomGridRecordsViewInfo::CanOffset(int recordCount) const {
  return !FItems.empty() && std::abs(recordCount) < GetCount();
}

void TcxCustomGridRecordsViewInfo::OffsetRecords(int recordCount) {
  FItemsOffset = 0;
  if (recordCount == 0) return;
  const int count = GetCount();
  const int shift = std::min(std::abs(recordCount), count);
  const int kept = count - shift;
  if (recordCount > 0) {
    FItemsOffset = GetItemsOffset(recordCount);
    // The records that scrolled off the top go, and the others move up in the list.
    FItems.erase(FItems.begin(), FItems.begin() + shift);
    for (int position = 0; position < kept; ++position) {
      if (FItems[position]) OffsetItem(position, FItemsOffset);
    }
  } else {
    FItems.resize(kept);
    std::vector<Owned<TcxCustomGridRecordViewInfo>> entering(shift);
    FItems.insert(FItems.begin(), std::make_move_iterator(entering.begin()),
                  std::make_move_iterator(entering.end()));
  }

  // The records that come into sight: below the kept ones, or above them. The list never holds
  // more places than there are records from the new first one on.
  const int limit = std::min(count, GetMaxCount());
  if (GetCount() > limit) FItems.resize(std::max(limit, 0));
  const int first = recordCount > 0 ? kept : 0;
  const int last = recordCount > 0 ? limit : std::min(shift, limit);
  for (int position = first; position < last; ++position) {
    TcxCustomGridRecordViewInfo* item = CreateItem(position);
    if (!item) break;
    item->CalculatePosition(GetItemLeftBound(position), GetItemTopBound(position));
  }

  if (recordCount < 0) {
    FItemsOffset = GetItemsOffset(recordCount);
    for (int position = shift; position < GetCount(); ++position) {
      if (FItems[position]) OffsetItem(position, FItemsOffset);
    }
  }
  CalculateVisibleCount();
  for (int position = 0; position < GetCount(); ++position) {
    TcxCustomGridRecordViewInfo* item = FItems[position].get();
    if (item && !item->Calculated) {
      item->CalculatePosition(GetItemLeftBound(position), GetItemTopBound(position));
    }
  }
}

void TcxCustomGridRecordsViewInfo::Offset(int dx, int dy) {
  FBounds.Offset(dx, dy);
  FContentBounds.Offset(dx, dy);
}

void TcxCustomGridRecordsViewInfo::BeforeOffset() { FIncSearchingCellViewInfoCalculated = false; }

TcxCustomGridHitTest* TcxCustomGridRecordsViewInfo::GetHitTest(TPoint point) {
  for (int position = 0; position < GetCount(); ++position) {
    TcxCustomGridRecordViewInfo* item = FItems[position].get();
    if (!item || !item->GetGridRecord()) continue;
    if (TcxCustomGridHitTest* hitTest = item->GetHitTest(point)) return hitTest;
  }
  return nullptr;
}

void TcxCustomGridRecordsViewInfo::ControlFocusChanged() {
  for (const auto& item : FItems) {
    if (item && item->GetGridRecord()) item->ControlFocusChanged();
  }
}

void TcxCustomGridRecordsViewInfo::VisibilityChanged(bool visible) {
  for (const auto& item : FItems) {
    if (item && item->GetGridRecord()) item->VisibilityChanged(visible);
  }
}

void TcxCustomGridRecordsViewInfo::Paint() {
  Owned<TcxCustomGridRecordsPainter> painter = GetPainterClass().New(&GetCanvas(), this);
  painter->Paint();
}

}  // namespace trovana::ui
