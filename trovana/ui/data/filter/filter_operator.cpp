#include "trovana/ui/data/filter/filter_operator.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

std::wstring LiteralText(const TcxFilterCriteria& criteria, const Variant& value) {
  if (value.IsString()) return QuotedStr(value.ToString());
  if (VarHoldsDate(value)) return QuotedStr(criteria.DateValueText(value));
  if (value.IsBoolean()) return criteria.BooleanValueText(value);
  return value.IsNull() ? L"NULL" : value.ToString();
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxFilterOperator)

void TcxFilterOperator::Create(TcxFilterCriteriaItem* condition) {
  Inherited::Create();
  FCondition = condition;
  FCriteria = condition->GetCriteria();
}

std::wstring TcxFilterOperator::FormulaText(const Variant& operand) const {
  return ValueToFilterText(operand);
}

std::wstring TcxFilterOperator::ValueToFilterText(const Variant& value) const {
  if (auto text = CompoundValueText(value)) return std::move(*text);
  std::wstring text = LiteralText(*FCriteria, value);
  FCriteria->AdjustValueText(*FCondition, value, text);
  return text;
}

std::optional<std::wstring> TcxFilterOperator::CompoundValueText(const Variant&) const {
  return std::nullopt;
}

bool TcxFilterOperator::ShowsDescription() const {
  return FCriteria->GetOptions().Contains(fcoShowOperatorDescription);
}

std::wstring TcxFilterOperator::ComparisonText(const std::wstring& field, const wchar_t* symbol,
                                               const Variant& value) const {
  return Format(L"(%s %s %s)", field, symbol, ValueToFilterText(value));
}

}  // namespace trovana::ui
