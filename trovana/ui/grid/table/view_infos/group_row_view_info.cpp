#include "trovana/ui/grid/table/view_infos/group_row_view_info.h"

#include <algorithm>
#include <numeric>

#include "trovana/platform/controls/application.h"
#include "trovana/ui/data/summary/summary_items.h"
#include "trovana/ui/foundation/base/auto_width.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/grid/records/rows/group_row.h"
#include "trovana/ui/grid/table/painters/row_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridGroupCellViewInfo)
TROVANA_DEFINE_CLASS(TcxGridGroupRowSpacerViewInfo)
TROVANA_DEFINE_CLASS(TcxGridGroupSummaryCellViewInfo)
TROVANA_DEFINE_CLASS(TcxGridGroupRowViewInfo)

namespace {

// The summary texts keep this far from the top and bottom of the row's content.
constexpr int kSummaryTextInset = 2;
// Column-aligned summaries keep this far from the caption and its texts, and from the edges of
// their header cell.
constexpr int kCaptionSummaryGap = 4;
constexpr int kColumnSummaryInset = 2;
// In the gradient look the expand button sits in the text line at the bottom.
constexpr int kOffice11ButtonTextSpace = 4;

bool IsOffice11Style(TcxGridTableView* view) {
  return view->GetOptionsView()->GetGroupRowStyle() == grsOffice11;
}

TRect InsetVertically(TRect rect) {
  rect.Top += kSummaryTextInset;
  rect.Bottom -= kSummaryTextInset;
  return rect;
}

}  // namespace

// TcxGridGroupCellViewInfo

TcxGridGroupRow* TcxGridGroupCellViewInfo::GetGridRecord() const {
  return static_cast<TcxGridGroupRow*>(Inherited::GetGridRecord());
}

TcxGridGroupRowViewInfo* TcxGridGroupCellViewInfo::GetRecordViewInfo() const {
  return static_cast<TcxGridGroupRowViewInfo*>(Inherited::GetRecordViewInfo());
}

int TcxGridGroupCellViewInfo::CalculateHeight() { return GetRecordViewInfo()->GetMainPartHeight(); }

int TcxGridGroupCellViewInfo::CalculateWidth() {
  TcxGridGroupRowViewInfo* row = GetRecordViewInfo();
  return row->GetWidth() - row->GetLevelIndent();
}

bool TcxGridGroupCellViewInfo::DoCustomDraw(TcxCanvas& canvas) {
  if (Inherited::DoCustomDraw(canvas)) return true;
  return GetGridView()->DoCustomDrawGroupCell(canvas, this);
}

TcxAlignmentVert TcxGridGroupCellViewInfo::GetAlignmentVert() {
  return IsOffice11Style(GetGridView()) ? vaBottom : vaCenter;
}

TBitmap* TcxGridGroupCellViewInfo::GetBackgroundBitmap() {
  return GetRecordViewInfo()->GetBackgroundBitmap();
}

TRect TcxGridGroupCellViewInfo::GetBorderBounds(TcxBorder side) {
  TRect bounds = Inherited::GetBorderBounds(side);
  // The line under an expanded group starts where the indent of its children starts.
  if (side == bBottom && !IsOffice11Style(GetGridView()) && GetRecordViewInfo()->GetExpanded()) {
    bounds.Left = Bounds.Left + GetGridViewInfo()->GetLevelIndent();
  }
  return bounds;
}

TColor TcxGridGroupCellViewInfo::GetBorderColor(TcxBorder side) {
  if (side == bBottom && IsOffice11Style(GetGridView())) {
    return Office11SchemeGroupRowSeparatorColor();
  }
  return GetGridViewInfo()->GetGridLineColor();
}

TcxBorders TcxGridGroupCellViewInfo::GetBorders() {
  TcxBorders borders = GetGridViewInfo()->GetCellBorders(true, true);
  if (IsOffice11Style(GetGridView())) borders.Include(bBottom);
  return borders;
}

