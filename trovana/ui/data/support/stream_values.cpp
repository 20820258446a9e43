#include "trovana/ui/data/support/stream_values.h"

#include <utility>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/support/data_strings.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {
namespace {

// The byte in front of a streamed variant.
enum class ValueCode : uint8_t {
  kNull = 0,
  kArray = 1,
  kInt8 = 2,
  kInt16 = 3,
  kInt32 = 4,
  kExtended = 5,
  kShortText = 6,
  kFalse = 8,
  kTrue = 9,
  kLongText = 12,
  kEmpty = 13,
  kSingle = 15,
  kCurrency = 16,
  kDate = 17,
  kWideText = 18,
  kInt64 = 19,
};
using enum ValueCode;

// A count of things that each take at least `leastSize` of the bytes that remain.
size_t CheckedCount(TStream& stream, int64_t count, int64_t leastSize) {
  if (count < 0 || !std::in_range<int>(count) || count * leastSize > stream.GetRemaining()) {
    RaiseStreamReadError();
  }
  return static_cast<size_t>(count);
}

int64_t ReadArrayCount(TStream& stream) {
  switch (stream.ReadValue<ValueCode>()) {
    case kInt8:
      return stream.ReadValue<int8_t>();
    case kInt16:
      return StreamReadSmallInt(stream);
    case kInt32:
      return StreamReadInteger(stream);
    default:
      return StreamReadLargeInt(stream);
  }
}

Variant ReadVariant(TStream& stream, int depth);

Variant ReadArray(TStream& stream, int depth) {
  if (depth > kMaxStreamNesting) RaiseStreamReadError();
  const size_t count = CheckedCount(stream, ReadArrayCount(stream), sizeof(ValueCode));
  // Not reserved: each of many nested arrays may claim the same remaining bytes.
  std::vector<Variant> elements;
  while (elements.size() < count) elements.push_back(ReadVariant(stream, depth));
  return Variant::Array(std::move(elements));
}

Variant ReadVariant(TStream& stream, int depth) {
  switch (stream.ReadValue<ValueCode>()) {
    case kNull:
      return Variant::Null();
    case kEmpty:
      return {};
    case kArray:
      return ReadArray(stream, depth + 1);
    case kInt8:
      return stream.ReadValue<int8_t>();
    case kInt16:
      return StreamReadSmallInt(stream);
    case kInt32:
      return StreamReadInteger(stream);
    case kInt64:
      return StreamReadLargeInt(stream);
    case kSingle:
      return stream.ReadValue<float>();
    case kExtended:
      return StreamReadExtended(stream);
    case kCurrency:
      return StreamReadCurrency(stream);
    case kDate:
      return Variant::Date(StreamReadDateTime(stream));
    case kFalse:
      return false;
    case kTrue:
      return true;
    case kShortText:
      return Variant::AnsiString(stream.ReadChars(CheckedCount(stream, StreamReadByte(stream), 1)));
    case kLongText:
      return Variant::AnsiString(StreamReadAnsiText(stream));
    case kWideText:
      return Variant::WideString(StreamReadWideText(stream));
  }
  RaiseStreamReadError();
}

template <typename T>
void WriteCoded(TStream& stream, ValueCode code, T payload) {
  stream.WriteValue<ValueCode>(code);
  stream.WriteValue<T>(payload);
}

void WriteSmallestInteger(TStream& stream, int64_t value) {
  if (std::in_range<int8_t>(value)) return WriteCoded(stream, kInt8, static_cast<int8_t>(value));
  if (std::in_range<int16_t>(value)) return WriteCoded(stream, kInt16, static_cast<int16_t>(value));
  if (std::in_range<int32_t>(value)) return WriteCoded(stream, kInt32, static_cast<int32_t>(value));
  WriteCoded(stream, kInt64, value);
}

void WriteArray(TStream& stream, const Variant& array) {
  stream.WriteValue<ValueCode>(kArray);
  WriteSmallestInteger(stream, array.Count());
  for (int i = array.LowBound(); i <= array.HighBound(); ++i) StreamWriteVariant(stream, array[i]);
}

Variant CastForWriting(const Variant& value, TVarType type) {
  if (auto cast = value.TryCastTo(type)) return std::move(*cast);
  throw EWriteError(cxSDataWriteError.Text);
}

void WriteCodedAnsiText(TStream& stream, std::string_view text) {
  if (std::in_range<uint8_t>(text.size())) {
    WriteCoded(stream, kShortText, static_cast<uint8_t>(text.size()));
  } else {
    WriteCoded(stream, kLongText, static_cast<int32_t>(text.size()));
  }
  stream.WriteChars(text);
}

}  // namespace

