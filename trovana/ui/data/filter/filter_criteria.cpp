#include "trovana/ui/data/filter/filter_criteria.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

// Visits the conditions depth first and answers the one at which `visit` says true.
template <typename Visit>
TcxFilterCriteriaItem* VisitConditions(const TcxFilterCriteriaItemList& list, Visit visit) {
  for (int i = 0; i < list.GetCount(); ++i) {
    TcxCustomFilterCriteriaItem* const item = list.GetItem(i);
    if (!item->IsItemList()) {
      if (auto* condition = As<TcxFilterCriteriaItem>(item); visit(*condition)) return condition;
    } else if (auto* found = VisitConditions(*As<TcxFilterCriteriaItemList>(item), visit)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxFilterCriteria)

void TcxFilterCriteria::Publish(PropertyTable<Self>& table) {
  table.Add("MaxValueListCount", &Self::GetMaxValueListCount, &Self::SetMaxValueListCount)
      .Default(0);
  table.Add("Options", &Self::GetOptions, &Self::SetOptions).Default(TcxFilterCriteriaOptions());
  table.Add("PercentWildcard", &Self::GetPercentWildcard, &Self::SetPercentWildcard)
      .Default(kDefaultPercentWildcard);
  table.Add("UnderscoreWildcard", &Self::GetUnderscoreWildcard, &Self::SetUnderscoreWildcard)
      .Default(kDefaultUnderscoreWildcard);
  table.Add("OnChanged", &Self::OnChanged);
}

void TcxFilterCriteria::Create() {
  Inherited::Create();
  FRootList = ListClass().New(nullptr, boAnd);
  FRootList->FCriteria = this;
}

void TcxFilterCriteria::Destroy() {
  BeginUpdate();  // Never ended: nobody is to hear of the conditions going.
  FRootList.reset();
  Inherited::Destroy();
}

TcxFilterCriteriaItem* TcxFilterCriteria::AddCondition(TcxFilterCriteriaItemList* list,
                                                       TObject* link, TcxFilterOperatorKind kind,
                                                       const Variant& operand,
                                                       const std::wstring& displayValue) {
  return (list ? list : GetRootList())->AddCriteriaItem(link, kind, operand, displayValue);
}

TcxFilterCriteriaItem* TcxFilterCriteria::FindConditionByLink(TObject* link) const {
  return VisitConditions(*FRootList, [link](const TcxFilterCriteriaItem& condition) {
    return condition.GetStoredLink() == link;
  });
}

TcxFilterCriteriaItem* TcxFilterCriteria::FindCondition(
    const std::function<bool(const TcxFilterCriteriaItem&)>& test) const {
  return VisitConditions(*FRootList, test);
}

void TcxFilterCriteria::RemoveItemsByItemLink(TObject* link) {
  TcxFilterCriteriaItem* condition = FindConditionByLink(link);
  if (!condition) return;
  UpdateLock lock(*this);
  for (; condition; condition = FindConditionByLink(link)) {
    TcxFilterCriteriaItemList* const list = condition->GetParent();
    condition->Free();
    list->DissolveIfNeedless();
  }
}

void TcxFilterCriteria::Clear() {
  UpdateLock lock(*this);
  FRootList->Clear();
  FRootList->SetBoolOperator(boAnd);
}

bool TcxFilterCriteria::HasNoConditions() const { return FRootList->IsEmpty(); }

bool TcxFilterCriteria::RecordPasses(int record) const { return ListPasses(*FRootList, record); }

// Every item is asked, so that an error does not depend on the answers before it.
bool TcxFilterCriteria::ListPasses(const TcxFilterCriteriaItemList& list, int record) const {
  if (list.FItems.empty()) return true;
  int passed = 0;
  for (int i = 0; i < list.GetCount(); ++i) {
    const TcxCustomFilterCriteriaItem& item = *list.FItems[i];
    passed += item.IsItemList()
                  ? ListPasses(static_cast<const TcxFilterCriteriaItemList&>(item), record)
                  : ConditionPasses(static_cast<const TcxFilterCriteriaItem&>(item), record);
  }
  const bool holds = list.JoinsWithOr() ? passed > 0 : passed == list.GetCount();
  return holds != list.IsNegated();
}

bool TcxFilterCriteria::ConditionPasses(const TcxFilterCriteriaItem& condition, int record) const {
  try {
    const Variant value = PrepareValue(condition.RecordValue(record));
    if (condition.FPreparedOptions != FOptions) {
      condition.FPreparedOperand = PrepareValue(condition.FOperand);
      condition.FPreparedOptions = FOptions;
    }
    const TcxFilterOperator& test = *condition.GetTestOperator();
    if (FOptions.Contains(fcoIgnoreNull) && !test.TestsForNull() && IsNullValue(value))
      return false;
    return test.Matches(value, condition.FPreparedOperand);
  } catch (const EVariantError&) {
    if (FOptions.Contains(fcoSoftCompare)) return false;
    throw;
  }
}

bool TcxFilterCriteria::IsNullValue(const Variant& value) const {
  return FOptions.Contains(fcoSoftNull) ? VarIsNullOrEmptyText(value) : value.IsNull();
}

Variant TcxFilterCriteria::PrepareValue(Variant value) const {
  if (value.GetType() == varCurrency) return value.ToDouble();
  if (value.IsString() && FOptions.Contains(fcoCaseInsensitive)) {
    return LocaleUpperCase(value.ToString());
  }
  if (value.GetType() != varVariant) return value;
  std::vector<Variant> elements;
  for (const Variant& element : value.Elements()) elements.push_back(PrepareValue(element));
  return Variant::Array(std::move(elements), value.LowBound());
}

void TcxFilterCriteria::PrepareOperators() {
  VisitConditions(*FRootList, [](TcxFilterCriteriaItem& condition) {
    condition.FPreparedOptions.reset();
    condition.GetTestOperator()->PrepareForFiltering();
    return false;
  });
}

void TcxFilterCriteria::EndUpdate() {
  DropUpdate();
  ApplyPendingChange();
}

void TcxFilterCriteria::NoteChange() {
  FChangePending = true;
  ApplyPendingChange();
}

void TcxFilterCriteria::ApplyPendingChange() {
  if (!FChangePending || IsLocked()) return;
  FChangePending = false;
  PrepareOperators();
  NotifyChanged();
}

void TcxFilterCriteria::NotifyChanged() { OnChanged(this); }

template <typename T>
void TcxFilterCriteria::ChangeSetting(T& setting, const T& value) {
  if (value == setting) return;
  setting = value;
  NoteChange();
}

void TcxFilterCriteria::SetOptions(TcxFilterCriteriaOptions value) {
  ChangeSetting(FOptions, value);
}

void TcxFilterCriteria::SetPercentWildcard(wchar_t value) {
  ChangeSetting(FPercentWildcard, value);
}

void TcxFilterCriteria::SetUnderscoreWildcard(wchar_t value) {
  ChangeSetting(FUnderscoreWildcard, value);
}

void TcxFilterCriteria::SetDateFormatText(const std::wstring& value) {
  ChangeSetting(FDateFormatText, value);
}

void TcxFilterCriteria::ResetSettings() {
  UpdateLock lock(*this);
  SetOptions({});
  SetPercentWildcard(kDefaultPercentWildcard);
  SetUnderscoreWildcard(kDefaultUnderscoreWildcard);
  FLikeAllowed = true;
  FBetweenAsRange = FNotLikeAsNegation = FInListAsOrChain = false;
}

void TcxFilterCriteria::AssignFrom(const TPersistent* source, bool ignoreNames) {
  const auto* other = dynamic_cast<const TcxFilterCriteria*>(source);
  if (!other) return Inherited::Assign(source);
  UpdateLock lock(*this);
  SetDateFormatText(other->FDateFormatText);
  SetOptions(other->FOptions);
  SetPercentWildcard(other->FPercentWildcard);
  SetUnderscoreWildcard(other->FUnderscoreWildcard);
  FMaxValueListCount = other->FMaxValueListCount;
  FLikeAllowed = other->FLikeAllowed;
  FBetweenAsRange = other->FBetweenAsRange;
  FNotLikeAsNegation = other->FNotLikeAsNegation;
  FInListAsOrChain = other->FInListAsOrChain;
  CopyConditions(other, ignoreNames);
  CopyEvents(other);
}

void TcxFilterCriteria::CopyEvents(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxFilterCriteria*>(source))
    OnChanged = other->OnChanged;
}

ClassRef<TcxFilterCriteriaItem> TcxFilterCriteria::ConditionClass() const {
  return ClassOf<TcxFilterCriteriaItem>();
}

ClassRef<TcxFilterCriteriaItemList> TcxFilterCriteria::ListClass() const {
  return ClassOf<TcxFilterCriteriaItemList>();
}

ClassRef<TcxFilterValueList> TcxFilterCriteria::ValueListClass() const {
  return ClassOf<TcxFilterValueList>();
}

}  // namespace trovana::ui
