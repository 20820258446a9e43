#include "trovana/ui/grid/table/view_infos/header_view_info.h"

#include <algorithm>
#include <climits>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/base/auto_width.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_areas.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

// TcxGridColumnContainerViewInfo

TROVANA_DEFINE_CLASS(TcxGridColumnContainerViewInfo)

void TcxGridColumnContainerViewInfo::Create(TcxCustomGridViewInfo* gridViewInfo) {
  Inherited::Create(gridViewInfo);
  CreateItems();
}

void TcxGridColumnContainerViewInfo::Destroy() {
  DestroyItems();
  Inherited::Destroy();
}

TcxGridTableView* TcxGridColumnContainerViewInfo::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxGridTableViewInfo* TcxGridColumnContainerViewInfo::GetGridViewInfo() const {
  return static_cast<TcxGridTableViewInfo*>(Inherited::GetGridViewInfo());
}

TcxGridTableController* TcxGridColumnContainerViewInfo::GetController() const {
  return GetGridView()->GetController();
}

void TcxGridColumnContainerViewInfo::CreateItems() {
  FItems.clear();
  FItems.resize(std::max(GetColumnCount(), 0));
}

void TcxGridColumnContainerViewInfo::DestroyItems() { FItems.clear(); }

Owned<TcxGridColumnHeaderViewInfo> TcxGridColumnContainerViewInfo::CreateItem(int index) {
  return GetItemClass().New(this, GetColumn(index));
}

TcxGridColumnHeaderViewInfo* TcxGridColumnContainerViewInfo::GetItem(int index) {
  if (!FItems[index]) FItems[index] = CreateItem(index);
  return FItems[index].get();
}

ClassRef<TcxGridColumnHeaderViewInfo> TcxGridColumnContainerViewInfo::GetItemClass() const {
  return ClassOf<TcxGridColumnHeaderViewInfo>();
}

int TcxGridColumnContainerViewInfo::GetItemHeight() {
  if (FItemHeight == kGridAutoSize) FItemHeight = CalculateItemHeight();
  return FItemHeight;
}

int TcxGridColumnContainerViewInfo::CalculateItemHeight() {
  ResolveParams();
  const int textHeight = Params.Font ? GetCanvas().FontHeight(*Params.Font) : 0;
  return LookAndFeelPainter().HeaderCellHeight(textHeight);
}

int TcxGridColumnContainerViewInfo::GetColumnIndent(TcxGridColumn* column) {
  return column && column->IsMostLeft() ? GetGridViewInfo()->GetLevelIndentsWidth() : 0;
}

int TcxGridColumnContainerViewInfo::GetColumnMinWidth(TcxGridColumn* column) {
  return GetColumnIndent(column) + column->GetMinWidth();
}

int TcxGridColumnContainerViewInfo::GetColumnWidth(TcxGridColumn* column) {
  return GetColumnIndent(column) + column->GetWidth();
}

TRect TcxGridColumnContainerViewInfo::GetItemAreaBoundsForPainting() {
  return GetGridViewInfo()->GetHScrollAreaBounds();
}

TcxCustomGridHitTest* TcxGridColumnContainerViewInfo::GetItemsHitTest(TPoint point) {
  for (int index = 0; index < GetCount(); ++index) {
    if (TcxCustomGridHitTest* hitTest = GetItem(index)->GetHitTest(point)) return hitTest;
  }
  return nullptr;
}

TRect TcxGridColumnContainerViewInfo::GetZoneBounds() {
  TRect bounds = Bounds;
  bounds.Right = GetGridViewInfo()->GetClientBounds().Right;
  return bounds;
}

Owned<TcxGridItemContainerZone> TcxGridColumnContainerViewInfo::GetItemContainerZone(TPoint point) {
  if (!GetVisible()) return nullptr;
  const TRect zone = GetZoneBounds();
  if (!zone.Contains(point)) return nullptr;
  int left = zone.Left;
  for (int index = 0; index <= GetCount(); ++index) {
    int right = zone.Right;
    if (index < GetCount()) {
      const TRect& cell = GetItem(index)->Bounds;
      right = (cell.Left + cell.Right) / 2;
    }
    if (point.X >= left && point.X < right) return New<TcxGridItemContainerZone>(index);
    left = right;
  }
  return nullptr;
}

