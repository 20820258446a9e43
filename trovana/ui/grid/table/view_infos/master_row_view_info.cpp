#include "trovana/ui/grid/table/view_infos/master_row_view_info.h"

#include <algorithm>

#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/painters/row_painters.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridMasterDataRowViewInfo)
TROVANA_DEFINE_CLASS(TcxGridExpandButtonCellViewInfo)
TROVANA_DEFINE_CLASS(TcxGridDetailsAreaViewInfo)
TROVANA_DEFINE_CLASS(TcxGridDetailsSiteViewInfo)
TROVANA_DEFINE_CLASS(TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo)

namespace {

// Larger than any view: a row whose details may not be cut off counts as not fitting.
constexpr int kNeverFittingHeight = (1 << 30) - 1;

}  // namespace

// TcxGridMasterDataRowViewInfo

void TcxGridMasterDataRowViewInfo::Create(TcxCustomGridRecordsViewInfo* recordsViewInfo,
                                          TcxCustomGridRecord* record) {
  Inherited::Create(recordsViewInfo, record);
  if (ShowsDetails()) {
    FDetailsArea = GetDetailsAreaClass().New(this);
    FDetailsSite = GetDetailsSiteClass().New(this);
  }
  FExpandButtonCell = GetExpandButtonCellClass().New(this);
}

void TcxGridMasterDataRowViewInfo::Destroy() {
  FExpandButtonCell.reset();
  FDetailsSite.reset();
  FDetailsArea.reset();
  Inherited::Destroy();
}

TcxGridMasterDataRow* TcxGridMasterDataRowViewInfo::GetGridRecord() const {
  return static_cast<TcxGridMasterDataRow*>(Inherited::GetGridRecord());
}

TcxGridMasterTableViewInfoCacheItem* TcxGridMasterDataRowViewInfo::GetCacheItem() const {
  return dynamic_cast<TcxGridMasterTableViewInfoCacheItem*>(Inherited::GetCacheItem());
}

int TcxGridMasterDataRowViewInfo::GetAvailableDetailsHeight(int dataHeight) {
  return GetRowsViewInfo()->GetAvailableHeight(Bounds.Top) - dataHeight;
}

bool TcxGridMasterDataRowViewInfo::ShowsDetails() { return GetExpanded(); }

bool TcxGridMasterDataRowViewInfo::IsFocusedMasterRow() { return GetGridRecord()->IsFocused(); }

int TcxGridMasterDataRowViewInfo::GetMainPartHeight() {
  int height = Inherited::GetMainPartHeight();
  if (ShowsDetails()) height -= FDetailsSite->GetHeight();
  return height;
}

int TcxGridMasterDataRowViewInfo::GetFocusRectLeft() {
  return Inherited::GetFocusRectLeft() + GetGridViewInfo()->GetLevelIndent();
}

int TcxGridMasterDataRowViewInfo::GetContentAreaWidth() {
  return Inherited::GetContentAreaWidth() - GetGridViewInfo()->GetLevelIndent();
}

bool TcxGridMasterDataRowViewInfo::IsFullyVisible() {
  if (!Inherited::IsFullyVisible()) return false;
  if (!ShowsDetails() || FDetailsSite->IsHeightAtMax()) return true;
  return FDetailsSite->GetFitsWhole();
}

int TcxGridMasterDataRowViewInfo::GetFullHeight() {
  const int height = Inherited::GetFullHeight();
  if (!ShowsDetails()) return height;
  if (!FDetailsSite->GetFitsWhole() && !GetGridViewInfo()->GetCalculateDown() && GetIndex() != 0 &&
      !FDetailsSite->IsHeightAtMax()) {
    return kNeverFittingHeight;
  }
  return height - FDetailsSite->GetHeight() + FDetailsSite->GetUnclippedHeight();
}

void TcxGridMasterDataRowViewInfo::ControlFocusChanged() {
  Inherited::ControlFocusChanged();
  if (ShowsDetails()) FDetailsSite->ControlFocusChanged();
}

TRect TcxGridMasterDataRowViewInfo::GetExpandButtonAreaBounds() {
  TRect bounds;
  bounds.Left = GetContentLeft();
  bounds.Right = GetFocusRectLeft();
  bounds.Top = Bounds.Top;
  bounds.Bottom = bounds.Top + GetMainPartHeight();
  return bounds;
}

