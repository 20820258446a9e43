#include <gtest/gtest.h>

#include "tests/skin/manager/skins/skin_files.h"
#include "tests/support/mutator.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/imaging.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/parent_cache.h"
#include "trovana/skin/manager/skins/packed_skin.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

class SkinLoadingTest : public testing::Test {
 protected:
  void SetUp() override { StartSkinManager(FStartup); }

  // A manager that looks for skins in the folder.
  TsSkinManager& Manager() {
    if (!FManager) {
      FManager = New<TsSkinManager>(nullptr);
      FManager->SetSkinDirectory(FFolder.Path());
    }
    return *FManager;
  }

  TsSkinManager& Loaded(std::wstring_view name) {
    Manager().SetSkinName(name);
    return Manager();
  }

  const TsGeneralData& Section(std::wstring_view name) {
    const int index = Manager().FindSection(name);
    EXPECT_GE(index, 0) << std::wstring(name);
    return Manager().GetSections().at(std::max(index, 0));
  }

  // A folder skin with a 90 x 60 bitmap BTN.BMP.
  void WriteFolderSkin(std::wstring_view name, std::string_view options) {
    FFolder.Write(std::wstring(name) + L"\\Options.dat", options);
    const auto bitmap = New<TBitmap>(90, 60, pf24bit);
    bitmap->SaveToFile(FFolder.Path() + L"\\" + std::wstring(name) + L"\\BTN.BMP");
    const auto master = New<TBitmap>(64, 64, pf24bit);
    FillSolidRect(master->GetCanvas().GetBareHandle(), master->GetBounds(), RGBColor(200, 40, 40));
    FillSolidRect(master->GetCanvas().GetBareHandle(), {0, 0, 8, 8}, clFuchsia);
    FillSolidRect(master->GetCanvas().GetBareHandle(), {8, 0, 16, 8}, RGBColor(90, 90, 90));
    master->SaveToFile(FFolder.Path() + L"\\" + std::wstring(name) + L"\\MASTER.BMP");
  }

  Startup FStartup;
  SkinFolder FFolder;
  Owned<TsSkinManager> FManager;
};

constexpr std::string_view kFolderOptions =
    "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\nVERSION=6.5\r\nCOLOR=0x00FF00\r\n"
    "FONTCOLOR=255\r\nSHADOW1BLUR=3\r\n"
    "TEXTURE=~0010 0020 0030 0040 01 1\r\nSHORT=~0010 0020 0030 0040 01\r\n"
    "GLYPH=@0000 0000 0030 0010 3 1\r\n"
    "FRAME=^0000 0000 0060 0040 0005 0006 0007 0008 3 1 1 0\r\n"
    "[EDIT]\r\nCOLOR=0xFF0000\r\nFADINGITERATIONS=3\r\nGRADIENTDATA=255;8421504;100;0;0\r\n"
    "OWN=!BTN.BMP!3!1!0\r\n"
    "LOWER=!btn.bmp!3!1!0\r\nPLAIN=btn.bmp\r\nHASH=#(0,0,60,20)(3,1,4)\r\n"
    "[BUTTON]\r\nPARENTCLASS=EDIT\r\nFADINGITERATIONS=-1\r\n"
    "[PANEL]\r\nPARENTCLASS=PANEL\r\n"
    "[LOOP]\r\nPARENTCLASS=loop\r\n";

