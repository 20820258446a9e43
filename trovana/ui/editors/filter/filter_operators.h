// The comparisons that the filter controls offer, and the criteria operators that stand for them.
#pragma once

#include <string>

#include "trovana/ui/data/filter/filter_types.h"

namespace trovana::ui {

TROVANA_ENUM(TcxFilterControlOperatorKind, fokNone, fokEqual, fokNotEqual, fokLess, fokLessEqual,
             fokGreater, fokGreaterEqual, fokLike, fokNotLike, fokBlank, fokNotBlank, fokBetween,
             fokNotBetween, fokInList, fokNotInList, fokYesterday, fokToday, fokTomorrow,
             fokLast7Days, fokLastWeek, fokLast14Days, fokLastTwoWeeks, fokLast30Days, fokLastMonth,
             fokLastYear, fokInPast, fokThisWeek, fokThisMonth, fokThisYear, fokNext7Days,
             fokNextWeek, fokNext14Days, fokNextTwoWeeks, fokNext30Days, fokNextMonth, fokNextYear,
             fokInFuture);
using TcxFilterControlOperatorKinds = Set<TcxFilterControlOperatorKind>;

std::wstring GetFilterControlOperatorText(TcxFilterControlOperatorKind kind);
TcxFilterOperatorKind FilterControlOperatorToCriteriaOperator(TcxFilterControlOperatorKind kind);
TcxFilterControlOperatorKind CriteriaOperatorToFilterControlOperator(TcxFilterOperatorKind kind,
                                                                     bool valueIsNull);

}  // namespace trovana::ui
