#include "trovana/platform/core/streaming/filer.h"

#include "trovana/platform/core/streaming/form_value.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana {

TValueType TReader::NextValue() const { return CurrentValue().GetType(); }
bool TReader::ReadBoolean() const { return ValueAs<vaBoolean>(CurrentValue()); }
int TReader::ReadInteger() const { return ValueToInteger(CurrentValue()); }
int64_t TReader::ReadInt64() const { return ValueAs<vaInteger>(CurrentValue()); }
double TReader::ReadFloat() const { return ValueToFloat(CurrentValue()); }
std::wstring TReader::ReadString() const { return ValueAs<vaString>(CurrentValue()); }
std::wstring TReader::ReadIdent() const { return ValueToIdent(CurrentValue()); }
Variant TReader::ReadVariant() const { return ValueToVariant(CurrentValue()); }

std::vector<std::wstring> TReader::ReadStrings() const {
  std::vector<std::wstring> lines;
  for (const TFormValue& line : ValueAs<vaList>(CurrentValue())) {
    lines.push_back(ValueAs<vaString>(line));
  }
  return lines;
}

void TWriter::WriteBoolean(bool value) { WriteValue({value}); }
void TWriter::WriteInteger(int64_t value) { WriteValue({value}); }
void TWriter::WriteFloat(double value) { WriteValue({value}); }
void TWriter::WriteString(std::wstring_view value) { WriteValue({std::wstring(value)}); }
void TWriter::WriteVariant(const Variant& value) { WriteValue(VariantToValue(value)); }

void TWriter::WriteIdent(std::wstring_view name) {
  WriteValue({TFormValue::Ident{std::wstring(name)}});
}

void TWriter::WriteStrings(const std::vector<std::wstring>& lines) {
  TFormValue::List list;
  for (const std::wstring& line : lines) list.push_back({line});
  WriteValue({std::move(list)});
}

}  // namespace trovana
