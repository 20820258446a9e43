#pragma once

#include <string>
#include <vector>

#include "trovana/ui/data/controller/data_types.h"
#include "trovana/ui/data/support/edit_value_source.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/editors/edit/properties/repository.h"
#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/foundation/drawing/paint_types.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/items/item_options.h"
#include "trovana/ui/grid/view/stored_object.h"

namespace trovana::ui {

class TcxCustomGridItemsCustomizationPopup;
class TcxCustomEditData;
class TcxCustomEditStyle;
class TcxCustomEditViewData;
class TcxDataFilterValueList;
class TcxGridFilteringDateRanges;
class TcxGridGroupingDateRanges;

using TcxGridGetCellHintEvent =
    Event<void(TcxCustomGridTableItem* sender, TcxCustomGridRecord* record,
               TcxGridTableDataCellViewInfo* cellViewInfo, TPoint mousePos, std::wstring& hintText,
               bool& isHintMultiLine, TRect& hintTextRect)>;
using TcxGridGetDataTextEvent =
    Event<void(TcxCustomGridTableItem* sender, int recordIndex, std::wstring& text)>;
using TcxGridGetDisplayTextEvent =
    Event<void(TcxCustomGridTableItem* sender, TcxCustomGridRecord* record, std::wstring& text)>;
using TcxGridGetFilterDisplayTextEvent =
    Event<void(TcxCustomGridTableItem* sender, const Variant& value, std::wstring& displayText)>;
using TcxGridGetFilterValuesEvent =
    Event<void(TcxCustomGridTableItem* sender, TcxDataFilterValueList* valueList)>;
using TcxGridGetPropertiesEvent =
    Event<void(TcxCustomGridTableItem* sender, TcxCustomGridRecord* record,
               TcxCustomEditProperties*& properties)>;
using TcxGridTableItemGetStoredPropertiesEvent =
    Event<void(TcxCustomGridTableItem* sender, std::vector<std::wstring>& properties)>;
using TcxGridTableItemGetStoredPropertyValueEvent =
    Event<void(TcxCustomGridTableItem* sender, std::wstring_view name, Variant& value)>;
using TcxGridTableItemSetStoredPropertyValueEvent =
    Event<void(TcxCustomGridTableItem* sender, std::wstring_view name, const Variant& value)>;
using TcxGridUserFilteringEvent = Event<void(TcxCustomGridTableItem* sender, const Variant& value,
                                             const std::wstring& displayText)>;

// One field of a view's records, such as a column: its caption, width and editor, its place in
// sorting and grouping, and what the user may do with it. Most of it needs the item to be in a
// view.
//
// BestFitMaxWidth, DateTimeGrouping, GroupIndex, HeaderAlignmentHorz, HeaderAlignmentVert,
// MinWidth, Options, SortIndex, SortOrder, Styles, VisibleForCustomization, Width and
// OnInitGroupingDateRanges are only offered.
class TcxCustomGridTableItem : public TcxComponent,
                               public IcxEditRepositoryItemListener,
                               public IcxStoredObject {
  TROVANA_CLASS(TcxCustomGridTableItem, TcxComponent)

 public:
  static constexpr int kDefaultMinWidth = 20;

  void Create(TComponent* owner) override;

  // The view and its parts; null outside a view.
  TcxCustomGridTableView* GetGridView() const { return FGridView; }
  TcxCustomGridTableController* GetController() const;
  TcxCustomDataController* GetDataController() const;

  // The setters of objects copy.
  TcxGridItemDataBinding* GetDataBinding() const { return FDataBinding.get(); }
  void SetDataBinding(const TcxGridItemDataBinding* value);
  TcxCustomGridTableItemOptions* GetOptions() const { return FOptions.get(); }
  void SetOptions(const TcxCustomGridTableItemOptions* value) { FOptions->Assign(value); }
  TcxCustomGridTableItemStyles* GetStyles() const { return FStyles.get(); }
  void SetStyles(const TcxCustomGridTableItemStyles* value) { FStyles->Assign(value); }

  // Identity. The index is also that of the data controller's item; the ID never changes.
  int GetID() const { return FID; }
  int GetIndex() const { return FIndex; }
  void SetIndex(int value);
  void SetTag(intptr_t value);
  // True while the item or its view is read from a form.
  bool IsLoading() const;
  void SetIgnoreLoadingStatus(bool value) { FIgnoreLoadingStatus = value; }

  // Captions.
  std::wstring GetCaption() const;
  void SetCaption(const std::wstring& value);
  const std::wstring& GetAlternateCaption() const { return FAlternateCaption; }
  void SetAlternateCaption(const std::wstring& value);
  // For filters, group rows and the clipboard.
  std::wstring GetFilterCaption() const;
  virtual std::wstring GetHeaderCaption() const { return GetCaption(); }
  TAlignment GetHeaderAlignmentHorz() const { return FHeaderAlignmentHorz; }
  void SetHeaderAlignmentHorz(TAlignment value);
  TcxAlignmentVert GetHeaderAlignmentVert() const { return FHeaderAlignmentVert; }
  void SetHeaderAlignmentVert(TcxAlignmentVert value);
  // Of the caption, the header's alignment and the width.
  virtual void RestoreDefaults();

  // Visibility. The visible index is -1 for a hidden item.
  virtual bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  virtual bool IsShown() const { return GetVisible(); }
  int GetVisibleIndex() const { return FVisibleIndex; }
  bool IsFirstVisible() const { return FVisibleIndex == 0; }
  bool IsLastVisible() const;
  virtual bool GetVisibleForCustomization() const { return FVisibleForCustomization; }
  void SetVisibleForCustomization(bool value);
  virtual bool IsVisibleInQuickCustomization() const { return GetVisibleForCustomization(); }
  virtual bool CanMove() const;
  // False for the only visible item.
  virtual bool CanBeMoved() const;

  // Width.
  int GetWidth() const;
  void SetWidth(int value);
  int GetMinWidth() const { return HasFixedWidth() ? GetWidth() : FMinWidth; }
  void SetMinWidth(int value);
  // 0 sets no limit.
  int GetBestFitMaxWidth() const { return FBestFitMaxWidth; }
  void SetBestFitMaxWidth(int value);
  virtual bool HasFixedWidth() const { return false; }
  virtual bool CanChangeWidth() const { return !HasFixedWidth(); }
  // Sets a width that the automatic sizing of the items has to respect.
  virtual void ForceWidth(int width);
  virtual bool IsWidthForced() const;
  virtual int GetBestFitWidth();
  virtual void ApplyBestFit(bool checkSizingAbility = false, bool fireEvents = false);
  virtual void NotifySizeChanged(bool fireEvents);

  // Sorting and grouping; an index of -1 means none.
  virtual bool CanSort() const;
  TcxDataSortOrder GetSortOrder() const;
  void SetSortOrder(TcxDataSortOrder value);
  int GetSortIndex() const;
  void SetSortIndex(int value);
  bool IsSortByDisplayText(bool byDefault) const;
  virtual bool CanGroup() const;
  int GetGroupIndex() const;
  void SetGroupIndex(int value);
  bool GetWasVisibleBeforeGrouping() const { return FWasVisibleBeforeGrouping; }
  virtual bool GetShowAfterUngrouping() const { return true; }

  // Filtering.
  virtual bool CanFilter(bool forPopup) const;
  virtual bool IsFilterable() const { return CanFilter(false); }
  bool IsFiltered() const { return FDataBinding && FDataBinding->IsFiltered(); }
  void SetFiltered(bool value);
  virtual bool IsFilteredItemsListUsed() const;
  virtual bool IsFilterMRUItemsListUsed() const;
  virtual bool IsFilterPopupMultiSelect() const;

  // Dates.
  TcxGridDateTimeGrouping GetDateTimeGrouping() const { return FDateTimeGrouping; }
  void SetDateTimeGrouping(TcxGridDateTimeGrouping value);
  virtual TcxGridDateTimeFilters GetDateTimeFilters() const;
  virtual bool IgnoresTimeForFiltering() const;
  // Whether the drop-down offers relative dates or, with false, periods.
  virtual bool ShowsDateTimeFilters(bool relative) const;
  // With `checkEvents`, whether a handler supplies ranges; otherwise whether there are any.
  virtual bool UsesGroupingDateRanges(bool checkEvents) const;
  TcxGridFilteringDateRanges& GetFilteringDateRanges() const { return *FFilteringDateRanges; }
  TcxGridGroupingDateRanges& GetGroupingDateRanges() const { return *FGroupingDateRanges; }
  virtual void InitFilteringDateRanges();
  virtual void InitGroupingDateRanges();
  virtual void RefreshGroupingDateRanges();

  // The editor. The properties in effect are the repository item's, else the item's own, else the
  // default ones of the value type.
  TcxCustomEditProperties* GetProperties() const;
  TcxCustomEditProperties* GetOwnProperties() const { return FProperties.get(); }
  void SetProperties(const TcxCustomEditProperties* value);
  ClassRef<TcxCustomEditProperties> GetPropertiesClass() const { return FPropertiesClass; }
  void SetPropertiesClass(ClassRef<TcxCustomEditProperties> value);
  std::wstring GetPropertiesClassName() const { return std::wstring(FPropertiesClass.Name()); }
  void SetPropertiesClassName(const std::wstring& name);
  TcxEditRepositoryItem* GetRepositoryItem() const { return FRepositoryItem; }
  void SetRepositoryItem(TcxEditRepositoryItem* value);
  // These let the events choose, and answer properties that have been through InitProperties.
  virtual TcxCustomEditProperties* GetPropertiesForRecord(TcxCustomGridRecord* record);
  TcxCustomEditProperties* GetPropertiesForRecordIndex(int recordIndex);
  virtual TcxCustomEditProperties* GetPropertiesForEdit();
  TcxCustomEditProperties* GetEditingProperties();
  // Lends the properties this item's default values.
  virtual void InitProperties(TcxCustomEditProperties* properties) const;
  // Whether an editor with these properties works on the value or on its text.
  static TcxDataEditValueSource ValueSourceOf(const TcxCustomEditProperties* properties,
                                              bool editFocused);

  // Focus and searching. The record may be null.
  virtual bool CanFocus(TcxCustomGridRecord* record) const;
  bool IsFocused() const;
  void SetFocused(bool value);
  virtual void MakeFocused() { SetFocused(true); }
  virtual bool CanIncrementalSearch() const;
  bool IsIncSearching() const;

  // Editing the focused record.
  virtual bool CanEdit() const;
  virtual bool CanStartEditing() const;
  // Puts the data controller into its edit state, if the field can be modified.
  virtual bool CanModifyData();
  bool IsEditing() const;
  void SetEditing(bool value);
  virtual Variant GetEditValue();
  virtual void SetEditValue(const Variant& value);
  // What the in-place editor remembers between its activations.
  Owned<TcxCustomEditData>& GetEditData() { return FEditData; }
  virtual bool CanScrollToEditor() const { return true; }
  virtual bool IsEditorPartlyHidden() const;

  // Cells. Those that are added lose their item when it is freed.
  void AddCell(TcxGridTableDataCellViewInfo* cell) { FCells.push_back(cell); }
  void RemoveCell(TcxGridTableDataCellViewInfo* cell);
  const std::vector<TcxGridTableDataCellViewInfo*>& GetCells() const { return FCells; }
  virtual TcxGridTableDataCellViewInfo* GetFocusedCellViewInfo() const;
  virtual bool SupportsAutoHeight() const;
  virtual bool ShowButtons(bool forFocusedRecord) const;
  virtual int CalculateDefaultCellHeight(TcxCanvas& canvas, const TFont& font);

  // The style that all cells share. Each GetCellStyle needs its ReleaseCellStyle.
  TcxCustomEditStyle* GetCellStyle();
  void ReleaseCellStyle();
  virtual void InitStyle(TcxCustomEditStyle& style, const TcxPaintParams& params,
                         bool forFocusedRecord) const;

  // View data, which work on the shared style. Tell one its record with SetViewDataRecord.
  Owned<TcxCustomEditViewData> CreateEditViewData(TcxCustomEditProperties* properties);
  void DestroyEditViewData(Owned<TcxCustomEditViewData>& viewData);
  void CreateSharedEditViewData();
  void DestroySharedEditViewData() { DestroyEditViewData(FSharedEditViewData); }
  // The shared view data if that will do; otherwise a new one, which `created` then holds until it
  // is given to ReleaseCellEditViewData.
  TcxCustomEditViewData* GetCellEditViewData(TcxCustomEditProperties* properties,
                                             Owned<TcxCustomEditViewData>& created);
  void ReleaseCellEditViewData(Owned<TcxCustomEditViewData>& created) {
    DestroyEditViewData(created);
  }
  void SetViewDataRecord(TcxCustomEditViewData& viewData, TcxCustomGridRecord* record);

  // Notices.
  virtual void Changed(TcxGridChangeScope scope);
  void HandlerChanged() { Changed(gcsProperty); }
  void PropertiesChanged();
  virtual void DataChanged();
  virtual void DateTimeGroupingChanged();
  virtual void ValueTypeClassChanged();

  // Raising the events.
  bool HasCustomDrawCell() const { return static_cast<bool>(OnCustomDrawCell); }
  virtual void DoCustomDrawCell(TcxCanvas& canvas, TcxGridTableDataCellViewInfo* viewInfo,
                                bool& done);
  virtual void DoGetCellHint(TcxCustomGridRecord* record, TcxGridTableDataCellViewInfo* cell,
                             TPoint mousePos, std::wstring& text, bool& isMultiLine,
                             TRect& textRect);
  virtual void DoGetDataText(int recordIndex, std::wstring& text);
  virtual void DoGetDisplayText(TcxCustomGridRecord* record, std::wstring& text);
  virtual void DoGetFilterDisplayText(const Variant& value, std::wstring& text);
  virtual void DoGetFilterValues(TcxDataFilterValueList* valueList);
  virtual void DoUserFiltering(const Variant& value, const std::wstring& displayText);

  // IcxStoredObject
  std::wstring GetStoredObjectName() const override;
  bool GetStoredProperties(std::vector<std::wstring>& names) override;
  void GetStoredPropertyValue(std::wstring_view name, Variant& value) override;
  void SetStoredPropertyValue(std::wstring_view name, const Variant& value) override;

  // IcxEditRepositoryItemListener
  void RepositoryItemChanged(TcxEditRepositoryItem* item) override;
  void RepositoryItemRemoved(TcxEditRepositoryItem* item) override;

  // TComponent
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;
  bool HasParent() const override { return FGridView != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  WatchedEvent<TcxGridTableDataCellCustomDrawEvent> OnCustomDrawCell{this};
  WatchedEvent<TcxGridGetCellHintEvent> OnGetCellHint{this};
  WatchedEvent<TcxGridGetDataTextEvent> OnGetDataText{this};
  WatchedEvent<TcxGridGetDisplayTextEvent> OnGetDisplayText{this};
  WatchedEvent<TcxGridGetFilterDisplayTextEvent> OnGetFilterDisplayText{this};
  WatchedEvent<TcxGridGetFilterValuesEvent> OnGetFilterValues{this};
  WatchedEvent<TcxGridGetPropertiesEvent> OnGetProperties{&Self::PropertiesHandlerChanged, this};
  WatchedEvent<TcxGridGetPropertiesEvent> OnGetPropertiesForEdit{this};
  WatchedEvent<TcxGridTableItemGetStoredPropertiesEvent> OnGetStoredProperties{this};
  WatchedEvent<TcxGridTableItemGetStoredPropertyValueEvent> OnGetStoredPropertyValue{this};
  WatchedEvent<TcxGridInitDateRangesEvent> OnInitFilteringDateRanges{this};
  WatchedEvent<TcxGridInitDateRangesEvent> OnInitGroupingDateRanges{this};
  WatchedEvent<TcxGridTableItemSetStoredPropertyValueEvent> OnSetStoredPropertyValue{this};
  WatchedEvent<TcxGridUserFilteringEvent> OnUserFiltering{this};

 protected:
  void Destroy() override;

  virtual void SetGridView(TcxCustomGridTableView* view);
  virtual void CreateDataBinding();
  virtual void DestroyDataBinding();
  virtual void CreateSubClasses();
  virtual void DestroySubClasses();
  virtual ClassRef<TcxGridFilteringDateRanges> GetFilteringDateRangesClass() const;
  virtual ClassRef<TcxGridGroupingDateRanges> GetGroupingDateRangesClass() const;
  virtual ClassRef<TcxCustomGridTableItemOptions> GetOptionsClass() const;
  virtual ClassRef<TcxCustomGridTableItemStyles> GetStylesClass() const;
  virtual Owned<TcxCustomEditStyle> CreateCellStyle();

  virtual std::wstring GetDefaultCaption() const;
  virtual std::wstring GetDefaultAlternateCaption() const { return GetCaption(); }
  virtual int GetDefaultWidth() const;
  virtual int CalculateBestFitWidth();
  virtual bool IsVisibleStored() const { return true; }
  virtual bool IsVisibleForCustomizationStored() const { return !FVisibleForCustomization; }

  void ChangeGroupIndex(int value);
  void ChangeSortIndex(int value);
  virtual void CaptionChanged();
  virtual void VisibleChanged() {}
  virtual void VisibleForCustomizationChanged();

  virtual void DoGetPropertiesForEdit(TcxCustomGridRecord* record,
                                      TcxCustomEditProperties*& properties);
  virtual void DoInitFilteringDateRanges();
  virtual void DoInitGroupingDateRanges();

 private:
  // The view keeps the indexes and the ID.
  friend class TcxCustomGridTableView;

  static void Publish(PropertyTable<Self>& table);
  static void PropertiesHandlerChanged(TObject* item);
  bool IsCaptionStored() const;
  bool IsSortOrderStored() const { return GetSortOrder() != soNone && GetSortIndex() != -1; }
  bool IsWidthStored() const { return FWidthAssigned; }
  void AssignEvents(const TcxCustomGridTableItem& source);
  void RestoreAlignment(const Variant& value);

  bool HoldsDates() const;
  bool Supports(TcxEditOperation operation) const;
  int MeasureWidestCell(TcxCanvas& canvas, TcxCustomEditViewData& viewData);
  void UpdateEffectiveProperties();
  void ForgetDefaultRepositoryItem();
  void ReleaseEditorOf(TcxCustomEditProperties* properties);

  TcxCustomGridTableView* FGridView = nullptr;
  Owned<TcxGridItemDataBinding> FDataBinding;
  Owned<TcxCustomGridTableItemOptions> FOptions;
  Owned<TcxCustomGridTableItemStyles> FStyles;
  Owned<TcxGridFilteringDateRanges> FFilteringDateRanges;
  Owned<TcxGridGroupingDateRanges> FGroupingDateRanges;
  TcxGridDateTimeGrouping FDateTimeGrouping = dtgDefault;

  int FID = 0;
  int FIndex = -1;
  int FVisibleIndex = -1;
  bool FVisible = false;
  bool FWasShown = false;
  bool FVisibleForCustomization = true;
  bool FWasVisibleBeforeGrouping = false;
  bool FIgnoreLoadingStatus = false;

  std::wstring FCaption;
  std::wstring FAlternateCaption;
  bool FCaptionAssigned = false;
  TAlignment FHeaderAlignmentHorz = taLeftJustify;
  TcxAlignmentVert FHeaderAlignmentVert = vaTop;
  int FWidth = 0;
  int FMinWidth = kDefaultMinWidth;
  int FBestFitMaxWidth = 0;
  bool FWidthAssigned = false;

  ClassRef<TcxCustomEditProperties> FPropertiesClass;
  Owned<TcxCustomEditProperties> FProperties;
  TcxEditRepositoryItem* FRepositoryItem = nullptr;
  TcxEditRepositoryItem* FDefaultRepositoryItem = nullptr;
  TcxCustomEditProperties* FEffectiveProperties = nullptr;
  Owned<TcxCustomEditData> FEditData;

  std::vector<TcxGridTableDataCellViewInfo*> FCells;
  Owned<TcxCustomEditStyle> FCellStyle;
  int FCellStyleUseCount = 0;
  Owned<TcxCustomEditViewData> FSharedEditViewData;
  Link<TcxCustomGridRecord> FViewDataRecord;
  // Where a form designer would show the events of the properties and the styles.
  TNotifyEvent FNestedEvents;
};

}  // namespace trovana::ui
