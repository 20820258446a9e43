#include "trovana/ui/data/storage/value_types.h"

#include <limits>
#include <utility>

#include "trovana/ui/data/support/stream_values.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {
namespace {

const SharedText& TextIn(const void* data) { return *static_cast<const SharedText*>(data); }
SharedText& TextIn(void* data) { return *static_cast<SharedText*>(data); }
const Variant& VariantIn(const void* data) { return *static_cast<const Variant*>(data); }

// What the cell held dies only once the cell is in order, since an object's end may call back.
void ReplaceVariant(void* data, Variant value) { std::swap(*static_cast<Variant*>(data), value); }

int CompareTexts(const SharedText& a, const SharedText& b) {
  if (!a.HasText() || !b.HasText()) return a.HasText() - b.HasText();
  const int order = a.View().compare(b.View());
  return (order > 0) - (order < 0);
}

}  // namespace

bool TcxStringValueType::CoerceValue(Variant& value) const {
  const Variant original = value;
  if (!TcxValueType::CoerceValue(value)) return false;
  // A text that the system's code page cannot hold stays wide.
  if (std::wstring text = original.ToString(); text != value.ToString()) value = text;
  return true;
}

Variant TcxStringValueType::DataToVariant(const void* data) const {
  return TextIn(data).HasText() ? Variant(TextIn(data)) : Variant::Null();
}

void TcxStringValueType::VariantToData(void* data, const Variant& value) const {
  TextIn(data) = value.ToSharedText();
}

void TcxStringValueType::ReleaseData(void* data) const { ReleaseTextCell(TextIn(data)); }

void TcxStringValueType::LoadData(void* data, TdxStream& stream) const {
  LoadTextCell(TextIn(data), stream);
}

void TcxStringValueType::SaveData(const void* data, TdxStream& stream) const {
  SaveTextCell(TextIn(data), stream);
}

int TcxStringValueType::CompareBuffers(const void* data1, const void* data2) const {
  return CompareTexts(TextIn(data1), TextIn(data2));
}

// As many code units from the start as fit.
uint64_t TcxStringValueType::OrderKey(const void* data) const {
  const std::wstring_view text = TextIn(data).View();
  uint64_t key = 0;
  for (size_t i = 0; i < sizeof(key) / sizeof(char16_t); ++i) {
    key = key << std::numeric_limits<char16_t>::digits | (i < text.size() ? text[i] : 0);
  }
  return key;
}

const void* TcxStringValueType::PreparePointer(const void* data) const {
  return TextIn(data).HasText() ? data : nullptr;
}

int TcxStringValueType::ComparePrepared(const void* prepared1, const void* prepared2) const {
  if (!prepared1 || !prepared2) return (prepared1 != nullptr) - (prepared2 != nullptr);
  return CompareTexts(TextIn(prepared1), TextIn(prepared2));
}

Variant TcxStringValueType::PreparedToVariant(const void* prepared) const {
  return prepared ? DataToVariant(prepared) : Variant::Null();
}

Variant TcxWideStringValueType::DataToVariant(const void* data) const {
  return TextIn(data).HasText() ? Variant(TextIn(data), varOleStr) : Variant::Null();
}

void TcxWideStringValueType::LoadData(void* data, TdxStream& stream) const {
  StringToTextCell(TextIn(data), StreamReadWideText(stream));
}

void TcxWideStringValueType::SaveData(const void* data, TdxStream& stream) const {
  StreamWriteWideText(stream, TextIn(data).View());
}

Variant TcxVariantValueType::DataToVariant(const void* data) const { return VariantIn(data); }

void TcxVariantValueType::VariantToData(void* data, const Variant& value) const {
  ReplaceVariant(data, value);
}

void TcxVariantValueType::ReleaseData(void* data) const { ReplaceVariant(data, {}); }

int TcxVariantValueType::ComparePrepared(const void* prepared1, const void* prepared2) const {
  return VarCompareWithArrays(VariantIn(prepared1), VariantIn(prepared2));
}

void TcxObjectValueType::VariantToData(void* data, const Variant& value) const {
  ReplaceVariant(data, value.IsEmpty() ? value : value.CastTo(varObject));
}

void TcxObjectValueType::LoadData(void* data, TdxStream& /*stream*/) const {
  ReplaceVariant(data, {});
}

std::span<const TcxValueTypeClass> StandardValueTypes() {
  static const TcxValueTypeClass kTypes[] = {
      ValueTypeOf<TcxStringValueType>(),   ValueTypeOf<TcxWideStringValueType>(),
      ValueTypeOf<TcxSmallintValueType>(), ValueTypeOf<TcxIntegerValueType>(),
      ValueTypeOf<TcxWordValueType>(),     ValueTypeOf<TcxBooleanValueType>(),
      ValueTypeOf<TcxFloatValueType>(),    ValueTypeOf<TcxCurrencyValueType>(),
      ValueTypeOf<TcxDateTimeValueType>(), ValueTypeOf<TcxLargeIntValueType>(),
      ValueTypeOf<TcxFMTBcdValueType>(),   ValueTypeOf<TcxSQLTimeStampValueType>(),
      ValueTypeOf<TcxVariantValueType>(),  ValueTypeOf<TcxObjectValueType>(),
  };
  return kTypes;
}

bool ValueTypeClassIsDateTime(TcxValueTypeClass valueType) {
  return valueType == ValueTypeOf<TcxDateTimeValueType>() ||
         valueType == ValueTypeOf<TcxSQLTimeStampValueType>();
}

}  // namespace trovana::ui
