#pragma once

#include <string>
#include <vector>

#include "trovana/ui/data/summary/summary_groups.h"

namespace trovana::ui {

// A controller's summaries: sums, extremes, counts and averages over all rows and over each group.
class TcxDataSummary : public TPersistent {
  TROVANA_CLASS(TcxDataSummary, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);
  virtual void Create(TcxCustomDataController* controller);

  TcxCustomDataController& GetDataController() const { return *FController; }
  TcxDataFooterSummaryItems& GetFooterSummaryItems() const { return *FFooterItems; }
  void SetFooterSummaryItems(const TcxDataFooterSummaryItems& value);
  TcxDataGroupSummaryItems& GetDefaultGroupSummaryItems() const { return *FDefaultGroupItems; }
  void SetDefaultGroupSummaryItems(const TcxDataGroupSummaryItems& value);
  TcxDataSummaryGroups& GetSummaryGroups() const { return *FSummaryGroups; }
  void SetSummaryGroups(const TcxDataSummaryGroups& value);
  // Of the two options about selected records, the one set last holds.
  TcxSummaryOptions GetOptions() const { return FOptions; }
  void SetOptions(TcxSummaryOptions value);
  // While this is set nothing is calculated, and the last values stay.
  bool GetCustomSummary() const { return FCustomSummary; }
  void SetCustomSummary(bool value) { FCustomSummary = value; }
  bool DependsOnSelection() const;
  bool WorksOnSelectedRecords() const;

  // Results. An index is that of a summary item in its collection.
  Variant GetFooterValue(int index) const;
  std::wstring GetFooterSummaryText(int index) const;
  // Null for a level that does not exist.
  TcxDataGroupSummaryItems* GetGroupSummaryItemsForLevel(int level) const;
  // For the group that a row shows or lies in; false while it has no values.
  bool GetGroupSummaryInfo(int rowIndex, TcxDataGroupSummaryItems*& items, Variant& values) const;
  std::wstring GetGroupSummaryText(int rowIndex) const;
  std::wstring GetGroupFooterSummaryText(int rowIndex, int level, int index) const;
  // The collection of another summary that corresponds to one of this summary's, or null.
  TcxDataSummaryItems* GetMatchingSummaryItems(const TcxDataSummary& other,
                                               const TcxDataSummaryItems& items) const;

  // Changes between the lock and the unlock lead to one calculation.
  void LockUpdate();
  void UnlockUpdate();
  void UnlockUpdateSilently();
  virtual void DoChanged(bool redrawOnly);
  void SortedItemChanged();
  void UnlinkField(const TcxCustomDataField* field);

  // Called by the row list: the first before it sorts, the second when the groups stand.
  virtual void StartCalculation();
  virtual void FinishCalculation();
  virtual void CalculateAll();
  virtual void DoAfterSummary();

  virtual ClassRef<TcxDataSummaryItem> GetSummaryItemClass() const;
  virtual ClassRef<TcxDataSummaryGroupItemLink> GetSummaryGroupItemLinkClass() const;
  virtual void CopyEvents(const TcxDataSummary& source) { OnAfterSummary = source.OnAfterSummary; }

  // TPersistent:
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

  TcxAfterSummaryEvent OnAfterSummary;

 protected:
  void Destroy() override;
  virtual void NotifyController(bool redrawOnly);
  virtual bool IsValueIndexValid(const Variant& values, int index) const;

  virtual void CalculateFooterValues();
  virtual void CalculateGroupValues();
  // The record at a position of the record list, or -1 when it does not count.
  virtual int GetSummaryRecordIndex(int position) const;
  virtual void InitValues(const TcxDataSummaryItems& items, TcxDataSummaryValues& values,
                          TcxDataSummaryCountValues& counts) const;
  virtual void CalculateRange(TcxDataSummaryItems& items, int firstPosition, int lastPosition,
                              TcxDataSummaryValues& values, TcxDataSummaryCountValues& counts);
  virtual void AddRecordValue(TcxDataSummaryItems& items, TcxDataSummaryItem& item, int recordIndex,
                              int& count, Variant& result);
  virtual void FinishValue(const TcxDataSummaryItem& item, Variant& result, int count) const;
  // Answers the array of results, or Null for an empty collection.
  virtual Variant FinishValues(const TcxDataSummaryItems& items, TcxDataSummaryValues& values,
                               const TcxDataSummaryCountValues& counts) const;

 private:
  void CalculateLevelValues(int level);
  std::vector<TCollection*> GetLinkedCollections() const;

  TcxCustomDataController* FController = nullptr;
  Owned<TcxDataFooterSummaryItems> FFooterItems;
  Owned<TcxDataGroupSummaryItems> FDefaultGroupItems;
  Owned<TcxDataSummaryGroups> FSummaryGroups;
  Variant FFooterValues;
  TcxSummaryOptions FOptions;
  int FLockCount = 0;
  bool FCustomSummary = false;
  bool FInAfterSummary = false;
  bool FDestroying = false;
};

}  // namespace trovana::ui
