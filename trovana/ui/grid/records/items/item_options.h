// The options and styles of one item.
#pragma once

#include "trovana/ui/grid/records/record_types.h"
#include "trovana/ui/grid/view/styles.h"
#include "trovana/ui/grid/view/watched_event.h"

namespace trovana::ui {

TROVANA_ENUM(TcxGridItemShowEditButtons, isebDefault, isebNever, isebAlways);
// By default an item sorts by its texts if the data controller does and its editor can.
TROVANA_ENUM(TcxGridItemSortByDisplayText, isbtDefault, isbtOn, isbtOff);

// The base of the groups of settings that belong to an item.
class TcxCustomGridTableItemCustomOptions : public TPersistent {
  TROVANA_CLASS(TcxCustomGridTableItemCustomOptions, TPersistent)

 public:
  virtual void Create(TcxCustomGridTableItem* item) { FItem = item; }

  TcxCustomGridTableItem* GetItem() const { return FItem; }
  TcxCustomGridTableView* GetGridView() const;

  // TPersistent
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 protected:
  virtual void Changed(TcxGridChangeScope scope);

  // Stores another value and reports it.
  template <class T>
  void ChangeValue(T& field, T value, TcxGridChangeScope scope) {
    if (field == value) return;
    field = value;
    Changed(scope);
  }

 private:
  TcxCustomGridTableItem* FItem = nullptr;
};

// What may be done with an item, provided that its view allows it too. Grouping, Moving,
// ShowCaption, SortByDisplayText and Sorting are only offered.
class TcxCustomGridTableItemOptions : public TcxCustomGridTableItemCustomOptions {
  TROVANA_CLASS(TcxCustomGridTableItemOptions, TcxCustomGridTableItemCustomOptions)

 public:
  bool GetEditing() const { return FEditing; }
  void SetEditing(bool value);
  bool GetFiltering() const { return FFiltering; }
  void SetFiltering(bool value);
  bool GetFilteringFilteredItemsList() const { return FFilteringFilteredItemsList; }
  void SetFilteringFilteredItemsList(bool value) {
    ChangeValue(FFilteringFilteredItemsList, value, gcsProperty);
  }
  bool GetFilteringMRUItemsList() const { return FFilteringMRUItemsList; }
  void SetFilteringMRUItemsList(bool value) {
    ChangeValue(FFilteringMRUItemsList, value, gcsProperty);
  }
  bool GetFilteringPopup() const { return FFilteringPopup; }
  void SetFilteringPopup(bool value) { ChangeValue(FFilteringPopup, value, gcsSize); }
  bool GetFilteringPopupMultiSelect() const { return FFilteringPopupMultiSelect; }
  void SetFilteringPopupMultiSelect(bool value) {
    ChangeValue(FFilteringPopupMultiSelect, value, gcsProperty);
  }
  bool GetFocusing() const { return FFocusing; }
  void SetFocusing(bool value);
  bool GetGrouping() const { return FGrouping; }
  void SetGrouping(bool value) { ChangeValue(FGrouping, value, gcsProperty); }
  bool GetIgnoreTimeForFiltering() const { return FIgnoreTimeForFiltering; }
  void SetIgnoreTimeForFiltering(bool value);
  bool GetIncSearch() const { return FIncSearch; }
  void SetIncSearch(bool value);
  bool GetMoving() const { return FMoving; }
  void SetMoving(bool value) { ChangeValue(FMoving, value, gcsProperty); }
  bool GetShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool value);
  TcxGridItemShowEditButtons GetShowEditButtons() const { return FShowEditButtons; }
  void SetShowEditButtons(TcxGridItemShowEditButtons value) {
    ChangeValue(FShowEditButtons, value, gcsSize);
  }
  TcxGridItemSortByDisplayText GetSortByDisplayText() const { return FSortByDisplayText; }
  void SetSortByDisplayText(TcxGridItemSortByDisplayText value);
  bool GetSorting() const { return FSorting; }
  void SetSorting(bool value) { ChangeValue(FSorting, value, gcsProperty); }

  void Assign(const TPersistent* source) override;

 protected:
  virtual void BeforeShowCaptionChange() {}

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FEditing = true;
  bool FFiltering = true;
  bool FFilteringFilteredItemsList = true;
  bool FFilteringMRUItemsList = true;
  bool FFilteringPopup = true;
  bool FFilteringPopupMultiSelect = true;
  bool FFocusing = true;
  bool FGrouping = true;
  bool FIgnoreTimeForFiltering = true;
  bool FIncSearch = true;
  bool FMoving = true;
  bool FShowCaption = true;
  TcxGridItemShowEditButtons FShowEditButtons = isebDefault;
  TcxGridItemSortByDisplayText FSortByDisplayText = isbtDefault;
  bool FSorting = true;
};

// The style of an item's cells. The owner is the item.
class TcxCustomGridTableItemStyles : public TcxCustomGridStyles {
  TROVANA_CLASS(TcxCustomGridTableItemStyles, TcxCustomGridStyles)

 public:
  static constexpr int kContent = 0;

  TcxCustomGridTableItem* GetItem() const;
  TcxCustomGridView* GetGridView() const override;

  TcxStyle* GetContent() const { return GetValue(kContent); }
  void SetContent(TcxStyle* value) { SetValue(kContent, value); }
  // The record may be null.
  virtual TcxPaintParams GetContentParams(TcxCustomGridRecord* record);

  void HandlerChanged();
  void Assign(const TPersistent* source) override;

  WatchedEvent<TcxGridGetCellStyleEvent> OnGetContentStyle{this};

 protected:
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
