// The words of filter captions and value lists; read them with DataResourceString.
#pragma once

#include <span>

#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {

TROVANA_RESOURCE_STRING(cxSFilterOperatorEqual, L"equals");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNotEqual, L"does not equal");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLess, L"is less than");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLessEqual, L"is less than or equal to");
TROVANA_RESOURCE_STRING(cxSFilterOperatorGreater, L"is greater than");
TROVANA_RESOURCE_STRING(cxSFilterOperatorGreaterEqual, L"is greater than or equal to");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLike, L"like");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNotLike, L"not like");
TROVANA_RESOURCE_STRING(cxSFilterOperatorBetween, L"between");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNotBetween, L"not between");
TROVANA_RESOURCE_STRING(cxSFilterOperatorInList, L"in");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNotInList, L"not in");
TROVANA_RESOURCE_STRING(cxSFilterOperatorYesterday, L"is yesterday");
TROVANA_RESOURCE_STRING(cxSFilterOperatorToday, L"is today");
TROVANA_RESOURCE_STRING(cxSFilterOperatorTomorrow, L"is tomorrow");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLast7Days, L"is last 7 days");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLastWeek, L"is last week");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLast14Days, L"is last 14 days");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLastTwoWeeks, L"is last two weeks");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLast30Days, L"is last 30 days");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLastMonth, L"is last month");
TROVANA_RESOURCE_STRING(cxSFilterOperatorLastYear, L"is last year");
TROVANA_RESOURCE_STRING(cxSFilterOperatorPast, L"is past");
TROVANA_RESOURCE_STRING(cxSFilterOperatorThisWeek, L"is this week");
TROVANA_RESOURCE_STRING(cxSFilterOperatorThisMonth, L"is this month");
TROVANA_RESOURCE_STRING(cxSFilterOperatorThisYear, L"is this year");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNext7Days, L"is next 7 days");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNextWeek, L"is next week");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNext14Days, L"is next 14 days");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNextTwoWeeks, L"is next two weeks");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNext30Days, L"is next 30 days");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNextMonth, L"is next month");
TROVANA_RESOURCE_STRING(cxSFilterOperatorNextYear, L"is next year");
TROVANA_RESOURCE_STRING(cxSFilterOperatorFuture, L"is future");

TROVANA_RESOURCE_STRING(cxSFilterAndCaption, L"and");
TROVANA_RESOURCE_STRING(cxSFilterOrCaption, L"or");
TROVANA_RESOURCE_STRING(cxSFilterNotCaption, L"not");
TROVANA_RESOURCE_STRING(cxSFilterBlankCaption, L"blank");
TROVANA_RESOURCE_STRING(cxSFilterOperatorIsNull, L"is blank");
TROVANA_RESOURCE_STRING(cxSFilterOperatorIsNotNull, L"is not blank");
TROVANA_RESOURCE_STRING(cxSFilterOperatorBeginsWith, L"begins with");
TROVANA_RESOURCE_STRING(cxSFilterOperatorDoesNotBeginWith, L"does not begin with");
TROVANA_RESOURCE_STRING(cxSFilterOperatorEndsWith, L"ends with");
TROVANA_RESOURCE_STRING(cxSFilterOperatorDoesNotEndWith, L"does not end with");
TROVANA_RESOURCE_STRING(cxSFilterOperatorContains, L"contains");
TROVANA_RESOURCE_STRING(cxSFilterOperatorDoesNotContain, L"does not contain");
TROVANA_RESOURCE_STRING(cxSFilterBoxAllCaption, L"(All)");
TROVANA_RESOURCE_STRING(cxSFilterBoxCustomCaption, L"(Custom...)");
TROVANA_RESOURCE_STRING(cxSFilterBoxBlanksCaption, L"(Blanks)");
TROVANA_RESOURCE_STRING(cxSFilterBoxNonBlanksCaption, L"(NonBlanks)");

std::span<const TResourceString* const> AllFilterStrings();

}  // namespace trovana::ui
