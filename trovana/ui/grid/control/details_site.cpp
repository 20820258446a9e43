#include "trovana/ui/grid/control/details_site.h"

#include <algorithm>
#include <limits>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/grid/control/details_site_tabs.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_handlers.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_data.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridDetailsSiteViewInfo)
TROVANA_DEFINE_CLASS(TcxGridTopDetailsSiteViewInfo)
TROVANA_DEFINE_CLASS(TcxGridDetailsSitePainter)

namespace {

constexpr int kEmptyClientHeight = 100;
constexpr int kEmptyClientWidth = 200;

}  // namespace

// TcxCustomGridDetailsSiteViewInfo

void TcxCustomGridDetailsSiteViewInfo::Create(TcxGridLevel* level) {
  Inherited::Create(nullptr);
  FSiteLevel = level;
  if (ClassRef<TcxCustomGridDetailsSiteTabsViewInfo> tabs = GetTabsViewInfoClass()) {
    FTabStrip = tabs.New(this);
  }
}

void TcxCustomGridDetailsSiteViewInfo::Destroy() {
  VisibilityChanged(false);
  FTabStrip.reset();
  Inherited::Destroy();
}

TcxCustomGrid* TcxCustomGridDetailsSiteViewInfo::GetControl() const {
  return FSiteLevel ? FSiteLevel->GetGrid() : nullptr;
}

TcxLookAndFeel* TcxCustomGridDetailsSiteViewInfo::GetLookAndFeel() const {
  TcxCustomGrid* grid = GetControl();
  return grid ? grid->GetLookAndFeel() : nullptr;
}

const TcxCustomLookAndFeelPainter& TcxCustomGridDetailsSiteViewInfo::LookAndFeelPainter() const {
  TcxCustomGrid* grid = GetControl();
  return grid ? grid->LookAndFeelPainter() : TcxStandardLookAndFeelPainter::Instance();
}

TcxCustomGridView* TcxCustomGridDetailsSiteViewInfo::GetShownView() {
  if (!FShownView) FShownView = FindShownView();
  TcxCustomGridView* view = FShownView;
  return view && !view->InDestroyingState() ? view : nullptr;
}

bool TcxCustomGridDetailsSiteViewInfo::HasShownView() { return GetShownView() != nullptr; }

// Only the view that this site has shown is hidden: the grid's active view may be another by now.
void TcxCustomGridDetailsSiteViewInfo::VisibilityChanged(bool visible) {
  TcxCustomGridView* view = visible ? GetShownView() : GetCachedView();
  if (view && !view->InDestroyingState() && view->GetViewInfo()) {
    view->GetViewInfo()->UpdateVisibility(visible);
  }
}

// Layout.

int TcxCustomGridDetailsSiteViewInfo::CalculateHeight() {
  int height = 0;
  if (TcxCustomGridView* view = GetShownView()) {
    FFitsWhole = false;
    view->GetViewInfo()->CalculateHeight(GetMaxClientSize(), height, FFitsWhole);
  } else {
    FFitsWhole = true;
    height = GetEmptyClientHeight();
  }
  height += GetNonClientHeight();
  if (FTabStrip) FTabStrip->AdjustDetailsSiteHeight(height);
  FUnclippedHeight = std::min(height, GetMaxUnclippedHeight());
  if (FFitsWhole) {
    height = std::max(std::min(height, GetMaxHeight()), 0);
  } else {
    height = GetMaxHeight();
  }
  FUnclippedHeight = std::max(FUnclippedHeight, height);
  return height;
}

int TcxCustomGridDetailsSiteViewInfo::CalculateWidth() {
  int width = 0;
  if (TcxCustomGridView* view = GetShownView()) {
    view->GetViewInfo()->CalculateWidth(GetMaxClientSize(), width);
  } else {
    width = GetEmptyClientWidth();
  }
  width += GetNonClientWidth();
  if (FTabStrip) FTabStrip->AdjustDetailsSiteWidth(width);
  return std::min(std::max(width, GetMinWidth()), GetMaxWidth());
}

int TcxCustomGridDetailsSiteViewInfo::GetEmptyClientHeight() { return kEmptyClientHeight; }
int TcxCustomGridDetailsSiteViewInfo::GetEmptyClientWidth() { return kEmptyClientWidth; }
int TcxCustomGridDetailsSiteViewInfo::GetMaxUnclippedHeight() {
  return std::numeric_limits<int>::max();
}

