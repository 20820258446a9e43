#include "trovana/ui/data/filter/criteria_items.h"

#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/filter/comparison_operators.h"
#include "trovana/ui/data/filter/date_operators.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomFilterCriteriaItem)

void TcxCustomFilterCriteriaItem::Destroy() {
  if (FParent) FParent->RemoveItem(this);
  Inherited::Destroy();
}

TcxFilterCriteria* TcxCustomFilterCriteriaItem::GetCriteria() const {
  return FParent ? FParent->GetCriteria() : nullptr;
}

void TcxCustomFilterCriteriaItem::Changed() {
  if (TcxFilterCriteria* criteria = GetCriteria()) criteria->NoteChange();
}

TROVANA_DEFINE_CLASS(TcxFilterCriteriaItemList)

void TcxFilterCriteriaItemList::Create(TcxFilterCriteriaItemList* parent,
                                       TcxFilterBoolOperatorKind boolOperator) {
  Inherited::Create();
  FParent = parent;
  FBoolOperator = boolOperator;
}

void TcxFilterCriteriaItemList::Destroy() {
  // Listeners hear once, when the list has left the tree.
  std::optional<UpdateLock<TcxFilterCriteria>> lock;
  if (TcxFilterCriteria* criteria = GetCriteria()) lock.emplace(*criteria);
  while (!FItems.empty()) FItems.back()->Free();
  Inherited::Destroy();
}

TcxFilterCriteria* TcxFilterCriteriaItemList::GetCriteria() const {
  return FCriteria ? FCriteria : Inherited::GetCriteria();
}

void TcxFilterCriteriaItemList::SetBoolOperator(TcxFilterBoolOperatorKind value) {
  if (value == FBoolOperator) return;
  FBoolOperator = value;
  Changed();
}

TcxCustomFilterCriteriaItem* TcxFilterCriteriaItemList::GetItem(int index) const {
  return HasIndex(FItems, index) ? FItems[index].get() : nullptr;
}

template <typename Item>
Item* TcxFilterCriteriaItemList::Append(Owned<Item> item) {
  Item* const appended = item.get();
  appended->FParent = this;
  FItems.push_back(std::move(item));
  Changed();
  return appended;
}

TcxFilterCriteriaItem* TcxFilterCriteriaItemList::AddCriteriaItem(
    TObject* link, TcxFilterOperatorKind kind, const Variant& operand,
    const std::wstring& displayValue) {
  return Append(GetCriteria()->ConditionClass().New(this, link, kind, operand, displayValue));
}

TcxFilterCriteriaItemList* TcxFilterCriteriaItemList::AddSubList(
    TcxFilterBoolOperatorKind boolOperator) {
  return Append(GetCriteria()->ListClass().New(this, boolOperator));
}

void TcxFilterCriteriaItemList::Clear() {
  UpdateLock lock(*GetCriteria());
  while (!FItems.empty()) FItems.back()->Free();
}

void TcxFilterCriteriaItemList::RemoveItem(TcxCustomFilterCriteriaItem* item) {
  // From the end, which is where clearing and loading remove.
  const auto found = std::find_if(FItems.rbegin(), FItems.rend(),
                                  [item](const auto& owned) { return owned.get() == item; });
  if (found == FItems.rend()) return;
  found->release()->FParent = nullptr;
  FItems.erase(std::next(found).base());
  Changed();
}

void TcxFilterCriteriaItemList::DissolveIfNeedless() {
  TcxFilterCriteriaItemList* const parent = FParent;
  if (!parent) return;
  // A negated list says something even about a single item.
  if (GetCount() == 1 && !IsNegated()) {
    TcxCustomFilterCriteriaItem* const survivor = GetItem(0);
    RemoveItem(survivor);
    parent->Append(Owned<TcxCustomFilterCriteriaItem>(survivor));
  }
  if (!IsEmpty()) return;
  Free();
  if (parent->IsEmpty()) parent->DissolveIfNeedless();
}

int TcxFilterCriteriaItemList::GetDepth() const { return FParent ? FParent->GetDepth() + 1 : 0; }

TROVANA_DEFINE_CLASS(TcxFilterCriteriaItem)

void TcxFilterCriteriaItem::Create(TcxFilterCriteriaItemList* parent, TObject* link,
                                   TcxFilterOperatorKind kind, const Variant& operand,
                                   const std::wstring& displayValue) {
  Inherited::Create();
  FParent = parent;
  SetLinkedObject(link);
  FDisplayValue = displayValue;
  FTestKind = kind;
  FOperand = operand;
  RebuildOperator();
  FillBlankDisplayText();
}

