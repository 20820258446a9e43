#include "trovana/skin/manager/common/utilities.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <optional>

#include "tests/support/dialogs.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/message_boxes.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/images/glyph_list.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/parent_cache.h"
#include "trovana/skin/manager/provider/desktop_composition.h"

namespace trovana::skin {
namespace {

TEST(UtilitiesTest, WordsAreRunsBetweenDelimiters) {
  const TacDelimiters semicolon(L";");
  EXPECT_EQ(WordCount(L";;a;;b;", semicolon), 2);
  EXPECT_EQ(ExtractWord(2, L";;a;;b;", semicolon), L"b");
  EXPECT_EQ(WordPosition(2, L";;a;;b;", semicolon), 6u);
  EXPECT_EQ(ExtractWord(3, L";;a;;b;", semicolon), L"");
  EXPECT_EQ(WordPosition(0, L"a", semicolon), 0u);
  const TacDelimiters brackets(L" (),");
  EXPECT_EQ(ExtractWord(4, L"#(0,0,60,20)(3,1,4)", brackets), L"60");
  // A character beyond 255 never separates.
  EXPECT_EQ(WordCount(L"a\u0100b", TacDelimiters(L"\u0100")), 1);
}

TEST(UtilitiesTest, OptionsSectionsAndTheirValues) {
  const TacOptionsSections sections =
      ReadSections({L"lost=1", L"[ONE]", L"", L"; remark", L"Number=0x1F", L"Name=first",
                    L"name=second", L"Word=abc", L"[TWO]", L"Name=other"});
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].Lines.size(), 4u);
  EXPECT_EQ(ReadString(sections, L"one", L"NAME"), L"first");
  EXPECT_EQ(ReadString(sections, L"TWO", L"Number", L"none"), L"none");
  EXPECT_EQ(ReadString(sections, L"THREE", L"Name", L"none"), L"none");
  EXPECT_EQ(ReadString(sections, L"ONE", L"lost", L"none"), L"none");
  EXPECT_EQ(ReadInteger(sections, L"ONE", L"Number", 5), 31);
  EXPECT_EQ(ReadInteger(sections, L"ONE", L"Word", 5), 5);
  EXPECT_EQ(ReadInteger(sections, L"ONE", L"Missing", 7), 7);
}

TEST(UtilitiesTest, RectanglesAndFolders) {
  EXPECT_EQ(RectWidth({10, 0, 5, 0}), -5);
  EXPECT_EQ(RectWidth({10, 0, 5, 0}, true), 0);
  EXPECT_EQ(RectHeight({0, 2, 0, 9}), 7);
  EXPECT_TRUE(RectOverlaps({0, 0, 10, 10}, {9, 9, 20, 20}));
  EXPECT_FALSE(RectOverlaps({0, 0, 10, 10}, {10, 0, 20, 10}));
  EXPECT_FALSE(RectOverlaps({0, 0, 10, 10}, {5, 5, 5, 8}));

  EXPECT_EQ(NormalDir(L""), L"");
  EXPECT_EQ(NormalDir(L"C"), L"C:\\");
  EXPECT_EQ(NormalDir(L"C:/skins/"), L"C:/skins\\");
  EXPECT_EQ(NormalDir(L"C:\\skins\\"), L"C:\\skins\\");
  EXPECT_EQ(NormalDir(L"C:\\skins"), L"C:\\skins\\");
  EXPECT_EQ(ApplicationDirectory().back(), L'\\');
  EXPECT_EQ(FileIcon(ApplicationDirectory() + L"no such file.exe", 0), nullptr);
  const Owned<TIcon> icon = FileIcon(ProgramFileName(), SHGFI_SMALLICON);
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->IsEmpty());
  EXPECT_NE(CaptionFontHeight(), 0);

  const TacParentCache cache = MakeParentCache(nullptr, 3, 4);
  EXPECT_TRUE(cache.Ready);
  EXPECT_EQ(cache.FillColor, KeyColor);
  EXPECT_EQ(cache.X, 3);
}

// Whether the choices between numbers take a value of that type beside an int.
template <typename T>
constexpr bool kChoicesTake = requires(T value) {
  MaxOf(value, 0);
  MinOf(0, value);
  InRange(value, 0, 1);
  IfThenInt(true, value, 0);
};
static_assert(kChoicesTake<int> && kChoicesTake<int16_t> && kChoicesTake<uint8_t> &&
              kChoicesTake<LONG> && kChoicesTake<wchar_t>);
