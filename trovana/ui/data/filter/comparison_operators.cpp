#include "trovana/ui/data/filter/comparison_operators.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/filter/like_matcher.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

// By TcxLikePatternKind.
constexpr const TResourceString* kLikeCaptions[] = {
    &cxSFilterOperatorLike, &cxSFilterOperatorBeginsWith, &cxSFilterOperatorEndsWith,
    &cxSFilterOperatorContains};
constexpr const TResourceString* kNotLikeCaptions[] = {
    &cxSFilterOperatorNotLike, &cxSFilterOperatorDoesNotBeginWith, &cxSFilterOperatorDoesNotEndWith,
    &cxSFilterOperatorDoesNotContain};

TcxLikePatternKind PatternKindOf(const TcxFilterCriteriaItem& condition) {
  std::wstring pattern = condition.GetOperand().ToString();
  return ClassifyLikePattern(pattern, condition.GetCriteria()->GetPercentWildcard());
}

std::wstring Negated(const std::wstring& formula) { return L"NOT (" + formula + L")"; }

template <typename TextOf>
std::wstring JoinElements(const Variant& array, std::wstring_view separator, TextOf textOf) {
  std::vector<std::wstring> texts;
  for (const Variant& element : array.Elements()) texts.push_back(textOf(element));
  return Join(texts, separator);
}

// The display value of a pair or a list has semicolons between its parts.
std::pair<std::wstring, std::wstring> ParseBetweenText(std::wstring_view text) {
  size_t position = 0;
  std::wstring low = ExtractNextListToken(text, position);
  return {std::move(low), Trim(text.substr(position))};
}

std::vector<std::wstring> ParseValueListText(std::wstring_view text) {
  std::vector<std::wstring> parts = Split(text, L';');
  for (std::wstring& part : parts) part = Trim(part);
  return parts;
}

}  // namespace

std::wstring FilterValueToText(const Variant& value) {
  return value.IsNull() ? DataResourceString(cxSFilterBlankCaption) : value.ToString();
}

std::wstring BetweenPairToText(const Variant& pair) {
  return Format(L"%s %s %s", FilterValueToText(pair[0]), DataResourceString(cxSFilterAndCaption),
                FilterValueToText(pair[1]));
}

std::wstring ValueListToText(const Variant& list) {
  return L"(" + JoinElements(list, L", ", FilterValueToText) + L")";
}

TROVANA_DEFINE_CLASS(TcxFilterEqualOperator)
TROVANA_DEFINE_CLASS(TcxFilterNotEqualOperator)
TROVANA_DEFINE_CLASS(TcxFilterNullOperator)
TROVANA_DEFINE_CLASS(TcxFilterNotNullOperator)
TROVANA_DEFINE_CLASS(TcxFilterLessOperator)
TROVANA_DEFINE_CLASS(TcxFilterLessEqualOperator)
TROVANA_DEFINE_CLASS(TcxFilterGreaterOperator)
TROVANA_DEFINE_CLASS(TcxFilterGreaterEqualOperator)
TROVANA_DEFINE_CLASS(TcxFilterLikeOperator)
TROVANA_DEFINE_CLASS(TcxFilterNotLikeOperator)
TROVANA_DEFINE_CLASS(TcxFilterBetweenOperator)
TROVANA_DEFINE_CLASS(TcxFilterNotBetweenOperator)
TROVANA_DEFINE_CLASS(TcxFilterInListOperator)
TROVANA_DEFINE_CLASS(TcxFilterNotInListOperator)

bool TcxFilterEqualOperator::Matches(const Variant& value, const Variant& operand) const {
  return VarIsEqual(value, operand);
}

std::wstring TcxFilterEqualOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorEqual);
}

bool TcxFilterEqualOperator::WritesAsFormula() const {
  return GetCondition().GetOperand().IsArray();
}

std::wstring TcxFilterEqualOperator::FormulaText(const Variant& operand) const {
  const std::wstring fields = GetCondition().LinkName();
  size_t position = 0;
  return JoinElements(operand, L" AND ", [&](const Variant& element) {
    return ComparisonText(ExtractNextListToken(fields, position), L"=", element);
  });
}

bool TcxFilterNotEqualOperator::Matches(const Variant& value, const Variant& operand) const {
  return !Inherited::Matches(value, operand);
}

std::wstring TcxFilterNotEqualOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNotEqual);
}

std::wstring TcxFilterNotEqualOperator::FormulaText(const Variant& operand) const {
  return Negated(Inherited::FormulaText(operand));
}

bool TcxFilterNullOperator::Matches(const Variant& value, const Variant&) const {
  return GetCriteria().IsNullValue(value);
}

std::wstring TcxFilterNullOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorIsNull);
}

void TcxFilterNullOperator::AdjustDisplayValue(std::wstring& text) const {
  if (ShowsDescription()) text.clear();
}

bool TcxFilterNotNullOperator::Matches(const Variant& value, const Variant& operand) const {
  return !Inherited::Matches(value, operand);
}

std::wstring TcxFilterNotNullOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorIsNotNull);
}

bool TcxFilterLessOperator::Matches(const Variant& value, const Variant& operand) const {
  return VarCompareWithArrays(value, operand) < 0;
}

std::wstring TcxFilterLessOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLess);
}

bool TcxFilterLessEqualOperator::Matches(const Variant& value, const Variant& operand) const {
  return VarCompareWithArrays(value, operand) <= 0;
}

