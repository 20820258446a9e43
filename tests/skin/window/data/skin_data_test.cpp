#include <gmock/gmock.h>

#include "tests/support/dialogs.h"
#include "tests/support/mutator.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/skin/window/archive/quick_ini.h"
#include "trovana/skin/window/archive/skin_reader.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

std::span<const uint8_t> SlateArchive() { return TResourceStream(L"winskin_slate").GetBytes(); }

// The skin of an unpacked archive, read from its description as a skin data component does.
Skin SkinOfArchive(const TSkinReader& reader) {
  TMemoryStream description;
  std::wstring name;
  reader.FindFile(L".ini", description, name);
  TQuickIni ini;
  ini.LoadFromStream(description);
  return Skin::Load(reader, ini);
}

Owned<TSkinData> LoadedSkinData(std::span<const uint8_t> archive) {
  auto data = New<TSkinData>(nullptr);
  data->LoadSkinStream(archive);
  return data;
}

// A member of the archive: a picture of 60 x 20 pixels in one colour, but for its left column.
std::string PictureMember(TColor color, TColor leftColumn) {
  const auto bitmap = New<TBitmap>(60, 20, pf24bit);
  TCanvas& canvas = bitmap->GetCanvas();
  canvas.GetBrush().SetColor(color);
  canvas.FillRect(bitmap->GetBounds());
  canvas.GetBrush().SetColor(leftColumn);
  canvas.FillRect({0, 0, 1, 20});
  TMemoryStream picture;
  bitmap->SaveToStream(picture);
  return std::string(AsChars(picture.GetBytes()));
}

// A skin read from an unpacked archive that holds this description and two pictures of 60 x 20
// pixels: "p.bmp", black with a white left column, and "q.bmp", blue.
Skin SkinOfDescription(std::string_view description) {
  const std::string members[] = {PictureMember(clBlack, clWhite), PictureMember(clBlue, clBlue),
                                 std::string(description)};
  constexpr std::string_view kNames = "p.bmp\r\nq.bmp\r\nlook.ini\r\n";
  constexpr uint32_t kUnpackedFormat = 20000;
  TMemoryStream image;
  for (const uint32_t value : {kUnpackedFormat, static_cast<uint32_t>(kNames.size()), 0u, 0u})
    image.WriteValue<uint32_t>(value);
  image.WriteChars(kNames);
  for (const std::string& member : members)
    image.WriteValue<uint32_t>(static_cast<uint32_t>(member.size()));
  for (const std::string& member : members) image.WriteChars(member);
  image.SetPosition(0);
  TSkinReader reader;
  EXPECT_TRUE(reader.LoadUnpacked(image));
  return SkinOfArchive(reader);
}

class SkinDataTest : public testing::Test {
 protected:
  void TearDown() override { FreeSkinManager(); }
};

TEST_F(SkinDataTest, TheSkinSurvivesPacking) {
  TResourceStream archive(L"winskin_slate");
  TResourceStream image(L"slateimage");
  TSkinReader packed, unpacked;
  ASSERT_TRUE(packed.LoadFromStream(archive));
  ASSERT_TRUE(unpacked.LoadUnpacked(image));
  EXPECT_EQ(packed.GetCount(), unpacked.GetCount());
  for (const wchar_t* name : {L"top.bmp", L"left.bmp", L"close.bmp", L"arrows.bmp", L"slate.ini"}) {
    TMemoryStream fromPacked, fromUnpacked;
    packed.GetFile(name, fromPacked);
    unpacked.GetFile(name, fromUnpacked);
    EXPECT_GT(fromPacked.GetSize(), 0) << name;
    EXPECT_TRUE(std::ranges::equal(fromPacked.GetBytes(), fromUnpacked.GetBytes())) << name;
  }
}

