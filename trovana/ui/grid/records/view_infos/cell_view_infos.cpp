#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"

#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/editors/text/text_view_info.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/painters/table_painters.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridTableCellViewInfo)
TROVANA_DEFINE_CLASS(TcxGridTableDataCellViewInfo)

namespace {

// The editor measures a value in the text area widened by this much, and the cell adds this much to
// the height that it measured.
constexpr int kMeasuredWidthCorrection = 2;
constexpr int kMeasuredHeightCorrection = 2;

// Tells whether a handler has freed the cell, or the view with it, during a call; the cell's memory
// stays until the guard goes, so that the call can return through it.
class CellGuard {
 public:
  explicit CellGuard(TcxGridTableCellViewInfo* cell)
      : FCell(cell), FView(cell->GetGridView()), FPin(cell) {}

  bool IsCellAlive() const { return FCell != nullptr; }
  bool IsViewAlive() const { return FView != nullptr; }

 private:
  Link<TcxGridTableCellViewInfo> FCell;
  TcxGridListenerLink FView;
  KeepAlive FPin;
};

}  // namespace

// TcxGridTableCellViewInfo

void TcxGridTableCellViewInfo::Create(TcxCustomGridRecordViewInfo* recordViewInfo) {
  Inherited::Create(recordViewInfo->GetGridViewInfo());
  FRecordViewInfo = recordViewInfo;
}

TcxCustomGridRecord* TcxGridTableCellViewInfo::GetGridRecord() const {
  return FRecordViewInfo->GetGridRecord();
}

TcxCustomGridTableView* TcxGridTableCellViewInfo::GetGridView() const {
  return FRecordViewInfo->GetGridView();
}

TcxCustomGridTableController* TcxGridTableCellViewInfo::GetController() const {
  return FRecordViewInfo->GetController();
}

bool TcxGridTableCellViewInfo::GetSelected() {
  if (!FSelectedCalculated) {
    FSelected = CalculateSelected();
    FSelectedCalculated = true;
  }
  return FSelected;
}

bool TcxGridTableCellViewInfo::CalculateSelected() {
  return GetGridView()->DrawCellSelected(GetGridRecord(), nullptr, true, this);
}

TcxCanvas& TcxGridTableCellViewInfo::GetCanvas() { return GetGridViewInfo()->GetCanvas(); }

ClassRef<TcxCustomGridHitTest> TcxGridTableCellViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridRecordHitTest>();
}

bool TcxGridTableCellViewInfo::HasBackgroundBitmap() {
  return FRecordViewInfo->HasCellBackgroundBitmap();
}

void TcxGridTableCellViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  if (auto* recordHitTest = dynamic_cast<TcxGridRecordHitTest*>(hitTest)) {
    recordHitTest->SetGridRecord(GetGridRecord());
  }
}

void TcxGridTableCellViewInfo::Calculate(int left, int top, int width, int height) {
  FSelectedCalculated = false;
  Inherited::Calculate(left, top, width, height);
}

bool TcxGridTableCellViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                         TShiftState shift) {
  CellGuard guard(this);
  const bool result = FRecordViewInfo->MouseDown(hitTest, button, shift);
  if (result && guard.IsCellAlive()) Inherited::MouseDown(hitTest, button, shift);
  return guard.IsViewAlive() && result;
}

// TcxGridTableDataCellViewInfo

void TcxGridTableDataCellViewInfo::Create(TcxCustomGridRecordViewInfo* recordViewInfo,
                                          TcxCustomGridTableItem* item) {
  Inherited::Create(recordViewInfo);
  FItem = item;
  item->AddCell(this);
  FProperties = item->GetPropertiesForRecord(GetGridRecord());
  FEditViewInfo = CreateEditViewInfo();
  FCellStyle = item->GetCellStyle();
}

void TcxGridTableDataCellViewInfo::Destroy() {
  TcxCustomGridTableView* view = GetRecordViewInfo() ? GetGridView() : nullptr;
  if (view && view->GetController() && view->GetController()->GetPressedCell() == this) {
    view->GetController()->SetPressedCell(nullptr);
  }
  // An item that has gone has forgotten its cells already.
  if (FItem) {
    if (FCellStyle && view && !view->InDestroyingState()) FItem->ReleaseCellStyle();
    FItem->RemoveCell(this);
  }
  ReleaseEditViewData();
  FEditViewInfo.reset();
  Inherited::Destroy();
}