std::wstring TcxFilterLessEqualOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorLessEqual);
}

bool TcxFilterGreaterOperator::Matches(const Variant& value, const Variant& operand) const {
  return VarCompareWithArrays(value, operand) > 0;
}

std::wstring TcxFilterGreaterOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorGreater);
}

bool TcxFilterGreaterEqualOperator::Matches(const Variant& value, const Variant& operand) const {
  return VarCompareWithArrays(value, operand) >= 0;
}

std::wstring TcxFilterGreaterEqualOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorGreaterEqual);
}

bool TcxFilterLikeOperator::Matches(const Variant& value, const Variant& operand) const {
  const auto text = value.TextView();
  const auto pattern = operand.TextView();
  if (!text || !pattern) {
    return TcxFilterLikeOperator::Matches(Variant(value.ToSharedText()),
                                          Variant(operand.ToSharedText()));
  }
  return TextMatchesLike(*text, *pattern, GetCriteria().GetPercentWildcard(),
                         GetCriteria().GetUnderscoreWildcard());
}

std::wstring TcxFilterLikeOperator::CaptionText() const {
  return DataResourceString(*kLikeCaptions[Ord(PatternKindOf(GetCondition()))]);
}

void TcxFilterLikeOperator::AdjustDisplayValue(std::wstring& text) const {
  if (ShowsDescription()) ClassifyLikePattern(text, GetCriteria().GetPercentWildcard());
}

bool TcxFilterNotLikeOperator::Matches(const Variant& value, const Variant& operand) const {
  return !Inherited::Matches(value, operand);
}

std::wstring TcxFilterNotLikeOperator::CaptionText() const {
  return DataResourceString(*kNotLikeCaptions[Ord(PatternKindOf(GetCondition()))]);
}

bool TcxFilterNotLikeOperator::WritesAsFormula() const {
  return GetCriteria().GetNotLikeAsNegation();
}

std::wstring TcxFilterNotLikeOperator::FormulaText(const Variant& operand) const {
  return L" NOT " + ComparisonText(GetCondition().LinkName(), L"LIKE", operand);
}

bool TcxFilterBetweenOperator::Matches(const Variant& value, const Variant& operand) const {
  return VarCompareWithArrays(operand[0], value) <= 0 &&
         VarCompareWithArrays(value, operand[1]) <= 0;
}

std::wstring TcxFilterBetweenOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorBetween);
}

void TcxFilterBetweenOperator::AdjustDisplayValue(std::wstring& text) const {
  const auto [low, high] = ParseBetweenText(text);
  text = BetweenPairToText(VarMakeBetweenPair(low, high));
}

bool TcxFilterBetweenOperator::WritesAsFormula() const { return GetCriteria().GetBetweenAsRange(); }

std::wstring TcxFilterBetweenOperator::FormulaText(const Variant& operand) const {
  const std::wstring field = GetCondition().LinkName();
  return ComparisonText(field, L">=", operand[0]) + L" AND " +
         ComparisonText(field, L"<=", operand[1]);
}

std::optional<std::wstring> TcxFilterBetweenOperator::CompoundValueText(
    const Variant& value) const {
  if (!value.IsArray()) return std::nullopt;
  return ValueToFilterText(value[0]) + L" AND " + ValueToFilterText(value[1]);
}

bool TcxFilterNotBetweenOperator::Matches(const Variant& value, const Variant& operand) const {
  return !Inherited::Matches(value, operand);
}

std::wstring TcxFilterNotBetweenOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNotBetween);
}

std::wstring TcxFilterNotBetweenOperator::FormulaText(const Variant& operand) const {
  return Negated(Inherited::FormulaText(operand));
}

bool TcxFilterInListOperator::Matches(const Variant& value, const Variant& operand) const {
  return std::ranges::find(operand.Elements(), value) != operand.Elements().end();
}

std::wstring TcxFilterInListOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorInList);
}

void TcxFilterInListOperator::AdjustDisplayValue(std::wstring& text) const {
  std::vector<Variant> values;
  for (std::wstring& part : ParseValueListText(text)) values.emplace_back(std::move(part));
  text = ValueListToText(Variant::Array(std::move(values)));
}

bool TcxFilterInListOperator::WritesAsFormula() const { return GetCriteria().GetInListAsOrChain(); }

std::wstring TcxFilterInListOperator::FormulaText(const Variant& operand) const {
  const std::wstring field = GetCondition().LinkName();
  return JoinElements(operand, L" OR ",
                      [&](const Variant& element) { return ComparisonText(field, L"=", element); });
}

std::optional<std::wstring> TcxFilterInListOperator::CompoundValueText(const Variant& value) const {
  if (!value.IsArray()) return std::nullopt;
  auto textOf = [this](const Variant& element) { return ValueToFilterText(element); };
  return L"(" + JoinElements(value, L", ", textOf) + L")";
}

bool TcxFilterNotInListOperator::Matches(const Variant& value, const Variant& operand) const {
  return !Inherited::Matches(value, operand);
}

std::wstring TcxFilterNotInListOperator::CaptionText() const {
  return DataResourceString(cxSFilterOperatorNotInList);
}

std::wstring TcxFilterNotInListOperator::FormulaText(const Variant& operand) const {
  return Negated(Inherited::FormulaText(operand));
}

}  // namespace trovana::ui
