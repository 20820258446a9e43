#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/controller/change_info.h"
#include "trovana/ui/data/controller/data_field.h"
#include "trovana/ui/data/controller/data_types.h"

namespace trovana {
class TStream;
}  // namespace trovana

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataControllerInfo;
class TcxCustomDataProvider;
class TcxCustomDataRelation;
class TcxCustomDataRelationList;
class TcxDataControllerGroups;
class TcxDataControllerSearch;
class TcxDataFilterCriteria;
class TcxDataFilterList;
class TcxDataSelection;
class TcxDataStorage;
class TcxDataSummary;
class TcxDataSummaryGroupItemLink;
class TcxDataSummaryItem;
class TcxSortingBySummaryEngine;
class TcxValueDefReader;
struct TcxSortingFieldInfo;
class TcxSortingFieldList;

using TcxDataListenerLink = Link<TcxCustomDataController>;

using TcxDataControllerNotifyEvent = Event<void(TcxCustomDataController* sender)>;
using TcxDataRecordEvent = Event<void(TcxCustomDataController* sender, int recordIndex)>;
using TcxDataRecordChangedEvent =
    Event<void(TcxCustomDataController* sender, int recordIndex, int itemIndex)>;
using TcxDataControllerCompareEvent =
    Event<void(TcxCustomDataController* sender, int recordIndex1, int recordIndex2, int itemIndex,
               const Variant& value1, const Variant& value2, int& compare)>;
using TcxDataFilterRecordEvent =
    Event<void(TcxCustomDataController* sender, int recordIndex, bool& accept)>;
using TcxDataDetailExpandingEvent =
    Event<void(TcxCustomDataController* sender, int recordIndex, bool& allow)>;
using TcxDataDetailExpandedEvent = TcxDataRecordEvent;

// Keeps records of typed values and turns them into the filtered, sorted and grouped rows that a
// view shows, with focus, selection, summaries, editing and details.
//
// An item index names a column. A record index names a stored record; internal records, such as
// that of the new item row, are negative. A row index counts the visible group rows and data rows.
// An index out of range raises EcxInvalidDataControllerOperation.
class TcxCustomDataController : public TPersistent {
  TROVANA_CLASS(TcxCustomDataController, TPersistent)

 public:
  using TRowVisitor = std::function<int(int rowIndex, const TcxDataRowInfo& rowInfo)>;
  using TDataChangedListener = std::function<void(TcxCustomDataController& sender)>;

  // Offers "Filter", "Options", "Summary" and the events for a descendant to expose.
  static void Publish(PropertyTable<Self>& table);

  virtual void Create(TComponent* owner);
  void Destroy() override;
  void Assign(const TPersistent* source) override;
  TComponent* GetOwner() const override { return FOwner; }

  bool GetActive() const { return FActive; }
  TcxDataControllerOptions GetOptions() const { return FOptions; }
  void SetOptions(TcxDataControllerOptions value);
  TcxDataFilterCriteria& GetFilter() const { return *FFilter; }
  void SetFilter(const TcxDataFilterCriteria& value);
  TcxDataSummary& GetSummary() const { return *FSummary; }
  void SetSummary(const TcxDataSummary& value);
  TcxDataControllerGroups& GetGroups() const { return *FGroups; }
  TcxDataControllerSearch& GetSearch() const { return *FSearch; }
  TcxCustomDataFieldList& GetFields() const { return *FFields; }
  TcxCustomDataProvider& GetProvider() const { return *FProvider; }
  TcxCustomDataControllerInfo& GetDataControllerInfo() const { return *FInfo; }
  TcxDataStorage& GetDataStorage() const { return *FStorage; }

  // Modes.
  virtual bool IsProviderMode() const;
  bool IsGridMode() const;
  bool IsProviderLocked() const;

  // Notices and requests from the owner.
  virtual void Loaded();
  virtual void ViewActivated() {}
  virtual void RefreshSource() {}
  virtual bool ExecuteAction(TBasicAction* /*action*/) { return false; }
  virtual bool UpdateAction(TBasicAction* /*action*/) { return false; }

