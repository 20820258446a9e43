#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridFooterCellViewInfo)
TROVANA_DEFINE_CLASS(TcxGridRowFooterCellViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFooterViewInfo)
TROVANA_DEFINE_CLASS(TcxGridRowFooterViewInfo)
TROVANA_DEFINE_CLASS(TcxGridRowFootersViewInfo)

namespace {

TcxGridColumn* LinkedColumn(TcxDataSummaryItem* item) {
  return dynamic_cast<TcxGridColumn*>(item->GetItemLink());
}

TcxDataSummary& SummaryOf(TcxGridTableView* view) {
  return view->GetDataController()->GetSummary();
}

// Selects a summary item in the designer, as a click at design time does.
bool SelectInDesigner(TcxCustomGridViewCellViewInfo* cell, TObject* item, TMouseButton button,
                      TShiftState shift) {
  if (!cell->GetGridView()->IsDesigning() || button != mbLeft) return false;
  cell->GetController()->GetDesignController()->SelectObject(item, !shift.Contains(ssShift));
  return true;
}

bool IsDesignSelected(TcxCustomGridViewCellViewInfo* cell, TObject* item) {
  return cell->GetGridView()->IsDesigning() &&
         cell->GetController()->GetDesignController()->IsObjectSelected(item);
}

}  // namespace

// TcxGridFooterCellViewInfo

void TcxGridFooterCellViewInfo::Create(TcxGridColumnContainerViewInfo* container,
                                       TcxDataSummaryItem* summaryItem) {
  Inherited::Create(container, LinkedColumn(summaryItem));
  FSummaryItem = summaryItem;
}

void TcxGridFooterCellViewInfo::BoundsChanged() {
  Inherited::BoundsChanged();
  const int offset = LookAndFeelPainter().FooterCellMargin();
  Bounds.Inflate(-offset, -offset);
}

bool TcxGridFooterCellViewInfo::DoCustomDraw(TcxCanvas& canvas) {
  if (GetColumn()->DoCustomDrawFooterCell(canvas, this)) return true;
  return GetGridView()->DoCustomDrawFooterCell(canvas, this);
}

TAlignment TcxGridFooterCellViewInfo::GetAlignmentHorz() {
  return GetColumn()->GetFooterAlignmentHorz();
}

TBitmap* TcxGridFooterCellViewInfo::GetBackgroundBitmap() {
  return GetContainer()->GetBackgroundBitmap();
}

TcxBorders TcxGridFooterCellViewInfo::GetBorders() { return cxBordersAll; }

int TcxGridFooterCellViewInfo::GetCellBorderWidth(
    const TcxCustomLookAndFeelPainter& painter) const {
  return painter.FooterCellBorderWidth();
}

ClassRef<TcxCustomGridHitTest> TcxGridFooterCellViewInfo::GetHitTestClass() {
  return static_cast<TcxGridFooterViewInfo*>(GetContainer())->GetCellHitTestClass();
}

bool TcxGridFooterCellViewInfo::GetIsDesignSelected() {
  return IsDesignSelected(this, FSummaryItem);
}

ClassRef<TcxCustomGridCellPainter> TcxGridFooterCellViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridFooterCellPainter>();
}

std::wstring TcxGridFooterCellViewInfo::GetText() {
  std::wstring text;
  if (!FSummaryItem) return text;
  CallGuarded(GetGridView(), [&] { text = GetSummaryText(); });
  return text;
}

std::wstring TcxGridFooterCellViewInfo::GetSummaryText() {
  return SummaryOf(GetGridView()).GetFooterSummaryText(FSummaryItem->GetIndex());
}

TcxPaintParams TcxGridFooterCellViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetFooterCellParams(nullptr, GetColumn(), FSummaryItem, -1);
}

bool TcxGridFooterCellViewInfo::HasCustomDraw() {
  return GetColumn()->HasCustomDrawFooterCell() || GetGridView()->HasCustomDrawFooterCell();
}

void TcxGridFooterCellViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  if (auto* cellHitTest = dynamic_cast<TcxGridFooterCellHitTest*>(hitTest)) {
    cellHitTest->SummaryItem = FSummaryItem;
  }
}

int TcxGridFooterCellViewInfo::GetBestFitWidth() {
  return Inherited::GetBestFitWidth() + 2 * LookAndFeelPainter().FooterCellMargin();
}

bool TcxGridFooterCellViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                          TShiftState shift) {
  const bool handled = Inherited::MouseDown(hitTest, button, shift);
  return SelectInDesigner(this, FSummaryItem, button, shift) || handled;
}

// TcxGridRowFooterCellViewInfo

