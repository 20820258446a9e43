#include "trovana/ui/grid/control/details_site_tabs.h"

#include <algorithm>

#include "trovana/platform/core/exceptions.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/grid/control/details_site.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_tab_control.h"
#include "trovana/ui/grid/control/level_tabs.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridDetailsSiteTabsViewInfo)
TROVANA_DEFINE_CLASS(TcxGridDetailsSiteLeftTabsViewInfo)
TROVANA_DEFINE_CLASS(TcxGridDetailsSiteTopTabsViewInfo)
TROVANA_DEFINE_CLASS(TcxGridDetailsSiteTabsPainter)

// TcxCustomGridDetailsSiteTabsViewInfo

void TcxCustomGridDetailsSiteTabsViewInfo::Create(TcxCustomGridDetailsSiteViewInfo* detailsSite) {
  FDetailsSite = detailsSite;
  FTabControl = GetTabControlClass().New(this);
  // A themed look measures tabs with the window's theme, which needs a parent window.
  FTabControl->SetParent(FDetailsSite->GetContainer());
  InitTabControl();
}

void TcxCustomGridDetailsSiteTabsViewInfo::Destroy() {
  if (FTabControl) FTabControl->SetParent(nullptr);
  FTabControl.reset();
  Inherited::Destroy();
}

ClassRef<TcxGridLevelTabControl> TcxCustomGridDetailsSiteTabsViewInfo::GetTabControlClass() {
  return ClassOf<TcxGridLevelTabControl>();
}

ClassRef<TcxGridDetailsSiteTabsPainter> TcxCustomGridDetailsSiteTabsViewInfo::GetPainterClass() {
  return ClassOf<TcxGridDetailsSiteTabsPainter>();
}

int TcxCustomGridDetailsSiteTabsViewInfo::GetHeight() {
  if (FStripHeight == 0) FStripHeight = CalculateHeight();
  return FStripHeight;
}

int TcxCustomGridDetailsSiteTabsViewInfo::GetWidth() {
  if (FStripWidth == 0) FStripWidth = CalculateWidth();
  return FStripWidth;
}

int TcxCustomGridDetailsSiteTabsViewInfo::CalculateHeight() {
  if (IsVertical()) return FTabControl->GetTabsFullExtent();
  return GetTabControlDisplayRect(*FTabControl).Top;
}

int TcxCustomGridDetailsSiteTabsViewInfo::CalculateWidth() {
  if (!IsVertical()) return FTabControl->GetTabsFullExtent();
  return GetTabControlDisplayRect(*FTabControl).Left;
}

void TcxCustomGridDetailsSiteTabsViewInfo::Calculate(const TRect& bounds) {
  FStripBounds = bounds;
  AdjustBounds(FStripBounds);
  const TRect control = GetTabControlBounds();
  FTabControl->SetBounds(control.Left, control.Top, control.Width(), control.Height());
  FTabControl->SetParent(FDetailsSite->GetContainer());
}

TColor TcxCustomGridDetailsSiteTabsViewInfo::GetBackgroundColor() {
  TcxGridLevel* level = FDetailsSite->GetSiteLevel();
  if (!level) return clDefault;
  return level->GetStyles()->GetViewParams(TcxGridLevelStyles::kTabsBackground).Color;
}

int TcxCustomGridDetailsSiteTabsViewInfo::GetFirstVisibleTab() {
  return FTabControl->GetFirstVisibleTab();
}

void TcxCustomGridDetailsSiteTabsViewInfo::SetFirstVisibleTab(int value) {
  FTabControl->SetFirstVisibleTab(value);
}

TcxCustomGridHitTest* TcxCustomGridDetailsSiteTabsViewInfo::GetHitTest(TPoint point) {
  if (!FTabControl->GetParent()) return nullptr;
  const TPoint local(point.X - FTabControl->GetLeft(), point.Y - FTabControl->GetTop());
  if (!FTabControl->GetClientRect().Contains(local)) return nullptr;
  TcxGridDetailsSiteTabHitTest* hitTest = FTabControl->GetHitTest(local);
  if (!hitTest) return nullptr;
  hitTest->Pos = point;
  FDetailsSite->InitTabHitTest(hitTest);
  return hitTest;
}

