#include "trovana/ui/grid/table/view_infos/header_areas.h"

#include <algorithm>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/painters/table_painters.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

// TcxGridColumnHeaderAreaViewInfo

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderAreaViewInfo)

void TcxGridColumnHeaderAreaViewInfo::Create(TcxGridColumnHeaderViewInfo* columnHeaderViewInfo) {
  Inherited::Create(columnHeaderViewInfo->GetGridViewInfo());
  FColumnHeaderViewInfo = columnHeaderViewInfo;
}

TcxGridColumn* TcxGridColumnHeaderAreaViewInfo::GetColumn() const {
  return FColumnHeaderViewInfo->GetColumn();
}

TcxCanvas& TcxGridColumnHeaderAreaViewInfo::GetCanvas() {
  return FColumnHeaderViewInfo->GetCanvas();
}

bool TcxGridColumnHeaderAreaViewInfo::IsOwnHitTest(TcxCustomGridHitTest* hitTest) {
  auto* columnHitTest = dynamic_cast<TcxCustomGridColumnHitTest*>(hitTest);
  return Inherited::IsOwnHitTest(hitTest) && columnHitTest &&
         columnHitTest->Column.get() == GetColumn() &&
         columnHitTest->ColumnContainerKind == FColumnHeaderViewInfo->GetContainer()->GetKind();
}

void TcxGridColumnHeaderAreaViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  FColumnHeaderViewInfo->InitHitTest(hitTest);
  Inherited::InitHitTest(hitTest);
}

void TcxGridColumnHeaderAreaViewInfo::CalculateIn(const TRect& cellBounds, TRect& textAreaBounds) {
  TRect r = UseTextAreaBounds() ? textAreaBounds : cellBounds;
  const bool takesRoom = OccupiesSpace();
  const int width = CalculateWidth();
  if (width != 0) {
    switch (GetAlignmentHorz()) {
      case taLeftJustify:
        r.Right = r.Left + width;
        if (takesRoom) textAreaBounds.Left = r.Right;
        break;
      case taRightJustify:
        r.Left = r.Right - width;
        if (takesRoom) textAreaBounds.Right = r.Left;
        break;
      case taCenter: {
        const bool captionCentred = FColumnHeaderViewInfo->AlignmentHorz == taCenter;
        if (takesRoom && captionCentred) {
          // The area and the caption are centred as one block, the area first.
          const int textWidth = FColumnHeaderViewInfo->TextWidth();
          if (width + textWidth < r.Width()) r.Left += (r.Width() - width - textWidth) / 2;
          r.Right = r.Left + width;
          textAreaBounds.Left = r.Right;
          textAreaBounds.Right = std::min(textAreaBounds.Right, textAreaBounds.Left + textWidth);
        } else {
          r.Left += (r.Width() - width) / 2;
          r.Right = r.Left + width;
        }
        break;
      }
    }
  }
  const int height = CalculateHeight();
  if (height != 0) {
    switch (GetAlignmentVert()) {
      case vaTop:
        r.Bottom = r.Top + height;
        break;
      case vaBottom:
        r.Top = r.Bottom - height;
        break;
      case vaCenter:
        r.Top += (r.Height() - height) / 2;
        r.Bottom = r.Top + height;
        break;
    }
  }
  CalculateInRect(r);
}

// TcxGridColumnHeaderHorzSizingEdgeViewInfo

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderHorzSizingEdgeViewInfo)

void TcxGridColumnHeaderHorzSizingEdgeViewInfo::CalculateIn(const TRect& cellBounds,
                                                            TRect& textAreaBounds) {
  Inherited::CalculateIn(cellBounds, textAreaBounds);
  // It straddles the cell's right edge.
  Bounds.Offset(kWidth / 2, 0);
  BoundsChanged();
}

ClassRef<TcxCustomGridHitTest> TcxGridColumnHeaderHorzSizingEdgeViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridColumnHeaderHorzSizingEdgeHitTest>();
}

bool TcxGridColumnHeaderHorzSizingEdgeViewInfo::MouseDown(TcxCustomGridHitTest* hitTest,
                                                          TMouseButton button, TShiftState shift) {
  if (button == mbLeft && shift.Contains(ssDouble)) {
    GetColumn()->ApplyBestFit(true, true);
    return true;
  }
  return Inherited::MouseDown(hitTest, button, shift);
}

// TcxGridColumnHeaderFilterButtonViewInfo

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderFilterButtonViewInfo)

bool TcxGridColumnHeaderFilterButtonViewInfo::IsAlwaysVisible() {
  return static_cast<TcxGridTableView*>(GetGridView())
             ->GetOptionsView()
             ->GetShowColumnFilterButtons() == sfbAlways;
}

bool TcxGridColumnHeaderFilterButtonViewInfo::GetVisible() {
  const TcxCellDrawState headerState = GetColumnHeaderViewInfo()->GetState();
  return IsAlwaysVisible() || headerState == cdsHot || headerState == cdsPressed ||
         GetState() == cdsPressed;
}

