#pragma once

#include <cstdint>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/set.h"

namespace trovana::ui {

class TcxCustomFilterCriteriaItem;
class TcxFilterCriteria;
class TcxFilterCriteriaItem;
class TcxFilterCriteriaItemList;
class TcxFilterOperator;
class TcxFilterValueList;

// Streams hold the ordinals of these two.
TROVANA_ENUM(TcxFilterBoolOperatorKind, boAnd, boOr, boNotAnd, boNotOr);
TROVANA_ENUM(TcxFilterOperatorKind, okEqual, okNotEqual, okLess, okLessEqual, okGreater,
             okGreaterEqual, okLike, okNotLike, okBetween, okNotBetween, okInList, okNotInList,
             okYesterday, okToday, okTomorrow, okLast7Days, okLastWeek, okLast14Days,
             okLastTwoWeeks, okLast30Days, okLastMonth, okLastYear, okInPast, okThisWeek,
             okThisMonth, okThisYear, okNext7Days, okNextWeek, okNext14Days, okNextTwoWeeks,
             okNext30Days, okNextMonth, okNextYear, okInFuture);

TROVANA_ENUM(TcxFilterCriteriaOption, fcoCaseInsensitive, fcoShowOperatorDescription, fcoSoftNull,
             fcoSoftCompare, fcoIgnoreNull);
using TcxFilterCriteriaOptions = Set<TcxFilterCriteriaOption>;

// Versions of the binary form: the first is only read, and the last adds the names of links.
inline constexpr int kFilterVersionFlat = 1;
inline constexpr int kFilterVersionWithIds = 2;
inline constexpr int kFilterVersionWithNames = 3;

}  // namespace trovana::ui
