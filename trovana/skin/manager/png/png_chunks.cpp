#include "trovana/skin/manager/png/png_chunks.h"

#include <zlib.h>

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/graphic.h"

namespace trovana::skin {
namespace {

constexpr int kLowerCaseBit = 0x20;
constexpr int64_t kCrcSize = sizeof(uint32_t);

}  // namespace

uint32_t PngCrc32(uint32_t crc, std::span<const uint8_t> bytes) {
  return bytes.empty() ? crc : crc32(crc, bytes.data(), static_cast<uInt>(bytes.size()));
}

void RaisePngError(std::wstring_view message) { throw EInvalidGraphic(Format(message, L"PNG")); }

void RaiseInvalidPng() {
  RaisePngError(L"Cannot load image. Invalid or unexpected %s image format.");
}

void PngChunks::ReadChunkHead() {
  FChunkLength = ReverseLong(FSource.ReadValue<uint32_t>());
  FSource.ReadBuffer(FChunkType, sizeof FChunkType);
  FRunningCrc = PngCrc32(0, FChunkType);
}

std::span<const uint8_t> PngChunks::ReadChunkBody(size_t minLength) {
  CheckBodyFits();
  FChunkData.resize(FChunkLength);
  FSource.ReadBuffer(FChunkData.data(), FChunkLength);
  const uint32_t storedCrc = ReverseLong(FSource.ReadValue<uint32_t>());
  FRunningCrc = PngCrc32(FRunningCrc, FChunkData);
  if (FRunningCrc != storedCrc) {
    RaisePngError(L"Cannot load image. CRC error found in %s file.");
  }
  if (FChunkLength < minLength) RaiseInvalidPng();
  return FChunkData;
}

void PngChunks::SkipChunkBody() {
  CheckBodyFits();
  FSource.Seek(FChunkLength + kCrcSize, soCurrent);
}

bool PngChunks::ChunkIs(std::string_view type) const {
  const auto upper = [](int letter) { return letter & ~kLowerCaseBit; };
  return std::ranges::equal(FChunkType, type, {}, upper, upper);
}

bool PngChunks::IsCritical() const { return (FChunkType[0] & kLowerCaseBit) == 0; }

void PngChunks::CheckBodyFits() const {
  if (FChunkLength > FSourceSize - FSource.GetPosition()) throw EReadError(L"Stream read error");
}

}  // namespace trovana::skin
