#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/lists.h"
#include "trovana/ui/foundation/controls/child_component.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/grid_types.h"
#include "trovana/ui/grid/view/stored_object.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomGrid;
class TcxCustomGridBackgroundBitmaps;
class TcxCustomGridChange;
class TcxCustomGridController;
class TcxCustomGridOptions;
class TcxCustomGridOptionsBehavior;
class TcxCustomGridOptionsData;
class TcxCustomGridOptionsSelection;
class TcxCustomGridOptionsView;
class TcxCustomGridPainter;
class TcxCustomGridView;
class TcxCustomGridViewData;
class TcxCustomGridViewInfo;
class TcxCustomGridViewInfoCache;
class TcxCustomGridViewStyles;
class TcxCustomLookAndFeelPainter;
class TcxGridLevel;
class TcxGridSite;
class TcxLookAndFeel;
struct TcxUpdateControlInfo;

// Take one before raising an event; it is null afterwards if the handler freed the view.
using TcxGridListenerLink = Link<TcxCustomGridView>;

// Holds back the freeing of the grid and of a view with its masters while that view is laid out
// or painted. A Free that a handler asks for meanwhile runs when the outermost such work is over,
// so that the work never meets a half-freed grid. Inside, their links stay set; after it, the
// caller must expect the view gone. The masters and the grid are held too, since freeing either
// frees the view; and so are the views' parts that their owner frees on its own, such as a table
// view's items, which go when the form that owns them goes.
class DeferViewFreeing {
 public:
  explicit DeferViewFreeing(TcxCustomGridView* view);
  DeferViewFreeing(const DeferViewFreeing&) = delete;
  DeferViewFreeing& operator=(const DeferViewFreeing&) = delete;
  // The view goes before its masters, and they before the grid, so that each still finds whole
  // what it belongs to.
  ~DeferViewFreeing();

 private:
  std::deque<DeferFree> FDeferrals;
};

// What a view's stored settings hold besides its layout.
TROVANA_ENUM(TcxGridStoringOption, gsoFilter, gsoSummary);
using TcxGridStoringOptions = Set<TcxGridStoringOption>;

using TcxGridViewGetStoredPropertiesEvent =
    Event<void(TcxCustomGridView* sender, std::vector<std::wstring>& names)>;
using TcxGridViewGetStoredPropertyValueEvent =
    Event<void(TcxCustomGridView* sender, std::wstring_view name, Variant& value)>;
using TcxGridViewSetStoredPropertyValueEvent =
    Event<void(TcxCustomGridView* sender, std::wstring_view name, const Variant& value)>;
using TcxGridViewInitStoredObjectEvent = Event<void(TcxCustomGridView* sender, TObject* object)>;

