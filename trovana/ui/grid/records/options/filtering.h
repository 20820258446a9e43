// The options for filtering a view, and its most recently used filters.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "trovana/ui/foundation/base/mru_items.h"
#include "trovana/ui/grid/records/record_types.h"
#include "trovana/ui/grid/view/options.h"

namespace trovana::ui {

class TcxCustomGridTableFiltering;
class TcxDataFilterCriteria;

TROVANA_ENUM(TcxGridFilterPosition, fpTop, fpBottom);
TROVANA_ENUM(TcxGridFilterVisible, fvNever, fvNonEmpty, fvAlways);
TROVANA_ENUM(TcxGridItemFilterPopupApplyChangesMode, fpacImmediately, fpacOnButtonClick);

// The strip that shows the current filter.
class TcxGridFilterBox : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxGridFilterBox, TcxCustomGridOptions)

 public:
  bool GetCustomizeDialog() const { return FCustomizeDialog; }
  void SetCustomizeDialog(bool value) { ChangeValue(FCustomizeDialog, value, gcsLayout); }
  int GetMRUItemsListDropDownCount() const { return FMRUItemsListDropDownCount; }
  void SetMRUItemsListDropDownCount(int value) {
    ChangeValue(FMRUItemsListDropDownCount, std::max(value, 0), gcsProperty);
  }
  TcxGridFilterPosition GetPosition() const { return FPosition; }
  void SetPosition(TcxGridFilterPosition value) { ChangeValue(FPosition, value, gcsLayout); }
  TcxGridFilterVisible GetVisible() const { return FVisible; }
  void SetVisible(TcxGridFilterVisible value) { ChangeValue(FVisible, value, gcsSize); }

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FCustomizeDialog = true;
  int FMRUItemsListDropDownCount = 0;
  TcxGridFilterPosition FPosition = fpBottom;
  TcxGridFilterVisible FVisible = fvNonEmpty;
};

// The shape of an item's filter drop-down.
class TcxGridItemFilterPopupOptions : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxGridItemFilterPopupOptions, TcxCustomGridOptions)

 public:
  static constexpr int kDefaultMaxDropDownItemCount = 15;

  TcxGridItemFilterPopupApplyChangesMode GetApplyMultiSelectChanges() const {
    return FApplyMultiSelectChanges;
  }
  void SetApplyMultiSelectChanges(TcxGridItemFilterPopupApplyChangesMode value) {
    ChangeValue(FApplyMultiSelectChanges, value, gcsProperty);
  }
  int GetDropDownWidth() const { return FDropDownWidth; }
  void SetDropDownWidth(int value) { ChangeValue(FDropDownWidth, std::max(value, 0), gcsProperty); }
  int GetMaxDropDownItemCount() const { return FMaxDropDownItemCount; }
  void SetMaxDropDownItemCount(int value) {
    ChangeValue(FMaxDropDownItemCount, std::max(value, 0), gcsProperty);
  }
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value) { ChangeValue(FMultiSelect, value, gcsProperty); }

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxGridItemFilterPopupApplyChangesMode FApplyMultiSelectChanges = fpacImmediately;
  int FDropDownWidth = 0;
  int FMaxDropDownItemCount = kDefaultMaxDropDownItemCount;
  bool FMultiSelect = true;
};

// A copy of a filter that the view has used.
class TcxGridFilterMRUItem : public TcxMRUItem {
 public:
  explicit TcxGridFilterMRUItem(const TcxDataFilterCriteria& filter);
  TcxGridFilterMRUItem(const TcxGridFilterMRUItem&) = delete;
  TcxGridFilterMRUItem& operator=(const TcxGridFilterMRUItem&) = delete;
  ~TcxGridFilterMRUItem() override;

  TcxDataFilterCriteria& GetFilter() const { return *FFilter; }
  std::wstring GetCaption() const;
  // Gives the filter these conditions, and makes it active.
  void AssignTo(TcxDataFilterCriteria& filter) const;