TcxCustomEditProperties* TcxGridTableDataCellViewInfo::GetProperties() {
  // Properties of the item's own have gone with it.
  if (!FItem) return nullptr;
  if (FProperties) FItem->InitProperties(FProperties);
  return FProperties;
}

Owned<TcxCustomEditViewInfo> TcxGridTableDataCellViewInfo::CreateEditViewInfo() {
  if (!FItem || !FProperties) return nullptr;
  Owned<TcxCustomEditViewInfo> viewInfo = FProperties->GetViewInfoClass().New();
  viewInfo->IsInplace = true;
  return viewInfo;
}

TPoint TcxGridTableDataCellViewInfo::GetMousePos() const {
  return GetGridViewInfo()->GetMousePos();
}

TcxCustomEditViewData& TcxGridTableDataCellViewInfo::GetEditViewData() {
  FEditViewData = FItem->GetCellEditViewData(GetProperties(), FLocalEditViewData);
  FItem->SetViewDataRecord(*FEditViewData, GetGridRecord());
  return *FEditViewData;
}

void TcxGridTableDataCellViewInfo::ReleaseEditViewData() {
  if (FItem) FItem->ReleaseCellEditViewData(FLocalEditViewData);
  FLocalEditViewData.reset();
  FEditViewData = nullptr;
}

bool TcxGridTableDataCellViewInfo::IsFocusedCell() {
  TcxCustomGridRecord* record = GetGridRecord();
  return FItem && record && FItem == GetController()->GetFocusedItem() && record->IsFocused() &&
         FItem->GetFocusedCellViewInfo() == this;
}

bool TcxGridTableDataCellViewInfo::IsEditing() {
  return FItem && GetController()->GetEditingController()->GetEditingItem() == FItem &&
         IsFocusedCell();
}

bool TcxGridTableDataCellViewInfo::ShowFocusRect() {
  return !GetGridView()->GetOptionsSelection()->GetInvertSelect() && !IsEditing();
}

bool TcxGridTableDataCellViewInfo::ShowButtons() {
  TcxCustomGridRecord* record = GetGridRecord();
  return FItem && FItem->ShowButtons(record && record->IsFocused());
}

bool TcxGridTableDataCellViewInfo::IsIncSearchingCell() {
  return GetRecordViewInfo()->GetRecordsViewInfo()->GetIncSearchingCellViewInfo() == this;
}

Variant TcxGridTableDataCellViewInfo::GetValue() {
  return GetGridRecord()->GetValue(FItem->GetIndex());
}

Variant TcxGridTableDataCellViewInfo::GetDisplayValue() {
  if (TcxCustomGridTableItem::ValueSourceOf(GetProperties(), false) == evsText) {
    return Variant(GetGridRecord()->GetDisplayText(FItem->GetIndex()));
  }
  return GetValue();
}

TcxInplaceEditPosition TcxGridTableDataCellViewInfo::GetEditingPosition() {
  return {FItem, GetGridRecord()->GetRecordIndex()};
}

TRect TcxGridTableDataCellViewInfo::GetEditBounds() {
  TRect bounds = GetEditViewDataBounds().Inflated(-1, -1);
  const TRect area =
      GetRecordViewInfo()->GetRecordsViewInfo()->GetGridViewInfo()->GetEditingAreaBounds();
  bounds.Right = std::min(bounds.Right, area.Right);
  bounds.Bottom = std::min(bounds.Bottom, area.Bottom);
  return bounds;
}

void TcxGridTableDataCellViewInfo::InitStyle() {
  if (!FItem || !FCellStyle) return;
  TcxCustomGridRecord* record = GetGridRecord();
  FItem->InitStyle(*FCellStyle, Params, record && record->IsFocused());
}

void TcxGridTableDataCellViewInfo::UpdateEditorPosition() {
  TcxGridEditingController* editing = GetController()->GetEditingController();
  if (!editing->IsHiding()) editing->UpdateEditPosition();
}

