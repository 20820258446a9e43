// How numbers, texts and variants lie in the data library's streams; all are little-endian. Reading
// raises EReadError when the stream is short or damaged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/values/extended.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

// How deep arrays and condition lists may be nested in a stream.
inline constexpr int kMaxStreamNesting = 200;

[[noreturn]] void RaiseStreamReadError();

inline uint8_t StreamReadByte(TStream& stream) { return stream.ReadValue<uint8_t>(); }
inline bool StreamReadBoolean(TStream& stream) { return stream.ReadValue<bool>(); }
inline int16_t StreamReadSmallInt(TStream& stream) { return stream.ReadValue<int16_t>(); }
inline uint16_t StreamReadWord(TStream& stream) { return stream.ReadValue<uint16_t>(); }
inline int32_t StreamReadInteger(TStream& stream) { return stream.ReadValue<int32_t>(); }
inline int64_t StreamReadLargeInt(TStream& stream) { return stream.ReadValue<int64_t>(); }
inline Currency StreamReadCurrency(TStream& stream) { return stream.ReadValue<Currency>(); }
inline TDateTime StreamReadDateTime(TStream& stream) { return stream.ReadValue<double>(); }
Extended StreamReadExtended(TStream& stream);
std::string StreamReadAnsiText(TStream& stream);
std::wstring StreamReadWideText(TStream& stream);
// Wide text, or 8-bit text in the system's code page.
std::wstring StreamReadText(TStream& stream, bool unicode);
Variant StreamReadVariant(TStream& stream);

inline void StreamWriteByte(TStream& stream, uint8_t value) { stream.WriteValue<uint8_t>(value); }
inline void StreamWriteBoolean(TStream& stream, bool value) { stream.WriteValue<uint8_t>(value); }
inline void StreamWriteSmallInt(TStream& stream, int16_t value) {
  stream.WriteValue<int16_t>(value);
}
inline void StreamWriteWord(TStream& stream, uint16_t value) { stream.WriteValue<uint16_t>(value); }
inline void StreamWriteInteger(TStream& stream, int32_t value) {
  stream.WriteValue<int32_t>(value);
}
inline void StreamWriteLargeInt(TStream& stream, int64_t value) {
  stream.WriteValue<int64_t>(value);
}
inline void StreamWriteCurrency(TStream& stream, Currency value) {
  stream.WriteValue<Currency>(value);
}
inline void StreamWriteDateTime(TStream& stream, TDateTime value) {
  stream.WriteValue<double>(value);
}
void StreamWriteExtended(TStream& stream, Extended value);
void StreamWriteAnsiText(TStream& stream, std::string_view text);
void StreamWriteWideText(TStream& stream, std::wstring_view text);
void StreamWriteText(TStream& stream, std::wstring_view text, bool unicode);
// An integer takes the fewest bytes that hold it, and reads back as the type of that size.
void StreamWriteVariant(TStream& stream, const Variant& value);

// Reads and writes a data controller's stream; it consumes a format signature where it starts.
class TcxFiler {
 public:
  explicit TcxFiler(TStream& stream);

  TStream& GetStream() const { return FStream; }
  bool IsUnicode() const { return FIsUnicode; }

  std::string ReadAnsiText() { return StreamReadAnsiText(FStream); }
  int32_t ReadInteger() { return StreamReadInteger(FStream); }
  void WriteAnsiText(std::string_view text) { StreamWriteAnsiText(FStream, text); }
  void WriteInteger(int32_t value) { StreamWriteInteger(FStream, value); }

 private:
  TStream& FStream;
  bool FIsUnicode;
};

// The filer that loads.
class TcxReader : public TcxFiler {
 public:
  using TcxFiler::TcxFiler;
};

// The filer that saves.
class TcxWriter : public TcxFiler {
 public:
  using TcxFiler::TcxFiler;
};

}  // namespace trovana::ui
