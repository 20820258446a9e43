#include <gtest/gtest.h>

#include "tests/skin/manager/png/png_builder.h"
#include "trovana/skin/manager/compression/decompression_stream.h"
#include "trovana/skin/manager/compression/lz77_decoder.h"

namespace trovana::skin {
namespace {

using test::Deflated;

TBytes Noise(size_t size) {
  TBytes bytes(size);
  std::ranges::generate(bytes, [seed = 1u]() mutable { return (seed = seed * 69069 + 1) >> 24; });
  return bytes;
}

// Progress comes once for each buffer that is taken from the source.
TEST(DecompressionStreamTest, LeavesTheSourceBehindTheCompressedData) {
  constexpr size_t kBuffer = 128 * 1024;
  for (size_t size : {0, 100, 300000}) {
    const TBytes plain = Noise(size);
    TBytes packed = Deflated(plain);
    packed.push_back(77);
    TViewStream source(packed);
    TZDecompressionStream stream(source);
    size_t refills = 0;
    stream.OnProgress = [&](TCustomZStream* sender) {
      EXPECT_EQ(sender, &stream);
      ++refills;
    };
    EXPECT_TRUE(stream.ReadBytes(size) == plain);
    EXPECT_EQ(stream.Seek(0, soEnd), static_cast<int64_t>(size));
    EXPECT_EQ(source.ReadValue<uint8_t>(), 77);
    EXPECT_EQ(refills, (packed.size() + kBuffer - 1) / kBuffer) << size;
  }
}

TEST(DecompressionStreamTest, SeeksOnlyForwardsOrToTheStart) {
  const TBytes plain = Noise(40000);
  TMemoryStream source(Deflated(plain));
  TZDecompressionStream stream(source);
  stream.SetPosition(35000);
  EXPECT_EQ(stream.GetPosition(), 35000);
  EXPECT_THROW(stream.SetPosition(35000), EZDecompressionError);
  EXPECT_THROW(stream.Seek(-1, soCurrent), EZDecompressionError);
  EXPECT_THROW(stream.Write("x", 1), EZDecompressionError);
  EXPECT_EQ(stream.ReadValue<uint8_t>(), plain[35000]);
  EXPECT_THROW(stream.Seek(5000, soCurrent), EReadError);
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadValue<uint8_t>(), plain[0]);
}

TEST(DecompressionStreamTest, DamageAndAWishForADictionaryRaise) {
  const std::tuple<TBytes, int, const wchar_t*> cases[] = {
      {{1, 2, 3}, Z_DATA_ERROR, L"data error"},
      {{0x78, 0xBB, 0, 0, 0, 1, 0}, Z_NEED_DICT, L"need dictionary"}};
  for (const auto& [packed, code, message] : cases) {
    TViewStream source(packed);
    try {
      TZDecompressionStream(source).ReadRest();
      ADD_FAILURE();
    } catch (const EZDecompressionError& error) {
      EXPECT_EQ(error.Code(), code);
      EXPECT_EQ(error.Message(), message);
    }
  }
}

TEST(LZ77DecoderTest, WithResetEachCallIsAStreamOfItsOwn) {
  TLZ77Decoder decoder(Z_PARTIAL_FLUSH, true);
  decoder.StartUnpack();
  for (const TBytes& plain : {TBytes{1, 2, 3}, TBytes{4, 5}}) {
    const TBytes packed = Deflated(plain);
    TBytes result(plain.size());
    std::span<const uint8_t> source = packed;
    std::span<uint8_t> destination = result;
    decoder.Unpack(source, destination);
    EXPECT_EQ(decoder.GetZResult(), Z_STREAM_END);
    EXPECT_EQ(result, plain);
  }
  decoder.FinishUnpack();
}

}  // namespace
}  // namespace trovana::skin