ClassRef<TcxCustomGridCellPainter> TcxGridColumnContainerViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridColumnContainerPainter>();
}

void TcxGridColumnContainerViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  if (auto* columnHitTest = dynamic_cast<TcxCustomGridColumnHitTest*>(hitTest)) {
    columnHitTest->ColumnContainerKind = GetKind();
  }
}

void TcxGridColumnContainerViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  for (const auto& item : FItems) {
    if (item) item->DoOffset(dx, dy);
  }
}

void TcxGridColumnContainerViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  for (const auto& item : FItems) {
    if (item) item->BeforeRecalculation();
  }
}

TcxCustomGridHitTest* TcxGridColumnContainerViewInfo::GetHitTest(TPoint point) {
  if (TcxCustomGridHitTest* hitTest = GetItemsHitTest(point)) return hitTest;
  return Inherited::GetHitTest(point);
}

// TcxGridColumnHeaderViewInfo

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderViewInfo)

void TcxGridColumnHeaderViewInfo::Create(TcxGridColumnContainerViewInfo* container,
                                         TcxGridColumn* column) {
  Inherited::Create(container->GetGridViewInfo());
  FContainer = container;
  FColumn = column;
  FWidth = kGridAutoSize;
  CreateAreaViewInfos();
}

void TcxGridColumnHeaderViewInfo::Destroy() {
  FAreaViewInfos.clear();
  Inherited::Destroy();
}

TcxGridTableView* TcxGridColumnHeaderViewInfo::GetGridView() const {
  return FContainer->GetGridView();
}

TcxGridTableViewInfo* TcxGridColumnHeaderViewInfo::GetGridViewInfo() const {
  return FContainer->GetGridViewInfo();
}

TcxGridTableController* TcxGridColumnHeaderViewInfo::GetController() const {
  return GetGridView()->GetController();
}

bool TcxGridColumnHeaderViewInfo::IsInHeader() const {
  return FContainer == GetGridViewInfo()->GetHeaderViewInfo();
}

void TcxGridColumnHeaderViewInfo::AddAreaViewInfo(Owned<TcxGridColumnHeaderAreaViewInfo> area) {
  FAreaViewInfos.push_back(std::move(area));
}

void TcxGridColumnHeaderViewInfo::CreateAreaViewInfos() {
  if (HasHorzSizingEdge()) AddAreaViewInfo(New<TcxGridColumnHeaderHorzSizingEdgeViewInfo>(this));
  if (HasFilterButton()) AddAreaViewInfo(New<TcxGridColumnHeaderFilterButtonViewInfo>(this));
  if (HasSortingMark()) AddAreaViewInfo(New<TcxGridColumnHeaderSortingMarkViewInfo>(this));
  if (HasGlyph()) AddAreaViewInfo(New<TcxGridColumnHeaderGlyphViewInfo>(this));
}

bool TcxGridColumnHeaderViewInfo::HasFilterButton() { return FColumn->CanFilter(true); }

bool TcxGridColumnHeaderViewInfo::HasGlyph() { return !FColumn->GetHeaderGlyph()->IsEmpty(); }

bool TcxGridColumnHeaderViewInfo::HasHorzSizingEdge() {
  return FColumn->GetOptions()->GetHorzSizing() &&
         GetGridView()->GetOptionsCustomize()->GetColumnHorzSizing() &&
         FContainer->GetKind() == ickHeader;
}

bool TcxGridColumnHeaderViewInfo::HasSortingMark() { return FColumn->GetSortOrder() != soNone; }

bool TcxGridColumnHeaderViewInfo::HasAreaAt(TAlignment alignment) {
  if (GetText().empty()) return false;
  for (const auto& area : FAreaViewInfos) {
    if (area->OccupiesSpace() && area->GetAlignmentHorz() == alignment) return true;
  }
  return false;
}

bool TcxGridColumnHeaderViewInfo::IsPressed() {
  return GetState() == cdsPressed || GetController()->GetPressedColumn() == FColumn;
}

int TcxGridColumnHeaderViewInfo::GetRealWidth() {
  if (FRealWidth == 0) FRealWidth = GetWidth() - FContainer->GetColumnIndent(FColumn);
  return FRealWidth;
}

int TcxGridColumnHeaderViewInfo::GetRealLeft() { return Bounds.Right - GetRealWidth(); }

