#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {

int VarCompareWithArrays(const Variant& a, const Variant& b) {
  return a.IsArray() || b.IsArray() ? VarCompareArrays(a, b) : VarComparePlain(a, b);
}

int VarCompareArrays(const Variant& a, const Variant& b) {
  if (!a.IsArray()) return -1;
  if (!b.IsArray()) return 1;
  if (a.HighBound() != b.HighBound()) return a.HighBound() - b.HighBound();
  if (a.Count() != b.Count()) return a.Count() - b.Count();
  for (int i = a.LowBound(); i <= a.HighBound(); ++i) {
    if (const int order = VarCompareWithArrays(a[i], b[i])) return order;
  }
  return 0;
}

int VarComparePlain(const Variant& a, const Variant& b) {
  const auto order = a.TryCompare(b);
  if (!order || std::is_lt(*order)) return -1;
  return std::is_eq(*order) ? 0 : 1;
}

bool VarEqualsStrict(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull() || (!a.IsBoolean() && !b.IsBoolean())) return VarIsEqual(a, b);
  const auto left = a.TryCastTo(varUString);
  const auto right = b.TryCastTo(varUString);
  return left && right && *left == *right;
}

bool VarIsNullOrEmptyText(const Variant& value) {
  if (const auto text = value.TextView()) return text->empty();
  return value.IsNull() || (value.IsString() && value.Bytes().empty());
}

Variant VarMakeBetweenPair(const Variant& low, const Variant& high) {
  return Variant::Array({low, high});
}

Variant VarMakeValueList(const Variant& value) { return Variant::Array({value}); }

void VarAppendToValueList(Variant& list, const Variant& value) {
  std::vector<Variant> values(list.Elements().begin(), list.Elements().end());
  values.push_back(value);
  list = Variant::Array(std::move(values));
}

}  // namespace trovana::ui
