// How the summary calculates its values.
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {
namespace {

// The result stays Empty until a value has been taken.
void Accumulate(TcxSummaryKind kind, const Variant& value, Variant& result) {
  if (kind == skCount) return;
  const bool adds = kind == skSum || kind == skAverage;
  if (value.IsNull()) {
    if (adds && result.IsEmpty()) result = 0;
  } else if (result.IsEmpty()) {
    result = adds && value.IsString() ? Variant(value.ToDouble()) : value;
  } else if (result.IsNull()) {
    return;
  } else if (adds) {
    result = result + value;
  } else if (kind == skMin ? value < result : value > result) {
    result = value;
  }
}

}  // namespace

void TcxDataSummary::StartCalculation() {
  if (!FCustomSummary) CalculateFooterValues();
}

void TcxDataSummary::FinishCalculation() {
  if (FCustomSummary) return;
  CalculateGroupValues();
  DoAfterSummary();
}

void TcxDataSummary::CalculateAll() {
  StartCalculation();
  FinishCalculation();
}

void TcxDataSummary::DoAfterSummary() {
  if (!OnAfterSummary) return;
  FController->FAfterSummaryDeferred = FController->IsOwnerLoading();
  if (FController->FAfterSummaryDeferred || FController->IsDetailTemplate() ||
      FController->IsGridModeStructureChanged()) {
    return;
  }
  ScopedValue running(FInAfterSummary, true, this);
  OnAfterSummary(this);
}

void TcxDataSummary::CalculateFooterValues() {
  TcxDataSummaryValues values;
  TcxDataSummaryCountValues counts;
  InitValues(*FFooterItems, values, counts);
  if (!FController->IsGridMode()) {
    const int last = FController->GetDataControllerInfo().GetRecordListCount() - 1;
    CalculateRange(*FFooterItems, 0, last, values, counts);
  }
  FFooterValues = FinishValues(*FFooterItems, values, counts);
}

void TcxDataSummary::CalculateGroupValues() {
  const TcxDataGroups& groups = FController->GetDataControllerInfo().GetDataGroups();
  for (int level = 0; level < groups.GetLevelCount(); ++level) CalculateLevelValues(level);
}

void TcxDataSummary::CalculateLevelValues(int level) {
  TcxDataGroupSummaryItems* items = GetGroupSummaryItemsForLevel(level);
  if (!items) return;
  const TcxDataGroups& groups = FController->GetDataControllerInfo().GetDataGroups();
  TcxDataSummaryValues values;
  TcxDataSummaryCountValues counts;
  for (int i = 0; i < groups.GetCount(); ++i) {
    TcxDataGroupInfo& group = *groups.GetItem(i);
    if (group.Level != level) continue;
    InitValues(*items, values, counts);
    const int lastDescendant = groups.IsDeepest(group) ? i : group.LastIndex;
    for (int j = i; j <= lastDescendant; ++j) {
      const TcxDataGroupInfo& part = *groups.GetItem(j);
      if (groups.IsDeepest(part)) {
        CalculateRange(*items, part.FirstIndex, part.LastIndex, values, counts);
      }
    }
    group.SummaryValues = FinishValues(*items, values, counts);
  }
}

int TcxDataSummary::GetSummaryRecordIndex(int position) const {
  const TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  const int recordIndex = rows.GetRecordIndexAt(position);
  if (!WorksOnSelectedRecords()) return recordIndex;
  const bool selected = FController->GetMultiSelect()
                            ? rows.GetSelection().IsRecordSelected(recordIndex)
                            : recordIndex == FController->GetFocusedRecordIndex();
  return selected ? recordIndex : -1;
}

void TcxDataSummary::InitValues(const TcxDataSummaryItems& items, TcxDataSummaryValues& values,
                                TcxDataSummaryCountValues& counts) const {
  values.assign(items.GetCount(), Variant());
  counts.assign(items.GetCount(), 0);
}

void TcxDataSummary::CalculateRange(TcxDataSummaryItems& items, int firstPosition, int lastPosition,
                                    TcxDataSummaryValues& values,
                                    TcxDataSummaryCountValues& counts) {
  std::vector<int> calculated;
  for (int i = 0; i < std::ssize(values); ++i) {
    if (items.GetItem(i)->IsCalculated()) calculated.push_back(i);
  }
  if (calculated.empty()) return;
  const TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  const TcxCustomDataField* firstField = items.GetItem(calculated.front())->GetField();
  for (int position = firstPosition; position <= lastPosition; ++position) {
    rows.ReadAhead(position, firstField);
    const int recordIndex = GetSummaryRecordIndex(position);
    if (recordIndex == -1) continue;
    for (int i : calculated) {
      AddRecordValue(items, *items.GetItem(i), recordIndex, counts[i], values[i]);
    }
  }
}

void TcxDataSummary::AddRecordValue(TcxDataSummaryItems& items, TcxDataSummaryItem& item,
                                    int recordIndex, int& count, Variant& result) {
  const TcxCustomDataField* field = item.GetField();
  Variant value = field ? FController->GetFieldValue(recordIndex, *field) : Variant::Null();
  if (items.OnSummary) {
    TcxSummaryEventOutArguments out = {value, result, count, false};
    items.OnSummary(&items, {recordIndex, &item}, out);
    value = out.Value;
    result = out.SummaryValue;
    count = out.CountValue;
    if (out.Done) return;
  }
  // An item without a field counts rows, which are no nulls to ignore.
  const bool ignored = value.IsNull() && field && FOptions.Contains(soNullIgnore);
  if (item.GetKind() == skNone || ignored) return;
  Accumulate(item.GetKind(), value, result);
  ++count;
}

void TcxDataSummary::FinishValue(const TcxDataSummaryItem& item, Variant& result, int count) const {
  if (!item.IsCalculated()) return;
  if (item.GetKind() == skCount) {
    result = count;
  } else if (result.IsEmpty()) {
    result = Variant::Null();
  } else if (item.GetKind() == skAverage && count > 0) {
    result = result.IsDate() ? Variant::Date(result.ToDateTime() / count) : result / count;
  }
}

Variant TcxDataSummary::FinishValues(const TcxDataSummaryItems& items, TcxDataSummaryValues& values,
                                     const TcxDataSummaryCountValues& counts) const {
  for (int i = 0; i < std::ssize(values); ++i) FinishValue(*items.GetItem(i), values[i], counts[i]);
  return values.empty() ? Variant::Null() : Variant::Array(values);
}

}  // namespace trovana::ui
