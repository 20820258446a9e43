#include "trovana/skin/manager/png/png_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/png/png_filters.h"
#include "trovana/skin/manager/png/samples.h"

namespace trovana::skin {

// The pixels that one sweep over the picture holds.
struct PngReader::Pass {
  int FirstColumn;
  int ColumnStep;
  int FirstRow;
  int RowStep;
  uint8_t ColumnMask;
};

namespace {

constexpr std::string_view kHeaderChunk = "IHDR";
constexpr std::string_view kPaletteChunk = "PLTE";
constexpr std::string_view kDataChunk = "IDAT";
constexpr std::string_view kEndChunk = "IEND";
constexpr std::string_view kGammaChunk = "gAMA";
constexpr std::string_view kBackgroundChunk = "bKGD";
constexpr std::string_view kTransparencyChunk = "tRNS";

#pragma pack(push, 1)
struct StoredHeader {
  uint32_t Width;  // Big-endian, as is the height.
  uint32_t Height;
  uint8_t BitDepth;
  uint8_t ColorType;
  uint8_t Compression;
  uint8_t Filter;
  uint8_t Interlace;
};
#pragma pack(pop)

constexpr uint8_t kAdam7 = 1;
constexpr float kGammaUnit = 100000;
constexpr int kPaletteEntryBytes = 3;
constexpr size_t kPaletteSize = 256;
constexpr int kDone = 100;

// Image data may end early, so a short file can claim a large picture. Up to kAlwaysAllowedBytes
// that is believed; beyond, the image data must be long enough to inflate to what it claims.
constexpr int64_t kAlwaysAllowedBytes = 1 << 24;
constexpr int64_t kBestDeflateRatio = 1032;
constexpr int64_t kMaxImageBytes = 1 << 30;

struct ColorType {
  uint8_t Code;
  TPixelLayout Layout;
  int Samples;
  int MinDepth;
  int MaxDepth;
  TPixelLayout TargetLayout;
  int TargetSamples;
};

constexpr ColorType kColorTypes[] = {
    {0, plGray, 1, 1, 16, plGray, 1},      {2, plRGB, 3, 8, 16, plBGR, 3},
    {3, plIndexed, 1, 1, 8, plIndexed, 1}, {4, plGrayAlpha, 2, 8, 16, plIndexed, 1},
    {6, plRGBA, 4, 8, 16, plBGRA, 4},
};

// An unknown one allows no depth.
template <class Value>
ColorType FindColorType(Value ColorType::*key, Value value) {
  const auto* found = std::ranges::find(kColorTypes, value, key);
  return found == std::end(kColorTypes) ? ColorType{.Samples = 1} : *found;
}

bool Allows(const ColorType& type, int depth) {
  return std::has_single_bit(static_cast<unsigned>(depth)) &&
         InRange(depth, type.MinDepth, type.MaxDepth);
}

// Bitmaps have no depth of 2 bits, nor samples of 16.
int TargetDepth(int depth) { return depth == 2 ? 4 : MinOf(depth, kByteBits); }

[[noreturn]] void RaiseExtraData() {
  RaisePngError(L"Cannot load image. Extra compressed data found in %s file.");
}

[[noreturn]] void RaiseInvalidColorFormat() { RaisePngError(L"Invalid color format in %s file."); }

}  // namespace

PngReader::PngReader(TPNGGraphic& picture, TStream& source)
    : FPicture(picture), FHeader(picture.FHeaderInfo), FSource(source), FChunks(source) {
  FColors.SetInFlags(lfSwapBytes);
}

void PngReader::Load() {
  if (!ReadHeaderSummary()) RaiseInvalidPng();
  CheckSize();
  FProgressRect = {0, 0, static_cast<int>(FHeader.Width), 1};
  Progress(psStarting, 0, L"Preparing...");
  const ScopeExit finalProgress([this] { Progress(psEnding); });
  if (!FHeader.IsDeflated) {
    throw EInvalidGraphic(Format(L"Cannot load image. %s not supported for %s files.",
                                 L"The compression scheme is", L"PNG"));
  }
  FInflater.StartUnpack();
  ReadChunks();
  FInflater.FinishUnpack();
}

// Looks through the whole file, and comes back to the chunk after the header.
bool PngReader::ReadHeaderSummary() {
  FHeader = {};
  if (!ReadHeader()) return false;
  const int64_t afterHeader = FSource.GetPosition();
  do {
    FChunks.ReadChunkHead();
    if (FChunks.ChunkIs(kGammaChunk)) {
      FHeader.FileGamma = ReadGamma();
    } else {
      if (FChunks.ChunkIs(kDataChunk)) FImageDataBytes += FChunks.GetLength();
      FChunks.SkipChunkBody();
    }
  } while (!FChunks.ChunkIs(kEndChunk));
  FSource.SetPosition(afterHeader);
  return true;
}

bool PngReader::ReadHeader() {
  std::array<char, kPngSignature.size()> signature{};
  FSource.Read(signature.data(), signature.size());
  if (!std::ranges::equal(signature, kPngSignature)) return false;
  FChunks.ReadChunkHead();
  if (!FChunks.ChunkIs(kHeaderChunk)) return false;

  const auto stored =
      TViewStream(FChunks.ReadChunkBody(sizeof(StoredHeader))).ReadValue<StoredHeader>();
  FHeader.Width = ReverseLong(stored.Width);
  FHeader.Height = ReverseLong(stored.Height);
  FHeader.BitDepth = stored.BitDepth;
  FHeader.ColorKind = FindColorType(&ColorType::Code, stored.ColorType).Layout;
  FHeader.IsDeflated = stored.Compression == 0;
  FHeader.IsInterlaced = stored.Interlace != 0;
  FUsesAdam7 = stored.Interlace == kAdam7;
  return FHeader.Width > 0 && FHeader.Height > 0;
}

float PngReader::ReadGamma() {
  const auto stored = TViewStream(FChunks.ReadChunkBody(sizeof(uint32_t))).ReadValue<uint32_t>();
  return static_cast<float>(ReverseLong(stored)) / kGammaUnit;
}

void PngReader::CheckSize() const {
  const int64_t inflatable = FImageDataBytes * kBestDeflateRatio;
  const int64_t limit = std::clamp(inflatable, kAlwaysAllowedBytes, kMaxImageBytes);
  if (FHeader.Width > kMaxImageBytes || RowBytes(FHeader.Width) + 1 > limit / FHeader.Height) {
    RaiseInvalidPng();
  }
}

void PngReader::ReadChunks() {
  for (;;) {
    FChunks.ReadChunkHead();
    if (FChunks.ChunkIs(kPaletteChunk)) {
      ReadPalette();
    } else if (FChunks.ChunkIs(kGammaChunk)) {
      ApplyGamma();
    } else if (FChunks.ChunkIs(kBackgroundChunk)) {
      ReadBackground();
    } else if (FChunks.ChunkIs(kTransparencyChunk)) {
      ReadTransparency();
    } else {
      if (FChunks.ChunkIs(kDataChunk)) ReadImageData();
      if (!SkipChunk()) break;
    }
  }
  // Image data after the end chunk is not the file's.
  if (FPicture.IsEmpty()) RaisePngError(L"Cannot load image. No image data found in %s file.");
}

// False at the end of the file.
bool PngReader::SkipChunk() {
  FChunks.SkipChunkBody();
  if (FChunks.ChunkIs(kEndChunk)) return false;
  if (FChunks.IsCritical()) {
    throw EInvalidGraphic(L"Cannot load PNG image. Unexpected but critical chunk detected.");
  }
  return true;
}

// A palette picture needs 1 to 256 entries. Other pictures may suggest a palette, which is not
// used, so they are held to whole entries only.
void PngReader::ReadPalette() {
  const uint32_t length = FChunks.GetLength();
  const uint32_t count = length / kPaletteEntryBytes;
  const bool indexed = FHeader.ColorKind == plIndexed;
  if (length % kPaletteEntryBytes != 0 || (indexed && (count == 0 || count > kPaletteSize))) {
    RaisePngError(L"Cannot load image. Palette in %s file is invalid.");
  }
  const auto entries = FChunks.ReadChunkBody();
  if (!indexed) return;
  ConfigureColor();
  const void* const data[] = {entries.data()};
  FPaletteHandle =
      FColors.MakePalette(data, TPaletteFormat::kTriples8,
                          static_cast<int>(entries.size() / kPaletteEntryBytes), false);
}

void PngReader::ApplyGamma() {
  FColors.SetGammaPair(ReadGamma(), TColorManager::kDefaultDisplayGamma);
  FColors.SetOutFlags(FColors.GetOutFlags() + lfApplyGamma);
  FHeader.HasGamma = true;
}

// The colour of a background or transparency chunk, as pixels of that value will come out.
TColor PngReader::ReadColor() {
  const int depth = FHeader.BitDepth;
  if (!Allows(FindColorType(&ColorType::Layout, FHeader.ColorKind), depth)) {
    RaiseInvalidColorFormat();
  }
  if (FHeader.ColorKind == plIndexed) {
    const uint16_t index = FChunks.ReadChunkBody(1)[0] & MaxSample(depth);
    PALETTEENTRY entry{};
    ::GetPaletteEntries(FPaletteHandle.get(), Rescale(index, depth, TargetDepth(depth)), 1, &entry);
    return RGBColor(entry.peRed, entry.peGreen, entry.peBlue);
  }
  const bool isGrey = FHeader.ColorKind == plGray || FHeader.ColorKind == plGrayAlpha;
  const auto samples = FChunks.ReadChunkBody((isGrey ? 1 : 3) * sizeof(uint16_t));
  const auto channel = [&](int number) {
    const uint16_t sample = SwapBytes(ReadSample(samples.data(), isGrey ? 0 : number, kWordBits));
    return FColors.Corrected(
        static_cast<uint8_t>(Rescale(sample & MaxSample(depth), depth, kByteBits)));
  };
  return RGBColor(channel(0), channel(1), channel(2));
}

void PngReader::ReadBackground() { FBackdropColor = ReadColor(); }

// A bitmap has one transparent colour or an alpha channel, so the alphas of a palette are kept
// beside the picture; grey and colour with alpha of their own have no use for the chunk.
void PngReader::ReadTransparency() {
  if (FHeader.ColorKind == plGray || FHeader.ColorKind == plRGB) {
    FPicture.FKeyColor = ReadColor();
    return;
  }
  const auto alphas = FChunks.ReadChunkBody();
  if (FHeader.ColorKind != plIndexed) return;
  TBytes& table = FPicture.FAlphaTable;
  table.assign(kPaletteSize, kMaxByte);
  std::ranges::copy(alphas.first(std::min(alphas.size(), table.size())), table.begin());
}

void PngReader::ConfigureColor() {
  const ColorType type = FindColorType(&ColorType::Layout, FHeader.ColorKind);
  if (!Allows(type, FHeader.BitDepth)) RaiseInvalidColorFormat();
  FColors.SetInSampleBits(FHeader.BitDepth);
  FColors.SetInSamples(type.Samples);
  FColors.SetInLayout(type.Layout);
  FColors.SetOutSampleBits(TargetDepth(FHeader.BitDepth));
  FColors.SetOutSamples(type.TargetSamples);
  FColors.SetOutLayout(type.TargetLayout);
  if (type.Layout == plGray || type.Layout == plGrayAlpha) {
    FPaletteHandle = FColors.MakeGrayPalette(false);
  }
}

void PngReader::ReadImageData() {
  static constexpr Pass kWholePicture = {0, 1, 0, 1, TColorManager::kAllColumns};
  static constexpr Pass kAdam7Passes[] = {
      {0, 8, 0, 8, 0x80}, {4, 8, 0, 8, 0x08}, {0, 4, 4, 8, 0x88}, {2, 4, 0, 4, 0x22},
      {0, 2, 2, 4, 0xAA}, {1, 2, 0, 2, 0x55}, {0, 1, 1, 2, 0xFF},
  };
  // A second run of image data would have the whole picture gone through again, as often as a
  // file likes.
  if (!FPicture.IsEmpty()) RaiseExtraData();
  if (FHeader.ColorKind == plIndexed && !FPaletteHandle) {
    RaisePngError(L"Cannot load image. No palette found in %s file.");
  }
  Progress(psEnding);
  Progress(psStarting, 0, L"Transfering...");
  PrepareBitmap();
  if (FUsesAdam7) {
    for (const Pass& pass : kAdam7Passes) ReadPass(pass);
  } else {
    ReadPass(kWholePicture);
  }
  while (FChunks.ChunkIs(kDataChunk)) {
    FChunks.ReadChunkBody();
    FChunks.ReadChunkHead();
  }
}

void PngReader::PrepareBitmap() {
  ConfigureColor();
  FPicture.SetPixelFormat(FColors.PixelFormatFor(true));
  if (FPaletteHandle) FPicture.SetPalette(FPaletteHandle.get());
  // A black-and-white bitmap would be device-dependent until the first scan line, and then have
  // all its rows converted; made independent while it is small, it stays so as it grows.
  if (FPicture.GetHandleType() == bmDDB) {
    FPicture.SetSize(1, 1);
    FPicture.SetHandleType(bmDIB);
  }
  FPicture.SetSize(static_cast<int>(FHeader.Width), static_cast<int>(FHeader.Height));
  FillSolidRect(FPicture.GetCanvas().GetBareHandle(), FPicture.GetBounds(), FBackdropColor);
  if (FPicture.FKeyColor == clNone) return;
  FPicture.SetTransparentColor(FPicture.FKeyColor);
  FPicture.SetTransparent(true);
}

void PngReader::ReadPass(const Pass& pass) {
  const auto [width, height] = FPicture.GetSize();
  if (pass.FirstColumn >= width) return;
  const int pixels = (width - 1 - pass.FirstColumn) / pass.ColumnStep + 1;
  const auto pixelBytes = static_cast<int>(RowBytes(1));
  // Each stored row starts with the byte that names its filter.
  TBytes current(static_cast<size_t>(RowBytes(pixels)) + 1);
  TBytes prior(current.size());
  for (int y = pass.FirstRow; y < height; y += pass.RowStep) {
    if (!InflateRow(current)) return FillRows(pass, y, pixels);
    const auto line = std::span(current).subspan(1);
    UnfilterRow(static_cast<PngFilter>(current[0]), line, pixelBytes, &prior[1]);
    const void* const samples[] = {line.data()};
    FColors.ConvertLine(samples, FPicture.GetScanLine(y), width, pass.ColumnMask);
    current.swap(prior);
    ReportRows(pass, y, 1);
  }
}

// The rows from `y` on, which the image data does not reach, get what stored rows of zero bytes
// would give them. Those all come out alike, so one is converted and laid over the rest.
void PngReader::FillRows(const Pass& pass, int y, int pixels) {
  const auto [width, height] = FPicture.GetSize();
  const ptrdiff_t lineStep = FPicture.GetScanLineStep() * pass.RowStep;
  const auto lineBytes = static_cast<size_t>(std::abs(FPicture.GetScanLineStep()));
  // Over a line of clear bits and one of set bits, the conversion shows which bits it leaves
  // alone (those that come out different) and what it writes in the others.
  const TBytes zeros(static_cast<size_t>(RowBytes(pixels)));
  const void* const samples[] = {zeros.data()};
  TBytes written(lineBytes);
  TBytes kept(lineBytes, kMaxByte);
  FColors.ConvertLine(samples, written.data(), width, pass.ColumnMask);
  FColors.ConvertLine(samples, kept.data(), width, pass.ColumnMask);
  for (size_t i = 0; i < lineBytes; ++i) kept[i] ^= written[i];

  uint8_t* line = FPicture.GetScanLine(y);
  int last = y;
  for (int row = y; row < height; row += pass.RowStep) {
    if (row > y) line += lineStep;
    for (size_t i = 0; i < lineBytes; ++i) line[i] = (line[i] & kept[i]) | written[i];
    last = row;
  }
  ReportRows(pass, last, (last - y) / pass.RowStep + 1);
}

// Sends one progress for the last of `rows` rows of the pass, which ends at `y`.
void PngReader::ReportRows(const Pass& pass, int y, int rows) {
  if (pass.ColumnStep > 1) return;
  const int height = FPicture.GetHeight();
  FProgressRect.Offset(0, rows - 1);
  Progress(psRunning, MinOf(::MulDiv(FUsesAdam7 ? y + pass.RowStep : y, kDone, height), kDone));
  FProgressRect.Offset(0, 1);
}

// When the image data runs out, the rest of the row stays as it is. False when none of the row
// came from it.
bool PngReader::InflateRow(std::span<uint8_t> row) {
  const size_t wanted = row.size();
  while (!row.empty()) {
    while (FCompressedLeft == 0) {
      if (!FChunks.ChunkIs(kDataChunk)) return row.size() < wanted;
      const auto data = FChunks.ReadChunkBody();
      FInputCursor = data.data();
      FCompressedLeft = data.size();
      FChunks.ReadChunkHead();
    }
    std::span input(FInputCursor, FCompressedLeft);
    FInflater.Unpack(input, row);
    FInputCursor = input.data();
    FCompressedLeft = input.size();
    const int result = FInflater.GetZResult();
    if (result == Z_STREAM_END) {
      if (!row.empty() || FCompressedLeft > 0) RaiseExtraData();
    } else if (result != Z_OK) {
      RaisePngError(L"Cannot load image. Compression error found in %s file.");
    }
  }
  return true;
}

void PngReader::Progress(TProgressStage stage, int percent, std::wstring_view message) {
  FPicture.Progress(stage, percent, stage == psRunning, FProgressRect, message);
}

int64_t PngReader::RowBytes(int64_t pixels) const {
  const int samples = FindColorType(&ColorType::Layout, FHeader.ColorKind).Samples;
  return (pixels * samples * FHeader.BitDepth + kByteBits - 1) / kByteBits;
}

}  // namespace trovana::skin
