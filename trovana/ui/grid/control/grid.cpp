#include "trovana/ui/grid/control/grid.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/control/grid_handlers.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_tabs.h"
#include "trovana/ui/grid/view/changes/change.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGrid)
TROVANA_DEFINE_CLASS(TcxGrid)

namespace {

constexpr int kDefaultWidth = 250;
constexpr int kDefaultHeight = 200;

}  // namespace

// DeferGridFreeing

DeferGridFreeing::DeferGridFreeing(TcxCustomGrid* grid) {
  FDeferrals.emplace_back(grid);
  DeferLevelsFreeing(*grid->GetRootLevel());
}

DeferGridFreeing::~DeferGridFreeing() {
  while (!FDeferrals.empty()) FDeferrals.pop_back();
}

void DeferGridFreeing::DeferLevelsFreeing(const TcxGridLevel& parent) {
  for (TcxGridLevel* level : parent.GetChildLevels()) {
    FDeferrals.emplace_back(level);
    DeferLevelsFreeing(*level);
  }
}

void TcxCustomGrid::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBorderStyle(cxcbsDefault);
  SetControlStyle(GetControlStyle() + csDisplayDragImage);
  FLevelTabs = GetLevelTabsClass().New(this);
  FRootLevel = GetRootLevelClass().New(nullptr);
  FRootLevel->SetGrid(this);
  CreateHandlers();
  SetBounds(GetLeft(), GetTop(), kDefaultWidth, kDefaultHeight);
}

void TcxCustomGrid::Destroy() {
  Destroying();
  DestroyHandlers();
  FRootLevel.reset();
  // A clone belongs to the master record that shows it, and goes with its master view's data.
  for (TcxCustomGridView* view : std::vector(FViews.rbegin(), FViews.rend())) {
    if (HasItem(FViews, view) && view->GetPatternGridView() == view) view->Free();
  }
  FViews.clear();
  FLevelTabs.reset();
  FChanges.clear();
  Inherited::Destroy();
}

ClassRef<TcxGridController> TcxCustomGrid::GetControllerClass() const {
  return ClassOf<TcxGridController>();
}
ClassRef<TcxGridPainter> TcxCustomGrid::GetPainterClass() const {
  return ClassOf<TcxGridPainter>();
}
ClassRef<TcxGridViewInfo> TcxCustomGrid::GetViewInfoClass() const {
  return ClassOf<TcxGridViewInfo>();
}
ClassRef<TcxGridRootLevel> TcxCustomGrid::GetRootLevelClass() const {
  return ClassOf<TcxGridRootLevel>();
}
ClassRef<TcxGridLevelTabs> TcxCustomGrid::GetLevelTabsClass() const {
  return ClassOf<TcxGridLevelTabs>();
}

void TcxCustomGrid::CreateHandlers() {
  FController = GetControllerClass().New(this);
  FPainter = GetPainterClass().New(this);
  FViewInfo = GetViewInfoClass().New(this);
}

void TcxCustomGrid::DestroyHandlers() {
  FViewInfo.reset();
  FPainter.reset();
  FController.reset();
}

// Levels.

TcxGridLevelOptions* TcxCustomGrid::GetRootLevelOptions() const { return FRootLevel->GetOptions(); }

TcxGridLevelStyles* TcxCustomGrid::GetRootLevelStyles() const { return FRootLevel->GetStyles(); }

void TcxCustomGrid::SetLevelTabs(const TcxGridLevelTabs* value) { FLevelTabs->Assign(value); }

void TcxCustomGrid::SetActiveLevel(TcxGridLevel* level) {
  if (level == FActiveLevel) return;
  if (!level) {
    level = FRootLevel ? FRootLevel->GetFirstVisibleChild() : nullptr;
  } else if (!level->GetVisible()) {
    return;
  }
  FActiveLevel = level;
  // The layout raises handlers, which may free the grid.
  Link<TcxCustomGrid> alive(this);
  SizeChanged();
  if (!alive) return;
  if (!IsLoading() && FActiveLevel) {
    DoActiveTabChanged(FActiveLevel);
    if (!alive) return;
  }
  SetFocusedView(GetActiveView());
}

bool TcxCustomGrid::TabsDependOnData() const {
  const TcxGridLevelOptions* options = GetRootLevelOptions();
  return options->GetDetailTabsPosition() != dtpNone && !options->GetTabsForEmptyDetails();
}

// Views.

