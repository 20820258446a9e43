// How the data controller compares, filters and finds records.
#include <algorithm>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

bool HoldsText(const TcxCustomDataField& field) {
  const TcxValueTypeClass valueType = field.ResolveValueTypeClass();
  return valueType && valueType->IsTextType();
}

int CompareUpperCased(std::wstring_view a, std::wstring_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    if (const int difference = LocaleUpperCase(a[i]) - LocaleUpperCase(b[i])) return difference;
  }
  return (a.size() > common) - (b.size() > common);
}

}  // namespace

int TcxCustomDataController::CompareByField(int recordIndex1, int recordIndex2,
                                            const TcxCustomDataField& field,
                                            TcxDataComparePurpose /*purpose*/) {
  if (OnCompare && !field.IsInternal()) {
    // A display text's handler may free the field, or the controller and its fields with it.
    const KeepAlive fieldKept(&field);
    const Variant value1 = GetComparisonValue(recordIndex1, field);
    if (fieldKept.IsFreed()) return 0;
    const Variant value2 = GetComparisonValue(recordIndex2, field);
    if (fieldKept.IsFreed()) return 0;
    int compare = 0;
    OnCompare(this, recordIndex1, recordIndex2, field.GetIndex(), value1, value2, compare);
    return compare;
  }
  if (IsCompareByText(field)) return CompareAsText(recordIndex1, recordIndex2, field);
  const TcxValueDef* valueDef = field.ResolveValueDef();
  if (!valueDef) return 0;
  if (IsProviderMode()) return FProvider->Compare(recordIndex1, recordIndex2, field);
  return FStorage->CompareRecords(recordIndex1, recordIndex2, *valueDef);
}

int TcxCustomDataController::CompareAsText(int recordIndex1, int recordIndex2,
                                           const TcxCustomDataField& field) const {
  if (recordIndex1 >= 0 && recordIndex2 >= 0 && IsProviderMode() &&
      FProvider->IsSourceComparing()) {
    return FProvider->CompareBySource(recordIndex1, recordIndex2, field);
  }
  // A display text's handler may free the field, or the controller and its fields with it.
  const KeepAlive fieldKept(&field);
  const Variant value1 = GetComparisonValue(recordIndex1, field);
  if (fieldKept.IsFreed()) return 0;
  const Variant value2 = GetComparisonValue(recordIndex2, field);
  if (!value1.IsString() || !value2.IsString()) return VarCompareWithArrays(value1, value2);
  return CompareTexts(value1.ToSharedText().View(), value2.ToSharedText().View());
}

int TcxCustomDataController::CompareTexts(std::wstring_view text1, std::wstring_view text2) const {
  const bool ignoreCase = FOptions.Contains(dcoCaseInsensitive);
  if (FOptions.Contains(dcoAnsiSort)) {
    return ignoreCase ? LocaleCompareText(text1, text2) : LocaleCompareStr(text1, text2);
  }
  return ignoreCase ? CompareUpperCased(text1, text2) : text1.compare(text2);
}

int TcxCustomDataController::CompareRecordsBySortInfo(int recordIndex1, int recordIndex2,
                                                      const TcxSortingFieldInfo& sortInfo,
                                                      TcxDataComparePurpose purpose) {
  const int compare = CompareByField(recordIndex1, recordIndex2, *sortInfo.Field, purpose);
  const int sign = (compare > 0) - (compare < 0);
  return sortInfo.SortOrder == soDescending ? -sign : sign;
}

Variant TcxCustomDataController::GetComparisonValue(int recordIndex,
                                                    const TcxCustomDataField& field) const {
  if (field.GetComparisonMode() == TcxFieldComparisonMode::kByDisplayText) {
    return GetDisplayText(recordIndex, field.GetIndex());
  }
  return GetFieldValue(recordIndex, field);
}

bool TcxCustomDataController::IsCompareByText(const TcxCustomDataField& field) const {
  if (const auto mode = field.GetComparisonMode(); mode != TcxFieldComparisonMode::kUndecided) {
    return mode != TcxFieldComparisonMode::kByValue;
  }
  if (field.GetByText() || IsLocaleTextCompare(field) || IsSortByDisplayText(field)) return true;
  return IsProviderMode() && !FProvider->IsSourceNativeCompare();
}

bool TcxCustomDataController::IsLocaleTextCompare(const TcxCustomDataField& field) const {
  return FOptions.ContainsAny({dcoAnsiSort, dcoCaseInsensitive}) && HoldsText(field);
}

bool TcxCustomDataController::IsSortByDisplayText(const TcxCustomDataField& field) const {
  return !field.IsInternal() && !FInInternalFind &&
         GetItemSortByDisplayText(field.GetIndex(), FOptions.Contains(dcoSortByDisplayText));
}

bool TcxCustomDataController::IsItemTextCompared(int itemIndex) const {
  return GetItemSortByDisplayText(itemIndex, true) ||
         (FOptions.Contains(dcoAnsiSort) && HoldsText(GetItemField(itemIndex)));
}

