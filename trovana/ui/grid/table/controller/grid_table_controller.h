// The controller of the table view, and its editing controller, which adds the filter row's rules.
#pragma once

#include <string>
#include <vector>

#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/table/column.h"

namespace trovana::ui {

class TcxGridColumn;
class TcxGridTableViewInfo;

// Turns keys, mouse and scroll bars into focus, selection, scrolling and sorting for rows and
// columns. Columns scroll by pixels (LeftPos), rows by whole records; the filter row and the new
// item row stand above the data rows in the focus order; a click on a header sorts.
class TcxGridTableController : public TcxCustomGridTableController {
  TROVANA_CLASS(TcxGridTableController, TcxCustomGridTableController)

 public:
  static constexpr int kHorzScrollStep = 10;
  static constexpr int kScrollZoneWidth = 15;

  void Create(TcxCustomGridView* gridView) override;
  void Destroy() override;

  TcxGridTableView* GetGridView() const;
  TcxGridTableViewInfo* GetViewInfo() const;
  TcxGridColumn* GetFocusedColumn() const;
  void SetFocusedColumn(TcxGridColumn* column);

  // The horizontal scroll position in pixels, kept within the data width.
  int GetLeftPos() const { return FLeftPos; }
  void SetLeftPos(int value);

  // The column whose header the left button went down on. Setting it repaints that header.
  TcxGridColumn* GetPressedColumn() const { return FPressedColumn; }
  void SetPressedColumn(TcxGridColumn* value);

  // The columns selected with cell multi-selection, in the order of their selection.
  int GetSelectedColumnCount() const { return static_cast<int>(FSelectedColumns.size()); }
  TcxGridColumn* GetSelectedColumn(int index) const { return FSelectedColumns[index]; }
  TcxGridColumn* GetSelectionAnchorColumn() const { return FSelectionAnchorColumn; }
  void SetSelectionAnchorColumn(TcxGridColumn* value) { FSelectionAnchorColumn = value; }
  void SelectColumn(TcxGridColumn* column);
  void UnselectColumn(TcxGridColumn* column);
  void ClearColumnSelection();
  // Null for either end means the first or the last visible column.
  void SelectColumns(TcxGridColumn* fromColumn, TcxGridColumn* toColumn);
  void SelectAllColumns() { SelectColumns(nullptr, nullptr); }

  // Where the filter popup was last opened: from a cell of the header, or of the group-by box.
  bool IsFilterPopupInHeader() const { return FFilterPopupInHeader; }
  void SetFilterPopupInHeader(bool value) { FFilterPopupInHeader = value; }

  // Shows every grouped column again and clears the grouping.
  void Ungroup();

  // The special rows.
  bool IsFilterRowFocused() const;
  bool IsNewItemRowRecordFocused() const;
  // Set while the filter row writes a typed value into the filter; focus changes wait meanwhile.
  bool IsApplyingFilterRowValue() const { return FApplyingFilterRowValue; }
  void SetApplyingFilterRowValue(bool value) { FApplyingFilterRowValue = value; }

  // The filter's percent wildcard, for the filter row's like conditions.
  int EndsWithPercentWildcard(const std::wstring& text) const;
  void AddPercentWildcard(Variant& value) const;
  void RemovePercentWildcard(Variant& value) const;

  // New operations.
  virtual bool IsFixedDuringForcedWidth(TcxGridColumn* column);
  virtual void RelayoutForLeftPos();
  virtual bool IsLastDetailsSitePartlyVisible(bool oneRowOnly);
  virtual bool FocusDownFromSpecialRows();
  virtual bool FocusUpIntoSpecialRows();
  virtual void RefreshFocusedRecord();
  virtual void CloseEditing(bool beforeMove);
  virtual bool NeedsCellSelectionUpdate(TcxCustomGridTableItem* prevFocusedItem);
  virtual void UpdateCellSelection(TShiftState shift);
  virtual bool GetCellMultiSelect() const;
  virtual bool IsSpecialRowFocused() const;
  // What a drag from a column's header starts.
  virtual ClassRef<TcxCustomGridDragAndDropObject> GetColumnHeaderMovingObjectClass() const;
  // Called by the grid's own moving objects on every move: scrolls near the left and right edges.
  void CheckHorzDragScrolling(TPoint point) override;

  // TcxCustomGridTableController
  TcxCustomGridRecord* GetFocusedRecord() const override;
  void FocusRecord(TcxCustomGridRecord* record) override;
  void FocusedRecordChanged(int prevRowIndex, int rowIndex, bool newItemRowChanged) override;
  void FocusedItemChanged(TcxCustomGridTableItem* prevFocusedItem) override;
  void MakeItemVisible(TcxCustomGridTableItem* item) override;
  void SelectFocusedRecord() override;
  void SelectAll() override;
  void ClearSelection() override;
  int GetLastTopRecordIndex() override;
  void ScrollPageDown() override;
  void ScrollPageUp() override;
  bool IsRecordsScrollHorizontal() const override { return false; }
  int GetScrollBarRecordCount() override;
  bool CanAppend(bool checkOptions) const override;
  bool CanDelete(bool checkOptions) const override;
  bool CanEdit() const override;
  bool CanInsert(bool checkOptions) const override;