// The program's form carries its skin: the archive is stored with the component and read back.
TEST_F(SkinDataTest, TheArchiveTravelsInTheFormData) {
  const auto data = LoadedSkinData(SlateArchive());
  const std::wstring text = ComponentToText(*data);
  EXPECT_NE(text.find(L"SkinStream = {"), std::wstring::npos);

  const auto copy = New<TSkinData>(nullptr);
  LoadComponentFromText(text, *copy);
  ASSERT_TRUE(copy->IsReady());
  EXPECT_TRUE(std::ranges::equal(copy->GetSkinStream().GetBytes(), SlateArchive()));
  EXPECT_EQ(copy->GetSkin().SkinName, L"Slate");
  EXPECT_EQ(copy->GetSkin().Left.FrameSize(), TSize(5, 45));
}

TEST_F(SkinDataTest, ReadsEveryObjectOfTheSkin) {
  const auto data = LoadedSkinData(SlateArchive());
  ASSERT_TRUE(data->IsReady());
  const Skin& skin = data->GetSkin();
  EXPECT_EQ(skin.SkinName, L"Slate");
  // Side by side for the sides, one above the other for the top and the bottom.
  EXPECT_EQ(skin.Left.FrameSize(), TSize(5, 45));
  EXPECT_EQ(skin.Top.Bitmap->GetHeight() / skin.Top.Frame, 28);
  EXPECT_EQ(skin.Left.Margins(), TRect(0, 28, 0, 5));
  EXPECT_FALSE(skin.Top.Tile);
  EXPECT_TRUE(skin.Left.Trans);

  const TDataSkinObject* objects[] = {&skin.MenuBar,
                                      &skin.MenuItem,
                                      &skin.MenuBackground,
                                      &skin.Buttons,
                                      &skin.GroupBox,
                                      &skin.GroupBoxEdge,
                                      &skin.Tabs,
                                      &skin.TabPane,
                                      &skin.Progress,
                                      &skin.ProgressChunk,
                                      &skin.StatusBarEdges,
                                      &skin.ToolBars,
                                      &skin.Headerbar,
                                      &skin.ComboButton,
                                      &skin.SunkEdge,
                                      &skin.ExtraImages,
                                      &skin.Scrollbar,
                                      &skin.HorzScroll,
                                      &skin.VertScrollThumb,
                                      &skin.ThumbHorz,
                                      &skin.ThumbDown,
                                      &skin.UpDownHorz,
                                      &skin.UpDownVert,
                                      &skin.Track,
                                      &skin.TrackVert,
                                      &skin.ComboxArrow};
  for (const TDataSkinObject* object : objects) {
    EXPECT_TRUE(object->HasPicture()) << object - objects[0];
  }
  EXPECT_FALSE(skin.Buttons.CheckBitmap->IsEmpty());
  EXPECT_FALSE(skin.Buttons.RadioBitmap->IsEmpty());
  EXPECT_EQ(skin.Buttons.CheckButtonFrame, 4);
  EXPECT_EQ(skin.ComboButton.Style, kComposedComboStyle);
  EXPECT_FALSE(skin.UpDownVert.Bitmap2->IsEmpty());
  EXPECT_EQ(skin.Tabs.Bitmap2->GetWidth(), 20);

  // Six caption buttons and the three of a maximized MDI child.
  ASSERT_EQ(skin.SysButtons.size(), 9u);
  EXPECT_EQ(skin.SysButtons[1].Action, 0);
  EXPECT_EQ(skin.SysButtons[1].Frame, 4);
  EXPECT_EQ(skin.SysButtons.back().Xcoord, 20);
  EXPECT_EQ(skin.SysButtons.back().Bitmap->GetWidth(), 64);

  EXPECT_EQ(skin.FaceColor(), RGBColor(231, 234, 238));
  EXPECT_TRUE(skin.Colors.IsGiven(SkinColor::Menubar));
  EXPECT_EQ(skin.Colors[SkinColor::Caption], skin.Top.Bitmap->GetCanvas().GetPixel(21, 9));
  EXPECT_NE(data->GetDialogBrush(), nullptr);
}

