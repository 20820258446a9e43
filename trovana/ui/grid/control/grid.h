#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/grid/navigator/navigator_source.h"

namespace trovana::ui {

class IcxGridDesigner;
class TcxCustomGrid;
class TcxCustomGridChange;
class TcxCustomGridView;
class TcxGridController;
class TcxGridLevel;
class TcxGridLevelOptions;
class TcxGridLevelStyles;
class TcxGridLevelTabs;
class TcxGridPainter;
class TcxGridRootLevel;
class TcxGridViewInfo;

using TcxGridActiveTabChangedEvent = Event<void(TcxCustomGrid* sender, TcxGridLevel* level)>;
using TcxGridFocusedViewChangedEvent = Event<void(
    TcxCustomGrid* sender, TcxCustomGridView* prevFocusedView, TcxCustomGridView* focusedView)>;
// The view is null when the whole grid was laid out.
using TcxGridLayoutChangedEvent = Event<void(TcxCustomGrid* sender, TcxCustomGridView* gridView)>;

// Holds back the freeing of a grid and of its levels, which the form that owns them frees on its
// own, while the grid paints or lays out its top site, whose level tabs raise handlers. The levels
// go first, deepest first, and the grid last; after the scope, the caller must expect the grid
// gone.
class DeferGridFreeing {
 public:
  explicit DeferGridFreeing(TcxCustomGrid* grid);
  DeferGridFreeing(const DeferGridFreeing&) = delete;
  DeferGridFreeing& operator=(const DeferGridFreeing&) = delete;
  ~DeferGridFreeing();

 private:
  void DeferLevelsFreeing(const TcxGridLevel& parent);

  std::deque<DeferFree> FDeferrals;
};

// Shows data through a tree of levels, each of which names a view. The grid places the views, moves
// the focus among them and runs their requests for layout and repainting through one queue.
//
//   auto* view = NewIn<TcxGridTableView>(form);
//   grid->AddView(view);
//   auto* level = NewIn<TcxGridLevel>(form);
//   grid->GetRootLevel()->AddChild(level);
//   level->SetGridView(view);
//
// When it is freed, so are those of its views and levels that have an owning component.
class TcxCustomGrid : public TcxControl, public IcxLookAndFeelContainer, public IcxNavigator {
  TROVANA_CLASS(TcxCustomGrid, TcxControl)

 public:
  static constexpr int kDefaultDragOpeningWaitTime = 800;

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Levels. The active one is the top level whose tab is shown; null chooses the first visible.
  TcxGridLevel* GetRootLevel() const { return FRootLevel.get(); }
  TcxGridLevelOptions* GetRootLevelOptions() const;
  TcxGridLevelStyles* GetRootLevelStyles() const;
  TcxGridLevel* GetActiveLevel() const { return FActiveLevel; }
  void SetActiveLevel(TcxGridLevel* level);
  TcxGridLevelTabs* GetLevelTabs() const { return FLevelTabs.get(); }
  void SetLevelTabs(const TcxGridLevelTabs* value);
  // Whether a drag that rests on a tab, for so many milliseconds, opens it.
  bool GetDragOpening() const { return FDragOpening; }
  void SetDragOpening(bool value) { FDragOpening = value; }
  int GetDragOpeningWaitTime() const { return FDragOpeningWaitTime; }
  void SetDragOpeningWaitTime(int value) { FDragOpeningWaitTime = std::max(value, 0); }

  // Views.
  int GetViewCount() const { return CountOf(FViews); }
  TcxCustomGridView* GetView(int index) const { return ItemAt(FViews, index); }
  void AddView(TcxCustomGridView* view);
  void RemoveView(TcxCustomGridView* view);
  TcxCustomGridView* GetActiveView() const;

  // Focus. The grid itself never keeps it; the sites of its views do.
  TcxCustomGridView* GetFocusedView() const { return FFocusedView; }
  void SetFocusedView(TcxCustomGridView* view);
  // Moves the focus on from a view that can no longer be shown.
  void CheckFocusedView();
  void SetSiteFocused(bool value);
  void FocusNextControl(bool forward);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool value);

  // The change queue. Under the lock changes wait; the last unlock drops those that others make
  // needless and runs the rest, and CancelChanges in its place discards them all.
  void BeginUpdate() { LockChanges(); }
  void EndUpdate() { UnlockChanges(); }
  void LockChanges() { ++FChangeLockCount; }
  void UnlockChanges();
  void CancelChanges();
  bool IsChangeLocked() const { return FChangeLockCount > 0; }
  void Changed(std::unique_ptr<TcxCustomGridChange> change);
  virtual void LayoutChanged();
  virtual void SizeChanged();
  virtual void DataLayoutChanged();
  void RefreshViews(bool recalculate);

