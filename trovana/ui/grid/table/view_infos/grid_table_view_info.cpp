#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"

#include <algorithm>

#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view_info_cache.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridTableViewInfo)

TcxGridTableView* TcxGridTableViewInfo::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxGridTableController* TcxGridTableViewInfo::GetController() const {
  return static_cast<TcxGridTableController*>(Inherited::GetController());
}

TcxGridRowsViewInfo* TcxGridTableViewInfo::GetRowsViewInfo() const {
  return static_cast<TcxGridRowsViewInfo*>(GetRecordsViewInfo());
}

// The classes of the parts

ClassRef<TcxCustomGridRecordsViewInfo> TcxGridTableViewInfo::GetRecordsViewInfoClass() const {
  return ClassOf<TcxGridRowsViewInfo>();
}

ClassRef<TcxGridFooterPainter> TcxGridTableViewInfo::GetFooterPainterClass() const {
  return ClassOf<TcxGridFooterPainter>();
}

ClassRef<TcxGridFooterViewInfo> TcxGridTableViewInfo::GetFooterViewInfoClass() const {
  return ClassOf<TcxGridFooterViewInfo>();
}

ClassRef<TcxGridGroupByBoxViewInfo> TcxGridTableViewInfo::GetGroupByBoxViewInfoClass() const {
  return ClassOf<TcxGridGroupByBoxViewInfo>();
}

ClassRef<TcxGridHeaderViewInfo> TcxGridTableViewInfo::GetHeaderViewInfoClass() const {
  return ClassOf<TcxGridHeaderViewInfo>();
}

ClassRef<TcxGridHeaderViewInfoSpecific> TcxGridTableViewInfo::GetHeaderViewInfoSpecificClass()
    const {
  return ClassOf<TcxGridHeaderViewInfoSpecific>();
}

ClassRef<TcxGridIndicatorViewInfo> TcxGridTableViewInfo::GetIndicatorViewInfoClass() const {
  return ClassOf<TcxGridIndicatorViewInfo>();
}

// Making and freeing the parts

void TcxGridTableViewInfo::CreateViewInfos() {
  FGroupByBoxViewInfo = GetGroupByBoxViewInfoClass().New(this);
  FHeaderViewInfo = GetHeaderViewInfoClass().New(this);
  FFooterViewInfo = GetFooterViewInfoClass().New(this);
  FIndicatorViewInfo = GetIndicatorViewInfoClass().New(this);
  Inherited::CreateViewInfos();
  // The filter box lies between the group-by box and the header, or below the footer.
  if (TcxGridFilterViewInfo* filterBox = GetFilterViewInfo()) {
    if (filterBox->GetAlignment() == gpaTop) {
      filterBox->SetIndex(FHeaderViewInfo->GetIndex());
    } else {
      filterBox->SetIndex(FFooterViewInfo->GetIndex());
    }
  }
}

void TcxGridTableViewInfo::DestroyViewInfos(bool recreating) {
  Inherited::DestroyViewInfos(recreating);
  // Each field is null before its part goes, so that no part finds a half-freed neighbour.
  FIndicatorViewInfo.reset();
  FFooterViewInfo.reset();
  FHeaderViewInfo.reset();
  FGroupByBoxViewInfo.reset();
}

void TcxGridTableViewInfo::RecreateViewInfos() {
  FDataWidth = 0;
  Inherited::RecreateViewInfos();
}

// The layout

void TcxGridTableViewInfo::BeforeCalculate() {
  Inherited::BeforeCalculate();
  CalculateExpandButtonParams();
}

void TcxGridTableViewInfo::Calculate() {
  RecreateViewInfos();
  // The rows are laid out even when a part fails, so that the view can still be painted.
  const auto rows = ScopeExit([this] { Inherited::Calculate(); });
  CalculateParts();
  SetClientBounds(GetDefaultClientBounds());
  const TRect client = GetClientBounds();
  const int headerHeight = FHeaderViewInfo->GetPartHeight();
  FIndicatorViewInfo->Calculate(GetBounds().Left, client.Top - headerHeight);
}

