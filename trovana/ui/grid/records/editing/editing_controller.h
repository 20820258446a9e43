#pragma once

#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomEdit;
class TcxCustomEditProperties;
class TcxCustomGridTableController;
class TcxCustomGridTableItem;
class TcxCustomGridTableView;
class TcxInplaceEditList;
class TcxTimer;

// Owns the in-place editor of a view that shows records: the one editor control that lies over the
// focused cell while its value is edited. It decides when the editor shows and hides, moves the
// record's value into it and back, passes its events to the view and its keys to the controller,
// and keeps it over its cell while the view scrolls.
//
// The editors belong to the edit list, one for each properties object, and stay there when they are
// hidden, for the next edit with the same properties.
class TcxGridEditingController : public TObject {
  TROVANA_CLASS(TcxGridEditingController, TObject)

 public:
  virtual void Create(TcxCustomGridTableController* controller);
  void Destroy() override;

  TcxCustomGridTableController* GetController() const { return FController; }
  TcxCustomGridTableView* GetGridView() const;

  // The editor; null while nothing is edited. It belongs to the edit list.
  TcxCustomEdit* GetEdit() const { return FEdit; }
  TcxInplaceEditList* GetEditList() const { return FEditList.get(); }
  // Editing means that there is an editing item.
  TcxCustomGridTableItem* GetEditingItem() const { return FEditingItem; }
  void SetEditingItem(TcxCustomGridTableItem* value);
  bool IsEditing() const { return FEditingItem != nullptr; }
  // True while SetEditingItem runs.
  bool IsEditingItemSetting() const { return FEditingItemSetting; }
  // The editing item's properties for editing; null without an editing item.
  TcxCustomEditProperties* GetEditingProperties() const;

  // States that the cells and the controller read.
  bool IsHiding() const { return FHiding; }
  bool IsPreparing() const { return FPreparing; }
  bool IsUpdateNeeded() const { return FUpdateNeeded; }
  // Set when hiding the editor on leaving it failed; a press on a cell then focuses nothing.
  bool IsErrorOnExit() const { return FErrorOnExit; }

  // Showing and hiding. Nil stands for the controller's focused item. ShowEditByMouse replays the
  // press on the editor, so that a press on one of its buttons acts at once.
  void ShowEdit(TcxCustomGridTableItem* item = nullptr);
  void ShowEditByKey(TcxCustomGridTableItem* item, wchar_t key);
  void ShowEditByMouse(TcxCustomGridTableItem* item, TShiftState shift, int x, int y);
  // With `accept` the value is checked and written first; an invalid one raises, and the editor
  // stays open.
  virtual void HideEdit(bool accept);
  // Shows the editor on the focused item, or hides it when its item has no cell on the screen.
  void RefreshEdit();
  // Opens the editor after the double-click time, unless the mouse goes down again before.
  void StartEditShowingTimer(TcxCustomGridTableItem* item);
  void StopEditShowingTimer();

  // The value.
  void InitEditValue();
  // Writes a modified value into the focused record; an invalid one raises.
  void UpdateValue();

  // Placing the editor over its cell: at once while it is being prepared, otherwise before the next
  // paint.
  void UpdateEditPosition();
  void UpdateEditIfNeeded();
  void UpdateEdit();
  void SetUpdateNeeded() { FUpdateNeeded = true; }
  void ClearUpdateNeeded() { FUpdateNeeded = false; }

  // Around scrolling: an editor that was not placed again is parked out of sight.
  virtual void BeforeOffset();
  virtual void AfterOffset();

  // Questions of the controller and the view.
  // False while the editor has the focus and is not being hidden.
  virtual bool CanProcessSetFocus() const;
  virtual bool CanHideEditOnExit() const { return true; }
  // Whether an editor must close when another record is focused.
  virtual bool NeedsHideEditOnRecordChange() const;

  // An item's properties are about to go.
  virtual void PropertiesRemoved(TcxCustomEditProperties* properties);

 protected:
  virtual bool CanInitEditing() const;
  virtual bool CanUpdateEditValue() const;
  // Runs first on every change of the editor's text.
  virtual void HandleEditChange() {}
  virtual void ProcessEditKeyDown(WORD& key, TShiftState shift);
  virtual void InitEdit();
  virtual void UninitEdit() { UnhookEditEvents(); }
  // The data controller collects the editor's value, which comes back to UpdateValue.
  virtual void RequestDataUpdate();
  // The core of every show; answers whether the caller must activate the editor.
  virtual bool DoShowEdit(TcxCustomGridTableItem* item, bool byMouse);
  virtual void HookEditEvents();
  virtual void UnhookEditEvents();

  // The editor's events.
  virtual void EditAfterKeyDown(TObject* sender, WORD& key, TShiftState shift);
  virtual void EditChanged(TObject* sender);
  virtual void EditStartsEditing(TObject* sender, bool& canEdit);
  virtual void EditExit(TObject* sender);
  virtual void EditFocusChanged(TObject* sender);
  virtual void EditKeyDown(TObject* sender, WORD& key, TShiftState shift);
  virtual void EditKeyPress(TObject* sender, wchar_t& key);
  virtual void EditKeyUp(TObject* sender, WORD& key, TShiftState shift);
  virtual void EditPostEditValue(TObject* sender);
  virtual void EditValueChanged(TObject* sender);

 private:
  void ShowEditingTimerTick(TObject* sender);
  void ParkEdit();

  TcxCustomGridTableController* FController = nullptr;
  Link<TcxCustomEdit> FEdit;
  Owned<TcxInplaceEditList> FEditList;
  Link<TcxCustomGridTableItem> FEditingItem;
  bool FEditingItemSetting = false;
  bool FHiding = false;
  bool FPreparing = false;
  bool FUpdateNeeded = false;
  bool FInitiatingEditing = false;
  bool FPlaced = false;
  bool FErrorOnExit = false;

  Owned<TcxTimer> FShowEditTimer;
  Link<TcxCustomGridTableItem> FShowEditTimerItem;

  // What the active properties carried before this controller took them over.
  TNotifyEvent FSavedOnChange;
  TNotifyEvent FSavedOnEditValueChanged;
};

}  // namespace trovana::ui
