#include "trovana/ui/grid/view/view.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/view/changes/change.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/options.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/styles.h"
#include "trovana/ui/grid/view/view_data.h"
#include "trovana/ui/grid/view/view_info.h"
#include "trovana/ui/grid/view/view_info_cache.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridView)

namespace {

constexpr wchar_t kVersionProperty[] = L"Version";
constexpr int kStoredVersion = 1;

}  // namespace

// Life.

void TcxCustomGridView::CreateForControl(TcxControl* control, bool assignOwner) {
  Inherited::CreateForControl(control, assignOwner);
  SetComponentStyle(GetComponentStyle() + csTransient);
}

void TcxCustomGridView::Initialize() {
  Inherited::Initialize();
  FSynchronization = true;
  CreateOptions();
  CreateHandlers();
}

DeferViewFreeing::DeferViewFreeing(TcxCustomGridView* view) {
  std::vector<TcxCustomGridView*> chain;
  for (; view; view = view->GetMasterGridView()) chain.push_back(view);
  if (chain.empty()) return;
  if (TcxCustomGrid* grid = chain.back()->GetControl()) FDeferrals.emplace_back(grid);
  for (auto each = chain.rbegin(); each != chain.rend(); ++each) {
    FDeferrals.emplace_back(*each);
    (*each)->DeferPartsFreeing(FDeferrals);
  }
}

DeferViewFreeing::~DeferViewFreeing() {
  while (!FDeferrals.empty()) FDeferrals.pop_back();
}

void TcxCustomGridView::Destroy() {
  Destroying();
  SetFocused(false);
  if (FPatternGridView) FPatternGridView->RemoveClone(this);
  for (TcxCustomGridView* clone : FClones) clone->FPatternGridView = nullptr;
  FClones.clear();
  if (FLevel && FLevel->GetGridView() == this) FLevel->SetGridView(nullptr);
  FLevel = nullptr;
  DestroyHandlers();
  DestroyOptions();
  Inherited::Destroy();
  // A handler may free the view while its update is locked: the grids that the update locked are
  // released all the same, once the view and its queued changes have left them.
  while (!FLockedGrids.empty()) {
    const Link<TcxCustomGrid> grid = FLockedGrids.back().get();
    FLockedGrids.pop_back();
    if (grid) grid->UnlockChanges();
  }
}

void TcxCustomGridView::CreateOptions() {
  FOptions.clear();
  FBackgroundBitmaps = Adopt(GetBackgroundBitmapsClass().New(this));
  FOptionsBehavior = Adopt(GetOptionsBehaviorClass().New(this));
  FOptionsData = Adopt(GetOptionsDataClass().New(this));
  FOptionsSelection = Adopt(GetOptionsSelectionClass().New(this));
  FOptionsView = Adopt(GetOptionsViewClass().New(this));
  FStyles = Adopt(GetStylesClass().New(this));
}

void TcxCustomGridView::CreateHandlers() {
  FController = Adopt(GetControllerClass().New(this));
  FDataController = Adopt(GetDataControllerClass().New(this));
  InitDataController();
  FPainter = Adopt(GetPainterClass().New(this));
  FViewData = Adopt(GetViewDataClass().New(this));
  FViewInfo = Adopt(CreateViewInfo());
  if (ClassRef<TcxCustomGridViewInfoCache> cache = GetViewInfoCacheClass()) {
    FViewInfoCache = Adopt(cache.New(this));
  }
}

void TcxCustomGridView::InitDataController() {
  FDataController->OnUpdateControl = [this](const TcxUpdateControlInfo& info) {
    UpdateControl(info);
  };
}

Owned<TcxCustomGridViewInfo> TcxCustomGridView::CreateViewInfo() {
  return GetViewInfoClass().New(this);
}

// Each is taken from its field before it goes, so that nothing reaches it while it is freed.
void TcxCustomGridView::DestroyHandlers() {
  FDataController.reset();
  FViewInfo.reset();
  FViewInfoCache.reset();
  FViewData.reset();
  FPainter.reset();
  FController.reset();
}