TcxCustomGridView* TcxCustomGrid::GetActiveView() const {
  return FActiveLevel ? FActiveLevel->GetGridView() : nullptr;
}

void TcxCustomGrid::AddView(TcxCustomGridView* view) {
  // The view's control setter comes back here.
  if (view->GetControl() != this) return view->SetControl(this);
  if (HasItem(FViews, view)) return;
  FViews.push_back(view);
  if (TcxCustomDataController* data = view->GetDataController()) {
    data->SetMasterRelationAsTemplate(nullptr, true);
  }
}

void TcxCustomGrid::RemoveView(TcxCustomGridView* view) {
  std::erase(FViews, view);
  DropChangesOf(view);
}

// From the queue and from every batch under way; the change that is running has left its list.
void TcxCustomGrid::DropChangesOf(const TcxCustomGridView* view) {
  const auto concerns = [view](const std::unique_ptr<TcxCustomGridChange>& change) {
    const auto* viewChange = dynamic_cast<const TcxCustomGridViewChange*>(change.get());
    return viewChange && viewChange->GetGridView() == view;
  };
  std::erase_if(FChanges, concerns);
  for (Changes* batch : FRunningBatches) {
    for (auto& change : *batch) {
      if (change && concerns(change)) change.reset();
    }
  }
}

void TcxCustomGrid::AddChildComponent(TcxControlChildComponent* child) {
  Inherited::AddChildComponent(child);
  if (auto* view = dynamic_cast<TcxCustomGridView*>(child)) AddView(view);
}

void TcxCustomGrid::RemoveChildComponent(TcxControlChildComponent* child) {
  Inherited::RemoveChildComponent(child);
  if (auto* view = dynamic_cast<TcxCustomGridView*>(child)) RemoveView(view);
}

// Focus.

void TcxCustomGrid::SetFocusedView(TcxCustomGridView* view) {
  if (view && !view->GetCanBeShown()) return;
  if (view == FFocusedView) return;
  Link<TcxCustomGridView> previous(FFocusedView.get());
  if (!IsDestroying() && !IsDesigning()) {
    if ((!view && GetActiveView()) || (view && view->InDestroyingState())) {
      view = FindReplacementView(previous);
      if (view == FFocusedView) return;
    }
  }
  Link<TcxCustomGrid> alive(this);
  FFocusedView = view;
  Link<TcxCustomGridView> focused(view);
  if (previous) {
    const bool wasFocused = IsFocused();
    try {
      previous->FocusChanged(false);
    } catch (...) {
      if (alive) FFocusedView = previous.get();
      throw;
    }
    if (!alive) return;
    if (wasFocused && !IsFocused() && !IsDestroying() && CanTakeFocus()) SetFocus();
  }
  if (focused) {
    focused->FocusChanged(true);
    if (!alive) return;
    if (focused && focused->GetLevel()) focused->GetLevel()->SetActive(true);
  } else if (IsFocused() && !IsDestroying() && CanTakeFocus()) {
    SetFocus();
  }
  if (!alive) return;
  DoFocusedViewChanged(previous, focused);
}

TcxCustomGridView* TcxCustomGrid::FindReplacementView(TcxCustomGridView* oldView) const {
  const auto usable = [](TcxCustomGridView* view) {
    return view && !view->InDestroyingState() && view->GetCanBeShown();
  };
  if (oldView) {
    for (TcxCustomGridView* master = oldView->GetMasterGridView(); master;
         master = master->GetMasterGridView()) {
      if (usable(master)) return master;
    }
  }
  for (TcxGridLevel* level : FRootLevel->GetChildLevels()) {
    if (usable(level->GetGridView())) return level->GetGridView();
  }
  return nullptr;
}

void TcxCustomGrid::DoFocusedViewChanged(TcxCustomGridView* prevView, TcxCustomGridView* view) {
  if (IsDestroying()) return;
  Link<TcxCustomGrid> alive(this);
  RefreshNavigators();
  if (!alive) return;
  OnFocusedViewChanged(this, prevView, view);
}

void TcxCustomGrid::RefreshNavigators() { FNavigatorNotifier.RefreshNavigators(); }

void TcxCustomGrid::CheckFocusedView() {
  if (!FFocusedView || FFocusedView->GetCanBeShown()) return;
  TcxCustomGridView* active = GetActiveView();
  if (active && active->GetCanBeShown()) {
    active->SetFocused(true);
  } else {
    SetFocusedView(nullptr);
  }
}