TcxDataFilterCriteria* TcxCustomDataController::CreateFilter() {
  return FFilterList->Add(GetFilterClass().New(this));
}

void TcxCustomDataController::FilterChanged() {
  FCheckFocusAfterFilter = true;
  // The rows shown anew raise their owner's handlers, which may free this controller.
  const TcxDataListenerLink alive(this);
  CancelEditInProgress();
  Refresh();
  if (!alive) return;
  CheckBookmark();
  RefreshDeliveredSelection();
}

Variant TcxCustomDataController::GetFilterDataValue(int recordIndex,
                                                    const TcxCustomDataField& field) const {
  return GetFieldValue(recordIndex, field);
}

std::wstring TcxCustomDataController::GetFilterDisplayText(int recordIndex, int itemIndex) const {
  return GetDisplayText(recordIndex, itemIndex);
}

std::wstring TcxCustomDataController::GetItemFilterCaptionForList(const TObject* item) const {
  return GetItemFilterCaption(item);
}

void TcxCustomDataController::SetOnFilterRecord(const TcxDataFilterRecordEvent& handler) {
  if (handler == FOnFilterRecord) return;
  FOnFilterRecord = handler;
  FFilter->NoteChange();
}

bool TcxCustomDataController::HasFilterRecordHandler() const {
  return static_cast<bool>(FOnFilterRecord);
}

bool TcxCustomDataController::DoFilterRecord(int recordIndex) {
  bool accept = true;
  FOnFilterRecord(this, recordIndex, accept);
  return accept;
}

int TcxCustomDataController::ChangeIncrementalFilterText(int itemIndex, std::wstring_view text) {
  FIncrementalFilterField = &GetItemField(itemIndex);
  FIncrementalFilterText = text;
  Refresh();
  return FInfo->GetRecordListCount() > 0 ? FInfo->GetRecordIndexAt(0) : -1;
}

bool TcxCustomDataController::IsIncrementalFilter() const {
  return FIncrementalFilterField && !FIncrementalFilterText.empty();
}

void TcxCustomDataController::ResetIncrementalFilter() {
  const bool wasActive = IsIncrementalFilter();
  FIncrementalFilterField = nullptr;
  FIncrementalFilterText.clear();
  if (wasActive && !IsOwnerDestroying()) Refresh();
}

bool TcxCustomDataController::DoIncrementalFilterRecord(int recordIndex) {
  return TextMatchesStart(GetDisplayText(recordIndex, FIncrementalFilterField->GetIndex()),
                          FIncrementalFilterText, true);
}

std::wstring TcxCustomDataController::GetSearchDisplayText(int recordIndex, int itemIndex) const {
  return GetDisplayText(recordIndex, itemIndex);
}

int TcxCustomDataController::FindRecordIndexByText(int startPosition, int itemIndex,
                                                   std::wstring_view text, bool partial, bool wrap,
                                                   bool forward) const {
  const int item = GetItemField(itemIndex).GetIndex();
  const int count = FInfo->GetRecordListCount();
  if (startPosition < 0 || startPosition >= count) return -1;
  const int untilEnd = forward ? count - startPosition : startPosition + 1;
  for (int step = 0; step < (wrap ? count : untilEnd); ++step) {
    const int position = (startPosition + (forward ? step : count - step)) % count;
    const int recordIndex = FInfo->GetRecordIndexAt(position);
    if (TextMatchesStart(GetDisplayText(recordIndex, item), text, partial)) return recordIndex;
  }
  return -1;
}

int TcxCustomDataController::FindRecordByGroupingLevels(int recordIndex, int levelCount) {
  int low = 0;
  int high = FInfo->GetRecordListCount() - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const int candidate = FInfo->GetRecordIndexAt(middle);
    int compare = 0;
    for (int level = 0; level < levelCount && compare == 0; ++level) {
      compare = FInfo->CompareRecordsByTotalSortIndex(FInfo->GetGroupingRecord(candidate),
                                                      recordIndex, level);
    }
    if (compare == 0) return candidate;
    if (compare < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return -1;
}

// A record that is filtered out lies in no group, so it is no answer.
int TcxCustomDataController::FindRecordByFields(int recordIndex,
                                                const std::vector<TcxCustomDataField*>& fields) {
  if (fields.empty()) return -1;
  ScopedValue finding(FInInternalFind, true);
  for (int candidate = 0; candidate < GetRecordCount(); ++candidate) {
    if (FInfo->GetRecordListPosition(candidate) == -1) continue;
    const int grouped = FInfo->GetGroupingRecord(candidate);
    const auto isEqual = [&](const TcxCustomDataField* field) {
      return CompareByField(grouped, recordIndex, *field, dcpLocating) == 0;
    };
    if (std::ranges::all_of(fields, isEqual)) return candidate;
  }
  return -1;
}

}  // namespace trovana::ui