void TcxGridTableViewInfo::CalculateParts() {
  FGroupByBoxViewInfo->MainCalculate();
  if (TcxGridFilterViewInfo* filterBox = GetFilterViewInfo()) filterBox->MainCalculate();
  FHeaderViewInfo->MainCalculate();
  FFooterViewInfo->MainCalculate();
}

void TcxGridTableViewInfo::CalculateExpandButtonParams() {
  FExpandButtonIndent = kExpandButtonIndent;
  FLevelIndent = GetExpandButtonSize() + 2 * kExpandButtonIndent;
}

TRect TcxGridTableViewInfo::GetDefaultClientBounds() {
  TRect bounds = Inherited::GetDefaultClientBounds();
  if (FIndicatorViewInfo) bounds.Left += FIndicatorViewInfo->GetWidth();
  return bounds;
}

void TcxGridTableViewInfo::GetPartBounds(TcxCustomGridPartViewInfo* part, TRect& bounds) {
  Inherited::GetPartBounds(part, bounds);
  if (part->IsHorzScrollable()) bounds.Offset(-GetLeftPos(), 0);
}

// Widths and levels

int TcxGridTableViewInfo::GetDataWidth() {
  if (FDataWidth == 0) FDataWidth = CalculateDataWidth();
  return FDataWidth;
}

int TcxGridTableViewInfo::CalculateDataWidth() {
  int width = FHeaderViewInfo ? FHeaderViewInfo->GetWidth() : 0;
  if (width == 0 && GetGridView()->GetOptionsView()->GetColumnAutoWidth()) width = GetClientWidth();
  return width;
}

int TcxGridTableViewInfo::GetLeftPos() const {
  const TcxGridTableController* controller = GetController();
  return controller ? controller->GetLeftPos() : 0;
}

TcxGridLines TcxGridTableViewInfo::GetGridLines() const {
  return GetGridView()->GetOptionsView()->GetGridLines();
}

TColor TcxGridTableViewInfo::GetGridLineColor() {
  return GetGridView()->GetOptionsView()->GetEffectiveGridLineColor();
}

TBitmap* TcxGridTableViewInfo::GetRecordsBackgroundBitmap() const {
  return GetRecordsViewInfo() ? GetRecordsViewInfo()->GetBackgroundBitmap() : nullptr;
}

TColor TcxGridTableViewInfo::GetLevelBackgroundColor(int level) {
  return GetGridView()->GetStyles()->GetGroupParams(nullptr, level).Color;
}

int TcxGridTableViewInfo::GetLevelIndentsWidth() { return GetLevelCount() * FLevelIndent; }

int TcxGridTableViewInfo::GetLevelCount() {
  const TcxGridTableView* view = GetGridView();
  int count = view->GetGroupedColumnCount();
  if (count > 0 && view->GetOptionsView()->GetGroupRowStyle() == grsOffice11) --count;
  if (view->IsMaster()) ++count;
  return count;
}

int TcxGridTableViewInfo::GetVisualLevel(int level) {
  const TcxGridTableView* view = GetGridView();
  if (level != 0 && level == view->GetGroupedColumnCount() &&
      view->GetOptionsView()->GetGroupRowStyle() == grsOffice11) {
    return level - 1;
  }
  return level;
}

TcxBorders TcxGridTableViewInfo::GetCellBorders(bool isRight, bool /*isBottom*/) {
  switch (GetGridLines()) {
    case glBoth:
      return {bRight, bBottom};
    case glNone:
      return {};
    case glVertical:
      return {bRight};
    case glHorizontal:
      return isRight ? TcxBorders{bRight, bBottom} : TcxBorders{bBottom};
  }
  return {};
}

// Areas and heights

TRect TcxGridTableViewInfo::GetHScrollAreaBounds() {
  TRect bounds = Inherited::GetHScrollAreaBounds();
  bounds.Top -= FHeaderViewInfo->GetPartHeight();
  bounds.Bottom += FFooterViewInfo->GetPartHeight();
  return bounds;
}

TRect TcxGridTableViewInfo::GetVScrollAreaBounds() {
  TRect bounds = Inherited::GetVScrollAreaBounds();
  bounds.Left -= FIndicatorViewInfo->GetWidth();
  bounds.Top = GetRowsViewInfo()->GetContentBounds().Top;
  return bounds;
}