bool TcxGridColumnHeaderFilterButtonViewInfo::OccupiesSpace() {
  return GetColumnHeaderViewInfo()->IsCalculatingBestWidth() || GetVisible();
}

int TcxGridColumnHeaderFilterButtonViewInfo::CalculateHeight() {
  return LookAndFeelPainter().ColumnFilterButtonSize().cy;
}

int TcxGridColumnHeaderFilterButtonViewInfo::CalculateWidth() {
  return LookAndFeelPainter().ColumnFilterButtonSize().cx;
}

ClassRef<TcxCustomGridHitTest> TcxGridColumnHeaderFilterButtonViewInfo::GetHitTestClass() {
  if (GetGridView()->IsDesigning()) return nullptr;
  return ClassOf<TcxGridColumnHeaderFilterButtonHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridColumnHeaderFilterButtonViewInfo::GetPainterClass()
    const {
  return ClassOf<TcxGridColumnHeaderFilterButtonPainter>();
}

TcxCustomGridPopup* TcxGridColumnHeaderFilterButtonViewInfo::GetPopup() {
  return GetTableController()->GetFilterPopup();
}

TcxCustomGridTableItem* TcxGridColumnHeaderFilterButtonViewInfo::GetFilterPopupItem() {
  return GetColumn();
}

TcxGridTableController* TcxGridColumnHeaderFilterButtonViewInfo::GetTableController() const {
  return static_cast<TcxGridTableController*>(GetController());
}

bool TcxGridColumnHeaderFilterButtonViewInfo::OwnsPopup() { return GetPopup() != nullptr; }

bool TcxGridColumnHeaderFilterButtonViewInfo::IsPopupFree() {
  // After a layout only the button of the same column in the same place takes the open popup
  // over; the buttons of other columns, and of this column in the other place, leave it be.
  if (!Inherited::IsPopupFree()) return false;
  TcxGridTableController* controller = GetTableController();
  return controller->GetFilterPopup()->GetItem() == GetColumn() &&
         controller->IsFilterPopupInHeader() == GetColumnHeaderViewInfo()->IsInHeader();
}

TRect TcxGridColumnHeaderFilterButtonViewInfo::GetPopupOwnerBounds() {
  const TRect& header = GetColumnHeaderViewInfo()->Bounds;
  return {header.Left, Bounds.Top, header.Right, Bounds.Bottom};
}

void TcxGridColumnHeaderFilterButtonViewInfo::DropDown() {
  GetTableController()->SetFilterPopupInHeader(GetColumnHeaderViewInfo()->IsInHeader());
  Inherited::DropDown();
}

bool TcxGridColumnHeaderFilterButtonViewInfo::MouseMove(TcxCustomGridHitTest* hitTest,
                                                        TShiftState shift) {
  const bool result = Inherited::MouseMove(hitTest, shift);
  if (GetState() == cdsPressed) GetColumnHeaderViewInfo()->SetState(cdsHot);
  return result;
}

void TcxGridColumnHeaderFilterButtonViewInfo::StateChanged(TcxCellDrawState prevState) {
  if (!IsDestroying() && !GetVisible()) {
    // The caption has the room back.
    GetColumnHeaderViewInfo()->CalculateTextAreaBounds();
    GetColumnHeaderViewInfo()->Invalidate();
  }
  Inherited::StateChanged(prevState);
}

// TcxGridColumnHeaderSortingMarkViewInfo

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderSortingMarkViewInfo)

bool TcxGridColumnHeaderSortingMarkViewInfo::IsAscending() {
  return GetColumn()->GetSortOrder() == soAscending;
}

int TcxGridColumnHeaderSortingMarkViewInfo::CalculateHeight() {
  return LookAndFeelPainter().SortingMarkAreaSize().cy;
}

int TcxGridColumnHeaderSortingMarkViewInfo::CalculateWidth() {
  return LookAndFeelPainter().SortingMarkAreaSize().cx;
}

ClassRef<TcxCustomGridCellPainter> TcxGridColumnHeaderSortingMarkViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridColumnHeaderSortingMarkPainter>();
}

// TcxGridColumnHeaderGlyphViewInfo

TROVANA_DEFINE_CLASS(TcxGridColumnHeaderGlyphViewInfo)

TBitmap* TcxGridColumnHeaderGlyphViewInfo::GetGlyph() const {
  return GetColumn()->GetHeaderGlyph();
}

int TcxGridColumnHeaderGlyphViewInfo::CalculateHeight() { return GetGlyph()->GetHeight(); }

int TcxGridColumnHeaderGlyphViewInfo::CalculateWidth() { return GetGlyph()->GetWidth(); }

TAlignment TcxGridColumnHeaderGlyphViewInfo::GetAlignmentHorz() {
  return GetColumn()->GetHeaderGlyphAlignmentHorz();
}

TcxAlignmentVert TcxGridColumnHeaderGlyphViewInfo::GetAlignmentVert() {
  return GetColumn()->GetHeaderGlyphAlignmentVert();
}

ClassRef<TcxCustomGridCellPainter> TcxGridColumnHeaderGlyphViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridColumnHeaderGlyphPainter>();
}

}  // namespace trovana::ui
