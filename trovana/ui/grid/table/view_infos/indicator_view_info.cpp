#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"

#include <algorithm>

#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/footer_view_infos.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridIndicatorViewInfo)
TROVANA_DEFINE_CLASS(TcxCustomGridIndicatorItemViewInfo)
TROVANA_DEFINE_CLASS(TcxGridIndicatorHeaderItemViewInfo)
TROVANA_DEFINE_CLASS(TcxGridIndicatorRowItemViewInfo)
TROVANA_DEFINE_CLASS(TcxGridIndicatorFooterItemViewInfo)

namespace {

// How far below the header cell its hint stands.
constexpr int kHeaderHintOffset = 5;

}  // namespace

// TcxGridIndicatorViewInfo

void TcxGridIndicatorViewInfo::Destroy() {
  while (!FOwnedItems.empty()) FOwnedItems.pop_back();
  FItems.clear();
  Inherited::Destroy();
}

TcxGridTableView* TcxGridIndicatorViewInfo::GetGridView() const {
  return static_cast<TcxGridTableView*>(Inherited::GetGridView());
}

TcxGridTableViewInfo* TcxGridIndicatorViewInfo::GetGridViewInfo() const {
  return static_cast<TcxGridTableViewInfo*>(Inherited::GetGridViewInfo());
}

TcxCustomGridIndicatorItemViewInfo* TcxGridIndicatorViewInfo::AddItem(
    ClassRef<TcxCustomGridIndicatorItemViewInfo> itemClass) {
  FOwnedItems.push_back(itemClass.New(this));
  TcxCustomGridIndicatorItemViewInfo* item = FOwnedItems.back().get();
  FItems.push_back(item);
  return item;
}

void TcxGridIndicatorViewInfo::RemoveItem(TcxCustomGridIndicatorItemViewInfo* item) {
  std::erase(FItems, item);
}

TcxCustomGridIndicatorItemViewInfo* TcxGridIndicatorViewInfo::CreateItem(
    ClassRef<TcxCustomGridIndicatorItemViewInfo> itemClass, int top, int height) {
  TcxCustomGridIndicatorItemViewInfo* item = AddItem(itemClass);
  item->Calculate(Bounds.Left, top, GetWidth(), height);
  return item;
}

Owned<TcxGridIndicatorRowItemViewInfo> TcxGridIndicatorViewInfo::CreateRowItem(
    TcxCustomGridRowViewInfo* rowViewInfo) {
  // A hidden indicator has no items; the rows then have no cells in it.
  if (!GetVisible()) return nullptr;
  Owned<TcxGridIndicatorRowItemViewInfo> item = GetRowItemClass().New(this);
  item->SetRowViewInfo(rowViewInfo);
  FItems.push_back(item.get());
  return item;
}

TRect TcxGridIndicatorViewInfo::GetRowItemBounds(TcxCustomGridRecord* record) {
  for (TcxCustomGridIndicatorItemViewInfo* item : FItems) {
    auto* rowItem = dynamic_cast<TcxGridIndicatorRowItemViewInfo*>(item);
    if (rowItem && rowItem->GetRowViewInfo() &&
        rowItem->GetRowViewInfo()->GetGridRecord() == record) {
      return rowItem->Bounds;
    }
  }
  return {};
}

bool TcxGridIndicatorViewInfo::IsVisibleForCustomization() {
  return GetGridView()->GetOptionsCustomize()->GetColumnsQuickCustomization();
}

ClassRef<TcxGridIndicatorRowItemViewInfo> TcxGridIndicatorViewInfo::GetRowItemClass() const {
  return ClassOf<TcxGridIndicatorRowItemViewInfo>();
}

int TcxGridIndicatorViewInfo::CalculateHeight() {
  TcxGridTableViewInfo* viewInfo = GetGridViewInfo();
  return viewInfo->GetClientHeight() + viewInfo->GetHeaderViewInfo()->GetPartHeight() +
         viewInfo->GetFooterViewInfo()->GetPartHeight();
}

int TcxGridIndicatorViewInfo::CalculateWidth() {
  return GetVisible() ? GetGridView()->GetOptionsView()->GetIndicatorWidth() : 0;
}

TBitmap* TcxGridIndicatorViewInfo::GetBackgroundBitmap() {
  return GetGridViewInfo()->GetBackgroundBitmap();
}

ClassRef<TcxCustomGridHitTest> TcxGridIndicatorViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridIndicatorHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridIndicatorViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridIndicatorPainter>();
}

TcxPaintParams TcxGridIndicatorViewInfo::GetViewParams() {
  TcxPaintParams params;
  params.Color = GetGridViewInfo()->GetBackgroundColor();
  return params;
}

bool TcxGridIndicatorViewInfo::GetVisible() {
  return GetGridView()->GetOptionsView()->GetIndicator() || IsVisibleForCustomization();
}

void TcxGridIndicatorViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  // The cells beside the header and the footer are made anew for each layout.
  while (!FOwnedItems.empty()) FOwnedItems.pop_back();
  TcxGridTableViewInfo* viewInfo = GetGridViewInfo();
  if (viewInfo->GetHeaderViewInfo()->GetVisible())
    viewInfo->GetHeaderViewInfo()->CreateIndicatorItem();
  TcxGridFooterViewInfo* footer = viewInfo->GetFooterViewInfo();
  if (footer->GetVisible()) {
    const int footerHeight = footer->GetPartHeight();
    CreateItem(ClassOf<TcxGridIndicatorFooterItemViewInfo>(), Bounds.Bottom - footerHeight,
               footerHeight);
  }
}

TcxCustomGridHitTest* TcxGridIndicatorViewInfo::GetHitTest(TPoint point) {
  for (TcxCustomGridIndicatorItemViewInfo* item : FItems) {
    if (TcxCustomGridHitTest* hitTest = item->GetHitTest(point)) return hitTest;
  }
  return Inherited::GetHitTest(point);
}

// TcxCustomGridIndicatorItemViewInfo

void TcxCustomGridIndicatorItemViewInfo::Create(TcxGridIndicatorViewInfo* container) {
  Inherited::Create(container->GetGridViewInfo());
  FContainer = container;
}

void TcxCustomGridIndicatorItemViewInfo::Destroy() {
  if (FContainer) FContainer->RemoveItem(this);
  Inherited::Destroy();
}

TcxGridTableView* TcxCustomGridIndicatorItemViewInfo::GetGridView() const {
  return FContainer->GetGridView();
}

int TcxCustomGridIndicatorItemViewInfo::CalculateWidth() { return FContainer->GetWidth(); }

bool TcxCustomGridIndicatorItemViewInfo::DoCustomDraw(TcxCanvas& canvas) {
  if (Inherited::DoCustomDraw(canvas)) return true;
  return GetGridView()->DoCustomDrawIndicatorCell(canvas, this);
}

ClassRef<TcxCustomGridHitTest> TcxCustomGridIndicatorItemViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridIndicatorHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxCustomGridIndicatorItemViewInfo::GetPainterClass() const {
  return ClassOf<TcxCustomGridIndicatorItemPainter>();
}

TcxPaintParams TcxCustomGridIndicatorItemViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetViewParams(TcxGridTableViewStyles::kIndicator);
}

bool TcxCustomGridIndicatorItemViewInfo::HasCustomDraw() {
  return GetGridView()->HasCustomDrawIndicatorCell();
}

// TcxGridIndicatorHeaderItemViewInfo

bool TcxGridIndicatorHeaderItemViewInfo::SupportsQuickCustomization() {
  return GetContainer()->IsVisibleForCustomization();
}

ClassRef<TcxCustomGridHitTest> TcxGridIndicatorHeaderItemViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridIndicatorHeaderHitTest>();
}

bool TcxGridIndicatorHeaderItemViewInfo::GetHotTrack() { return SupportsQuickCustomization(); }

ClassRef<TcxCustomGridCellPainter> TcxGridIndicatorHeaderItemViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridIndicatorHeaderItemPainter>();
}

TcxCustomGridPopup* TcxGridIndicatorHeaderItemViewInfo::GetPopup() {
  if (!SupportsQuickCustomization()) return nullptr;
  return GetContainer()->GetGridViewInfo()->GetController()->GetItemsCustomizationPopup();
}

TcxPaintParams TcxGridIndicatorHeaderItemViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetViewParams(TcxGridTableViewStyles::kHeader);
}

bool TcxGridIndicatorHeaderItemViewInfo::ShowsCellHint() { return SupportsQuickCustomization(); }

std::wstring TcxGridIndicatorHeaderItemViewInfo::GetHintText() {
  return cxGetLocalizedResString(scxGridColumnsQuickCustomizationHint);
}

TRect TcxGridIndicatorHeaderItemViewInfo::GetHintTextRect(TPoint point) {
  TRect rect = Bounds;
  rect.Offset(0, Bounds.Height() + kHeaderHintOffset);
  return rect;
}

bool TcxGridIndicatorHeaderItemViewInfo::OwnsPopup() { return SupportsQuickCustomization(); }

// TcxGridIndicatorRowItemViewInfo