void TcxGridTableDataCellViewInfo::Invalidate(bool recalculate) {
  if (IsDestroying()) return;
  if (recalculate) {
    // Calculating an edited cell places the editor, whose OnInitEdit may free the grid.
    const Link<TcxGridTableDataCellViewInfo> alive(this);
    {
      // So may the handlers that give the cell its style and text; that waits for the calculation.
      const DeferViewFreeing deferral(GetGridView());
      BeforeRecalculation();
      Calculate(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    }
    if (!alive) return;
  }
  Inherited::Invalidate();
}

void TcxGridTableDataCellViewInfo::RecalculateAndRepaint() {
  TcxGridEditingController* editing = GetController()->GetEditingController();
  const bool updateNeeded = editing->IsUpdateNeeded();
  const Link<TcxGridEditingController> alive(editing);
  Invalidate(true);
  if (alive && !updateNeeded) editing->ClearUpdateNeeded();
}

void TcxGridTableDataCellViewInfo::UpdateHotTrackState(TPoint point) {
  if (!FEditViewInfo || !GetGridView()->GetIsVisible()) return;
  TcxGridSite* site = GetGridView()->GetSite();
  if (!site) return;
  Owned<TcxCustomEditViewInfo> look = CreateEditViewInfo();
  // The value's text comes from the item's handlers, which may free the grid.
  const Link<TcxGridTableDataCellViewInfo> alive(this);
  InitEditViewInfo(*look, point);
  if (!alive) return;
  if (FEditViewInfo->Repaint(*site, look.get())) RecalculateAndRepaint();
}

bool TcxGridTableDataCellViewInfo::NeedShowHint(TPoint point, TcxGridCellHint& hint) {
  hint = {};
  bool answer = false;
  if (GetCellHints()) {
    if (UseStandardHint()) {
      answer = Inherited::NeedShowHint(point, hint);
    } else if (FEditViewInfo) {
      if (auto editorHint =
              FEditViewInfo->QueryHintInRect(GetCanvas(), point, GetAreaBoundsForHint())) {
        hint = {editorHint->Text, editorHint->Bounds, editorHint->IsMultiLine};
        answer = true;
      }
    }
  }
  if (!HasCellHintEvent()) return answer;
  if (!answer && !IsHintPoint(point)) return false;
  if (!answer) hint = {{}, GetHintTextRect(point), false};
  FItem->DoGetCellHint(GetGridRecord(), this, point, hint.Text, hint.IsMultiLine, hint.TextRect);
  return answer || !hint.Text.empty();
}

void TcxGridTableDataCellViewInfo::MouseLeave() {
  // Back in its normal state the cell lays itself out again, and its text may come from a handler
  // that frees the grid.
  const Link<TcxGridTableDataCellViewInfo> alive(this);
  Inherited::MouseLeave();
  if (alive && GetHotTrack()) UpdateHotTrackState({Bounds.Right, Bounds.Bottom});
}

void TcxGridTableDataCellViewInfo::GetParamsFromCanvas(TcxCanvas& canvas) {
  if (!FEditViewInfo) return;
  FEditViewInfo->BackgroundColor = canvas.GetBrush().GetColor();
  if (auto* textViewInfo = dynamic_cast<TcxCustomTextEditViewInfo*>(FEditViewInfo.get())) {
    textViewInfo->Font = &canvas.GetFont();
    textViewInfo->TextColor = canvas.GetFont().GetColor();
  }
}

void TcxGridTableDataCellViewInfo::SetParamsToCanvas(TcxCanvas& canvas) {
  if (!FEditViewInfo) return;
  canvas.GetBrush().SetColor(FEditViewInfo->BackgroundColor);
  if (auto* textViewInfo = dynamic_cast<TcxCustomTextEditViewInfo*>(FEditViewInfo.get())) {
    if (textViewInfo->Font) canvas.GetFont().Assign(textViewInfo->Font);
    canvas.GetFont().SetColor(textViewInfo->TextColor);
  }
}

void TcxGridTableDataCellViewInfo::SaveParams(TcxPaintParams& saved) {
  if (!FEditViewInfo) return;
  saved.Color = FEditViewInfo->BackgroundColor;
  saved.Font = FEditViewInfo->Font;
  saved.TextColor = FEditViewInfo->TextColor;
}

void TcxGridTableDataCellViewInfo::RestoreParams(const TcxPaintParams& saved) {
  if (!FEditViewInfo) return;
  FEditViewInfo->BackgroundColor = saved.Color;
  if (dynamic_cast<TcxCustomTextEditViewInfo*>(FEditViewInfo.get())) {
    FEditViewInfo->Font = saved.Font;
    FEditViewInfo->TextColor = saved.TextColor;
  }
}

int TcxGridTableDataCellViewInfo::CalculateHeight() {
  ResolveParams();
  int height = 0;
  TcxCustomEditProperties* properties = GetProperties();
  const bool autoHeight =
      properties && properties->GetSupportedOperations().Contains(eopAutoHeight) && FItem;
  if (autoHeight) {
    TcxCustomEditViewData& viewData = GetEditViewData();
    struct Release {
      TcxGridTableDataCellViewInfo* Cell;
      ~Release() { Cell->ReleaseEditViewData(); }
    } release{this};
    viewData.EditContentParams.Offsets = {};
    viewData.PaintFlags = {epfAutoHeight};
    TcxEditSizeProperties limits;
    limits.MaxLineCount = GetMaxLineCount();
    limits.Width = GetTextAreaBounds().Width() + kMeasuredWidthCorrection;
    if (limits.Width > 0) {
      viewData.InplacePosition = GetEditingPosition();
      height = viewData.CalculateEditSize(GetCanvas(), GetDisplayValue(), limits).cy;
    }
  }
  if (height != 0) {
    height += kMeasuredHeightCorrection;
  } else if (!AllowsZeroHeight() && FItem) {
    const TFont& font = Params.Font ? *Params.Font : GetCanvas().GetFont();
    height = FItem->CalculateDefaultCellHeight(GetCanvas(), font);
  }
  GetGridView()->DoGetCellHeight(GetGridRecord(), FItem, this, height);
  return height;
}

bool TcxGridTableDataCellViewInfo::DoCustomDraw(TcxCanvas& canvas) {
  bool done = Inherited::DoCustomDraw(canvas);
  CellGuard guard(this);
  if (!done && FItem) FItem->DoCustomDrawCell(canvas, this, done);
  if (!done && guard.IsCellAlive() && guard.IsViewAlive()) {
    GetGridView()->DoCustomDrawCell(canvas, this, done);
  }
  return done;
}

TRect TcxGridTableDataCellViewInfo::GetAreaBounds() {
  return GetRecordViewInfo()->GetRecordsViewInfo()->GetAreaBoundsForCell(this);
}

ClassRef<TcxCustomGridHitTest> TcxGridTableDataCellViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridRecordCellHitTest>();
}