TcxGridRowFooterViewInfo* TcxGridRowFooterCellViewInfo::GetContainer() const {
  return static_cast<TcxGridRowFooterViewInfo*>(Inherited::GetContainer());
}

std::wstring TcxGridRowFooterCellViewInfo::GetSummaryText() {
  TcxGridRowFooterViewInfo* footer = GetContainer();
  return SummaryOf(GetGridView())
      .GetGroupFooterSummaryText(footer->GetRowViewInfo()->GetGridRecord()->GetIndex(),
                                 footer->GetGroupLevel(), GetSummaryItem()->GetIndex());
}

TcxPaintParams TcxGridRowFooterCellViewInfo::GetViewParams() {
  TcxGridRowFooterViewInfo* footer = GetContainer();
  return GetGridView()->GetStyles()->GetFooterCellParams(footer->GetRowViewInfo()->GetGridRecord(),
                                                         GetColumn(), GetSummaryItem(),
                                                         footer->GetGroupLevel());
}

// TcxGridFooterViewInfo

int TcxGridFooterViewInfo::GetRowCount() {
  if (FRowCount == 0) FRowCount = CalculateRowCount();
  return FRowCount;
}

int TcxGridFooterViewInfo::GetSummaryRowHeight() {
  if (IsMultiRow()) return GetItemHeight();
  return Inherited::CalculateHeight();
}

bool TcxGridFooterViewInfo::CanShowMultiSummaries() {
  return GetGridViewInfo()->SupportsMultiSummaries() &&
         GetGridView()->GetOptionsView()->GetFooterMultiSummaries();
}

int TcxGridFooterViewInfo::GetColumnBestFitWidth(TcxGridColumn* column) {
  int width = 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (GetColumn(i) == column) width = std::max(width, GetItem(i)->GetBestFitWidth());
  }
  return width;
}

TRect TcxGridFooterViewInfo::GetBordersBounds() {
  TRect bounds = Bounds;
  bounds.Top += GetSeparatorWidth();
  return bounds;
}

int TcxGridFooterViewInfo::GetItemLeft(TcxGridColumn* column) {
  if (column->IsFirstVisible()) return GetItemsAreaBounds().Left;
  TcxGridColumnHeaderViewInfo* headerCell =
      GetGridViewInfo()->GetHeaderViewInfo()->GetItem(column->GetVisibleIndex());
  return headerCell->Bounds.Left + headerCell->GetAdditionalWidthAtLeft();
}

int TcxGridFooterViewInfo::GetColumnItemTop(TcxGridColumn* column) {
  return GetItemsAreaBounds().Top +
         GetGridViewInfo()->GetColumnTopOffset(column->GetVisibleIndex());
}

int TcxGridFooterViewInfo::GetColumnItemHeight(TcxGridColumn* column) {
  if (IsMultiRow()) return GetSummaryRowHeight();
  return GetGridViewInfo()->GetColumnHeight(GetItemHeight());
}

int TcxGridFooterViewInfo::GetItemTop(int index) {
  return GetColumnItemTop(GetColumn(index)) + GetItemRowIndex(index) * GetSummaryRowHeight();
}

int TcxGridFooterViewInfo::GetItemRowIndex(int index) {
  TcxGridColumn* column = GetColumn(index);
  int rowIndex = 0;
  for (int i = 0; i < index; ++i) {
    if (GetColumn(i) == column) ++rowIndex;
  }
  return rowIndex;
}

TRect TcxGridFooterViewInfo::GetSeparatorBounds() {
  TRect bounds = Bounds;
  bounds.Bottom = bounds.Top + GetSeparatorWidth();
  return bounds;
}

int TcxGridFooterViewInfo::GetSeparatorWidth() {
  return HasSeparator() ? LookAndFeelPainter().FooterSeparatorSize() : 0;
}

TcxDataSummaryItems* TcxGridFooterViewInfo::GetSummaryItems() {
  return &SummaryOf(GetGridView()).GetFooterSummaryItems();
}

bool TcxGridFooterViewInfo::IsColumnVisible(int index) {
  TcxGridColumn* column = GetColumn(index);
  const int visibleIndex = column->GetVisibleIndex();
  TcxGridHeaderViewInfo* header = GetGridViewInfo()->GetHeaderViewInfo();
  if (visibleIndex < 0 || visibleIndex >= header->GetCount()) return false;
  return header->GetItem(visibleIndex)->Visible;
}

ClassRef<TcxCustomGridHitTest> TcxGridFooterViewInfo::GetCellHitTestClass() const {
  return ClassOf<TcxGridFooterCellHitTest>();
}

