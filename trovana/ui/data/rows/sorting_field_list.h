#pragma once

#include <functional>
#include <vector>

#include "trovana/ui/data/controller/data_types.h"

namespace trovana::ui {

class TcxCustomDataField;

// A field and the direction in which it is sorted.
struct TcxSortingFieldInfo {
  TcxCustomDataField* Field = nullptr;
  TcxDataSortOrder SortOrder = soNone;
};

// Sorted fields, the most significant first. Every change calls the callback.
class TcxSortingFieldList {
 public:
  explicit TcxSortingFieldList(std::function<void()> onChange = {})
      : FOnChange(std::move(onChange)) {}
  virtual ~TcxSortingFieldList() = default;

  int GetCount() const { return static_cast<int>(FEntries.size()); }
  TcxSortingFieldInfo GetSortInfo(int index) const;
  int FindField(const TcxCustomDataField* field) const;
  TcxDataSortOrder GetFieldSortOrder(const TcxCustomDataField* field) const;
  auto begin() const { return FEntries.begin(); }
  auto end() const { return FEntries.end(); }

  void AddEntry(TcxCustomDataField* field, TcxDataSortOrder order);
  void InsertEntry(int index, TcxCustomDataField* field, TcxDataSortOrder order);
  void DeleteEntry(int index);
  void ClearEntries();
  void MoveEntry(int index, int newIndex);
  void SetEntrySortOrder(int index, TcxDataSortOrder order);
  void RemoveField(const TcxCustomDataField* field);
  void AppendMissing(const TcxSortingFieldList& other);
  // Adds the field, changes its order or, for soNone, removes it.
  virtual void ApplySortOrder(TcxCustomDataField* field, TcxDataSortOrder order);
  void NotifyIfContains(const TcxCustomDataField* field);

 private:
  void Changed();

  std::vector<TcxSortingFieldInfo> FEntries;
  std::function<void()> FOnChange;
};

// Grouped fields, the outermost level first. A grouped field always has an order.
class TcxGroupingFieldList : public TcxSortingFieldList {
 public:
  using TcxSortingFieldList::TcxSortingFieldList;

  int GetFieldGroupIndex(const TcxCustomDataField* field) const { return FindField(field); }
  // A negative index ungroups the field.
  void SetFieldGroupIndex(TcxCustomDataField* field, int groupIndex);
  void SyncSortOrders(const TcxSortingFieldList& sorting);
  std::vector<TcxCustomDataField*> GetFields() const;

  void ApplySortOrder(TcxCustomDataField* field, TcxDataSortOrder order) override;
};

}  // namespace trovana::ui