TEST_F(SkinLoadingTest, AFolderSkinGivesEveryFormOfImage) {
  WriteFolderSkin(L"Plain", kFolderOptions);
  TsSkinManager& manager = Loaded(L"Plain");
  ASSERT_TRUE(manager.GetSkinData().Active);
  EXPECT_FALSE(manager.IsPackedSkin());
  EXPECT_EQ(manager.GetSkinData().Version, 6.5);
  EXPECT_EQ(manager.GetSkinData().Shadow1Blur, 3);
  EXPECT_EQ(manager.GetSkinData().SkinPath, FFolder.Path() + L"\\Plain\\");
  ASSERT_NE(manager.GetMasterBitmap(), nullptr);
  EXPECT_EQ(manager.GetMasterBitmap()->GetWidth(), 64);

  const auto image = [&](std::wstring_view section, std::wstring_view name) -> const TsMaskData& {
    const int index = manager.FindImageByName(section, name);
    EXPECT_GE(index, 0) << std::wstring(name);
    return manager.GetImages().at(std::max(index, 0));
  };
  const TsMaskData& texture = image(L"GLOBALINFO", L"TEXTURE");
  EXPECT_EQ(texture.MR, TRect(10, 20, 30, 40));
  EXPECT_EQ(texture.DrawMode, 1);
  EXPECT_EQ(texture.MaskType, 1);
  EXPECT_EQ(texture.ImgType, itisaTexture);
  EXPECT_EQ(image(L"GLOBALINFO", L"SHORT").MaskType, 0);
  EXPECT_EQ(image(L"GLOBALINFO", L"GLYPH").ImageCount, 3);
  const TsMaskData& frame = image(L"GLOBALINFO", L"FRAME");
  EXPECT_EQ((std::array{frame.WL, frame.WT, frame.WR, frame.WB}),
            (std::array<int16_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(frame.DrawMode, 1);

  const TsMaskData& own = image(L"EDIT", L"OWN");
  ASSERT_TRUE(own.Bitmap);
  EXPECT_EQ(own.ImageCount, 3);
  EXPECT_EQ(own.MaskType, 1);
  EXPECT_EQ(own.DrawMode, 4);
  EXPECT_EQ((std::array{own.WL, own.WT, own.WR, own.WB}), (std::array<int16_t, 4>{10, 10, 10, 10}));
  EXPECT_EQ(manager.FindImageByName(L"EDIT", L"LOWER"), -1);
  EXPECT_EQ(image(L"EDIT", L"PLAIN").MR, TRect(0, 0, 90, 60));
  const TsMaskData& hash = image(L"EDIT", L"HASH");
  EXPECT_EQ(hash.MR, TRect(0, 0, 60, 20));
  EXPECT_EQ(hash.BorderWidth, 4);
  EXPECT_EQ(hash.WT, 4);
}

TEST_F(SkinLoadingTest, LargeJpegTexturesArePatternsAndSmallOnesImages) {
  const auto jpeg = [&](const std::wstring& name, int width, int height) {
    const auto bitmap = New<TBitmap>(width, height, pf24bit);
    FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), clTeal);
    FFolder.Write(name, EncodeImage(*bitmap, ImageFileFormat::kJpeg));
  };
  jpeg(L"Textured\\BIG.JPG", 300, 300);
  jpeg(L"Textured\\SMALL.JPEG", 299, 300);
  jpeg(L"COMMON.JPG", 10, 10);
  FFolder.Write(L"Textured\\Options.dat",
                "[PANEL]\r\nPATTERN=big.jpg\r\nHOTPATTERN=Small.jpeg\r\nOTHER=none.jpg\r\n");
  const Owned<TStringList> common = New<TStringList>();
  common->SetText(L"[EXTRA]\r\nPATTERN=" + FFolder.Path() + L"\\COMMON.JPG\r\n");
  TsSkinManager& manager = Loaded(L"Textured");
  manager.SetCommonSections(*common);
  ASSERT_EQ(manager.GetPatterns().size(), 2u);
  EXPECT_EQ(manager.GetPatterns()[0].PropertyName, L"PATTERN");
  EXPECT_EQ(manager.GetPatterns()[0].Image->GetWidth(), 300);
  const int panel = manager.FindSection(L"PANEL");
  EXPECT_EQ(manager.FindPattern(panel, L"PANEL", L"PATTERN"), 0);
  const int small = manager.FindTexture(panel, L"PANEL", L"HOTPATTERN");
  ASSERT_GE(small, 0);
  const TsMaskData& image = manager.GetImages()[small];
  ASSERT_TRUE(image.Bitmap);
  EXPECT_EQ(image.Bitmap->GetWidth(), 299);
  EXPECT_EQ(image.ImageCount, 1);
  EXPECT_EQ(manager.GetPatterns()[1].SectionName, L"EXTRA");
  EXPECT_GE(manager.FindSection(L"EXTRA"), 0);
}

