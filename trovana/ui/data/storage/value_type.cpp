#include "trovana/ui/data/storage/value_type.h"

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/support/stream_values.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {

std::wstring TcxValueType::GetCaption() const {
  constexpr std::wstring_view kPrefix = L"Tcx";
  constexpr std::wstring_view kFamily = L"ValueType";
  std::wstring caption(ClassName());
  if (caption.starts_with(kPrefix)) caption.erase(0, kPrefix.size());
  if (const size_t at = caption.find(kFamily); at != caption.npos)
    caption.erase(at, kFamily.size());
  return caption;
}

bool TcxValueType::CoerceValue(Variant& value) const {
  if (value.IsNull()) return true;
  std::optional<Variant> cast = value.TryCastTo(VariantTypeCode());
  if (cast) value = std::move(*cast);
  return cast.has_value();
}

Variant TcxValueType::DataToVariant(const void*) const { return Variant::Null(); }

void TcxValueType::VariantToData(void*, const Variant&) const {}

void TcxValueType::ReleaseData(void*) const {}

std::wstring TcxValueType::DefaultDisplayText(const void* data) const {
  return DataToVariant(data).TryCastTo(varUString).value_or(Variant()).ToString();
}

void TcxValueType::LoadData(void* data, TdxStream& stream) const {
  VariantToData(data, StreamReadVariant(stream));
}

void TcxValueType::SaveData(const void* data, TdxStream& stream) const {
  StreamWriteVariant(stream, DataToVariant(data));
}

int TcxValueType::CompareBuffers(const void* data1, const void* data2) const {
  return ComparePrepared(data1, data2);
}

uint64_t TcxValueType::OrderKey(const void*) const { return 0; }

int TcxValueType::ComparePrepared(const void* prepared1, const void* prepared2) const {
  return VarCompareWithArrays(DataToVariant(prepared1), DataToVariant(prepared2));
}

Variant TcxValueType::PreparedToVariant(const void* prepared) const {
  return DataToVariant(prepared);
}

void TcxValueType::LoadTextCell(SharedText& cell, TdxStream& stream) {
  StringToTextCell(cell, StreamReadText(stream, stream.IsUnicode()));
}

void TcxValueType::SaveTextCell(const SharedText& cell, TdxStream& stream) {
  StreamWriteText(stream, cell.View(), stream.IsUnicode());
}

void TcxValueTypeClassList::Register(TcxValueTypeClass valueType) {
  if (!HasItem(FItems, valueType)) FItems.push_back(valueType);
}

void TcxValueTypeClassList::Unregister(TcxValueTypeClass valueType) {
  std::erase(FItems, valueType);
  if (FItems.empty()) FItems.shrink_to_fit();
}

TcxValueTypeClass TcxValueTypeClassList::ItemByCaption(std::wstring_view caption) const {
  const auto found = std::ranges::find(FItems, caption, &TcxValueType::GetCaption);
  return found == FItems.end() ? nullptr : *found;
}

TcxValueTypeClassList& GetValueTypeClassList() {
  static TcxValueTypeClassList list;
  return list;
}

}  // namespace trovana::ui