int TcxGridTableViewInfo::GetNonRecordsAreaHeight(bool withScrollBars) {
  int height = Inherited::GetNonRecordsAreaHeight(withScrollBars);
  if (TcxGridRowsViewInfo* rows = GetRowsViewInfo()) {
    if (TcxGridFilterRowViewInfo* filterRow = rows->GetFilterRowViewInfo()) {
      height += filterRow->GetHeight();
    }
    if (TcxGridNewItemRowViewInfo* newItemRow = rows->GetNewItemRowViewInfo()) {
      height += newItemRow->GetHeight();
    }
  }
  return height;
}

int TcxGridTableViewInfo::GetFullRowCountAndRest(int& rest) {
  TcxGridRowsViewInfo* rows = GetRowsViewInfo();
  const int rowHeight = rows ? rows->GetRowScrollHeight() : 0;
  // The client bounds have lost the parts already; the special rows are still to come off.
  const int height = GetBounds().Height() - GetNonRecordsAreaHeight(false);
  if (rowHeight <= 0) {
    rest = height;
    return 0;
  }
  rest = height % rowHeight;
  return height / rowHeight;
}

int TcxGridTableViewInfo::GetMaxRowViewInfoCount() {
  TcxGridRowsViewInfo* rows = GetRowsViewInfo();
  const int rowHeight = rows ? rows->GetRowHeight() : 0;
  if (rowHeight == 0) return 0;
  return Screen().GetHeight() / rowHeight + 2;
}

int TcxGridTableViewInfo::GetHeightForRowCount(int count) {
  int height = GetNonRecordsAreaHeight(false) + count * GetRowsViewInfo()->GetRowHeight();
  const TcxGridLines lines = GetGridLines();
  if (HasHorizontalGridLines(lines)) height += GetGridLineWidth();
  return height;
}

int TcxGridTableViewInfo::GetHeightForMaxHeight(int maxHeight) {
  const int rowHeight = GetRowsViewInfo()->GetRowHeight();
  const int nonRecords = GetNonRecordsAreaHeight(false);
  int count = rowHeight > 0 ? std::max((maxHeight - nonRecords) / rowHeight, 1) : 1;
  const int available = GetViewData()->GetRecordCount() + 1;
  if (available < count) count = available;
  return nonRecords + count * rowHeight;
}

void TcxGridTableViewInfo::GetHeight(TSize maxSize, int& height, bool& fullyVisible) {
  // Laid out off to the right, where nothing is drawn.
  MainCalculate(TRect(kGridParkingLeft, 0, kGridParkingLeft + maxSize.cx, maxSize.cy));
  TcxGridRowsViewInfo* rows = GetRowsViewInfo();
  const int visible = rows->GetVisibleCount();
  if (visible > 0) {
    height =
        rows->GetRowViewInfo(visible - 1)->Bounds.Bottom - GetBounds().Top + GetPartsBottomHeight();
    const int available = GetViewData()->GetRecordCount() - GetFirstRecordIndex();
    fullyVisible = available == visible && GetController()->IsDataFullyVisible();
  } else {
    height = GetNonRecordsAreaHeight(false) + rows->GetRowHeight();
    fullyVisible = true;
  }
  Inherited::GetHeight(maxSize, height, fullyVisible);
}

void TcxGridTableViewInfo::GetWidth(TSize maxSize, int& width) {
  if (GetGridView()->GetOptionsView()->GetColumnAutoWidth()) {
    width = GetSite()->GetClientWidth();
  } else {
    width = FIndicatorViewInfo->GetWidth() + GetDataWidth();
  }
  Inherited::GetWidth(maxSize, width);
}

// Hit tests and scrolling

TcxCustomGridHitTest* TcxGridTableViewInfo::GetNoneHitTest(TPoint point) {
  TcxGridSite* site = GetSite();
  if (site && site->GetClientBounds().Contains(point)) {
    if (TcxCustomGridHitTest* hitTest = FIndicatorViewInfo->GetHitTest(point)) return hitTest;
  }
  return Inherited::GetNoneHitTest(point);
}

