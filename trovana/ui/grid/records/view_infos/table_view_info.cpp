#include "trovana/ui/grid/records/view_infos/table_view_info.h"

#include <algorithm>
#include <array>

#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/control_parts.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/navigator/navigator_view_info.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/painters/table_painters.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/records/view_infos/record_view_infos.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridPartViewInfo)
TROVANA_DEFINE_CLASS(TcxNavigatorSiteViewInfo)
TROVANA_DEFINE_CLASS(TcxCustomGridTableViewInfo)

namespace {

// What the view does for each kind of change that its navigator reports: a setting without
// visible effect repaints, a change of the buttons shown or of their look lays the view out.
constexpr std::array<TcxGridChangeScope, 3> kNavigatorChangeScopes{gcsProperty, gcsLayout,
                                                                   gcsLayout};

}  // namespace

// TcxCustomGridPartViewInfo

void TcxCustomGridPartViewInfo::Create(TcxCustomGridViewInfo* gridViewInfo) {
  Inherited::Create(gridViewInfo);
  if (IsPart()) GetGridViewInfo()->AddPart(this);
}

void TcxCustomGridPartViewInfo::Destroy() {
  if (GetGridViewInfo() && IsPart()) GetGridViewInfo()->RemovePart(this);
  Inherited::Destroy();
}

TcxCustomGridTableViewInfo* TcxCustomGridPartViewInfo::GetGridViewInfo() const {
  return static_cast<TcxCustomGridTableViewInfo*>(Inherited::GetGridViewInfo());
}

TcxCustomGridTableView* TcxCustomGridPartViewInfo::GetGridView() const {
  return GetGridViewInfo()->GetGridView();
}

int TcxCustomGridPartViewInfo::GetIndex() const {
  TcxCustomGridTableViewInfo* viewInfo = GetGridViewInfo();
  for (int index = 0; index < viewInfo->GetPartCount(); ++index) {
    if (viewInfo->GetPart(index) == this) return index;
  }
  return -1;
}

void TcxCustomGridPartViewInfo::SetIndex(int value) { GetGridViewInfo()->MovePart(this, value); }

void TcxCustomGridPartViewInfo::MainCalculate() {
  if (GetVisible()) {
    CalculateVisible();
  } else {
    CalculateInvisible();
  }
}

TRect TcxCustomGridPartViewInfo::GetBoundsRect() {
  TRect bounds;
  GetGridViewInfo()->GetPartBounds(this, bounds);
  return bounds;
}

void TcxCustomGridPartViewInfo::CalculateInvisible() {
  FHeight = 0;
  Calculate(0, 0, 0, 0);
}

