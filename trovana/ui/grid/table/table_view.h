// The table view: records as rows, items as columns.
#pragma once

#include <string>

#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/options/special_row_options.h"
#include "trovana/ui/grid/table/options/table_view_options.h"

namespace trovana::ui {

class TcxCustomGridIndicatorItemViewInfo;
class TcxGridColumnHeaderViewInfo;
class TcxGridFooterCellViewInfo;
class TcxGridGroupCellViewInfo;
class TcxGridGroupSummaryCellViewInfo;
class TcxGridTableBackgroundBitmaps;
class TcxGridTableController;
class TcxGridTablePainter;
class TcxGridTableViewInfo;
class TcxGridTableViewStyles;
class TcxGridViewData;

// The view that shows records as rows of cells under a header of columns, with an optional
// group-by box, footer, indicator, filter row, new item row and preview.
//
// A form names it "TcxGridTableView"; the grid registers it as "Table".
class TcxGridTableView : public TcxCustomGridTableView {
  TROVANA_CLASS(TcxGridTableView, TcxCustomGridTableView)

 public:
  // The parts, in their own types.
  TcxGridTableController* GetController() const;
  TcxGridDataController* GetDataController() const {
    return static_cast<TcxGridDataController*>(Inherited::GetDataController());
  }
  void SetDataController(const TcxGridDataController* value);
  TcxGridTablePainter* GetPainter() const;
  TcxGridViewData* GetViewData() const;
  TcxGridTableViewInfo* GetViewInfo() const;

  // Columns: the view's items.
  int GetColumnCount() const { return GetItemCount(); }
  TcxGridColumn* GetColumn(int index) const { return static_cast<TcxGridColumn*>(GetItem(index)); }
  TcxGridColumn* CreateColumn() { return static_cast<TcxGridColumn*>(CreateItem()); }
  int GetVisibleColumnCount() const { return GetVisibleItemCount(); }
  TcxGridColumn* GetVisibleColumn(int index) const {
    return static_cast<TcxGridColumn*>(GetVisibleItem(index));
  }
  int GetGroupedColumnCount() const { return GetGroupedItemCount(); }
  TcxGridColumn* GetGroupedColumn(int level) const {
    return static_cast<TcxGridColumn*>(GetGroupedItem(level));
  }

  // Settings, in their own types. The setters copy.
  TcxGridTableBackgroundBitmaps* GetBackgroundBitmaps() const;
  void SetBackgroundBitmaps(const TcxGridTableBackgroundBitmaps* value);
  TcxGridTableDateTimeHandling* GetDateTimeHandling() const {
    return static_cast<TcxGridTableDateTimeHandling*>(Inherited::GetDateTimeHandling());
  }
  TcxGridTableFiltering* GetFiltering() const {
    return static_cast<TcxGridTableFiltering*>(Inherited::GetFiltering());
  }
  TcxGridTableOptionsBehavior* GetOptionsBehavior() const {
    return static_cast<TcxGridTableOptionsBehavior*>(Inherited::GetOptionsBehavior());
  }
  TcxGridTableOptionsCustomize* GetOptionsCustomize() const {
    return static_cast<TcxGridTableOptionsCustomize*>(Inherited::GetOptionsCustomize());
  }
  TcxGridTableOptionsData* GetOptionsData() const {
    return static_cast<TcxGridTableOptionsData*>(Inherited::GetOptionsData());
  }
  TcxGridTableOptionsSelection* GetOptionsSelection() const {
    return static_cast<TcxGridTableOptionsSelection*>(Inherited::GetOptionsSelection());
  }
  TcxGridTableOptionsView* GetOptionsView() const {
    return static_cast<TcxGridTableOptionsView*>(Inherited::GetOptionsView());
  }
  TcxGridTableViewStyles* GetStyles() const;
  void SetStyles(const TcxGridTableViewStyles* value);
  TcxGridFilterRowOptions* GetFilterRow() const { return FFilterRow.get(); }
  void SetFilterRow(const TcxGridFilterRowOptions* value) { FFilterRow->Assign(value); }
  TcxGridNewItemRowOptions* GetNewItemRow() const { return FNewItemRow.get(); }
  void SetNewItemRow(const TcxGridNewItemRowOptions* value) { FNewItemRow->Assign(value); }
  TcxGridPreview* GetPreview() const { return FPreview.get(); }
  void SetPreview(const TcxGridPreview* value) { FPreview->Assign(value); }
  // Visible and with a column.
  bool IsPreviewVisible() const;

  // What the layout may do. A horizontal scroll moves the painted pixels only where the last one
  // answers true; otherwise the view is laid out again.
  virtual bool CanCellMerging() const;
  virtual bool CanOffsetHorizontally() const;
  virtual bool HideExpandButtonsForEmptyDetails() const;

