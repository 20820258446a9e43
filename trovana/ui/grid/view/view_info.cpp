#include "trovana/ui/grid/view/view_info.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/scroll_bar.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/customization/customization_form.h"
#include "trovana/ui/grid/view/cells/design_selector.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/options.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/styles.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

namespace {

// Where the mouse counts as being when its position cannot be taken.
constexpr TPoint kNoMousePos{INT_MAX, INT_MAX};

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridViewInfo)

void TcxCustomGridViewInfo::Create(TcxCustomGridView* gridView) {
  Inherited::Create(gridView);
  FMousePos = kNoMousePos;
  CreateSite();
  CreateViewInfos();
}

void TcxCustomGridViewInfo::BeforeDestruction() {
  Inherited::BeforeDestruction();
  DestroyViewInfos(false);
}

void TcxCustomGridViewInfo::Destroy() {
  DestroySite();
  FActiveCells.clear();
  Inherited::Destroy();
}

void TcxCustomGridViewInfo::CreateSite() {
  FSite = GetSiteClass().NewWith(&TcxGridSite::CreateForViewInfo, this);
  // Code that holds the view alive may still reach the site after the view info has let it go.
  FSitePin.emplace(FSite.get());
}

void TcxCustomGridViewInfo::DestroySite() { FSite.reset(); }

ClassRef<TcxGridSite> TcxCustomGridViewInfo::GetSiteClass() const { return ClassOf<TcxGridSite>(); }

ClassRef<TcxGridDesignSelectorViewInfo> TcxCustomGridViewInfo::GetDesignSelectorViewInfoClass()
    const {
  return ClassOf<TcxGridDesignSelectorViewInfo>();
}

void TcxCustomGridViewInfo::CreateViewInfos() {
  if (!GetGridView()->IsDesigning()) return;
  FDesignSelector =
      GetDesignSelectorViewInfoClass().NewWith(&TcxGridDesignSelectorViewInfo::Create, this);
}

void TcxCustomGridViewInfo::DestroyViewInfos(bool /*recreating*/) { FDesignSelector.reset(); }

void TcxCustomGridViewInfo::RecreateViewInfos() {
  FClientBounds.reset();
  DestroyViewInfos(true);
  CreateViewInfos();
}

TWinControl* TcxCustomGridViewInfo::GetSiteParent() const {
  TcxCustomGridView* view = GetGridView();
  if (view->IsDetail()) return view->GetMasterGridView()->GetSite();
  return view->GetControl();
}

TcxCanvas& TcxCustomGridViewInfo::GetCanvas() const { return FSite->GetWorkCanvas(); }

int TcxCustomGridViewInfo::GetFontHeight(const TFont& font) const {
  return GetCanvas().FontHeight(font);
}

bool TcxCustomGridViewInfo::IsCellActive(const TcxCustomGridCellViewInfo* cell) const {
  return std::ranges::find(FActiveCells, cell) != FActiveCells.end();
}

void TcxCustomGridViewInfo::RemoveActiveCell(const TcxCustomGridCellViewInfo* cell, bool all) {
  if (all) {
    std::erase(FActiveCells, cell);
    return;
  }
  auto found = std::ranges::find(FActiveCells, cell);
  if (found != FActiveCells.end()) FActiveCells.erase(found);
}

