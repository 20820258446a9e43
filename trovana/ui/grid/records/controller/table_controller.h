#pragma once

#include <memory>
#include <string>

#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/foundation/base/geometry.h"
#include "trovana/ui/foundation/drawing/paint_types.h"
#include "trovana/ui/grid/control/drag_open_info.h"
#include "trovana/ui/grid/view/controller.h"

namespace trovana::ui {

class TcxGridFilterPopup;
class TcxCustomGridItemsCustomizationPopup;
class TcxCustomGridRecord;
class TcxCustomGridRecordViewInfo;
class TcxCustomGridTableItem;
class TcxCustomGridTableView;
class TcxCustomGridTableViewData;
class TcxCustomGridTableViewInfo;
class TcxGridEditingController;
class TcxGridFilterMRUItemsPopup;
class TcxGridTableDataCellViewInfo;

// The expand button of a record, which a drag that rests over it opens.
class TcxGridDragOpenInfoExpand : public TcxCustomGridDragOpenInfo {
 public:
  explicit TcxGridDragOpenInfoExpand(TcxCustomGridRecord* record);

  // Null once the records have been rebuilt.
  TcxCustomGridRecord* GetGridRecord() const { return FGridRecord; }

  bool IsSameTarget(const TcxCustomGridDragOpenInfo& other) const override;
  // Expands the record, not its children; nothing when it is gone.
  void OpenTarget() override;

 private:
  Link<TcxCustomGridRecord> FGridRecord;
};

// The controller of every view that shows records. It keeps the focused item and the top record
// index; the focused record, the selection and its anchor live in the data controller, which it
// drives. It turns keys, mouse and drags into focus, selection, scrolling and editing, and owns the
// editing controller.
//
// An operation that raises events watches the view through a listener link and stops when a
// handler has freed it.
class TcxCustomGridTableController : public TcxCustomGridController {
  TROVANA_CLASS(TcxCustomGridTableController, TcxCustomGridController)

 public:
  void Create(TcxCustomGridView* gridView) override;
  void Destroy() override;

  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableViewData* GetViewData() const;
  TcxCustomGridTableViewInfo* GetViewInfo() const;
  TcxGridEditingController* GetEditingController() const { return FEditingController.get(); }
  // The controller of the master view; null for a view that is no detail.
  TcxCustomGridTableController* GetMasterController() const;

  // Records.
  virtual TcxCustomGridRecord* GetFocusedRecord() const;
  int GetFocusedRecordIndex() const;
  void SetFocusedRecordIndex(int index) { ChangeFocusedRecordIndex(index); }
  // Answers false when the record or the data controller refused.
  bool ChangeFocusedRecordIndex(int index);
  virtual void FocusRecord(TcxCustomGridRecord* record) {
    ChangeFocusedRecordIndex(RecordIndexOf(record));
  }
  void FocusRecordIndex(int index, bool syncSelection);
  bool IsNewItemRowFocused() const;
  // The row index of the focused record in the view data.
  virtual void FocusedRecordChanged(int prevRowIndex, int rowIndex, bool newItemRowChanged);

  // Items.
  TcxCustomGridTableItem* GetFocusedItem() const { return FFocusedItem; }
  // Answers false when the item cannot be focused.
  bool SetFocusedItem(TcxCustomGridTableItem* item);
  int GetFocusedItemIndex() const;
  void SetFocusedItemIndex(int index);
  virtual void FocusedItemChanged(TcxCustomGridTableItem* prevFocusedItem);
  void MakeFocusedItemVisible();
  virtual void MakeItemVisible(TcxCustomGridTableItem* item) = 0;
  TcxCustomGridTableItem* GetEditingItem() const;
  bool IsEditing() const;

  // Moving the focus. The answers say whether there was somewhere to go.
  bool FocusNextRecord(int startIndex, bool goForward, bool cycle, bool goIntoDetail,
                       bool goOutOfDetail);
  bool FocusNextRecordWithSelection(int startIndex, bool goForward, bool syncSelection,
                                    bool goIntoDetail, bool cycle = false);
  bool FocusFirstRecord(bool syncSelection);
  bool FocusLastRecord(bool goIntoDetail, bool syncSelection);
  bool FocusNext(bool goIntoDetail, bool syncSelection);
  bool FocusPrev(bool goIntoDetail, bool syncSelection);
  bool IsFirstRecordFocused() const;
  bool IsLastRecordFocused() const;
  virtual bool FocusNextItem(int startIndex, bool goForward, bool cycle,
                             bool goToNextRecordOnCycle);
  bool FocusFirstItem();
  // At the end of the record's cells the focus goes on into the next record only with
  // OptionsBehavior.FocusCellOnCycle, and only when that may count.
  bool FocusNextCell(bool goForward, bool processCellsOnly = true,
                     bool honourFocusCellOnCycle = true);
  virtual void FocusNextPage(bool syncSelection);
  virtual void FocusPrevPage(bool syncSelection);
  // Writes the editor's value and settles a pending insert; true when the move is done already.
  bool FinishEditingBeforeMove(int& index, bool forward);