void TcxCustomGridPartViewInfo::CalculateVisible() {
  FHeight = CalculateHeight();
  const TRect bounds = GetBoundsRect();
  Calculate(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

bool TcxCustomGridPartViewInfo::DoCustomDrawBackground(TcxCanvas& canvas) {
  bool done = Inherited::DoCustomDrawBackground(canvas);
  if (!done) GetGridView()->DoCustomDrawPartBackground(canvas, this, done);
  return done;
}

ClassRef<TcxCustomGridCellPainter> TcxCustomGridPartViewInfo::GetPainterClass() const {
  return ClassOf<TcxCustomGridPartPainter>();
}

bool TcxCustomGridPartViewInfo::HasCustomDrawBackground() {
  return GetGridView()->HasCustomDrawPartBackground();
}

void TcxCustomGridPartViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  GetGridViewInfo()->InitHitTest(hitTest);
}

// TcxNavigatorSiteViewInfo

void TcxNavigatorSiteViewInfo::Destroy() {
  if (GetState() != cdsNormal) SetState(cdsNormal);
  Inherited::Destroy();
}

TcxCustomGridTableViewInfo* TcxNavigatorSiteViewInfo::GetGridViewInfo() const {
  return static_cast<TcxCustomGridTableViewInfo*>(Inherited::GetGridViewInfo());
}

TcxNavigatorViewInfo* TcxNavigatorSiteViewInfo::GetNavigatorViewInfo() const {
  return GetGridViewInfo()->GetNavigatorViewInfo();
}

void TcxNavigatorSiteViewInfo::MouseLeave() {
  Inherited::MouseLeave();
  // Nowhere over the buttons: none stays hot.
  if (TcxNavigatorViewInfo* navigator = GetNavigatorViewInfo()) navigator->MouseMove(-1, -1);
}

int TcxNavigatorSiteViewInfo::CalculateHeight() { return cxGetSystemScrollBarSize().cy; }

int TcxNavigatorSiteViewInfo::CalculateWidth() {
  TcxCustomGridTableViewInfo* viewInfo = GetGridViewInfo();
  return viewInfo->GetNavigatorOffset() + viewInfo->GetNavigatorSize().cx;
}

ClassRef<TcxCustomGridHitTest> TcxNavigatorSiteViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridNavigatorHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxNavigatorSiteViewInfo::GetPainterClass() const {
  return ClassOf<TcxNavigatorSitePainter>();
}

TcxPaintParams TcxNavigatorSiteViewInfo::GetViewParams() {
  TcxPaintParams params;
  params.Color = LookAndFeelPainter().DefaultGridDetailsSiteColor();
  return params;
}

bool TcxNavigatorSiteViewInfo::GetVisible() {
  return GetGridViewInfo()->GetGridView()->GetOptionsView()->GetNavigator();
}

bool TcxNavigatorSiteViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                         TShiftState shift) {
  if (TcxNavigatorViewInfo* navigator = GetNavigatorViewInfo()) {
    navigator->MouseDown(hitTest->Pos.X, hitTest->Pos.Y);
  }
  return true;
}

bool TcxNavigatorSiteViewInfo::MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) {
  Inherited::MouseMove(hitTest, shift);
  if (TcxNavigatorViewInfo* navigator = GetNavigatorViewInfo()) {
    navigator->MouseMove(hitTest->Pos.X, hitTest->Pos.Y);
  }
  return true;
}

bool TcxNavigatorSiteViewInfo::MouseUp(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                       TShiftState shift) {
  if (TcxNavigatorViewInfo* navigator = GetNavigatorViewInfo()) {
    navigator->MouseUp(hitTest->Pos.X, hitTest->Pos.Y);
  }
  return true;
}

// TcxCustomGridTableViewInfo

void TcxCustomGridTableViewInfo::Create(TcxCustomGridView* gridView) {
  FCalculateDown = true;
  FFirstRecordIndex = -1;
  Inherited::Create(gridView);
}

TcxCustomGridTableView* TcxCustomGridTableViewInfo::GetGridView() const {
  return static_cast<TcxCustomGridTableView*>(Inherited::GetGridView());
}

TcxCustomGridTableController* TcxCustomGridTableViewInfo::GetController() const {
  return GetGridView()->GetController();
}

TcxCustomGridTableViewData* TcxCustomGridTableViewInfo::GetViewData() const {
  return GetGridView()->GetViewData();
}

TcxLookAndFeel* TcxCustomGridTableViewInfo::GetLookAndFeel() const {
  return GetGridView()->GetLookAndFeel();
}

int TcxCustomGridTableViewInfo::GetExpandButtonSize() const {
  return LookAndFeelPainter().ExpandButtonSize();
}

void TcxCustomGridTableViewInfo::RemovePart(TcxCustomGridPartViewInfo* part) {
  std::erase(FParts, part);
}

void TcxCustomGridTableViewInfo::MovePart(TcxCustomGridPartViewInfo* part, int index) {
  RemovePart(part);
  index = std::clamp(index, 0, GetPartCount());
  FParts.insert(FParts.begin() + index, part);
}

int TcxCustomGridTableViewInfo::GetPartsHeight(TcxGridPartAlignment alignment) const {
  int height = 0;
  for (TcxCustomGridPartViewInfo* part : FParts) {
    if (part->GetAlignment() == alignment) height += part->GetPartHeight();
  }
  return height;
}

