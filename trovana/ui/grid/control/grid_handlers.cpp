#include "trovana/ui/grid/control/grid_handlers.h"

#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/view/cells/cell_view_info.h"
#include "trovana/ui/grid/view/changes/change.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridHandler)
TROVANA_DEFINE_CLASS(TcxGridController)
TROVANA_DEFINE_CLASS(TcxGridPainter)
TROVANA_DEFINE_CLASS(TcxGridViewInfo)

// TcxCustomGridHandler

TcxCustomGridView* TcxCustomGridHandler::GetActiveView() const {
  return FOwnerGrid->GetActiveView();
}

TcxCustomGridController* TcxCustomGridHandler::GetActiveController() const {
  TcxCustomGridView* view = GetActiveView();
  return view ? view->GetController() : nullptr;
}

TcxGridViewInfo* TcxCustomGridHandler::GetViewInfo() const { return FOwnerGrid->GetViewInfo(); }

// TcxGridController

void TcxGridController::Destroy() {
  StopDragOpen();
  FDesignController.reset();
  Inherited::Destroy();
}

ClassRef<TcxGridDesignController> TcxGridController::GetDesignControllerClass() const {
  return ClassOf<TcxGridDesignController>();
}

TcxGridDesignController* TcxGridController::GetDesignController() {
  if (!GetOwnerGrid()->IsDesigning()) return nullptr;
  if (!FDesignController) FDesignController = GetDesignControllerClass().New(GetOwnerGrid());
  return FDesignController.get();
}

void TcxGridController::ControlFocusChanged() {
  if (TcxCustomGridView* view = GetActiveView()) {
    view->PostChange(std::make_unique<TcxGridControlFocusChange>(view));
  }
}

// The grid's own area keeps no mouse state: the tabs and the sites keep theirs.
void TcxGridController::CancelMouseOperations() {}

void TcxGridController::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  if (TcxCustomGridCellViewInfo* cell = hitTest ? hitTest->GetViewInfo() : nullptr) {
    cell->MouseDown(hitTest, button, shift);
  }
}

void TcxGridController::MouseMove(TShiftState shift, int x, int y) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  if (TcxCustomGridCellViewInfo* cell = hitTest ? hitTest->GetViewInfo() : nullptr) {
    cell->MouseMove(hitTest, shift);
  }
}

std::unique_ptr<TcxCustomGridDragOpenInfo> TcxGridController::GetDragOpenInfo(
    TcxCustomGridHitTest* hitTest) {
  auto* tab = dynamic_cast<TcxGridDetailsSiteTabHitTest*>(hitTest);
  if (!tab || !tab->TabLevel) return nullptr;
  return std::make_unique<TcxGridDragOpenInfoTab>(tab->TabLevel);
}

void TcxGridController::DragOver(TObject* /*source*/, int x, int y, TDragState state,
                                 bool& /*accept*/) {
  if (!GetOwnerGrid()->GetDragOpening()) return;
  std::unique_ptr<TcxCustomGridDragOpenInfo> target;
  if (state != dsDragLeave) target = GetDragOpenInfo(GetViewInfo()->GetHitTest(x, y));
  if (target) {
    StartDragOpen(std::move(target));
  } else {
    StopDragOpen();
  }
}

void TcxGridController::StartDragOpen(std::unique_ptr<TcxCustomGridDragOpenInfo> target) {
  if (FDragOpenTarget && FDragOpenTarget->IsSameTarget(*target)) return;
  FDragOpenTarget = std::move(target);
  if (FDragOpenTimer) {
    FDragOpenTimer->SetEnabled(false);
    FDragOpenTimer->SetEnabled(true);
  } else {
    FDragOpenTimer = cxStartTimer(GetOwnerGrid()->GetDragOpeningWaitTime(),
                                  TNotifyEvent(this, &Self::HandleDragOpenTimer));
  }
}

void TcxGridController::StopDragOpen() {
  FDragOpenTimer.reset();
  FDragOpenTarget.reset();
}

void TcxGridController::HandleDragOpenTimer(TObject* /*sender*/) {
  // Opening may lay the grid out anew; the timer and the target are done with first.
  std::unique_ptr<TcxCustomGridDragOpenInfo> target = std::move(FDragOpenTarget);
  FDragOpenTimer.reset();
  if (target) target->OpenTarget();
}

// TcxGridPainter

TcxCanvas& TcxGridPainter::GetCanvas() const { return GetOwnerGrid()->GetWorkCanvas(); }

void TcxGridPainter::Paint() {
  if (TcxGridTopDetailsSiteViewInfo* site = GetViewInfo()->GetTopSite()) site->Paint(GetCanvas());
}

void TcxGridPainter::Invalidate(bool includeChildren) {
  TcxCustomGrid* grid = GetOwnerGrid();
  grid->RefreshViews(false);
  if (!includeChildren) return;
  for (int i = 0; i < grid->GetViewCount(); ++i) {
    if (TcxGridSite* site = grid->GetView(i)->GetSite()) site->Invalidate();
  }
}

void TcxGridPainter::InvalidateRect(const TRect& rect) {
  GetOwnerGrid()->InvalidateRect(rect, false);
}

// TcxGridViewInfo

void TcxGridViewInfo::Create(TcxCustomGrid* grid) {
  Inherited::Create(grid);
  CreateViewInfos();
}

void TcxGridViewInfo::Destroy() {
  FTopSite.reset();
  Inherited::Destroy();
}

ClassRef<TcxGridTopDetailsSiteViewInfo> TcxGridViewInfo::GetDetailsSiteViewInfoClass() const {
  return ClassOf<TcxGridTopDetailsSiteViewInfo>();
}

void TcxGridViewInfo::CreateViewInfos() {
  FTopSite = GetDetailsSiteViewInfoClass().New(GetOwnerGrid()->GetRootLevel());
  FTopSite->RestoreFromCache(FTopSiteCache);
}

void TcxGridViewInfo::DestroyViewInfos() {
  if (!FTopSite) return;
  FTopSite->SaveToCache(FTopSiteCache);
  FTopSite.reset();
}

void TcxGridViewInfo::Calculate() {
  // The strip's new tab control raises its handlers as it is made and placed, and they may free
  // the grid or its form; that waits until the layout is done.
  const DeferGridFreeing deferral(GetOwnerGrid());
  DestroyViewInfos();
  CreateViewInfos();
  const TRect bounds = GetOwnerGrid()->GetClientBounds();
  if (FTopSite->GetVisible()) FTopSite->Calculate(bounds.Left, bounds.Top);
}

TcxCustomGridHitTest* TcxGridViewInfo::GetHitTest(int x, int y) {
  const TPoint point(x, y);
  if (FTopSite) {
    if (TcxCustomGridHitTest* hitTest = FTopSite->GetHitTest(point)) return hitTest;
  }
  return cxGridGetHitTest<TcxGridNoneHitTest>(point);
}

}  // namespace trovana::ui
