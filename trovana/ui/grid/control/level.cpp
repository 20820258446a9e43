#include "trovana/ui/grid/control/level.h"

#include <algorithm>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_data.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridLevel)
TROVANA_DEFINE_CLASS(TcxGridRootLevel)

namespace {

// Holds the grid's changes back while the tree changes, so that they run once.
class [[nodiscard]] GridChangeLock {
 public:
  explicit GridChangeLock(TcxCustomGrid* grid) : FGrid(grid) {
    if (FGrid) FGrid->LockChanges();
  }
  GridChangeLock(const GridChangeLock&) = delete;
  GridChangeLock& operator=(const GridChangeLock&) = delete;
  // Unlocking runs the queue, which may raise: that is done in Release, not here.
  ~GridChangeLock() {
    if (FGrid && !FReleased) FGrid->CancelChanges();
  }
  void Release() {
    FReleased = true;
    if (FGrid) FGrid->UnlockChanges();
  }

 private:
  Link<TcxCustomGrid> FGrid;
  bool FReleased = false;
};

}  // namespace

void TcxGridLevel::Publish(PropertyTable<Self>& table) {
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Add("GridView", &Self::GetGridView, &Self::SetGridView);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("MaxDetailHeight", &Self::GetMaxDetailHeight, &Self::SetMaxDetailHeight).Default(0);
  table.Add("Options", &Self::GetOptions, &Self::SetOptions);
  table.Add("Styles", &Self::GetStyles, &Self::SetStyles);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);
  table.Add("StylesEvents", &Self::StylesEvents);
  table.Add("OnGetGridView", &Self::OnGetGridView);
}

void TcxGridLevel::Create(TComponent* owner) {
  Inherited::Create(owner);
  FOptions = GetOptionsClass().New(this);
  FStyles = GetStylesClass().New(this);
}

void TcxGridLevel::Destroy() {
  while (!FChildren.empty()) {
    TcxGridLevel* child = FChildren.back();
    child->Free();
    std::erase(FChildren, child);  // Should the child not have left by itself.
  }
  SetGridView(nullptr);
  if (FParentLevel) FParentLevel->RemoveChild(this);
  FVisibleChildren.clear();
  FStyles.reset();
  FOptions.reset();
  Inherited::Destroy();
}

ClassRef<TcxGridLevelOptions> TcxGridLevel::GetOptionsClass() const {
  return ClassOf<TcxGridLevelOptions>();
}

ClassRef<TcxGridLevelStyles> TcxGridLevel::GetStylesClass() const {
  return ClassOf<TcxGridLevelStyles>();
}

ClassRef<TcxGridLevelOptions> TcxGridRootLevel::GetOptionsClass() const {
  return ClassOf<TcxGridRootLevelOptions>();
}

// The view.