  // Selection, which the data controller keeps.
  bool GetMultiSelect() const;
  int GetSelectedRecordCount() const;
  TcxCustomGridRecord* GetSelectedRecord(int index) const;
  void SetSelectionAnchor(int rowIndex);
  void SetSelectionAnchorToFocused();
  // Whether records can be selected several at a time now.
  bool IsMultiSelectAllowed() const { return CanMultiSelect(); }
  // The first record that can take the focus after (before) the start, without cycling; -1 when
  // there is none. A start of -1 searches from either end.
  int FindFocusableRecord(int startIndex, bool goForward) {
    bool cycled = false;
    return FindNextRecord(startIndex, goForward, startIndex == -1, cycled);
  }
  virtual void SelectFocusedRecord();
  void ToggleFocusedRecordSelection();
  void ChangeRecordSelection(TcxCustomGridRecord* record, bool selected);
  virtual void SelectAll();
  virtual void ClearSelection();
  virtual void InvalidateFocusedRecord();
  virtual void InvalidateSelection();
  TcxCustomGridRecord* GetDragHighlightedRecord() const { return FDragHighlightedRecord; }
  // After a change of the data the record under a dragged object is no longer known.
  void ForgetDragHighlightedRecord() { FDragHighlightedRecord = nullptr; }

  // Scrolling. The top record index is the first record that the layout shows.
  int GetTopRecordIndex() const { return FTopRecordIndex; }
  void SetTopRecordIndex(int index);
  void SetTopRecordIndexClamped(int index);
  virtual void CheckTopRecordIndex(int& index);
  virtual int GetLastTopRecordIndex();
  // How many records fit from `from` on, downwards or upwards.
  virtual int GetPageRecordCount(int from, bool calculateDown);
  virtual void ScrollPage(bool forward);
  virtual void ScrollRecords(bool forward, int count);
  virtual void ScrollPageDown();
  virtual void ScrollPageUp();
  virtual void MakeRecordVisible(TcxCustomGridRecord* record);
  void MakeFocusedRecordVisible();
  virtual bool IsRecordsScrollHorizontal() const = 0;
  virtual int GetScrollBarOffsetBegin();
  virtual int GetScrollBarOffsetEnd();
  virtual int GetScrollBarPos();
  virtual int GetScrollBarRecordCount();
  virtual void SetScrollBarPos(int pos);
  virtual void BeforeOffset();
  virtual void AfterOffset();

  // What may be done to the records. With `checkOptions` the view's data options are asked too.
  virtual bool CanAppend(bool checkOptions) const;
  // While cleared, moving down past the last record never appends one.
  bool IsAppendAllowed() const { return FAppendAllowed; }
  void SetAppendAllowed(bool value) { FAppendAllowed = value; }
  virtual bool CanDelete(bool checkOptions) const;
  virtual bool CanEdit() const;
  virtual bool CanInsert(bool checkOptions) const;
  virtual bool IsNavigatorHidden() const;
  virtual bool IsCancelOnExitNeeded() const;
  virtual void CreateNewRecord(bool append);
  virtual void DeleteSelection();

  // The editor.
  // Shows the editor again where it should stay open, or hides it.
  virtual void RefreshEditor();
  void PostRefreshEditor();
  void RefreshEditorIfPending();
  void CancelPendingRefreshEditor() { FEditorRefreshPending = false; }
  bool IsEditorRefreshAllowed() const { return FEditorRefreshAllowed; }
  void SetEditorRefreshAllowed(bool value) { FEditorRefreshAllowed = value; }
  // Set while the editing controller hands Enter to the key map.
  bool IsProcessingEditorEnter() const { return FProcessingEditorEnter; }
  void SetProcessingEditorEnter(bool value) { FProcessingEditorEnter = value; }
  // Whether the mouse-up of a press that focused a cell is to open the editor.
  bool GetShowEditorOnMouseUp() const { return FShowEditorOnMouseUp; }
  void SetShowEditorOnMouseUp(bool value) { FShowEditorOnMouseUp = value; }
  // Keys that an open editor passes on to KeyDown.
  virtual bool IsKeyForController(WORD key, TShiftState shift) const;

  // The cell of the last press, until its release.
  TcxGridTableDataCellViewInfo* GetPressedCell() const { return FPressedCell; }
  void SetPressedCell(TcxGridTableDataCellViewInfo* cell);