void TcxFilterCriteriaItem::SetTestKind(TcxFilterOperatorKind value) {
  if (value == FTestKind) return;
  FTestKind = value;
  RebuildOperator();
}

void TcxFilterCriteriaItem::SetOperand(const Variant& value) {
  if (VarIsEqual(FOperand, value)) return;
  FOperand = value;
  FPreparedOptions.reset();
  RebuildOperator();
}

void TcxFilterCriteriaItem::SetDisplayValue(const std::wstring& value) {
  if (value == FDisplayValue) return;
  FDisplayValue = value;
  Changed();
}

ClassRef<TcxFilterOperator> TcxFilterCriteriaItem::GetFilterOperatorClass() const {
  // By operator kind.
  static constexpr ClassRef<TcxFilterOperator> kClasses[] = {
      ClassOf<TcxFilterEqualOperator>(),        ClassOf<TcxFilterNotEqualOperator>(),
      ClassOf<TcxFilterLessOperator>(),         ClassOf<TcxFilterLessEqualOperator>(),
      ClassOf<TcxFilterGreaterOperator>(),      ClassOf<TcxFilterGreaterEqualOperator>(),
      ClassOf<TcxFilterLikeOperator>(),         ClassOf<TcxFilterNotLikeOperator>(),
      ClassOf<TcxFilterBetweenOperator>(),      ClassOf<TcxFilterNotBetweenOperator>(),
      ClassOf<TcxFilterInListOperator>(),       ClassOf<TcxFilterNotInListOperator>(),
      ClassOf<TcxFilterYesterdayOperator>(),    ClassOf<TcxFilterTodayOperator>(),
      ClassOf<TcxFilterTomorrowOperator>(),     ClassOf<TcxFilterLast7DaysOperator>(),
      ClassOf<TcxFilterLastWeekOperator>(),     ClassOf<TcxFilterLast14DaysOperator>(),
      ClassOf<TcxFilterLastTwoWeeksOperator>(), ClassOf<TcxFilterLast30DaysOperator>(),
      ClassOf<TcxFilterLastMonthOperator>(),    ClassOf<TcxFilterLastYearOperator>(),
      ClassOf<TcxFilterInPastOperator>(),       ClassOf<TcxFilterThisWeekOperator>(),
      ClassOf<TcxFilterThisMonthOperator>(),    ClassOf<TcxFilterThisYearOperator>(),
      ClassOf<TcxFilterNext7DaysOperator>(),    ClassOf<TcxFilterNextWeekOperator>(),
      ClassOf<TcxFilterNext14DaysOperator>(),   ClassOf<TcxFilterNextTwoWeeksOperator>(),
      ClassOf<TcxFilterNext30DaysOperator>(),   ClassOf<TcxFilterNextMonthOperator>(),
      ClassOf<TcxFilterNextYearOperator>(),     ClassOf<TcxFilterInFutureOperator>(),
  };
  static_assert(CountOf(kClasses) == kEnumCount<TcxFilterOperatorKind>);
  if (IsNullValue(FOperand)) {
    if (FTestKind == okEqual || FTestKind == okLike) return ClassOf<TcxFilterNullOperator>();
    if (FTestKind == okNotEqual || FTestKind == okNotLike)
      return ClassOf<TcxFilterNotNullOperator>();
  }
  return ItemAt(kClasses, Ord(FTestKind));
}

bool TcxFilterCriteriaItem::IsNullValue(const Variant& value) const {
  return GetCriteria()->IsNullValue(value);
}

std::wstring TcxFilterCriteriaItem::CaptionValueText() const {
  std::wstring text = FDisplayValue;
  FTestOperator->AdjustDisplayValue(text);
  return text;
}

std::wstring TcxFilterCriteriaItem::ValueText(bool isCaption) const {
  return isCaption ? CaptionValueText() : FTestOperator->ValueToFilterText(FOperand);
}

void TcxFilterCriteriaItem::RebuildOperator() {
  const bool hadOperator = FTestOperator != nullptr;
  FTestOperator = GetFilterOperatorClass().New(this);
  if (hadOperator) Changed();
}

void TcxFilterCriteriaItem::FillBlankDisplayText() {
  if (FDisplayValue.empty() && Is<TcxFilterNullOperator>(GetTestOperator())) {
    FDisplayValue = DataResourceString(cxSFilterBlankCaption);
  }
}

}  // namespace trovana::ui
