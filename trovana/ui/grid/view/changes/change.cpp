#include "trovana/ui/grid/view/changes/change.h"

#include <typeinfo>

#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_handlers.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"
#include "trovana/ui/grid/view/view_info_cache.h"

namespace trovana::ui {
namespace {

const TcxCustomGridView* ViewOf(const TcxCustomGridChange& change) {
  return static_cast<const TcxCustomGridViewChange&>(change).GetGridView();
}

}  // namespace

bool TcxCustomGridChange::IsSameChange(const TcxCustomGridChange& other) const {
  return typeid(*this) == typeid(other);
}

TcxCustomGridViewChange::TcxCustomGridViewChange(TcxCustomGridView* gridView)
    : FGridView(gridView), FNamesView(gridView != nullptr) {}

bool TcxCustomGridViewChange::IsSameChange(const TcxCustomGridChange& other) const {
  return TcxCustomGridChange::IsSameChange(other) && ViewOf(other) == GetGridView();
}

bool TcxCustomGridViewChange::IsObsolete() const { return FNamesView && !FGridView; }

void TcxGridLayoutChange::Execute(TcxCustomGrid* grid) {
  TcxCustomGridView* view = GetGridView();
  // The layout asks the views' handlers for texts and sizes, and they may free the grid.
  const Link<TcxCustomGrid> gridAlive(grid);
  if (!view) {
    if (!grid) return;
    grid->GetViewInfo()->Calculate();
    if (!gridAlive) return;
    grid->GetPainter()->Invalidate(true);
  } else {
    if (!view->CanProcessChanges()) return;
    const TRect bounds = view->GetSite()->GetBoundsRect();
    if (!bounds.IsEmpty()) {
      TcxGridListenerLink alive(view);
      view->GetViewInfo()->MainCalculate(bounds);
      if (!alive) return;
      view->GetPainter()->Invalidate();
    }
  }
  if (gridAlive) grid->DoLayoutChanged(view);
}

bool TcxGridLayoutChange::IsCoveredBy(const TcxCustomGridChange& other) const {
  const bool isLayout = Is<TcxGridLayoutChange>(&other);
  if (!isLayout && !Is<TcxGridSizeChange>(&other)) return false;
  const TcxCustomGridView* view = GetGridView();
  const TcxCustomGridView* otherView = ViewOf(other);
  if (!otherView) return isLayout ? view != nullptr : true;
  if (!view) return false;
  if (otherView == view) return !isLayout;
  return view->HasMasterView(otherView);
}

void TcxGridSizeChange::Execute(TcxCustomGrid* grid) {
  TcxCustomGridView* view = GetGridView();
  if (!view) {
    if (!grid) return;
    if (TcxCustomGridView* active = grid->GetActiveView()) {
      active->SizeChanged(false, FMasterUnaffected);
    } else {
      grid->LayoutChanged();
    }
    return;
  }
  if (!view->CanProcessChanges()) return;
  if (TcxCustomGridViewInfoCache* cache = view->GetViewInfoCache()) {
    cache->UnassignValues(FMasterUnaffected);
  }
  if (!(FMasterUnaffected && FViewOnly) && PassOutwards(grid)) return;
  view->LayoutChanged(true);
}

// Hands the change on to the master view or the whole grid; answers whether that was done.
bool TcxGridSizeChange::PassOutwards(TcxCustomGrid* grid) const {
  TcxCustomGridView* view = GetGridView();
  if (view->IsDetail()) {
    if (view->IsPattern()) return true;
    TcxCustomGridView* master = view->GetMasterGridView();
    return master && master->SizeChanged(false, FMasterUnaffected);
  }
  if (view->IsPattern()) return false;
  if (grid) grid->LayoutChanged();
  return grid != nullptr;
}

bool TcxGridSizeChange::IsSameChange(const TcxCustomGridChange& other) const {
  if (!TcxCustomGridViewChange::IsSameChange(other)) return false;
  const auto& size = static_cast<const TcxGridSizeChange&>(other);
  return size.FMasterUnaffected == FMasterUnaffected && size.FViewOnly == FViewOnly;
}

bool TcxGridSizeChange::IsCoveredBy(const TcxCustomGridChange& other) const {
  if (!FViewOnly || !Is<TcxGridSizeChange>(&other)) return false;
  const auto& size = static_cast<const TcxGridSizeChange&>(other);
  return size.GetGridView() == GetGridView() && size.FMasterUnaffected == FMasterUnaffected;
}

void TcxGridViewChange::Execute(TcxCustomGrid* /*grid*/) {
  TcxCustomGridView* view = GetGridView();
  if (!view || !view->GetPainter()) return;
  if (!FRepaintRect.IsEmpty()) {
    view->GetPainter()->InvalidateRect(FRepaintRect);
  } else if (FRepaintRegion) {
    view->GetPainter()->InvalidateRegion(*FRepaintRegion);
  } else {
    view->GetPainter()->Invalidate();
  }
}

bool TcxGridViewChange::IsSameChange(const TcxCustomGridChange& other) const {
  if (!TcxCustomGridViewChange::IsSameChange(other)) return false;
  const auto& repaint = static_cast<const TcxGridViewChange&>(other);
  if (FRepaintRegion.has_value() != repaint.FRepaintRegion.has_value()) return false;
  if (FRepaintRegion) return FRepaintRegion->IsEqual(*repaint.FRepaintRegion);
  return FRepaintRect == repaint.FRepaintRect;
}

bool TcxGridViewChange::IsCoveredBy(const TcxCustomGridChange& other) const {
  return IsOfSameView<TcxGridLayoutChange, TcxGridSizeChange>(other);
}

void TcxGridControlFocusChange::Execute(TcxCustomGrid* /*grid*/) {
  TcxCustomGridView* view = GetGridView();
  if (view && view->CanProcessChanges()) view->GetController()->ControlFocusChanged();
}

}  // namespace trovana::ui