int TcxGridColumnHeaderViewInfo::GetMinWidth() {
  if (FColumn->HasFixedWidth()) return GetWidth();
  return FContainer->GetColumnMinWidth(FColumn);
}

int TcxGridColumnHeaderViewInfo::GetMaxWidth() {
  TcxGridTableView* view = GetGridView();
  if (!view->GetOptionsView()->GetColumnAutoWidth()) return INT_MAX;
  int width = GetGridViewInfo()->GetClientWidth();
  const int own = FColumn->GetVisibleIndex();
  const int count = FContainer->GetCount();
  if (own == count - 1) {
    for (int index = 0; index < own; ++index) width -= FContainer->GetItem(index)->GetMinWidth();
  } else {
    for (int index = 0; index < own; ++index) width -= FContainer->GetItem(index)->GetWidth();
    for (int index = own + 1; index < count; ++index) {
      width -= FContainer->GetItem(index)->GetMinWidth();
    }
  }
  return std::max(width, GetMinWidth());
}

int TcxGridColumnHeaderViewInfo::CheckWidth(int width) {
  width = std::max(width, GetMinWidth());
  return std::min(width, GetMaxWidth());
}

void TcxGridColumnHeaderViewInfo::AutoWidthItemInit(TcxAutoWidthItem& item) {
  item.MinWidth = GetMinWidth();
  item.Width = CalculateWidth();
  item.Fixed = FColumn->IsWidthForced();
}

// Measuring

int TcxGridColumnHeaderViewInfo::GetCellBorderWidth(
    const TcxCustomLookAndFeelPainter& painter) const {
  return painter.HeaderBorderSize();
}

int TcxGridColumnHeaderViewInfo::GetCellHeight(int textHeight,
                                               const TcxCustomLookAndFeelPainter& painter) const {
  return textHeight + 2 * kGridCellTextOffset + 2 * GetCellBorderWidth(painter);
}

int TcxGridColumnHeaderViewInfo::CalculateHeight() {
  ResolveParams();
  const int textHeight = GetMultiLine() ? TextHeight()
                         : Params.Font  ? GetCanvas().FontHeight(*Params.Font)
                                        : 0;
  return GetCellHeight(textHeight, LookAndFeelPainter());
}

int TcxGridColumnHeaderViewInfo::CalculateWidth() {
  if (FWidth == kGridAutoSize) FWidth = FContainer->GetColumnWidth(FColumn);
  return FWidth;
}

int TcxGridColumnHeaderViewInfo::GetWidth() { return Bounds.Width() - FAdditionalWidthAtLeft; }

int TcxGridColumnHeaderViewInfo::GetHeight() { return Bounds.Height() - FAdditionalHeightAtTop; }

void TcxGridColumnHeaderViewInfo::SetWidth(int value) {
  Inherited::SetWidth(value);
  FWidth = value;
  FRealWidth = 0;
}

int TcxGridColumnHeaderViewInfo::GetBestFitWidth() {
  int width = Inherited::GetBestFitWidth() - FAdditionalWidthAtLeft;
  if (HasAreaAt(taLeftJustify)) width += 2;
  if (HasAreaAt(taRightJustify)) width += 2;
  for (const auto& area : FAreaViewInfos) {
    if (area->OccupiesSpace()) width += area->CalculateWidth();
  }
  return width;
}

// Parameters

void TcxGridColumnHeaderViewInfo::DoCalculateParams() {
  FNeighbors = FContainer->GetColumnNeighbors(FColumn);
  Inherited::DoCalculateParams();
  CalculateTextAreaBounds();
}

TAlignment TcxGridColumnHeaderViewInfo::GetAlignmentHorz() {
  return FColumn->GetHeaderAlignmentHorz();
}

TcxAlignmentVert TcxGridColumnHeaderViewInfo::GetAlignmentVert() {
  return FColumn->GetHeaderAlignmentVert();
}

TRect TcxGridColumnHeaderViewInfo::GetAreaBounds() {
  return FContainer->GetItemAreaBoundsForPainting();
}

TBitmap* TcxGridColumnHeaderViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kHeader);
}

TcxBorders TcxGridColumnHeaderViewInfo::GetBorders() {
  return LookAndFeelPainter().HeaderBorders(FNeighbors);
}

int TcxGridColumnHeaderViewInfo::GetBorderWidth(TcxBorder /*side*/) {
  return LookAndFeelPainter().HeaderBorderSize();
}