void TcxCustomGridView::DestroyOptions() {
  if (TcxControl* control = Inherited::GetControl(); control && FStyles) {
    control->RemoveFontListener(FStyles.get());
  }
  FStyles.reset();
  FOptionsView.reset();
  FOptionsSelection.reset();
  FOptionsData.reset();
  FOptionsBehavior.reset();
  FBackgroundBitmaps.reset();
  FOptions.clear();
}

ClassRef<TcxCustomGridBackgroundBitmaps> TcxCustomGridView::GetBackgroundBitmapsClass() const {
  return ClassOf<TcxCustomGridBackgroundBitmaps>();
}
ClassRef<TcxCustomGridOptionsBehavior> TcxCustomGridView::GetOptionsBehaviorClass() const {
  return ClassOf<TcxCustomGridOptionsBehavior>();
}
ClassRef<TcxCustomGridOptionsData> TcxCustomGridView::GetOptionsDataClass() const {
  return ClassOf<TcxCustomGridOptionsData>();
}
ClassRef<TcxCustomGridOptionsSelection> TcxCustomGridView::GetOptionsSelectionClass() const {
  return ClassOf<TcxCustomGridOptionsSelection>();
}
ClassRef<TcxCustomGridOptionsView> TcxCustomGridView::GetOptionsViewClass() const {
  return ClassOf<TcxCustomGridOptionsView>();
}
ClassRef<TcxCustomGridViewStyles> TcxCustomGridView::GetStylesClass() const {
  return ClassOf<TcxCustomGridViewStyles>();
}

// Place in the grid.

TcxCustomGrid* TcxCustomGridView::GetControl() const {
  return dynamic_cast<TcxCustomGrid*>(Inherited::GetControl());
}

void TcxCustomGridView::SetControl(TcxControl* control) {
  TcxControl* oldControl = Inherited::GetControl();
  if (control == oldControl) return;
  if (oldControl && FStyles) oldControl->RemoveFontListener(FStyles.get());
  Inherited::SetControl(control);
  if (auto* oldGrid = dynamic_cast<TcxCustomGrid*>(oldControl)) oldGrid->RemoveView(this);
  if (!control) return;
  auto* grid = dynamic_cast<TcxCustomGrid*>(control);
  if (!FStorageControl) FStorageControl = grid;
  if (FStyles) control->AddFontListener(FStyles.get());
  if (grid) grid->AddView(this);
}

void TcxCustomGridView::SetLevel(TcxGridLevel* level) {
  if (level == FLevel) return;
  if (FLevel && FController) FController->EndCustomization(false);
  FLevel = level;
  if (FViewInfo) FViewInfo->UpdateVisibility(true);
}

bool TcxCustomGridView::GetCanBeShown() const {
  return CalculateVisible(FLevel && FLevel->IsVisibleInTree());
}

bool TcxCustomGridView::GetIsVisible() const {
  if (InDestroyingState()) return false;
  return CalculateVisible(FLevel && FLevel->IsActuallyVisible());
}

bool TcxCustomGridView::CalculateVisible(bool levelVisible) const {
  if (!levelVisible || IsPattern()) return false;
  if (!IsDetail()) return true;
  const TcxCustomGridView* master = GetMasterGridView();
  return master && master->GetIsVisible() && master->IsDetailVisible(this);
}

// Parts.

TcxGridSite* TcxCustomGridView::GetSite() const {
  return FViewInfo ? FViewInfo->GetSite() : nullptr;
}

TcxLookAndFeel* TcxCustomGridView::GetLookAndFeel() const {
  TcxCustomGrid* grid = GetControl();
  return grid ? grid->GetLookAndFeel() : nullptr;
}

const TcxCustomLookAndFeelPainter& TcxCustomGridView::LookAndFeelPainter() const {
  TcxCustomGrid* grid = GetControl();
  return grid ? grid->LookAndFeelPainter() : TcxStandardLookAndFeelPainter::Instance();
}

