// The filter of a data controller.
#pragma once

#include <vector>

#include "trovana/ui/data/filter/filter_criteria.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;
class TcxDataFilterCriteria;

// A condition on an item of the controller. It stores the item's field as its link.
class TcxDataFilterCriteriaItem : public TcxFilterCriteriaItem {
  TROVANA_CLASS(TcxDataFilterCriteriaItem, TcxFilterCriteriaItem)

 public:
  TcxCustomDataField* GetField() const;

  // TcxFilterCriteriaItem:
  TObject* GetLinkedObject() const override;
  void SetLinkedObject(TObject* value) override;
  Variant RecordValue(int record) const override;
  std::wstring LinkCaption() const override;
  std::wstring LinkName() const override;

 private:
  TcxCustomDataController* FController = nullptr;
};

// The entries that a filter drop-down offers for an item of the controller.
class TcxDataFilterValueList : public TcxFilterValueList {
  TROVANA_CLASS(TcxDataFilterValueList, TcxFilterValueList)

 public:
  virtual void Load(int itemIndex, bool useSortByDisplayText, bool filteredRecordsOnly);

 protected:
  TcxDataFilterCriteria& GetDataFilter() const;

 private:
  // Answers whether any of the records had no value.
  bool AddRecordValues(int itemIndex, bool filteredRecordsOnly);
  bool HidesBlanks(int itemIndex) const;
};

using TcxDataFilterGetValueListEvent =
    Event<void(TcxFilterCriteria* sender, int itemIndex, TcxDataFilterValueList* valueList)>;

// Criteria whose conditions are linked to a controller's items. The controller's own criteria
// filter it while they are active.
class TcxDataFilterCriteria : public TcxFilterCriteria {
  TROVANA_CLASS(TcxDataFilterCriteria, TcxFilterCriteria)

 public:
  static void Publish(PropertyTable<Self>& table);
  virtual void Create(TcxCustomDataController* controller);

  TcxCustomDataController& GetDataController() const { return *FController; }
  bool GetActive() const { return FActive; }
  void SetActive(bool value);
  virtual bool IsFiltering() const;
  bool DoFilterRecord(int recordIndex) const { return RecordPasses(recordIndex); }
  virtual Owned<TcxDataFilterValueList> CreateValueList();
  void RemoveField(TcxCustomDataField* field);

  // TcxFilterCriteria:
  void AssignFrom(const TPersistent* source, bool ignoreNames = false) override;
  void CopyEvents(const TPersistent* source) override;
  TcxFilterCriteriaItem* FindConditionByLink(TObject* link) const override;
  int LinkToId(TObject* link) const override;
  std::wstring LinkToName(TObject* link) const override;
  TObject* IdToLink(int id) const override;
  TObject* NameToLink(const std::wstring& name) const override;
  ClassRef<TcxFilterCriteriaItem> ConditionClass() const override;
  ClassRef<TcxFilterValueList> ValueListClass() const override;

  // TPersistent:
  TPersistent* GetOwner() const override;
  void DefineProperties(TFiler& filer) override;

  TcxDataFilterGetValueListEvent OnGetValueList;

 protected:
  void Destroy() override;
  void NotifyChanged() override;

 private:
  TcxCustomDataController* FController = nullptr;
  bool FActive = false;
  bool FDestroying = false;
};

// The further criteria that belong to a controller without filtering it.
class TcxDataFilterList {
 public:
  int GetCount() const { return static_cast<int>(FItems.size()); }
  TcxDataFilterCriteria* GetCriteria(int index) const;

  // Criteria that are freed earlier than by FreeAll remove themselves.
  TcxDataFilterCriteria* Add(Owned<TcxDataFilterCriteria> criteria);
  void Remove(const TcxDataFilterCriteria* criteria);
  void FreeAll();
  void RemoveField(TcxCustomDataField* field);

 private:
  std::vector<TcxDataFilterCriteria*> FItems;
};

}  // namespace trovana::ui