bool TcxGridMasterDataRowViewInfo::ShowsDetailView(const TcxCustomGridView* view) {
  return ShowsDetails() && FDetailsSite->GetActiveLevel() == view->GetLevel();
}

void TcxGridMasterDataRowViewInfo::VisibilityChanged(bool visible) {
  Inherited::VisibilityChanged(visible);
  if (ShowsDetails()) FDetailsSite->VisibilityChanged(visible);
}

bool TcxGridMasterDataRowViewInfo::ProcessDialogChar(wchar_t key) {
  if (Inherited::ProcessDialogChar(key)) return true;
  return ShowsDetails() && FDetailsSite->ProcessDialogChar(key);
}

int TcxGridMasterDataRowViewInfo::CalculateHeight() {
  const int height = Inherited::CalculateHeight();
  if (!ShowsDetails()) return height;
  FAvailableDetailsHeight = GetAvailableDetailsHeight(height);
  return height + FDetailsSite->GetHeight();
}

ClassRef<TcxCustomGridCellPainter> TcxGridMasterDataRowViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridMasterDataRowPainter>();
}

void TcxGridMasterDataRowViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  if (ShowsDetails()) {
    FDetailsSite->RefreshTabs();
    FDetailsArea->BeforeRecalculation();
  }
  FExpandButtonCell->BeforeRecalculation();
}

bool TcxGridMasterDataRowViewInfo::NeedsDetailsLayout() {
  if (!ShowsDetails()) return false;
  if (GetGridViewInfo()->IsCalculating()) return true;
  // A detail that was never placed stands at the parking position.
  if (!FDetailsSite->HasShownView()) return false;
  TcxCustomGridView* view = FDetailsSite->GetShownView();
  TcxGridSite* site = view ? view->GetSite() : nullptr;
  return site && site->GetLeft() == kGridParkingLeft;
}

void TcxGridMasterDataRowViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  FExpandButtonCell->Calculate(GetContentLeft(), top);
  if (!NeedsDetailsLayout()) return;
  const int detailsTop = top + GetMainPartHeight();
  FDetailsSite->Calculate(FExpandButtonCell->Bounds.Right, detailsTop);
  FDetailsArea->Calculate(FExpandButtonCell->Bounds.Right, detailsTop);
}

TcxCustomGridHitTest* TcxGridMasterDataRowViewInfo::GetHitTest(TPoint point) {
  if (ShowsDetails() && FDetailsSite->GetBounds().Contains(point)) {
    return FDetailsSite->GetHitTest(point);
  }
  return Inherited::GetHitTest(point);
}

ClassRef<TcxGridDetailsAreaViewInfo> TcxGridMasterDataRowViewInfo::GetDetailsAreaClass() const {
  return ClassOf<TcxGridDetailsAreaViewInfo>();
}

ClassRef<TcxGridDetailsSiteViewInfo> TcxGridMasterDataRowViewInfo::GetDetailsSiteClass() const {
  return ClassOf<TcxGridDetailsSiteViewInfo>();
}

ClassRef<TcxGridExpandButtonCellViewInfo> TcxGridMasterDataRowViewInfo::GetExpandButtonCellClass()
    const {
  return ClassOf<TcxGridExpandButtonCellViewInfo>();
}

void TcxGridMasterDataRowViewInfo::CalculateExpandButtonBounds(TRect& bounds) {
  bounds = GetExpandButtonAreaBounds();
  Inherited::CalculateExpandButtonBounds(bounds);
}

// TcxGridExpandButtonCellViewInfo

TcxGridMasterDataRowViewInfo* TcxGridExpandButtonCellViewInfo::GetRecordViewInfo() const {
  return static_cast<TcxGridMasterDataRowViewInfo*>(Inherited::GetRecordViewInfo());
}

int TcxGridExpandButtonCellViewInfo::GetButtonAreaWidth() {
  return GetGridViewInfo()->GetLevelIndent();
}

int TcxGridExpandButtonCellViewInfo::CalculateHeight() {
  TcxGridMasterDataRowViewInfo* row = GetRecordViewInfo();
  int height = row->GetMainPartHeight();
  if (row->ShowsDetails()) height += row->GetDetailsAreaViewInfo()->CalculateHeight();
  return height;
}

int TcxGridExpandButtonCellViewInfo::CalculateWidth() {
  TcxGridMasterDataRowViewInfo* row = GetRecordViewInfo();
  return GetGridViewInfo()->GetClientBounds().Left + row->GetLevelIndent() + GetButtonAreaWidth() -
         row->GetContentLeft();
}