void TcxCustomGridView::AddOptions(TcxCustomGridOptions* options) {
  if (!HasItem(FOptions, options)) FOptions.push_back(options);
}

void TcxCustomGridView::RemoveOptions(TcxCustomGridOptions* options) {
  std::erase(FOptions, options);
}

void TcxCustomGridView::NotifyOptions(TComponent* component, TOperation operation) {
  for (TcxCustomGridOptions* options : std::vector(FOptions)) {
    options->Notification(component, operation);
  }
}

void TcxCustomGridView::UpdateCustomizationFormItems() {
  if (FController) FController->UpdateCustomizationFormItems();
}

// The update lock.

void TcxCustomGridView::BeginUpdate() {
  TcxCustomGrid* grid = GetControl();
  if (grid) grid->LockChanges();
  FLockedGrids.emplace_back(grid);
  ++FUpdateLockCount;
  if (FDataController) FDataController->BeginUpdate();
}

void TcxCustomGridView::EndUpdate() {
  // The grid that BeginUpdate locked is released whatever fails; it runs the queued changes.
  Link<TcxCustomGrid> grid = FLockedGrids.empty() ? nullptr : FLockedGrids.back().get();
  if (!FLockedGrids.empty()) FLockedGrids.pop_back();
  // The data controller's update ends in a rebuilding of the rows, whose handlers may free the
  // view; the grid is released all the same.
  const Link<TcxCustomGridView> alive(this);
  try {
    // Only the data controller's own update, begun by BeginUpdate, is ended.
    if (FDataController && IsUpdateLocked()) FDataController->EndUpdate();
    if (alive && IsUpdateLocked()) {
      if (FUpdateLockCount == 1 && FSynchronizationPending) SynchronizeClones(false);
      --FUpdateLockCount;
    }
  } catch (...) {
    if (alive && IsUpdateLocked()) --FUpdateLockCount;
    if (grid) grid->UnlockChanges();
    throw;
  }
  if (grid) grid->UnlockChanges();
}

void TcxCustomGridView::CancelUpdate() {
  Link<TcxCustomGrid> grid = FLockedGrids.empty() ? nullptr : FLockedGrids.back().get();
  if (!FLockedGrids.empty()) FLockedGrids.pop_back();
  // As in EndUpdate, the rebuilding of the rows may free the view; the grid's changes are discarded
  // all the same.
  const Link<TcxCustomGridView> alive(this);
  try {
    if (FDataController && IsUpdateLocked()) FDataController->EndUpdate();
  } catch (...) {
    if (alive && IsUpdateLocked() && --FUpdateLockCount == 0) FSynchronizationPending = false;
    if (grid) grid->CancelChanges();
    throw;
  }
  if (alive && IsUpdateLocked() && --FUpdateLockCount == 0) FSynchronizationPending = false;
  if (grid) grid->CancelChanges();
}

// Changes.

void TcxCustomGridView::Changed(TcxGridChangeScope scope) {
  if (FDataController && FDataController->IsProviderLocked()) return;
  TcxGridListenerLink alive(this);
  BeginUpdate();
  try {
    if (scope == gcsLayout) {
      LayoutChanged(true);
    } else if (scope == gcsSize) {
      SizeChanged(false, false);
    }
    SynchronizeClones(true);
  } catch (...) {
    if (alive) EndUpdate();
    throw;
  }
  EndUpdate();
  if (alive) ChangedNotify(scope);
}

void TcxCustomGridView::ChangedNotify(TcxGridChangeScope /*scope*/) {
  if (FController) FController->RefreshCustomizationForm();
}

void TcxCustomGridView::LayoutChanged(bool thisViewOnly) {
  PostChange(std::make_unique<TcxGridLayoutChange>(thisViewOnly ? this : nullptr));
}