// A value that an int cannot hold whole is refused, not cut short.
static_assert(!kChoicesTake<unsigned> && !kChoicesTake<size_t> && !kChoicesTake<int64_t> &&
              !kChoicesTake<LPARAM> && !kChoicesTake<double>);

TEST(UtilitiesTest, SmallChoices) {
  const struct {
    int Value, Low, High;
    bool Inside;
  } ranges[] = {
      {5, 5, 9, true}, {9, 5, 9, true},  {4, 5, 9, false},   {10, 5, 9, false},
      {7, 7, 7, true}, {7, 9, 5, false}, {-3, -5, -1, true}, {0, -5, -1, false},
  };
  for (const auto& [value, low, high, inside] : ranges) {
    EXPECT_EQ(InRange(value, low, high), inside) << value << " in " << low << ".." << high;
  }

  const struct {
    int A, B, Max, Min;
  } pairs[] = {{3, 8, 8, 3}, {8, 3, 8, 3}, {4, 4, 4, 4}, {-7, -2, -2, -7}, {-1, 0, 0, -1}};
  for (const auto& [a, b, max, min] : pairs) {
    EXPECT_EQ(MaxOf(a, b), max) << a << ", " << b;
    EXPECT_EQ(MinOf(a, b), min) << a << ", " << b;
  }
  // Narrower values take part as the numbers they are.
  EXPECT_EQ(MaxOf(int16_t{-3}, 0), 0);
  EXPECT_EQ(MinOf(uint8_t{200}, 255), 200);

  EXPECT_EQ(IfThenInt(true, 1, -1), 1);
  EXPECT_EQ(IfThenInt(false, 1, -1), -1);
  EXPECT_EQ(IfThenStr(true, L"yes", L"no"), L"yes");
  EXPECT_EQ(IfThenStr(false, L"yes", L""), L"");

  EXPECT_EQ(RemoveChar(L"&File && &Edit", L'&'), L"File  Edit");
  EXPECT_EQ(RemoveChar(L"plain", L'&'), L"plain");
  EXPECT_EQ(RemoveChar(L"&&&", L'&'), L"");
  EXPECT_EQ(RemoveChar(L"", L'&'), L"");

  constexpr TRect rect = SetRectValues(-1, 2, 30, 40);
  EXPECT_EQ(rect, TRect(-1, 2, 30, 40));
  const TMessage message = SetRectValues<TMessage>(
      kSkinCommandNumber, MakeSkinCommand(SKC_SET_UPDATING, 1), LPARAM{-5}, LRESULT{7});
  EXPECT_EQ(message.Msg, kSkinCommandNumber);
  EXPECT_EQ(SkinCommandOf(message.WParam), SKC_SET_UPDATING);
  EXPECT_EQ(message.WParamLo(), 1);
  EXPECT_EQ(message.LParam, -5);
  EXPECT_EQ(message.Result, 7);
}

TEST(UtilitiesTest, PropertiesByName) {
  Startup startup;
  StartSkinManager(startup);
  const Owned<TForm> form = New<TForm>(nullptr);
  EXPECT_TRUE(HasProperty(*form, L"Font"));
  EXPECT_FALSE(HasProperty(*form, L"NoSuchThing"));
  EXPECT_EQ(GetObjectProperty(*form, L"Font"), &form->GetFont());
  EXPECT_EQ(GetObjectProperty(*form, L"Tag"), nullptr);
  SetOrdinalProperty(*form, L"Tag", int64_t{1} << 40);
  EXPECT_EQ(GetOrdinalProperty(*form, L"Tag"), form->GetTag());
  EXPECT_EQ(GetOrdinalProperty(*form, L"NoSuchThing"), -1);

  EXPECT_TRUE(SetHasElement(*form, L"BorderIcons", L"biSystemMenu"));
  ChangeSetElement(*form, L"BorderIcons", L"biSystemMenu", false);
  EXPECT_FALSE(SetHasElement(*form, L"BorderIcons", L"biSystemMenu"));
  EXPECT_FALSE(form->GetBorderIcons().Contains(biSystemMenu));
  ChangeSetElement(*form, L"BorderIcons", L"biHelp", true);
  EXPECT_TRUE(form->GetBorderIcons().Contains(biHelp));
  EXPECT_FALSE(SetHasElement(*form, L"BorderIcons", L"bihelp"));
}