TSize TcxCustomGridDetailsSiteViewInfo::GetMaxClientSize() {
  return {GetMaxWidth() - GetNonClientWidth(), GetMaxHeight() - GetNonClientHeight()};
}

TRect TcxCustomGridDetailsSiteViewInfo::GetClientBounds() {
  TRect bounds = FSiteBounds;
  if (FTabStrip) FTabStrip->AdjustClientBounds(bounds);
  const int frame = GetFrameWidth();
  return bounds.Inflated(-frame, -frame);
}

void TcxCustomGridDetailsSiteViewInfo::Calculate(int left, int top) {
  const int width = GetWidth();
  const int height = GetHeight();
  FSiteBounds = TRect(left, top, left + width, top + height);
  if (FTabStrip) FTabStrip->Calculate(FSiteBounds);
  if (TcxCustomGridView* view = GetShownView())
    view->GetViewInfo()->MainCalculate(GetClientBounds());
}

TcxCustomGridHitTest* TcxCustomGridDetailsSiteViewInfo::GetHitTest(TPoint point) {
  if (FTabStrip) {
    if (TcxCustomGridHitTest* hitTest = FTabStrip->GetHitTest(point)) return hitTest;
  }
  TcxCustomGridView* view = GetShownView();
  if (!view || !view->GetSite()) return nullptr;
  const TRect site = view->GetSite()->GetBoundsRect();
  return view->GetViewInfo()->GetHitTest(TPoint(point.X - site.Left, point.Y - site.Top));
}

// Painting.

void TcxCustomGridDetailsSiteViewInfo::Paint(TcxCanvas& canvas) {
  GetPainterClass().New(&canvas, this)->PaintAll();
}

ClassRef<TcxGridDetailsSitePainter> TcxCustomGridDetailsSiteViewInfo::GetPainterClass() {
  return ClassOf<TcxGridDetailsSitePainter>();
}

TColor TcxCustomGridDetailsSiteViewInfo::GetBackgroundColor() {
  return LookAndFeelPainter().DefaultGridDetailsSiteColor();
}

TColor TcxCustomGridDetailsSiteViewInfo::GetFrameColor() {
  return FSiteLevel ? FSiteLevel->GetOptions()->GetActualDetailFrameColor() : clDefault;
}

int TcxCustomGridDetailsSiteViewInfo::GetFrameWidth() {
  return FSiteLevel ? FSiteLevel->GetOptions()->GetDetailFrameWidth() : 0;
}

// Tabs.

ClassRef<TcxCustomGridDetailsSiteTabsViewInfo>
TcxCustomGridDetailsSiteViewInfo::GetTabsViewInfoClass() {
  switch (GetTabsPosition()) {
    case dtpLeft:
      return ClassOf<TcxGridDetailsSiteLeftTabsViewInfo>();
    case dtpTop:
      return ClassOf<TcxGridDetailsSiteTopTabsViewInfo>();
    case dtpNone:
      break;
  }
  return {};
}

TcxGridDetailTabsPosition TcxCustomGridDetailsSiteViewInfo::GetTabsPosition() const {
  return FSiteLevel ? FSiteLevel->GetOptions()->GetDetailTabsPosition() : dtpNone;
}

bool TcxCustomGridDetailsSiteViewInfo::IsTabVisible(TcxGridLevel* level) {
  return (FSiteLevel && FSiteLevel->GetOptions()->GetTabsForEmptyDetails()) || DetailHasData(level);
}

TcxPaintParams TcxCustomGridDetailsSiteViewInfo::GetTabDefaultParams() {
  if (!FSiteLevel) return {};
  return FSiteLevel->GetStyles()->GetDefaultViewParams(TcxGridLevelStyles::kTab, nullptr);
}

TcxPaintParams TcxCustomGridDetailsSiteViewInfo::GetTabParams(TcxGridLevel* tabLevel) {
  if (!FSiteLevel) return {};
  return FSiteLevel->GetStyles()->GetTabParams(GetMasterRecord(), tabLevel);
}