bool TcxGridTableDataCellViewInfo::GetHotTrack() {
  if (ShowButtons()) return true;
  TcxCustomEditProperties* properties = GetProperties();
  if (!properties || !properties->GetSupportedOperations().Contains(eopHotTrack)) return false;
  return GetGridView()->GetOptionsBehavior()->GetImmediateEditor() || IsFocusedCell();
}

bool TcxGridTableDataCellViewInfo::GetMultiLine() {
  return GetRecordViewInfo()->GetRecordsViewInfo()->IsItemMultiLine(FItem);
}

ClassRef<TcxCustomGridCellPainter> TcxGridTableDataCellViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridTableDataCellPainter>();
}

bool TcxGridTableDataCellViewInfo::GetShowEndEllipsis() {
  return GetGridView()->GetOptionsView()->GetCellEndEllipsis();
}

std::wstring TcxGridTableDataCellViewInfo::GetText() {
  if (auto* textViewInfo = dynamic_cast<TcxCustomTextEditViewInfo*>(FEditViewInfo.get())) {
    return textViewInfo->DisplayText;
  }
  return {};
}

TcxPaintParams TcxGridTableDataCellViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetDataCellParams(GetGridRecord(), FItem, false, this, true);
}

bool TcxGridTableDataCellViewInfo::HasCustomDraw() {
  return (FItem && FItem->HasCustomDrawCell()) || GetGridView()->HasCustomDrawCell();
}

void TcxGridTableDataCellViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  if (auto* cellHitTest = dynamic_cast<TcxGridRecordCellHitTest*>(hitTest)) {
    cellHitTest->Item = FItem.get();
  }
}

void TcxGridTableDataCellViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  if (FEditViewInfo) FEditViewInfo->Offset(dx, dy);
}

void TcxGridTableDataCellViewInfo::BeforeRecalculation() {
  GetGridViewInfo()->UpdateMousePos();
  Inherited::BeforeRecalculation();
}

void TcxGridTableDataCellViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  // The value's text comes from the item's handlers, which may free the grid.
  const Link<TcxGridTableDataCellViewInfo> alive(this);
  if (FEditViewInfo && FItem) InitEditViewInfo(*FEditViewInfo, GetMousePos());
  if (!alive) return;
  Text = GetText();
  if (!GetGridViewInfo()->IsInternalUse() && IsEditing()) UpdateEditorPosition();
}