  bool FilterEquals(const TcxDataFilterCriteria& filter) const;
  bool Equals(const TcxMRUItem& other) const override;

 private:
  // The data controller frees it if it goes first.
  Link<TcxDataFilterCriteria> FFilter;
};

// The filters that a view has used, the newest first. All but the current one are visible.
class TcxGridFilterMRUItems : public TObject, public TcxMRUItems {
  TROVANA_CLASS(TcxGridFilterMRUItems, TObject)

 public:
  virtual void Create(TcxCustomGridTableFiltering* filtering) { FFiltering = filtering; }

  TcxGridFilterMRUItem& GetItem(int index) const;
  // Leaves out an empty filter.
  void Add(const TcxDataFilterCriteria& filter);
  void DeleteEmptyItems();

  int GetVisibleCount() const { return static_cast<int>(FVisibleIndexes.size()); }
  TcxGridFilterMRUItem& GetVisibleItem(int index) const;
  void RefreshVisibleItems();

 private:
  TcxCustomGridTableFiltering* FFiltering = nullptr;
  std::vector<int> FVisibleIndexes;
};

// What the filter lists offer, and the way to the filter dialogs. The "Column" properties are only
// offered.
class TcxCustomGridTableFiltering : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridTableFiltering, TcxCustomGridOptions)

 public:
  static constexpr int kDefaultColumnMRUItemsListCount = 5;
  static constexpr int kDefaultMRUItemsListCount = 10;

  void Create(TcxCustomGridView* gridView) override;

  bool GetColumnFilteredItemsList() const { return FColumnFilteredItemsList; }
  void SetColumnFilteredItemsList(bool value) {
    ChangeValue(FColumnFilteredItemsList, value, gcsProperty);
  }
  bool GetColumnMRUItemsList() const { return FColumnMRUItemsList; }
  void SetColumnMRUItemsList(bool value) { ChangeValue(FColumnMRUItemsList, value, gcsProperty); }
  int GetColumnMRUItemsListCount() const { return FColumnMRUItemsListCount; }
  void SetColumnMRUItemsListCount(int value);
  bool GetMRUItemsList() const { return FMRUItemsList; }
  void SetMRUItemsList(bool value) { ChangeValue(FMRUItemsList, value, gcsSize); }
  int GetMRUItemsListCount() const { return FMRUItemsListCount; }
  void SetMRUItemsListCount(int value);
  TcxGridItemFilterPopupOptions* GetColumnPopup() const { return FColumnPopup.get(); }
  void SetColumnPopup(const TcxGridItemFilterPopupOptions* value) { FColumnPopup->Assign(value); }

  TcxGridFilterMRUItems* GetMRUItems() const { return FMRUItems.get(); }
  // Null means the view's current filter.
  void AddFilterToMRUItems(const TcxDataFilterCriteria* filter = nullptr);
  virtual bool IsMRUItemsListAvailable() const;
  virtual void MRUItemsVisibleCountChanged(int oldCount, int newCount);
  virtual void FilterChanged() { FMRUItems->RefreshVisibleItems(); }

  // The item's own dialog; the filter builder without an item, or when the filter is too complex.
  void ShowFilterDialog(TcxCustomGridTableItem* item = nullptr);

  // TPersistent
  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;

 protected:
  void Destroy() override;
  virtual ClassRef<TcxGridItemFilterPopupOptions> GetItemPopupClass() const;
  virtual ClassRef<TcxGridFilterMRUItems> GetMRUItemsClass() const;

 private:
  static void Publish(PropertyTable<Self>& table);
  void FilterApplied();

  bool FColumnFilteredItemsList = false;
  bool FColumnMRUItemsList = true;
  int FColumnMRUItemsListCount = kDefaultColumnMRUItemsListCount;
  bool FMRUItemsList = true;
  int FMRUItemsListCount = kDefaultMRUItemsListCount;
  Owned<TcxGridItemFilterPopupOptions> FColumnPopup;
  Owned<TcxGridFilterMRUItems> FMRUItems;
};

}  // namespace trovana::ui
