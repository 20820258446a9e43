#pragma once

#include <string>

#include "trovana/ui/grid/records/record_types.h"
#include "trovana/ui/grid/view/options.h"

namespace trovana::ui {

// How a view groups, filters and words the values of its date columns.
class TcxCustomGridTableDateTimeHandling : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridTableDateTimeHandling, TcxCustomGridOptions)

 public:
  const std::wstring& GetDateFormat() const { return FDateFormat; }
  void SetDateFormat(const std::wstring& value) { ChangeValue(FDateFormat, value, gcsSize); }
  TcxGridDateTimeFilters GetFilters() const { return FFilters; }
  void SetFilters(TcxGridDateTimeFilters value) { ChangeValue(FFilters, value, gcsProperty); }
  TcxGridDateTimeGrouping GetGrouping() const { return FGrouping; }
  void SetGrouping(TcxGridDateTimeGrouping value);
  const std::wstring& GetHourFormat() const { return FHourFormat; }
  void SetHourFormat(const std::wstring& value) { ChangeValue(FHourFormat, value, gcsSize); }
  bool GetIgnoreTimeForFiltering() const { return FIgnoreTimeForFiltering; }
  void SetIgnoreTimeForFiltering(bool value);
  const std::wstring& GetMonthFormat() const { return FMonthFormat; }
  void SetMonthFormat(const std::wstring& value) { ChangeValue(FMonthFormat, value, gcsSize); }
  bool GetUseLongDateFormat() const { return FUseLongDateFormat; }
  void SetUseLongDateFormat(bool value) { ChangeValue(FUseLongDateFormat, value, gcsSize); }
  bool GetUseShortTimeFormat() const { return FUseShortTimeFormat; }
  void SetUseShortTimeFormat(bool value) { ChangeValue(FUseShortTimeFormat, value, gcsSize); }
  const std::wstring& GetYearFormat() const { return FYearFormat; }
  void SetYearFormat(const std::wstring& value) { ChangeValue(FYearFormat, value, gcsSize); }

  // The formats in force. With an empty one the column's editor words the value.
  std::wstring ResolveDateFormat() const;
  std::wstring ResolveHourFormat() const;
  std::wstring ResolveMonthFormat() const;
  std::wstring ResolveYearFormat() const;

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  std::wstring FDateFormat;
  TcxGridDateTimeFilters FFilters;
  TcxGridDateTimeGrouping FGrouping = dtgByDateAndTime;
  std::wstring FHourFormat;
  bool FIgnoreTimeForFiltering = false;
  std::wstring FMonthFormat;
  bool FUseLongDateFormat = true;
  bool FUseShortTimeFormat = true;
  std::wstring FYearFormat;
};

}  // namespace trovana::ui