void TcxCustomGridViewInfo::MainCalculate(const TRect& bounds) {
  if (FCalculating) return;
  // A handler may free the view or the grid while the view is laid out; that waits until the layout
  // is done.
  const DeferViewFreeing deferral(GetGridView());
  Link<TcxCustomGridViewInfo> alive(this);
  BeforeCalculate();
  if (!alive) return;
  FCalculating = true;
  const auto finish = [&] {
    if (!alive) return;
    FCalculating = false;
    AfterCalculate();
    if (alive) UpdateVisibility(true);
    if (alive && std::exchange(FRecalculateWhenDone, false))
      GetGridView()->SizeChanged(false, false);
  };
  try {
    FSite->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    FBounds = FSite->GetClientBounds();
    Calculate();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TcxCustomGridViewInfo::Recalculate() { MainCalculate(FSite->GetBoundsRect()); }

void TcxCustomGridViewInfo::Calculate() {
  if (!FDesignSelector) return;
  const TPoint pos = GetDesignSelectorPos();
  FDesignSelector->Calculate(pos.X, pos.Y);
}

void TcxCustomGridViewInfo::AfterCalculate() {
  if (IsInternalUse()) return;
  Link<TcxCustomGridViewInfo> alive(this);
  GetController()->UpdateScrollBars(true);
  if (alive && NeedsCoordinateCheck()) GetController()->CheckCoordinatesNow();
}

void TcxCustomGridViewInfo::CalculateHeight(TSize maxSize, int& height, bool& fullyVisible) {
  const bool wasMeasuring = FMeasuring;
  FMeasuring = true;
  try {
    GetHeight(maxSize, height, fullyVisible);
  } catch (...) {
    FMeasuring = wasMeasuring;
    throw;
  }
  FMeasuring = wasMeasuring;
}

void TcxCustomGridViewInfo::CalculateWidth(TSize maxSize, int& width) {
  const bool wasMeasuring = FMeasuring;
  FMeasuring = true;
  try {
    GetWidth(maxSize, width);
  } catch (...) {
    FMeasuring = wasMeasuring;
    throw;
  }
  FMeasuring = wasMeasuring;
}

void TcxCustomGridViewInfo::GetHeight(TSize /*maxSize*/, int& height, bool& /*fullyVisible*/) {
  AddHScrollBarHeight(height);
}

void TcxCustomGridViewInfo::GetWidth(TSize maxSize, int& width) {
  if (FSite->IsVScrollBarVisible()) width += cxGetSystemScrollBarSize().cx;
  width = std::min(width, maxSize.cx);
}

void TcxCustomGridViewInfo::AddHScrollBarHeight(int& height) const {
  if (FSite->IsHScrollBarVisible()) height += cxGetSystemScrollBarSize().cy;
}

bool TcxCustomGridViewInfo::IsInternalUse() {
  if (GetIsInternalUse()) return true;
  TcxCustomGridView* master = GetGridView()->GetMasterGridView();
  return master && master->GetViewInfo() && master->GetViewInfo()->IsInternalUse();
}

TBitmap* TcxCustomGridViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(
      TcxCustomGridBackgroundBitmaps::kBackground);
}

TColor TcxCustomGridViewInfo::GetBackgroundColor() {
  return GetGridView()->GetStyles()->GetViewParams(TcxCustomGridViewStyles::kBackground).Color;
}

TcxCustomGridHitTest* TcxCustomGridViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  if (auto* viewHitTest = dynamic_cast<TcxCustomGridViewHitTest*>(hitTest)) {
    viewHitTest->GridView = GetGridView();
  }
  return hitTest;
}

TcxCustomGridHitTest* TcxCustomGridViewInfo::GetNoneHitTest(TPoint point) {
  return InitHitTest(cxGridGetHitTest<TcxGridViewNoneHitTest>(point));
}

TcxCustomGridHitTest* TcxCustomGridViewInfo::GetHitTest(TPoint point) {
  // The open customization form lies over the site.
  TcxCustomGridController* controller = GetController();
  if (TcxCustomGridCustomizationForm* form =
          controller ? controller->GetCustomizationForm() : nullptr;
      form && FSite->HandleAllocated() &&
      form->GetBoundsRect().Contains(FSite->ClientToScreen(point))) {
    return InitHitTest(cxGridGetHitTest<TcxGridCustomizationFormHitTest>(point));
  }
  if (FDesignSelector) {
    if (TcxCustomGridHitTest* hitTest = FDesignSelector->GetHitTest(point)) return hitTest;
  }
  return GetNoneHitTest(point);
}

void TcxCustomGridViewInfo::UpdateMousePos() {
  if (FSite->IsParked()) return;
  if (!FSite->HandleAllocated() || GetGridView()->IsDesigning()) {
    FMousePos = kNoMousePos;
    return;
  }
  FMousePos = FSite->ScreenToClient(cxCursorPosition());
}

bool TcxCustomGridViewInfo::CanUpdateVisibility() { return !IsInternalUse() && !FMeasuring; }

void TcxCustomGridViewInfo::UpdateVisibility(bool checkView) {
  if (!CanUpdateVisibility()) return;
  const bool wasUpdating = FUpdatingVisibility;
  FUpdatingVisibility = true;
  try {
    VisibilityChanged(checkView && GetGridView()->GetIsVisible());
  } catch (...) {
    FUpdatingVisibility = wasUpdating;
    throw;
  }
  FUpdatingVisibility = wasUpdating;
}

void TcxCustomGridViewInfo::VisibilityChanged(bool visible) {
  UpdateMousePos();
  if (visible) {
    FSite->SetParent(GetSiteParent());
  } else if (!CanHideSite()) {
    FSite->SetLeft(kGridParkingLeft);
  } else {
    FSite->SetParent(nullptr);
  }
}

bool TcxCustomGridViewInfo::CanHideSite() {
  TcxCustomGridView* view = GetGridView();
  TcxCustomGrid* grid = view->GetControl();
  if (!grid || view->InDestroyingState()) return true;
  if (!AllowHideSite || FSite->IsFocused()) return false;
  TcxCustomGridView* focused = grid->GetFocusedView();
  if (!focused || !focused->GetSite()) return true;
  // A hidden view whose window holds the focus, or holds the window that does, keeps it.
  for (TControl* control = focused->GetSite()->GetParent(); control;
       control = control->GetParent()) {
    if (control == FSite.get()) return false;
  }
  return true;
}

}  // namespace trovana::ui