void TcxCustomGrid::SetSiteFocused(bool value) {
  if (IsDestroying()) return;
  if (value ? FSiteFocused : IsFocused()) return;
  FSiteFocused = value;
  FController->ControlFocusChanged();
}

void TcxCustomGrid::FocusNextControl(bool forward) {
  if (!IsFocused()) return;
  TCustomForm* form = GetParentForm(this);
  if (!form || !form->HandleAllocated()) return;
  PostMessageW(form->GetHandle(), WM_NEXTDLGCTL, forward ? 0 : 1, 0);
}

void TcxCustomGrid::SetTabStop(bool value) {
  FTabStop = value;
  if (FFocusedView) FFocusedView->SetTabStop(value);
}

bool TcxCustomGrid::IsFocused() const {
  if (Inherited::IsFocused()) return true;
  const TCustomForm* form = GetParentForm(this);
  TWinControl* active = form ? form->GetActiveControl() : nullptr;
  if (!active || active == this || !ContainsControl(active) || !active->Focused()) return false;
  const auto* control = dynamic_cast<const TcxControl*>(active);
  return !control || control->IsFocused();
}

void TcxCustomGrid::FocusChanged() {
  Inherited::FocusChanged();
  if (IsDestroying() || !Focused() || !FFocusedView) return;
  FFocusedView->FocusChanged(true);
}

// The change queue.

void TcxCustomGrid::UnlockChanges() {
  if (FChangeLockCount == 0) return;
  if (--FChangeLockCount > 0) return;
  RunChanges(std::exchange(FChanges, {}));
}

void TcxCustomGrid::CancelChanges() {
  if (FChangeLockCount == 0) return;
  if (--FChangeLockCount > 0) return;
  FChanges.clear();
}

void TcxCustomGrid::Changed(std::unique_ptr<TcxCustomGridChange> change) {
  if (!change) return;
  if (change->CanPostpone() && IsChangeLocked()) {
    FChanges.push_back(std::move(change));
  } else {
    DoChange(*change);
  }
}

void TcxCustomGrid::DoChange(TcxCustomGridChange& change) {
  if (IsDestroying() || change.IsObsolete()) return;
  change.Execute(this);
}

void TcxCustomGrid::RunChanges(Changes changes) {
  Changes work;
  for (auto& change : changes) {
    if (change->IsObsolete()) continue;
    const bool duplicate =
        change->CanDropDuplicate() && std::ranges::any_of(work, [&](const auto& earlier) {
          return earlier->IsSameChange(*change);
        });
    if (!duplicate) work.push_back(std::move(change));
  }
  changes.clear();
  for (size_t i = 0; i < work.size();) {
    const bool covered =
        std::any_of(work.begin() + static_cast<std::ptrdiff_t>(i) + 1, work.end(),
                    [&](const auto& later) { return work[i]->IsCoveredBy(*later); });
    if (covered) {
      work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  for (size_t i = work.size(); i-- > 0;) {
    const bool covered =
        std::any_of(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(i),
                    [&](const auto& earlier) { return work[i]->IsCoveredBy(*earlier); });
    if (covered) work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (work.empty()) return;
  if (work.size() == 1) {
    DoChange(*work.front());
    return;
  }

  // A handler that a change calls may free views or records, and with them the changes after it.
  Link<TcxCustomGrid> alive(this);
  FRunningBatches.push_back(&work);
  LockChanges();
  try {
    for (auto& slot : work) {
      const std::unique_ptr<TcxCustomGridChange> change = std::move(slot);
      if (!change) continue;
      if (!change->CanRunInBatch()) {
        // What the earlier changes queued runs first.
        UnlockChanges();
        if (!alive) return;
      }
      DoChange(*change);
      if (!alive) return;
      if (FChangeLockCount == 0) LockChanges();
    }
  } catch (...) {
    if (alive) {
      std::erase(FRunningBatches, &work);
      UnlockChanges();
    }
    throw;
  }
  std::erase(FRunningBatches, &work);
  UnlockChanges();
}

void TcxCustomGrid::LayoutChanged() {
  if (IsLoading()) return;
  Changed(std::make_unique<TcxGridLayoutChange>(nullptr));
}

void TcxCustomGrid::SizeChanged() {
  if (IsLoading()) return;
  Changed(std::make_unique<TcxGridSizeChange>(nullptr, false, false));
}

void TcxCustomGrid::DataLayoutChanged() {
  if (TabsDependOnData()) LayoutChanged();
}

void TcxCustomGrid::RefreshViews(bool recalculate) {
  if (IsDestroying()) return;
  if (recalculate) {
    LayoutChanged();
  } else {
    Invalidate();
  }
  const auto refresh = [recalculate](TcxCustomGridView* view, const auto& self) -> void {
    Link<TcxCustomGridView> alive(view);
    view->RefreshAll(recalculate);
    if (!alive || !view->GetLevel()) return;
    for (TcxGridLevel* child : view->GetLevel()->GetVisibleChildren()) {
      if (child->GetGridView()) self(child->GetGridView(), self);
    }
  };
  if (TcxCustomGridView* active = GetActiveView()) refresh(active, refresh);
}

// The designer.

void TcxCustomGrid::SetDesigner(IcxGridDesigner* designer) { FDesigner = designer; }

void TcxCustomGrid::DesignerModified() {
  if (FDesigner) FDesigner->Modified();
}

// IcxNavigator

IcxNavigator* TcxCustomGrid::GetFocusedNavigator() const {
  return dynamic_cast<IcxNavigator*>(FFocusedView.get());
}

bool TcxCustomGrid::CanAppendRecord() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->CanAppendRecord();
}
bool TcxCustomGrid::CanDeleteRecord() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->CanDeleteRecord();
}
bool TcxCustomGrid::CanEditRecord() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->CanEditRecord();
}
bool TcxCustomGrid::CanInsertRecord() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->CanInsertRecord();
}
bool TcxCustomGrid::IsDataActive() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->IsDataActive();
}
bool TcxCustomGrid::IsAtFirstRecord() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->IsAtFirstRecord();
}
bool TcxCustomGrid::IsAtLastRecord() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->IsAtLastRecord();
}
bool TcxCustomGrid::IsEditingRecord() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->IsEditingRecord();
}
bool TcxCustomGrid::HasBookmark() {
  IcxNavigator* navigator = GetFocusedNavigator();
  return navigator && navigator->HasBookmark();
}
void TcxCustomGrid::DropBookmark() {
  if (IcxNavigator* navigator = GetFocusedNavigator()) navigator->DropBookmark();
}
void TcxCustomGrid::ExecuteButtonAction(int buttonIndex) {
  if (IcxNavigator* navigator = GetFocusedNavigator()) navigator->ExecuteButtonAction(buttonIndex);
}

