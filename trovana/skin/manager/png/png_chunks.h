#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "trovana/platform/core/io/stream.h"

namespace trovana::skin {

inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// Continues a CRC-32, which starts from 0.
uint32_t PngCrc32(uint32_t crc, std::span<const uint8_t> bytes);

// Turns a big-endian number into the machine's order, or back.
constexpr uint32_t ReverseLong(uint32_t value) { return __builtin_bswap32(value); }

// Raises EInvalidGraphic with "PNG" in the place of the message's "%s".
[[noreturn]] void RaisePngError(std::wstring_view message);
[[noreturn]] void RaiseInvalidPng();

// Walks the chunks of a PNG file. After each head, the body is either read or skipped; a length
// that goes beyond the stream raises EReadError then.
class PngChunks {
 public:
  explicit PngChunks(TStream& source) : FSource(source), FSourceSize(source.GetSize()) {}

  // Starts the running CRC with the chunk's type.
  void ReadChunkHead();
  // Checks the CRC, and that there are at least `minLength` bytes. They last until the next body.
  std::span<const uint8_t> ReadChunkBody(size_t minLength = 0);
  void SkipChunkBody();

  // The case of the letters does not count.
  bool ChunkIs(std::string_view type) const;
  bool IsCritical() const;
  uint32_t GetLength() const { return FChunkLength; }

 private:
  void CheckBodyFits() const;

  TStream& FSource;
  int64_t FSourceSize;
  uint32_t FChunkLength = 0;
  uint8_t FChunkType[4] = {};
  uint32_t FRunningCrc = 0;  // Over the type of the chunk in hand, and its data once read.
  TBytes FChunkData;
};

}  // namespace trovana::skin
