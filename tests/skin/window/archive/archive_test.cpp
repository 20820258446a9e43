#include <gmock/gmock.h>

#include "tests/support/dialogs.h"
#include "tests/support/mutator.h"
#include "trovana/skin/window/archive/lzh.h"
#include "trovana/skin/window/archive/quick_ini.h"
#include "trovana/skin/window/archive/skin_reader.h"

namespace trovana::winskin {
namespace {

using namespace std::string_view_literals;

std::string FileText(const TSkinReader& reader, std::wstring_view name) {
  TMemoryStream file;
  reader.GetFile(name, file);
  return std::string(AsChars(file.ReadRest()));
}

// An unpacked archive of format 20000 with these names and members.
TBytes Image(std::string_view names, const std::vector<std::string>& members) {
  constexpr uint32_t kFormat = 20000;
  TMemoryStream image;
  for (const uint32_t value : {kFormat, static_cast<uint32_t>(names.size()), 0u, 0u}) {
    image.WriteValue<uint32_t>(value);
  }
  image.WriteChars(names);
  for (const std::string& member : members)
    image.WriteValue<uint32_t>(static_cast<uint32_t>(member.size()));
  for (const std::string& member : members) image.WriteChars(member);
  const std::span<const uint8_t> bytes = image.GetBytes();
  return TBytes(bytes.begin(), bytes.end());
}

TEST(SkinReaderTest, ReadsEveryFormat) {
  for (int format = 20000; format <= 70000; format += 10000) {
    TResourceStream archive(L"archive" + std::to_wstring(format));
    TSkinReader reader;
    ASSERT_TRUE(reader.LoadFromStream(archive)) << format;
    EXPECT_EQ(reader.GetCount(), 3);
    std::string top;
    for (int count = 0; count < 100; ++count) top += "abc";
    EXPECT_EQ(FileText(reader, L"TOP.bmp"), top) << format;

    TMemoryStream description;
    std::wstring name = L"unchanged";
    reader.FindFile(L".ini", description, name);
    EXPECT_EQ(name, L"look.ini");
    EXPECT_EQ(AsChars(description.ReadRest()), "[a]\r\nb=1");

    // The names are kept in lower case, and a fragment is not.
    reader.FindFile(L".INI", description, name);
    EXPECT_EQ(description.GetSize(), 0);
    EXPECT_EQ(name, L"look.ini");
    EXPECT_EQ(FileText(reader, L"absent.bmp"), "");
  }
}

TEST(SkinReaderTest, SurvivesTheRebuildingOfTheTree) {
  TResourceStream archive(L"noisearchive");
  TSkinReader reader;
  ASSERT_TRUE(reader.LoadFromStream(archive));
  TMemoryStream noise;
  reader.GetFile(L"noise", noise);
  EXPECT_TRUE(std::ranges::equal(noise.GetBytes(), TResourceStream(L"noise").GetBytes()));
}

TEST(SkinReaderTest, NamesAreLinesAndTheFirstOfANameCounts) {
  const struct {
    std::string_view names;
    std::vector<std::string> members;
    std::wstring_view asked;
    std::string_view found;
  } cases[] = {
      {"a.bmp\r\nb.ini\r\n", {"1", "22"}, L"b.ini", "22"},
      {"a.bmp\r\nb.ini", {"1", "22"}, L"b.ini", "22"},
      {"a.bmp\nb.ini\r", {"1", "22"}, L"B.INI", "22"},
      {"Same.BMP\r\nsame.bmp\r\n", {"first", "second"}, L"same.bmp", "first"},
      {"", {}, L"a.bmp", ""},
  };
  for (const auto& [names, members, asked, found] : cases) {
    TMemoryStream image(Image(names, members));
    TSkinReader reader;
    ASSERT_TRUE(reader.LoadUnpacked(image)) << names;
    EXPECT_EQ(reader.GetCount(), std::ssize(members)) << names;
    EXPECT_EQ(FileText(reader, asked), found) << names;
  }
}

// The size table of the format has a fixed room.
TEST(SkinReaderTest, HoldsAtMostAThousandAndOneFiles) {
  const auto names = [](int count) {
    std::string text;
    for (int number = 0; number < count; ++number) text += std::to_string(number) + ".bmp\r\n";
    return text;
  };
  TMemoryStream most(Image(names(1001), std::vector<std::string>(1001, "x")));
  TSkinReader reader;
  ASSERT_TRUE(reader.LoadUnpacked(most));
  EXPECT_EQ(FileText(reader, L"1000.bmp"), "x");

  TMemoryStream tooMany(Image(names(1002), std::vector<std::string>(1002, "x")));
  EXPECT_FALSE(reader.LoadUnpacked(tooMany));
  EXPECT_EQ(reader.GetCount(), 1001);
}

// A truncated archive would otherwise unpack to the right size with meaningless content.
TEST(SkinReaderTest, RefusesWhatIsCutShort) {
  const auto packed = TResourceStream(L"archive20000").GetBytes();
  TViewStream half(packed.first(packed.size() / 2));
  TSkinReader reader;
  EXPECT_FALSE(reader.LoadFromStream(half));
  TViewStream noSize(packed.first(3));
  EXPECT_FALSE(reader.LoadFromStream(noSize));

  // A member that the data block does not hold reads as missing; a directory that does not fit
  // refuses the archive and keeps the last one.
  TMemoryStream image(TResourceStream(L"unpackedarchive").ReadRest());
  image.SetSize(image.GetSize() - 1);
  ASSERT_TRUE(reader.LoadUnpacked(image));
  EXPECT_EQ(FileText(reader, L"look.ini"), "");
  image.SetSize(20);
  EXPECT_FALSE(reader.LoadUnpacked(image));
  EXPECT_EQ(FileText(reader, L"top.bmp").size(), 300u);
}

TEST(SkinReaderTest, TellsTheUserOfAnUnknownFormat) {
  const test::MessageBoxAnswer answer(IDOK);
  TResourceStream archive(L"archive10000");
  EXPECT_FALSE(TSkinReader().LoadFromStream(archive));
  EXPECT_EQ(answer.GetText(), L"This is Older Skin File\rPlease update to new version !");
}

TEST(SkinReaderTest, DamagedArchivesAreReadOrRefused) {
  test::FeedDamagedCopies(TResourceStream(L"archive20000").GetBytes(), 1000,
                          [](const TBytes& bytes) {
                            TViewStream input(bytes);
                            TMemoryStream output;
                            EXPECT_THROW(TLZH(input, output).Decode(UINT32_MAX), ElzhException)
                                << "The input cannot hold that much";
                          });

  // The format number is spared, since damage there is shown to the user.
  const auto image = TResourceStream(L"unpackedarchive").GetBytes();
  test::FeedDamagedCopies(image.subspan(4), 1000, [image](TBytes bytes) {
    bytes.insert(bytes.begin(), image.begin(), image.begin() + 4);
    TMemoryStream damaged(std::move(bytes));
    TSkinReader reader;
    if (reader.LoadUnpacked(damaged)) {
      TMemoryStream description;
      std::wstring name;
      reader.FindFile(L".ini", description, name);
      TQuickIni().LoadFromStream(description);
    }
  });
}

// The window starts as 4,036 spaces, and a match is copied whole even past the size asked for.
TEST(LzhTest, MatchesReachIntoTheWindowsFirstContent) {
  const struct {
    size_t size;
    std::string_view output;
  } cases[] = {
      {1, "a"},
      {3, "aaaaa"},
      {6, "aaaaa   "},
      {11, "aaaaa   \0\0\0"sv},
  };
  for (const auto& [size, output] : cases) {
    TResourceStream input(L"windowmatches");
    TMemoryStream unpacked;
    TLZH(input, unpacked).Decode(size);
    EXPECT_EQ(AsChars(unpacked.GetBytes()), output) << size;
  }
}

TEST(LzhTest, ReadsACodeWhoseLastZerosAreLeftOut) {
  TResourceStream input(L"withoutzeros");
  TMemoryStream unpacked;
  TLZH(input, unpacked).Decode(4);
  EXPECT_EQ(AsChars(unpacked.GetBytes()), "aaaa");
}

// The zeros read in place of a cut often end the code early, in a match that runs past the size,
// which no packer writes. A lost last byte cannot be told from zeros that a packer left out.
TEST(LzhTest, RefusesACodeCutShort) {
  const auto packed = TResourceStream(L"archive20000").GetBytes();
  const size_t code = packed.size() - sizeof(uint32_t);
  const auto unpack = [packed](size_t cut) {
    TViewStream input(packed.first(packed.size() - cut));
    TMemoryStream unpacked;
    TLZH(input, unpacked).Decode(input.ReadValue<uint32_t>());
    return TBytes(unpacked.GetBytes().begin(), unpacked.GetBytes().end());
  };
  const TBytes whole = unpack(0);
  ASSERT_TRUE(std::ranges::equal(whole, TResourceStream(L"unpackedarchive").GetBytes()));
  const struct {
    size_t firstCut;
    size_t lastCut;
    bool read;
  } cases[] = {{1, 1, true}, {2, 2, false}, {3, 8, false}, {9, code, false}};
  for (const auto& [firstCut, lastCut, read] : cases) {
    for (size_t cut = firstCut; cut <= lastCut; ++cut) {
      try {
        const size_t size = unpack(cut).size();
        EXPECT_TRUE(read) << "A cut of " << cut << " bytes is read, to " << size << " bytes";
        EXPECT_EQ(size, whole.size()) << cut;
      } catch (const ElzhException& error) {
        EXPECT_FALSE(read) << cut;
        EXPECT_EQ(error.Message(), L"LZH : Unexpected end of data") << cut;
      }
    }
  }

  // Zeros that a packer writes at the end change nothing.
  TBytes padded(packed.begin(), packed.end());
  padded.resize(padded.size() + 2);
  TViewStream input(padded);
  TMemoryStream unpacked;
  TLZH(input, unpacked).Decode(input.ReadValue<uint32_t>());
  EXPECT_TRUE(std::ranges::equal(unpacked.GetBytes(), whole));
}

TEST(QuickIniTest, FindsTheFirstValueOfAKey) {
  TViewStream text(
      "early=1\n[Look]\r\n  ;gone=1\n TopHeight = 10 \nempty=\nempty=2\n[open\nhex=0x1F\r"
      "bad=12px\nsum=a=b\nminus=-2\nbare=0X\n\t\n[ Other ]\nkey=1\n[look]\nlate=1\n\0[Hidden]"sv);
  TQuickIni ini;
  ini.LoadFromStream(text);
  const std::pair<const wchar_t*, int> cases[] = {
      {L"topheight", 10}, {L"hex", 31},   {L"minus", -2},    {L"bare", -1},
      {L"early", -1},     {L";gone", -1}, {L"empty", -1},    {L"bad", -1},
      {L"late", -1},      {L"BAD", -1},   {L"TOPHEIGHT", 10}};
  for (const auto& [key, value] : cases) EXPECT_EQ(ini.ReadInteger(L"LOOK", key, -1), value) << key;
  EXPECT_EQ(ini.ReadString(L"look", L"sum"), L"a=b");
  EXPECT_EQ(ini.ReadString(L"look", L"empty", L"none"), L"none");
  EXPECT_EQ(ini.ReadString(L"Other", L"key", L"none"), L"none");
  EXPECT_EQ(ini.ReadString(L"Hidden", L"key", L"none"), L"none");

  // Comments and blank lines are dropped; every header knows its line.
  EXPECT_EQ(ini.GetLines().GetCount(), 15);
  EXPECT_EQ(ini.GetLines().Get(1), L"[Look]");
  EXPECT_EQ(ini.GetSections().GetLines(),
            (std::vector<std::wstring>{L"[Look]", L"[ Other ]", L"[look]"}));
  EXPECT_EQ(ini.SectionIndex(L"LOOK"), 1);
  EXPECT_EQ(ini.SectionIndex(L" Other "), 11);
  EXPECT_EQ(ini.SectionIndex(L"open"), -1);
}

TEST(QuickIniTest, ListsTheSectionsIntoTheCallersList) {
  TViewStream text("[Look]\r\n[ Other ]\n[look]\n[]"sv);
  TQuickIni ini;
  ini.LoadFromStream(text);
  const auto sections = New<TStringList>();
  sections->Add(L"old");
  ini.ReadSections(sections.get());
  EXPECT_EQ(sections->GetLines(), (std::vector<std::wstring>{L"Look", L"Other", L"look", L""}));
  EXPECT_EQ(sections->GetObject(1), nullptr);

  try {
    ini.ReadSections(nullptr);
    ADD_FAILURE() << "A missing list is a fault of the caller";
  } catch (const EAssertionFailed& error) {
    EXPECT_THAT(error.Message(), testing::HasSubstr(L"The parameter Strings is unassigned!"));
  }
}

TEST(QuickIniTest, ReadsTheLinesOfAKey) {
  const struct {
    std::wstring_view line;
    bool section;
    std::wstring_view key;
    std::wstring_view value;
  } cases[] = {
      {L" [Look] ", true, L"", L""},
      {L"[open", false, L"", L""},
      {L"[]", true, L"", L""},
      {L"", false, L"", L""},
      {L" TopHeight = 10 ", false, L"topheight", L"10"},
      {L"sum = a = b", false, L"sum", L"a = b"},
      {L"= 5", false, L"", L""},
      {L"novalue", false, L"", L""},
  };
  for (const auto& [line, section, key, value] : cases) {
    EXPECT_EQ(TQuickIni::IsSection(line), section) << std::wstring(line);
    EXPECT_EQ(TQuickIni::KeyName(line), key) << std::wstring(line);
    EXPECT_EQ(TQuickIni::KeyValue(line, key), value) << std::wstring(line);
  }
  EXPECT_EQ(TQuickIni::KeyValue(L"sum=1", L"other"), L"");
}

}  // namespace
}  // namespace trovana::winskin
