// The enumerations, small records and error shared by the data controller and its users.
#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/set.h"
#include "trovana/ui/data/support/edit_value_source.h"

namespace trovana::ui {

// Stands for "no record" in the edit state, where -1 would be an internal record.
inline constexpr int kNoRecordIndex = -2147483647;

TROVANA_ENUM(TcxDataSortOrder, soNone, soAscending, soDescending);

TROVANA_ENUM(TcxDataControllerOption, dcoAnsiSort, dcoCaseInsensitive, dcoAssignGroupingValues,
             dcoAssignMasterDetailKeys, dcoSaveExpanding, dcoSortByDisplayText,
             dcoFocusTopRowAfterSorting, dcoGroupsAlwaysExpanded, dcoImmediatePost,
             dcoInsertOnNewItemRowFocusing);
using TcxDataControllerOptions = Set<TcxDataControllerOption>;
inline constexpr TcxDataControllerOptions kDefaultDataControllerOptions = {
    dcoAssignGroupingValues, dcoAssignMasterDetailKeys, dcoSaveExpanding};

// How much of the data a change touched.
TROVANA_ENUM(TcxDataChangeKind, dckField, dckRecord, dckNewRecord, dckDeletedRecord, dckTotal);

// What is waiting to be delivered to the controller's owner and events.
TROVANA_ENUM(TcxDataControllerChange, dccLayout, dccData, dccFocus, dccSelection, dccDetailLayout,
             dccSummary, dccSearch, dccSorting, dccGrouping, dccDetailData, dccBookmark,
             dccUpdateRecord);
using TcxDataControllerChanges = Set<TcxDataControllerChange>;

// Empty while browsing. An editor that holds an uncommitted value is "changing".
TROVANA_ENUM(TcxDataEditStateItem, desInserting, desEditing, desChanging, desModified);
using TcxDataEditState = Set<TcxDataEditStateItem>;

TROVANA_ENUM(TcxDataEditOperation, deoAppend, deoDelete, deoEdit, deoInsert, deoInplaceEdit);
using TcxDataEditOperations = Set<TcxDataEditOperation>;

// Why two records are being compared.
TROVANA_ENUM(TcxDataComparePurpose, dcpSorting, dcpGrouping, dcpLocating);

// What a row shows. A data row's level is the number of grouping levels; a group row gives the
// first record of its group.
struct TcxDataRowInfo {
  bool Expanded = false;
  int Level = 0;
  int RecordIndex = 0;

  bool operator==(const TcxDataRowInfo&) const = default;
};

}  // namespace trovana::ui
