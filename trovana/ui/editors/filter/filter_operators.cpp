#include "trovana/ui/editors/filter/filter_operators.h"

#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {
namespace {

struct OperatorInfo {
  const TResourceString* Text;
  TcxFilterOperatorKind Criteria;
};

constexpr OperatorInfo kOperators[kEnumCount<TcxFilterControlOperatorKind>] = {
    {nullptr, okEqual},
    {&cxSFilterOperatorEqual, okEqual},
    {&cxSFilterOperatorNotEqual, okNotEqual},
    {&cxSFilterOperatorLess, okLess},
    {&cxSFilterOperatorLessEqual, okLessEqual},
    {&cxSFilterOperatorGreater, okGreater},
    {&cxSFilterOperatorGreaterEqual, okGreaterEqual},
    {&cxSFilterOperatorLike, okLike},
    {&cxSFilterOperatorNotLike, okNotLike},
    {&cxSFilterOperatorIsNull, okEqual},
    {&cxSFilterOperatorIsNotNull, okNotEqual},
    {&cxSFilterOperatorBetween, okBetween},
    {&cxSFilterOperatorNotBetween, okNotBetween},
    {&cxSFilterOperatorInList, okInList},
    {&cxSFilterOperatorNotInList, okNotInList},
    {&cxSFilterOperatorYesterday, okYesterday},
    {&cxSFilterOperatorToday, okToday},
    {&cxSFilterOperatorTomorrow, okTomorrow},
    {&cxSFilterOperatorLast7Days, okLast7Days},
    {&cxSFilterOperatorLastWeek, okLastWeek},
    {&cxSFilterOperatorLast14Days, okLast14Days},
    {&cxSFilterOperatorLastTwoWeeks, okLastTwoWeeks},
    {&cxSFilterOperatorLast30Days, okLast30Days},
    {&cxSFilterOperatorLastMonth, okLastMonth},
    {&cxSFilterOperatorLastYear, okLastYear},
    {&cxSFilterOperatorPast, okInPast},
    {&cxSFilterOperatorThisWeek, okThisWeek},
    {&cxSFilterOperatorThisMonth, okThisMonth},
    {&cxSFilterOperatorThisYear, okThisYear},
    {&cxSFilterOperatorNext7Days, okNext7Days},
    {&cxSFilterOperatorNextWeek, okNextWeek},
    {&cxSFilterOperatorNext14Days, okNext14Days},
    {&cxSFilterOperatorNextTwoWeeks, okNextTwoWeeks},
    {&cxSFilterOperatorNext30Days, okNext30Days},
    {&cxSFilterOperatorNextMonth, okNextMonth},
    {&cxSFilterOperatorNextYear, okNextYear},
    {&cxSFilterOperatorFuture, okInFuture},
};

}  // namespace

std::wstring GetFilterControlOperatorText(TcxFilterControlOperatorKind kind) {
  const TResourceString* text = kOperators[Ord(kind)].Text;
  return text ? cxGetLocalizedResString(*text) : std::wstring();
}

TcxFilterOperatorKind FilterControlOperatorToCriteriaOperator(TcxFilterControlOperatorKind kind) {
  return kOperators[Ord(kind)].Criteria;
}

TcxFilterControlOperatorKind CriteriaOperatorToFilterControlOperator(TcxFilterOperatorKind kind,
                                                                     bool valueIsNull) {
  if (valueIsNull && kind == okEqual) return fokBlank;
  if (valueIsNull && kind == okNotEqual) return fokNotBlank;
  for (TcxFilterControlOperatorKind candidate : TcxFilterControlOperatorKinds::All() - fokNone) {
    if (kOperators[Ord(candidate)].Criteria == kind) return candidate;
  }
  return fokNone;
}

}  // namespace trovana::ui