TcxGridColumn* TcxGridFooterViewInfo::GetColumn(int index) { return FSummaryItems[index].Column; }

int TcxGridFooterViewInfo::GetColumnCount() { return static_cast<int>(FSummaryItems.size()); }

int TcxGridFooterViewInfo::GetColumnWidth(TcxGridColumn* column) {
  int width =
      GetGridViewInfo()->GetHeaderViewInfo()->GetItem(column->GetVisibleIndex())->GetWidth();
  if (column->IsFirstVisible()) width -= GetBorderWidth(bLeft);
  if (column->IsLastVisible()) width -= GetBorderWidth(bRight);
  return width;
}

bool TcxGridFooterViewInfo::GetItemMultiLine() {
  return GetGridViewInfo()->SupportsAutoHeight() &&
         GetGridView()->GetOptionsView()->GetFooterAutoHeight() && !IsMultiRow();
}

TRect TcxGridFooterViewInfo::GetItemsAreaBounds() {
  TRect bounds = GetBordersBounds();
  bounds.Left += GetBorderWidth(bLeft);
  bounds.Top += GetBorderWidth(bTop);
  bounds.Right -= GetBorderWidth(bRight);
  bounds.Bottom -= GetBorderWidth(bBottom);
  return bounds;
}

int TcxGridFooterViewInfo::CalculateHeight() {
  ResolveParams();
  return GetBorderWidth(bTop) + GetRowCount() * GetSummaryRowHeight() + GetBorderWidth(bBottom) +
         GetSeparatorWidth();
}

TBitmap* TcxGridFooterViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kFooter);
}

TcxBorders TcxGridFooterViewInfo::GetBorders() { return LookAndFeelPainter().FooterBorders(); }

int TcxGridFooterViewInfo::GetBorderWidth(TcxBorder side) {
  return LookAndFeelPainter().FooterBorderSize();
}

ClassRef<TcxCustomGridHitTest> TcxGridFooterViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridFooterHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridFooterViewInfo::GetPainterClass() const {
  return GetGridViewInfo()->GetFooterPainterClass();
}

TcxPaintParams TcxGridFooterViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetFooterParams(nullptr, nullptr, nullptr, -1);
}

bool TcxGridFooterViewInfo::GetVisible() { return GetGridView()->GetOptionsView()->GetFooter(); }

void TcxGridFooterViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  if (dx == 0) return;
  for (int i = 0; i < GetCount(); ++i) {
    TcxGridColumnHeaderViewInfo* cell = GetItem(i);
    if (!IsColumnVisible(i)) {
      cell->Calculated = false;
    } else if (!cell->Calculated) {
      CalculateItem(i);
    }
  }
}

TcxCustomGridHitTest* TcxGridFooterViewInfo::GetHitTest(TPoint point) {
  for (int i = 0; i < GetCount(); ++i) {
    TcxGridColumnHeaderViewInfo* cell = GetItem(i);
    if (!cell->Calculated) continue;
    if (TcxCustomGridHitTest* hitTest = cell->GetHitTest(point)) return hitTest;
  }
  TcxCustomGridHitTest* footerHitTest = TcxCustomGridCellViewInfo::GetHitTest(point);
  if (!footerHitTest) return nullptr;
  // A click into an empty place under a column still names the column.
  const TRect itemsArea = GetItemsAreaBounds();
  TcxGridTableView* view = GetGridView();
  for (int i = 0; i < view->GetVisibleColumnCount(); ++i) {
    TcxGridColumn* column = view->GetVisibleColumn(i);
    TRect columnBounds;
    columnBounds.Left = GetItemLeft(column);
    columnBounds.Right = columnBounds.Left + GetColumnWidth(column);
    if (IsMultiRow()) {
      columnBounds.Top = itemsArea.Top;
      columnBounds.Bottom = itemsArea.Bottom;
    } else {
      columnBounds.Top = GetColumnItemTop(column);
      columnBounds.Bottom = columnBounds.Top + GetColumnItemHeight(column);
    }
    if (!columnBounds.Contains(point)) continue;
    auto* hitTest =
        static_cast<TcxGridFooterCellHitTest*>(cxGridGetHitTest(GetCellHitTestClass(), point));
    InitHitTest(hitTest);
    hitTest->Column = column;
    hitTest->ColumnContainerKind = GetKind();
    hitTest->SummaryItem = nullptr;
    return hitTest;
  }
  return footerHitTest;
}

