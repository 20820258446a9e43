#include "trovana/ui/grid/records/painters/table_painters.h"

#include "trovana/ui/editors/edit/view/view_info.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/navigator/navigator_view_info.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/record.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTablePainter)
TROVANA_DEFINE_CLASS(TcxCustomGridRecordsPainter)
TROVANA_DEFINE_CLASS(TcxCustomGridRecordPainter)
TROVANA_DEFINE_CLASS(TcxGridTableDataCellPainter)
TROVANA_DEFINE_CLASS(TcxCustomGridPartPainter)
TROVANA_DEFINE_CLASS(TcxNavigatorSitePainter)

namespace {

// The no-data text is centred both ways and wraps.
constexpr TcxDrawTextFlags kInfoTextFlags{cxAlignHCenter, cxAlignVCenter, cxWordBreak};

// The painter of the view that a cell belongs to.
TcxCustomGridPainter* ViewPainterOf(TcxCustomGridCellViewInfo* cell) {
  auto* viewCell = static_cast<TcxCustomGridViewCellViewInfo*>(cell);
  return viewCell->GetGridView()->GetPainter();
}

}  // namespace

// TcxCustomGridTablePainter

TcxCustomGridTableView* TcxCustomGridTablePainter::GetGridView() const {
  return static_cast<TcxCustomGridTableView*>(Inherited::GetGridView());
}

TcxCustomGridTableViewInfo* TcxCustomGridTablePainter::GetViewInfo() const {
  return static_cast<TcxCustomGridTableViewInfo*>(Inherited::GetViewInfo());
}

void TcxCustomGridTablePainter::DoOffset(int recordCount, int dx, int dy) {
  TcxGridSite* site = GetGridView()->GetSite();
  if (!site || !site->HandleAllocated()) return;
  if (!CanOffset(recordCount, dx, dy)) {
    GetGridView()->ViewChanged();
    return;
  }
  TcxCustomGridController* controller = GetGridView()->GetController();
  controller->BeforePaint();
  struct AfterPaint {
    TcxCustomGridController* Controller;
    ~AfterPaint() { Controller->AfterPaint(); }
  } afterPaint{controller};
  if (recordCount != 0) {
    OffsetRecords(recordCount);
  } else {
    OffsetHorizontally(dx, dy);
  }
}

void TcxCustomGridTablePainter::DrawFocusRect(const TRect& rect, bool hideFocusRect) {
  if (GetGridView()->GetOptionsView()->GetFocusRect()) {
    Inherited::DrawFocusRect(rect, hideFocusRect);
  }
}

void TcxCustomGridTablePainter::DrawBackground() {
  Inherited::DrawBackground();
  if (GetViewInfo()->HasNoDataInfoText()) DrawInfoText();
}

void TcxCustomGridTablePainter::PaintBefore() {
  Inherited::PaintBefore();
  DrawNavigator();
}

void TcxCustomGridTablePainter::PaintContent() {
  Inherited::PaintContent();
  DrawRecords();
}

bool TcxCustomGridTablePainter::CanOffset(int recordCount, int dx, int dy) {
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  TcxGridSite* site = GetGridView()->GetSite();
  return !(site && site->IsDesigning()) && !viewInfo->GetBackgroundBitmap() &&
         !viewInfo->GetRecordsViewInfo()->GetBackgroundBitmap() && !viewInfo->HasNoDataInfoText();
}

void TcxCustomGridTablePainter::DrawFilterBar() {
  if (TcxGridFilterViewInfo* filter = GetViewInfo()->GetFilterViewInfo()) {
    filter->Paint(&GetCanvas());
  }
}

void TcxCustomGridTablePainter::DrawInfoText() {
  TcxCustomGridTableViewInfo* viewInfo = GetViewInfo();
  TcxCanvas& canvas = GetCanvas();
  canvas.SetParams(viewInfo->GetNoDataInfoTextParams());
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(viewInfo->GetNoDataInfoText(), viewInfo->GetNoDataInfoTextAreaBounds(),
                  kInfoTextFlags);
  canvas.GetBrush().SetStyle(bsSolid);
}

void TcxCustomGridTablePainter::DrawNavigator() {
  TcxNavigatorSiteViewInfo* site = GetViewInfo()->GetNavigatorSiteViewInfo();
  if (!site || !site->GetVisible()) return;
  if (TcxNavigatorViewInfo* navigator = site->GetNavigatorViewInfo()) navigator->Paint();
  site->Paint(&GetCanvas());
}