void TcxGridTableViewInfo::OffsetHorizontally(int dx, int dy) {
  for (int index = 0; index < GetPartCount(); ++index) {
    TcxCustomGridPartViewInfo* part = GetPart(index);
    if (part->IsHorzScrollable()) part->DoOffset(dx, 0);
  }
  Inherited::OffsetHorizontally(dx, dy);
}

void TcxGridTableViewInfo::GetVScrollRects(int dy, TRect& moved, TRect& uncovered) {
  moved = GetVScrollAreaBounds();
  uncovered = moved;
  TcxGridRowsViewInfo* rows = GetRowsViewInfo();
  if (dy < 0) {
    moved.Top -= dy;
    if (rows->GetVisibleCount() >= 2) {
      moved.Bottom = rows->GetRowViewInfo(rows->GetVisibleCount() - 2)->Bounds.Bottom;
    }
    uncovered.Top = moved.Bottom + dy;
  } else {
    moved.Bottom -= dy;
    if (rows->GetPartVisibleCount() >= 2) moved.Top = rows->GetRowViewInfo(1)->Bounds.Top;
    uncovered.Bottom = moved.Top + dy;
  }
}

void TcxGridTableViewInfo::GetHScrollRects(int dx, TRect& moved, TRect& uncovered) {
  moved = GetHScrollAreaBounds();
  uncovered = moved;
  if (dx < 0) {
    moved.Left -= dx;
    uncovered.Left = std::max(uncovered.Left, uncovered.Right + dx);
  } else {
    moved.Right -= dx;
    uncovered.Right = std::min(uncovered.Right, uncovered.Left + dx);
  }
}

// The cache items

TROVANA_DEFINE_CLASS(TcxGridTableViewInfoCacheItem)

void TcxGridTableViewInfoCacheItem::SetPreviewHeight(int value) {
  FPreviewHeight = value;
  FIsPreviewHeightAssigned = true;
}

void TcxGridTableViewInfoCacheItem::UnassignValues(bool keepMaster) {
  Inherited::UnassignValues(keepMaster);
  FIsPreviewHeightAssigned = false;
}

TROVANA_DEFINE_CLASS(TcxGridMasterTableViewInfoCacheItem)

void TcxGridMasterTableViewInfoCacheItem::SetDetailsSiteFullyVisible(bool value) {
  FDetailsSiteFullyVisible = value;
  FIsDetailsSiteFullyVisibleAssigned = true;
}

void TcxGridMasterTableViewInfoCacheItem::SetDetailsSiteHeight(int value) {
  FDetailsSiteHeight = value;
  FIsDetailsSiteHeightAssigned = true;
}

void TcxGridMasterTableViewInfoCacheItem::SetDetailsSiteNormalHeight(int value) {
  FDetailsSiteNormalHeight = value;
  FIsDetailsSiteNormalHeightAssigned = true;
}

void TcxGridMasterTableViewInfoCacheItem::SetDetailsSiteWidth(int value) {
  FDetailsSiteWidth = value;
  FIsDetailsSiteWidthAssigned = true;
}

void TcxGridMasterTableViewInfoCacheItem::UnassignValues(bool keepMaster) {
  if (FUnassigning) return;
  const ScopedValue<bool> unassigning(FUnassigning, true, this);
  Inherited::UnassignValues(keepMaster);
  FIsDetailsSiteFullyVisibleAssigned = false;
  FIsDetailsSiteHeightAssigned = false;
  FIsDetailsSiteNormalHeightAssigned = false;
  FIsDetailsSiteWidthAssigned = false;
  // The detail shown in the master row measured itself for this row: it forgets that too.
  auto* row = dynamic_cast<TcxGridMasterDataRow*>(GetGridRecord());
  if (!row || !row->IsActiveDetailCreated()) return;
  TcxCustomGridView* detail = row->GetActiveDetailGridView();
  if (detail && detail->GetViewInfoCache()) detail->GetViewInfoCache()->UnassignValues(keepMaster);
}

}  // namespace trovana::ui