void TcxGridLevel::SetGridView(TcxCustomGridView* view) {
  if (view == FGridView) return;
  // The focus moves as the view goes, or as the details that its relations close go, and the
  // handlers of that may free the grid, with its levels and views, or the form.
  const KeepAlive pin(this);
  if (view && view->GetLevel() && view->GetLevel() != this) {
    // The level that holds the view lets go of it first, and the handlers of that may free the
    // view too: a view that went is not taken.
    const Link<TcxCustomGridView> taken(view);
    view->GetLevel()->SetGridView(nullptr);
    if (pin.IsFreed() || !taken) return;
  }

  TcxCustomGrid* grid = FGrid;
  TcxCustomGridView* focusedBefore = grid ? grid->GetFocusedView() : nullptr;
  // Where the focus goes depends on the views as they were before any handler ran: only compared.
  const TcxCustomGridView* const viewBefore = FGridView;
  Link<TcxCustomGridView> oldView(FGridView);
  if (oldView) {
    oldView->BeginUpdate();
    for (TcxGridLevel* child : FChildren) {
      child->FreeRelation();
      if (pin.IsFreed()) return;
      if (!oldView) break;
    }
    // A view that such a handler freed has left this level already, and its lock with it.
    if (oldView) {
      // What the handlers changed in the view meanwhile reaches the view's own handlers here, and
      // they may free the view, this level, the grid or the form.
      oldView->CancelUpdate();
      if (pin.IsFreed()) return;
      if (oldView) oldView->SetLevel(nullptr);
    }
  }

  FGridView = view;
  const Link<TcxCustomGridView> newView(view);
  if (view && grid && view->GetControl() != grid) {
    // A view that joins the grid becomes a template of no master, which orders its records anew,
    // and the handlers of that may free the view, this level, the grid or the form. A view that
    // went is not taken: the level is left without one.
    view->SetControl(grid);
    if (pin.IsFreed()) return;
    if (!newView) FGridView = view = nullptr;
  }
  if (FParentLevel) FParentLevel->RebuildVisibleChildren();

  if (view) view->BeginUpdate();
  try {
    if (oldView) oldView->GetDataController()->SetMasterRelationAsTemplate(nullptr, true);
    // The old view's records are ordered and laid out anew, and the handlers of that may free the
    // grid, with this level and the new view, or the form.
    if (pin.IsFreed()) {
      if (newView) newView->EndUpdate();
      return;
    }
    if (view) {
      view->SetLevel(this);
      UpdateRelation(FVisible, !IsTop());
      for (TcxGridLevel* child : FChildren) child->CreateRelation();
    }
    Changed(false);
  } catch (...) {
    if (view) view->EndUpdate();
    throw;
  }
  if (view) view->EndUpdate();
  // The new view's rows are built as its update ends, and their handlers may free the view, this
  // level, the grid or the form.
  if (pin.IsFreed()) return;

  if (view) {
    // When the old view had the focus, or there was neither a focused view nor an old view.
    if (newView && focusedBefore == viewBefore) newView->SetFocused(true);
  } else if (oldView) {
    const ScopedValue leaving(oldView->FLeavingWithLevel, IsDestroying(), oldView.get());
    oldView->SetFocused(false);
  }
  if (pin.IsFreed()) return;
  if (oldView && oldView->GetStorageControl() &&
      oldView->GetControl() != oldView->GetStorageControl()) {
    oldView->SetControl(oldView->GetStorageControl());
  }
  DesignerModified();
}

Owned<TcxCustomGridView> TcxGridLevel::CreateDetailView(TcxCustomDataRelation* relation,
                                                        int masterRecordIndex) {
  TcxCustomGridView* view = FGridView;
  if (OnGetGridView) {
    TcxCustomGridRecord* masterRecord = nullptr;
    TcxCustomDataController* master = relation ? relation->GetDataController() : nullptr;
    if (auto* masterView =
            master ? dynamic_cast<TcxCustomGridView*>(master->GetOwner()) : nullptr) {
      if (TcxCustomGridViewData* data = masterView->GetViewData()) {
        masterRecord = data->GetRecordByRecordIndex(masterRecordIndex);
      }
    }
    OnGetGridView(this, masterRecord, view);
  }
  if (!view || !FVisible || !FGrid) return nullptr;

  Owned<TcxCustomGridView> clone =
      ClassOf(*view).NewWith(&TcxCustomGridView::CreateForControl, FGrid.get(), false);
  // The copy of the pattern, and the end of the clone's update, raise handlers of the clone's items
  // and the clone, which may free the grid, and the clone with it, or the form, and this level and
  // the pattern with it. The pattern, its items and the grid wait until the clone is made, so that
  // the copy reads a whole pattern; once this level has gone, the clone joins no master record and
  // goes.
  const Link<TcxGridLevel> level(this);
  const Link<TcxCustomGridView> alive(clone.get());
  const Link<TcxCustomGridView> pattern(view);
  {
    const DeferViewFreeing deferral(view);
    clone->BeginUpdate();
    try {
      clone->AssignPattern(view);
      if (level) JoinDetailView(*clone, view, relation, masterRecordIndex);
    } catch (...) {
      clone->CancelUpdate();
      throw;
    }
    clone->CancelUpdate();
  }
  if (!alive) {
    static_cast<void>(clone.release());  // Its Free has run.
    return nullptr;
  }
  if (!pattern || !level) return nullptr;
  view->AddClone(clone.get());
  return clone;
}