void TcxGridTableDataCellViewInfo::InitEditViewInfo(TcxCustomEditViewInfo& editViewInfo,
                                                    TPoint mousePos) {
  InitStyle();
  TcxCustomEditViewData& viewData = GetEditViewData();
  // A cell freed by a handler of its value has let its view data go with it.
  struct Release {
    Link<TcxGridTableDataCellViewInfo> Cell;
    ~Release() {
      if (Cell) Cell->ReleaseEditViewData();
    }
  } release{this};
  viewData.PaintFlags = {};
  viewData.EditContentParams.Offsets = GetEditViewDataContentOffsets();
  if (GetAutoHeight() || GetMultiLine()) {
    viewData.PaintFlags.Include(epfMultiLine);
    viewData.MaxLineCount = GetMaxLineCount();
  }
  if (GetShowEndEllipsis()) viewData.PaintFlags.Include(epfEndEllipsis);
  viewData.IsSelected = GetSelected();
  editViewInfo.Transparent = HasBackgroundBitmap();
  InitTextSelection(viewData);
  viewData.InplacePosition = GetEditingPosition();
  const Variant displayValue = GetDisplayValue();
  // The value's handlers may free the item, whose view data goes with it, or have this cell
  // calculated again within, which lets its own view data go.
  if (!release.Cell || !FItem || FEditViewData != &viewData) return;
  TcxCanvas& canvas = GetCanvas();
  // So may the handlers of the value's text.
  viewData.EditValueToDrawValue(canvas, displayValue, editViewInfo);
  if (!release.Cell || !FItem || FEditViewData != &viewData) return;
  viewData.Calculate(canvas, GetEditViewDataBounds(), mousePos, cmbLeft, {}, editViewInfo, false);
}

void TcxGridTableDataCellViewInfo::InitTextSelection(TcxCustomEditViewData& viewData) {
  if (!IsIncSearchingCell()) {
    viewData.SelLength = 0;
    return;
  }
  viewData.SelStart = 0;
  viewData.SelLength = static_cast<int>(GetController()->GetIncSearchText().size());
  const TcxPaintParams params =
      GetGridView()->GetStyles()->GetViewParams(TcxCustomGridTableViewStyles::kIncSearch);
  viewData.SelectionBackColor = params.Color;
  viewData.SelectionTextColor = params.TextColor;
}

bool TcxGridTableDataCellViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                             TShiftState shift) {
  FWasFocusedBeforeClick = IsFocusedCell();
  CellGuard guard(this);
  TcxCustomGridTableView* view = GetGridView();
  TcxCustomGridTableController* controller = GetController();
  TcxGridEditingController* editing = controller->GetEditingController();
  const TPoint pos = hitTest->Pos;
  const bool showEditor = ShowEditorOnMouseDown(button);
  const bool hotTrack = GetHotTrack();

  // The focusing that this press causes must not bring the editor up by itself.
  controller->SetEditorRefreshAllowed(false);
  view->FSuppressMasterRecordReveal = true;
  bool refreshRequested = false;
  bool result = false;
  const auto cleanUp = [&] {
    if (!guard.IsViewAlive()) return;
    view->FSuppressMasterRecordReveal = false;
    controller->SetEditorRefreshAllowed(true);
    if (refreshRequested) controller->PostRefreshEditor();
  };

  if (shift.Contains(ssDouble)) {
    const bool handled = view->DoCellDblClick(this, button, shift);
    if (handled || !guard.IsCellAlive() || !guard.IsViewAlive()) {
      cleanUp();
      return false;
    }
  }
  // Leaving the editor failed on this press: the editor refused its value and kept the focus,
  // whether the failure came from the grid (error on exit) or from the editor's own exit. The
  // press then focuses no record, whose move would only report the same error again.
  const TcxCustomEdit* edit = editing->GetEdit();
  if (editing->IsErrorOnExit() || (edit && edit->Focused())) {
    cleanUp();
    return false;
  }
  result = Inherited::MouseDown(hitTest, button, shift);
  if (result && guard.IsCellAlive() && FItem) {
    TcxCustomGridTableItem* item = FItem;
    item->SetFocused(true);
    if (guard.IsCellAlive() && guard.IsViewAlive()) {
      if (item == controller->GetFocusedItem()) {
        if (button == mbMiddle || shift.Contains(ssShift) || shift.Contains(ssCtrl) ||
            !showEditor) {
          controller->SetShowEditorOnMouseUp(true);
        } else {
          if (TcxGridSite* site = view->GetSite()) site->FinishDragAndDrop(false);
          if (hotTrack) {
            editing->ShowEditByMouse(item, shift, pos.X, pos.Y);
          } else {
            editing->ShowEdit(item);
          }
        }
      } else {
        refreshRequested = true;
      }
      if (guard.IsCellAlive() && guard.IsViewAlive() && FItem != editing->GetEditingItem()) {
        controller->SetPressedCell(this);
      }
    }
  }
  cleanUp();
  return guard.IsViewAlive() && result;
}