// Menubar falls back on the skin's own ButtonFace; the numbered sections keep the description's
// order whatever their case, and absent custom colours are white.
TEST_F(SkinDataTest, TheColourTableReadsItsThreeParts) {
  const Skin skin = SkinOfDescription(
      "[Colour7]\r\ncolor=1 2 3\r\n[Colours]\r\nButtonFace=10,20,30\r\nHilight= 4 5 6 \r\n"
      "[COLOURX]\r\n[colour0]\r\ncolor=0 0 255\r\n[Customcolors]\r\nColor3=7 8 9\r\n");
  EXPECT_EQ(skin.FaceColor(), RGBColor(10, 20, 30));
  EXPECT_EQ(skin.Colors[SkinColor::Menubar], RGBColor(10, 20, 30));
  EXPECT_FALSE(skin.Colors.IsGiven(SkinColor::Menubar));
  EXPECT_TRUE(skin.Colors.IsGiven(SkinColor::Hilight));
  EXPECT_EQ(skin.Colors[SkinColor::Hilight], RGBColor(4, 5, 6));
  EXPECT_EQ(skin.Colors[SkinColor::MenuText], clMenuText);
  EXPECT_FALSE(skin.Colors.IsGiven(SkinColor::MenuText));
  EXPECT_THAT(skin.Colors.SectionColors,
              testing::ElementsAre(RGBColor(1, 2, 3), clWindowText, RGBColor(0, 0, 255)));
  ASSERT_EQ(skin.Colors.CustomColors.size(), 10u);
  for (int number = 0; number < 10; ++number) {
    EXPECT_EQ(skin.Colors.CustomColors[number], number == 3 ? RGBColor(7, 8, 9) : clWhite)
        << number;
  }
}

// The gradient runs from the skin's face colour towards its caption colour, which is the skin's
// own and not that of whatever was read before.
TEST_F(SkinDataTest, TheToolbarGradientFollowsItsOwnCaption) {
  const Skin dark = SkinOfDescription("[Personality]\r\nTop=p.bmp\r\n");
  const Skin blue = SkinOfDescription("[Personality]\r\nTop=q.bmp\r\n");
  ASSERT_EQ(dark.Colors[SkinColor::Caption], clBlack);
  ASSERT_EQ(blue.Colors[SkinColor::Caption], clBlue);
  const auto pixel = [](const Skin& skin, bool bottom) {
    TBitmap& gradient = *skin.Toolbar.Bitmap;
    return ColorToRGB(gradient.GetCanvas().GetPixel(0, bottom ? gradient.GetHeight() - 1 : 0));
  };
  EXPECT_EQ(pixel(dark, false), pixel(blue, false));
  const COLORREF darkBottom = pixel(dark, true);
  const COLORREF blueBottom = pixel(blue, true);
  const int darkRed = GetRValue(darkBottom), darkBlue = GetBValue(darkBottom);
  const int blueRed = GetRValue(blueBottom), blueBlue = GetBValue(blueBottom);
  EXPECT_EQ(darkRed, darkBlue);  // Grey, from a black caption.
  EXPECT_GT(blueBlue, blueRed + 50);
}

// The combo button's second picture, drawn where the button is on the left, is its mirror image;
// without a picture to mirror, what the second key names stays.
TEST_F(SkinDataTest, TheComboButtonsSecondPictureIsItsMirrorImage) {
  const Skin skin = SkinOfDescription("[ComboButton]\r\nImage=p.bmp\r\n");
  TCanvas& mirror = skin.ComboButton.Bitmap2->GetCanvas();
  EXPECT_EQ(skin.ComboButton.Bitmap->GetCanvas().GetPixel(0, 5), clWhite);
  EXPECT_EQ(mirror.GetPixel(59, 5), clWhite);
  EXPECT_EQ(mirror.GetPixel(0, 5), clBlack);

  const Skin unmirrored = SkinOfDescription("[ComboButton]\r\nImage=none.bmp\r\n****=q.bmp\r\n");
  EXPECT_FALSE(unmirrored.ComboButton.HasPicture());
  EXPECT_EQ(unmirrored.ComboButton.Bitmap2->GetWidth(), 60);
}