TcxCanvas& TcxGridColumnHeaderViewInfo::GetCanvas() { return GetGridViewInfo()->GetCanvas(); }

ClassRef<TcxCustomGridHitTest> TcxGridColumnHeaderViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridColumnHeaderHitTest>();
}

bool TcxGridColumnHeaderViewInfo::NeedsContainerHotTrack() {
  for (const auto& area : FAreaViewInfos) {
    if (area->NeedsContainerHotTrack()) return true;
  }
  return false;
}

bool TcxGridColumnHeaderViewInfo::GetHotTrack() {
  return LookAndFeelPainter().IsHeaderHotTrack() || NeedsContainerHotTrack();
}

bool TcxGridColumnHeaderViewInfo::GetIsDesignSelected() { return false; }

bool TcxGridColumnHeaderViewInfo::GetMultiLine() { return FContainer->GetItemMultiLine(); }

bool TcxGridColumnHeaderViewInfo::GetMultiLinePainting() {
  return Inherited::GetMultiLinePainting() || FContainer->GetItemMultiLinePainting();
}

ClassRef<TcxCustomGridCellPainter> TcxGridColumnHeaderViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridColumnHeaderPainter>();
}

bool TcxGridColumnHeaderViewInfo::GetShowEndEllipsis() {
  return GetGridView()->GetOptionsView()->GetHeaderEndEllipsis();
}

std::wstring TcxGridColumnHeaderViewInfo::GetCaptionText() { return FColumn->GetHeaderCaption(); }

std::wstring TcxGridColumnHeaderViewInfo::GetText() {
  return FColumn->GetOptions()->GetShowCaption() ? GetCaptionText() : std::wstring();
}

TcxPaintParams TcxGridColumnHeaderViewInfo::GetViewParams() {
  return FColumn->GetStyles()->GetHeaderParams();
}

bool TcxGridColumnHeaderViewInfo::HasCustomDraw() {
  return FColumn->HasCustomDrawHeader() || GetGridView()->HasCustomDrawColumnHeader();
}

bool TcxGridColumnHeaderViewInfo::DoCustomDraw(TcxCanvas& canvas) {
  if (Inherited::DoCustomDraw(canvas)) return true;
  if (FColumn->DoCustomDrawHeader(canvas, this)) return true;
  return GetGridView()->DoCustomDrawColumnHeader(canvas, this);
}

bool TcxGridColumnHeaderViewInfo::ShowsCellHint() {
  return GetGridView()->GetOptionsBehavior()->GetColumnHeaderHints();
}

void TcxGridColumnHeaderViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  FContainer->InitHitTest(hitTest);
  Inherited::InitHitTest(hitTest);
  if (auto* columnHitTest = dynamic_cast<TcxCustomGridColumnHitTest*>(hitTest)) {
    columnHitTest->Column = FColumn;
  }
}

void TcxGridColumnHeaderViewInfo::StateChanged(TcxCellDrawState prevState) {
  if (!IsDestroying() && NeedsContainerHotTrack()) {
    // A filter button that shows on hover takes its room from the caption now, or gives it back.
    CalculateTextAreaBounds();
    Invalidate();
  }
  Inherited::StateChanged(prevState);
}

// Layout

void TcxGridColumnHeaderViewInfo::CheckVisible(int left, int width) {
  const TRect client = GetGridViewInfo()->GetClientBounds();
  Visible = left < client.Right && left + width > client.Left;
}

void TcxGridColumnHeaderViewInfo::Calculate(int left, int top, int width, int height) {
  FAdditionalWidthAtLeft = 0;
  FAdditionalHeightAtTop = 0;
  if (width == kGridAutoSize) width = CalculateWidth();
  CheckVisible(left, width);
  ResolveParams();
  // A side that the look leaves to the neighbour is covered by stretching over it.
  if (!Borders.Contains(bLeft)) {
    FAdditionalWidthAtLeft = GetBorderWidth(bLeft);
    left -= FAdditionalWidthAtLeft;
    width += FAdditionalWidthAtLeft;
  }
  if (!Borders.Contains(bTop)) {
    FAdditionalHeightAtTop = GetBorderWidth(bTop);
    top -= FAdditionalHeightAtTop;
    if (height != kGridAutoSize) height += FAdditionalHeightAtTop;
  }
  Borders = cxBordersAll;
  Inherited::Calculate(left, top, width, height);
  FWidth = width - FAdditionalWidthAtLeft;
  FRealWidth = 0;
  CalculateTextAreaBounds();
}

