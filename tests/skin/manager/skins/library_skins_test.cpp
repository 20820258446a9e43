#include <gtest/gtest.h>

#include <set>

#include "tests/skin/manager/skins/library_skins.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/skin/manager/adapters/window_adapter.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/skin_provider.h"

namespace trovana::skin {
namespace {

using namespace test;

// Every section that the library looks up by name.
constexpr const wchar_t* kSections[] = {
    L"GLOBALINFO",
    L"FORM",
    L"FORMTITLE",
    L"DIALOG",
    L"MENULINE",
    L"MDIAREA",
    L"MAINMENU",
    L"MENUITEM",
    L"ICOLINE",
    L"EXTRALINE",
    L"DIVIDER",
    L"DIVIDERV",
    L"BUTTON",
    L"SPEEDBUTTON",
    L"SPEEDBUTTON_SMALL",
    L"TOOLBUTTON",
    L"TOOLBAR",
    L"BAR",
    L"BARTITLE",
    L"DRAGBAR",
    L"EDIT",
    L"COMBOBOX",
    L"COMBOBTN",
    L"CHECKBOX",
    L"RADIOBUTTON",
    L"PANEL",
    L"PANEL_LOW",
    L"GROUPBOX",
    L"PAGECONTROL",
    L"PAGECONTROLLEFT",
    L"PAGECONTROLRIGHT",
    L"PAGECONTROLBOTTOM",
    L"TABSHEET",
    L"TABTOP",
    L"TABBOTTOM",
    L"TABLEFT",
    L"TABRIGHT",
    L"SCROLLBTNTOP",
    L"SCROLLBTNBOTTOM",
    L"SCROLLBTNLEFT",
    L"SCROLLBTNRIGHT",
    L"SCROLLSLIDERH",
    L"SCROLLSLIDERV",
    L"SCROLLBAR1H",
    L"SCROLLBAR1V",
    L"SCROLLBAR2H",
    L"SCROLLBAR2V",
    L"COLHEADER",
    L"STATUSBAR",
    L"GAUGE",
    L"TRACKBAR",
    L"SPLITTER",
    L"UPDOWNBTN",
    L"WEBBUTTON",
};

struct ImageName {
  const wchar_t* Section;
  const wchar_t* Name;
};

// Every image that the library looks up by name, found in the section or one of its parents.
constexpr ImageName kImages[] = {
    {L"GLOBALINFO", L"BICONMIN"},       {L"GLOBALINFO", L"BICONMAX"},
    {L"GLOBALINFO", L"BICONNORM"},      {L"GLOBALINFO", L"BICONCLOSE"},
    {L"GLOBALINFO", L"BICONHELP"},      {L"GLOBALINFO", L"SICONMIN"},
    {L"GLOBALINFO", L"SICONMAX"},       {L"GLOBALINFO", L"SICONNORM"},
    {L"GLOBALINFO", L"SICONCLOSE"},     {L"GLOBALINFO", L"SICONHELP"},
    {L"GLOBALINFO", L"CHECK"},          {L"GLOBALINFO", L"GRIPIMAGE"},
    {L"GLOBALINFO", L"TITLEBUTTON"},    {L"GLOBALINFO", L"BOXCHECKED"},
    {L"GLOBALINFO", L"BOXUNCHECKED"},   {L"GLOBALINFO", L"BOXGRAYED"},
    {L"GLOBALINFO", L"RADIOCHECKED"},   {L"GLOBALINFO", L"RADIOUNCHECKED"},
    {L"GLOBALINFO", L"RADIOGRAYED"},    {L"GLOBALINFO", L"SMALLCHECKED"},
    {L"GLOBALINFO", L"SMALLUNCHECKED"}, {L"GLOBALINFO", L"SMALLGRAYED"},
    {L"FORM", L"BORDERSMASK"},          {L"FORM", L"TITLEBAR"},
    {L"DIALOG", L"BORDERSMASK"},        {L"DIALOG", L"TITLEBAR"},
    {L"FORMTITLE", L"BORDERSMASK"},     {L"FORMTITLE", L"IMGTOPLEFT"},
    {L"FORMTITLE", L"IMGTOPRIGHT"},     {L"MAINMENU", L"BORDERSMASK"},
    {L"MENUITEM", L"BORDERSMASK"},      {L"DIVIDER", L"BORDERSMASK"},
    {L"DIVIDERV", L"BORDERSMASK"},      {L"BUTTON", L"BORDERSMASK"},
    {L"SPEEDBUTTON", L"BORDERSMASK"},   {L"TOOLBUTTON", L"BORDERSMASK"},
    {L"UPDOWNBTN", L"BORDERSMASK"},     {L"EDIT", L"BORDERSMASK"},
    {L"COMBOBOX", L"BORDERSMASK"},      {L"COMBOBOX", L"GLYPHMASK"},
    {L"COMBOBTN", L"BORDERSMASK"},      {L"COMBOBTN", L"PATTERN"},
    {L"COMBOBTN", L"HOTPATTERN"},       {L"PANEL", L"BORDERSMASK"},
    {L"PANEL_LOW", L"BORDERSMASK"},     {L"GROUPBOX", L"BORDERSMASK"},
    {L"PAGECONTROL", L"BORDERSMASK"},   {L"TABTOP", L"BORDERSMASK"},
    {L"TABBOTTOM", L"BORDERSMASK"},     {L"TABLEFT", L"BORDERSMASK"},
    {L"TABRIGHT", L"BORDERSMASK"},      {L"COLHEADER", L"BORDERSMASK"},
    {L"GAUGE", L"BORDERSMASK"},         {L"STATUSBAR", L"STATUSPANELMASK"},
};

// Each scroll-bar part has a border, a texture for rest and one for hot; buttons and thumbs a
// glyph as well.
constexpr const wchar_t* kScrollParts[] = {
    L"SCROLLBTNTOP",  L"SCROLLBTNBOTTOM", L"SCROLLBTNLEFT", L"SCROLLBTNRIGHT", L"SCROLLSLIDERH",
    L"SCROLLSLIDERV", L"SCROLLBAR1H",     L"SCROLLBAR1V",   L"SCROLLBAR2H",    L"SCROLLBAR2V",
};

class LibrarySkinsTest : public testing::TestWithParam<const wchar_t*> {
 protected:
  void SetUp() override {
    StartSkinManager(FStartup);
    FManager = ManagerWithLibrarySkins(GetParam());
    ASSERT_TRUE(FManager->GetSkinData().Active);
    ASSERT_EQ(FManager->GetSkinName(), GetParam());
  }