  // Updates. Changes made under a lock are merged and delivered by the outermost EndUpdate; a
  // complete update also locks the view.
  void BeginUpdate();
  void EndUpdate();
  virtual void BeginCompleteUpdate();
  virtual void EndCompleteUpdate();
  int GetUpdateLockCount() const;
  bool IsRowInfoStable() const;
  virtual bool IsDataChangedLocked() const;
  void Change(TcxDataControllerChanges changes);
  void CheckChanges();
  void Refresh();
  void AddDataChangedListener(const void* key, TDataChangedListener listener);
  void RemoveDataChangedListener(const void* key);

  // Items.
  virtual int GetItemCount() const { return FFields->GetItemCount(); }
  virtual TObject* GetItem(int itemIndex) const = 0;
  virtual TcxCustomDataField* AddItem(TObject* item);
  virtual void RemoveItem(TObject* item);
  virtual void UpdateItemIndexes();
  virtual int GetItemID(const TObject* /*item*/) const { return -1; }
  virtual std::wstring GetItemName(const TObject* item) const;
  virtual TObject* FindItemByID(int id) const;
  virtual TObject* FindItemByName(std::wstring_view name) const;
  virtual TObject* RefindItem(const TObject* item) const;
  virtual bool FocusItem(int /*itemIndex*/) { return false; }
  // Refreshes when the item (-1: any) is sorted or grouped, and answers whether it did.
  virtual bool ItemDataChanged(int itemIndex);
  virtual void ItemSettingChanged(bool redrawOnly);
  // Changing an item's value type, or whether it keeps texts, discards its values.
  TcxValueTypeClass GetItemValueTypeClass(int itemIndex) const;
  virtual void ChangeValueTypeClass(int itemIndex, TcxValueTypeClass valueType);
  virtual bool GetItemKeepsText(int itemIndex) const;
  virtual bool GetItemKeepsTextForEditing(int itemIndex) const;
  virtual void SetItemKeepsText(int itemIndex, bool value);
  virtual bool GetItemByText(int itemIndex) const;
  virtual void SetItemByText(int itemIndex, bool value);
  virtual bool GetItemSortByDisplayText(int /*itemIndex*/, bool /*byDefault*/) const {
    return false;
  }
  virtual bool IsItemTextCompared(int itemIndex) const;
  // The field of an item, after checking the index.
  TcxCustomDataField& GetItemField(int itemIndex) const;

  // Records.
  virtual int GetRecordCount() const;
  virtual void SetRecordCount(int count);
  int AppendRecord();
  int InsertRecord(int recordIndex);
  void DeleteRecord(int recordIndex);
  virtual Variant GetValue(int recordIndex, int itemIndex) const;
  virtual void SetValue(int recordIndex, int itemIndex, const Variant& value);
  virtual std::wstring GetDisplayText(int recordIndex, int itemIndex) const;
  virtual void SetDisplayText(int recordIndex, int itemIndex, std::wstring_view text);
  virtual Variant GetRecordId(int recordIndex) const;
  virtual Variant GetGroupingValue(int recordIndex, int level) const;
  virtual std::vector<Variant> GetGroupValues(int recordIndex) const;
  // These two check no index.
  virtual Variant GetFieldValue(int recordIndex, const TcxCustomDataField& field) const;
  virtual std::wstring GetFieldDisplayText(int recordIndex, const TcxCustomDataField& field) const;

  // Loading many records. A stream fits a controller with the same value types in the same order.
  virtual void BeginFullUpdate();
  virtual void EndFullUpdate();
  virtual int AddRecordFromReader(TcxValueDefReader& reader);
  virtual void BeginSourceLoading() { ++FSourceLoadingCount; }
  virtual void EndSourceLoading() { --FSourceLoadingCount; }
  void SaveToStream(TStream& stream) const;
  void LoadFromStream(TStream& stream);