  // Incremental search.
  bool IsIncSearching() const;
  TcxCustomGridTableItem* GetSearchItem() const;
  std::wstring GetIncSearchText() const;
  void DoIncSearch(const std::wstring& text);
  void CancelIncSearching();
  virtual TcxCustomGridTableItem* GetIncSearchingItem() const;

  // Popups, made at first use.
  TcxGridFilterMRUItemsPopup* GetFilterMRUItemsPopup();
  TcxGridFilterPopup* GetFilterPopup();
  TcxCustomGridItemsCustomizationPopup* GetItemsCustomizationPopup();
  // Whether one of them has been made and is on screen; none is made by asking.
  bool HasShownPopup() const;

  // The item that a moving object drags, while it does.
  TcxCustomGridTableItem* GetMovingItem() const { return FMovingItem; }
  void SetMovingItem(TcxCustomGridTableItem* item);
  // The grid's own moving objects call this on every move; a view that scrolls sideways scrolls
  // near its edges.
  virtual void CheckHorzDragScrolling(TPoint point) {}

  // A detail's master record is focused without this view taking the focus.
  bool GetFocusViewOnRecordFocus() const { return FFocusViewOnRecordFocus; }
  // Has the character that follows a key that acted already be ignored.
  void SetSpaceHandled(bool value) { FSpaceHandled = value; }

  // TcxCustomGridController
  void AfterPaint() override;
  void BeforeKillFocus() override;
  void BeforePaint() override;
  bool CanFocusOnClick(int x, int y) override;
  void DetailFocused(TcxCustomGridView* detail) override;
  void DoEnter() override;
  void DoExit() override;
  TObject* GetDesignObject(TObject* object) override;
  bool MayFocus() override;
  void DoKillFocus() override;
  void DoSetFocus(bool notifyMaster) override;
  void ControlFocusChanged() override;
  void CancelMouseOperations() override;
  bool HasFocusedControls() override;
  bool IsDataFullyVisible() override;
  void BeginDragAndDrop() override;
  void EndDragAndDrop(bool accepted) override;
  void BeforeStartDrag() override;
  bool CanDrag(int x, int y) override;
  void DragDrop(TObject* source, int x, int y) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DrawDragImage(TcxCanvas& canvas, const TRect& rect) override;
  void DoEndDrag(TObject* target, int x, int y) override;
  TSize GetDragImagesSize() override;
  bool HasDragImages() override { return true; }
  void StartDrag(Owned<TDragObject>& dragObject) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void DoKeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool ProcessDetailDialogChar(TcxCustomGridView* detail, wchar_t key) override;
  bool ProcessDialogChar(wchar_t key) override;

 protected:
  // TcxCustomGridController
  void CheckCoordinates() override;

  virtual ClassRef<TcxGridEditingController> GetEditingControllerClass() const;
  virtual ClassRef<TcxGridFilterMRUItemsPopup> GetFilterMRUItemsPopupClass() const;
  virtual ClassRef<TcxGridFilterPopup> GetFilterPopupClass() const;
  virtual ClassRef<TcxCustomGridItemsCustomizationPopup> GetItemsCustomizationPopupClass() const;

  // Searching for records and items, from a start index in a direction; -1 starts at an end.
  virtual int FindNextRecord(int startIndex, bool goForward, bool cycle, bool& cycled);
  virtual int FindNextItem(int startIndex, bool goForward, bool cycle, bool& cycled);
  virtual bool CanFocusNextItem(int focusedItemIndex, int nextItemIndex, bool goForward,
                                bool goToNextRecordOnCycle);
  virtual bool CanFocusRecordCells() const;

  // Scrolling within the grid's own drag-and-drop.
  virtual bool CanScroll(TcxDirection direction) const { return false; }
  virtual int GetScrollInterval(TcxDirection direction) const;
  virtual void ScrollStep(TcxDirection direction) {}
  void SetScrollDirection(TcxDirection direction);
  void StartScrollTimer();
  void StopScrollTimer();

  // Selection by keys and mouse.
  virtual bool CanPostponeRecordSelection(TShiftState shift) const;
  virtual bool CanMultiSelect() const;
  virtual bool CanProcessMultiSelect(TcxCustomGridHitTest* hitTest, TShiftState shift) const;
  virtual bool CanKeyboardSelect(WORD key, TShiftState shift, bool focusedRowChanged) const;
  virtual bool IsKeyForMultiSelect(WORD key, TShiftState shift, bool focusedRowChanged) const;
  virtual void DoKeyboardSelection(WORD& key, TShiftState shift);
  // A press without Shift or Ctrl: the pressed record becomes the only one selected.
  virtual void DoNormalSelection(TcxCustomGridHitTest* hitTest) { SelectFocusedRecord(); }
  virtual void DoRangeSelection(bool clearSelection, TcxCustomGridHitTest* hitTest);
  virtual void DoMouseSelection(TcxCustomGridHitTest* hitTest, TShiftState shift);
  virtual void DoMouseSelectionOnMouseUp(TcxCustomGridHitTest* hitTest, TShiftState shift);
  virtual bool AllowsCtrlRangeSelection() const { return true; }
  virtual bool AllowsCtrlToggleSelection() const { return true; }
  virtual void ResetUnselectRequest() { FUnselectPending = false; }