TEST(MessageBoxesTest, StylesCaptionsAndPosition) {
  const struct {
    TacMessageKind Kind;
    TacMessageButtons Buttons;
    unsigned Style;
  } cases[] = {
      {mkWarning, {mbAbort, mbIgnore}, MB_ICONWARNING | MB_ABORTRETRYIGNORE},
      {mkError, {mbOK}, MB_ICONERROR | MB_OK},
      {mkInformation, {mbOK, mbCancel, mbHelp}, MB_ICONINFORMATION | MB_OKCANCEL | MB_HELP},
      {mkConfirmation, {mbYes, mbNo, mbCancel}, MB_ICONQUESTION | MB_YESNOCANCEL},
      {mkConfirmation, {mbNo}, MB_ICONQUESTION | MB_YESNO},
      {mkCustom, {mbRetry, mbCancel}, MB_RETRYCANCEL},
  };
  for (const auto& [kind, buttons, style] : cases) {
    EXPECT_EQ(MessageBoxStyle(kind, buttons), style) << static_cast<int>(kind);
  }

  Startup startup;
  StartSkinManager(startup);
  int seenX = 0;
  wchar_t caption[32] = {};
  test::SystemDialogAnswer box([&](HWND window) {
    seenX = DialogPosX;
    ::GetWindowTextW(window, caption, std::size(caption));
    ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(ShowMessageBox({}, L"Go on?", mkConfirmation, 20, 10, {mbOK, mbCancel}), IDCANCEL);
  EXPECT_STREQ(caption, L"Confirm");
  EXPECT_EQ(seenX, 10);
  EXPECT_EQ(DialogPosX, -1);
  EXPECT_EQ(DialogPosY, -1);
}

TEST(StartupTest, TheLibrarysValuesAreSet) {
  Startup startup;
  StartSkinManager(startup);
  EXPECT_EQ(SkinCommandMessage, 0xA100u);
  EXPECT_EQ(DefaultArrowLength, ::GetSystemMetrics(SM_CXHSCROLL));
  EXPECT_EQ(KeyColor, ToColor(0xFF00FF));
  EXPECT_FALSE(EmptyParentCache.Ready);
  EXPECT_EQ(EmptyParentCache.X, -99);
  EXPECT_EQ(kDefaultAdapterKinds[1].Classes, L"TButton");
  EXPECT_EQ(kDefaultAdapterKinds[10].Classes, L" ");

  // A window that knows nothing of the library gives no answer.
  const Owned<TForm> form = New<TForm>(nullptr);
  TacBackgroundInfo info;
  SendSkinCommand(form->GetHandle(), SKC_GET_BG_INFO, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.Kind, TacBackgroundKind::kNoAnswer);
  EXPECT_FALSE(SkinCommandIsOne(form->GetHandle(), SKC_IS_SKINNED));
  EXPECT_EQ(SkinCommandOf(MakeSkinCommand(SKC_SET_UPDATING, 1)), SKC_SET_UPDATING);
  EXPECT_EQ(SkinCommandArgument(MakeSkinCommand(SKC_SET_UPDATING, 1)), 1);
}

TEST(StartupTest, EveryGuardHoldsTheLibrarysUnits) {
  const StartupUnit* const units[] = {&sConst, &sMessages, &sControlUtils, &DesktopCompositionUnit,
                                      &GlyphListUnit};
  const int users = sControlUtils.Users();  // The test program's own guard holds them.
  ASSERT_GT(users, 0);
  const TsAlphaImageList* const glyphs = GlyphList();
  ASSERT_NE(glyphs, nullptr);
  {
    std::optional<Startup> first(std::in_place);
    Startup second;
    StartSkinManager(*first);
    StartSkinManager(second);
    for (const StartupUnit* unit : units) EXPECT_EQ(unit->Users(), users + 2);
    first.reset();
    for (const StartupUnit* unit : units) EXPECT_EQ(unit->Users(), users + 1);
    EXPECT_NE(SetWindowThemeProc, nullptr);
    EXPECT_EQ(SkinCommandMessage, kSkinCommandNumber);
  }
  for (const StartupUnit* unit : units) EXPECT_EQ(unit->Users(), users);
  EXPECT_NE(SetWindowThemeProc, nullptr);
  EXPECT_EQ(GlyphList(), glyphs);  // Made once, and still there.
}

}  // namespace
}  // namespace trovana::skin
