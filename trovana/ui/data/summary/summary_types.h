#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/set.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

class TcxDataSummary;
class TcxDataSummaryItem;
class TcxDataSummaryItems;

TROVANA_ENUM(TcxSummaryKind, skNone, skSum, skMin, skMax, skCount, skAverage);

// Whether a group's summary shows in its group row or in its footer.
TROVANA_ENUM(TcxSummaryPosition, spGroup, spFooter);

// soMultipleSelectedRecords limits summaries to the selection only while it has several rows.
TROVANA_ENUM(TcxSummaryOption, soNullIgnore, soSelectedRecords, soMultipleSelectedRecords);
using TcxSummaryOptions = Set<TcxSummaryOption>;

// Picks the default format of a summary value.
enum class TcxSummaryValueClass { kNumber, kCurrency, kDate };

// The running results and counts, one for each item of a collection.
using TcxDataSummaryValues = std::vector<Variant>;
using TcxDataSummaryCountValues = std::vector<int>;

// The record that is about to be added to an item's result.
struct TcxSummaryEventArguments {
  int RecordIndex = 0;
  TcxDataSummaryItem* SummaryItem = nullptr;
};

// The record's value and the running totals. Done skips the built-in step for this record.
struct TcxSummaryEventOutArguments {
  Variant Value;
  Variant SummaryValue;
  int CountValue = 0;
  bool Done = false;
};

using TcxDataSummaryItemGetTextEvent = Event<void(TcxDataSummaryItem* sender, const Variant& value,
                                                  bool isFooter, std::wstring& text)>;
using TcxSummaryEvent =
    Event<void(TcxDataSummaryItems* sender, const TcxSummaryEventArguments& arguments,
               TcxSummaryEventOutArguments& outArguments)>;
using TcxAfterSummaryEvent = Event<void(TcxDataSummary* sender)>;

}  // namespace trovana::ui