void TcxCustomGridTableViewInfo::GetPartBounds(TcxCustomGridPartViewInfo* part, TRect& bounds) {
  bounds = GetClientBounds();
  if (part->IsAutoWidth()) {
    bounds.Left = GetBounds().Left;
    bounds.Right = GetBounds().Right;
  } else {
    bounds.Right = bounds.Left + part->CalculateWidth();
  }
  // Each part lies outside of those that follow it in the list.
  const int index = part->GetIndex();
  for (int i = GetPartCount() - 1; i >= index && i >= 0; --i) {
    TcxCustomGridPartViewInfo* other = FParts[i];
    if (other->GetAlignment() == gpaTop) {
      bounds.Top -= other->GetPartHeight();
    } else {
      bounds.Bottom += other->GetPartHeight();
    }
  }
  if (part->GetAlignment() == gpaTop) {
    bounds.Bottom = bounds.Top + part->GetPartHeight();
  } else {
    bounds.Top = bounds.Bottom - part->GetPartHeight();
  }
}

int TcxCustomGridTableViewInfo::GetFirstRecordIndex() const {
  return IsFirstRecordIndexAssigned() ? FFirstRecordIndex : GetController()->GetTopRecordIndex();
}

int TcxCustomGridTableViewInfo::GetVisibleRecordCount() const {
  return FRecordsViewInfo ? FRecordsViewInfo->GetVisibleCount() : 0;
}

int TcxCustomGridTableViewInfo::GetScrollableAreaWidth() { return GetClientWidth(); }

bool TcxCustomGridTableViewInfo::IsNavigatorSiteVisible() const {
  return FNavigatorSiteViewInfo && FNavigatorSiteViewInfo->GetVisible();
}

int TcxCustomGridTableViewInfo::GetNonRecordsAreaHeight(bool withScrollBars) {
  int height = GetPartsTopHeight() + GetPartsBottomHeight();
  if (!withScrollBars) return height;
  TcxGridSite* site = GetSite();
  const bool hasHScrollBar = site && site->IsHScrollBarVisible();
  if (hasHScrollBar) height += cxGetSystemScrollBarSize().cy;
  if (IsNavigatorSiteVisible() && !hasHScrollBar) height += FNavigatorSiteViewInfo->GetHeight();
  return height;
}

bool TcxCustomGridTableViewInfo::HasNoDataInfoText() {
  return FRecordsViewInfo->IsEmpty() && !GetNoDataInfoText().empty();
}

std::wstring TcxCustomGridTableViewInfo::GetNoDataInfoText() {
  return GetGridView()->GetOptionsView()->GetNoDataToDisplayText();
}

TRect TcxCustomGridTableViewInfo::GetNoDataInfoTextAreaBounds() {
  TRect bounds = GetClientBounds();
  const TRect& content = FRecordsViewInfo->GetContentBounds();
  if (!content.IsEmpty()) bounds = bounds.Intersection(content);
  return bounds;
}

TcxPaintParams TcxCustomGridTableViewInfo::GetNoDataInfoTextParams() {
  return GetGridView()->GetStyles()->GetViewParams(TcxCustomGridViewStyles::kBackground);
}

void TcxCustomGridTableViewInfo::DoOffset(int recordCount, int dx, int dy) {
  if (!CanOffset(recordCount, dx, dy)) {
    Recalculate();
    return;
  }
  TcxCustomGridTableController* controller = GetController();
  controller->BeforeOffset();
  BeforeOffset();
  if (recordCount != 0) {
    OffsetRecords(recordCount);
  } else {
    OffsetHorizontally(dx, dy);
  }
  AfterOffset();
  controller->AfterOffset();
}

bool TcxCustomGridTableViewInfo::CanOffsetRecords(int recordCount) {
  return FRecordsViewInfo->CanOffset(recordCount);
}

void TcxCustomGridTableViewInfo::OffsetRecords(int recordCount) {
  FRecordsViewInfo->OffsetRecords(recordCount);
}

void TcxCustomGridTableViewInfo::OffsetHorizontally(int dx, int dy) {
  FRecordsViewInfo->Offset(dx, dy);
}

void TcxCustomGridTableViewInfo::BeforeOffset() { FRecordsViewInfo->BeforeOffset(); }

void TcxCustomGridTableViewInfo::AfterOffset() { FRecordsViewInfo->AfterOffset(); }

int TcxCustomGridTableViewInfo::GetNavigatorOffset() {
  return GetGridView()->GetOptionsView()->GetNavigatorOffset();
}