int TcxGridGroupCellViewInfo::GetBorderWidth(TcxBorder side) {
  if (side == bBottom && IsOffice11Style(GetGridView())) {
    return GetRecordViewInfo()->GetRowsViewInfo()->GetGroupRowSeparatorHeight();
  }
  return GetGridViewInfo()->GetGridLineWidth();
}

ClassRef<TcxCustomGridCellPainter> TcxGridGroupCellViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridGroupCellPainter>();
}

std::wstring TcxGridGroupCellViewInfo::GetText() {
  TcxGridGroupRow* row = GetGridRecord();
  std::wstring text = row->GetDisplayCaption();
  if (TcxCustomGridTableItem* column = row->GetGroupedItem()) column->DoGetDisplayText(row, text);
  return text;
}

TRect TcxGridGroupCellViewInfo::GetTextAreaBounds() {
  TRect bounds = Inherited::GetTextAreaBounds();
  // Room for the expand button.
  if (GetGridRecord()->GetExpandable()) bounds.Left += GetGridViewInfo()->GetLevelIndent();
  return bounds;
}

TcxPaintParams TcxGridGroupCellViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetDataCellParams(GetGridRecord(), nullptr, false, this,
                                                       false);
}

bool TcxGridGroupCellViewInfo::HasCustomDraw() { return GetGridView()->HasCustomDrawGroupCell(); }

// TcxGridGroupRowSpacerViewInfo

void TcxGridGroupRowSpacerViewInfo::Create(TcxGridGroupRowViewInfo* rowViewInfo,
                                           const std::wstring& text) {
  Inherited::Create(rowViewInfo->GetGridViewInfo());
  FRowViewInfo = rowViewInfo;
  FText = text;
}

int TcxGridGroupRowSpacerViewInfo::CalculateWidth() { return TextWidth(); }

TcxAlignmentVert TcxGridGroupRowSpacerViewInfo::GetAlignmentVert() {
  return FRowViewInfo->GetGroupCell()->GetAlignmentVert();
}

ClassRef<TcxCustomGridHitTest> TcxGridGroupRowSpacerViewInfo::GetHitTestClass() {
  return FRowViewInfo->GetHitTestClass();
}

TRect TcxGridGroupRowSpacerViewInfo::GetTextAreaBounds() {
  return InsetVertically(ContentBounds());
}

TcxPaintParams TcxGridGroupRowSpacerViewInfo::GetViewParams() {
  return static_cast<TcxGridTableView*>(GetGridView())
      ->GetStyles()
      ->GetGroupSummaryCellParams(FRowViewInfo->GetGridRecord(), nullptr);
}

int TcxGridGroupRowSpacerViewInfo::GetWidth() {
  // The width depends on the font.
  ResolveParams();
  return Inherited::GetWidth();
}

// TcxGridGroupSummaryCellViewInfo

void TcxGridGroupSummaryCellViewInfo::Create(TcxGridGroupRowViewInfo* rowViewInfo,
                                             const Variant& value,
                                             TcxDataSummaryItem* summaryItem) {
  Inherited::Create(rowViewInfo->GetGridViewInfo());
  FRowViewInfo = rowViewInfo;
  FSummaryItem = summaryItem;
  FValue = value;
  FSeparator = rowViewInfo->CreateSpacer(GetSeparatorText());
}

void TcxGridGroupSummaryCellViewInfo::Destroy() {
  FSeparator.reset();
  Inherited::Destroy();
}

TcxGridColumn* TcxGridGroupSummaryCellViewInfo::GetColumn() const {
  return dynamic_cast<TcxGridColumn*>(FSummaryItem->GetItemLink());
}

void TcxGridGroupSummaryCellViewInfo::SetIsLast(bool value) {
  if (FIsLast == value) return;
  FIsLast = value;
  FSeparator->SetText(GetSeparatorText());
}

TRect TcxGridGroupSummaryCellViewInfo::GetSeparatorBounds() {
  TRect bounds = Bounds;
  const TRect textArea = GetTextAreaBounds();
  bounds.Left = std::min(GetTextBounds(true, false).Right, textArea.Right);
  return bounds;
}

