#include <gmock/gmock.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/io/ini_file.h"
#include "trovana/platform/core/io/stream.h"

namespace trovana {
namespace {

using testing::ElementsAre;

TEST(StreamTest, MemoryGrowsOverGapsAndRefusesShortReads) {
  TMemoryStream stream;
  stream.SetPosition(2);
  stream.WriteValue<uint16_t>(0x0102);
  EXPECT_THAT(stream.GetBytes(), ElementsAre(0, 0, 2, 1));
  EXPECT_EQ(stream.Seek(-9, soCurrent), 0);
  EXPECT_EQ(stream.Seek(-2, soEnd), 2);
  EXPECT_THROW(stream.ReadValue<int32_t>(), EReadError);
  EXPECT_THROW(stream.ReadWideChars(SIZE_MAX), EReadError);
  stream.SetSize(1);
  EXPECT_EQ(stream.GetPosition(), 1);
  EXPECT_THROW(TViewStream("ab").WriteChars("x"), EWriteError);
  EXPECT_THROW(TResourceStream(L"NOSUCH"), EResNotFound);
}

TEST(StreamTest, CopiesLargeDataThroughAFile) {
  wchar_t temporary[MAX_PATH];
  ASSERT_NE(::GetTempPathW(MAX_PATH, temporary), 0u);
  const std::wstring folder = JoinPath(temporary, L"trovana-streams");
  const std::wstring fileName = JoinPath(folder, L"data.bin");
  EXPECT_THROW(TFileStream(fileName, fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(fileName, fmCreate), EFCreateError);
  ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));

  TBytes bytes(200'001);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  TViewStream source(bytes);
  TFileStream(fileName, fmCreate).CopyFrom(source, source.GetSize());
  EXPECT_EQ(TFileStream(fileName, fmOpenRead).ReadRest(), bytes);
  EXPECT_EQ(TFileStream(fileName, fmOpenRead).GetSize(), std::ssize(bytes));
  EXPECT_THROW(TFileStream(fileName, fmOpenRead).WriteChars("x"), EWriteError);
  EXPECT_THAT(FindFiles(folder, L"*.bin"), ElementsAre(L"data.bin"));
  EXPECT_THAT(FindFolders(folder), ElementsAre());
  EXPECT_FALSE(FileExists(folder));

  ::DeleteFileW(fileName.c_str());
  ::RemoveDirectoryW(folder.c_str());
}

TEST(FileNameTest, ADotInAFolderIsNoExtension) {
  EXPECT_EQ(ExtractFileExt(L"C:\\a.b\\c"), L"");
  EXPECT_EQ(ChangeFileExt(L"a.b/c.d.e", L".x"), L"a.b/c.d.x");
  EXPECT_EQ(ExtractFilePath(L"C:c.txt"), L"C:");
  EXPECT_EQ(ExtractFileName(L"c.txt"), L"c.txt");
  EXPECT_TRUE(FileExists(ProgramFileName()));
}

TEST(IniFileTest, FindsNamesInAnyCaseAndListsThemAsWritten) {
  TMemIniFile ini;
  ini.SetText(
      L"stray=1\n[Zoo]\n; Note=1\n Size = 0x10 \nName=a=b\nsize=2\nRatio=1.5\n"
      L"[ Ant ]\nnonsense\n[ZOO]\nOn=1");
  EXPECT_THAT(ini.ReadSections(), ElementsAre(L"Zoo", L"Ant"));
  EXPECT_THAT(ini.ReadSection(L"zoo"), ElementsAre(L"Size", L"Name", L"Ratio", L"On"));
  EXPECT_EQ(ini.ReadInteger(L"zoo", L"SIZE", 0), 16);
  EXPECT_EQ(ini.ReadInteger(L"zoo", L"Name", -1), -1);
  EXPECT_EQ(ini.ReadFloat(L"zoo", L"Ratio", 0), 1.5);
  EXPECT_EQ(ini.ReadFloat(L"Ant", L"Ratio", 9), 9);
  EXPECT_TRUE(ini.ReadBool(L"zoo", L"On", false));

  ini.WriteString(L"ant", L"Legs", L"6");
  ini.SetText(ini.GetText());
  EXPECT_EQ(ini.ReadString(L"Zoo", L"Name"), L"a=b");
  EXPECT_EQ(ini.ReadString(L"Ant", L"Legs"), L"6");
}

}  // namespace
}  // namespace trovana
