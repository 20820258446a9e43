#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"

#include <algorithm>

#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridGroupByBoxViewInfo)
TROVANA_DEFINE_CLASS(TcxGridGroupByBoxColumnHeaderViewInfo)

namespace {

// What the empty box adds to the height of its font: the cell's text space, its border, and the
// margins above and below the staircase.
constexpr int kEmptyBoxBorderHeight = 2;
constexpr int kVerticalMargins = 2 * TcxGridGroupByBoxViewInfo::kItemsOffsetY;
// How far the prompt keeps from the box's edges, and how much further it starts from the left.
constexpr int kTextAreaOffset = 2;
constexpr int kPromptIndent = 6;

}  // namespace

// TcxGridGroupByBoxViewInfo

TcxGridColumn* TcxGridGroupByBoxViewInfo::GetColumn(int index) {
  return GetGridView()->GetGroupedColumn(index);
}

int TcxGridGroupByBoxViewInfo::GetColumnCount() { return GetGridView()->GetGroupedColumnCount(); }

int TcxGridGroupByBoxViewInfo::GetColumnWidth(TcxGridColumn* column) {
  FCalculatingColumnWidth = true;
  const int width = GetItem(column->GetGroupIndex())->GetBestFitWidth();
  FCalculatingColumnWidth = false;
  return width;
}

int TcxGridGroupByBoxViewInfo::CalculateHeight() {
  const int count = GetColumnCount();
  if (count == 0) {
    ResolveParams();
    const int fontHeight = Params.Font ? GetGridViewInfo()->GetFontHeight(*Params.Font) : 0;
    return AddCellTextSpace(fontHeight) + kEmptyBoxBorderHeight + kVerticalMargins;
  }
  // The staircase: each cell half a cell lower than the one before it.
  const int itemHeight = GetItemHeight();
  return itemHeight / 2 * (count + 1) + itemHeight % 2 + kVerticalMargins;
}

int TcxGridGroupByBoxViewInfo::CalculateWidth() {
  return GetGridViewInfo()->GetClientBounds().Width();
}

TBitmap* TcxGridGroupByBoxViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(
      TcxGridTableBackgroundBitmaps::kGroupByBox);
}

ClassRef<TcxCustomGridHitTest> TcxGridGroupByBoxViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridGroupByBoxHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridGroupByBoxViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridGroupByBoxPainter>();
}

std::wstring TcxGridGroupByBoxViewInfo::GetText() {
  if (GetColumnCount() > 0) return {};
  return cxGetLocalizedResString(scxGridGroupByBoxCaption);
}

TRect TcxGridGroupByBoxViewInfo::GetTextAreaBounds() {
  TRect bounds = ContentBounds().Inflated(-kTextAreaOffset, -kTextAreaOffset);
  bounds.Left += kPromptIndent;
  return bounds;
}

TcxPaintParams TcxGridGroupByBoxViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetViewParams(TcxGridTableViewStyles::kGroupByBox);
}

bool TcxGridGroupByBoxViewInfo::GetVisible() {
  return GetGridView()->GetOptionsView()->GetGroupByBox();
}

void TcxGridGroupByBoxViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  const int itemHeight = GetItemHeight();
  int x = Bounds.Left + kItemsOffsetX;
  int y = Bounds.Top + kItemsOffsetY;
  for (int i = 0; i < GetColumnCount(); ++i) {
    TcxGridColumnHeaderViewInfo* item = GetItem(i);
    item->Calculate(x, y);
    y += itemHeight / 2;
    x += item->GetWidth() + kItemsSpacing;
  }
}

ClassRef<TcxGridColumnHeaderViewInfo> TcxGridGroupByBoxViewInfo::GetItemClass() const {
  return ClassOf<TcxGridGroupByBoxColumnHeaderViewInfo>();
}

int TcxGridGroupByBoxViewInfo::CalculateItemHeight() {
  ResolveParams();
  if (GetColumnCount() == 0) return Inherited::CalculateItemHeight();
  int height = 0;
  for (int i = 0; i < GetColumnCount(); ++i) {
    // The header cell's own natural height: the group-by box's cells answer the item height.
    height = std::max(height, GetItem(i)->TcxGridColumnHeaderViewInfo::CalculateHeight());
  }
  return height;
}

// TcxGridGroupByBoxColumnHeaderViewInfo

TcxGridGroupByBoxViewInfo* TcxGridGroupByBoxColumnHeaderViewInfo::GetContainer() const {
  return static_cast<TcxGridGroupByBoxViewInfo*>(Inherited::GetContainer());
}

bool TcxGridGroupByBoxColumnHeaderViewInfo::IsCalculatingBestWidth() {
  return GetContainer()->IsCalculatingColumnWidth();
}

int TcxGridGroupByBoxColumnHeaderViewInfo::CalculateHeight() {
  return GetContainer()->GetItemHeight();
}

std::wstring TcxGridGroupByBoxColumnHeaderViewInfo::GetCaptionText() {
  return GetColumn()->GetFilterCaption();
}

}  // namespace trovana::ui