std::wstring TcxGridGroupSummaryCellViewInfo::GetSeparatorText() {
  if (FIsLast) return {};
  TcxDataGroupSummaryItems* items = FRowViewInfo->GetGroupSummaryItems();
  return items ? items->GetSeparator() + L" " : L" ";
}

int TcxGridGroupSummaryCellViewInfo::CalculateWidth() {
  return FSeparator->GetWidth() + TextWidth();
}

bool TcxGridGroupSummaryCellViewInfo::DoCustomDraw(TcxCanvas& canvas) {
  if (Inherited::DoCustomDraw(canvas)) return true;
  if (TcxGridColumn* column = GetColumn();
      column && column->DoCustomDrawGroupSummaryCell(canvas, this)) {
    return true;
  }
  return static_cast<TcxGridTableView*>(GetGridView())->DoCustomDrawGroupSummaryCell(canvas, this);
}

TAlignment TcxGridGroupSummaryCellViewInfo::GetAlignmentHorz() {
  TcxGridColumn* column = GetColumn();
  if (!column || !FRowViewInfo->IsSummaryDistributed()) return taLeftJustify;
  return column->GetGroupSummaryAlignment();
}

TcxAlignmentVert TcxGridGroupSummaryCellViewInfo::GetAlignmentVert() {
  return FRowViewInfo->GetGroupCell()->GetAlignmentVert();
}

TRect TcxGridGroupSummaryCellViewInfo::GetDesignSelectionBounds() {
  TRect bounds = Bounds;
  bounds.Inflate(0, -1);
  return bounds;
}

ClassRef<TcxCustomGridHitTest> TcxGridGroupSummaryCellViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridGroupSummaryHitTest>();
}

bool TcxGridGroupSummaryCellViewInfo::GetIsDesignSelected() {
  return GetGridView()->IsDesigning() &&
         GetController()->GetDesignController()->IsObjectSelected(FSummaryItem);
}

ClassRef<TcxCustomGridCellPainter> TcxGridGroupSummaryCellViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridGroupSummaryCellPainter>();
}

std::wstring TcxGridGroupSummaryCellViewInfo::GetText() {
  std::wstring text;
  CallGuarded(GetGridView(), [&] { text = FSummaryItem->FormatValue(FValue, false); });
  return text;
}

TRect TcxGridGroupSummaryCellViewInfo::GetTextAreaBounds() {
  TRect bounds = InsetVertically(ContentBounds());
  bounds.Right = std::max(bounds.Left, bounds.Right - FSeparator->GetWidth());
  return bounds;
}

TcxPaintParams TcxGridGroupSummaryCellViewInfo::GetViewParams() {
  auto* view = static_cast<TcxGridTableView*>(GetGridView());
  TcxCustomGridRecord* row = FRowViewInfo->GetGridRecord();
  // The summary's own style, unless the row is drawn selected.
  if (!view->DrawCellSelected(row, nullptr)) {
    return view->GetStyles()->GetGroupSummaryParams(row, FSummaryItem);
  }
  return view->GetStyles()->GetGroupSummaryCellParams(row, nullptr);
}

bool TcxGridGroupSummaryCellViewInfo::HasCustomDraw() {
  if (Inherited::HasCustomDraw()) return true;
  if (TcxGridColumn* column = GetColumn(); column && column->HasCustomDrawGroupSummaryCell()) {
    return true;
  }
  return static_cast<TcxGridTableView*>(GetGridView())->HasCustomDrawGroupSummaryCell();
}

void TcxGridGroupSummaryCellViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  if (!GetGridView()->IsDesigning()) hitTest->SetViewInfo(FRowViewInfo);
  if (auto* summaryHitTest = dynamic_cast<TcxGridGroupSummaryHitTest*>(hitTest)) {
    summaryHitTest->SetGridRecord(FRowViewInfo->GetGridRecord());
    summaryHitTest->SummaryItem = FSummaryItem;
  }
}

void TcxGridGroupSummaryCellViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  FSeparator->DoOffset(dx, dy);
}

void TcxGridGroupSummaryCellViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  FSeparator->BeforeRecalculation();
}

void TcxGridGroupSummaryCellViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  FSeparator->CalculateInRect(GetSeparatorBounds());
}

bool TcxGridGroupSummaryCellViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                                TShiftState shift) {
  const bool handled = Inherited::MouseDown(hitTest, button, shift);
  if (!GetGridView()->IsDesigning() || button != mbLeft) return handled;
  GetController()->GetDesignController()->SelectObject(FSummaryItem, !shift.Contains(ssShift));
  return true;
}

// TcxGridGroupRowViewInfo

void TcxGridGroupRowViewInfo::Create(TcxCustomGridRecordsViewInfo* recordsViewInfo,
                                     TcxCustomGridRecord* record) {
  Inherited::Create(recordsViewInfo, record);
  FGroupCell = ClassOf<TcxGridGroupCellViewInfo>().New(this);
  CreateSummaryCells();
}

void TcxGridGroupRowViewInfo::Destroy() {
  DestroySpacers();
  DestroySummaryCells();
  FGroupCell.reset();
  Inherited::Destroy();
}

TcxGridGroupRow* TcxGridGroupRowViewInfo::GetGridRecord() const {
  return static_cast<TcxGridGroupRow*>(Inherited::GetGridRecord());
}

TcxDataGroupSummaryItems* TcxGridGroupRowViewInfo::GetGroupSummaryItems() const {
  return GetGridRecord()->GetGroupSummaryItems();
}

Owned<TcxGridGroupRowSpacerViewInfo> TcxGridGroupRowViewInfo::CreateSpacer(
    const std::wstring& text) {
  return GetSpacerClass().New(this, text);
}

TRect TcxGridGroupRowViewInfo::GetSeparatorIndentBounds() {
  TRect bounds = Inherited::GetSeparatorBounds();
  bounds.Right = GetSeparatorBounds().Left;
  return bounds;
}

bool TcxGridGroupRowViewInfo::IsSummaryDistributed() {
  return GetGridView()->GetOptionsView()->GetEffectiveGroupSummaryLayout() ==
         gslAlignWithColumnsAndDistribute;
}

bool TcxGridGroupRowViewInfo::ShowsSummariesAfterCaption() {
  return GetGridView()->GetOptionsView()->GetEffectiveGroupSummaryLayout() == gslStandard ||
         !FUnalignedSummaryCells.empty();
}

std::vector<TcxGridGroupSummaryCellViewInfo*> TcxGridGroupRowViewInfo::GetCaptionSummaryCells() {
  if (GetGridView()->GetOptionsView()->GetEffectiveGroupSummaryLayout() != gslStandard) {
    return FUnalignedSummaryCells;
  }
  std::vector<TcxGridGroupSummaryCellViewInfo*> cells;
  for (const auto& cell : FSummaryCells) cells.push_back(cell.get());
  return cells;
}

TRect TcxGridGroupRowViewInfo::GetSummariesArea(bool afterCaption) {
  TRect area = FGroupCell->ContentBounds();
  const TRect textArea = FGroupCell->GetTextAreaBounds();
  area.Right = textArea.Right;
  area.Left = std::min(FGroupCell->GetTextBounds(true, false).Right, area.Right);
  if (afterCaption) {
    if (ShowsSummariesAfterCaption() && FSummaryEndSpacer) {
      area.Left = FSummaryEndSpacer->Bounds.Right;
    }
    area.Left += kCaptionSummaryGap;
  } else {
    if (FSummaryBeginSpacer) area.Left += FSummaryBeginSpacer->GetWidth();
    if (FSummaryEndSpacer) {
      area.Right = std::max(area.Left, area.Right - FSummaryEndSpacer->GetWidth());
    }
  }
  return area;
}

