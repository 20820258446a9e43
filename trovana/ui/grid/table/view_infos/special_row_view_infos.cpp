#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"

#include <algorithm>

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/grid/records/rows/row.h"
#include "trovana/ui/grid/table/options/special_row_options.h"
#include "trovana/ui/grid/table/painters/row_painters.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridNewItemRowViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFilterRowViewInfo)

// TcxGridNewItemRowViewInfo

std::wstring TcxGridNewItemRowViewInfo::GetInfoText() { return GetOptions()->GetInfoText(); }

TcxGridSpecialRowOptions* TcxGridNewItemRowViewInfo::GetOptions() {
  return GetGridView()->GetNewItemRow();
}

bool TcxGridNewItemRowViewInfo::ShowInfoText() { return !GetFocused(); }

int TcxGridNewItemRowViewInfo::GetInfoTextStyleIndex() {
  return TcxGridTableViewStyles::kNewItemRowInfoText;
}

int TcxGridNewItemRowViewInfo::GetCellLeft(int index) {
  // The cells line up with the header cells exactly, grouping indent included.
  TcxGridColumnHeaderViewInfo* headerCell = GetGridViewInfo()->GetHeaderViewInfo()->GetItem(index);
  return headerCell->Bounds.Left + headerCell->GetAdditionalWidthAtLeft();
}

int TcxGridNewItemRowViewInfo::GetCellWidth(int index) {
  return GetGridViewInfo()->GetHeaderViewInfo()->GetItem(index)->GetWidth();
}

TColor TcxGridNewItemRowViewInfo::GetSeparatorColor() { return GetOptions()->GetSeparatorColor(); }

int TcxGridNewItemRowViewInfo::GetSeparatorWidth() { return GetOptions()->GetSeparatorWidth(); }

int TcxGridNewItemRowViewInfo::GetHeight() {
  if (FCachedHeight == 0) FCachedHeight = CalculateHeight();
  return FCachedHeight;
}

ClassRef<TcxCustomGridCellPainter> TcxGridNewItemRowViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridNewItemRowPainter>();
}

std::wstring TcxGridNewItemRowViewInfo::GetText() {
  return ShowInfoText() ? GetInfoText() : Inherited::GetText();
}

TRect TcxGridNewItemRowViewInfo::GetTextAreaBounds() {
  // The info text is centred in the visible part of the row.
  TRect bounds = GetBackgroundBounds();
  const TRect scrollArea = GetGridViewInfo()->GetHScrollAreaBounds();
  bounds.Left = scrollArea.Left;
  bounds.Right = std::min(bounds.Right, scrollArea.Right);
  return bounds;
}

TcxPaintParams TcxGridNewItemRowViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetViewParams(GetInfoTextStyleIndex(), GetGridRecord());
}

bool TcxGridNewItemRowViewInfo::CalculateSelected() { return GetGridRecord()->GetSelected(); }

// TcxGridFilterRowViewInfo

TcxGridSpecialRowOptions* TcxGridFilterRowViewInfo::GetOptions() {
  return GetGridView()->GetFilterRow();
}

bool TcxGridFilterRowViewInfo::ShowInfoText() {
  if (GetFocused()) return false;
  return GetGridView()->GetDataController()->GetFilter().GetRootList()->GetCount() == 0;
}

int TcxGridFilterRowViewInfo::GetInfoTextStyleIndex() {
  return TcxGridTableViewStyles::kFilterRowInfoText;
}

}  // namespace trovana::ui