TBitmap* TcxGridExpandButtonCellViewInfo::GetBackgroundBitmap() {
  return GetRecordViewInfo()->GetBackgroundBitmap();
}

TRect TcxGridExpandButtonCellViewInfo::GetBorderBounds(TcxBorder side) {
  TRect bounds = Inherited::GetBorderBounds(side);
  if (side != bRight) return bounds;
  // The right line runs only beside the details.
  bounds.Top += GetRecordViewInfo()->GetMainPartHeight();
  if (Borders.Contains(bBottom)) bounds.Top -= GetBorderWidth(bBottom);
  return bounds;
}

TcxBorders TcxGridExpandButtonCellViewInfo::GetBorders() {
  TcxBorders borders = GetGridViewInfo()->GetCellBorders(false, true);
  if (GetRecordViewInfo()->GetExpanded() && borders.Contains(bBottom)) {
    borders.Include(bRight);
  } else {
    borders.Exclude(bRight);
  }
  return borders;
}

ClassRef<TcxCustomGridCellPainter> TcxGridExpandButtonCellViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridExpandButtonCellPainter>();
}

// TcxGridDetailsAreaViewInfo

TcxGridMasterDataRowViewInfo* TcxGridDetailsAreaViewInfo::GetRecordViewInfo() const {
  return static_cast<TcxGridMasterDataRowViewInfo*>(Inherited::GetRecordViewInfo());
}

int TcxGridDetailsAreaViewInfo::CalculateHeight() {
  return GetRecordViewInfo()->GetDetailsSiteViewInfo()->GetHeight();
}

int TcxGridDetailsAreaViewInfo::CalculateWidth() {
  return GetRecordViewInfo()->GetDetailsSiteViewInfo()->GetMaxWidth();
}

TcxBorders TcxGridDetailsAreaViewInfo::GetBorders() {
  const TcxGridLines lines = GetGridLines();
  if (HasHorizontalGridLines(lines)) return TcxBorders{bBottom};
  return {};
}

// TcxGridDetailsSiteViewInfo

void TcxGridDetailsSiteViewInfo::Create(TcxGridMasterDataRowViewInfo* masterRowViewInfo) {
  FMasterRowViewInfo = masterRowViewInfo;
  Inherited::Create(masterRowViewInfo->GetGridView()->GetLevel());
  if (TcxGridMasterTableViewInfoCacheItem* cacheItem = GetCacheItem();
      cacheItem && cacheItem->IsDetailsSiteCachedInfoAssigned()) {
    RestoreFromCache(cacheItem->GetDetailsSiteCachedInfo());
  }
}

void TcxGridDetailsSiteViewInfo::Destroy() {
  TcxGridMasterTableViewInfoCacheItem* cacheItem = FMasterRowViewInfo ? GetCacheItem() : nullptr;
  // Saved state that nobody has taken back is kept, never silently replaced.
  if (cacheItem && !FMasterRowViewInfo->GetGridViewInfo()->IsInternalUse() &&
      !cacheItem->IsDetailsSiteCachedInfoAssigned()) {
    SaveToCache(cacheItem->GetDetailsSiteCachedInfo());
  }
  Inherited::Destroy();
}

TcxGridMasterTableViewInfoCacheItem* TcxGridDetailsSiteViewInfo::GetCacheItem() const {
  return FMasterRowViewInfo->GetCacheItem();
}

bool TcxGridDetailsSiteViewInfo::IsHeightAtMax() {
  const int maxHeight = GetSiteLevel()->GetMaxDetailHeight();
  return maxHeight != 0 && GetHeight() == maxHeight;
}

void TcxGridDetailsSiteViewInfo::ControlFocusChanged() {
  if (HasShownView()) GetShownView()->GetController()->ControlFocusChanged();
}

TcxCanvas& TcxGridDetailsSiteViewInfo::GetCanvas() {
  return FMasterRowViewInfo->GetGridViewInfo()->GetCanvas();
}

TcxControl* TcxGridDetailsSiteViewInfo::GetContainer() {
  return FMasterRowViewInfo->GetGridViewInfo()->GetSite();
}

TcxCustomGridDesignController* TcxGridDetailsSiteViewInfo::GetDesignController() {
  return FMasterRowViewInfo->GetGridView()->GetController()->GetDesignController();
}

TcxCustomGridRecord* TcxGridDetailsSiteViewInfo::GetMasterRecord() {
  return FMasterRowViewInfo->GetGridRecord();
}

