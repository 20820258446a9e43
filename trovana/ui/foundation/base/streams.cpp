#include "trovana/ui/foundation/base/streams.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {
namespace {

constexpr std::string_view kUnicodeSignature = "DXUFMT";
constexpr std::string_view kAnsiSignature = "DXAFMT";
constexpr std::wstring_view kHexPrefix = L"Hex:";

}  // namespace

bool dxReadStreamFormatSignature(TStream& stream) {
  constexpr int64_t kLength = kUnicodeSignature.size();
  if (stream.GetRemaining() <= kLength) return false;
  const std::string signature = stream.ReadChars(kLength);
  if (signature == kUnicodeSignature) return true;
  if (signature != kAnsiSignature) stream.Seek(-kLength, soCurrent);
  return false;
}

void dxWriteUnicodeFormatSignature(TStream& stream) { stream.WriteChars(kUnicodeSignature); }

bool cxMemoryStreamsEqual(const TCustomMemoryStream& a, const TCustomMemoryStream& b) {
  return std::ranges::equal(a.GetBytes(), b.GetBytes());
}

std::wstring StreamToHexString(const TCustomMemoryStream& stream) {
  if (stream.GetBytes().empty()) return {};
  std::wstring text(kHexPrefix);
  for (const uint8_t byte : stream.GetBytes()) text += IntToHex(byte, 2);
  return text;
}

void HexStringToStream(std::wstring_view text, TStream& stream) {
  TBytes bytes;
  for (size_t i = kHexPrefix.size(); i + 1 < text.size(); i += 2) {
    const int high = HexDigitValue(text[i]);
    const int low = HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) break;
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  stream.WriteBytes(bytes);
}

std::string dxVariantToRawAnsiString(const Variant& value) {
  if (value.IsByteArray()) return std::string(value.Bytes());
  if (!value.IsArray()) return value.ToAnsiString();
  std::string bytes;
  for (const Variant& element : value.Elements()) bytes += static_cast<char>(element.ToInteger());
  return bytes;
}

}  // namespace trovana::ui
