#include "trovana/ui/data/filter/filter_value_list.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxFilterValueList)

void TcxFilterValueList::Create(TcxFilterCriteria* criteria) {
  Inherited::Create();
  FCriteria = criteria;
}

const TcxFilterValueItem& TcxFilterValueList::GetItem(int index) const {
  return ItemAt(FItems, index);
}

TcxFilterValueItem& TcxFilterValueList::GetItem(int index) { return ItemAt(FItems, index); }

int TcxFilterValueList::GetValuesStartIndex() const {
  const int index = FindItemOfKind(vkValue);
  return index < 0 ? GetCount() : index;
}

int TcxFilterValueList::CountTopItems() const {
  int count = 0;
  while (count < GetCount() && FItems[count].ItemKind == vkTop) ++count;
  return count;
}

void TcxFilterValueList::AddValueItem(TcxFilterValueItemKind kind, const Variant& value,
                                      bool append, const std::wstring& text) {
  int index = GetCount();
  if (kind == vkValue && !append) {
    const int limit = FCriteria->GetMaxValueListCount();
    if ((limit != 0 && GetCount() >= limit) || FindValue(value, text, index)) return;
  } else if (kind == vkTop) {
    index = CountTopItems();
  } else if (kind != vkValue) {
    index = GetValuesStartIndex();
  }
  InsertItem(FItems, index, TcxFilterValueItem{kind, value, text});

  const int next = index + 1;
  if (kind == vkTop && (next == GetCount() || FItems[next].ItemKind != vkSeparator)) {
    InsertItem(FItems, next, TcxFilterValueItem{vkSeparator, Variant::Null()});
  }
}

void TcxFilterValueList::Delete(int index) { TakeItem(FItems, index); }

bool TcxFilterValueList::FindValue(const Variant& value, const std::wstring& text,
                                   int& index) const {
  const int topCount = CountTopItems();
  for (index = 0; index < topCount; ++index) {
    if (CompareWithItem(index, value, text) == 0) return true;
  }
  bool found = false;
  index = GetValuesStartIndex();
  for (int high = GetCount() - 1; index <= high;) {
    const int middle = (index + high) / 2;
    const int order = CompareWithItem(middle, value, text);
    if (order < 0) {
      index = middle + 1;
    } else {
      high = middle - 1;
      found = found || order == 0;
    }
  }
  return found;
}

int TcxFilterValueList::FindItemOfKind(TcxFilterValueItemKind kind) const {
  return FindItemByKindAndValue(kind, Variant::Null());
}

int TcxFilterValueList::FindItemByKindAndValue(TcxFilterValueItemKind kind,
                                               const Variant& value) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (FItems[i].ItemKind == kind && (value.IsNull() || VarIsEqual(FItems[i].ItemValue, value))) {
      return i;
    }
  }
  return -1;
}

int TcxFilterValueList::IndexOfValue(const Variant& value) const {
  int index = 0;
  return FindValue(value, value.IsArray() ? std::wstring() : value.ToString(), index) ? index : -1;
}

int TcxFilterValueList::IndexOfCriteriaItem(const TcxFilterCriteriaItem* condition) const {
  if (!condition) return FindItemOfKind(vkAll);
  const TcxFilterOperatorKind kind = condition->GetTestKind();
  const Variant& operand = condition->GetOperand();
  if ((kind == okEqual || kind == okNotEqual) && condition->IsNullValue(operand)) {
    return FindItemOfKind(kind == okEqual ? vkBlanks : vkNonBlanks);
  }
  int index = 0;
  if (kind == okEqual && FindValue(operand, condition->GetDisplayValue(), index)) return index;
  return FindItemOfKind(vkCustom);
}

int TcxFilterValueList::CompareWithItem(int index, const Variant& value,
                                        const std::wstring& text) const {
  const TcxFilterValueItem& item = GetItem(index);
  if (FSortByText) {
    const int order = FCriteria->GetOptions().Contains(fcoCaseInsensitive)
                          ? LocaleCompareStr(LocaleUpperCase(item.ItemText), LocaleUpperCase(text))
                          : LocaleCompareStr(item.ItemText, text);
    if (order != 0) return order;
  }
  return VarCompareWithArrays(FCriteria->PrepareValue(item.ItemValue),
                              FCriteria->PrepareValue(value));
}

}  // namespace trovana::ui