bool TcxGridTableDataCellViewInfo::MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) {
  // A cell that the mouse is no longer over returns to its normal state and lays itself out again,
  // which may run a handler that frees the grid.
  const Link<TcxGridTableDataCellViewInfo> alive(this);
  const bool result = Inherited::MouseMove(hitTest, shift);
  if (alive && GetHotTrack()) UpdateHotTrackState(hitTest->Pos);
  return result;
}

bool TcxGridTableDataCellViewInfo::MouseUp(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                           TShiftState shift) {
  CellGuard guard(this);
  const TPoint pos = hitTest->Pos;
  Inherited::MouseUp(hitTest, button, shift);
  if (!guard.IsCellAlive() || !guard.IsViewAlive()) return false;
  TcxCustomGridTableView* view = GetGridView();
  TcxCustomGridTableController* controller = GetController();
  if (controller->GetPressedCell() == this) {
    controller->SetPressedCell(nullptr);
    if (view->DoCellClick(this, button, shift)) return true;
    if (!guard.IsCellAlive() || !guard.IsViewAlive()) return false;
  }
  if (button != mbLeft || shift.Contains(ssShift) || shift.Contains(ssCtrl) || !IsFocusedCell() ||
      !CanActivateEditor()) {
    return false;
  }
  if (IsEditing()) return true;
  TcxGridEditingController* editing = controller->GetEditingController();
  if (view->GetOptionsBehavior()->GetImmediateEditor()) {
    if (controller->GetShowEditorOnMouseUp()) {
      view->FSuppressMasterRecordReveal = true;
      editing->ShowEditByMouse(FItem, shift, pos.X, pos.Y);
      if (guard.IsViewAlive()) view->FSuppressMasterRecordReveal = false;
    }
  } else if (FWasFocusedBeforeClick && !controller->IsDblClick()) {
    // The release of a double click carries no double-click state; the controller keeps the
    // press's.
    editing->StartEditShowingTimer(FItem);
  }
  return true;
}

bool TcxGridTableDataCellViewInfo::ShowsCellHint() {
  if (!GetCellHints() && !HasCellHintEvent()) return false;
  return !IsEditing();
}

bool TcxGridTableDataCellViewInfo::CalculateSelected() {
  return GetGridView()->DrawCellSelected(GetGridRecord(), FItem, true, this);
}

bool TcxGridTableDataCellViewInfo::ShowEditorOnMouseDown(TMouseButton button) {
  return CanActivateEditor() && ((button == mbLeft && GetHotTrack()) ||
                                 GetGridView()->GetOptionsBehavior()->GetAlwaysShowEditor());
}

bool TcxGridTableDataCellViewInfo::GetAutoHeight() {
  return GetRecordViewInfo()->GetCellAutoHeight();
}

int TcxGridTableDataCellViewInfo::GetMaxLineCount() {
  return GetGridView()->GetOptionsView()->GetCellTextMaxLineCount();
}

bool TcxGridTableDataCellViewInfo::GetCellHints() {
  return GetGridView()->GetOptionsBehavior()->GetCellHints();
}

bool TcxGridTableDataCellViewInfo::HasCellHintEvent() {
  return FItem && static_cast<bool>(FItem->OnGetCellHint);
}

void TcxGridTableDataCellViewInfo::DoCalculateParams() {
  Inherited::DoCalculateParams();
  InitStyle();
}

void TcxGridTableDataCellViewInfo::StateChanged(TcxCellDrawState prevState) {
  Inherited::StateChanged(prevState);
  if (GetState() == cdsNormal) RecalculateAndRepaint();
}

}  // namespace trovana::ui