bool TcxCustomGridDetailsSiteTabsViewInfo::ProcessDialogChar(wchar_t key) {
  return FTabControl->ProcessDialogChar(key);
}

void TcxCustomGridDetailsSiteTabsViewInfo::InitTabControl() {
  InitAccelChars();
  InitTabs();
  InitOrientation();
  InitLook();
}

void TcxCustomGridDetailsSiteTabsViewInfo::InitAccelChars() {
  FTabControl->SetShowAccelChars(FDetailsSite->GetShowAccelChars());
}

void TcxCustomGridDetailsSiteTabsViewInfo::InitTabs() {
  TcxGridLevel* siteLevel = FDetailsSite->GetSiteLevel();
  if (!siteLevel) return;
  TcxGridLevel* active = FDetailsSite->GetActiveLevel();
  for (TcxGridLevel* level : siteLevel->GetVisibleChildren()) {
    if (level == active || FDetailsSite->IsTabVisible(level)) FTabControl->AddLevelTab(level);
  }
  FTabControl->SelectTabQuietly(std::max(FTabControl->IndexOfLevel(active), 0));
}

void TcxCustomGridDetailsSiteTabsViewInfo::InitOrientation() {
  try {
    FTabControl->SetRotate(GetRotate());
  } catch (const Exception&) {
    // A tab style that cannot turn its tabs shows them upright.
  }
  FTabControl->SetTabPosition(IsVertical() ? tpLeft : tpTop);
}

void TcxCustomGridDetailsSiteTabsViewInfo::InitLook() {
  const TColor background = GetBackgroundColor();
  if (background != clDefault) FTabControl->SetColor(background);
  if (TcxCustomGrid* grid = FDetailsSite->GetControl()) {
    const TcxGridLevelTabs& tabs = *grid->GetLevelTabs();
    FTabControl->SetImageBorder(tabs.GetImageBorder());
    FTabControl->SetImages(tabs.GetImages());
    FTabControl->SetTabCaptionAlignment(tabs.GetCaptionAlignment());
    FTabControl->SetStyle(tabs.GetStyle());
    FTabControl->SetTabSlants(tabs.GetSlants());
    FTabControl->GetLookAndFeel()->SetMasterLookAndFeel(grid->GetLookAndFeel());
  }
  InitTabColors();
}

void TcxCustomGridDetailsSiteTabsViewInfo::InitTabColors() {
  const TColor defaultColor = FDetailsSite->GetTabDefaultParams().Color;
  TcxTabs& tabs = *FTabControl->GetTabs();
  for (int i = 0; i < tabs.GetCount(); ++i) {
    const TColor color = FDetailsSite->GetTabParams(FTabControl->GetTabLevel(i)).Color;
    if (color != defaultColor) tabs.GetTab(i)->SetColor(color);
  }
}

// TcxGridDetailsSiteLeftTabsViewInfo

void TcxGridDetailsSiteLeftTabsViewInfo::AdjustBounds(TRect& bounds) {
  bounds.Right = std::min(bounds.Left + GetWidth(), bounds.Right);
}

// TcxGridDetailsSiteTopTabsViewInfo

void TcxGridDetailsSiteTopTabsViewInfo::AdjustBounds(TRect& bounds) {
  bounds.Bottom = std::min(bounds.Top + GetHeight(), bounds.Bottom);
}

// TcxGridDetailsSiteTabsPainter

void TcxGridDetailsSiteTabsPainter::Create(TcxCanvas* canvas,
                                           TcxCustomGridDetailsSiteTabsViewInfo* viewInfo) {
  FPaintCanvas = canvas;
  FStripInfo = viewInfo;
}

void TcxGridDetailsSiteTabsPainter::PaintAll() { Paint(); }

// The tab control is a window that paints itself; within the strip it does so now.
void TcxGridDetailsSiteTabsPainter::Paint() {
  const ScopedClipRegion clip(GetCanvas(), FStripInfo->GetBounds());
  FStripInfo->GetTabControl()->Update();
}

}  // namespace trovana::ui