void TcxCustomGridTablePainter::DrawRecords() { GetViewInfo()->GetRecordsViewInfo()->Paint(); }

void TcxCustomGridTablePainter::OffsetRecords(int recordCount) { GetGridView()->ViewChanged(); }

void TcxCustomGridTablePainter::OffsetHorizontally(int dx, int dy) { GetGridView()->ViewChanged(); }

// TcxCustomGridRecordsPainter

void TcxCustomGridRecordsPainter::Create(TcxCanvas* canvas,
                                         TcxCustomGridRecordsViewInfo* viewInfo) {
  FCanvas = canvas;
  FViewInfo = viewInfo;
}

void TcxCustomGridRecordsPainter::Paint() {
  for (int position = 0; position < FViewInfo->GetCount(); ++position) {
    TcxCustomGridRecordViewInfo* record = FViewInfo->GetItem(position);
    if (record && record->Calculated) record->Paint(FCanvas);
  }
}

// TcxCustomGridRecordPainter

TcxCustomGridRecordViewInfo* TcxCustomGridRecordPainter::GetViewInfo() const {
  return static_cast<TcxCustomGridRecordViewInfo*>(Inherited::GetViewInfo());
}

void TcxCustomGridRecordPainter::AfterPaint() {
  TcxCustomGridRecordViewInfo* viewInfo = GetViewInfo();
  DrawFocusRect();
  TcxCustomGridRecord* record = viewInfo->GetGridRecord();
  if (record && record->GetExpandable() && !DrawExpandButtonBeforePaint()) DrawExpandButton();
  ViewPainterOf(viewInfo)->ExcludeFromBackground(viewInfo->Bounds);
  Inherited::AfterPaint();
}

void TcxCustomGridRecordPainter::BeforePaint() {
  Inherited::BeforePaint();
  TcxCustomGridRecord* record = GetViewInfo()->GetGridRecord();
  if (record && record->GetExpandable() && DrawExpandButtonBeforePaint()) DrawExpandButton();
  DrawBackground();
}

void TcxCustomGridRecordPainter::DrawBackground() {
  TcxCustomGridRecordViewInfo* viewInfo = GetViewInfo();
  if (viewInfo->HasBackgroundBitmap()) DrawBackgroundIn(viewInfo->GetBackgroundBitmapBounds());
}

void TcxCustomGridRecordPainter::DrawExpandButton() {
  TcxCustomGridRecordViewInfo* viewInfo = GetViewInfo();
  ScopedClipRegion clip(GetCanvas());
  viewInfo->LookAndFeelPainter().DrawExpandButton(GetCanvas(), viewInfo->GetExpandButtonBounds(),
                                                  viewInfo->GetExpanded(), clDefault);
}

void TcxCustomGridRecordPainter::DrawFocusRect() {
  TcxCustomGridRecordViewInfo* viewInfo = GetViewInfo();
  if (viewInfo->GetFocused() && viewInfo->ShowFocusRect()) {
    ViewPainterOf(viewInfo)->DrawFocusRect(viewInfo->GetFocusRectBounds(),
                                           viewInfo->GetHideFocusRectOnExit());
  }
}

// TcxGridTableDataCellPainter

TcxGridTableDataCellViewInfo* TcxGridTableDataCellPainter::GetViewInfo() const {
  return static_cast<TcxGridTableDataCellViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridTableDataCellPainter::DrawBackgroundAndText() {
  TcxGridTableDataCellViewInfo* viewInfo = GetViewInfo();
  // Over its record's bitmap a cell draws one only when it has one of its own; the editor paints
  // transparently over whichever shows.
  if (viewInfo->HasBackgroundBitmap() && viewInfo->GetBackgroundBitmap()) DrawBackground();
  if (TcxCustomEditViewInfo* editViewInfo = viewInfo->GetEditViewInfo()) {
    editViewInfo->Paint(GetCanvas());
  }
}

void TcxGridTableDataCellPainter::Draw() {
  Inherited::Draw();
  DrawFocusRect();
}

void TcxGridTableDataCellPainter::DrawFocusRect() {
  TcxGridTableDataCellViewInfo* viewInfo = GetViewInfo();
  if (viewInfo->IsFocusedCell() && viewInfo->ShowFocusRect()) {
    const bool hide = viewInfo->GetGridView()->GetOptionsSelection()->GetHideFocusRectOnExit();
    ViewPainterOf(viewInfo)->DrawFocusRect(viewInfo->ContentBounds(), hide);
  }
}

}  // namespace trovana::ui