void TcxGridLevel::JoinDetailView(TcxCustomGridView& clone, TcxCustomGridView* pattern,
                                  TcxCustomDataRelation* relation, int masterRecordIndex) {
  TcxCustomDataRelationList& relations = clone.GetDataController()->GetRelations();
  relations.BeginUpdate();
  try {
    relations.Assign((FGridView ? FGridView : pattern)->GetDataController()->GetRelations());
    // Joining the grid made the controller a template; for one master record it is none.
    clone.GetDataController()->SetMasterRelationAsTemplate(nullptr, false);
    clone.GetDataController()->SetMasterRelation(relation, masterRecordIndex);
  } catch (...) {
    relations.EndUpdate();
    throw;
  }
  relations.EndUpdate();
  clone.SetLevel(this);
}

void TcxGridLevel::CreateRelation() {
  if (FParentLevel && FParentLevel->FGridView && !FRelation) {
    FRelation = FParentLevel->FGridView->GetDataController()->GetRelations().Add(this);
  }
  if (FGridView) UpdateRelation(FVisible, FGridView->GetDataController()->IsDetailTemplate());
}

void TcxGridLevel::FreeRelation() {
  TcxCustomDataRelation* relation = FRelation;
  FRelation = nullptr;
  if (relation) relation->Free();
}

void TcxGridLevel::UpdateRelation(bool visible, bool isTemplate) {
  if (!FGridView) return;
  TcxCustomDataController* data = FGridView->GetDataController();
  if (visible) {
    data->SetMasterRelationAsTemplate(FRelation, isTemplate);
  } else {
    data->SetMasterRelationAsTemplate(nullptr, true);
  }
}

// The tab.

void TcxGridLevel::SetCaption(std::wstring_view value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed(true);
  DesignerModified();
}

std::wstring TcxGridLevel::GetDisplayCaption() const { return cxStripHotkeyPrefixes(FCaption); }

void TcxGridLevel::SetImageIndex(int value) {
  value = std::max(value, -1);
  if (value == FImageIndex) return;
  FImageIndex = value;
  Changed(true);
}

bool TcxGridLevel::IsActive() const { return FGrid && FGrid->GetActiveLevel() == this; }

void TcxGridLevel::SetActive(bool value) {
  if (value == IsActive() || !FGrid) return;
  if (!value) {
    FGrid->SetActiveLevel(nullptr);
  } else if (IsTop()) {
    FGrid->SetActiveLevel(this);
  }
}

void TcxGridLevel::SetMaxDetailHeight(int value) {
  value = std::max(value, 0);
  if (value == FMaxDetailHeight) return;
  FMaxDetailHeight = value;
  Changed(true);
}

void TcxGridLevel::CheckHeight(int& height) const {
  height = std::max(height, 0);
  if (FMaxDetailHeight != 0 && FMaxDetailHeight < height) height = FMaxDetailHeight;
}

void TcxGridLevel::Changed(bool sizeAffected) {
  if (!FGrid) return;
  if (sizeAffected) {
    FGrid->SizeChanged();
  } else {
    FGrid->LayoutChanged();
  }
}

// Visibility.

void TcxGridLevel::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  if (value && FGridView) UpdateRelation(true, !IsTop());
  if (FParentLevel) FParentLevel->VisibleChildrenChanged(this);
  Link<TcxGridLevel> alive(this);
  if (!value) {
    SetActive(false);
  } else if (FGrid && !FGrid->GetActiveLevel()) {
    SetActive(true);
  }
  if (!alive) return;
  Changed(true);
  if (FGrid) FGrid->CheckFocusedView();
  if (!alive) return;
  if (!value && FGridView) UpdateRelation(false, !IsTop());
  DesignerModified();
}

bool TcxGridLevel::IsVisibleInTree() const {
  return FVisible && (!FParentLevel || FParentLevel->IsVisibleInTree());
}

bool TcxGridLevel::IsActuallyVisible() const {
  if (IsRoot()) return true;
  if (!FVisible || (IsTop() && !IsActive())) return false;
  return !FParentLevel || FParentLevel->IsActuallyVisible();
}

void TcxGridLevel::VisibleChildrenChanged(TcxGridLevel* child) {
  const int oldCount = GetVisibleCount();
  RebuildVisibleChildren();
  if (FGridView) FGridView->VisibleDetailsChanged(child, oldCount, GetVisibleCount());
}