  // Rows.
  int GetRowCount() const;
  TcxDataRowInfo GetRowInfo(int rowIndex) const;
  Variant GetRowId(int rowIndex) const;
  // -1 when the record is filtered out or, unless `expand` opens its groups, hidden.
  int GetRowIndexByRecordIndex(int recordIndex, bool expand);
  // A group row answers for its grouped item, whatever item is asked for.
  std::wstring GetRowDisplayText(const TcxDataRowInfo& rowInfo, int itemIndex) const;
  Variant GetRowValue(const TcxDataRowInfo& rowInfo, int itemIndex) const;
  // Answers the visitor's last answer, or the row count when there was nothing to visit.
  virtual int ForEachRow(bool selectedOnly, const TRowVisitor& visitor);

  // Sorting. Grouping is done through GetGroups.
  TcxDataSortOrder GetItemSortOrder(int itemIndex) const;
  void SetItemSortOrder(int itemIndex, TcxDataSortOrder order);
  int GetItemSortingIndex(int itemIndex) const;
  void SetItemSortingIndex(int itemIndex, int position);
  int GetSortingItemCount() const;
  int GetSortingItemIndex(int position) const;
  void ClearSorting(bool keepGroupedItems);
  int GetSortingBySummaryItemIndex() const;
  void SetSortingBySummaryItemIndex(int itemIndex);

  // Comparing.
  virtual int CompareByField(int recordIndex1, int recordIndex2, const TcxCustomDataField& field,
                             TcxDataComparePurpose purpose);
  virtual int CompareRecordsBySortInfo(int recordIndex1, int recordIndex2,
                                       const TcxSortingFieldInfo& sortInfo,
                                       TcxDataComparePurpose purpose);
  virtual int CompareRecordIndexes(int recordIndex1, int recordIndex2) const {
    return recordIndex1 - recordIndex2;
  }
  virtual Variant GetComparisonValue(int recordIndex, const TcxCustomDataField& field) const;
  virtual bool IsCompareByText(const TcxCustomDataField& field) const;
  virtual bool IsLocaleTextCompare(const TcxCustomDataField& field) const;
  virtual bool IsSortByDisplayText(const TcxCustomDataField& field) const;
  // The row list compares the records by the listed fields, to sort or group them; nothing that
  // decides how a field compares changes until the pass ends, so a descendant may decide it once.
  virtual void BeginComparisonPass(const TcxSortingFieldList& /*fields*/) {}
  virtual void EndComparisonPass() noexcept {}

  // Filtering. CreateFilter makes criteria on the same items that do not filter the controller; it
  // frees those that are left when it is destroyed.
  virtual TcxDataFilterCriteria* CreateFilter();
  virtual Variant GetFilterDataValue(int recordIndex, const TcxCustomDataField& field) const;
  virtual std::wstring GetFilterDisplayText(int recordIndex, int itemIndex) const;
  virtual std::wstring GetItemFilterCaption(const TObject* /*item*/) const { return {}; }
  virtual std::wstring GetItemFilterCaptionForList(const TObject* item) const;
  const TcxDataFilterRecordEvent& GetOnFilterRecord() const { return FOnFilterRecord; }
  void SetOnFilterRecord(const TcxDataFilterRecordEvent& handler);

  // The incremental filter keeps the records whose text for one item begins with a text. Setting
  // it answers the first record left, or -1.
  virtual int ChangeIncrementalFilterText(int itemIndex, std::wstring_view text);
  virtual std::wstring GetIncrementalFilterText() const { return FIncrementalFilterText; }
  virtual bool IsIncrementalFilter() const;
  virtual void ResetIncrementalFilter();

  // Searches the filtered and sorted records from a position among them; answers a record or -1.
  virtual int FindRecordIndexByText(int startPosition, int itemIndex, std::wstring_view text,
                                    bool partial, bool wrap, bool forward) const;
  virtual std::wstring GetSearchDisplayText(int recordIndex, int itemIndex) const;