bool TcxGridGroupRowViewInfo::CanSize() {
  return GetGridView()->GetOptionsCustomize()->GetGroupRowSizing();
}

void TcxGridGroupRowViewInfo::CheckHeight(int& height) {
  const int nonContentHeight = GetNonContentHeight();
  height -= nonContentHeight;
  Inherited::CheckHeight(height);
  GetGridView()->GetOptionsView()->CheckGroupRowHeight(height);
  height += nonContentHeight;
}

TRect TcxGridGroupRowViewInfo::GetSeparatorBounds() {
  TRect bounds = Inherited::GetSeparatorBounds();
  if (GetExpanded()) bounds.Left += GetGridViewInfo()->GetLevelIndent();
  return bounds;
}

bool TcxGridGroupRowViewInfo::HasSeparator() {
  return !IsOffice11Style(GetGridView()) && Inherited::HasSeparator();
}

bool TcxGridGroupRowViewInfo::HasFooter(int level) {
  if (Inherited::HasFooter(level)) return true;
  // A collapsed group keeps its footer.
  if (level != 0 || GetExpanded()) return false;
  if (GetGridView()->GetOptionsView()->GetGroupFooters() != gfAlwaysVisible) return false;
  auto* column = dynamic_cast<TcxGridColumn*>(GetGridRecord()->GetGroupedItem());
  return column && column->CanShowGroupFooters();
}

void TcxGridGroupRowViewInfo::ApplyHeight(int height) {
  if (height == GetCurrentHeight()) return;
  GetGridView()->GetOptionsView()->SetGroupRowHeight(height - GetNonContentHeight());
}

bool TcxGridGroupRowViewInfo::GetCellAutoHeight() {
  return Inherited::GetCellAutoHeight() &&
         GetGridView()->GetOptionsView()->GetGroupRowHeight() == 0;
}

TRect TcxGridGroupRowViewInfo::GetExpandButtonAreaBounds() {
  TRect bounds = FGroupCell->ContentBounds();
  bounds.Right = bounds.Left + GetGridViewInfo()->GetLevelIndent();
  return bounds;
}

TRect TcxGridGroupRowViewInfo::GetFocusRectBounds() {
  TRect bounds = Inherited::GetFocusRectBounds();
  bounds.Bottom = FGroupCell->ContentBounds().Bottom;
  return bounds;
}

int TcxGridGroupRowViewInfo::CalculateHeight() {
  if (GetCellAutoHeight()) FGroupCell->ResolveParams();
  return GetRowsViewInfo()->GetGroupRowHeight() + GetBottomPartsHeight();
}

TBitmap* TcxGridGroupRowViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kGroup);
}

ClassRef<TcxCustomGridCellPainter> TcxGridGroupRowViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridGroupRowPainter>();
}

void TcxGridGroupRowViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  FGroupCell->DoOffset(dx, dy);
  if (FSummaryBeginSpacer) FSummaryBeginSpacer->DoOffset(dx, dy);
  for (const auto& cell : FSummaryCells) cell->DoOffset(dx, dy);
  if (FSummaryEndSpacer) FSummaryEndSpacer->DoOffset(dx, dy);
}

void TcxGridGroupRowViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  FGroupCell->BeforeRecalculation();
  if (FSummaryBeginSpacer) FSummaryBeginSpacer->BeforeRecalculation();
  if (FSummaryEndSpacer) FSummaryEndSpacer->BeforeRecalculation();
  for (const auto& cell : FSummaryCells) cell->BeforeRecalculation();
}

void TcxGridGroupRowViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  FGroupCell->Calculate(left + GetLevelIndent(), top);
  CalculateSummaryCells();
}

TcxCustomGridHitTest* TcxGridGroupRowViewInfo::GetHitTest(TPoint point) {
  TcxCustomGridHitTest* hitTest = Inherited::GetHitTest(point);
  if (!hitTest) return nullptr;
  for (const auto& cell : FSummaryCells) {
    if (!cell->Calculated) continue;
    if (TcxCustomGridHitTest* summaryHitTest = cell->GetHitTest(point)) return summaryHitTest;
  }
  return hitTest;
}

