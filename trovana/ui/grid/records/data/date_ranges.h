// The periods by which a date column groups its records and offers filters.
#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/grid/records/record_types.h"

namespace trovana::ui {

// A kind of period: says which dates fall into it, and the value and text that stand for them.
class TcxCustomGridDateRange : public TObject {
  TROVANA_CLASS(TcxCustomGridDateRange, TObject)

 public:
  TcxGridDateRanges* GetContainer() const { return FContainer; }

  virtual bool IncludesDate(TDateTime date) const = 0;
  // With an empty text the column's editor words the value.
  virtual std::wstring GetDisplayText(TDateTime date) const = 0;
  virtual Variant GetGroupValue(TDateTime date) const = 0;
  virtual Variant GetSortValue(TDateTime date) const;
  virtual Variant GetFilterValue(TDateTime date, bool ignoreTime) const;

  virtual bool SortsByTimeOfDay() const { return false; }
  virtual bool UsesTimeOfDay() const { return SortsByTimeOfDay(); }

 protected:
  void Destroy() override;

 private:
  friend class TcxGridDateRanges;

  TcxGridDateRanges* FContainer = nullptr;
};

// Owns the ranges of a column; a date belongs to the first of them that includes it.
class TcxGridDateRanges : public TObject {
  TROVANA_CLASS(TcxGridDateRanges, TObject)

 public:
  // Empties the list and fixes "today" until the next call.
  virtual void Setup(TcxCustomGridTableDateTimeHandling* handling);
  TcxCustomGridTableDateTimeHandling* GetDateTimeHandling() const { return FHandling; }

  TDateTime GetToday() const { return FToday; }
  TDateTime GetStartOfThisWeek() const { return FStartOfThisWeek; }
  int GetThisMonthIndex() const { return FThisMonthIndex; }
  int GetThisYear() const { return FTodayParts.Year; }
  int GetThisMonth() const { return FTodayParts.Month; }
  int GetThisDay() const { return FTodayParts.Day; }

  int GetCount() const { return CountOf(FRanges); }
  bool HasNoRanges() const { return FRanges.empty(); }
  TcxCustomGridDateRange* GetItem(int index) const { return ItemAt(FRanges, index).get(); }
  TcxCustomGridDateRange* Add(Owned<TcxCustomGridDateRange> range);
  TcxCustomGridDateRange* AddRange(ClassRef<TcxCustomGridDateRange> rangeClass);
  // Hands the range to the caller; null when it is not in the list.
  Owned<TcxCustomGridDateRange> Remove(const TcxCustomGridDateRange* range);
  void Clear();

  TcxCustomGridDateRange* GetRangeByDate(TDateTime date) const;
  bool AnySortsByTimeOfDay() const;
  bool AnyUsesTimeOfDay() const;

 protected:
  void Destroy() override;
  virtual void RefreshReferenceValues();

 private:
  TcxCustomGridTableDateTimeHandling* FHandling = nullptr;
  std::vector<Owned<TcxCustomGridDateRange>> FRanges;
  TDateTime FToday = 0;
  TDateTime FStartOfThisWeek = 0;
  TDateParts FTodayParts;
  int FThisMonthIndex = 0;
};

// The years and months that a column's filter drop-down offers.
class TcxGridFilteringDateRanges : public TcxGridDateRanges {
  TROVANA_CLASS(TcxGridFilteringDateRanges, TcxGridDateRanges)

 public:
  using Inherited::Setup;
  virtual void Setup(TcxCustomGridTableDateTimeHandling* handling, TcxGridDateTimeFilters filters);
};

// The periods that a column groups by; with none it groups by the exact value.
class TcxGridGroupingDateRanges : public TcxGridDateRanges {
  TROVANA_CLASS(TcxGridGroupingDateRanges, TcxGridDateRanges)

 public:
  using Inherited::Setup;
  virtual void Setup(TcxCustomGridTableDateTimeHandling* handling,
                     TcxGridDateTimeGrouping grouping);
};

}  // namespace trovana::ui