// TcxControl

void TcxCustomGrid::Paint() {
  Inherited::Paint();
  FPainter->PaintAll();
}

TCursor TcxCustomGrid::GetCursor(int x, int y) {
  // The window may still ask while the grid is being freed, after its controller has gone.
  if (!FController) return Inherited::GetCursor(x, y);
  const TCursor cursor = FController->GetCursor(x, y);
  return cursor == crDefault ? Inherited::GetCursor(x, y) : cursor;
}

void TcxCustomGrid::CancelMouseOperations() {
  Inherited::CancelMouseOperations();
  if (TcxCustomGridView* view = GetActiveView()) view->GetController()->CancelMouseOperations();
}

void TcxCustomGrid::BoundsChanged() {
  SizeChanged();
  Inherited::BoundsChanged();
}

void TcxCustomGrid::LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) {
  Inherited::LookAndFeelChanged(sender, changed);
  for (TcxCustomGridView* view : std::vector(FViews)) view->LookAndFeelChanged();
  SizeChanged();
}

bool TcxCustomGrid::GetDesignHitTest(int x, int y, TShiftState shift) {
  if (Inherited::GetDesignHitTest(x, y, shift)) return true;
  if (!shift.Contains(ssLeft)) return false;
  TcxCustomGridHitTest* hitTest = FViewInfo->GetHitTest(x, y);
  return hitTest && hitTest->GetHitTestCode() == htTab;
}

// TControl

void TcxCustomGrid::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && FViewInfo->GetTopSite() &&
      FViewInfo->GetTopSite()->ProcessDialogChar(static_cast<wchar_t>(message.WParam))) {
    message.Result = 1;
    return;
  }
  // The level tabs paint within the grid's paint, and their drawing handler may free the grid or
  // its form: the paint, the platform's part of it included, finishes with the whole grid and the
  // levels that its tabs show first.
  std::optional<DeferGridFreeing> paintDeferral;
  if (message.Msg == WM_PAINT || message.Msg == WM_PRINTCLIENT) paintDeferral.emplace(this);
  Inherited::Dispatch(message);
}

void TcxCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Link<TcxCustomGrid> alive(this);
  Inherited::MouseDown(button, shift, x, y);
  if (alive) FController->MouseDown(button, shift, x, y);
}