void RaiseStreamReadError() { throw EReadError(cxSDataReadError.Text); }

Extended StreamReadExtended(TStream& stream) {
  return UnpackExtended(stream.ReadValue<PackedExtended>());
}

std::string StreamReadAnsiText(TStream& stream) {
  return stream.ReadChars(CheckedCount(stream, StreamReadInteger(stream), sizeof(char)));
}

std::wstring StreamReadWideText(TStream& stream) {
  return stream.ReadWideChars(CheckedCount(stream, StreamReadInteger(stream), sizeof(char16_t)));
}

std::wstring StreamReadText(TStream& stream, bool unicode) {
  return unicode ? StreamReadWideText(stream) : AnsiToWide(StreamReadAnsiText(stream));
}

Variant StreamReadVariant(TStream& stream) { return ReadVariant(stream, 0); }

void StreamWriteExtended(TStream& stream, Extended value) {
  stream.WriteValue<PackedExtended>(PackExtended(value));
}

void StreamWriteAnsiText(TStream& stream, std::string_view text) {
  StreamWriteInteger(stream, static_cast<int32_t>(text.size()));
  stream.WriteChars(text);
}

void StreamWriteWideText(TStream& stream, std::wstring_view text) {
  StreamWriteInteger(stream, static_cast<int32_t>(text.size()));
  stream.WriteWideChars(text);
}

void StreamWriteText(TStream& stream, std::wstring_view text, bool unicode) {
  if (unicode) return StreamWriteWideText(stream, text);
  StreamWriteAnsiText(stream, WideToAnsi(text));
}

void StreamWriteVariant(TStream& stream, const Variant& value) {
  if (value.IsArray()) return WriteArray(stream, value);
  switch (value.GetType()) {
    case varEmpty:
      return stream.WriteValue<ValueCode>(kEmpty);
    case varNull:
      return stream.WriteValue<ValueCode>(kNull);
    case varBoolean:
      return stream.WriteValue<ValueCode>(value.ToBoolean() ? kTrue : kFalse);
    case varShortInt:
    case varByte:
    case varSmallint:
    case varWord:
    case varInteger:
    case varLongWord:
    case varInt64:
      return WriteSmallestInteger(stream, value.ToInt64());
    case varSingle:
      return WriteCoded(stream, kSingle, static_cast<float>(value.ToDouble()));
    case varDouble:
      return WriteCoded(stream, kExtended, PackExtended(value.ToDouble()));
    case varCurrency:
      return WriteCoded(stream, kCurrency, value.ToCurrency());
    case varDate:
    case varSQLTimeStamp:
      return WriteCoded(stream, kDate, CastForWriting(value, varDate).ToDateTime());
    case varOleStr:
    case varUString:
      stream.WriteValue<ValueCode>(kWideText);
      return StreamWriteWideText(stream, *value.TextView());
    default:
      return WriteCodedAnsiText(stream, CastForWriting(value, varString).Bytes());
  }
}

TcxFiler::TcxFiler(TStream& stream)
    : FStream(stream), FIsUnicode(dxReadStreamFormatSignature(stream)) {}

}  // namespace trovana::ui