void TcxGridColumnHeaderViewInfo::CalculateTextAreaBounds() {
  FTextAreaBounds = Inherited::GetTextAreaBounds();
  for (const auto& area : FAreaViewInfos) area->CalculateIn(Bounds, FTextAreaBounds);
  if (HasAreaAt(taLeftJustify)) FTextAreaBounds.Left += 2;
  if (HasAreaAt(taRightJustify)) FTextAreaBounds.Right -= 2;
}

void TcxGridColumnHeaderViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  FTextAreaBounds.Offset(dx, dy);
  for (const auto& area : FAreaViewInfos) area->DoOffset(dx, dy);
}

void TcxGridColumnHeaderViewInfo::BeforeRecalculation() {
  Inherited::BeforeRecalculation();
  Bounds.Left += FAdditionalWidthAtLeft;
  Bounds.Top += FAdditionalHeightAtTop;
}

TcxCustomGridHitTest* TcxGridColumnHeaderViewInfo::GetHitTest(TPoint point) {
  for (const auto& area : FAreaViewInfos) {
    if (TcxCustomGridHitTest* hitTest = area->GetHitTest(point)) return hitTest;
  }
  return Inherited::GetHitTest(point);
}

bool TcxGridColumnHeaderViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                            TShiftState shift) {
  const Link<TcxGridColumnHeaderViewInfo> alive(this);
  bool handled = Inherited::MouseDown(hitTest, button, shift);
  if (!alive || button != mbLeft || shift.Contains(ssDouble) || !CanPress()) return handled;
  // The column and the view may go in the click handlers; the controller stays with the view.
  const Link<TcxGridColumn> column(FColumn);
  GetController()->SetPressedColumn(FColumn);
  if (column) column->DoHeaderClick();
  return true;
}

// TcxGridHeaderViewInfoSpecific

TROVANA_DEFINE_CLASS(TcxGridHeaderViewInfoSpecific)

int TcxGridHeaderViewInfoSpecific::GetItemHeight() { return FContainer->GetItemHeight(); }

// TcxGridHeaderViewInfo

TROVANA_DEFINE_CLASS(TcxGridHeaderViewInfo)

void TcxGridHeaderViewInfo::Create(TcxCustomGridViewInfo* gridViewInfo) {
  Inherited::Create(gridViewInfo);
  FSpecific = GetGridViewInfo()->GetHeaderViewInfoSpecificClass().New(this);
}

void TcxGridHeaderViewInfo::Destroy() {
  FSpecific.reset();
  Inherited::Destroy();
}

TcxGridColumn* TcxGridHeaderViewInfo::GetColumn(int index) {
  return GetGridView()->GetVisibleColumn(index);
}

int TcxGridHeaderViewInfo::GetColumnCount() { return GetGridView()->GetVisibleColumnCount(); }

TcxNeighbors TcxGridHeaderViewInfo::GetColumnNeighbors(TcxGridColumn* column) {
  TcxNeighbors neighbors;
  if (!column->IsFirstVisible()) neighbors.Include(nLeft);
  if (!column->IsLastVisible()) neighbors.Include(nRight);
  return neighbors;
}

bool TcxGridHeaderViewInfo::GetItemMultiLine() {
  return GetGridViewInfo()->SupportsAutoHeight() &&
         GetGridView()->GetOptionsView()->GetHeaderAutoHeight();
}

bool TcxGridHeaderViewInfo::GetItemMultiLinePainting() {
  return Inherited::GetItemMultiLinePainting() || IsHeightAssigned();
}

bool TcxGridHeaderViewInfo::IsHeightAssigned() {
  return GetGridView()->GetOptionsView()->GetHeaderHeight() != 0;
}

TRect TcxGridHeaderViewInfo::GetZoneBounds() {
  TRect bounds = Inherited::GetZoneBounds();
  bounds.Left = GetGridViewInfo()->GetClientBounds().Left;
  bounds.Inflate(0, TcxGridTableController::kScrollZoneWidth);
  return bounds;
}