void TcxGridGroupRowViewInfo::CreateSpacers() {
  if (!ShowsSummariesAfterCaption()) return;
  FSummaryBeginSpacer = CreateSpacer(GetBeginSpacerText());
  FSummaryEndSpacer = CreateSpacer(GetEndSpacerText());
}

void TcxGridGroupRowViewInfo::DestroySpacers() {
  FSummaryBeginSpacer.reset();
  FSummaryEndSpacer.reset();
}

ClassRef<TcxGridGroupRowSpacerViewInfo> TcxGridGroupRowViewInfo::GetSpacerClass() const {
  return ClassOf<TcxGridGroupRowSpacerViewInfo>();
}

void TcxGridGroupRowViewInfo::CreateSummaryCells() {
  TcxDataGroupSummaryItems* items = nullptr;
  Variant values;
  if (GetGridRecord()->GetGroupSummaryInfo(items, values) && items) {
    for (int i = 0; i < items->GetCount(); ++i) {
      TcxDataSummaryItem* item = items->GetItem(i);
      if (item->GetPosition() != spGroup) continue;
      const bool hasValue = values.IsArray() && i < values.Count();
      const Variant value = hasValue ? values[values.LowBound() + i] : Variant();
      FSummaryCells.push_back(GetSummaryCellClass().New(this, value, item));
    }
  }
  for (const auto& cell : FSummaryCells) {
    if (!cell->GetColumn()) FUnalignedSummaryCells.push_back(cell.get());
  }
  CreateSpacers();
}

void TcxGridGroupRowViewInfo::DestroySummaryCells() {
  FUnalignedSummaryCells.clear();
  FSummaryCells.clear();
}

ClassRef<TcxGridGroupSummaryCellViewInfo> TcxGridGroupRowViewInfo::GetSummaryCellClass() const {
  return ClassOf<TcxGridGroupSummaryCellViewInfo>();
}

// A summary's text handler may free its item, and the view's records are made anew then: the row
// has no record left to lay out.
void TcxGridGroupRowViewInfo::CalculateSummaryCells() {
  if (FSummaryCells.empty()) return;
  if (ShowsSummariesAfterCaption()) {
    if (FSummaryBeginSpacer) FSummaryBeginSpacer->CalculateInRect(GetBeginSpacerArea());
    std::vector<TcxGridGroupSummaryCellViewInfo*> cells = GetCaptionSummaryCells();
    if (!cells.empty()) {
      cells.back()->SetIsLast(true);
      CalculateSummaryCellsBounds(cells, GetSummariesArea(false), false, taLeftJustify);
      if (!GetGridRecord()) return;
    }
    if (FSummaryEndSpacer) FSummaryEndSpacer->CalculateInRect(GetEndSpacerArea());
  }
  if (GetGridView()->GetOptionsView()->GetEffectiveGroupSummaryLayout() == gslStandard) return;
  TcxGridHeaderViewInfo* header = GetGridViewInfo()->GetHeaderViewInfo();
  for (int i = 0; i < header->GetCount(); ++i) {
    TcxGridColumnHeaderViewInfo* headerCell = header->GetItem(i);
    std::vector<TcxGridGroupSummaryCellViewInfo*> cells;
    for (const auto& cell : FSummaryCells) {
      if (cell->GetColumn() && cell->GetColumn() == headerCell->GetColumn()) {
        cells.push_back(cell.get());
      }
    }
    if (cells.empty()) continue;
    cells.back()->SetIsLast(true);
    CalculateSummaryCellsBounds(cells, GetColumnSummaryArea(headerCell), IsSummaryDistributed(),
                                headerCell->GetColumn()->GetGroupSummaryAlignment());
    if (!GetGridRecord()) return;
  }
}