  // The image, which must lie inside the picture it is cut from and have frames of some size.
  void ExpectImage(std::wstring_view section, std::wstring_view name) {
    const TsSkinManager& manager = *FManager;
    const int index = manager.FindImage(manager.FindSection(section), section, name);
    ASSERT_GE(index, 0) << std::wstring(section) << " " << std::wstring(name);
    const TsMaskData& image = manager.GetImages()[index];
    const TBitmap* source = image.Source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(image.MR.Left >= 0 && image.MR.Top >= 0 && image.MR.Right <= source->GetWidth() &&
                image.MR.Bottom <= source->GetHeight() && !image.MR.IsEmpty())
        << std::wstring(section) << " " << std::wstring(name);
    const TPoint frame = manager.ImageFrameSize(index);
    EXPECT_TRUE(frame.X > 0 && frame.Y > 0) << std::wstring(section) << " " << std::wstring(name);
  }

  Startup FStartup;
  Owned<TsSkinManager> FManager;
};

TEST_P(LibrarySkinsTest, HasEverySectionAndImageThatTheLibraryReads) {
  for (const wchar_t* section : kSections) EXPECT_GE(FManager->FindSection(section), 0) << section;
  for (const auto& [section, name] : kImages) ExpectImage(section, name);
  for (const wchar_t* part : kScrollParts) {
    for (const wchar_t* name : {L"BORDERSMASK", L"PATTERN", L"HOTPATTERN"}) ExpectImage(part, name);
    if (std::wstring_view(part).starts_with(L"SCROLLBAR")) continue;
    ExpectImage(part, L"GLYPHMASK");
  }
}

TEST_P(LibrarySkinsTest, TexturesAreShownAndPatternsArePictures) {
  const TsSkinManager& manager = *FManager;
  const TacStdIndexes& indexes = manager.GetStdIndexes();
  // The textures that stand for the backgrounds of parts, each painted wholly where it is read.
  for (const int texture :
       std::initializer_list<int>{indexes.ComboBtnPattern, indexes.ComboBtnHotPattern,
                                  indexes.ScrollBtnTopPattern, indexes.ScrollBtnRightHotPattern,
                                  indexes.ScrollSliderHPattern, indexes.ScrollSliderVHotPattern,
                                  indexes.ScrollBar1HPattern, indexes.ScrollBar2VHotPattern}) {
    ASSERT_GE(texture, 0);
    const TsMaskData& image = manager.GetImages()[texture];
    EXPECT_EQ(image.ImgType, itisaTexture);
    EXPECT_EQ(image.MaskType, 0);
    const TsGeneralData& section = manager.GetSections()[manager.FindSection(image.SectionName)];
    EXPECT_EQ(section.ImagePercent, 100) << image.SectionName;
    EXPECT_EQ(section.HotImagePercent, 100) << image.SectionName;
  }

  // The title and the multiple-document area are covered by JPEG pictures large enough to stay
  // patterns, which their sections show wholly.
  for (const auto& [section, name] : {ImageName{L"FORMTITLE", L"PATTERN"},
                                      {L"FORMTITLE", L"HOTPATTERN"},
                                      {L"MDIAREA", L"PATTERN"}}) {
    const int index = manager.FindSection(section);
    const int pattern = manager.FindPattern(index, section, name);
    ASSERT_GE(pattern, 0) << section << " " << name;
    const TJPEGImage* picture = manager.GetPatterns()[pattern].Image.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(picture->GetWidth() * picture->GetHeight(), 90000);
    EXPECT_EQ(manager.FindImage(index, section, name), -1) << section << " " << name;
    EXPECT_EQ(manager.GetSections()[index].ImagePercent, 100) << section;
  }
}

// An MDI form skinned through its provider by one of the library's skins.
class LibrarySkinsOnAnMDIFormTest : public trovana::test::WindowTest,
                                    public testing::WithParamInterface<const wchar_t*> {
 protected:
  void SetUp() override {
    StartSkinManager(FStartup);
    FManager = ManagerWithLibrarySkins(GetParam());
    ASSERT_TRUE(FManager->GetSkinData().Active);
    // The form gets its provider from the test, not from the dialog hook.
    FManager->SetSkinningRules({srThirdParty});
  }
  void TearDown() override { FFrame.reset(); }

  // The frame's client window as it erases itself, with the frame's provider of `section`.
  Owned<TBitmap> ErasedClient(std::wstring_view section) {
    FFrame = New<TForm>(nullptr);
    FFrame->SetFormStyle(fsMDIForm);
    FFrame->SetBounds(40, 40, 420, 320);
    FProvider = NewIn<TsSkinProvider>(FFrame.get());
    FProvider->GetSkinData().SetSkinManager(FManager.get());
    FProvider->GetSkinData().SetSkinSection(section);
    trovana::test::ShowAndActivate(*FFrame);
    trovana::test::Pump();
    const HWND client = FFrame->GetClientHandle();
    EXPECT_NE(GetAdapterOf(client), nullptr);
    RECT size{};
    ::GetClientRect(client, &size);
    Owned<TBitmap> picture = CreateBitmap24(size.right, size.bottom);
    FillSolidRect(picture->GetCanvas().GetBareHandle(), picture->GetBounds(), clFuchsia);
    ::SendMessageW(client, WM_ERASEBKGND,
                   reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()), 0);
    return picture;
  }
  // The colours of the JPEG picture that the section's "PATTERN" names.
  std::set<COLORREF> PatternColors(std::wstring_view section) const {
    const int pattern = FManager->FindPattern(FManager->FindSection(section), section, L"PATTERN");
    if (pattern < 0) return {};
    const TJPEGImage& image = *FManager->GetPatterns()[pattern].Image;
    const Owned<TBitmap> picture = CreateBitmap24(image.GetWidth(), image.GetHeight());
    picture->GetCanvas().Draw(0, 0, &image);
    return ColorsOf(*picture);
  }
  static std::set<COLORREF> ColorsOf(const TBitmap& picture) {
    std::set<COLORREF> colors;
    for (int y = 0; y < picture.GetHeight(); ++y) {
      for (int x = 0; x < picture.GetWidth(); ++x) {
        colors.insert(ColorToRGB(picture.GetCanvas().GetPixel(x, y)));
      }
    }
    return colors;
  }

