// The one order of cell values, and the arrays that filter conditions take as operands.
#pragma once

#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

// Negative, zero or positive: Empty, then Null, then values, then arrays. Two values that cannot be
// compared give -1 either way round, so this is no order for std::sort.
int VarCompareWithArrays(const Variant& a, const Variant& b);
int VarCompareArrays(const Variant& a, const Variant& b);
int VarComparePlain(const Variant& a, const Variant& b);

inline bool VarIsEqual(const Variant& a, const Variant& b) {
  return VarCompareWithArrays(a, b) == 0;
}

// As VarIsEqual, but a Boolean is compared as its text, and so never equals a number.
bool VarEqualsStrict(const Variant& a, const Variant& b);

// False for Empty.
bool VarIsNullOrEmptyText(const Variant& value);

inline bool VarTypeHoldsDate(TVarType type) { return type == varDate || type == varSQLTimeStamp; }
inline bool VarHoldsDate(const Variant& value) { return VarTypeHoldsDate(value.GetType()); }
inline bool VarIsNumericOrBcd(const Variant& value) {
  return value.IsNumeric() || value.GetType() == varFMTBcd;
}
inline bool VarTypeIsCurrencyOrBcd(TVarType type) {
  return type == varCurrency || type == varFMTBcd;
}

Variant VarMakeBetweenPair(const Variant& low, const Variant& high);
Variant VarMakeValueList(const Variant& value);
void VarAppendToValueList(Variant& list, const Variant& value);

}  // namespace trovana::ui