void TcxGridGroupRowViewInfo::CalculateSummaryCellsBounds(
    const std::vector<TcxGridGroupSummaryCellViewInfo*>& cells, const TRect& area, bool distribute,
    TAlignment alignment) {
  const std::vector<int> widths = CreateSummaryWidths(cells, area.Width(), distribute);
  TRect bounds = AlignSummaryRun(area, widths, distribute, alignment);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int right = std::min(bounds.Left + widths[i], area.Right);
    cells[i]->Calculate(bounds.Left, bounds.Top, right - bounds.Left, bounds.Height());
    bounds.Left = right;
  }
}

std::vector<int> TcxGridGroupRowViewInfo::CreateSummaryWidths(
    const std::vector<TcxGridGroupSummaryCellViewInfo*>& cells, int availableWidth,
    bool distribute) {
  TcxAutoWidthObject widths(static_cast<int>(cells.size()));
  widths.SetAvailableWidth(availableWidth);
  for (TcxGridGroupSummaryCellViewInfo* cell : cells) {
    TcxAutoWidthItem& item = widths.AppendItem();
    item.Width = cell->CalculateWidth();
    item.MinWidth = item.Width;
    if (!distribute) item.AutoWidth = item.Width;
  }
  if (distribute) widths.DistributeWidths();
  std::vector<int> result;
  for (int i = 0; i < widths.GetCount(); ++i) result.push_back(widths.GetItem(i).AutoWidth);
  return result;
}

TRect TcxGridGroupRowViewInfo::GetColumnSummaryArea(TcxGridColumnHeaderViewInfo* headerCell) {
  TRect area = GetSummariesArea(true);
  area.Left = std::max(area.Left, headerCell->GetTextAreaBounds().Left + kColumnSummaryInset);
  area.Right = std::min(area.Right, headerCell->Bounds.Right - kColumnSummaryInset);
  return area;
}

TRect TcxGridGroupRowViewInfo::GetBeginSpacerArea() {
  TRect area = GetSummariesArea(false);
  area.Right = std::min(area.Left, FGroupCell->GetTextAreaBounds().Right);
  area.Left -= FSummaryBeginSpacer->GetWidth();
  return area;
}

TRect TcxGridGroupRowViewInfo::GetEndSpacerArea() {
  TRect area = GetSummariesArea(false);
  std::vector<TcxGridGroupSummaryCellViewInfo*> cells = GetCaptionSummaryCells();
  if (!cells.empty()) area.Left = cells.back()->Bounds.Right;
  area.Right =
      std::min(area.Left + FSummaryEndSpacer->GetWidth(), FGroupCell->GetTextAreaBounds().Right);
  return area;
}

std::wstring TcxGridGroupRowViewInfo::GetBeginSpacerText() {
  TcxDataGroupSummaryItems* items = GetGroupSummaryItems();
  return L" " + (items ? items->GetBeginText() : std::wstring());
}

std::wstring TcxGridGroupRowViewInfo::GetEndSpacerText() {
  TcxDataGroupSummaryItems* items = GetGroupSummaryItems();
  return items ? items->GetEndText() : std::wstring();
}

TRect TcxGridGroupRowViewInfo::AlignSummaryRun(const TRect& area, const std::vector<int>& widths,
                                               bool distribute, TAlignment alignment) {
  TRect bounds = area;
  const int total = std::accumulate(widths.begin(), widths.end(), 0);
  if (distribute || total >= area.Width()) return bounds;
  if (alignment == taRightJustify) {
    bounds.Left = bounds.Right - total;
  } else if (alignment == taCenter) {
    bounds.Left = (bounds.Left + bounds.Right - total) / 2;
  }
  return bounds;
}

void TcxGridGroupRowViewInfo::CalculateExpandButtonBounds(TRect& bounds) {
  bounds = FGroupCell->ContentBounds();
  if (IsOffice11Style(GetGridView())) {
    bounds.Top = bounds.Bottom - (FGroupCell->TextHeight() + kOffice11ButtonTextSpace);
  }
  Inherited::CalculateExpandButtonBounds(bounds);
}

}  // namespace trovana::ui