// The base of everything that a grid level can show. A descendant names the classes of its parts.
//
// The view of a detail level is a pattern: each expanded master row shows a clone of it, and a
// setting changed in one of them reaches the others.
//
// A KeepAlive on the view also keeps the memory of its handlers, options and site. Once the view
// has been freed, the getters of those parts answer null.
class TcxCustomGridView : public TcxControlChildComponent,
                          public IcxStoredObject,
                          public IcxStoredParent,
                          public IcxGridViewDesignSupport {
  TROVANA_CLASS(TcxCustomGridView, TcxControlChildComponent)

 public:
  // The options and the styles are left for a descendant to publish.
  static void Publish(PropertyTable<Self>& table);

  // A view made this way, as clones are, is never stored in a form.
  void CreateForControl(TcxControl* control, bool assignOwner) override;
  void Destroy() override;

  // Place in the grid.
  TcxCustomGrid* GetControl() const;
  void SetControl(TcxControl* control) override;
  // The grid that stores the view in its form.
  TcxCustomGrid* GetStorageControl() const { return FStorageControl; }
  TcxGridLevel* GetLevel() const { return FLevel; }
  // For the level; a program sets the level's GridView.
  virtual void SetLevel(TcxGridLevel* level);
  // Whether the view is being destroyed, or let go by a level that is (the grid's going destroys
  // its levels): the focus that leaves it then drops what it holds unposted, as a check that
  // raised would cut the going short.
  bool InLeavingState() const { return FLeavingWithLevel || InDestroyingState(); }
  // Whether its levels are visible; GetIsVisible also asks that its tab is the active one.
  virtual bool GetCanBeShown() const;
  virtual bool GetIsVisible() const;
  virtual bool IsDetailVisible(const TcxCustomGridView* detail) const { return false; }

  // Parts.
  TcxCustomGridController* GetController() const { return FController.get(); }
  TcxCustomDataController* GetDataController() const { return FDataController.get(); }
  TcxCustomGridPainter* GetPainter() const { return FPainter.get(); }
  TcxCustomGridViewData* GetViewData() const { return FViewData.get(); }
  TcxCustomGridViewInfo* GetViewInfo() const { return FViewInfo.get(); }
  TcxCustomGridViewInfoCache* GetViewInfoCache() const { return FViewInfoCache.get(); }
  TcxGridSite* GetSite() const;
  TcxLookAndFeel* GetLookAndFeel() const;
  const TcxCustomLookAndFeelPainter& LookAndFeelPainter() const;
  Owned<TcxCustomGridViewInfo> CreateViewInfo();

  // Settings; each object is copied into with its Assign.
  TcxCustomGridBackgroundBitmaps* GetBackgroundBitmaps() const { return FBackgroundBitmaps.get(); }
  TcxCustomGridOptionsBehavior* GetOptionsBehavior() const { return FOptionsBehavior.get(); }
  TcxCustomGridOptionsData* GetOptionsData() const { return FOptionsData.get(); }
  TcxCustomGridOptionsSelection* GetOptionsSelection() const { return FOptionsSelection.get(); }
  TcxCustomGridOptionsView* GetOptionsView() const { return FOptionsView.get(); }
  TcxCustomGridViewStyles* GetStyles() const { return FStyles.get(); }
  void AddOptions(TcxCustomGridOptions* options);
  void RemoveOptions(TcxCustomGridOptions* options);
  virtual void AssignSettings(const TcxCustomGridView* source) { Assign(source); }
  virtual void RestoreDefaults() {}
  void UpdateCustomizationFormItems();

  // The update lock also holds the grid's changes back. CancelUpdate ends it and discards them.
  void BeginUpdate();
  void EndUpdate();
  void CancelUpdate();
  bool IsUpdateLocked() const { return FUpdateLockCount > 0; }

  // Changes, which go through the grid's queue. Those that answer say whether it took them.
  void Changed(TcxGridChangeScope scope);
  void LayoutChanged(bool thisViewOnly = true);
  bool SizeChanged(bool thisViewOnly = false, bool keepMaster = false);
  virtual void BoundsChanged(bool thisViewOnly, bool keepMaster);
  void ViewChanged();
  void ViewChangedRect(const TRect& rect);
  void RefreshAll(bool recalculate);
  bool PostChange(std::unique_ptr<TcxCustomGridChange> change);
  virtual bool CanProcessChanges() const;

  // Focus.
  bool IsFocusedView() const;
  void SetFocused(bool value);
  bool IsControlFocused() const { return GetControl() && GetIsControlFocused(); }
  virtual void SetTabStop(bool value);

  // Master and detail.
  bool IsMaster() const;
  bool IsDetail() const;
  TcxCustomGridView* GetMasterGridView() const;
  int GetMasterGridRecordIndex() const;
  int GetMasterRowIndex() const;
  // At any depth.
  bool HasMasterView(const TcxCustomGridView* view) const;

  // Pattern and clones.
  bool IsPattern() const;
  // The view itself, unless it is a clone.
  TcxCustomGridView* GetPatternGridView() const;
  int GetCloneCount() const { return CountOf(FClones); }
  TcxCustomGridView* GetClone(int index) const { return ItemAt(FClones, index); }
  bool HasClone(const TcxCustomGridView* view) const { return HasItem(FClones, view); }
  void AddClone(TcxCustomGridView* clone);
  void RemoveClone(TcxCustomGridView* clone);
  // Safe against an action that frees clones.
  template <class Action>
  void ForEachClone(Action action) const {
    for (const auto& clone : std::vector<TcxGridListenerLink>(FClones.begin(), FClones.end())) {
      if (clone) action(*clone);
    }
  }
  bool GetSynchronization() const { return GetPatternGridView()->FSynchronization; }
  void SetSynchronization(bool value);
  bool IsSynchronizationEnabled() const { return GetSynchronization() || InDesignState(); }
  void SynchronizeClones(bool postpone);
  void SynchronizeWith(const TcxCustomGridView* source);
  // Lets a clone that was hidden while its pattern changed catch up.
  void CheckPostponedSynchronization();
  void AssignPattern(const TcxCustomGridView* source);
  bool IsAssigningPattern() const { return FAssigningPattern; }

  // Notices from the grid, the level and the details.
  virtual void FocusChanged(bool focused);
  virtual void LookAndFeelChanged();
  virtual void DetailDataChanged(TcxCustomGridView* detail) {}
  virtual void VisibleDetailsChanged(TcxGridLevel* level, int oldCount, int newCount) {}
  virtual void DoCustomization() { FOnCustomization(this); }

  // Stored settings. A store brackets a restore with BeforeRestoring and EndRestoring.
  const std::wstring& GetStoringName() const { return FStoringName; }
  void SetStoringName(std::wstring_view value) { FStoringName = value; }
  TcxGridStoringOptions GetStoringOptions() const { return FStoringOptions; }
  void SetStoringOptions(TcxGridStoringOptions value) { FStoringOptions = value; }
  int GetStoredVersion() const { return FStoredVersion; }
  virtual void BeforeRestoring() {}
  virtual void EndRestoring() { AfterRestoring(); }

  // Events have setters, since clones must get them too.
  const TNotifyEvent& GetOnCustomization() const;
  void SetOnCustomization(const TNotifyEvent& handler);
  const TcxGridViewGetStoredPropertiesEvent& GetOnGetStoredProperties() const;
  void SetOnGetStoredProperties(const TcxGridViewGetStoredPropertiesEvent& handler);
  const TcxGridViewGetStoredPropertyValueEvent& GetOnGetStoredPropertyValue() const;
  void SetOnGetStoredPropertyValue(const TcxGridViewGetStoredPropertyValueEvent& handler);
  const TcxGridViewInitStoredObjectEvent& GetOnInitStoredObject() const;
  void SetOnInitStoredObject(const TcxGridViewInitStoredObjectEvent& handler);
  const TcxGridViewSetStoredPropertyValueEvent& GetOnSetStoredPropertyValue() const;
  void SetOnSetStoredPropertyValue(const TcxGridViewSetStoredPropertyValueEvent& handler);

  // These live in the site, which is therefore the sender of the events.
  TDragMode GetDragMode() const;
  void SetDragMode(TDragMode value);
  TComponent* GetPopupMenu() const;
  void SetPopupMenu(TComponent* menu);
  const TNotifyEvent& GetOnDblClick() const;
  void SetOnDblClick(const TNotifyEvent& handler);
  const TDragDropEvent& GetOnDragDrop() const;
  void SetOnDragDrop(const TDragDropEvent& handler);
  const TDragOverEvent& GetOnDragOver() const;
  void SetOnDragOver(const TDragOverEvent& handler);
  const TEndDragEvent& GetOnEndDrag() const;
  void SetOnEndDrag(const TEndDragEvent& handler);
  const TKeyEvent& GetOnKeyDown() const;
  void SetOnKeyDown(const TKeyEvent& handler);
  const TKeyPressEvent& GetOnKeyPress() const;
  void SetOnKeyPress(const TKeyPressEvent& handler);
  const TKeyEvent& GetOnKeyUp() const;
  void SetOnKeyUp(const TKeyEvent& handler);
  const TMouseEvent& GetOnMouseDown() const;
  void SetOnMouseDown(const TMouseEvent& handler);
  const TNotifyEvent& GetOnMouseEnter() const;
  void SetOnMouseEnter(const TNotifyEvent& handler);
  const TNotifyEvent& GetOnMouseLeave() const;
  void SetOnMouseLeave(const TNotifyEvent& handler);
  const TMouseMoveEvent& GetOnMouseMove() const;
  void SetOnMouseMove(const TMouseMoveEvent& handler);
  const TMouseEvent& GetOnMouseUp() const;
  void SetOnMouseUp(const TMouseEvent& handler);
  const TMouseWheelEvent& GetOnMouseWheel() const;
  void SetOnMouseWheel(const TMouseWheelEvent& handler);
  const TMouseWheelUpDownEvent& GetOnMouseWheelDown() const;
  void SetOnMouseWheelDown(const TMouseWheelUpDownEvent& handler);
  const TMouseWheelUpDownEvent& GetOnMouseWheelUp() const;
  void SetOnMouseWheelUp(const TMouseWheelUpDownEvent& handler);
  const TStartDragEvent& GetOnStartDrag() const;
  void SetOnStartDrag(const TStartDragEvent& handler);

  // IcxStoredObject
  std::wstring GetStoredObjectName() const override;
  bool GetStoredProperties(std::vector<std::wstring>& names) override;
  void GetStoredPropertyValue(std::wstring_view name, Variant& value) override;
  void SetStoredPropertyValue(std::wstring_view name, const Variant& value) override;

  // IcxStoredParent
  TObject* CreateStoredChild(std::wstring_view objectName, std::wstring_view className) override;
  void DeleteStoredObject(std::wstring_view objectName, TObject* object) override;
  void GetStoredChildren(std::vector<TcxStoredChild>& children) override {}

  // IcxGridViewDesignSupport
  void DesignBeforeChange(TcxCustomGridView* layoutCopy) override {}
  void DesignApplyChange(TcxCustomGridView* layoutCopy) override;
  std::wstring DesignGetCaption() const override { return {}; }
  int DesignGetKind() const override { return 0; }
  bool DesignCanChange() const override { return true; }
  void DesignShowCustomization() override;

  // TcxControlChildComponent
  bool InDestroyingState() const override;
  void CollectLinkedComponents(std::vector<TComponent*>& list) override;

  // TComponent
  void Assign(const TPersistent* source) override;
  void SetName(std::wstring_view name) override;
  bool HasParent() const override { return GetStorageControl() != nullptr; }
  TComponent* GetParentComponent() const override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

  // Group the events of those objects in a designer; they are never raised.
  TNotifyEvent DataControllerEvents;
  TNotifyEvent StylesEvents;

 protected:
  // The classes of the parts.
  virtual ClassRef<TcxCustomGridController> GetControllerClass() const = 0;
  virtual ClassRef<TcxCustomDataController> GetDataControllerClass() const = 0;
  virtual ClassRef<TcxCustomGridPainter> GetPainterClass() const = 0;
  virtual ClassRef<TcxCustomGridViewData> GetViewDataClass() const = 0;
  virtual ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const = 0;
  virtual ClassRef<TcxCustomGridViewInfoCache> GetViewInfoCacheClass() const { return {}; }
  virtual ClassRef<TcxCustomGridBackgroundBitmaps> GetBackgroundBitmapsClass() const;
  virtual ClassRef<TcxCustomGridOptionsBehavior> GetOptionsBehaviorClass() const;
  virtual ClassRef<TcxCustomGridOptionsData> GetOptionsDataClass() const;
  virtual ClassRef<TcxCustomGridOptionsSelection> GetOptionsSelectionClass() const;
  virtual ClassRef<TcxCustomGridOptionsView> GetOptionsViewClass() const;
  virtual ClassRef<TcxCustomGridViewStyles> GetStylesClass() const;

  // The options exist before the handlers, and after them.
  void Initialize() override;
  virtual void CreateOptions();
  virtual void CreateHandlers();
  virtual void InitDataController();
  virtual void DestroyHandlers();
  virtual void DestroyOptions();
  // Ties the memory of a part to that of the view.
  template <class Part>
  Owned<Part> Adopt(Owned<Part> part) {
    FPartPins.emplace_back(part.get());
    return part;
  }

  // The steps of Assign.
  virtual void BeforeAssign(const TcxCustomGridView* source);
  virtual void DoAssign(const TcxCustomGridView* source);
  virtual void AfterAssign(const TcxCustomGridView* source);
  virtual void AfterLoadOrAssign() {}
  virtual void DoLoaded() { SizeChanged(); }
  // Holds back, with the view, the freeing of the parts that are not the view's to free.
  virtual void DeferPartsFreeing(std::deque<DeferFree>& deferrals) {}

  // The body of a setter, also that of an event.
  template <class T>
  void ChangeValue(T& field, const std::type_identity_t<T>& value, TcxGridChangeScope scope) {
    if (field == value) return;
    field = value;
    Changed(scope);
  }
  virtual void ChangedNotify(TcxGridChangeScope scope);
  virtual void NameChanged() {}
  virtual void UpdateControl(const TcxUpdateControlInfo& info);
  virtual bool UseSizeChangeOnResize() const { return false; }

  virtual bool CalculateVisible(bool levelVisible) const;
  virtual bool GetIsControlFocused() const;
  virtual bool GetTabStopAllowed() const;

  virtual TObject* CreateStoredObject(std::wstring_view objectName, std::wstring_view className) {
    return nullptr;
  }
  virtual void DoInitStoredObject(TObject* object);
  virtual void AfterRestoring() {}
  virtual void DesignDoChange(TcxCustomGridView* layoutCopy) {}

 private:
  friend class TcxCustomGrid;
  friend class TcxGridLevel;
  friend class DeferViewFreeing;

  void AssignEvents(const TcxCustomGridView& source);
  void NotifyOptions(TComponent* component, TOperation operation);

  std::deque<KeepAlive> FPartPins;
  Owned<TcxCustomGridBackgroundBitmaps> FBackgroundBitmaps;
  Owned<TcxCustomGridOptionsBehavior> FOptionsBehavior;
  Owned<TcxCustomGridOptionsData> FOptionsData;
  Owned<TcxCustomGridOptionsSelection> FOptionsSelection;
  Owned<TcxCustomGridOptionsView> FOptionsView;
  Owned<TcxCustomGridViewStyles> FStyles;
  std::vector<TcxCustomGridOptions*> FOptions;

  Owned<TcxCustomGridController> FController;
  Owned<TcxCustomDataController> FDataController;
  Owned<TcxCustomGridPainter> FPainter;
  Owned<TcxCustomGridViewData> FViewData;
  Owned<TcxCustomGridViewInfo> FViewInfo;
  Owned<TcxCustomGridViewInfoCache> FViewInfoCache;

  Link<TcxCustomGrid> FStorageControl;
  Link<TcxGridLevel> FLevel;
  bool FLeavingWithLevel = false;
  // The grid that each open BeginUpdate locked, which the view may have left since.
  std::vector<Link<TcxCustomGrid>> FLockedGrids;
  int FUpdateLockCount = 0;

  TcxCustomGridView* FPatternGridView = nullptr;
  std::vector<TcxCustomGridView*> FClones;
  bool FSynchronization = true;
  bool FSynchronizing = false;
  bool FSynchronizationPending = false;
  bool FAssigningPattern = false;
  bool FAssignPostponed = false;

  std::wstring FStoringName;
  TcxGridStoringOptions FStoringOptions;
  int FStoredVersion = 0;

  TNotifyEvent FOnCustomization;
  TcxGridViewGetStoredPropertiesEvent FOnGetStoredProperties;
  TcxGridViewGetStoredPropertyValueEvent FOnGetStoredPropertyValue;
  TcxGridViewInitStoredObjectEvent FOnInitStoredObject;
  TcxGridViewSetStoredPropertyValueEvent FOnSetStoredPropertyValue;
};

}  // namespace trovana::ui