TRect TcxCustomGridTableViewInfo::GetNavigatorSiteBounds() {
  TcxGridSite* site = GetSite();
  TRect bounds;
  if (!site) return bounds;
  if (site->IsHScrollBarVisible()) {
    // The navigator stands left of the horizontal scroll bar, which leaves it that room. The bar's
    // place is taken from the site's present size: the bar itself is moved there only after the
    // layout.
    bounds = site->GetHScrollBarBounds();
    bounds.Right = bounds.Left;
    bounds.Left = bounds.Right - FNavigatorSiteViewInfo->GetWidth();
  } else {
    bounds = site->GetClientBounds();
    if (site->IsVScrollBarVisible()) bounds.Right += cxGetSystemScrollBarSize().cx;
    bounds.Top = bounds.Bottom;
    bounds.Bottom = bounds.Top + FNavigatorSiteViewInfo->GetHeight();
  }
  return bounds;
}

bool TcxCustomGridTableViewInfo::GetNavigatorHints() const {
  return GetGridView()->GetOptionsBehavior()->GetNavigatorHints();
}

void TcxCustomGridTableViewInfo::UpdateNavigator() {
  TcxCustomGridTableView* view = GetGridView();
  if (view->IsPattern() || !view->GetControl()) return;
  // Without a navigator there are no buttons whose size could have changed.
  if (!FNavigatorViewInfo) return;
  FNavigatorViewInfo->MakeDirty();
  TSize size = FNavigatorSize;
  FNavigatorViewInfo->CalculateBounds(size.cx, size.cy);
  if (size == FNavigatorSize) {
    view->ViewChanged();
  } else {
    view->LayoutChanged(true);
  }
}

void TcxCustomGridTableViewInfo::AdjustClientBounds(TRect& bounds) {
  Inherited::AdjustClientBounds(bounds);
  TcxGridSite* site = GetSite();
  if (FCalculateDown && IsNavigatorSiteVisible() && !(site && site->IsHScrollBarVisible())) {
    bounds.Bottom -= FNavigatorSiteViewInfo->GetHeight();
  }
}

void TcxCustomGridTableViewInfo::AdjustHScrollBarBounds(TRect& bounds) {
  Inherited::AdjustHScrollBarBounds(bounds);
  if (IsNavigatorSiteVisible()) bounds.Left += FNavigatorSiteViewInfo->GetWidth();
}

void TcxCustomGridTableViewInfo::ControlFocusChanged() {
  Inherited::ControlFocusChanged();
  if (FRecordsViewInfo) FRecordsViewInfo->ControlFocusChanged();
}

void TcxCustomGridTableViewInfo::NavigatorChanged(int changeKind) {
  if (changeKind < 0 || changeKind >= static_cast<int>(kNavigatorChangeScopes.size())) return;
  GetGridView()->Changed(kNavigatorChangeScopes[changeKind]);
}

TRect TcxCustomGridTableViewInfo::GetNavigatorBounds() {
  TRect bounds = GetNavigatorSiteBounds();
  bounds.Right = bounds.Left + FNavigatorSize.cx;
  return bounds;
}

TcxCustomNavigatorButtons* TcxCustomGridTableViewInfo::GetNavigatorButtons() {
  return GetGridView()->GetNavigatorButtons();
}

TcxCanvas* TcxCustomGridTableViewInfo::GetNavigatorCanvas() { return &GetCanvas(); }

TWinControl* TcxCustomGridTableViewInfo::GetNavigatorControl() { return GetSite(); }

TComponent* TcxCustomGridTableViewInfo::GetNavigatorOwner() { return GetGridView(); }

void TcxCustomGridTableViewInfo::RefreshNavigator() {
  if (FNavigatorViewInfo) FNavigatorViewInfo->RefreshEnabled();
}

ClassRef<TcxGridFilterViewInfo> TcxCustomGridTableViewInfo::GetFilterViewInfoClass() const {
  return ClassOf<TcxGridFilterViewInfo>();
}

ClassRef<TcxNavigatorSiteViewInfo> TcxCustomGridTableViewInfo::GetNavigatorSiteViewInfoClass()
    const {
  return ClassOf<TcxNavigatorSiteViewInfo>();
}