TcxCustomGridView* TcxGridDetailsSiteViewInfo::GetShownView() {
  TcxCustomGridView* view = Inherited::GetShownView();
  // A detail measured for a hidden master is never shown.
  if (view && view->GetViewInfo()) {
    view->GetViewInfo()->SetInternalUse(FMasterRowViewInfo->GetGridViewInfo()->IsInternalUse());
  }
  return view;
}

bool TcxGridDetailsSiteViewInfo::HasShownView() {
  if (Inherited::HasShownView()) return true;
  TcxCustomGridView* cached = GetCachedView();
  if ((cached && cached->IsDestroying()) || IsDestroying()) return false;
  TcxGridMasterDataRow* row = FMasterRowViewInfo->GetGridRecord();
  if (!row->IsActiveDetailCreated()) return false;
  TcxCustomGridView* detail = row->GetActiveDetailGridView();
  return detail && !detail->IsDestroying();
}

bool TcxGridDetailsSiteViewInfo::GetVisible() { return FMasterRowViewInfo->ShowsDetails(); }

bool TcxGridDetailsSiteViewInfo::GetFitsWhole() {
  TcxGridMasterTableViewInfoCacheItem* cacheItem = GetCacheItem();
  if (cacheItem && cacheItem->IsDetailsSiteFullyVisibleAssigned()) {
    return cacheItem->GetDetailsSiteFullyVisible();
  }
  const bool value = Inherited::GetFitsWhole();
  if (cacheItem) cacheItem->SetDetailsSiteFullyVisible(value);
  return value;
}

int TcxGridDetailsSiteViewInfo::GetHeight() {
  TcxGridMasterTableViewInfoCacheItem* cacheItem = GetCacheItem();
  if (cacheItem && cacheItem->IsDetailsSiteHeightAssigned()) {
    return cacheItem->GetDetailsSiteHeight();
  }
  const int value = Inherited::GetHeight();
  if (cacheItem) cacheItem->SetDetailsSiteHeight(value);
  return value;
}

int TcxGridDetailsSiteViewInfo::GetUnclippedHeight() {
  TcxGridMasterTableViewInfoCacheItem* cacheItem = GetCacheItem();
  if (cacheItem && cacheItem->IsDetailsSiteNormalHeightAssigned()) {
    return cacheItem->GetDetailsSiteNormalHeight();
  }
  const int value = Inherited::GetUnclippedHeight();
  if (cacheItem) cacheItem->SetDetailsSiteNormalHeight(value);
  return value;
}

int TcxGridDetailsSiteViewInfo::GetWidth() {
  TcxGridMasterTableViewInfoCacheItem* cacheItem = GetCacheItem();
  if (cacheItem && cacheItem->IsDetailsSiteWidthAssigned()) {
    return cacheItem->GetDetailsSiteWidth();
  }
  const int value = Inherited::GetWidth();
  if (cacheItem) cacheItem->SetDetailsSiteWidth(value);
  return value;
}

int TcxGridDetailsSiteViewInfo::LimitByMaxDetailHeight(int height) {
  const int maxHeight = GetSiteLevel()->GetMaxDetailHeight();
  return maxHeight != 0 ? std::min(height, maxHeight) : height;
}

int TcxGridDetailsSiteViewInfo::GetMaxHeight() {
  return LimitByMaxDetailHeight(FMasterRowViewInfo->GetAvailableDetailsHeight());
}

int TcxGridDetailsSiteViewInfo::GetMaxUnclippedHeight() {
  return LimitByMaxDetailHeight(Inherited::GetMaxUnclippedHeight());
}

int TcxGridDetailsSiteViewInfo::GetMaxWidth() {
  return FMasterRowViewInfo->GetGridViewInfo()->GetClientWidth() -
         FMasterRowViewInfo->GetLevelIndent() -
         FMasterRowViewInfo->GetExpandButtonCellViewInfo()->GetButtonAreaWidth();
}

TcxGridLevel* TcxGridDetailsSiteViewInfo::GetActiveLevel() {
  return FMasterRowViewInfo->GetGridRecord()->GetActiveDetailLevel();
}