bool TcxCustomGridView::SizeChanged(bool thisViewOnly, bool keepMaster) {
  if (!GetControl()) thisViewOnly = true;
  return PostChange(std::make_unique<TcxGridSizeChange>(this, keepMaster, thisViewOnly));
}

void TcxCustomGridView::BoundsChanged(bool thisViewOnly, bool keepMaster) {
  if (UseSizeChangeOnResize()) {
    SizeChanged(thisViewOnly, keepMaster);
  } else {
    LayoutChanged(thisViewOnly);
  }
}

void TcxCustomGridView::ViewChanged() { PostChange(std::make_unique<TcxGridViewChange>(this)); }

void TcxCustomGridView::ViewChangedRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  PostChange(std::make_unique<TcxGridViewChange>(this, rect));
}

void TcxCustomGridView::RefreshAll(bool recalculate) {
  if (IsPattern()) {
    ForEachClone([recalculate](TcxCustomGridView& clone) { clone.RefreshAll(recalculate); });
  } else if (recalculate) {
    LayoutChanged(true);
  } else {
    ViewChanged();
  }
}

bool TcxCustomGridView::PostChange(std::unique_ptr<TcxCustomGridChange> change) {
  if (IsLoading() || InDestroyingState() || !FViewInfo || FViewInfo->IsCalculating()) return false;
  if (TcxCustomGrid* grid = GetControl()) {
    grid->Changed(std::move(change));
  } else {
    change->Execute(nullptr);
  }
  return true;
}

bool TcxCustomGridView::CanProcessChanges() const {
  return GetControl() && (GetIsVisible() || IsPattern());
}

// Focus.

bool TcxCustomGridView::IsFocusedView() const {
  TcxCustomGrid* grid = GetControl();
  return grid && grid->GetFocusedView() == this;
}

void TcxCustomGridView::SetFocused(bool value) {
  TcxCustomGrid* grid = GetControl();
  if (!grid || value == IsFocusedView()) return;
  grid->SetFocusedView(value ? this : nullptr);
}

bool TcxCustomGridView::GetIsControlFocused() const { return GetControl()->IsFocused(); }

bool TcxCustomGridView::GetTabStopAllowed() const {
  TcxCustomGrid* grid = GetControl();
  return grid && grid->GetTabStop();
}

void TcxCustomGridView::SetTabStop(bool value) {
  if (TcxGridSite* site = GetSite()) site->SetTabStop(value && GetTabStopAllowed());
}

void TcxCustomGridView::FocusChanged(bool focused) {
  if (focused) {
    if (FDataController) FDataController->ViewActivated();
    if (FController) FController->SetFocus(true);
  } else if (FController) {
    FController->DoKillFocus();
  }
}

void TcxCustomGridView::LookAndFeelChanged() {
  ForEachClone([](TcxCustomGridView& clone) { clone.LookAndFeelChanged(); });
}

// Master and detail.

bool TcxCustomGridView::IsMaster() const {
  return FDataController && FDataController->GetRelations().GetCount() > 0;
}

bool TcxCustomGridView::IsDetail() const {
  return FDataController && FDataController->IsDetailMode();
}

TcxCustomGridView* TcxCustomGridView::GetMasterGridView() const {
  if (!IsDetail()) return nullptr;
  TcxCustomDataController* master = FDataController->GetMasterDataController();
  return master ? dynamic_cast<TcxCustomGridView*>(master->GetOwner()) : nullptr;
}

int TcxCustomGridView::GetMasterGridRecordIndex() const {
  return IsDetail() ? FDataController->GetMasterRecordIndex() : -1;
}

int TcxCustomGridView::GetMasterRowIndex() const {
  const int recordIndex = GetMasterGridRecordIndex();
  TcxCustomGridView* master = GetMasterGridView();
  if (recordIndex == -1 || !master) return -1;
  return master->GetDataController()->GetRowIndexByRecordIndex(recordIndex, false);
}

bool TcxCustomGridView::HasMasterView(const TcxCustomGridView* view) const {
  for (const TcxCustomGridView* master = GetMasterGridView(); master;
       master = master->GetMasterGridView()) {
    if (master == view) return true;
  }
  return false;
}