void TcxCustomGrid::MouseMove(TShiftState shift, int x, int y) {
  Link<TcxCustomGrid> alive(this);
  Inherited::MouseMove(shift, x, y);
  if (alive) FController->MouseMove(shift, x, y);
}

void TcxCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Link<TcxCustomGrid> alive(this);
  Inherited::MouseUp(button, shift, x, y);
  if (alive) FController->MouseUp(button, shift, x, y);
}

void TcxCustomGrid::DoStartDrag(Owned<TDragObject>& dragObject) {
  Inherited::DoStartDrag(dragObject);
  FController->StartDrag(dragObject);
}

void TcxCustomGrid::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  Link<TcxCustomGrid> alive(this);
  Inherited::DragOver(source, x, y, state, accept);
  if (alive) FController->DragOver(source, x, y, state, accept);
}

void TcxCustomGrid::DoEndDrag(TObject* target, int x, int y) {
  FController->EndDrag(target, x, y);
  Inherited::DoEndDrag(target, x, y);
}

// TComponent

void TcxCustomGrid::SetName(std::wstring_view name) {
  const std::wstring oldName = GetName();
  Inherited::SetName(name);
  if (GetName() == oldName) return;
  std::vector<TComponent*> items(FViews.begin(), FViews.end());
  const auto collect = [&items](const TcxGridLevel& level, const auto& self) -> void {
    for (TcxGridLevel* child : level.GetChildLevels()) {
      if (!child->GetName().empty()) items.push_back(child);
      self(*child, self);
    }
  };
  collect(*FRootLevel, collect);
  cxRenameOwnedComponentsByPrefix(*this, oldName, items);
}

std::vector<TComponent*> TcxCustomGrid::GetChildren(TComponent* root) {
  std::vector<TComponent*> children = Inherited::GetChildren(root);
  for (TcxCustomGridView* view : FViews) {
    if (view->GetOwner() == root) children.push_back(view);
  }
  for (TcxGridLevel* level : FRootLevel->GetChildLevels()) {
    if (level->GetOwner() == root) children.push_back(level);
  }
  return children;
}

void TcxCustomGrid::SetChildOrder(TComponent* child, int order) {
  Inherited::SetChildOrder(child, order);
  if (auto* level = dynamic_cast<TcxGridLevel*>(child)) {
    FRootLevel->MoveChild(level, order - GetViewCount());
  }
}

void TcxCustomGrid::Loaded() {
  Inherited::Loaded();
  LockChanges();
  try {
    LayoutChanged();
  } catch (...) {
    UnlockChanges();
    throw;
  }
  UnlockChanges();
}

// TcxGrid

void TcxGrid::Publish(PropertyTable<Self>& table) {
  table.Expose(kLayoutProperties);
  table.Expose(kBevelProperties);
  table.Expose({"BorderWidth", "BorderStyle", "DragCursor", "DragKind", "DragMode", "Enabled"});
  table.Expose(kFontProperties);
  table.Expose({"LookAndFeel", "PopupMenu", "TabOrder", "Visible"});
  table.Redefine("BorderStyle").Default(cxcbsDefault);
  table.Add("TabStop", &Self::GetTabStop, &Self::SetTabStop).Default(true);
  table.Add("DragOpening", &Self::GetDragOpening, &Self::SetDragOpening).Default(true);
  table.Add("DragOpeningWaitTime", &Self::GetDragOpeningWaitTime, &Self::SetDragOpeningWaitTime)
      .Default(kDefaultDragOpeningWaitTime);
  table.Add("LevelTabs", &Self::GetLevelTabs, &Self::SetLevelTabs);
  table.Add("RootLevelOptions", &Self::GetRootLevelOptions, [](Self&, TcxGridLevelOptions*) {});
  table.Add("RootLevelStyles", &Self::GetRootLevelStyles, [](Self&, TcxGridLevelStyles*) {});
  table.Add("RootLevelStylesEvents", &Self::RootLevelStylesEvents);
  table.Add("OnActiveTabChanged", &Self::OnActiveTabChanged);
  table.Add("OnFocusedViewChanged", &Self::OnFocusedViewChanged);
  table.Add("OnLayoutChanged", &Self::OnLayoutChanged);
  table.Expose({"OnContextPopup", "OnEnter", "OnExit", "OnResize"});
  table.Expose(kDragEvents);
  table.Expose({"OnMouseEnter", "OnMouseLeave"});
}

}  // namespace trovana::ui
