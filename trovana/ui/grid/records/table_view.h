#pragma once

#include <optional>
#include <string>
#include <vector>

#include "trovana/ui/grid/filter/filter_source.h"
#include "trovana/ui/grid/navigator/navigator_buttons.h"
#include "trovana/ui/grid/navigator/navigator_source.h"
#include "trovana/ui/grid/records/data/table_view_data.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/records/options/date_time_handling.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/records/options/table_options.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

class TcxCustomGridTableBackgroundBitmaps;
class TcxCustomGridTablePainter;
class TcxCustomGridTableViewStyles;
class TcxDataSummaryGroupItemLink;
class TcxDataSummaryItem;
class TcxGridEditingController;
class TcxGridTableCellViewInfo;
class TcxSelectionChangedInfo;

// The base of the views that show the data controller's rows as records and its fields as items.
//
// Of the settings it publishes FilterBox; DateTimeHandling, Filtering, OptionsCustomize and
// OnInitGroupingDateRanges are only offered.
class TcxCustomGridTableView : public TcxCustomGridView,
                               public IcxNavigator,
                               public IcxFilterControl {
  TROVANA_CLASS(TcxCustomGridTableView, TcxCustomGridView)

 public:
  using TItems = std::vector<TcxCustomGridTableItem*>;

  // The parts, in their own types.
  TcxCustomGridTableController* GetController() const;
  TcxGridEditingController* GetEditingController() const;
  TcxCustomGridTablePainter* GetPainter() const;
  TcxCustomGridTableViewData* GetViewData() const {
    return static_cast<TcxCustomGridTableViewData*>(Inherited::GetViewData());
  }
  TcxCustomGridTableViewInfo* GetViewInfo() const;

  // Settings. The setters copy.
  TcxCustomGridTableBackgroundBitmaps* GetBackgroundBitmaps() const;
  TcxCustomGridTableViewStyles* GetStyles() const;
  TcxCustomGridTableOptionsBehavior* GetOptionsBehavior() const {
    return static_cast<TcxCustomGridTableOptionsBehavior*>(Inherited::GetOptionsBehavior());
  }
  TcxCustomGridTableOptionsData* GetOptionsData() const {
    return static_cast<TcxCustomGridTableOptionsData*>(Inherited::GetOptionsData());
  }
  TcxCustomGridTableOptionsSelection* GetOptionsSelection() const {
    return static_cast<TcxCustomGridTableOptionsSelection*>(Inherited::GetOptionsSelection());
  }
  TcxCustomGridTableOptionsView* GetOptionsView() const {
    return static_cast<TcxCustomGridTableOptionsView*>(Inherited::GetOptionsView());
  }
  TcxCustomGridTableOptionsCustomize* GetOptionsCustomize() const {
    return FOptionsCustomize.get();
  }
  void SetOptionsCustomize(const TcxCustomGridTableOptionsCustomize* value);
  TcxCustomGridTableDateTimeHandling* GetDateTimeHandling() const {
    return FDateTimeHandling.get();
  }
  void SetDateTimeHandling(const TcxCustomGridTableDateTimeHandling* value);
  TcxGridFilterBox* GetFilterBox() const { return FFilterBox.get(); }
  void SetFilterBox(const TcxGridFilterBox* value);
  TcxNavigatorControlButtons* GetNavigatorButtons() const { return FNavigatorButtons.get(); }
  void SetNavigatorButtons(const TcxNavigatorControlButtons* value);
  TcxCustomGridTableFiltering* GetFiltering() const { return FFiltering.get(); }
  void SetFiltering(const TcxCustomGridTableFiltering* value);
  void RestoreDefaults() override;

  // Items. The view frees those that are still in it when it goes.
  virtual ClassRef<TcxCustomGridTableItem> GetItemClass() const = 0;
  virtual ClassRef<TcxGridItemDataBinding> GetItemDataBindingClass() const;
  TcxCustomGridTableItem* CreateItem();
  void ClearItems();
  const TItems& GetItems() const { return FItems; }
  int GetItemCount() const { return CountOf(FItems); }
  TcxCustomGridTableItem* GetItem(int index) const { return ItemAt(FItems, index); }
  int IndexOfItem(const TcxCustomGridTableItem* item) const;
  TcxCustomGridTableItem* FindItemByID(int id) const;
  TcxCustomGridTableItem* FindItemByName(std::wstring_view name) const;
  virtual TcxCustomGridTableItem* FindItemByStoredName(std::wstring_view name) const;

  // The item whose width is being forced, which the automatic sizing must respect; null for none.
  TcxCustomGridTableItem* GetForcingWidthItem() const { return FForcingWidthItem; }

  virtual TItems GetVisibleItemsList() const { return FVisibleItems; }
  const TItems& GetVisibleItems() const { return FVisibleItems; }
  int GetVisibleItemCount() const { return CountOf(FVisibleItems); }
  TcxCustomGridTableItem* GetVisibleItem(int index) const { return ItemAt(FVisibleItems, index); }
  int GetFilterableItemCount() const { return CountOf(FFilterableItems); }
  TcxCustomGridTableItem* GetFilterableItem(int index) const {
    return ItemAt(FFilterableItems, index);
  }
  int GetGroupedItemCount() const;
  TcxCustomGridTableItem* GetGroupedItem(int level) const;
  int GetSortedItemCount() const;
  TcxCustomGridTableItem* GetSortedItem(int position) const;

  // Without an item, for every visible one.
  virtual void ApplyBestFit(TcxCustomGridTableItem* item = nullptr, bool checkSizingAbility = false,
                            bool fireEvents = false);

  // Notices from the items and options. A change that may show or hide items stands between the
  // first two.
  void SaveItemVisibilities();
  void NotifyItemVisibilityChanges();
  void RefreshFilterableItemsList();
  void ItemCaptionChanged(TcxCustomGridTableItem* item);

  // Between these two, which do not nest, the items' group and sort indexes are only noted, so that
  // the order in which they are given does not matter.
  void BeginAssignItems();
  void EndAssignItems();
  bool IsAssigningItems() const { return FAssigningItemsFlag; }
  bool IsAfterAssigningItems() const { return FAfterAssigningItemsFlag; }

  // Records.
  TcxCustomGridRecord* GetMasterGridRecord() const;
  void MakeMasterRecordVisible();
  virtual int GetInitialDetailIndex() const;
  virtual ClassRef<TcxDataSummaryGroupItemLink> GetSummaryGroupItemLinkClass() const {
    return nullptr;
  }
  virtual ClassRef<TcxDataSummaryItem> GetSummaryItemClass() const { return nullptr; }
  // The selected records, or all, as lines of texts divided by tabs.
  void CopyToClipboard(bool copyAll);

  // Editing.
  // Answers whether the item now is the editing item.
  virtual bool FocusItemEditor(int itemIndex);
  virtual void UpdateEditingValue();

  // Heights and scrolling.
  virtual bool CanUseFixedRecordHeight() const;
  virtual bool HasVariableRecordHeight() const;
  virtual bool IsEqualHeightRecords() const { return false; }
  virtual bool IsFocusedRecordHeightDependent() const;
  virtual bool CanOffsetRecords(int recordDelta) const;
  virtual void OffsetContent(int recordDelta, int dx, int dy);

  // What is painted as selected. With `useViewInfo` the record's view info says whether the record
  // is focused and selected.
  virtual bool DrawSelection() const;
  virtual bool DrawRecordActive(const TcxCustomGridRecord* record) const;
  virtual bool DrawRecordFocused(const TcxCustomGridRecord* record) const;
  virtual bool DrawRecordSelected(const TcxCustomGridRecord* record) const;
  virtual bool DrawCellSelected(TcxCustomGridRecord* record, TcxCustomGridTableItem* item,
                                bool useViewInfo = false,
                                TcxGridTableCellViewInfo* cell = nullptr) const;
  virtual bool IsCellSelected(TcxCustomGridRecord* record, TcxCustomGridTableItem* item,
                              TcxGridTableCellViewInfo* cell, bool useViewInfo) const;

  // Reactions to the data controller.
  virtual void DataChanged();
  virtual void DataLayoutChanged();
  virtual void FilterChanged();
  virtual void FocusedRecordChanged(int prevRowIndex, int rowIndex, bool newItemRowChanged);
  virtual void GroupingChanging();
  virtual void ItemValueTypeClassChanged(int itemIndex);
  virtual void RecordChanged(int recordIndex);
  virtual void RecordCountChanged();
  virtual void SearchChanged();
  virtual void SelectionChanged(const TcxSelectionChangedInfo& info);
  void RefreshNavigators();

  // Raising the events. A Boolean answer is the handler's `allow`, `handled` or `done`.
  virtual bool DoCanFocusRecord(TcxCustomGridRecord* record);
  virtual bool DoCanSelectRecord(int rowIndex);
  virtual bool DoCellClick(TcxGridTableDataCellViewInfo* cell, TMouseButton button,
                           TShiftState shift);
  virtual bool DoCellDblClick(TcxGridTableDataCellViewInfo* cell, TMouseButton button,
                              TShiftState shift);
  virtual void DoCustomDrawCell(TcxCanvas& canvas, TcxGridTableDataCellViewInfo* cell, bool& done);
  virtual void DoCustomDrawPartBackground(TcxCanvas& canvas, TcxCustomGridCellViewInfo* part,
                                          bool& done);
  virtual bool DoEditing(TcxCustomGridTableItem* item);
  virtual void DoEditChanged(TcxCustomGridTableItem* item);
  virtual void DoEditKeyDown(TcxCustomGridTableItem* item, TcxCustomEdit* edit, WORD& key,
                             TShiftState shift);
  virtual void DoEditKeyPress(TcxCustomGridTableItem* item, TcxCustomEdit* edit, wchar_t& key);
  virtual void DoEditKeyUp(TcxCustomGridTableItem* item, TcxCustomEdit* edit, WORD& key,
                           TShiftState shift);
  virtual void DoEditValueChanged(TcxCustomGridTableItem* item);
  virtual bool DoFilterCustomization();
  virtual bool DoFilterDialogShow(TcxCustomGridTableItem* item);
  virtual void DoFocusedItemChanged(TcxCustomGridTableItem* prevItem, TcxCustomGridTableItem* item);
  virtual void DoFocusedRecordChanged(int prevRowIndex, int rowIndex, bool newItemRowChanged);
  virtual void DoGetCellHeight(TcxCustomGridRecord* record, TcxCustomGridTableItem* item,
                               TcxGridTableDataCellViewInfo* cell, int& height);
  virtual std::wstring DoGetDragDropText(TcxCustomGridRecord* record, TcxCustomGridTableItem* item);
  virtual void DoInitEdit(TcxCustomGridTableItem* item, TcxCustomEdit* edit);
  virtual void DoInitEditValue(TcxCustomGridTableItem* item, TcxCustomEdit* edit, Variant& value);
  virtual void DoInitFilteringDateRanges(TcxCustomGridTableItem* item);
  virtual void DoInitGroupingDateRanges(TcxCustomGridTableItem* item);
  virtual void DoSelectionChanged();
  virtual void DoTopRecordIndexChanged();
  bool HasCustomDrawCell() const { return static_cast<bool>(OnCustomDrawCell); }
  bool HasCustomDrawPartBackground() const { return static_cast<bool>(OnCustomDrawPartBackground); }
  bool HasGetCellHeight() const { return static_cast<bool>(OnGetCellHeight); }
  bool HasInitFilteringDateRanges() const { return static_cast<bool>(OnInitFilteringDateRanges); }
  bool HasInitGroupingDateRanges() const { return static_cast<bool>(OnInitGroupingDateRanges); }

  // IcxNavigator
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
  bool SupportsButtonAction(int) override { return true; }
  void ExecuteButtonAction(int buttonIndex) override;
  TcxNavigatorControlNotifier* GetNavigatorNotifier() override { return &FNavigatorNotifier; }

  // TcxCustomGridView
  bool IsDetailVisible(const TcxCustomGridView* detail) const override;
  void VisibleDetailsChanged(TcxGridLevel* level, int oldCount, int newCount) override;
  void BeforeRestoring() override;
  void EndRestoring() override;
  bool GetStoredProperties(std::vector<std::wstring>& names) override;
  void GetStoredPropertyValue(std::wstring_view name, Variant& value) override;
  void SetStoredPropertyValue(std::wstring_view name, const Variant& value) override;
  void GetStoredChildren(std::vector<TcxStoredChild>& children) override;
  void DesignBeforeChange(TcxCustomGridView* layoutCopy) override;
  int DesignGetKind() const override { return 1; }

  // TComponent
  void CollectLinkedComponents(std::vector<TComponent*>& list) override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  void ReadState(TReader& reader) override;
  void SetName(std::wstring_view name) override;

  void HandlerChanged() { Changed(gcsProperty); }

  WatchedEvent<TcxGridAllowRecordOperationEvent> OnCanFocusRecord{this};
  WatchedEvent<TcxGridAllowRecordOperationEvent> OnCanSelectRecord{this};
  WatchedEvent<TcxGridCellClickEvent> OnCellClick{this};
  WatchedEvent<TcxGridCellClickEvent> OnCellDblClick{this};
  WatchedEvent<TcxGridTableDataCellCustomDrawEvent> OnCustomDrawCell{this};
  WatchedEvent<TcxGridPartCustomDrawBackgroundEvent> OnCustomDrawPartBackground{this};
  WatchedEvent<TcxGridEditingEvent> OnEditing{this};
  WatchedEvent<TcxGridCustomTableItemEvent> OnEditChanged{this};
  WatchedEvent<TcxGridEditKeyEvent> OnEditKeyDown{this};
  WatchedEvent<TcxGridEditKeyPressEvent> OnEditKeyPress{this};
  WatchedEvent<TcxGridEditKeyEvent> OnEditKeyUp{this};
  WatchedEvent<TcxGridCustomTableItemEvent> OnEditValueChanged{this};
  WatchedEvent<TNotifyEvent> OnFilterControlDialogShow{this};
  WatchedEvent<TcxGridFilterCustomizationEvent> OnFilterCustomization{this};
  WatchedEvent<TcxGridFilterDialogShowEvent> OnFilterDialogShow{this};
  WatchedEvent<TcxGridFocusedItemChangedEvent> OnFocusedItemChanged{this};
  WatchedEvent<TcxGridFocusedRecordChangedEvent> OnFocusedRecordChanged{this};
  WatchedEvent<TcxGridGetCellHeightEvent> OnGetCellHeight{this};
  WatchedEvent<TcxGridGetDragDropTextEvent> OnGetDragDropText{this};
  WatchedEvent<TcxGridInitDateRangesEvent> OnInitFilteringDateRanges{this};
  WatchedEvent<TcxGridInitDateRangesEvent> OnInitGroupingDateRanges{this};
  WatchedEvent<TcxGridInitEditEvent> OnInitEdit{this};
  WatchedEvent<TcxGridInitEditValueEvent> OnInitEditValue{this};
  WatchedEvent<TcxGridCustomTableViewEvent> OnSelectionChanged{this};
  WatchedEvent<TNotifyEvent> OnTopRecordIndexChanged{this};

  // Raised for a scope by the parts of the view. While the first is set, focusing a record of a
  // detail does not scroll its master; while the second is, the items take no notice of changes of
  // their properties.
  bool FSuppressMasterRecordReveal = false;
  bool FEditorPropertiesChanging = false;

 protected:
  void Destroy() override;

  virtual ClassRef<TcxCustomGridTableDateTimeHandling> GetDateTimeHandlingClass() const;
  virtual ClassRef<TcxGridFilterBox> GetFilterBoxClass() const;
  virtual ClassRef<TcxNavigatorControlButtons> GetNavigatorButtonsClass() const;
  virtual ClassRef<TcxCustomGridTableFiltering> GetFilteringClass() const;
  virtual ClassRef<TcxCustomGridTableOptionsCustomize> GetOptionsCustomizeClass() const;

  virtual void AddItem(TcxCustomGridTableItem* item);
  virtual void RemoveItem(TcxCustomGridTableItem* item);
  virtual void ChangeItemIndex(TcxCustomGridTableItem* item, int index);
  virtual void ItemIndexChanged(TcxCustomGridTableItem* item, int oldIndex);
  virtual void ItemVisibilityChanged(TcxCustomGridTableItem* item, bool visible);
  virtual void RefreshVisibleItemsList();
  virtual void BeforeAssignItems();
  virtual void AfterAssignItems();
  virtual TItems GetClipboardItems(bool copyAll) const { return GetVisibleItemsList(); }
  // Makes this view's items those of the source, matched by their IDs.
  void AssignItems(const TcxCustomGridTableView& source);

  // TcxCustomGridView
  ClassRef<TcxCustomGridController> GetControllerClass() const override;
  ClassRef<TcxCustomGridPainter> GetPainterClass() const override;
  ClassRef<TcxCustomGridViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const override;
  ClassRef<TcxCustomGridViewInfoCache> GetViewInfoCacheClass() const override;
  ClassRef<TcxCustomGridBackgroundBitmaps> GetBackgroundBitmapsClass() const override;
  ClassRef<TcxCustomGridOptionsBehavior> GetOptionsBehaviorClass() const override;
  ClassRef<TcxCustomGridOptionsData> GetOptionsDataClass() const override;
  ClassRef<TcxCustomGridOptionsSelection> GetOptionsSelectionClass() const override;
  ClassRef<TcxCustomGridOptionsView> GetOptionsViewClass() const override;
  ClassRef<TcxCustomGridViewStyles> GetStylesClass() const override;
  void CreateOptions() override;
  void CreateHandlers() override;
  void DestroyHandlers() override;
  void DestroyOptions() override;
  void DoAssign(const TcxCustomGridView* source) override;
  void AfterLoadOrAssign() override;
  void DoLoaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void UpdateControl(const TcxUpdateControlInfo& info) override;
  bool GetIsControlFocused() const override;
  bool GetTabStopAllowed() const override;
  TObject* CreateStoredObject(std::wstring_view objectName, std::wstring_view className) override;
  void DesignDoChange(TcxCustomGridView* layoutCopy) override;
  void DeferPartsFreeing(std::deque<DeferFree>& deferrals) override;

 private:
  friend class TcxCustomGridTableItem;

  // The positions that items have asked for, to be taken all at once.
  using TPendingOrder = std::vector<std::pair<int, Link<TcxCustomGridTableItem>>>;

  static void Publish(PropertyTable<Self>& table);
  static TItems TakeInOrder(TPendingOrder& order);

  // IcxFilterControl, over the filterable items
  TcxFilterCriteria* GetCriteria() const override;
  int GetCount() const override { return GetFilterableItemCount(); }
  std::wstring GetCaption(int index) const override;
  std::wstring GetFieldName(int) const override { return {}; }
  TObject* GetItemLink(int index) const override { return GetFilterableItem(index); }
  int GetItemLinkID(int index) const override { return GetFilterableItem(index)->GetID(); }
  std::wstring GetItemLinkName(int index) const override;
  TcxCustomEditProperties* GetProperties(int index) const override;
  TcxValueTypeClass GetValueType(int index) const override;

  int GetNextID() { return FNextItemID++; }
  void ReleaseID(int id);
  // Frees an item and takes it out of the list, also where its Free returns with it still there.
  void FreeItem(TcxCustomGridTableItem* item);
  void AssignEvents(const TcxCustomGridTableView& source);
  // While stored settings are restored the item's place is only noted; otherwise it moves at once.
  void RestoreItemIndex(TcxCustomGridTableItem* item, int index);
  TObject* CreateStoredSummaryObject(std::wstring_view objectName);
  bool StoresFilter() const { return GetStoringOptions().Contains(gsoFilter); }
  bool StoresSummary() const { return GetStoringOptions().Contains(gsoSummary); }
  void RefreshItemIndexes();
  void React(const TcxUpdateControlInfo& info);
  void RefreshEditorValue();
  bool HasVariableCellHeight() const;
  void GoToNextRecord();

  TItems FItems;
  TItems FVisibleItems;
  // The item whose width is being set by force, which the automatic sizing must respect.
  TcxCustomGridTableItem* FForcingWidthItem = nullptr;
  TItems FFilterableItems;
  int FNextItemID = 0;

  TPendingOrder FPendingGroupIndexes;
  TPendingOrder FPendingSortIndexes;
  std::optional<TPendingOrder> FRestoredItemOrder;
  bool FAssigningItemsFlag = false;
  bool FAfterAssigningItemsFlag = false;

  Owned<TcxCustomGridTableDateTimeHandling> FDateTimeHandling;
  Owned<TcxGridFilterBox> FFilterBox;
  Owned<TcxNavigatorControlButtons> FNavigatorButtons;
  Owned<TcxCustomGridTableFiltering> FFiltering;
  Owned<TcxCustomGridTableOptionsCustomize> FOptionsCustomize;
  TcxNavigatorControlNotifier FNavigatorNotifier;
};

}  // namespace trovana::ui