// The row may be made anew, and this view info freed, once the other detail is chosen: the row is
// found again by its record.
void TcxGridDetailsSiteViewInfo::ChangeActiveTab(TcxGridLevel* level, bool focusView) {
  TcxGridMasterDataRow* row = FMasterRowViewInfo->GetGridRecord();
  const Link<TcxGridTableView> view(row->GetGridView());
  const int recordIndex = row->GetRecordIndex();
  row->SetActiveDetailIndex(level->GetIndex());
  if (!focusView || !view) return;
  row =
      dynamic_cast<TcxGridMasterDataRow*>(view->GetViewData()->GetRecordByRecordIndex(recordIndex));
  if (!row) return;
  if (TcxCustomGridView* detail = row->GetActiveDetailGridView()) detail->SetFocused(true);
}

bool TcxGridDetailsSiteViewInfo::DetailHasData(TcxGridLevel* level) {
  return FMasterRowViewInfo->GetGridRecord()->HasDetailChildren(level->GetIndex());
}

bool TcxGridDetailsSiteViewInfo::GetShowAccelChars() {
  return FMasterRowViewInfo->IsFocusedMasterRow();
}

void TcxGridDetailsSiteViewInfo::InitTabHitTest(TcxGridDetailsSiteTabHitTest* hitTest) {
  hitTest->TabGrid = GetControl();
  hitTest->MasterRecord = FMasterRowViewInfo->GetGridRecord();
}

ClassRef<TcxCustomGridDetailsSiteTabsViewInfo> TcxGridDetailsSiteViewInfo::GetTabsViewInfoClass() {
  if (GetTabsPosition() == dtpLeft)
    return ClassOf<TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo>();
  return Inherited::GetTabsViewInfoClass();
}

TcxCustomGridView* TcxGridDetailsSiteViewInfo::FindShownView() {
  TcxCustomGridView* view = FMasterRowViewInfo->GetGridRecord()->GetActiveDetailGridView();
  if (view) view->CheckPostponedSynchronization();
  return view;
}

// TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo

TcxGridDetailsSiteViewInfo*
TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetDetailsSiteViewInfo() const {
  return static_cast<TcxGridDetailsSiteViewInfo*>(GetDetailsSite());
}

TColor TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetGridLineColor() const {
  return GetDetailsSiteViewInfo()->GetMasterRowViewInfo()->GetGridViewInfo()->GetGridLineColor();
}

TRect TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetBottomGridLineBounds() {
  TRect bounds = GetBounds();
  bounds.Top =
      bounds.Bottom -
      GetDetailsSiteViewInfo()->GetMasterRowViewInfo()->GetGridViewInfo()->GetGridLineWidth();
  return bounds;
}

bool TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo::HasBottomGridLine() {
  return GetDetailsSiteViewInfo()
      ->GetMasterRowViewInfo()
      ->GetGridViewInfo()
      ->GetCellBorders(false, true)
      .Contains(bBottom);
}

ClassRef<TcxGridDetailsSiteTabsPainter>
TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetPainterClass() {
  return ClassOf<TcxGridMasterDataRowDetailsSiteTabsPainter>();
}

TRect TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo::GetTabControlBounds() {
  TRect bounds = Inherited::GetTabControlBounds();
  if (HasBottomGridLine()) {
    bounds.Bottom -=
        GetDetailsSiteViewInfo()->GetMasterRowViewInfo()->GetGridViewInfo()->GetGridLineWidth();
  }
  return bounds;
}

int TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo::CalculateHeight() {
  int height = Inherited::CalculateHeight();
  if (HasBottomGridLine()) {
    height +=
        GetDetailsSiteViewInfo()->GetMasterRowViewInfo()->GetGridViewInfo()->GetGridLineWidth();
  }
  return height;
}

// TcxGridDragOpenInfoMasterDataRowTab

TcxGridDragOpenInfoMasterDataRowTab::TcxGridDragOpenInfoMasterDataRowTab(
    TcxGridLevel* level, TcxGridMasterDataRow* masterRow)
    : TcxGridDragOpenInfoTab(level), FMasterRow(masterRow) {}

bool TcxGridDragOpenInfoMasterDataRowTab::IsSameTarget(
    const TcxCustomGridDragOpenInfo& other) const {
  return TcxGridDragOpenInfoTab::IsSameTarget(other) &&
         static_cast<const TcxGridDragOpenInfoMasterDataRowTab&>(other).FMasterRow.get() ==
             FMasterRow.get();
}

// The row or the level may have gone while the drag rested.
void TcxGridDragOpenInfoMasterDataRowTab::OpenTarget() {
  if (FMasterRow && GetTabLevel()) FMasterRow->ActivateDetailLevel(GetTabLevel());
}

}  // namespace trovana::ui
