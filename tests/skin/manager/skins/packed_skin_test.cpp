#include "trovana/skin/manager/skins/packed_skin.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/skins/skin_files.h"
#include "tests/support/dialogs.h"
#include "tests/support/mutator.h"
#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/compression/decompression_stream.h"
#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

using namespace test;

TacSkinConvertor Unpacked(const TBytes& data) {
  TacSkinConvertor reader;
  TViewStream stream(data);
  reader.Unpack(stream);
  return reader;
}

TEST(PackedSkinTest, EntriesAreTheOptionsFileAndNamedPictures) {
  const TacSkinConvertor reader = Unpacked(
      PackedSkin({{"LOGO.bmp", "BM.."}, {"options.DAT", "[GLOBALINFO]"}, {"BACK.JPG", ""}}));
  ASSERT_TRUE(reader.Options);
  EXPECT_EQ(AsText(reader.Options->GetBytes()), "[GLOBALINFO]");
  EXPECT_EQ(reader.ImageCount, 2);
  ASSERT_EQ(reader.Files.size(), 2u);
  EXPECT_TRUE(reader.Files[0].IsBitmap);
  EXPECT_FALSE(reader.Files[1].IsBitmap);
  EXPECT_EQ(AsText(reader.FindFile(L"LOGO.BMP")->GetBytes()), "BM..");
  EXPECT_EQ(reader.FindFile(L"LOGO.bmp"), nullptr);

  const TacSkinConvertor alone = Unpacked(PackedSkin({{"Options.dat", "x"}}));
  EXPECT_TRUE(alone.Files.empty());
  EXPECT_EQ(alone.ImageCount, 0);
  EXPECT_FALSE(Unpacked(PackedSkin({{"A.BMP", "x"}})).Options);
}

TEST(PackedSkinTest, EachEntryEndsWhereItsStreamEnds) {
  // An empty entry, and one whose compressed data is followed by more of the file.
  const TacSkinConvertor reader =
      Unpacked(PackedSkin({{"EMPTY.BMP", ""}, {"Options.dat", "[A]\r\nB=1"}, {"C.BMP", "c"}}));
  ASSERT_EQ(reader.Files.size(), 2u);
  EXPECT_EQ(reader.Files[0].Data->GetSize(), 0);
  EXPECT_EQ(AsText(reader.Files[1].Data->GetBytes()), "c");
}

TEST(PackedSkinTest, AnotherSignatureIsRefusedWithAWarning) {
  Startup startup;
  StartSkinManager(startup);
  TBytes data = PackedSkin({{"Options.dat", "x"}});
  data[0] = 'v';
  data[1] = 'm';
  MessageBoxAnswer box;
  const TacSkinConvertor reader = Unpacked(data);
  EXPECT_EQ(box.GetText(), L"Loaded data is not packed Corvessa file");
  EXPECT_FALSE(reader.Options);
  EXPECT_TRUE(reader.Files.empty());
}

TEST(PackedSkinTest, ClaimsBeyondTheDataAreRefused) {
  const TBytes valid = PackedSkin({{"Options.dat", "abc"}});
  const auto withIntAt = [&](size_t offset, int32_t value) {
    TBytes data = valid;
    std::memcpy(&data[offset], &value, sizeof value);
    return data;
  };
  constexpr size_t kCount = 4;
  constexpr size_t kNameLength = 8;
  constexpr size_t kSize = 12 + 11;
  for (const TBytes& data :
       {withIntAt(kCount, -1), withIntAt(kCount, 1 << 30), withIntAt(kNameLength, -5),
        withIntAt(kNameLength, 1 << 30), withIntAt(kSize, -1), withIntAt(kSize, 4),
        withIntAt(kSize, 2), withIntAt(kSize, INT32_MAX), TBytes(valid.begin(), valid.end() - 3)}) {
    TacSkinConvertor reader;
    TViewStream stream(data);
    EXPECT_THROW(reader.Unpack(stream), Exception);
    EXPECT_FALSE(reader.Options);
  }
}

TEST(PackedSkinTest, DamagedDataRaisesOrReads) {
  const TBytes skin = HarbourSkin();
  FeedDamagedCopies(skin, 300, [](const TBytes& damaged) {
    TBytes data = damaged;
    if (data.size() >= 4) std::copy_n("VMzf", 4, data.begin());  // Past the signature.
    try {
      Unpacked(data);
    } catch (const Exception&) {
    }
  });
}

}  // namespace
}  // namespace trovana::skin