// Pattern and clones.

bool TcxCustomGridView::IsPattern() const {
  return FDataController && FDataController->IsDetailTemplate();
}

TcxCustomGridView* TcxCustomGridView::GetPatternGridView() const {
  return FPatternGridView ? FPatternGridView : const_cast<TcxCustomGridView*>(this);
}

void TcxCustomGridView::AddClone(TcxCustomGridView* clone) {
  if (!clone || HasClone(clone)) return;
  FClones.push_back(clone);
  clone->FPatternGridView = this;
}

void TcxCustomGridView::RemoveClone(TcxCustomGridView* clone) {
  if (std::erase(FClones, clone) > 0) clone->FPatternGridView = nullptr;
}

void TcxCustomGridView::SetSynchronization(bool value) {
  if (!IsPattern() || value == FSynchronization) return;
  FSynchronization = value;
  if (value) {
    SynchronizeClones(true);
  } else {
    FSynchronizationPending = false;
  }
}

void TcxCustomGridView::SynchronizeClones(bool postpone) {
  if (IsLoading() || InDestroyingState() || !GetControl() || !IsSynchronizationEnabled() ||
      FAssigningPattern || FAssignPostponed) {
    return;
  }
  if (postpone && IsUpdateLocked()) {
    FSynchronizationPending = true;
    return;
  }
  TcxGridListenerLink alive(this);
  FSynchronizing = true;
  const auto done = [&] {
    if (!alive) return;
    FSynchronizing = false;
    FSynchronizationPending = false;
  };
  try {
    if (IsPattern()) {
      BeginUpdate();
      try {
        ForEachClone([this](TcxCustomGridView& clone) { clone.SynchronizeWith(this); });
      } catch (...) {
        if (alive) EndUpdate();
        throw;
      }
      if (alive) EndUpdate();
    } else if (FPatternGridView) {
      FPatternGridView->SynchronizeWith(this);
    }
  } catch (...) {
    done();
    throw;
  }
  done();
}

