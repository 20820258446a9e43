// Conversions between stored values and the types that properties have. Those that read raise
// EReadError for a value of another type.
#pragma once

#include "trovana/platform/core/streaming/form_data.h"

namespace trovana {

class Variant;

[[noreturn]] void RaiseUnexpectedValue(const TFormValue& value, TValueType expected);

template <TValueType Type>
const auto& ValueAs(const TFormValue& value) {
  if (value.GetType() != Type) RaiseUnexpectedValue(value, Type);
  return std::get<static_cast<size_t>(Type)>(value.Data);
}

int ValueToInteger(const TFormValue& value);
double ValueToFloat(const TFormValue& value);
std::wstring ValueToIdent(const TFormValue& value);

// Empty is stored as nil and Null as Null; Booleans, integers, doubles and texts as themselves. Any
// other variant is a list that starts with the name of its type: (Date 45000.5).
TFormValue VariantToValue(const Variant& variant);
Variant ValueToVariant(const TFormValue& value);

// Stands for no component, no event handler and the empty variant.
inline constexpr wchar_t kNilIdent[] = L"nil";

}  // namespace trovana