TEST_F(SkinLoadingTest, SectionsInheritFromTheirParentsAndStopAtCycles) {
  WriteFolderSkin(L"Plain", kFolderOptions);
  TsSkinManager& manager = Loaded(L"Plain");
  EXPECT_EQ(Section(L"BUTTON").Color, clBlue);
  EXPECT_EQ(Section(L"BUTTON").FadingIterations, 3);
  EXPECT_EQ(Section(L"EDIT").FadingIterations, 3);
  EXPECT_EQ(Section(L"PANEL").FadingIterations, 5);
  EXPECT_EQ(Section(L"PANEL").Color, clWhite);
  EXPECT_EQ(Section(L"LOOP").GradientData, L" ");
  EXPECT_TRUE(Section(L"LOOP").GradientArray.empty());
  EXPECT_EQ(manager.FindSection(L"button"), -1);

  // Images are found through the parents, and a parent that is the section itself ends the search.
  EXPECT_EQ(manager.FindImage(manager.FindSection(L"BUTTON"), L"BUTTON", L"OWN"),
            manager.FindImageByName(L"EDIT", L"OWN"));
  EXPECT_EQ(manager.FindImage(manager.FindSection(L"PANEL"), L"PANEL", L"OWN"), -1);
  EXPECT_EQ(manager.GlobalColor(), clLime);
  EXPECT_EQ(manager.GlobalFontColor(), clRed);
}

TEST_F(SkinLoadingTest, FrameSizesAndBorderWidths) {
  FFolder.Write(L"Frames\\Options.dat",
                "[A]\r\nTHREE=#(0,0,90,40)(3,1)\r\nNONE=@0000 0000 0090 0040 0 0\r\n");
  TsSkinManager& manager = Loaded(L"Frames");
  const int three = manager.FindImageByName(L"A", L"THREE");
  EXPECT_EQ(manager.ImageFrameSize(three), TPoint(30, 20));
  EXPECT_EQ(manager.BorderWidthLeft(three), 10);
  EXPECT_EQ(manager.BorderWidthRight(three), 10);
  EXPECT_EQ(manager.BorderWidthBottom(three), 6);
  // A count of 0 paints nothing, and becomes 1 for the border widths.
  const int none = manager.FindImageByName(L"A", L"NONE");
  EXPECT_EQ(manager.ImageFrameSize(none), TPoint(0, 40));
  EXPECT_EQ(manager.BorderWidthLeft(none), 30);
  EXPECT_EQ(manager.GetImages()[none].ImageCount, 1);
  EXPECT_EQ(manager.ImageFrameSize(-1), TPoint());
  // Without "GLOBALINFO" there are no standard images, and the system's colours stand in.
  EXPECT_EQ(manager.GetStdIndexes().GlobalInfo, -1);
  EXPECT_EQ(manager.GetStdIndexes().CheckBoxChecked, -1);
  EXPECT_EQ(manager.GlobalColor(), ResolveColor(clBtnFace));
  EXPECT_EQ(manager.GlobalFontColor(), KeyColor);
}