int TcxGridFooterViewInfo::CalculateRowCount() {
  if (GetCount() == 0) return 1;
  std::vector<int> counts(GetGridView()->GetVisibleColumnCount(), 0);
  int rowCount = 1;
  for (int i = 0; i < GetCount(); ++i) {
    const int visibleIndex = GetColumn(i)->GetVisibleIndex();
    rowCount = std::max(rowCount, ++counts[visibleIndex]);
  }
  return rowCount;
}

void TcxGridFooterViewInfo::CalculateItem(int index) {
  TcxGridColumn* column = GetColumn(index);
  GetItem(index)->Calculate(GetItemLeft(column), GetItemTop(index), kGridAutoSize,
                            GetColumnItemHeight(column));
}

void TcxGridFooterViewInfo::CalculateItems() {
  for (int i = 0; i < GetCount(); ++i) {
    if (IsColumnVisible(i)) CalculateItem(i);
  }
}

Owned<TcxGridColumnHeaderViewInfo> TcxGridFooterViewInfo::CreateItem(int index) {
  return GetItemClass().Cast<TcxGridFooterCellViewInfo>().New(this, FSummaryItems[index].Item);
}

void TcxGridFooterViewInfo::CreateItems() {
  FSummaryItems.clear();
  FRowCount = 0;
  std::vector<TcxDataSummaryItem*> shown;
  TcxGridTableView* view = GetGridView();
  std::vector<bool> columnTaken(view->GetVisibleColumnCount(), false);
  const bool multiSummaries = CanShowMultiSummaries();
  if (TcxDataSummaryItems* items = GetSummaryItems()) {
    for (int i = 0; i < items->GetCount(); ++i) {
      TcxDataSummaryItem* item = items->GetItem(i);
      if (item->GetPosition() != spFooter) continue;
      TcxGridColumn* column = LinkedColumn(item);
      if (!column || column->GetGridView() != view) continue;
      const int visibleIndex = column->GetVisibleIndex();
      if (visibleIndex < 0 || visibleIndex >= static_cast<int>(columnTaken.size())) continue;
      if (!multiSummaries && columnTaken[visibleIndex]) continue;
      columnTaken[visibleIndex] = true;
      shown.push_back(item);
    }
  }
  PrepareSummaryItems(shown);
  for (TcxDataSummaryItem* item : shown) FSummaryItems.push_back({item, LinkedColumn(item)});
  Inherited::CreateItems();
}

void TcxGridFooterViewInfo::DestroyItems() {
  Inherited::DestroyItems();
  FSummaryItems.clear();
  FRowCount = 0;
}

ClassRef<TcxGridColumnHeaderViewInfo> TcxGridFooterViewInfo::GetItemClass() const {
  return ClassOf<TcxGridFooterCellViewInfo>();
}

int TcxGridFooterViewInfo::CalculateItemHeight() {
  return Inherited::CalculateItemHeight() + 2 * LookAndFeelPainter().FooterCellMargin();
}

TRect TcxGridFooterViewInfo::GetBoundsRect() {
  TRect bounds = Inherited::GetBoundsRect();
  TRect headerBounds;
  GetGridViewInfo()->GetPartBounds(GetGridViewInfo()->GetHeaderViewInfo(), headerBounds);
  bounds.Left = headerBounds.Left;
  bounds.Right = headerBounds.Right;
  return bounds;
}

// TcxGridRowFooterViewInfo

void TcxGridRowFooterViewInfo::Create(TcxGridRowFootersViewInfo* container, int level) {
  FContainer = container;
  FLevel = level;
  Inherited::Create(container->GetRowViewInfo()->GetGridViewInfo());
}

TcxCustomGridRowViewInfo* TcxGridRowFooterViewInfo::GetRowViewInfo() const {
  return FContainer->GetRowViewInfo();
}

int TcxGridRowFooterViewInfo::GetGroupLevel() {
  int level = GetRowViewInfo()->GetLevel() - FLevel;
  if (GetGridView()->GetOptionsView()->GetGroupFooters() == gfVisibleWhenExpanded) --level;
  return level;
}

int TcxGridRowFooterViewInfo::GetIndent() {
  return GetVisualLevel() * GetGridViewInfo()->GetLevelIndent();
}

int TcxGridRowFooterViewInfo::GetVisualLevel() {
  return GetGridViewInfo()->GetVisualLevel(GetRowViewInfo()->GetLevel() - FLevel);
}

bool TcxGridRowFooterViewInfo::CanShowMultiSummaries() {
  return GetGridViewInfo()->SupportsMultiSummaries() &&
         GetGridView()->GetOptionsView()->GetGroupFooterMultiSummaries();
}