void TcxCustomGridView::SynchronizeWith(const TcxCustomGridView* source) {
  if (!IsSynchronizationEnabled() || FSynchronizing || FAssigningPattern) return;
  if (!FOptionsBehavior->GetPostponedSynchronization() || IsPattern() || GetIsVisible()) {
    BeginUpdate();
    try {
      AssignPattern(source);
      if (IsPattern()) SynchronizeClones(true);
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
    FAssignPostponed = false;
  } else {
    FAssignPostponed = true;
  }
}

void TcxCustomGridView::CheckPostponedSynchronization() {
  if (!FAssignPostponed || !FPatternGridView) return;
  FAssignPostponed = false;
  BeginUpdate();
  try {
    AssignPattern(FPatternGridView);
  } catch (...) {
    CancelUpdate();
    throw;
  }
  CancelUpdate();
}

void TcxCustomGridView::AssignPattern(const TcxCustomGridView* source) {
  FAssigningPattern = true;
  try {
    Assign(source);
  } catch (...) {
    FAssigningPattern = false;
    throw;
  }
  FAssigningPattern = false;
}

// Assigning.

void TcxCustomGridView::Assign(const TPersistent* source) {
  const auto* view = dynamic_cast<const TcxCustomGridView*>(source);
  if (!view) return Inherited::Assign(source);
  BeginUpdate();
  try {
    BeforeAssign(view);
    DoAssign(view);
    AfterAssign(view);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TcxCustomGridView::BeforeAssign(const TcxCustomGridView* source) {
  FDataController->Assign(source->GetDataController());
}

void TcxCustomGridView::AfterAssign(const TcxCustomGridView* source) {
  FDataController->Assign(source->GetDataController());
}

void TcxCustomGridView::DoAssign(const TcxCustomGridView* source) {
  FBackgroundBitmaps->Assign(source->GetBackgroundBitmaps());
  SetDragMode(source->GetDragMode());
  FOptionsBehavior->Assign(source->GetOptionsBehavior());
  FOptionsData->Assign(source->GetOptionsData());
  FOptionsSelection->Assign(source->GetOptionsSelection());
  FOptionsView->Assign(source->GetOptionsView());
  SetPopupMenu(source->GetPopupMenu());
  FStyles->Assign(source->GetStyles());
  SetSynchronization(source->GetSynchronization());
  AssignEvents(*source);
  AfterLoadOrAssign();
}

// Notices.

void TcxCustomGridView::UpdateControl(const TcxUpdateControlInfo& info) {
  if (IsLoading() || InDestroyingState() || IsPattern()) return;
  if (!dynamic_cast<const TcxDataChangedInfo*>(&info)) return;
  if (IsDetail()) {
    TcxCustomGridView* master = GetMasterGridView();
    if (!master || master->IsUpdateLocked() ||
        master->GetDataController()->GetUpdateLockCount() > 0) {
      return;
    }
    if (FPatternGridView && FPatternGridView->HasClone(this)) master->DetailDataChanged(this);
  } else if (TcxCustomGrid* grid = GetControl()) {
    grid->DataLayoutChanged();
  }
}

// Stored settings.

std::wstring TcxCustomGridView::GetStoredObjectName() const {
  return FStoringName.empty() ? GetName() : FStoringName;
}

bool TcxCustomGridView::GetStoredProperties(std::vector<std::wstring>& names) {
  names.emplace_back(kVersionProperty);
  FOnGetStoredProperties(this, names);
  return true;
}

void TcxCustomGridView::GetStoredPropertyValue(std::wstring_view name, Variant& value) {
  if (name == kVersionProperty) value = Variant(kStoredVersion);
  FOnGetStoredPropertyValue(this, name, value);
}

void TcxCustomGridView::SetStoredPropertyValue(std::wstring_view name, const Variant& value) {
  if (name == kVersionProperty) FStoredVersion = value.ToInteger();
  FOnSetStoredPropertyValue(this, name, value);
}

TObject* TcxCustomGridView::CreateStoredChild(std::wstring_view objectName,
                                              std::wstring_view className) {
  TObject* object = CreateStoredObject(objectName, className);
  if (FStoringName.empty()) {
    if (auto* component = dynamic_cast<TComponent*>(object)) component->SetName(objectName);
  }
  DoInitStoredObject(object);
  return object;
}

void TcxCustomGridView::DeleteStoredObject(std::wstring_view /*objectName*/, TObject* object) {
  if (object) object->Free();
}

void TcxCustomGridView::DoInitStoredObject(TObject* object) {
  if (object) FOnInitStoredObject(this, object);
}

// Design support.

void TcxCustomGridView::DesignApplyChange(TcxCustomGridView* layoutCopy) {
  BeginUpdate();
  try {
    DesignDoChange(layoutCopy);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TcxCustomGridView::DesignShowCustomization() {
  if (FController) FController->SetCustomization(true);
}

// TcxControlChildComponent

bool TcxCustomGridView::InDestroyingState() const {
  if (IsDestroying()) return true;
  const TcxCustomGridView* master = GetMasterGridView();
  return master && master->InDestroyingState();
}

void TcxCustomGridView::CollectLinkedComponents(std::vector<TComponent*>& list) {
  Inherited::CollectLinkedComponents(list);
  if (FStyles) FStyles->CollectLinkedComponents(list);
}

// TComponent

void TcxCustomGridView::SetName(std::wstring_view name) {
  Inherited::SetName(name);
  NameChanged();
}

TComponent* TcxCustomGridView::GetParentComponent() const { return GetStorageControl(); }

void TcxCustomGridView::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  NotifyOptions(component, operation);
}

void TcxCustomGridView::Loaded() {
  Inherited::Loaded();
  DoLoaded();
  if (FDataController) FDataController->Loaded();
  AfterLoadOrAssign();
}

}  // namespace trovana::ui