  // Parts.
  TcxGridController* GetController() const { return FController.get(); }
  TcxGridPainter* GetPainter() const { return FPainter.get(); }
  TcxGridViewInfo* GetViewInfo() const { return FViewInfo.get(); }
  IcxGridDesigner* GetDesigner() const { return FDesigner; }
  void SetDesigner(IcxGridDesigner* designer);

  // Raise the events.
  virtual void DoActiveTabChanged(TcxGridLevel* level) { OnActiveTabChanged(this, level); }
  virtual void DoLayoutChanged(TcxCustomGridView* view) { OnLayoutChanged(this, view); }
  virtual void DoFocusedViewChanged(TcxCustomGridView* prevView, TcxCustomGridView* view);
  void RefreshNavigators();

  // IcxNavigator, which passes every request on to the focused view.
  bool CanAppendRecord() override;
  bool CanDeleteRecord() override;
  bool CanEditRecord() override;
  bool CanInsertRecord() override;
  bool IsDataActive() override;
  bool IsAtFirstRecord() override;
  bool IsAtLastRecord() override;
  bool IsEditingRecord() override;
  bool HasBookmark() override;
  void DropBookmark() override;
  bool SupportsButtonAction(int buttonIndex) override { return true; }
  void ExecuteButtonAction(int buttonIndex) override;
  TcxNavigatorControlNotifier* GetNavigatorNotifier() override { return &FNavigatorNotifier; }

  // TcxControl
  bool IsFocused() const override;
  bool MayFocus() const override { return false; }
  void FocusChanged() override;
  using Inherited::GetCursor;
  TCursor GetCursor(int x, int y) override;
  void CancelMouseOperations() override;
  void AddChildComponent(TcxControlChildComponent* child) override;
  void RemoveChildComponent(TcxControlChildComponent* child) override;
  void DesignerModified() override;

  // TControl
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoStartDrag(Owned<TDragObject>& dragObject) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DoEndDrag(TObject* target, int x, int y) override;

  // TComponent
  void SetName(std::wstring_view name) override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  void Loaded() override;

  TcxGridActiveTabChangedEvent OnActiveTabChanged;
  TcxGridFocusedViewChangedEvent OnFocusedViewChanged;
  TcxGridLayoutChangedEvent OnLayoutChanged;
  // Groups the events of the root level's styles in a designer; it is never raised.
  TNotifyEvent RootLevelStylesEvents;

 protected:
  virtual ClassRef<TcxGridController> GetControllerClass() const;
  virtual ClassRef<TcxGridPainter> GetPainterClass() const;
  virtual ClassRef<TcxGridViewInfo> GetViewInfoClass() const;
  virtual ClassRef<TcxGridRootLevel> GetRootLevelClass() const;
  virtual ClassRef<TcxGridLevelTabs> GetLevelTabsClass() const;
  virtual void CreateHandlers();
  virtual void DestroyHandlers();
  // Whether data can add or remove tabs, because empty levels have none.
  virtual bool TabsDependOnData() const;

  // TcxControl
  void Paint() override;
  void BoundsChanged() override;
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;
  void DoUpdateInternalControls() override { SizeChanged(); }
  bool GetDesignHitTest(int x, int y, TShiftState shift) override;

 private:
  using Changes = std::vector<std::unique_ptr<TcxCustomGridChange>>;

  void DoChange(TcxCustomGridChange& change);
  void RunChanges(Changes changes);
  TcxCustomGridView* FindReplacementView(TcxCustomGridView* oldView) const;
  IcxNavigator* GetFocusedNavigator() const;
  void DropChangesOf(const TcxCustomGridView* view);

  Owned<TcxGridController> FController;
  Owned<TcxGridPainter> FPainter;
  Owned<TcxGridViewInfo> FViewInfo;
  Owned<TcxGridLevel> FRootLevel;
  Owned<TcxGridLevelTabs> FLevelTabs;
  std::vector<TcxCustomGridView*> FViews;
  Link<TcxGridLevel> FActiveLevel;
  Link<TcxCustomGridView> FFocusedView;
  Link<IcxGridDesigner> FDesigner;
  Changes FChanges;
  // The work lists of the batches that are running, innermost last.
  std::vector<Changes*> FRunningBatches;
  TcxNavigatorControlNotifier FNavigatorNotifier;
  int FChangeLockCount = 0;
  int FDragOpeningWaitTime = kDefaultDragOpeningWaitTime;
  bool FDragOpening = true;
  bool FSiteFocused = false;
  bool FTabStop = true;
};

// The grid with its properties published.
class TcxGrid : public TcxCustomGrid {
  TROVANA_CLASS(TcxGrid, TcxCustomGrid)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
