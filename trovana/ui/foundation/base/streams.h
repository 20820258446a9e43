// Format signatures of stored data, and conversions between streams, variants and text.
#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/io/stream.h"

namespace trovana {
class Variant;
}

namespace trovana::ui {

// Consumes a Unicode or an ANSI signature that has data after it, and answers whether it was the
// Unicode one. Anything else is left unread.
bool dxReadStreamFormatSignature(TStream& stream);
void dxWriteUnicodeFormatSignature(TStream& stream);

// A view of another stream that knows, from the signature it found there, how texts are stored.
class TdxStream : public TStream {
 public:
  explicit TdxStream(TStream& source)
      : FSource(source), FIsUnicode(dxReadStreamFormatSignature(source)) {}

  bool IsUnicode() const { return FIsUnicode; }

  size_t Read(void* buffer, size_t count) override { return FSource.Read(buffer, count); }
  size_t Write(const void* buffer, size_t count) override { return FSource.Write(buffer, count); }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override { return FSource.Seek(offset, origin); }
  int64_t GetSize() override { return FSource.GetSize(); }

 private:
  TStream& FSource;
  const bool FIsUnicode;
};

bool cxMemoryStreamsEqual(const TCustomMemoryStream& a, const TCustomMemoryStream& b);

// "Hex:" and two digits for each of the stream's bytes; nothing for an empty stream.
std::wstring StreamToHexString(const TCustomMemoryStream& stream);

// Writes the bytes of such a text at the stream's position. Decoding ends at the first pair that is
// not hexadecimal.
void HexStringToStream(std::wstring_view text, TStream& stream);

// The bytes of an array or an 8-bit string; of any other value, its text in the ANSI code page.
std::string dxVariantToRawAnsiString(const Variant& value);

}  // namespace trovana::ui