TEST_F(SkinLoadingTest, HueAndSaturationRecolourAllButGreyAndKey) {
  WriteFolderSkin(L"Plain", kFolderOptions);
  TsSkinManager& manager = Loaded(L"Plain");
  manager.SetSaturation(-100);
  const auto pixel = [&](int x, int y) {
    const uint8_t* bytes = manager.GetMasterBitmap()->GetScanLine(y) + x * 3;
    return RGBColor(bytes[2], bytes[1], bytes[0]);
  };
  EXPECT_EQ(pixel(40, 40), RGBColor(93, 93, 93));
  EXPECT_EQ(pixel(2, 2), clFuchsia);
  EXPECT_EQ(Section(L"EDIT").Color, RGBColor(85, 85, 85));
  EXPECT_EQ(Section(L"EDIT").GradientArray.at(0).Color1, RGBColor(85, 85, 85));
  manager.SetSaturation(0);
  manager.SetHueOffset(-120);
  EXPECT_EQ(pixel(40, 40), RGBColor(40, 40, 200));
  EXPECT_EQ(Section(L"EDIT").GradientArray.at(0).Color1, clBlue);
  EXPECT_EQ(Section(L"EDIT").GradientArray.at(0).Color2, RGBColor(128, 128, 128));
  EXPECT_EQ(pixel(10, 2), RGBColor(90, 90, 90));
  EXPECT_EQ(Section(L"GLOBALINFO").Color, clRed);
  EXPECT_EQ(Section(L"GLOBALINFO").FontColor[1], -1);
}

TEST_F(SkinLoadingTest, CommonSectionsAreAddedToSkinsThatLackThem) {
  WriteFolderSkin(L"Plain", kFolderOptions);
  Loaded(L"Plain");
  const Owned<TStringList> common = New<TStringList>();
  common->SetText(L"[ MYPANEL ]\r\nPARENTCLASS = edit\r\nCOLOR=0x0000FF\r\n[EDIT]\r\nCOLOR=1\r\n");
  Manager().SetCommonSections(*common);
  EXPECT_EQ(Manager().GetCommonSections().Get(0), L"[MYPANEL]");
  const TsGeneralData& added = Section(L"MYPANEL");
  EXPECT_EQ(added.Color, RGBColor(255, 0, 0));
  EXPECT_EQ(added.ParentClass, L"EDIT");
  EXPECT_EQ(added.FadingIterations, 3);
  EXPECT_EQ(Section(L"EDIT").Color, clBlue);
}

TEST_F(SkinLoadingTest, TheLibrarysSkinLoadsPackedFromAFileOrStored) {
  FFolder.Write(L"Harbour.vmz", HarbourSkin());
  TsSkinManager& manager = Loaded(L"Harbour");
  ASSERT_TRUE(manager.GetSkinData().Active);
  EXPECT_TRUE(manager.IsPackedSkin());
  const TacStdIndexes& indexes = manager.GetStdIndexes();
  for (int16_t index : {indexes.ScrollBtnTop, indexes.ScrollBtnLeftGlyph, indexes.TabTop,
                        indexes.TabRightBorder, indexes.CheckBoxChecked, indexes.RadioGrayed,
                        indexes.ScrollSliderHBorder, indexes.ScrollBar2V}) {
    EXPECT_GE(index, 0);
  }
  EXPECT_GE(indexes.ComboGlyph, 0);
  EXPECT_GE(manager.FindImage(manager.FindSection(L"BUTTON"), L"BUTTON", L"BORDERSMASK"), 0);
  EXPECT_EQ(manager.GetMasterBitmap()->GetPixelFormat(), pf24bit);

  // The same bytes stored in a manager, which keeps them after loading.
  const Owned<TsSkinManager> holder = New<TsSkinManager>(nullptr);
  TsStoredSkin* stored = holder->GetInternalSkins().Add();
  stored->Name = L"Kept";
  stored->GetPackedData().WriteBytes(HarbourSkin());
  holder->SetSkinName(L"Unknown");
  EXPECT_EQ(holder->GetSkinName(), L"Kept");
  EXPECT_EQ(holder->GetSections().size(), manager.GetSections().size());
  EXPECT_EQ(stored->GetPackedData().GetSize(), static_cast<int64_t>(HarbourSkin().size()));

  // The dark skin has the same sections.
  TsStoredSkin* dark = holder->GetInternalSkins().Add();
  dark->Name = L"Dusk";
  dark->GetPackedData().WriteBytes(LibrarySkin(L"DUSK"));
  holder->SetSkinName(L"Dusk");
  ASSERT_TRUE(holder->GetSkinData().Active);
  EXPECT_EQ(holder->GetSections().size(), manager.GetSections().size());
  EXPECT_LT(RedOf(holder->GlobalColor()), RedOf(manager.GlobalColor()));
}

