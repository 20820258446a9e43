#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/filter/filter_strings.h"

namespace trovana::ui {
namespace {

std::wstring BoolWord(const TcxFilterCriteriaItemList& list, bool isCaption) {
  if (!isCaption) return list.JoinsWithOr() ? L"OR" : L"AND";
  return DataResourceString(list.JoinsWithOr() ? cxSFilterOrCaption : cxSFilterAndCaption);
}

}  // namespace

std::wstring TcxFilterCriteria::DateValueText(const Variant& value) const {
  if (FDateFormatText.empty()) return value.ToString();
  return FormatDateTime(FDateFormatText, value.ToDateTime());
}

void TcxFilterCriteria::AdjustValueText(const TcxFilterCriteriaItem&, const Variant&,
                                        std::wstring&) const {}

std::wstring TcxFilterCriteria::BuildFilterText(bool isCaption) const {
  return ListText(*FRootList, isCaption);
}

std::wstring TcxFilterCriteria::ListText(const TcxFilterCriteriaItemList& list,
                                         bool isCaption) const {
  std::vector<std::wstring> parts;
  for (const auto& item : list.FItems) {
    const std::wstring text =
        item->IsItemList() ? ListText(*As<TcxFilterCriteriaItemList>(item.get()), isCaption)
                           : ConditionText(*As<TcxFilterCriteriaItem>(item.get()), isCaption);
    parts.push_back(L"(" + text + L")");
  }
  const std::wstring text = Join(parts, L" " + BoolWord(list, isCaption) + L" ");
  if (!list.IsNegated()) return text;
  return (isCaption ? DataResourceString(cxSFilterNotCaption) : L"NOT") + L" (" + text + L")";
}

std::wstring TcxFilterCriteria::ConditionText(const TcxFilterCriteriaItem& condition,
                                              bool isCaption) const {
  const TcxFilterOperator& test = *condition.GetTestOperator();
  if (!isCaption && test.WritesAsFormula()) return test.FormulaText(condition.GetOperand());
  const std::wstring text =
      ConditionFieldText(condition, isCaption) + L" " + ConditionOperatorText(condition, isCaption);
  const std::wstring value = ConditionValueText(condition, isCaption);
  return value.empty() ? text : text + L" " + value;
}

std::wstring TcxFilterCriteria::ConditionFieldText(const TcxFilterCriteriaItem& condition,
                                                   bool isCaption) const {
  return isCaption ? condition.LinkCaption() : condition.LinkName();
}

std::wstring TcxFilterCriteria::ConditionOperatorText(const TcxFilterCriteriaItem& condition,
                                                      bool isCaption) const {
  const TcxFilterOperator& test = *condition.GetTestOperator();
  const bool inWords =
      isCaption && (test.AlwaysUsesCaption() || FOptions.Contains(fcoShowOperatorDescription));
  return inWords ? test.CaptionText() : test.SymbolText();
}

std::wstring TcxFilterCriteria::ConditionValueText(const TcxFilterCriteriaItem& condition,
                                                   bool isCaption) const {
  return condition.ValueText(isCaption);
}

}  // namespace trovana::ui