  Startup FStartup;
  Owned<TsSkinManager> FManager;
  Owned<TForm> FFrame;
  TsSkinProvider* FProvider = nullptr;
};

// The client window shows the picture of the multiple-document area only through a frame whose
// section is more than one plain colour: in the skins, the section "MDIFORM".
TEST_P(LibrarySkinsOnAnMDIFormTest, TheMDIFormSectionShowsTheAreasPicture) {
  const Owned<TBitmap> plain = ErasedClient(L"FORM");
  EXPECT_FALSE(FProvider->GetSkinData().DependsOnParent());
  EXPECT_EQ(ColorsOf(*plain), std::set{ColorToRGB(FProvider->ClientColor())});

  const Owned<TBitmap> shown = ErasedClient(L"MDIFORM");
  ASSERT_GE(FManager->FindSection(L"MDIFORM"), 0);
  EXPECT_TRUE(FProvider->GetSkinData().DependsOnParent());
  const std::set<COLORREF> colors = ColorsOf(*shown);
  const std::set<COLORREF> pattern = PatternColors(L"MDIAREA");
  EXPECT_GT(colors.size(), 20u);
  EXPECT_TRUE(std::ranges::includes(pattern, colors));
}

INSTANTIATE_TEST_SUITE_P(BothSkins, LibrarySkinsOnAnMDIFormTest,
                         testing::Values(L"Harbour", L"Dusk"), [](const auto& info) {
                           return info.index == 0 ? std::string("Harbour") : std::string("Dusk");
                         });

INSTANTIATE_TEST_SUITE_P(BothSkins, LibrarySkinsTest, testing::Values(L"Harbour", L"Dusk"),
                         [](const auto& info) {
                           return info.index == 0 ? std::string("Harbour") : std::string("Dusk");
                         });

}  // namespace
}  // namespace trovana::skin
