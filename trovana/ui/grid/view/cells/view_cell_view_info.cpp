#include "trovana/ui/grid/view/cells/view_cell_view_info.h"

#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridViewCellViewInfo)

void TcxCustomGridViewCellViewInfo::Destroy() {
  FGridViewInfo->RemoveActiveCell(this, true);
  if (TcxCustomGridController* controller = GetController();
      controller && controller->GetHintCell() == this) {
    controller->HideHint();
  }
  Inherited::Destroy();
}

TcxCustomGridView* TcxCustomGridViewCellViewInfo::GetGridView() const {
  return FGridViewInfo->GetGridView();
}

TcxCustomGridController* TcxCustomGridViewCellViewInfo::GetController() const {
  return GetGridView()->GetController();
}

const TcxCustomLookAndFeelPainter& TcxCustomGridViewCellViewInfo::LookAndFeelPainter() const {
  return GetGridView()->LookAndFeelPainter();
}

TcxCanvas& TcxCustomGridViewCellViewInfo::GetCanvas() { return FGridViewInfo->GetCanvas(); }

TcxControl* TcxCustomGridViewCellViewInfo::GetControl() { return FGridViewInfo->GetSite(); }

void TcxCustomGridViewCellViewInfo::BeforeRecalculation() {
  FGridViewInfo->UpdateMousePos();
  Inherited::BeforeRecalculation();
}

void TcxCustomGridViewCellViewInfo::Invalidate() { GetGridView()->ViewChangedRect(Bounds); }

void TcxCustomGridViewCellViewInfo::Refresh() {
  if (IsDestroying()) return;
  ResolveParams();
  Invalidate();
}

void TcxCustomGridViewCellViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  FGridViewInfo->InitHitTest(hitTest);
}

bool TcxCustomGridViewCellViewInfo::IsOwnHitTest(TcxCustomGridHitTest* hitTest) {
  if (!Inherited::IsOwnHitTest(hitTest)) return false;
  auto* viewHitTest = dynamic_cast<TcxCustomGridViewHitTest*>(hitTest);
  return !viewHitTest || viewHitTest->GridView.get() == GetGridView();
}

bool TcxCustomGridViewCellViewInfo::MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) {
  Link<TcxCustomGridViewCellViewInfo> alive(this);
  const bool handled = Inherited::MouseMove(hitTest, shift);
  if (alive && GetVisible() && ShowsCellHint()) CheckHint(hitTest);
  return handled;
}

void TcxCustomGridViewCellViewInfo::BoundsChanged() {
  Inherited::BoundsChanged();
  if (!NeedsHotTrackCheck() || !GetHotTrack()) return;
  TcxGridSite* site = FGridViewInfo->GetSite();
  if (!site || !site->HandleAllocated() || !FGridViewInfo->CanUpdateVisibility()) return;
  const TPoint mousePos = FGridViewInfo->GetMousePos();
  if (!Bounds.Contains(mousePos)) return;
  // A cell laid out under a resting mouse is hot at once.
  TcxCustomGridHitTest* hitTest = cxGridGetHitTest(GetHitTestClass(), mousePos);
  InitHitTest(hitTest);
  MouseMove(hitTest, {});
}

TRect TcxCustomGridViewCellViewInfo::GetHintArea() {
  const TRect textArea = GetHintTextAreaBounds();
  const TRect limit = GetAreaBoundsForHint();
  return limit.IsEmpty() ? textArea : textArea.Intersection(limit);
}

bool TcxCustomGridViewCellViewInfo::IsTextTruncated() {
  const TRect area = GetTextAreaBounds();
  if (MeasureTextHeight(true, 0) > area.Height()) return true;
  if (!MultiLinePainting && TextWidth() > area.Width()) return true;
  return !GetHintArea().Contains(GetTextBounds(true, true));
}

bool TcxCustomGridViewCellViewInfo::NeedShowHint(TPoint point, TcxGridCellHint& hint) {
  if (GetHintText().empty() || !IsHintPoint(point)) return false;
  if (HintOnlyWhenTruncated() && !IsTextTruncated()) return false;
  hint = GetHintInfo(point);
  return true;
}

TcxGridCellHint TcxCustomGridViewCellViewInfo::GetHintInfo(TPoint point) {
  return {
      .Text = GetHintText(), .TextRect = GetHintTextRect(point), .IsMultiLine = IsHintMultiLine()};
}

void TcxCustomGridViewCellViewInfo::CheckHint(TcxCustomGridHitTest* hitTest) {
  TcxCustomGridController* controller = GetController();
  TcxGridCellHint hint;
  if (!NeedShowHint(hitTest->Pos, hint)) {
    controller->HideHint();
    return;
  }
  const TRect limit = GetAreaBoundsForHint();
  if (!limit.IsEmpty() && hint.TextRect.Intersects(limit)) {
    hint.TextRect = hint.TextRect.Intersection(limit);
  }
  controller->ShowHint(GetHintArea(), this, Params.Font ? *Params.Font : GetCanvas().GetFont(),
                       hint);
}

}  // namespace trovana::ui