void TcxCustomGridDetailsSiteViewInfo::RefreshTabs() {
  if (FTabStrip) FTabStrip->RefreshAccelChars();
}

bool TcxCustomGridDetailsSiteViewInfo::ProcessDialogChar(wchar_t key) {
  return FTabStrip && FTabStrip->ProcessDialogChar(key);
}

void TcxCustomGridDetailsSiteViewInfo::SaveToCache(CachedInfo& cachedInfo) {
  cachedInfo.emplace();
  if (FTabStrip) cachedInfo->FirstVisibleTab = FTabStrip->GetFirstVisibleTab();
}

void TcxCustomGridDetailsSiteViewInfo::RestoreFromCache(CachedInfo& cachedInfo) {
  if (cachedInfo && FTabStrip) FTabStrip->SetFirstVisibleTab(cachedInfo->FirstVisibleTab);
  cachedInfo.reset();
}

// TcxGridTopDetailsSiteViewInfo

TcxCanvas& TcxGridTopDetailsSiteViewInfo::GetCanvas() {
  return GetControl()->GetPainter()->GetCanvas();
}

TcxControl* TcxGridTopDetailsSiteViewInfo::GetContainer() { return GetControl(); }

TcxCustomGridDesignController* TcxGridTopDetailsSiteViewInfo::GetDesignController() {
  return GetControl()->GetController()->GetDesignController();
}

// A view that stays the one shown keeps its window: the next site shows it at once.
void TcxGridTopDetailsSiteViewInfo::VisibilityChanged(bool visible) {
  TcxCustomGrid* grid = GetControl();
  if (!grid || grid->IsDestroying()) return;
  TcxCustomGridView* view = GetCachedView();
  if (!visible && view && view == grid->GetActiveView() && view->GetIsVisible()) return;
  Inherited::VisibilityChanged(visible);
}

int TcxGridTopDetailsSiteViewInfo::GetMaxHeight() {
  return GetControl()->GetClientBounds().Height();
}

int TcxGridTopDetailsSiteViewInfo::GetMaxWidth() { return GetControl()->GetClientBounds().Width(); }

TcxGridLevel* TcxGridTopDetailsSiteViewInfo::GetActiveLevel() {
  return GetControl()->GetActiveLevel();
}

void TcxGridTopDetailsSiteViewInfo::ChangeActiveTab(TcxGridLevel* level, bool /*focusView*/) {
  GetControl()->SetActiveLevel(level);
}

bool TcxGridTopDetailsSiteViewInfo::DetailHasData(TcxGridLevel* level) {
  TcxCustomGridView* view = level ? level->GetGridView() : nullptr;
  return view && view->GetViewData() && !view->GetViewData()->IsEmpty();
}

void TcxGridTopDetailsSiteViewInfo::InitTabHitTest(TcxGridDetailsSiteTabHitTest* hitTest) {
  hitTest->TabGrid = GetControl();
}

TcxCustomGridView* TcxGridTopDetailsSiteViewInfo::FindShownView() {
  return GetControl()->GetActiveView();
}

// TcxGridDetailsSitePainter

void TcxGridDetailsSitePainter::Create(TcxCanvas* canvas,
                                       TcxCustomGridDetailsSiteViewInfo* viewInfo) {
  FPaintCanvas = canvas;
  FSiteInfo = viewInfo;
}

void TcxGridDetailsSitePainter::PaintAll() {
  if (FSiteInfo->GetFrameWidth() != 0) DrawFrame();
  DrawTabs();
  DrawBackground();
}

void TcxGridDetailsSitePainter::DrawFrame() {
  GetCanvas().FrameRect(FSiteInfo->GetFrameBounds(), FSiteInfo->GetFrameColor(),
                        FSiteInfo->GetFrameWidth(), cxBordersAll);
}

void TcxGridDetailsSitePainter::DrawTabs() {
  TcxCustomGridDetailsSiteTabsViewInfo* tabs = FSiteInfo->GetTabsViewInfo();
  if (tabs) tabs->GetPainterClass().New(FPaintCanvas, tabs)->PaintAll();
}

void TcxGridDetailsSitePainter::DrawBackground() {
  GetCanvas().FillRectByColor(FSiteInfo->GetClientBounds(), FSiteInfo->GetBackgroundColor());
}

}  // namespace trovana::ui