  // Pull focusing: dragging with the left button moves the focus along the records.
  virtual bool GetPullFocusing() const;
  virtual void StartPullFocusing(TcxCustomGridHitTest* hitTest);
  virtual void DoPullFocusing(TcxCustomGridHitTest* hitTest);
  virtual void PullFocusingScroll(TcxDirection direction);
  virtual bool GetPullFocusingScrollingDirection(int x, int y, TcxDirection& direction);
  bool IsPullFocusing() const { return FPullFocusing; }
  bool IsPullFocusingMoved() const;
  void SavePullFocusingPos();
  void StopPullFocusing();
  void StartPullFocusingScrolling(TcxDirection direction);
  void StopPullFocusingScrolling();

  // Dragging records out of the view.
  virtual TcxDirection GetDragScrollDirection(int x, int y);
  virtual int GetDragScrollInterval() const { return kDragScrollInterval; }
  virtual bool IsFirstVisibleRecord(TcxCustomGridRecord* record) const;
  virtual bool IsLastVisibleRecord(TcxCustomGridRecord* record) const;
  virtual std::unique_ptr<TcxCustomGridDragOpenInfo> GetDragOpenInfo(TcxCustomGridHitTest* hitTest);
  virtual std::wstring GetDragDropText();
  virtual TcxPaintParams GetDragDropTextParams();
  void StartDragScrolling(TcxDirection direction);
  void StopDragScrolling();
  void SetDragHighlightedRecord(TcxCustomGridRecord* record);
  void FocusRecordAt(int x, int y);

  virtual bool IncSearchKeyDown(WORD& key, TShiftState shift);

 private:
  static constexpr int kDragScrollInterval = 20;
  static constexpr int kPullFocusingScrollInterval = 50;
  static constexpr int kScrollInterval = 35;

  static int RecordIndexOf(const TcxCustomGridRecord* record);
  void ScrollTimerTick(TObject* sender);
  void DragScrollingTimerTick(TObject* sender);
  void PullFocusingTimerTick(TObject* sender);
  void AfterFocusMove(TcxCustomGridRecord* target, bool wasFocusedView);

  Owned<TcxGridEditingController> FEditingController;
  Link<TcxCustomGridTableItem> FMovingItem;
  Owned<TcxGridFilterMRUItemsPopup> FFilterMRUItemsPopup;
  Owned<TcxGridFilterPopup> FFilterPopup;
  Owned<TcxCustomGridItemsCustomizationPopup> FItemsCustomizationPopup;

  Link<TcxCustomGridTableItem> FFocusedItem;
  int FTopRecordIndex = 0;
  bool FFocusViewOnRecordFocus = true;

  bool FAppendAllowed = true;
  bool FEditorRefreshAllowed = true;
  bool FEditorRefreshPending = false;
  bool FProcessingEditorEnter = false;
  bool FShowEditorOnMouseUp = false;
  bool FInCheckTopRecordIndex = false;
  bool FSpaceHandled = false;
  Link<TcxGridTableDataCellViewInfo> FPressedCell;

  // Dragging records out.
  std::wstring FDragDropText;
  TcxDirection FDragScrollDirection = dirNone;
  Owned<TcxTimer> FDragScrollingTimer;
  Link<TcxCustomGridRecord> FDragHighlightedRecord;

  // Pull focusing.
  bool FPullFocusing = false;
  TPoint FPullFocusingMousePos;
  Link<TcxCustomGridTableItem> FPullFocusingItem;
  Variant FPullFocusingRecordId;
  TcxCustomGridHitTest* FPullStartHitTest = nullptr;
  TcxDirection FPullFocusingScrollingDirection = dirNone;
  Owned<TcxTimer> FPullFocusingTimer;

  // The grid's own drag-and-drop.
  TcxDirection FScrollDirection = dirNone;
  Owned<TcxTimer> FScrollTimer;

  // A narrowing of the selection put off until the mouse goes up.
  bool FUnselectPending = false;
  int FUnselectingRecordIndex = -1;

  // Grid mode: a request to adjust the buffer, made once.
  bool FGridModeBufferCountUpdatePending = false;
  Owned<TcxTimer> FGridModeBufferCountUpdateTimer;
};

}  // namespace trovana::ui