int TcxGridHeaderViewInfo::CalculateItemHeight() {
  if (IsHeightAssigned()) return GetGridView()->GetOptionsView()->GetHeaderHeight();
  int height = 0;
  for (int index = 0; index < GetCount(); ++index) {
    height = std::max(height, GetItem(index)->CalculateHeight());
  }
  return height != 0 ? height : Inherited::CalculateItemHeight();
}

int TcxGridHeaderViewInfo::CalculateHeight() { return FSpecific->GetHeight(); }

int TcxGridHeaderViewInfo::CalculateWidth() { return GetGridViewInfo()->GetDataWidth(); }

int TcxGridHeaderViewInfo::GetWidth() {
  int width = 0;
  for (int index = 0; index < GetCount(); ++index) width += GetItem(index)->CalculateWidth();
  return width;
}

TBitmap* TcxGridHeaderViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kHeader);
}

bool TcxGridHeaderViewInfo::DrawBackground(TcxCanvas& canvas, const TRect& rect) {
  TBitmap* bitmap = GetBackgroundBitmap();
  if (!bitmap) return false;
  canvas.FillRect(rect, bitmap);
  return true;
}

ClassRef<TcxCustomGridHitTest> TcxGridHeaderViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridHeaderHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridHeaderViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridHeaderPainter>();
}

TcxPaintParams TcxGridHeaderViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetHeaderParams(nullptr);
}

bool TcxGridHeaderViewInfo::GetVisible() { return GetGridView()->GetOptionsView()->GetHeader(); }

bool TcxGridHeaderViewInfo::IsColumnAutoWidth() {
  return GetGridView()->GetOptionsView()->GetColumnAutoWidth();
}

void TcxGridHeaderViewInfo::PrepareColumnWidths() {
  if (IsColumnAutoWidth()) CalculateAutoWidths();
}

void TcxGridHeaderViewInfo::CalculateAutoWidths() {
  TcxAutoWidthObject autoWidth(GetCount());
  for (int index = 0; index < GetCount(); ++index) {
    GetItem(index)->AutoWidthItemInit(autoWidth.AppendItem());
  }
  autoWidth.SetAvailableWidth(GetGridViewInfo()->GetClientWidth());
  autoWidth.DistributeWidths();
  for (int index = 0; index < GetCount(); ++index) {
    GetItem(index)->SetWidth(autoWidth.GetItem(index).AutoWidth);
  }
}

void TcxGridHeaderViewInfo::CalculateVisible() {
  PrepareColumnWidths();
  Inherited::CalculateVisible();
}

void TcxGridHeaderViewInfo::CalculateInvisible() {
  if (!CalculateWidthsWhenHidden()) {
    Inherited::CalculateInvisible();
    return;
  }
  // The rows take the columns' widths from here, also without a header.
  CalculateVisible();
  Inherited::CalculateInvisible();
}

void TcxGridHeaderViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  CalculateItems();
}

void TcxGridHeaderViewInfo::CalculateItems() {
  int x = Bounds.Left;
  const int y = Bounds.Top;
  for (int index = 0; index < GetCount(); ++index) {
    TcxGridColumnHeaderViewInfo* item = GetItem(index);
    const int width = item->CalculateWidth();
    item->Calculate(x, y, width, GetItemHeight());
    x += width;
  }
}

void TcxGridHeaderViewInfo::CreateIndicatorItem() {
  TcxGridIndicatorViewInfo* indicator = GetGridViewInfo()->GetIndicatorViewInfo();
  if (indicator && indicator->GetVisible()) {
    indicator->CreateItem(ClassOf<TcxGridIndicatorHeaderItemViewInfo>(), Bounds.Top,
                          Bounds.Height());
  }
}

void TcxGridHeaderViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  for (int index = 0; index < GetCount(); ++index) {
    TcxGridColumnHeaderViewInfo* item = GetItem(index);
    item->CheckVisible(item->Bounds.Left, item->Bounds.Width());
  }
}

void TcxGridHeaderViewInfo::ApplyWidthsToColumns() {
  TcxGridTableView* view = GetGridView();
  const UpdateLock<TcxCustomGridView> lock(*view);
  for (int index = 0; index < GetCount(); ++index) {
    TcxGridColumnHeaderViewInfo* item = GetItem(index);
    item->GetColumn()->SetWidth(item->GetRealWidth());
  }
}

}  // namespace trovana::ui