TcxIndicatorKind TcxGridIndicatorRowItemViewInfo::GetIndicatorKind() {
  TcxCustomGridRecord* record = FRowViewInfo->GetGridRecord();
  auto* viewData = static_cast<TcxGridViewData*>(GetGridView()->GetViewData());
  if (record == viewData->GetFilterRow()) return ikFilter;
  if (record->IsNewItemRecord()) return ikInsert;
  if (!record->IsEditing()) {
    const bool multiSelected =
        GetGridView()->GetOptionsSelection()->GetMultiSelect() && record->GetSelected();
    if (record->IsFocused()) return multiSelected ? ikMultiArrow : ikArrow;
    return multiSelected ? ikMultiDot : ikNone;
  }
  const bool inserting = GetGridView()->GetDataController()->GetEditState().Contains(desInserting);
  return inserting ? ikInsert : ikEdit;
}

bool TcxGridIndicatorRowItemViewInfo::HasRowSizingEdge() { return FRowViewInfo->CanSize(); }

TRect TcxGridIndicatorRowItemViewInfo::GetRowSizingEdgeBounds() {
  TRect bounds = Bounds;
  bounds.Top = Bounds.Bottom - kSizingEdgeHalfHeight;
  bounds.Bottom = Bounds.Bottom + kSizingEdgeHalfHeight;
  return bounds;
}

TBitmap* TcxGridIndicatorRowItemViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(
      TcxGridTableBackgroundBitmaps::kIndicator);
}

ClassRef<TcxCustomGridHitTest> TcxGridIndicatorRowItemViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridRowIndicatorHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridIndicatorRowItemViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridIndicatorRowItemPainter>();
}

void TcxGridIndicatorRowItemViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  if (auto* recordHitTest = dynamic_cast<TcxGridRecordHitTest*>(hitTest)) {
    recordHitTest->SetGridRecord(FRowViewInfo->GetGridRecord());
  }
  if (auto* indicatorHitTest = dynamic_cast<TcxGridRowIndicatorHitTest*>(hitTest)) {
    indicatorHitTest->MultiSelect = GetGridView()->GetController()->GetMultiSelect();
  }
}

TcxCustomGridHitTest* TcxGridIndicatorRowItemViewInfo::GetHitTest(TPoint point) {
  if (GetVisibleForHitTest() && HasRowSizingEdge() && GetRowSizingEdgeBounds().Contains(point)) {
    TcxCustomGridHitTest* hitTest = cxGridGetHitTest(ClassOf<TcxGridRowSizingEdgeHitTest>(), point);
    InitHitTest(hitTest);
    return hitTest;
  }
  return Inherited::GetHitTest(point);
}

bool TcxGridIndicatorRowItemViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                                TShiftState shift) {
  const bool handled = Inherited::MouseDown(hitTest, button, shift);
  // A double click on the sizing edge gives the row back its automatic height.
  if (button == mbLeft && shift.Contains(ssDouble) &&
      dynamic_cast<TcxGridRowSizingEdgeHitTest*>(hitTest)) {
    FRowViewInfo->ApplyHeight(0);
    return true;
  }
  // A press beside a row is a press on the row: it focuses it, and the selection follows.
  if (!handled && FRowViewInfo && dynamic_cast<TcxGridRowIndicatorHitTest*>(hitTest)) {
    return FRowViewInfo->MouseDown(hitTest, button, shift);
  }
  return handled;
}

// TcxGridIndicatorFooterItemViewInfo

bool TcxGridIndicatorFooterItemViewInfo::HasSeparator() {
  return GetContainer()->GetGridViewInfo()->GetFooterViewInfo()->HasSeparator();
}

TRect TcxGridIndicatorFooterItemViewInfo::GetSeparatorBounds() {
  TRect bounds = Bounds;
  bounds.Bottom =
      bounds.Top + GetContainer()->GetGridViewInfo()->GetFooterViewInfo()->GetSeparatorWidth();
  return bounds;
}

TBitmap* TcxGridIndicatorFooterItemViewInfo::GetBackgroundBitmap() {
  return GetContainer()->GetGridViewInfo()->GetFooterViewInfo()->GetBackgroundBitmap();
}

TRect TcxGridIndicatorFooterItemViewInfo::GetBorderBounds(TcxBorder side) {
  // The borders begin below the separator.
  TRect bounds = Inherited::GetBorderBounds(side);
  const int separatorWidth = GetSeparatorBounds().Height();
  if (side == bTop) {
    bounds.Offset(0, separatorWidth);
  } else if (side == bLeft || side == bRight) {
    bounds.Top += separatorWidth;
  }
  return bounds;
}

TcxBorders TcxGridIndicatorFooterItemViewInfo::GetBorders() {
  return LookAndFeelPainter().FooterBorders();
}

int TcxGridIndicatorFooterItemViewInfo::GetBorderWidth(TcxBorder side) {
  return GetContainer()->GetGridViewInfo()->GetFooterViewInfo()->GetBorderWidth(side);
}

ClassRef<TcxCustomGridCellPainter> TcxGridIndicatorFooterItemViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridIndicatorFooterItemPainter>();
}

}  // namespace trovana::ui