  // TcxCustomGridController
  void DoKillFocus() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void DoKeyDown(WORD& key, TShiftState shift) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void CancelMouseOperations() override;
  void EndDragAndDrop(bool accepted) override;
  void InitScrollBarsParameters() override;
  void Scroll(TScrollBarKind kind, TScrollCode code, int& pos) override;
  TcxMouseWheelScrollingKind GetMouseWheelScrollingKind() override;
  bool IsScrollBarEndCheckNeeded(TScrollBarKind kind) override;
  bool IsDataFullyVisible() override;
  bool GetDesignHitTest(TcxCustomGridHitTest* hitTest) override;

 protected:
  // TcxCustomGridController. Defined with the table view's customization form.
  ClassRef<TcxCustomGridCustomizationForm> GetCustomizationFormClass() const override;
  ClassRef<TcxCustomGridItemsCustomizationPopup> GetItemsCustomizationPopupClass() const override;

  // TcxCustomGridTableController
  ClassRef<TcxGridEditingController> GetEditingControllerClass() const override;
  bool CanScroll(TcxDirection direction) const override;
  void ScrollStep(TcxDirection direction) override;
  bool CanPostponeRecordSelection(TShiftState shift) const override;
  bool CanProcessMultiSelect(TcxCustomGridHitTest* hitTest, TShiftState shift) const override;
  bool IsKeyForMultiSelect(WORD key, TShiftState shift, bool focusedRowChanged) const override;
  void DoKeyboardSelection(WORD& key, TShiftState shift) override;
  void DoNormalSelection(TcxCustomGridHitTest* hitTest) override;
  void DoRangeSelection(bool clearSelection, TcxCustomGridHitTest* hitTest) override;
  bool AllowsCtrlRangeSelection() const override { return !GetCellMultiSelect(); }
  bool AllowsCtrlToggleSelection() const override { return !GetCellMultiSelect(); }
  bool GetPullFocusing() const override;
  void PullFocusingScroll(TcxDirection direction) override;
  bool GetPullFocusingScrollingDirection(int x, int y, TcxDirection& direction) override;
  TcxDirection GetDragScrollDirection(int x, int y) override;
  std::unique_ptr<TcxCustomGridDragOpenInfo> GetDragOpenInfo(
      TcxCustomGridHitTest* hitTest) override;

  // TcxCustomGridController
  void CheckCoordinates() override;
  void CalculateCustomizationFormBoundsHook(TRect& bounds) override;

 private:
  int ClampLeftPos(int value) const;
  // The sort click of a header; grouping follows with GroupBySorting.
  void SortByHeaderClick(TcxGridColumn* column, TShiftState shift);
  bool FocusTopRecord();
  void InvalidateColumnHeader(TcxGridColumn* column);

  int FLeftPos = 0;
  Link<TcxGridColumn> FPressedColumn;
  std::vector<TcxGridColumn*> FSelectedColumns;
  Link<TcxGridColumn> FSelectionAnchorColumn;
  bool FApplyingFilterRowValue = false;
  bool FFilterPopupInHeader = true;
  // The scroll bar's answers ask IsLastDetailsSitePartlyVisible, which asks them.
  bool FCheckingLastDetailsSite = false;
};

// The editing controller of the table view: the filter row can always be edited, and with
// fracImmediately each change of the editor filters at once.
class TcxGridTableEditingController : public TcxGridEditingController {
  TROVANA_CLASS(TcxGridTableEditingController, TcxGridEditingController)

 public:
  bool IsApplyingFilterImmediately() const { return FApplyingFilterImmediately; }

  TcxGridTableController* GetController() const;

  // TcxGridEditingController
  bool NeedsHideEditOnRecordChange() const override;

 protected:
  // TcxGridEditingController
  bool CanInitEditing() const override;
  bool CanUpdateEditValue() const override;
  void HandleEditChange() override;
  void ProcessEditKeyDown(WORD& key, TShiftState shift) override;
  void InitEdit() override;
  void RequestDataUpdate() override;

 private:
  bool IsFilterRowFocused() const;
  // The filter row is focused and filters at each change of its editor.
  bool IsApplyingImmediately() const;
  // The column's distinct values as the texts that a text editor offers while typing.
  void FillFilterLookupItems();

  bool FApplyingFilterImmediately = false;
};

}  // namespace trovana::ui