  // Raising the events. Each custom draw answers `done`.
  bool HasCustomDrawColumnHeader() const { return static_cast<bool>(OnCustomDrawColumnHeader); }
  bool HasCustomDrawFooterCell() const { return static_cast<bool>(OnCustomDrawFooterCell); }
  bool HasCustomDrawGroupCell() const { return static_cast<bool>(OnCustomDrawGroupCell); }
  bool HasCustomDrawGroupSummaryCell() const {
    return static_cast<bool>(OnCustomDrawGroupSummaryCell);
  }
  bool HasCustomDrawIndicatorCell() const { return static_cast<bool>(OnCustomDrawIndicatorCell); }
  virtual void DoColumnHeaderClick(TcxGridColumn* column);
  virtual void DoColumnPosChanged(TcxGridColumn* column);
  virtual void DoColumnSizeChanged(TcxGridColumn* column);
  virtual bool DoCustomDrawColumnHeader(TcxCanvas& canvas, TcxGridColumnHeaderViewInfo* viewInfo);
  virtual bool DoCustomDrawFooterCell(TcxCanvas& canvas, TcxGridFooterCellViewInfo* viewInfo);
  virtual bool DoCustomDrawGroupCell(TcxCanvas& canvas, TcxGridGroupCellViewInfo* viewInfo);
  virtual bool DoCustomDrawGroupSummaryCell(TcxCanvas& canvas,
                                            TcxGridGroupSummaryCellViewInfo* viewInfo);
  virtual bool DoCustomDrawIndicatorCell(TcxCanvas& canvas,
                                         TcxCustomGridIndicatorItemViewInfo* viewInfo);
  virtual void DoLeftPosChanged();

  // TcxCustomGridTableView
  ClassRef<TcxCustomGridTableItem> GetItemClass() const override;
  ClassRef<TcxDataSummaryGroupItemLink> GetSummaryGroupItemLinkClass() const override;
  ClassRef<TcxDataSummaryItem> GetSummaryItemClass() const override;
  bool CanOffsetRecords(int recordDelta) const override;
  bool CanUseFixedRecordHeight() const override;
  bool HasVariableRecordHeight() const override;
  bool IsEqualHeightRecords() const override { return true; }
  bool IsCellSelected(TcxCustomGridRecord* record, TcxCustomGridTableItem* item,
                      TcxGridTableCellViewInfo* cell, bool useViewInfo) const override;

  // TcxCustomGridView
  void DetailDataChanged(TcxCustomGridView* detail) override;
  bool GetStoredProperties(std::vector<std::wstring>& names) override;
  void GetStoredPropertyValue(std::wstring_view name, Variant& value) override;
  void SetStoredPropertyValue(std::wstring_view name, const Variant& value) override;
  void DesignBeforeChange(TcxCustomGridView* layoutCopy) override;
  std::wstring DesignGetCaption() const override;

  WatchedEvent<TcxGridColumnEvent> OnColumnHeaderClick{this};
  WatchedEvent<TcxGridColumnEvent> OnColumnPosChanged{this};
  WatchedEvent<TcxGridColumnEvent> OnColumnSizeChanged{this};
  WatchedEvent<TcxGridColumnCustomDrawHeaderEvent> OnCustomDrawColumnHeader{this};
  WatchedEvent<TcxGridColumnCustomDrawHeaderEvent> OnCustomDrawFooterCell{this};
  WatchedEvent<TcxGridTableCellCustomDrawEvent> OnCustomDrawGroupCell{this};
  WatchedEvent<TcxGridGroupSummaryCellCustomDrawEvent> OnCustomDrawGroupSummaryCell{this};
  WatchedEvent<TcxGridIndicatorCellCustomDrawEvent> OnCustomDrawIndicatorCell{this};
  WatchedEvent<TNotifyEvent> OnLeftPosChanged{this};

 protected:
  virtual ClassRef<TcxGridFilterRowOptions> GetFilterRowOptionsClass() const;
  virtual ClassRef<TcxGridNewItemRowOptions> GetNewItemRowOptionsClass() const;
  virtual ClassRef<TcxGridPreview> GetPreviewClass() const;

  // TcxCustomGridTableView
  ClassRef<TcxCustomGridTableDateTimeHandling> GetDateTimeHandlingClass() const override;
  ClassRef<TcxCustomGridTableFiltering> GetFilteringClass() const override;
  ClassRef<TcxCustomGridTableOptionsCustomize> GetOptionsCustomizeClass() const override;
  void ItemVisibilityChanged(TcxCustomGridTableItem* item, bool visible) override;
  TItems GetClipboardItems(bool copyAll) const override;

  // TcxCustomGridView
  ClassRef<TcxCustomGridController> GetControllerClass() const override;
  ClassRef<TcxCustomDataController> GetDataControllerClass() const override;
  ClassRef<TcxCustomGridPainter> GetPainterClass() const override;
  ClassRef<TcxCustomGridViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridBackgroundBitmaps> GetBackgroundBitmapsClass() const override;
  ClassRef<TcxCustomGridOptionsBehavior> GetOptionsBehaviorClass() const override;
  ClassRef<TcxCustomGridOptionsData> GetOptionsDataClass() const override;
  ClassRef<TcxCustomGridOptionsSelection> GetOptionsSelectionClass() const override;
  ClassRef<TcxCustomGridOptionsView> GetOptionsViewClass() const override;
  ClassRef<TcxCustomGridViewStyles> GetStylesClass() const override;
  void CreateOptions() override;
  void DestroyOptions() override;
  void DoAssign(const TcxCustomGridView* source) override;
  bool UseSizeChangeOnResize() const override;
  void DesignDoChange(TcxCustomGridView* layoutCopy) override;

 private:
  static void Publish(PropertyTable<Self>& table);
  void AssignEvents(const TcxGridTableView& source);

  Owned<TcxGridFilterRowOptions> FFilterRow;
  Owned<TcxGridNewItemRowOptions> FNewItemRow;
  Owned<TcxGridPreview> FPreview;
  // Cleared on the copy of the view in which a designer edits the layout.
  bool FCellMergingAllowed = true;
};

}  // namespace trovana::ui
