#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Compressed picture files, read and written by the system's imaging component.

namespace trovana {

class TBitmap;

enum class ImageFileFormat { kJpeg, kPng };

// A JPEG file gives 24 bits, a PNG file 32 bits with straight alpha. Raises EInvalidGraphic, and
// then leaves the bitmap as it was.
void DecodeImage(std::span<const uint8_t> file, ImageFileFormat format, TBitmap& bitmap);

// A PNG file keeps the alpha of a bitmap that has any.
std::vector<uint8_t> EncodeImage(const TBitmap& bitmap, ImageFileFormat format);

}  // namespace trovana