// Each kind of section has its own keys and its own reading of them.
TEST_F(SkinDataTest, EachKindOfSectionReadsItsOwnKeys) {
  const Skin skin = SkinOfDescription(
      "[Personality]\r\nTop=p.bmp\r\nTopTopHeight=70\r\nTopBotHeight=90\r\nTopStretch=5\r\n"
      "Left=p.bmp\r\nLeftTopHeight=3\r\nLeftBotHeight=4\r\nLeftStretch=0\r\nLeftFrame=2\r\n"
      "ActiveTextR=1\r\nActiveTextG=2\r\nActiveTextB=3\r\nInActiveTextR=9\r\nInActiveTextG=9\r\n"
      "[Progress]\r\nBitmap=p.bmp\r\nTile=2\r\nNormalColour=5\r\nLeftWidth=6\r\n"
      "[GroupBoxEdge]\r\nImage=p.bmp\r\nTile=2\r\nNormalColour=5\r\n"
      "[GroupBox]\r\nImage=p.bmp\r\nFrame=3\r\nBackgroundLeftShift=7\r\nBackgroundAlignment=1\r\n"
      "[Tabs]\r\nImage=p.bmp\r\nBorder=p.bmp\r\nFrame=2\r\n"
      "[UpDown.Horz]\r\nImage=p.bmp\r\n"
      "[Buttons]\r\nCheckButton=p.bmp\r\nRadioButton=p.bmp\r\nRadioButtonFrame=3\r\n");

  EXPECT_EQ(skin.Top.Margins(), TRect(70, 0, 90, 0));
  EXPECT_FALSE(skin.Top.Tile);  // Any stretch from 1 up stretches.
  EXPECT_EQ(skin.Left.Margins(), TRect(0, 3, 0, 4));
  EXPECT_TRUE(skin.Left.Tile);
  EXPECT_EQ(skin.Left.Frame, 2);
  EXPECT_EQ(skin.Title.ActiveText, RGBColor(1, 2, 3));
  EXPECT_EQ(skin.Title.InActiveText, clNone);  // Its blue is missing.

  // A bitmap object reads no colours, and a Tile of 2 tiles; an image object's stretches.
  EXPECT_TRUE(skin.Progress.Tile);
  EXPECT_EQ(skin.Progress.NormalColour, -1);
  EXPECT_EQ(skin.Progress.LeftWidth, 6);
  EXPECT_EQ(skin.Progress.Frame, 2);
  EXPECT_FALSE(skin.GroupBoxEdge.Tile);
  EXPECT_EQ(skin.GroupBoxEdge.NormalColour, 5);

  // Frame counts are fixed for these, whatever the section says.
  EXPECT_EQ(skin.GroupBox.Frame, 1);
  EXPECT_EQ(skin.GroupBox.BackgroundLeftShift, 7);
  EXPECT_EQ(skin.GroupBox.BackgroundAlignment, 1);
  EXPECT_EQ(skin.Tabs.Frame, 5);
  EXPECT_EQ(skin.Tabs.Bitmap2->GetWidth(), 60);
  EXPECT_TRUE(skin.UpDownHorz.Bitmap2->IsEmpty());  // No second picture was named.
  EXPECT_EQ(skin.UpDownHorz.Frame, 8);

  // Without a count, a strip 20 high is cut into squares of 16, but into no fewer than four.
  EXPECT_EQ(skin.Buttons.CheckButtonFrame, 4);
  EXPECT_EQ(skin.Buttons.RadioButtonFrame, 3);
  EXPECT_EQ(skin.Buttons.RadioBitmap->GetWidth(), 60);
}

