#include <gmock/gmock.h>

#include "tests/support/dialogs.h"
#include "tests/support/mutator.h"
#include "trovana/skin/window/archive/lzh.h"
#include "trovana/skin/window/archive/quick_ini.h"
#include "trovana/skin/window/archive/skin_reader.h"

namespace trovana::winskin {
namespace {

TEST(SkinReaderTest, ReadsEveryFormat) {
  for (int format = 20000; format <= 70000; format += 10000) {
    TSkinReader reader;
    ASSERT_TRUE(reader.LoadFromStream(TResourceStream(L"archive" + std::to_wstring(format))));
    EXPECT_EQ(reader.GetFile(L"TOP.bmp").size(), 300u);
    EXPECT_EQ(AsChars(reader.GetFile(reader.FindFile(L".ini"))), "[a]\r\nb=1");
    EXPECT_EQ(reader.FindFile(L".INI"), L"");
    EXPECT_TRUE(reader.GetFile(L"absent.bmp").empty());
  }
}

TEST(SkinReaderTest, SurvivesTheRebuildingOfTheTree) {
  TSkinReader reader;
  ASSERT_TRUE(reader.LoadFromStream(TResourceStream(L"noisearchive")));
  EXPECT_TRUE(std::ranges::equal(reader.GetFile(L"noise"), TResourceStream(L"noise").GetBytes()));
}

TEST(SkinReaderTest, RefusesWhatIsCutShort) {
  const auto packed = TResourceStream(L"archive20000").GetBytes();
  TSkinReader reader;
  EXPECT_FALSE(reader.LoadFromStream(TViewStream(packed.first(packed.size() / 2))));

  TBytes image = TResourceStream(L"unpackedarchive").ReadRest();
  image.pop_back();
  ASSERT_TRUE(reader.LoadUnpacked(image));
  EXPECT_TRUE(reader.GetFile(L"look.ini").empty());
  image.resize(20);
  EXPECT_FALSE(reader.LoadUnpacked(image));
  EXPECT_EQ(reader.GetFile(L"top.bmp").size(), 300u);
}

TEST(SkinReaderTest, TellsTheUserOfAnUnknownFormat) {
  const test::MessageBoxAnswer answer(IDOK);
  EXPECT_FALSE(TSkinReader().LoadFromStream(TResourceStream(L"archive10000")));
}

TEST(SkinReaderTest, DamagedArchivesAreReadOrRefused) {
  test::FeedDamagedCopies(TResourceStream(L"archive20000").GetBytes(), 1000,
                          [](const TBytes& bytes) {
                            try {
                              TLZH(bytes).Decode(UINT32_MAX);
                              ADD_FAILURE() << "The input cannot hold that much";
                            } catch (const ElzhException&) {
                            }
                          });

  // The format number is spared, since damage there is shown to the user.
  const auto image = TResourceStream(L"unpackedarchive").GetBytes();
  test::FeedDamagedCopies(image.subspan(4), 1000, [image](TBytes bytes) {
    bytes.insert(bytes.begin(), image.begin(), image.begin() + 4);
    TSkinReader reader;
    if (reader.LoadUnpacked(bytes)) {
      TViewStream description(reader.GetFile(reader.FindFile(L".ini")));
      TQuickIni().LoadFromStream(description);
    }
  });
}

TEST(QuickIniTest, FindsTheFirstValueOfAKey) {
  using namespace std::string_view_literals;
  TViewStream text(
      "early=1\n[Look]\r\n  ;gone=1\n TopHeight = 10 \nempty=\nempty=2\n[open\nhex=0x1F\r"
      "bad=12px\nsum=a=b\n[ Other ]\nkey=1\n[look]\nlate=1\n\0[Hidden]"sv);
  TQuickIni ini;
  ini.LoadFromStream(text);
  const std::pair<const wchar_t*, int> cases[] = {
      {L"topheight", 10}, {L"hex", 31}, {L"early", -1}, {L";gone", -1},
      {L"empty", -1},     {L"bad", -1}, {L"late", -1}};
  for (const auto& [key, value] : cases) EXPECT_EQ(ini.ReadInteger(L"LOOK", key, -1), value) << key;
  EXPECT_EQ(ini.ReadString(L"look", L"sum"), L"a=b");
  EXPECT_EQ(ini.ReadString(L"Other", L"key"), L"");
  EXPECT_THAT(ini.ReadSections(), testing::ElementsAre(L"Look", L"Other", L"look"));
}

}  // namespace
}  // namespace trovana::winskin