  // Focus and navigation.
  int GetFocusedRowIndex() const;
  int GetFocusedRecordIndex() const { return GetFocusedRecord(); }
  bool ChangeFocusedRow(int rowIndex);
  bool ChangeFocusedRecordIndex(int recordIndex);
  void FocusFirstRowIfNone();
  virtual bool FocusSelectedRow(int selectedIndex);
  void GotoFirst();
  void GotoLast();
  bool IsBOF() const;
  bool IsEOF() const;
  void MoveGridModeBuffer(int distance);

  // Selection. Without multi-selection the focused row counts as the one selected row.
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value);
  bool GetFocusedSelected() const { return FFocusedSelected; }
  void SetFocusedSelected(bool value);
  int GetSelectedCount() const;
  virtual int GetSelectedRowIndex(int selectedIndex) const;
  bool IsRowSelected(int rowIndex) const;
  virtual void ChangeRowSelection(int rowIndex, bool selected);
  void SelectRows(int fromRowIndex, int toRowIndex);
  virtual void SelectAll();
  virtual void SelectFocusedOnly();
  void ClearSelection();
  virtual int GetSelectionAnchorRowIndex() const;
  virtual bool IsSelectionAnchorSet() const;
  virtual void SetSelectionAnchor(int rowIndex);
  virtual void ResetSelectionAnchor();
  virtual void SelectFromAnchor(int rowIndex, bool keepSelection);
  virtual Variant GetSelectionKey(int recordIndex) const { return recordIndex; }

  // The bookmark.
  void SetBookmark();
  void ClearBookmark();
  bool GotoBookmark();
  virtual bool IsBookmarkAvailable() const { return FBookmarkRecordIndex != -1; }
  virtual bool IsBookmarkRow(int rowIndex) const;

  // Editing the focused record.
  virtual TcxDataEditState GetEditState() const;
  virtual TcxDataEditOperations GetAllowedEditOperations() const;
  bool IsEditing() const;
  // The record being edited or, when there is none, the one that would be.
  virtual int GetEditingRecordIndex() const;
  virtual void Append();
  virtual void Insert();
  virtual void Edit();
  // An insert that stored no value is cancelled, unless forced.
  virtual void Post(bool force = false);
  virtual void Cancel();
  virtual void UpdateData();
  virtual void DeleteFocused();
  virtual void DeleteSelection();
  // Starts editing, if the item can be edited.
  virtual bool PrepareItemEdit(int itemIndex);
  virtual TcxDataEditValueSource GetItemValueSource(int /*itemIndex*/) const { return evsText; }
  virtual Variant GetEditValue(int itemIndex, TcxDataEditValueSource source) const;
  virtual bool SetEditValue(int itemIndex, const Variant& value, TcxDataEditValueSource source);
  // Asks the owner to hand over, with SetEditValue, what its editor holds.
  virtual void UpdateEditorValue() {}

  // The new item row edits an internal record, which becomes a real one when posted.
  virtual int GetNewItemRecordIndex() const;
  bool GetNewItemRowFocused() const { return FNewItemRowFocused; }
  void SetNewItemRowFocused(bool value);
  bool GetUseNewItemRowForEditing() const { return FUseNewItemRowForEditing; }
  void SetUseNewItemRowForEditing(bool value);
  bool IsNewItemRowActive() const;

  // As a detail: the template of a relation, or its clone for one master record.
  virtual bool IsDetailMode() const;
  bool IsDetailTemplate() const;
  virtual TcxCustomDataRelation* GetMasterRelation() const;
  virtual TcxCustomDataController* GetMasterDataController() const;
  virtual int GetMasterRecordIndex() const { return FMasterRecordIndex; }
  virtual void SetMasterRelation(TcxCustomDataRelation* relation, int masterRecordIndex);
  void SetMasterRelationAsTemplate(TcxCustomDataRelation* relation, bool isTemplate);
  TcxCustomDataController* GetTemplateDataController();
  // A controller whose data others rely on cannot become a template.
  void AddDataChangeReference() { ++FDataChangeReferenceCount; }
  void ReleaseDataChangeReference();

  // As a master. A link object stands for one detail of one record and is made on demand; a
  // relation index of -1 means any relation.
  TcxCustomDataRelationList& GetRelations() const;
  bool GetDetailExpanded(int recordIndex) const;
  bool ChangeDetailExpanding(int recordIndex, bool expand);
  void CollapseAllDetails();
  int GetDetailActiveRelationIndex(int recordIndex) const;
  void SetDetailActiveRelationIndex(int recordIndex, int relationIndex);
  bool GetDetailHasChildren(int recordIndex, int relationIndex);
  TObject* GetDetailLinkObject(int recordIndex, int relationIndex);
  bool IsDetailLinkObjectCreated(int recordIndex, int relationIndex) const;
  TcxCustomDataController* GetDetailDataController(int recordIndex, int relationIndex);
  virtual TcxCustomDataController* GetDetailDataControllerByLinkObject(
      TObject* /*linkObject*/) const {
    return nullptr;
  }
  void FreeDetailLinkObjects(int recordIndex, int relationIndex);
  void FreeAllDetailLinkObjects();
  virtual void FreeRelationLinkObjects(const TObject* relationItem);
  void FocusDetails(int recordIndex);
  void RecountDetailChildren();

  // Installed by the owning view, which receives every change record here.
  Event<void(const TcxUpdateControlInfo& info)> OnUpdateControl;

  TNotifyEvent OnDataChanged;
  TcxDataRecordChangedEvent OnRecordChanged;
  TNotifyEvent OnGroupingChanged;
  TNotifyEvent OnSortingChanged;
  TcxDataControllerCompareEvent OnCompare;
  TcxDataControllerNotifyEvent OnBeforeInsert;
  TcxDataRecordEvent OnNewRecord;
  TcxDataControllerNotifyEvent OnAfterInsert;
  TcxDataControllerNotifyEvent OnBeforePost;
  TcxDataControllerNotifyEvent OnAfterPost;
  TcxDataControllerNotifyEvent OnBeforeCancel;
  TcxDataControllerNotifyEvent OnAfterCancel;
  TcxDataRecordEvent OnBeforeDelete;
  TcxDataControllerNotifyEvent OnAfterDelete;
  TcxDataDetailExpandingEvent OnDetailExpanding;
  TcxDataDetailExpandedEvent OnDetailExpanded;
  TcxDataDetailExpandingEvent OnDetailCollapsing;
  TcxDataDetailExpandedEvent OnDetailCollapsed;

 protected:
  // The classes of the parts. Without an engine class, groups are never ordered by summary.
  virtual ClassRef<TcxCustomDataField> GetFieldClass() const;
  virtual ClassRef<TcxDataFilterCriteria> GetFilterClass() const;
  virtual ClassRef<TcxCustomDataProvider> GetProviderClass() const;
  virtual ClassRef<TcxCustomDataRelation> GetRelationClass() const;
  virtual ClassRef<TcxDataControllerSearch> GetSearchClass() const;
  virtual ClassRef<TcxDataSelection> GetSelectionClass() const;
  virtual ClassRef<TcxSortingBySummaryEngine> GetSortingBySummaryEngineClass() const;
  virtual ClassRef<TcxDataSummary> GetSummaryClass() const;
  virtual ClassRef<TcxDataSummaryGroupItemLink> GetSummaryGroupItemLinkClass() const;
  virtual ClassRef<TcxDataSummaryItem> GetSummaryItemClass() const;

  // Modes.
  virtual bool IsOwnerLoading() const;
  virtual bool IsOwnerDestroying() const;
  virtual bool IsUnbound() const;
  virtual bool IsLoadOnDemand() const { return false; }
  virtual bool IsImmediatePost() const;
  virtual bool IsSingleSelection() const { return !FMultiSelect; }
  virtual bool IsFieldServedBySource(const TcxCustomDataField& field) const;
  virtual bool IsGridModeStructureChanged() const;
  virtual bool IsStructureReloadNeeded() const;
  virtual bool NeedsSavedRecord() const { return false; }
  virtual bool ProviderHasRecordIds() const;
  virtual bool UsesRecordIdsHook() const { return false; }

  // Structure.
  virtual void SetActive(bool value);
  virtual TcxCustomDataField* AddField();
  virtual TcxCustomDataField* AddInternalField();
  virtual void FieldRemoved(TcxCustomDataField* field);
  virtual void DoValueTypeClassChanged(int /*itemIndex*/) {}
  virtual void StructureChanged();
  virtual void RecreateStructure();
  virtual void UpdateFields();
  virtual void UpdateField(TcxCustomDataField& /*field*/) {}
  virtual void ReloadStorage();
  virtual void AfterStorageLoaded();
  virtual void DoAfterLoad() {}
  virtual void CheckFocusAfterLoad();
  virtual void InternalRecordsCleared();

  // Records.
  virtual int LoadOnDemandAppend();
  virtual void LoadTimeDelete(int recordIndex);
  virtual void RecordLoaded(int recordIndex);
  virtual void RecordInserted(int recordIndex);
  virtual void RecordDeleted(int recordIndex);
  virtual void CopyRecordValues(int sourceRecordIndex, int targetRecordIndex);
  virtual void WriteValueThroughProvider(int recordIndex, const TcxValueDef& valueDef,
                                         TcxValueDefReader& reader);
  virtual void FillKeyFields(std::vector<TcxCustomDataField*>& /*fields*/) const {}
  virtual Variant GetRecordKey(int recordIndex,
                               const std::vector<TcxCustomDataField*>& fields) const;
  virtual void BeginLocateRead() {}
  virtual void EndLocateRead() {}

  // Changes.
  virtual void DataChanged(TcxDataChangeKind kind, int itemIndex, int recordIndex);
  virtual void DoRefresh();
  virtual void BeforeDeliver() {}
  virtual void UpdateControl(const TcxUpdateControlInfo& info);
  virtual void DoDataChanged(const TcxDataChangedInfo& change);
  virtual void BeforeSorting();
  virtual void FilterChanged();

  // Filtering and searching.
  virtual bool HasFilterRecordHandler() const;
  virtual bool DoFilterRecord(int recordIndex);
  virtual bool DoIncrementalFilterRecord(int recordIndex);
  virtual bool GridModeFindText(std::wstring_view /*text*/, bool /*forward*/, bool /*next*/) {
    return false;
  }

  // Focus, selection and bookmark.
  virtual int GetFocusedRecord() const;
  virtual int GetNavigationRecord() const;
  virtual bool CanFocusedRowChange() { return true; }
  virtual void BeforeFocusedRowChange() {}
  virtual bool BeforeFocusRecord(int recordIndex);
  virtual void FocusedRowChanging(int /*rowIndex*/) {}
  virtual void DataHook() {}
  virtual void CheckFocus();
  virtual bool CanSelectRow(int /*rowIndex*/) { return true; }
  virtual void CheckBookmark();
  virtual bool IsBookmarkInvalid() const;
  virtual void StoreBookmark();
  virtual void ResetBookmark() { FBookmarkRecordIndex = -1; }
  virtual bool FocusBookmarkedRecord();

  // Editing.
  virtual int GetFocusedRecordForEditing() const;
  virtual void VerifyEditingRecord(int recordIndex);
  virtual void DoBeforeInsert() { OnBeforeInsert(this); }
  virtual void DoNewRecord(int recordIndex) { OnNewRecord(this, recordIndex); }
  virtual void DoAfterInsert() { OnAfterInsert(this); }
  virtual void DoBeforePost() { OnBeforePost(this); }
  virtual void DoAfterPost() { OnAfterPost(this); }
  virtual void DoBeforeCancel() { OnBeforeCancel(this); }
  virtual void DoAfterCancel() { OnAfterCancel(this); }
  virtual void DoBeforeDelete(int recordIndex) { OnBeforeDelete(this, recordIndex); }
  virtual void DoAfterDelete() { OnAfterDelete(this); }

  // Details. The controller frees the link objects that nobody has freed earlier.
  virtual Owned<TObject> CreateDetailLinkObject(TcxCustomDataRelation* relation,
                                                int masterRecordIndex);
  virtual int GetDefaultActiveRelationIndex() const { return 0; }
  virtual bool FocusDetailsWithMaster() const { return false; }
  virtual void BeforeDetailChange() {}
  virtual void DetailStructureChanged(TcxCustomDataRelation* relation);
  virtual bool CanChangeDetailExpanding(int recordIndex, bool expand);
  virtual bool DoDetailExpanding(int recordIndex);
  virtual bool DoDetailCollapsing(int recordIndex);
  virtual void DoDetailExpanded(int recordIndex) { OnDetailExpanded(this, recordIndex); }
  virtual void DoDetailCollapsed(int recordIndex) { OnDetailCollapsed(this, recordIndex); }

 private:
  // The parts of the controller, which work on its state together.
  friend class TcxCustomDataControllerInfo;
  friend class TcxCustomDataFieldList;
  friend class TcxCustomDataProvider;
  friend class TcxCustomDataRelationList;
  friend class TcxDataControllerGroupLocateObject;
  friend class TcxDataControllerGroups;
  friend class TcxDataControllerLocateObject;
  friend class TcxDataControllerSearch;
  friend class TcxDataFilterCriteria;
  friend class TcxDataSummary;
  friend class TcxKeys;
  friend class TcxProviderRecordSource;
  friend class TcxSaveObject;

  // What the row list has yet to act on; it clears them when it reports.
  struct Markers {
    bool GroupingChanged = false;
    bool SortingChanged = false;
    bool SortingBySummaryChanged = false;
    bool FilterChanged = false;
  };

  // The selection as it was last delivered. The row is known for a single one only.
  struct DeliveredSelection {
    int Count = 0;
    int RowIndex = -1;
  };

  void CheckRecordIndex(int recordIndex) const;
  bool IsInternalRecordInUse(int recordIndex) const;
  bool IsNewItemRecord(int recordIndex) const;
  bool IsOwnerReading() const;
  bool IsLoadingOnDemand() const { return IsLoadOnDemand() && FSourceLoadingCount > 0; }
  bool UsesRecordIds() const { return IsUnbound() && UsesRecordIdsHook(); }
  void DeleteStoredRecord(int recordIndex);
  void DeleteInternalRecord(int recordIndex);
  void DropNewItemRecord();
  void ResizeStorage(int count);

  void MergeDataChange(TcxDataChangeKind kind, int itemIndex, int recordIndex);
  void Deliver();
  void DeliverContent(TcxDataControllerChanges changes);
  void DeliverData();
  void DeliverFocus();
  void DeliverSelection();
  void Send(const TcxUpdateControlInfo& info);
  void NotifyGroupingChanging();
  void NotifySortingChanging();
  void NotifySortingBySummaryChanged();

  void UpdateItems(bool providerActive);
  void UpdateStructure(bool providerActive);
  void ApplyStructureChange();
  void CheckGridMode();
  void UpdateRecordHandlesField();
  void ClearStorage(bool keepInternalRecords);
  void LoadAllRecords();
  void ReadProviderRecords();
  // Runs an operation that renumbers the records, keeping details and selection by their keys.
  void WithSavedState(const std::function<void()>& operation);

  void FieldValuesDiscarded(TcxCustomDataField& field);
  int CompareAsText(int recordIndex1, int recordIndex2, const TcxCustomDataField& field) const;
  int CompareTexts(std::wstring_view text1, std::wstring_view text2) const;
  int FindRecordByGroupingLevels(int recordIndex, int levelCount);
  int FindRecordByFields(int recordIndex, const std::vector<TcxCustomDataField*>& fields);

  int GetRowItemIndex(const TcxDataRowInfo& rowInfo, int itemIndex) const;
  void RefreshDeliveredSelection();
  void ReselectFocusedRow();

  void PostEditInProgress();
  void CancelEditInProgress();
  void ChangeNewItemRowFocus(bool value);
  void DeleteFocusedRecord();
  void DeleteRecordList(std::vector<int> recordIndexes);
  void RunDeletion(const std::function<void()>& deletion);
  void FocusNearestRecord();

  bool IsDetailClone() const { return IsDetailMode() && FMasterRecordIndex != -1; }
  void DetachFromMaster();
  void UpdateTemplateFlag(bool wasTemplate);
  bool HasRelations() const;
  TcxCustomDataController* FindTemplateOf(const TObject* relationItem) const;
  TObject* MakeDetailLinkObject(int recordIndex, int relationIndex);
  void ShiftDetailMasterIndexes(int firstRecordIndex, int delta);
  void NotifyMasterOfDataChange();
  // The detail controllers created so far for a record and all after it.
  std::vector<TcxDataListenerLink> GetCreatedDetailsFrom(int firstRecordIndex) const;

  TComponent* FOwner = nullptr;
  std::unique_ptr<TcxDataStorage> FStorage;
  std::unique_ptr<TcxDataControllerGroups> FGroups;
  std::unique_ptr<TcxCustomDataFieldList> FFields;
  std::unique_ptr<TcxDataFilterList> FFilterList;
  Owned<TcxDataFilterCriteria> FFilter;
  Owned<TcxDataControllerSearch> FSearch;
  Owned<TcxDataSummary> FSummary;
  Owned<TcxCustomDataProvider> FProvider;
  std::unique_ptr<TcxCustomDataControllerInfo> FInfo;
  mutable std::unique_ptr<TcxCustomDataRelationList> FRelations;
  Link<TComponent> FNotifier;
  TcxDataControllerOptions FOptions = kDefaultDataControllerOptions;
  bool FActive = false;
  bool FDestroying = false;

  TcxDataControllerChanges FChanges;
  std::optional<TcxDataChangedInfo> FDataChange;
  Markers FMarkers;
  std::vector<std::pair<const void*, TDataChangedListener>> FDataChangedListeners;
  bool FInNotify = false;
  bool FInSortingChanged = false;
  bool FDataChangedDeferred = false;
  bool FAfterSummaryDeferred = false;

  TcxCustomDataField* FRecordHandlesField = nullptr;
  bool FStateSaved = false;
  int FSourceLoadingCount = 0;
  bool FStructureChanged = false;
  bool FStructureRecreated = false;
  bool FApplyingStructure = false;
  bool FInUpdateItems = false;
  bool FInLoadStorage = false;
  bool FInSetRecordSource = false;
  bool FStorageLoaded = false;

  TcxDataFilterRecordEvent FOnFilterRecord;
  TcxCustomDataField* FIncrementalFilterField = nullptr;
  std::wstring FIncrementalFilterText;
  TcxCustomDataField* FSortingBySummaryField = nullptr;
  int FLocateRecordIndex = 0;
  bool FInInternalFind = false;
  bool FCheckFocusAfterFilter = false;

  DeliveredSelection FDeliveredSelection;
  int FBookmarkRecordIndex = -1;
  bool FMultiSelect = false;
  bool FFocusedSelected = true;

  mutable int FNewItemRecordIndex = 0;  // 0 until it is first asked for.
  int FNearestRecordIndex = -1;
  bool FNewItemRowFocused = false;
  bool FUseNewItemRowForEditing = false;
  bool FInCancel = false;
  bool FInDeleteSelection = false;

  Link<TcxCustomDataRelation> FMasterRelation;
  int FMasterRecordIndex = -1;
  int FDataChangeReferenceCount = 0;
  bool FTemplateRequested = false;
  bool FTemplate = false;
  bool FCreatingLinkObject = false;
};

// The controller for records that live in its own storage; it is active from the start.
class TcxDataController : public TcxCustomDataController {
  TROVANA_CLASS(TcxDataController, TcxCustomDataController)

 public:
  void Create(TComponent* owner) override;
};

}  // namespace trovana::ui