void TcxGridLevel::RebuildVisibleChildren() {
  FVisibleChildren.clear();
  for (TcxGridLevel* child : FChildren) {
    if (child->FVisible) FVisibleChildren.push_back(child);
  }
}

// The tree.

bool TcxGridLevel::IsRoot() const { return Is<TcxGridRootLevel>(this); }

int TcxGridLevel::GetIndex() const {
  return FParentLevel ? IndexOfItem(FParentLevel->FChildren, this) : -1;
}

TcxGridLevel* TcxGridLevel::GetFirstVisibleChild() const {
  if (FVisibleChildren.empty() || (FGrid && FGrid->IsDestroying())) return nullptr;
  return FVisibleChildren.front();
}

void TcxGridLevel::SetGrid(TcxCustomGrid* grid) {
  FGrid = grid;
  for (TcxGridLevel* child : FChildren) child->SetGrid(grid);
}

bool TcxGridLevel::LiesWithin(const TcxGridLevel* level) const {
  for (const TcxGridLevel* parent = this; parent; parent = parent->FParentLevel) {
    if (parent == level) return true;
  }
  return false;
}

void TcxGridLevel::AddChild(TcxGridLevel* level) {
  if (!level || level->FParentLevel == this) return;
  if (LiesWithin(level) || level->IsRoot()) {
    throw EInvalidOperation(cxGetLocalizedResString(scxGridRecursiveLevels));
  }
  if (level->FParentLevel) level->FParentLevel->RemoveChild(level);
  GridChangeLock lock(FGrid);
  FChildren.push_back(level);
  level->SetGrid(FGrid);
  level->FParentLevel = this;
  if (level->FGridView && FGrid && level->FGridView->GetControl() != FGrid) {
    level->FGridView->SetControl(FGrid);
  }
  RebuildVisibleChildren();
  level->CreateRelation();
  if (IsRoot() && FGrid && !FGrid->GetActiveLevel()) FGrid->SetActiveLevel(GetFirstVisibleChild());
  Changed(true);
  lock.Release();
  DesignerModified();
}

void TcxGridLevel::RemoveChild(TcxGridLevel* level) {
  if (!level || level->FParentLevel != this) return;
  GridChangeLock lock(FGrid);
  std::erase(FChildren, level);
  std::erase(FVisibleChildren, level);
  level->FParentLevel = nullptr;
  level->FreeRelation();
  level->SetActive(false);
  Changed(true);
  lock.Release();
  DesignerModified();
}

void TcxGridLevel::MoveChild(TcxGridLevel* level, int index) {
  const int from = IndexOfItem(FChildren, level);
  if (from < 0) return;
  index = std::clamp(index, 0, GetCount() - 1);
  MoveItemTo(FChildren, from, index);
  RebuildVisibleChildren();
  if (FGridView && level->FRelation) {
    FGridView->GetDataController()->GetRelations().Move(level->FRelation->GetIndex(), index);
  }
  Changed(true);
  DesignerModified();
}

void TcxGridLevel::DesignerModified() {
  if (FGrid) FGrid->DesignerModified();
}

// TComponent

void TcxGridLevel::SetName(std::wstring_view name) {
  Inherited::SetName(name);
  DesignerModified();
}

TComponent* TcxGridLevel::GetParentComponent() const {
  if (IsTop()) return FGrid;
  return FParentLevel;
}

void TcxGridLevel::SetParentComponent(TComponent* parent) {
  Inherited::SetParentComponent(parent);
  if (auto* grid = dynamic_cast<TcxCustomGrid*>(parent)) {
    grid->GetRootLevel()->AddChild(this);
  } else if (auto* level = dynamic_cast<TcxGridLevel*>(parent)) {
    level->AddChild(this);
  }
}

std::vector<TComponent*> TcxGridLevel::GetChildren(TComponent* root) {
  std::vector<TComponent*> children;
  for (TcxGridLevel* child : FChildren) {
    if (child->GetOwner() == root) children.push_back(child);
  }
  return children;
}

void TcxGridLevel::SetChildOrder(TComponent* child, int order) {
  if (auto* level = dynamic_cast<TcxGridLevel*>(child)) MoveChild(level, order);
}

}  // namespace trovana::ui
