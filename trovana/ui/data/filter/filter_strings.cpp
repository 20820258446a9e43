#include "trovana/ui/data/filter/filter_strings.h"

namespace trovana::ui {

std::span<const TResourceString* const> AllFilterStrings() {
  static constexpr const TResourceString* kStrings[] = {
      &cxSFilterOperatorEqual,        &cxSFilterOperatorNotEqual,
      &cxSFilterOperatorLess,         &cxSFilterOperatorLessEqual,
      &cxSFilterOperatorGreater,      &cxSFilterOperatorGreaterEqual,
      &cxSFilterOperatorLike,         &cxSFilterOperatorNotLike,
      &cxSFilterOperatorBetween,      &cxSFilterOperatorNotBetween,
      &cxSFilterOperatorInList,       &cxSFilterOperatorNotInList,
      &cxSFilterOperatorYesterday,    &cxSFilterOperatorToday,
      &cxSFilterOperatorTomorrow,     &cxSFilterOperatorLast7Days,
      &cxSFilterOperatorLastWeek,     &cxSFilterOperatorLast14Days,
      &cxSFilterOperatorLastTwoWeeks, &cxSFilterOperatorLast30Days,
      &cxSFilterOperatorLastMonth,    &cxSFilterOperatorLastYear,
      &cxSFilterOperatorPast,         &cxSFilterOperatorThisWeek,
      &cxSFilterOperatorThisMonth,    &cxSFilterOperatorThisYear,
      &cxSFilterOperatorNext7Days,    &cxSFilterOperatorNextWeek,
      &cxSFilterOperatorNext14Days,   &cxSFilterOperatorNextTwoWeeks,
      &cxSFilterOperatorNext30Days,   &cxSFilterOperatorNextMonth,
      &cxSFilterOperatorNextYear,     &cxSFilterOperatorFuture,
      &cxSFilterAndCaption,           &cxSFilterOrCaption,
      &cxSFilterNotCaption,           &cxSFilterBlankCaption,
      &cxSFilterOperatorIsNull,       &cxSFilterOperatorIsNotNull,
      &cxSFilterOperatorBeginsWith,   &cxSFilterOperatorDoesNotBeginWith,
      &cxSFilterOperatorEndsWith,     &cxSFilterOperatorDoesNotEndWith,
      &cxSFilterOperatorContains,     &cxSFilterOperatorDoesNotContain,
      &cxSFilterBoxAllCaption,        &cxSFilterBoxCustomCaption,
      &cxSFilterBoxBlanksCaption,     &cxSFilterBoxNonBlanksCaption,
  };
  return kStrings;
}

}  // namespace trovana::ui