TEST_F(SkinLoadingTest, StoredSkinsSurviveTheFormAndLoad) {
  const Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  manager->SetActive(false);
  TsStoredSkin& data = *manager->GetInternalSkins().Add();
  data.Name = L"Data";
  data.Author = L"Someone";
  data.GetMasterBitmap().SetSize(16, 16);
  TsSkinGeneral& general = *data.GetGeneralData().Add();
  general.SectionName = L"BUTTON";
  general.Color = clTeal;
  general.FontColor = L"255 -1 -1 -1 65280";
  general.GradientData = L"255;65280;100;0;0";
  TsSkinImage& image = *data.GetImages().Add();
  image.SectionName = L"button";
  image.PropertyName = L"bordersmask";
  image.Right = 12;
  image.Bottom = 8;
  TsStoredSkin& packed = *manager->GetInternalSkins().Add();
  packed.Name = L"Packed";
  packed.GetPackedData().WriteBytes(HarbourSkin());

  const std::wstring text = ComponentToText(*manager);
  const Owned<TsSkinManager> read = New<TsSkinManager>(nullptr);
  LoadComponentFromText(text, *read);
  ASSERT_EQ(read->GetInternalSkins().GetCount(), 2);
  const TsStoredSkin& back = *read->GetInternalSkins().GetItem(0);
  EXPECT_EQ(back.Author, L"Someone");
  EXPECT_EQ(back.Shadow1Blur, -1);
  EXPECT_EQ(back.BorderColor, clFuchsia);
  EXPECT_TRUE(back.GetPackedData().GetBytes().empty());
  EXPECT_EQ(read->GetInternalSkins().GetItem(1)->GetPackedData().GetSize(),
            static_cast<int64_t>(HarbourSkin().size()));
  EXPECT_EQ(read->GetInternalSkins().IndexOf(L"data"), -1);

  read->SetActive(true);
  read->SetSkinName(L"Data");
  const TsGeneralData& button = read->GetSections().at(read->FindSection(L"BUTTON"));
  EXPECT_EQ(button.Color, clTeal);
  EXPECT_EQ(button.FontColor, (TsFontColors{255, -1, -1, -1, 65280}));
  EXPECT_EQ(button.GradientArray.size(), 1u);
  const TsMaskData& border = read->GetImages().at(read->FindImageByName(L"BUTTON", L"BORDERSMASK"));
  EXPECT_EQ(border.ImageCount, 3);
  EXPECT_EQ(border.WL, 1);
  EXPECT_EQ(read->GetSkinData().Author, L"Someone");
  read->SetSkinName(L"Packed");
  EXPECT_GE(read->FindSection(L"SCROLLSLIDERV"), 0);
}

TEST_F(SkinLoadingTest, AStoredSkinCopiesWhatItIsGiven) {
  const Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  TsStoredSkin& stored = *manager->GetInternalSkins().Add();
  TsStoredSkin& other = *manager->GetInternalSkins().Add();
  other.GetMasterBitmap().SetSize(8, 4);
  stored.SetMasterBitmap(other.GetMasterBitmap());
  EXPECT_NE(&stored.GetMasterBitmap(), &other.GetMasterBitmap());
  EXPECT_EQ(stored.GetMasterBitmap().GetWidth(), 8);
  // The items have no copying of their own, so only an empty collection can be given.
  stored.SetImages(other.GetImages());
  other.GetGeneralData().Add();
  EXPECT_THROW(stored.SetGeneralData(other.GetGeneralData()), EConvertError);
  EXPECT_EQ(other.GetGeneralData().GetCount(), 1);

  // The manager's stored skins change only through the collection itself.
  const Owned<TsSkinManager> elsewhere = New<TsSkinManager>(nullptr);
  manager->SetInternalSkins(elsewhere->GetInternalSkins());
  EXPECT_EQ(manager->GetInternalSkins().GetCount(), 2);
}

