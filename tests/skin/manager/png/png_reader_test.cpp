#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/platform/graphics/samples.h"
#include "tests/skin/manager/png/png_builder.h"
#include "tests/support/mutator.h"
#include "trovana/platform/graphics/imaging.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {
namespace {

using namespace test;
using Chunks = std::vector<PngChunk>;

Owned<TPNGGraphic> Load(const Chunks& chunks) { return Loaded<TPNGGraphic>(PngFile(chunks)); }

std::wstring ErrorOf(const TBytes& file) {
  try {
    Loaded<TPNGGraphic>(file);
  } catch (const EInvalidGraphic& error) {
    return error.Message();
  }
  return L"no error";
}

PngPicture Plain(PngColorType type, int depth, unsigned sample) {
  return {.ColorType = type, .Depth = depth, .Sample = [=](int, int, int) { return sample; }};
}

// Where two pictures of one size and format first differ, as "x, y: ours theirs", else nothing.
std::string FirstDifference(const TBitmap& ours, const TBitmap& theirs) {
  const int bytes = ours.GetPixelFormat() == pf32bit ? 4 : 3;
  const auto hex = [&](const uint8_t* pixel) {
    char text[9] = {};
    for (int i = 0; i < bytes; ++i) std::snprintf(text + 2 * i, 3, "%02X", pixel[i]);
    return std::string(text);
  };
  for (int y = 0; y < ours.GetHeight(); ++y) {
    const uint8_t* mine = ours.GetScanLine(y);
    const uint8_t* other = theirs.GetScanLine(y);
    for (int x = 0; x < ours.GetWidth(); ++x) {
      const int at = x * bytes;
      if (std::memcmp(mine + at, other + at, bytes) == 0) continue;
      return std::to_string(x) + ", " + std::to_string(y) + ": " + hex(mine + at) + " " +
             hex(other + at);
    }
  }
  return {};
}

// Few levels in no order: neighbours are often equal, so every filter meets its ties.
unsigned Coarse(int x, int y, int channel) {
  const unsigned hash = (x * 73856093u ^ y * 19349663u ^ channel * 83492791u) * 2654435761u;
  return (hash >> 29) % 5 * 63 * 257;
}

// Chunks that change no pixel of a whole file: a gamma of 1 / 2.2, whose table is the identity,
// a background, which the rows cover even where the image data stops early, and text.
Chunks Ancillary(PngColorType type) {
  const TBytes background = type == kIndexed                      ? TBytes{2}
                            : type == kGrey || type == kGreyAlpha ? TBytes{0, 1}
                                                                  : TBytes{0, 1, 0, 2, 0, 3};
  return {{"gAMA", {0, 0, 0xB1, 0x8F}}, {"bKGD", background}, {"tEXt", {'A', 0, 'b'}}};
}

TEST(PngReaderTest, EveryKindOfFileEqualsTheSystemsReading) {
  const struct {
    PngColorType Type;
    int Depth;
    TPixelFormat Format;
  } kinds[] = {{kGrey, 1, pf1bit},       {kGrey, 2, pf4bit},    {kGrey, 4, pf4bit},
               {kGrey, 8, pf8bit},       {kGrey, 16, pf8bit},   {kRgb, 8, pf24bit},
               {kRgb, 16, pf24bit},      {kIndexed, 1, pf1bit}, {kIndexed, 2, pf4bit},
               {kIndexed, 4, pf4bit},    {kIndexed, 8, pf8bit}, {kGreyAlpha, 8, pf8bit},
               {kGreyAlpha, 16, pf8bit}, {kRgba, 8, pf32bit},   {kRgba, 16, pf32bit}};
  // Narrow pictures leave some of the interlaced passes empty.
  const struct {
    bool Interlaced;
    int Width;
    int Height;
  } layouts[] = {{false, 13, 11}, {true, 13, 11},  {true, 1, 11},
                 {true, 3, 11},   {false, 41, 37}, {true, 41, 37}};
  const std::pair<const char*, std::function<unsigned(int, int, int)>> samples[] = {
      {"smooth", PngPicture().Sample}, {"coarse", Coarse}};
  for (const auto& [type, depth, format] : kinds) {
    for (const auto& [interlaced, width, height] : layouts) {
      for (const auto& [name, sample] : samples) {
        const PngPicture picture{type, depth, interlaced, width, height, sample};
        SCOPED_TRACE(testing::Message()
                     << +type << " " << depth << " " << interlaced << " " << width << " " << name);
        const TBytes file = PngFile(picture.Chunks(Ancillary(type)));
        const auto ours = Loaded<TPNGGraphic>(file);
        EXPECT_EQ(ours->GetPixelFormat(), format);
        const auto theirs = New<TBitmap>();
        DecodeImage(file, ImageFileFormat::kPng, *theirs);
        // Only RGBA files keep their alpha.
        for (TBitmap* bitmap : std::array<TBitmap*, 2>{ours.get(), theirs.get()}) {
          bitmap->SetPixelFormat(type == kRgba ? pf32bit : pf24bit);
        }
        ASSERT_EQ(ours->GetSize(), theirs->GetSize());
        EXPECT_EQ(FirstDifference(*ours, *theirs), "");
      }
    }
  }
}

TEST(PngReaderTest, WideSamplesAreBigEndian) {
  for (PngColorType type : {kGrey, kRgb, kGreyAlpha, kRgba}) {
    EXPECT_EQ(PixelOf(*Load(Plain(type, 16, 0x8010).Chunks()), 1, 1), RGBColor(127, 127, 127));
  }
}

TEST(PngReaderTest, ChunksMayBeSplitUnknownOrInAnotherCase) {
  const PngPicture picture;
  const TBytes data = Deflated(picture.FilteredRows());
  TBytes file = PngFile({picture.Header(),
                         {"zzZz", {1, 2, 3}},
                         {"IDAT", {data.begin(), data.begin() + 9}},
                         {"IDAT", {}},
                         {"idat", {data.begin() + 9, data.end()}},
                         {"IDAT", {}},
                         {"IEND", {}}});
  constexpr int kUnknownChunksData = 41;
  file[kUnknownChunksData] ^= 1;
  file.insert(file.begin(), 5, 0);
  file.push_back(77);

  TViewStream stream(file);
  stream.SetPosition(5);
  const auto png = New<TPNGGraphic>();
  png->LoadFromStream(stream);
  EXPECT_TRUE(png->Equals(Load(picture.Chunks()).get()));
  EXPECT_EQ(stream.ReadValue<uint8_t>(), 77);
}

TEST(PngReaderTest, GammaAndKeyColorApplyToTheirOwnFileOnly) {
  const PngChunk linear = {"gAMA", {0, 1, 0x86, 0xA0}};
  for (PngColorType type : {kGrey, kRgb}) {
    const auto png = Load(Plain(type, 8, 64).Chunks({linear, {"tRNS", {0, 64, 0, 64, 0, 64}}}));
    EXPECT_EQ(PixelOf(*png, 0, 0), RGBColor(136, 136, 136));
    EXPECT_EQ(PixelOf(*DrawnOn(clLime, *png), 0, 0), clLime);

    TMemoryStream second(PngFile(Plain(type, 8, 64).Chunks()));
    png->LoadFromStream(second);
    EXPECT_EQ(PixelOf(*DrawnOn(clLime, *png), 0, 0), RGBColor(64, 64, 64));
    EXPECT_FALSE(png->GetTransparent());
  }
  EXPECT_EQ(Load(Plain(kGrey, 2, 1).Chunks({{"tRNS", {0, 1}}}))->GetTransparentColor(),
            RGBColor(85, 85, 85));
}

// A palette's alphas are kept for 256 entries, the ones that the file leaves out opaque, and go
// with the picture when it is copied.
TEST(PngReaderTest, PaletteAlphasAreKeptForTheirOwnFileOnly) {
  TBytes expected(256, 255);
  expected[0] = 0;
  expected[1] = 128;
  const auto png = Load(Plain(kIndexed, 2, 1).Chunks({{"tRNS", {0, 128}}}));
  EXPECT_EQ(png->GetAlphaTable(), expected);
  const auto copy = New<TPNGGraphic>();
  copy->Assign(png.get());
  EXPECT_EQ(copy->GetAlphaTable(), expected);

  TBytes tooMany(300);
  std::ranges::generate(tooMany, [i = 0]() mutable { return ++i % 256; });
  EXPECT_TRUE(
      std::ranges::equal(Load(Plain(kIndexed, 8, 1).Chunks({{"tRNS", tooMany}}))->GetAlphaTable(),
                         std::span(tooMany).first(256)));

  TMemoryStream second(PngFile(Plain(kIndexed, 2, 1).Chunks()));
  png->LoadFromStream(second);
  EXPECT_TRUE(png->GetAlphaTable().empty());
  EXPECT_TRUE(Load(Plain(kRgba, 8, 1).Chunks({{"tRNS", {0, 128}}}))->GetAlphaTable().empty());
}

TEST(PngReaderTest, ProgressComesInOrderAndEndsAlsoOnFailure) {
  const auto png = New<TPNGGraphic>();
  std::wstring log;
  png->OnProgress = [&](TObject*, TProgressStage stage, int percent, bool, const TRect& rect,
                        std::wstring_view message) {
    log += stage == psRunning ? std::to_wstring(percent) + L"@" + std::to_wstring(rect.Top) + L" "
                              : (stage == psStarting ? L"<" : L">") + std::wstring(message);
  };
  const auto logOf = [&](const Chunks& chunks) {
    log.clear();
    try {
      TMemoryStream file(PngFile(chunks));
      png->LoadFromStream(file);
    } catch (const EInvalidGraphic&) {
      log += L"!";
    }
    return log;
  };
  EXPECT_EQ(logOf(PngPicture{.Height = 2}.Chunks()), L"<Preparing...><Transfering...0@0 50@1 >");
  EXPECT_EQ(logOf(PngPicture{.Interlaced = true, .Height = 5}.Chunks()),
            L"<Preparing...><Transfering...60@0 100@1 >");
  EXPECT_EQ(logOf(PngPicture().Chunks({{"ZZZZ", {}}})), L"<Preparing...>!");
}

TEST(PngReaderTest, EachKindOfDamageHasItsMessage) {
  const PngPicture picture;
  const auto withHeaderBytes = [&](size_t at, const TBytes& bytes) {
    Chunks chunks = picture.Chunks();
    std::ranges::copy(bytes, &chunks[0].Data[at]);
    return PngFile(chunks);
  };
  const auto withData = [&](const TBytes& data) {
    return PngFile({picture.Header(), {"IDAT", data}, {"IEND", {}}});
  };
  const auto with = [&](const PngChunk& chunk) { return PngFile(picture.Chunks({chunk})); };
  TBytes badCrc = PngFile(picture.Chunks());
  badCrc[badCrc.size() - 13] ^= 1;

  const PngPicture indexed = Plain(kIndexed, 8, 1);
  Chunks paletteLate = indexed.Chunks();
  std::swap(paletteLate[1], paletteLate[2]);

  const wchar_t* invalid = L"Cannot load image. Invalid or unexpected PNG image format.";
  const wchar_t* noData = L"Cannot load image. No image data found in PNG file.";
  const wchar_t* noPalette = L"Cannot load image. No palette found in PNG file.";
  const std::pair<TBytes, const wchar_t*> cases[] = {
      {FileOf(*MarkedBitmap(clRed, clBlue)), invalid},
      {{137, 80}, invalid},
      {withHeaderBytes(0, {0, 0, 0, 0}), invalid},
      {withHeaderBytes(0, {255, 255, 255, 255, 255, 255, 255, 255}), invalid},
      {withHeaderBytes(0, {0, 0, 255, 0, 0, 0, 255, 0}), invalid},
      {PngFile({{"IHDR", {0, 0, 0, 1}}, {"IEND", {}}}), invalid},
      {with({"gAMA", {1}}), invalid},
      {with({"bKGD", {0, 1}}), invalid},
      {with({"tRNS", {}}), invalid},
      {withHeaderBytes(10, {1}),
       L"Cannot load image. The compression scheme is not supported for PNG files."},
      {withHeaderBytes(8, {4}), L"Invalid color format in PNG file."},
      {withHeaderBytes(9, {5}), L"Invalid color format in PNG file."},
      {with({"PLTE", {1, 2}}), L"Cannot load image. Palette in PNG file is invalid."},
      {with({"ZZZZ", {}}), L"Cannot load PNG image. Unexpected but critical chunk detected."},
      {badCrc, L"Cannot load image. CRC error found in PNG file."},
      {withData(Deflated({0, 1})), L"Cannot load image. Extra compressed data found in PNG file."},
      {withData({1, 2, 3}), L"Cannot load image. Compression error found in PNG file."},
      {withData({0x78, 0x9C}), L"no error"},
      {PngFile({picture.Header(), {"IEND", {}}}), noData},
      {PngFile({picture.Header(), {"IEND", {}}, {"IDAT", Deflated(picture.FilteredRows())}}),
       noData},
      {PngFile({indexed.Header(), {"IDAT", Deflated(indexed.FilteredRows())}, {"IEND", {}}}),
       noPalette},
      {PngFile(paletteLate), noPalette},
  };
  for (const auto& entry : cases) EXPECT_EQ(ErrorOf(entry.first), entry.second) << &entry - cases;

  TBytes endless = PngFile(picture.Chunks());
  constexpr int kDataChunksLength = 33;
  endless[kDataChunksLength] = 0xFF;
  EXPECT_THROW(Loaded<TPNGGraphic>(endless), EReadError);
}

// A palette picture needs 1 to 256 entries. Other pictures may carry a suggested palette, which
// is not used, whatever its length.
TEST(PngReaderTest, OnlyAPalettePictureCountsItsPaletteEntries) {
  const auto palette = [](size_t entries) {
    TBytes bytes(entries * 3);
    std::ranges::generate(bytes, [i = 0]() mutable { return 40 + ++i % 200; });
    return PngChunk{"PLTE", bytes};
  };
  const auto indexed = [](const PngChunk& plte) {
    Chunks chunks = Plain(kIndexed, 8, 0).Chunks();
    chunks[1] = plte;
    return PngFile(chunks);
  };
  const wchar_t* invalid = L"Cannot load image. Palette in PNG file is invalid.";
  EXPECT_EQ(ErrorOf(indexed(palette(0))), invalid);
  EXPECT_EQ(ErrorOf(indexed(palette(257))), invalid);
  EXPECT_EQ(PixelOf(*Loaded<TPNGGraphic>(indexed(palette(1))), 3, 3), RGBColor(41, 42, 43));
  EXPECT_EQ(PixelOf(*Loaded<TPNGGraphic>(indexed(palette(256))), 3, 3), RGBColor(41, 42, 43));

  for (PngColorType type : {kGrey, kRgb, kGreyAlpha, kRgba}) {
    const PngPicture picture = Plain(type, 8, 90);
    const auto plain = Load(picture.Chunks());
    for (const size_t entries : {0, 1, 257}) {
      EXPECT_TRUE(Load(picture.Chunks({palette(entries)}))->Equals(plain.get()))
          << +type << " " << entries;
    }
  }
}

Chunks WithImageData(Chunks chunks, const TBytes& data) {
  std::ranges::find(chunks, "IDAT", &PngChunk::Type)->Data = data;
  return chunks;
}

// Image data that stops early is no error. The rows that it leaves out come out as rows of zero
// bytes would.
TEST(PngReaderTest, RowsPastTheEndOfTheImageDataAreThoseOfZeroBytes) {
  const std::pair<PngColorType, int> kinds[] = {{kGrey, 1}, {kGrey, 2},      {kIndexed, 4},
                                                {kRgb, 16}, {kGreyAlpha, 8}, {kRgba, 8}};
  for (const auto& [type, depth] : kinds) {
    for (const bool interlaced : {false, true}) {
      const PngPicture picture{type, depth, interlaced, 13, 11};
      const Chunks chunks = picture.Chunks(Ancillary(type));
      const TBytes rows = picture.FilteredRows();
      const std::vector<size_t> ends = picture.RowEnds();
      for (const size_t cut : {ends[0], ends[ends.size() / 2], ends[ends.size() - 2]}) {
        SCOPED_TRACE(testing::Message()
                     << +type << " " << depth << " " << interlaced << " " << cut);
        TBytes zeroed(rows.begin(), rows.begin() + static_cast<ptrdiff_t>(cut));
        const TBytes kept = zeroed;
        zeroed.resize(rows.size());
        const auto ours = Load(WithImageData(chunks, Unfinished(kept)));
        const auto theirs = Load(WithImageData(chunks, Deflated(zeroed)));
        for (TBitmap* bitmap : std::array<TBitmap*, 2>{ours.get(), theirs.get()}) {
          bitmap->SetPixelFormat(type == kRgba ? pf32bit : pf24bit);
        }
        EXPECT_EQ(FirstDifference(*ours, *theirs), "");
      }
    }
  }
}

// A large picture must have image data that could inflate to it; chunks beside it do not count.
TEST(PngReaderTest, OnlyImageDataVouchesForALargePicture) {
  // Its stored rows come to more than a file is believed to hold without image data to match.
  const PngPicture large{.Width = 2400, .Height = 2400};
  constexpr size_t kVouchingBytes = 20'000;
  const TBytes stored = Unfinished(TBytes(kVouchingBytes), Z_NO_COMPRESSION);
  const TBytes padded = PngFile(
      {large.Header(), {"tEXt", TBytes(kVouchingBytes)}, {"IDAT", Unfinished({})}, {"IEND", {}}});
  EXPECT_EQ(ErrorOf(padded), L"Cannot load image. Invalid or unexpected PNG image format.");
  const TBytes vouched = PngFile({large.Header(), {"IDAT", stored}, {"IEND", {}}});
  EXPECT_EQ(Loaded<TPNGGraphic>(vouched)->GetSize(), TSize(2400, 2400));
}

// Gives each chunk that can still be found its right checksum, so that damage reaches the parser.
TBytes WithRepairedChecksums(TBytes file) {
  for (size_t at = 8; at + 12 <= file.size();) {
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | file[at + i];
    if (length > file.size() - at - 12) break;
    TBytes crc;
    AppendBigEndian(crc, crc32(0, &file[at + 4], length + 4));
    std::ranges::copy(crc, &file[at + 8 + length]);
    at += length + 12;
  }
  return file;
}

TEST(PngReaderTest, DamagedFilesRaiseOrLoad) {
  const Chunks extra = {
      {"gAMA", {0, 0, 0xB1, 0x8F}}, {"bKGD", {0, 1, 0, 2, 0, 3}}, {"tRNS", {0, 1, 0, 2, 0, 3}}};
  int loaded = 0;
  for (const PngPicture& picture :
       {PngPicture{kIndexed, 2, true}, PngPicture{kGrey, 1, false},
        PngPicture{kRgb, 16, true, 3, 3}, PngPicture{kRgba, 8, false, 3, 3}}) {
    FeedDamagedCopies(PngFile(picture.Chunks(extra)), 400, [&](const TBytes& file) {
      try {
        DrawnOn(clLime, *Loaded<TPNGGraphic>(WithRepairedChecksums(file)));
        ++loaded;
      } catch (const EInvalidGraphic&) {
      } catch (const EReadError&) {
      }
    });
  }
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace trovana::skin
