// Writes PNG files, sound or not, for tests and benchmarks.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "trovana/platform/core/io/stream.h"

namespace trovana::test {

enum PngColorType : uint8_t { kGrey = 0, kRgb = 2, kIndexed = 3, kGreyAlpha = 4, kRgba = 6 };

struct PngChunk {
  std::string Type;
  TBytes Data;
};

inline void AppendBigEndian(TBytes& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<uint8_t>(value >> shift));
}

inline TBytes Deflated(const TBytes& bytes) {
  uLongf size = compressBound(bytes.size());
  TBytes packed(size);
  compress(packed.data(), &size, bytes.data(), bytes.size());
  packed.resize(size);
  return packed;
}

// Compressed data that stops after `bytes` without ending its stream, as in a file cut short.
inline TBytes Unfinished(const TBytes& bytes, int level = Z_DEFAULT_COMPRESSION) {
  z_stream stream{};
  deflateInit(&stream, level);
  constexpr size_t kFlushBytes = 16;
  TBytes packed(deflateBound(&stream, bytes.size()) + kFlushBytes);
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = bytes.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  deflate(&stream, Z_SYNC_FLUSH);
  packed.resize(packed.size() - stream.avail_out);
  deflateEnd(&stream);
  return packed;
}

inline TBytes PngFile(const std::vector<PngChunk>& chunks) {
  TBytes file = {137, 80, 78, 71, 13, 10, 26, 10};
  for (const auto& [type, data] : chunks) {
    AppendBigEndian(file, data.size());
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    AppendBigEndian(file, crc32(0, &file[start], file.size() - start));
  }
  return file;
}

// A picture whose rows use the five filters in turn.
struct PngPicture {
  PngChunk Header() const {
    TBytes data;
    AppendBigEndian(data, Width);
    AppendBigEndian(data, Height);
    for (int byte : {Depth, int{ColorType}, 0, 0, int{Interlaced}}) data.push_back(byte);
    return {"IHDR", data};
  }

  // First column, column step, first row and row step of each sweep over the picture.
  using Pass = std::array<int, 4>;
  std::vector<Pass> Passes() const {
    if (!Interlaced) return {{0, 1, 0, 1}};
    return {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
            {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
  }

  TBytes FilteredRows() const {
    TBytes rows;
    int filter = 0;
    for (const auto& [x, dx, top, dy] : Passes()) {
      TBytes prior;
      for (int y = top; y < Height && x < Width; y += dy) {
        const TBytes row = Row(x, dx, y);
        prior.resize(row.size());
        AppendFiltered(rows, ++filter % 5, row, prior);
        prior = row;
      }
    }
    return rows;
  }

  // Where each stored row ends in FilteredRows.
  std::vector<size_t> RowEnds() const {
    std::vector<size_t> ends;
    size_t end = 0;
    for (const auto& [x, dx, top, dy] : Passes()) {
      for (int y = top; y < Height && x < Width; y += dy)
        ends.push_back(end += 1 + Row(x, dx, y).size());
    }
    return ends;
  }

  // The header, a palette if one is needed, `extra`, the image data and the end.
  std::vector<PngChunk> Chunks(const std::vector<PngChunk>& extra = {}) const {
    std::vector<PngChunk> chunks = {Header()};
    if (ColorType == kIndexed) {
      TBytes palette(3 << Depth);
      std::ranges::generate(palette, [i = 0]() mutable { return ++i * 53; });
      chunks.push_back({"PLTE", palette});
    }
    chunks.insert(chunks.end(), extra.begin(), extra.end());
    chunks.push_back({"IDAT", Deflated(FilteredRows())});
    chunks.push_back({"IEND", {}});
    return chunks;
  }

  int Samples() const { return std::array{1, 0, 3, 1, 2, 0, 4}[ColorType]; }

  TBytes Row(int firstColumn, int step, int y) const {
    TBytes row;
    int bit = 0;
    for (int x = firstColumn; x < Width; x += step) {
      for (int channel = 0; channel < Samples(); ++channel, bit += Depth) {
        const unsigned sample = Sample(x, y, channel) & ((1u << Depth) - 1);
        if (Depth == 16) row.push_back(sample >> 8);
        if (bit % 8 == 0) row.push_back(0);
        row.back() |= Depth < 8 ? sample << (8 - Depth - bit % 8) : sample;
      }
    }
    return row;
  }

  void AppendFiltered(TBytes& rows, int filter, const TBytes& row, const TBytes& prior) const {
    const size_t distance = std::max(1, Samples() * Depth / 8);
    rows.push_back(filter);
    for (size_t i = 0; i < row.size(); ++i) {
      const int left = i < distance ? 0 : row[i - distance];
      const int above = prior[i];
      const int corner = i < distance ? 0 : prior[i - distance];
      const int paeth = std::ranges::min({left, above, corner}, {}, [&](int value) {
        return std::abs(left + above - corner - value);
      });
      rows.push_back(row[i] - std::array{0, left, above, (left + above) / 2, paeth}[filter]);
    }
  }

  PngColorType ColorType = kRgb;
  int Depth = 8;
  bool Interlaced = false;
  int Width = 13;
  int Height = 11;
  // Both bytes are alike, so that every way of reducing 16 bits to 8 agrees.
  std::function<unsigned(int x, int y, int channel)> Sample = [](int x, int y, int channel) {
    return (x * x * 7 + y * 29 + x * y + channel * 83) % 256 * 257u;
  };
};

}  // namespace trovana::test