TEST_F(SkinLoadingTest, AFormPlacesAManagerByItsClassName) {
  const Owned<TForm> form = New<TForm>(nullptr);
  auto* manager = NewIn<TsSkinManager>(form.get());
  manager->SetName(L"Skins");
  manager->SetActive(false);
  manager->SetHueOffset(30);
  // A class list stored empty takes its default again; one with another name keeps only that.
  manager->GetThirdParty().SetListText(1, L"");
  manager->GetThirdParty().SetListText(2, L"TMyButton");
  const std::wstring text = ComponentToText(*form);
  EXPECT_NE(text.find(L"TsSkinManager"), std::wstring::npos);
  const Owned<TForm> copy = New<TForm>(nullptr);
  LoadComponentFromText(text, *copy);
  const auto* read = dynamic_cast<TsSkinManager*>(copy->FindComponent(L"Skins"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetHueOffset(), 30);
  EXPECT_FALSE(read->GetActive());
  EXPECT_EQ(read->GetThirdList(1).GetLines(), std::vector<std::wstring>{L"TButton"});
  EXPECT_EQ(read->GetThirdList(2).GetLines(), std::vector<std::wstring>{L"TMyButton"});

  // Its skin is loaded once all of it has been read, whatever the order of the properties.
  manager->SetSkinName(L"Stored");
  const Owned<TStringList> common = New<TStringList>();
  common->SetText(L"[MYPANEL]\r\nCOLOR=255\r\n");
  manager->SetCommonSections(*common);
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"Stored";
  stored->GetPackedData().WriteBytes(HarbourSkin());
  manager->SetActive(true);
  ASSERT_TRUE(manager->GetSkinData().Active);
  const Owned<TForm> again = New<TForm>(nullptr);
  LoadComponentFromText(ComponentToText(*form), *again);
  const auto* loaded = dynamic_cast<TsSkinManager*>(again->FindComponent(L"Skins"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->GetSkinData().Active);
  EXPECT_EQ(loaded->GetSkinName(), L"Stored");
  EXPECT_GE(loaded->FindSection(L"MYPANEL"), 0);
  EXPECT_GE(loaded->FindSection(L"BUTTON"), 0);
}

TEST_F(SkinLoadingTest, WithoutASkinTheManagerEndsInactive) {
  TsSkinManager& manager = Loaded(L"Nothing");
  EXPECT_FALSE(manager.GetActive());
  EXPECT_FALSE(manager.GetSkinData().Active);
  EXPECT_TRUE(manager.GetSections().empty());
  EXPECT_EQ(manager.GetMasterBitmap(), nullptr);
}

TEST_F(SkinLoadingTest, ClassListsAndAnimationsHaveTheirDefaults) {
  TsSkinManager& manager = Manager();
  EXPECT_EQ(manager.GetThirdParty().GetListText(1), L"TButton");
  EXPECT_EQ(manager.GetThirdList(0).GetCount(), 9);
  EXPECT_EQ(manager.GetThirdList(10).Get(0), L" ");
  manager.GetThirdParty().SetListText(1, L"");
  manager.GetThirdParty().SetListText(2, L"TMyButton");
  manager.UpdateThirdNames(false);
  EXPECT_EQ(manager.GetThirdParty().GetListText(1), L"TButton");
  EXPECT_EQ(manager.GetThirdList(2).Get(0), L"TMyButton");
  manager.UpdateThirdNames(true);
  EXPECT_EQ(manager.GetThirdList(2).Get(0), L"TBitBtn");
  EXPECT_EQ(manager.GetThirdParty().GetListText(17), L"");
  EXPECT_EQ(manager.GetAnimEffects().GetSkinChanging().Time, 100);
  EXPECT_EQ(manager.GetAnimEffects().GetFormShow().Time, 0);
  EXPECT_TRUE(manager.GetAnimEffects().GetDialogShow().Active);
  EXPECT_EQ(manager.GetAnimEffects().GetButtons().Manager, &manager);
  EXPECT_EQ(manager.GetSkinDirectory(), FFolder.Path());
  EXPECT_EQ(New<TsSkinManager>(nullptr)->GetSkinDirectory(), L"c:\\Skins");
}

TEST_F(SkinLoadingTest, SkinDirectoriesAreFoundFromTheProgramsFolder) {
  TsSkinManager& manager = Manager();
  const std::wstring program = ExtractFilePath(ProgramFileName());
  const std::wstring parent = ExtractFilePath(program.substr(0, program.size() - 1));
  const std::pair<std::wstring_view, std::wstring> cases[] = {
      {L"..\\Skins", parent + L"Skins"},
      {L"Skins", program + L"Skins"},
      {L".\\Skins", program + L"Skins"},
      {L"D:\\Skins", L"D:\\Skins"},
      {L"\\\\server\\share", L"\\\\server\\share"},
  };
  for (const auto& [directory, full] : cases) {
    manager.SetSkinDirectory(directory);
    EXPECT_EQ(manager.GetFullSkinDirectory(), full) << std::wstring(directory);
  }
}

TEST(SkinDirectoryTest, IsMadeAbsoluteAgainstTheProgramsFolder) {
  const struct {
    std::wstring_view Directory, Program, Full;
  } cases[] = {
      {L"..\\Skins", L"C:\\App\\Bin\\", L"C:\\App\\Skins"},
      {L"Skins", L"C:\\App\\Bin\\", L"C:\\App\\Bin\\Skins"},
      {L"./Skins", L"C:\\App\\Bin\\", L"C:\\App\\Bin\\Skins"},
      {L"D:\\Skins", L"C:\\App\\Bin\\", L"D:\\Skins"},
      {L"\\\\server\\share", L"C:\\App\\Bin\\", L"\\\\server\\share"},
      // A program at a drive's root has no folder above it.
      {L"..\\Skins", L"C:\\", L"C:\\Skins"},
      {L"..\\Skins", L"C:\\Bin\\", L"C:\\Skins"},
  };
  for (const auto& [directory, program, full] : cases) {
    EXPECT_EQ(FullSkinDirectory(directory, program), full)
        << std::wstring(directory) << " from " << std::wstring(program);
  }
}

// The options file and the master bitmap of the library's skin, damaged and packed again, so that
// the damage reaches the loader past zlib's checksums.
TEST_F(SkinLoadingTest, DamagedSkinsLoadOrRaise) {
  TacSkinConvertor reader;
  const TBytes harbour = HarbourSkin();
  TViewStream skin(harbour);
  reader.Unpack(skin);
  const std::string options = AsText(reader.Options->GetBytes());
  const std::string master = AsText(reader.Files.at(0).Data->GetBytes());
  const auto load = [&](const std::string& damagedOptions, const std::string& damagedMaster) {
    const Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
    TsStoredSkin* stored = manager->GetInternalSkins().Add();
    stored->GetPackedData().WriteBytes(
        PackedSkin({{"Options.dat", damagedOptions}, {"MASTER.BMP", damagedMaster}}));
    try {
      manager->SetSkinName(L"");
      manager->UpdateStdIndexes();
    } catch (const Exception&) {
    }
  };
  FeedDamagedCopies(std::wstring(options.begin(), options.end()), 150,
                    [&](const std::wstring& damaged) { load(WideToAnsi(damaged), master); });
  FeedDamagedCopies(TViewStream(master).ReadRest(), 60,
                    [&](const TBytes& damaged) { load(options, AsText(damaged)); });
}

}  // namespace
}  // namespace trovana::skin