TcxDataSummaryItems* TcxGridRowFooterViewInfo::GetSummaryItems() {
  return SummaryOf(GetGridView()).GetGroupSummaryItemsForLevel(GetGroupLevel());
}

ClassRef<TcxCustomGridHitTest> TcxGridRowFooterViewInfo::GetCellHitTestClass() const {
  return ClassOf<TcxGridGroupFooterCellHitTest>();
}

int TcxGridRowFooterViewInfo::GetColumnWidth(TcxGridColumn* column) {
  int width = Inherited::GetColumnWidth(column);
  if (column->IsFirstVisible()) width -= GetIndent();
  return width;
}

TRect TcxGridRowFooterViewInfo::GetItemAreaBoundsForPainting() {
  return GetGridViewInfo()->GetFooterViewInfo()->GetItemAreaBoundsForPainting();
}

bool TcxGridRowFooterViewInfo::GetItemMultiLinePainting() {
  return GetGridViewInfo()->GetFooterViewInfo()->GetItemMultiLinePainting();
}

int TcxGridRowFooterViewInfo::CalculateHeight() {
  const int height = Inherited::CalculateHeight();
  SetHeight(height);
  return height;
}

int TcxGridRowFooterViewInfo::CalculateWidth() {
  return GetGridViewInfo()->GetHeaderViewInfo()->GetWidth() - GetIndent();
}

ClassRef<TcxCustomGridHitTest> TcxGridRowFooterViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridGroupFooterHitTest>();
}

TcxPaintParams TcxGridRowFooterViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetFooterParams(GetRowViewInfo()->GetGridRecord(), nullptr,
                                                     nullptr, GetGroupLevel());
}

void TcxGridRowFooterViewInfo::PrepareSummaryItems(std::vector<TcxDataSummaryItem*>& items) {
  GetGridViewInfo()->GetFooterViewInfo()->PrepareSummaryItems(items);
}

ClassRef<TcxGridColumnHeaderViewInfo> TcxGridRowFooterViewInfo::GetItemClass() const {
  return ClassOf<TcxGridRowFooterCellViewInfo>();
}

// TcxGridRowFootersViewInfo

void TcxGridRowFootersViewInfo::Create(TcxCustomGridRowViewInfo* rowViewInfo) {
  FRowViewInfo = rowViewInfo;
  for (int level = 0; level <= rowViewInfo->GetLevel(); ++level) {
    if (!rowViewInfo->HasFooter(level)) continue;
    FItems.push_back(GetItemClass().New(this, level));
  }
}

void TcxGridRowFootersViewInfo::Destroy() {
  FItems.clear();
  Inherited::Destroy();
}

int TcxGridRowFootersViewInfo::Height() {
  if (FHeight == kGridAutoSize) FHeight = CalculateHeight();
  return FHeight;
}

int TcxGridRowFootersViewInfo::GetCellBestFitWidth(TcxGridColumn* column) {
  int width = 0;
  for (const auto& footer : FItems) width = std::max(width, footer->GetColumnBestFitWidth(column));
  return width;
}

bool TcxGridRowFootersViewInfo::GetTopBound(int level, int& top) {
  for (const auto& footer : FItems) {
    if (footer->GetLevel() >= level) {
      top = footer->Bounds.Top;
      return true;
    }
  }
  return false;
}

void TcxGridRowFootersViewInfo::Paint(TcxCanvas& canvas) {
  for (const auto& footer : FItems) footer->Paint(&canvas);
}

void TcxGridRowFootersViewInfo::BeforeRecalculation() {
  for (const auto& footer : FItems) footer->BeforeRecalculation();
}

void TcxGridRowFootersViewInfo::Calculate(int left, int top) {
  int y = top;
  for (const auto& footer : FItems) {
    footer->Calculate(left + footer->GetIndent(), y);
    y += footer->GetHeight();
  }
}

int TcxGridRowFootersViewInfo::CalculateHeight() {
  int height = 0;
  for (const auto& footer : FItems) height += footer->CalculateHeight();
  return height;
}

TcxCustomGridHitTest* TcxGridRowFootersViewInfo::GetHitTest(TPoint point) {
  for (const auto& footer : FItems) {
    if (TcxCustomGridHitTest* hitTest = footer->GetHitTest(point)) return hitTest;
  }
  return nullptr;
}

void TcxGridRowFootersViewInfo::Offset(int dx, int dy) {
  for (const auto& footer : FItems) footer->DoOffset(dx, dy);
}

ClassRef<TcxGridRowFooterViewInfo> TcxGridRowFootersViewInfo::GetItemClass() const {
  return ClassOf<TcxGridRowFooterViewInfo>();
}

}  // namespace trovana::ui