TEST_F(SkinDataTest, HasTheDefaultsOfANewComponent) {
  const auto data = New<TSkinData>(nullptr);
  EXPECT_FALSE(data->IsReady());
  EXPECT_EQ(data->GetDisableTag(), 99);
  EXPECT_EQ(data->GetOptions(), TSkinOptions({xoPreview, xoToolbarBK}));
  EXPECT_FALSE(data->GetSkinControls().Contains(xcMenuItem));
  EXPECT_TRUE(data->GetSkinControls().Contains(xcSystemMenu));
  EXPECT_EQ(data->GetSkin3rd().GetCount(), 118);
  EXPECT_EQ(data->GetSkin3rd().Get(0), L"TCategoryButtons=scrollbar");
  EXPECT_EQ(data->GetVersion(), L"5.14.12.20");
  EXPECT_EQ(data->GetSkinStore(), L"(none)");
}

TEST_F(SkinDataTest, LoadingAtRunTimeRegistersWithTheManager) {
  const auto data = LoadedSkinData(SlateArchive());
  data->SetSkinControls(TSkinControlTypes::All());
  data->Loaded();
  ASSERT_NE(SkinManager(), nullptr);
  // The frames are skinned, and so the menu items are not.
  EXPECT_FALSE(data->GetSkinControls().Contains(xcMenuItem));
  EXPECT_FALSE(SkinManager()->GetEnabled());
  data->SetActive(true);
  EXPECT_TRUE(SkinManager()->GetEnabled());
  EXPECT_EQ(SkinManager()->GetState(), TSkinManage::kRunning);
}

TEST_F(SkinDataTest, DecidesWhichWindowsAreSkinned) {
  const auto data = New<TSkinData>(nullptr);
  const struct {
    const wchar_t* ClassName;
    bool FastReport;
    bool Skinned;
  } cases[] = {{L"TForm1", false, true},
               {L"SysMonthCal32", false, false},
               {L"TfrmMain", false, true},
               {L"TfrmMain", true, false}};
  for (const auto& [name, fastReport, skinned] : cases) {
    data->SetSkinControls(fastReport ? TSkinControlTypes::All() : TSkinControlTypes());
    bool doSkin = true;
    data->CanSkinForm(nullptr, name, doSkin);
    EXPECT_EQ(doSkin, skinned) << name << " " << fastReport;
  }
  data->OnFormSkin = [](TObject*, const std::wstring& name, bool& doSkin) {
    doSkin = name == L"SysMonthCal32";
  };
  bool doSkin = false;
  data->CanSkinForm(nullptr, L"SysMonthCal32", doSkin);
  EXPECT_TRUE(doSkin);
}

TEST_F(SkinDataTest, AMissingFileChangesNothing) {
  const auto data = LoadedSkinData(SlateArchive());
  data->SetSkinFile(L"C:\\no such folder\\none.skn");
  EXPECT_FALSE(data->IsReady());
  EXPECT_EQ(data->GetSkinFile(), L"C:\\no such folder\\none.skn");
  EXPECT_FALSE(data->GetSkinStream().GetBytes().empty());
}

TEST_F(SkinDataTest, DamagedSkinsAreReadOrRefused) {
  // The start, which holds the format number, is spared, since damage there is shown to the
  // user.
  constexpr size_t kSpared = 16;
  const auto archive = SlateArchive();
  test::FeedDamagedCopies(archive.subspan(kSpared), 60, [archive](TBytes bytes) {
    bytes.insert(bytes.begin(), archive.begin(), archive.begin() + kSpared);
    const auto data = LoadedSkinData(bytes);
    if (data->IsReady()) {
      EXPECT_NE(data->GetDialogBrush(), nullptr);
    }
  });
  const auto image = TResourceStream(L"slateimage").GetBytes();
  test::FeedDamagedCopies(image.subspan(4), 60, [image](TBytes bytes) {
    bytes.insert(bytes.begin(), image.begin(), image.begin() + 4);
    TMemoryStream damaged(std::move(bytes));
    TSkinReader reader;
    if (reader.LoadUnpacked(damaged)) SkinOfArchive(reader);
  });
}

}  // namespace
}  // namespace trovana::winskin