ClassRef<TcxNavigatorViewInfo> TcxCustomGridTableViewInfo::GetNavigatorViewInfoClass() const {
  return ClassOf<TcxNavigatorViewInfo>();
}

void TcxCustomGridTableViewInfo::CreateViewInfos() {
  FFilterViewInfo = GetFilterViewInfoClass().New(this);
  Inherited::CreateViewInfos();
  FNavigatorSiteViewInfo = GetNavigatorSiteViewInfoClass().New(this);
  if (!FNavigatorViewInfo) {
    if (ClassRef<TcxNavigatorViewInfo> navigator = GetNavigatorViewInfoClass()) {
      FNavigatorViewInfo = navigator.New(this, true);
    }
  }
  FRecordsViewInfo = GetRecordsViewInfoClass().New(this);
}

void TcxCustomGridTableViewInfo::DestroyViewInfos(bool recreating) {
  FRecordsViewInfo.reset();
  FNavigatorSiteViewInfo.reset();
  if (!recreating) FNavigatorViewInfo.reset();
  Inherited::DestroyViewInfos(recreating);
  FFilterViewInfo.reset();
}

void TcxCustomGridTableViewInfo::Calculate() {
  const Link<TcxCustomGridTableViewInfo> alive(this);
  FRecordsViewInfo->MainCalculate();
  if (!alive) return;
  Inherited::Calculate();
  if (IsNavigatorSiteVisible()) CalculateNavigator();
}

void TcxCustomGridTableViewInfo::CalculateNavigator() {
  if (FNavigatorViewInfo) {
    FNavigatorSize = {0, GetNavigatorSiteBounds().Height()};
    FNavigatorViewInfo->CalculateBounds(FNavigatorSize.cx, FNavigatorSize.cy);
  } else {
    FNavigatorSize = {};
  }
  FNavigatorSiteViewInfo->CalculateInRect(GetNavigatorSiteBounds());
  if (FNavigatorViewInfo) FNavigatorViewInfo->Update();
}

void TcxCustomGridTableViewInfo::AfterCalculate() {
  Inherited::AfterCalculate();
  if (!IsInternalUse()) GetController()->PostRefreshEditor();
}

void TcxCustomGridTableViewInfo::GetHeight(TSize maxSize, int& height, bool& fullyVisible) {
  TcxGridSite* site = GetSite();
  if (IsNavigatorSiteVisible() && !(site && site->IsHScrollBarVisible())) {
    height += FNavigatorSiteViewInfo->GetHeight();
  }
  Inherited::GetHeight(maxSize, height, fullyVisible);
}

TRect TcxCustomGridTableViewInfo::GetDefaultClientBounds() {
  TRect bounds = Inherited::GetDefaultClientBounds();
  bounds.Top += GetPartsTopHeight();
  bounds.Bottom -= GetPartsBottomHeight();
  return bounds;
}

bool TcxCustomGridTableViewInfo::GetIsInternalUse() {
  return Inherited::GetIsInternalUse() || IsFirstRecordIndexAssigned();
}

TcxCustomGridHitTest* TcxCustomGridTableViewInfo::GetNoneHitTest(TPoint point) {
  TcxGridSite* site = GetSite();
  TcxCustomGridHitTest* hitTest = nullptr;
  if (site && site->GetClientBounds().Contains(point)) {
    for (TcxCustomGridPartViewInfo* part : FParts) {
      if (!part->GetVisible()) continue;
      hitTest = part->GetHitTest(point);
      if (hitTest) return hitTest;
    }
    hitTest = FRecordsViewInfo->GetHitTest(point);
  } else if (FNavigatorSiteViewInfo) {
    hitTest = FNavigatorSiteViewInfo->GetHitTest(point);
  }
  return hitTest ? hitTest : Inherited::GetNoneHitTest(point);
}

void TcxCustomGridTableViewInfo::VisibilityChanged(bool visible) {
  if (FRecordsViewInfo) FRecordsViewInfo->VisibilityChanged(visible);
  Inherited::VisibilityChanged(visible);
}

}  // namespace trovana::ui
