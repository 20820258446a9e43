#include "trovana/skin/manager/menus/skinable_menus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/library_skins.h"
#include "tests/skin/manager/skins/skin_files.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/skin/manager/adapters/menu_window_adapter.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

// Menus painted with the library's light skin.
class MenuPainterTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithHarbourSkin(); }
  void TearDown() override {
    TsSkinableMenus::ClearMenuInfos();
    ManagedFormTest::TearDown();
  }

  TsSkinableMenus& Painter() { return FManager->GetSkinableMenus(); }
  TColor SectionColor(std::wstring_view name, bool hot = false) {
    const TsGeneralData& section = FManager->GetSections()[FManager->FindSection(name)];
    return ResolveColor(hot ? section.HotColor : section.Color);
  }
  // A popup menu of the form with the painter's handlers.
  TPopupMenu& HookedPopup() {
    auto* popup = NewIn<TPopupMenu>(&Form());
    popup->GetItems().AddItem(L"&Open")->SetChecked(true);
    popup->GetItems().AddSeparator();
    popup->GetItems().AddItem(L"Close")->SetEnabled(false);
    Painter().HookPopupMenu(*popup, true);
    return *popup;
  }
};

TEST_F(MenuPainterTest, HookingLeavesTheApplicationsOwnHandlers) {
  auto* popup = NewIn<TPopupMenu>(&Form());
  TMenuItem* open = popup->GetItems().AddItem(L"Open");
  TMenuItem* deeper = open->AddItem(L"Deeper");
  TMenuItem* own = popup->GetItems().AddItem(L"Own");
  own->OnMeasureItem = [](TObject*, TCanvas&, int&, int& height) { height = 40; };

  Painter().HookPopupMenu(*popup, true);
  EXPECT_TRUE(popup->GetOwnerDraw());
  EXPECT_TRUE(popup->GetMenuAnimation().Contains(maNone));
  EXPECT_TRUE(Painter().IsPopupHooked(*open));
  EXPECT_TRUE(Painter().IsPopupHooked(*deeper));
  EXPECT_FALSE(Painter().IsPopupHooked(*own));
  EXPECT_TRUE(own->OnAdvancedDrawItem);

  Painter().HookPopupMenu(*popup, false);
  EXPECT_FALSE(popup->GetOwnerDraw());
  EXPECT_FALSE(popup->GetMenuAnimation().Contains(maNone));
  EXPECT_FALSE(open->OnMeasureItem || open->OnAdvancedDrawItem || deeper->OnMeasureItem);
  EXPECT_TRUE(own->OnMeasureItem);
  EXPECT_FALSE(own->OnAdvancedDrawItem);
}

TEST_F(MenuPainterTest, TheApplicationsMenusAreTheSystemsAgainWithoutTheSkin) {
  Owned<TPopupMenu> popup = New<TPopupMenu>(&Application());
  TMenuItem* open = popup->GetItems().AddItem(L"Open");
  Painter().HookApplicationMenus(true);
  EXPECT_TRUE(Painter().IsPopupHooked(*open));
  EXPECT_TRUE(popup->GetOwnerDraw());
  FManager->SetActive(false);
  EXPECT_FALSE(Painter().GetActive());
  EXPECT_FALSE(open->OnMeasureItem || open->OnAdvancedDrawItem);
  EXPECT_FALSE(popup->GetOwnerDraw());
}

TEST_F(MenuPainterTest, AMenuBarGetsItsHandlersOnlyWithSkinnedPopups) {
  auto* bar = NewIn<TMainMenu>(&Form());
  TMenuItem* file = bar->GetItems().AddItem(L"File");
  TMenuItem* open = file->AddItem(L"Open");
  file->OnMeasureItem = [](TObject*, TCanvas&, int&, int&) {};

  FManager->SetSkinnedPopups(false);
  Painter().HookMainMenu(*bar, true);
  EXPECT_FALSE(bar->GetOwnerDraw());
  EXPECT_FALSE(Painter().IsLineHooked(*file));

  FManager->SetSkinnedPopups(true);
  Painter().HookMainMenu(*bar, true);
  Painter().HookItems(*file, true);
  EXPECT_TRUE(bar->GetOwnerDraw());
  // The bar's items lose their own handlers to the painter's.
  EXPECT_TRUE(Painter().IsLineHooked(*file));
  EXPECT_TRUE(Painter().IsPopupHooked(*open));

  Painter().HookMainMenu(*bar, false);
  EXPECT_FALSE(bar->GetOwnerDraw());
  EXPECT_FALSE(file->OnMeasureItem || file->OnAdvancedDrawItem);
}

TEST_F(MenuPainterTest, ItemsAreMeasuredByTheMenuFontAndTheirGlyphs) {
  auto* popup = NewIn<TPopupMenu>(&Form());
  TMenuItem* open = popup->GetItems().AddItem(L"Open");
  TMenuItem* divider = popup->GetItems().AddSeparator();
  TMenuItem* title = popup->GetItems().AddItem(L"-Files-");
  TMenuItem* pictured = popup->GetItems().AddItem(L"Picture");
  pictured->GetBitmap().SetSize(24, 24);

  const ScreenDC dc;
  const Owned<TCanvas> canvas = New<TCanvas>();
  const ScopedCanvasHandle binding(*canvas, dc);
  canvas->GetFont().Assign(&Screen().GetMenuFont());
  const int line = static_cast<int>(std::lrint(canvas->TextHeight(L"W") * 1.25));
  const int margin = Painter().GetMargin();
  const struct {
    TMenuItem* item;
    int height;
  } cases[] = {
      {open, std::max(line, 16) + 2 * margin},
      {divider, 2},
      {title, line + 2 * margin},
      {pictured, std::max(line, 24) + 2 * margin},
  };
  for (const auto& [item, height] : cases) {
    int width = 0;
    int measured = 0;
    Painter().MeasureItem(item, *canvas, width, measured);
    EXPECT_EQ(measured, height) << item->GetCaption();
    EXPECT_GT(width, 0);
  }
  int width = 0;
  int height = 0;
  Painter().MeasureItem(divider, *canvas, width, height);
  // As wide as an item with an empty text.
  RECT empty{0, 0, 1, 0};
  ::DrawTextW(canvas->GetHandle(), L"", 0, &empty,
              DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE);
  EXPECT_EQ(width, 2 * 16 + 3 * margin + Painter().GetSpacing() + (empty.right - empty.left));
  EXPECT_TRUE(MenuItemsMeasured);
}

TEST_F(MenuPainterTest, APublishedHandlerDrawsOverEachPaintedItem) {
  ASSERT_NE(ClassOf<TsSkinableMenus>().Properties().Find(L"OnDrawItem"), nullptr);
  TPopupMenu& popup = HookedPopup();
  std::vector<std::pair<TObject*, TsMenuItemType>> drawn;
  TRect area;
  Painter().OnDrawItem = [&](TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState,
                             TsMenuItemType kind) {
    drawn.emplace_back(sender, kind);
    area = rect;
    canvas.GetBrush().SetColor(clRed);
    canvas.FillRect({0, 0, 4, 4});
  };
  TMenuItem* open = popup.GetItems().GetItem(0);
  const Owned<TBitmap> target = CreateBitmap24(120, 30);
  open->OnAdvancedDrawItem(open, target->GetCanvas(), {0, 2, 100, 26}, TOwnerDrawState{});
  Painter().OnDrawItem = nullptr;
  EXPECT_EQ(drawn, (std::vector<std::pair<TObject*, TsMenuItemType>>{{open, smNormal}}));
  // The handler draws on the item's own picture, which then goes to the item's place.
  EXPECT_EQ(area, TRect(0, 0, 100, 24));
  EXPECT_EQ(Pixels::Of(*target).At({1, 3}), clRed);
}

// The handler may free the item that it draws; the painter then leaves the item alone.
TEST_F(MenuPainterTest, APublishedHandlerMayFreeTheItemThatItDraws) {
  // So that a read of the freed item faults at once.
  const ObjectPages pages;
  auto* bar = NewIn<TMainMenu>(&Form());
  TMenuItem* file = bar->GetItems().AddItem(L"&File");
  const Link<TMenuItem> open = file->AddItem(L"Open");
  file->AddItem(L"Close");
  Form().SetMenu(bar);
  NewIn<TsSkinProvider>(&Form());
  FManager->RepaintForms();
  Painter().OnDrawItem = [&](TObject* sender, TCanvas&, const TRect&, TOwnerDrawState,
                             TsMenuItemType) {
    if (sender == open.get()) open->Free();
  };
  {
    const MenuAnswer look([&](HWND) { PressKey(VK_DOWN); });
    const LeftOpenMenuAnswer leftOpen;
    PressKey(L'F', {ssAlt});
  }
  EXPECT_TRUE(WaitUntil([&] { return !open; }));
  Painter().OnDrawItem = nullptr;
  EXPECT_EQ(file->GetCount(), 1);
}

TEST_F(MenuPainterTest, ACaptionItemShowsItsWordInTheColoursOfItsPaintersSkin) {
  // A manager beside the default one, with the dark skin.
  Owned<TsSkinManager> dusk = New<TsSkinManager>(nullptr);
  TsStoredSkin* stored = dusk->GetInternalSkins().Add();
  stored->Name = L"Dusk";
  stored->GetPackedData().WriteBytes(LibrarySkin(L"DUSK"));
  dusk->SetSkinName(L"Dusk");
  ASSERT_EQ(DefaultManager, FManager.get());
  auto* popup = NewIn<TPopupMenu>(&Form());
  TMenuItem* title = popup->GetItems().AddItem(L"-Files-");
  popup->GetItems().AddItem(L"Open");
  dusk->GetSkinableMenus().HookPopupMenu(*popup, true);
  const Owned<TBitmap> target = CreateBitmap24(160, 24);
  title->OnAdvancedDrawItem(title, target->GetCanvas(), {0, 0, 160, 24}, TOwnerDrawState{});
  const TsGeneralData& bar = dusk->GetSections()[dusk->FindSection(L"TOOLBAR")];
  const Pixels shown = Pixels::Of(*target);
  EXPECT_GT(shown.Count(ResolveColor(ToColor(bar.FontColor[0]))), 0);
  EXPECT_GT(shown.Count(ResolveColor(bar.Color)), 160 * 24 / 2);
  TsSkinableMenus::ClearMenuInfos();
}

TEST_F(MenuPainterTest, AnItemInALaterColumnShowsItsShortCut) {
  auto* popup = NewIn<TPopupMenu>(&Form());
  popup->GetItems().AddItem(L"Open");
  TMenuItem* convert = popup->GetItems().AddItem(L"Convert");
  convert->SetBreak(mbBreak);
  convert->SetShortCut(ShortCut(L'R', {ssCtrl}));
  Painter().HookPopupMenu(*popup, true);
  const TRect place(150, 0, 300, 24);
  const Owned<TBitmap> target = CreateBitmap24(320, 48);
  convert->OnAdvancedDrawItem(convert, target->GetCanvas(), place, TOwnerDrawState{});
  const TsGeneralData& item = FManager->GetSections()[FManager->FindSection(L"MENUITEM")];
  const TColor text = ResolveColor(ToColor(item.FontColor[0]));
  // The caption stands at the left of the item, the short cut at its right.
  const Pixels shown = Pixels::Of(*target);
  EXPECT_GT(shown.Count(text, {place.Left, 0, place.Left + 90, 24}), 0);
  EXPECT_GT(shown.Count(text, {place.Right - 60, 0, place.Right, 24}), 0);
}

TEST_F(MenuPainterTest, TheSkinBorderWidthIsReadOnceFromTheSkin) {
  Painter().SetSkinBorderWidth(0);
  EXPECT_EQ(Painter().GetSkinBorderWidth(), 0);
  Painter().SetSkinBorderWidth(-1);
  const int image = FManager->FindImageByName(L"MAINMENU", L"BORDERSMASK");
  ASSERT_TRUE(FManager->ImageIndexValid(image));
  EXPECT_EQ(Painter().GetSkinBorderWidth(), FManager->GetImages()[image].BorderWidth);
  // A skin change looks again.
  Painter().SetSkinBorderWidth(5);
  FManager->UpdateSkin(false);
  EXPECT_EQ(Painter().GetSkinBorderWidth(), FManager->GetImages()[image].BorderWidth);
}

TEST_F(MenuPainterTest, APopupsBackgroundIsBuiltOnceAndKeyedByItsFirstItem) {
  TPopupMenu& popup = HookedPopup();
  TMenuItem* second = popup.GetItems().GetItem(2);
  TacMenuInfo info;
  Painter().GetMenuInfo(second, 0, info, nullptr, 0);
  EXPECT_FALSE(info.Bitmap);

  Painter().GetMenuInfo(second, 120, info, nullptr, 80);
  ASSERT_TRUE(info.Bitmap);
  EXPECT_EQ(info.FirstItem, popup.GetItems().GetItem(0));
  EXPECT_EQ(info.Bitmap->GetWidth(), 120);
  EXPECT_EQ(info.Bitmap->GetHeight(), 80);
  EXPECT_EQ(Pixels::Of(*info.Bitmap).At({60, 40}), SectionColor(L"MAINMENU"));
  const TBitmap* built = info.Bitmap;
  Painter().GetMenuInfo(popup.GetItems().GetItem(0), 0, info, nullptr, 0);
  EXPECT_EQ(info.Bitmap, built);

  TsSkinableMenus::ClearMenuInfos();
  Painter().GetMenuInfo(second, 0, info, nullptr, 0);
  EXPECT_FALSE(info.Bitmap);
}

TEST_F(MenuPainterTest, TheExtraLineAsksTheManagerUnlessTheMenuListsSkins) {
  TPopupMenu& popup = HookedPopup();
  TMenuItem* first = popup.GetItems().GetItem(0);
  FManager->GetMenuSupport().SetUseExtraLine(true);
  const TColor ground = SectionColor(L"MAINMENU");
  const int border = Painter().GetSkinBorderWidth();
  const TPoint inLine(border + 4, 40);

  TacMenuInfo info;
  Painter().GetMenuInfo(first, 120, info, nullptr, 80);
  ASSERT_TRUE(info.Bitmap);
  EXPECT_TRUE(info.LineVisible);
  EXPECT_EQ(Painter().ActiveExtraLineWidth(info), TacMenuSupport::kDefaultExtraLineWidth);
  EXPECT_NE(Pixels::Of(*info.Bitmap).At(inLine), ground);

  int asked = 0;
  FManager->OnGetMenuExtraLineData = [&](TMenuItem* item, std::wstring& section, std::wstring&,
                                         Owned<TBitmap>&, bool& visible) {
    ++asked;
    EXPECT_EQ(item, first);
    EXPECT_EQ(section, L"EXTRALINE");
    visible = false;
  };
  TsSkinableMenus::ClearMenuInfos();
  Painter().GetMenuInfo(first, 120, info, nullptr, 80);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(info.LineVisible);
  EXPECT_EQ(Pixels::Of(*info.Bitmap).At(inLine), ground);

  first->SetName(L"SkinSelectItem");
  TsSkinableMenus::ClearMenuInfos();
  Painter().GetMenuInfo(first, 120, info, nullptr, 80);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(info.LineVisible);
}

TEST_F(MenuPainterTest, AWindowWithoutRegionPiecesLosesItsTopLeftPixel) {
  RecordedMessages();
  const HWND window = ::CreateWindowExW(0, kRecordingWindowClass, L"", WS_POPUP, 0, 0, 50, 40,
                                        nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window);
  const Owned<TBitmap> picture = CreateBitmap24(50, 40);
  Painter().PrepareMenuWindow(window, picture.get());
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(window, region), ERROR);
  EXPECT_FALSE(::PtInRegion(region, 0, 0));
  EXPECT_TRUE(::PtInRegion(region, 1, 0));
  EXPECT_TRUE(::PtInRegion(region, 49, 39));
  ::DeleteObject(region);
  // The painter's window procedure swallows the background and frame.
  EXPECT_EQ(::SendMessageW(window, WM_ERASEBKGND, 0, 0), 1);
  ::DestroyWindow(window);
}

TEST_F(MenuPainterTest, TheMainWindowHookShapesAPopupWindowOnRequest) {
  RecordedMessages();
  TPopupMenu& popup = HookedPopup();
  const HWND window = ::CreateWindowExW(0, kRecordingWindowClass, L"", WS_POPUP, 0, 0, 60, 50,
                                        nullptr, nullptr, nullptr, nullptr);
  Painter().BuildMenuBackground(*popup.GetItems().GetItem(0), 60, window, 50);
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(::GetWindowRgn(window, region), ERROR);
  ::SetWindowRgn(window, nullptr, FALSE);
  EXPECT_EQ(::GetWindowRgn(window, region), ERROR);
  // The painter asks for this when it cannot reach the window itself.
  ::SendMessageW(Application().GetHandle(), TsSkinableMenus::kBorderPopupWindow, 0,
                 reinterpret_cast<LPARAM>(window));
  EXPECT_NE(::GetWindowRgn(window, region), ERROR);
  ::DeleteObject(region);
  ::DestroyWindow(window);
}

// What a window has painted of an area of the screen, read from the window itself.
Pixels PaintedByWindow(HWND window, const TRect& area) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const Owned<TBitmap> copy = CreateBitmap24(area.Width(), area.Height());
  const HDC dc = ::GetWindowDC(window);
  ::BitBlt(copy->GetCanvas().GetBareHandle(), 0, 0, area.Width(), area.Height(), dc,
           area.Left - frame.left, area.Top - frame.top, SRCCOPY);
  ::ReleaseDC(window, dc);
  return Pixels::Of(*copy);
}

TEST_F(MenuPainterTest, PopupItemsArePaintedFromTheSkin) {
  TPopupMenu& popup = HookedPopup();
  std::optional<Pixels> shown;
  TRect checked;
  TRect disabled;
  MenuAnswer answer([&](HWND window) {
    // The first paint gives the window its shape, which paints it once more.
    ::UpdateWindow(window);
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ::GdiFlush();
    const HMENU menu = popup.GetItems().GetHandle();
    RECT frame{};
    ::GetWindowRect(window, &frame);
    RECT item{};
    ::GetMenuItemRect(nullptr, menu, 0, &item);
    const TRect first(item);
    checked = first.Moved(-frame.left, -frame.top);
    ::GetMenuItemRect(nullptr, menu, 2, &item);
    disabled = TRect(item).Moved(-frame.left, -frame.top);
    // The system passes a window's paint on to the screen in its own time; a busy machine can
    // show the popup's background for a while before its items.
    const TRect items(first.Left, first.Top, item.right, item.bottom);
    const bool onScreen =
        WaitUntil([&] { return Pixels::OfScreen(items) == PaintedByWindow(window, items); });
    EXPECT_TRUE(onScreen) << "The items painted never reached the screen";
    shown = Pixels::OfWindow(window);
    ::EndMenu();
  });
  popup.Popup(100, 100);
  ASSERT_TRUE(shown);
  const TColor field = SectionColor(L"MENUITEM");
  // Right of the caption the item shows its section's colour.
  EXPECT_EQ(shown->At({checked.Right - 6, checked.Center().Y}), field);
  // The check mark is drawn in the glyph column.
  const TRect column(checked.Left, checked.Top, checked.Left + 24, checked.Bottom);
  EXPECT_LT(shown->Count(field, column), column.Width() * column.Height());
  // The disabled item is faded towards the popup's background.
  EXPECT_GT(shown->Count(field, disabled), 0);
  shown->Save(L"skinned-popup");
}

TEST_F(MenuPainterTest, APaintedPopupTakesRealKeysAndClicks) {
  TPopupMenu& popup = HookedPopup();
  TMenuItem* print = popup.GetItems().AddItem(L"&Print");
  Painter().HookItem(*print, true);
  ASSERT_TRUE(Painter().IsPopupHooked(*print));
  std::vector<std::wstring> chosen;
  for (TMenuItem* item : popup.GetItems().GetItems()) {
    item->OnClick = [&chosen, item](TObject*) { chosen.push_back(item->GetCaption()); };
  }
  {
    // An item's letter chooses it, wherever the mouse has put the selection.
    MenuAnswer keys([](HWND) { PressKey(L'P'); });
    popup.Popup(100, 100);
    Pump();
  }
  {
    MenuAnswer mouse([&](HWND) {
      RECT item{};
      ::GetMenuItemRect(nullptr, popup.GetItems().GetHandle(), 0, &item);
      Click(TRect(item).Center());
    });
    popup.Popup(100, 100);
    Pump();
  }
  EXPECT_EQ(chosen, (std::vector<std::wstring>{L"&Print", L"&Open"}));
}

// The system stands another font in for a face it lacks, and that one shows the letters.
TEST_F(MenuPainterTest, SystemCommandGlyphsComeFromASymbolFontTheSystemHas) {
  const std::wstring& face = TsSkinableMenus::SystemCommandFont();
  LOGFONTW wanted{};
  wanted.lfHeight = -13;
  wanted.lfCharSet = SYMBOL_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  const HFONT font = ::CreateFontIndirectW(&wanted);
  const HDC dc = ::CreateCompatibleDC(nullptr);
  const HGDIOBJ old = ::SelectObject(dc, font);
  wchar_t used[LF_FACESIZE] = {};
  ::GetTextFaceW(dc, LF_FACESIZE, used);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::DeleteObject(font);
  EXPECT_EQ(std::wstring(used), face);
}

TEST_F(MenuPainterTest, TheMenuBarOfASkinnedFormIsPaintedByThePainter) {
  auto* bar = NewIn<TMainMenu>(&Form());
  bar->GetItems().AddItem(L"&File")->AddItem(L"Open");
  bar->GetItems().AddItem(L"&Edit")->AddItem(L"Copy");
  Form().SetMenu(bar);
  auto* provider = NewIn<TsSkinProvider>(&Form());
  FManager->RepaintForms();
  ASSERT_TRUE(Painter().IsLineHooked(*bar->GetItems().GetItem(0)));
  EXPECT_TRUE(bar->GetOwnerDraw());

  Owned<TBitmap> picture = CreateBitmap24(Form().GetWidth(), Form().GetHeight());
  ::SendMessageW(Form().GetHandle(), WM_PRINT,
                 reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                 PRF_NONCLIENT | PRF_CLIENT);
  RECT frame{};
  ::GetWindowRect(Form().GetHandle(), &frame);
  RECT item{};
  ASSERT_TRUE(::GetMenuItemRect(Form().GetHandle(), ::GetMenu(Form().GetHandle()), 1, &item));
  const TRect edit = TRect(item).Moved(-frame.left, -frame.top);
  const Pixels printed = Pixels::Of(*picture);
  // At rest an item shows the menu line, with its caption in the line's text colour.
  const TsGeneralData& line = FManager->GetSections()[FManager->FindSection(L"MENULINE")];
  EXPECT_GT(printed.Count(SectionColor(L"MENULINE"), edit), edit.Width() * edit.Height() / 2);
  EXPECT_GT(printed.Count(ResolveColor(ToColor(line.FontColor[0])), edit), 0);
  EXPECT_EQ(printed.At({Form().GetWidth() - provider->FrameThicknessX() - 10, edit.Center().Y}),
            SectionColor(L"MENULINE"));
  // Selected, it takes the item's hot look.
  const Owned<TBitmap> hot = CreateBitmap24(Form().GetWidth(), Form().GetHeight());
  TMenuItem* editItem = bar->GetItems().GetItem(1);
  editItem->OnAdvancedDrawItem(editItem, hot->GetCanvas(), edit, TOwnerDrawState{odSelected});
  EXPECT_GT(Pixels::Of(*hot).Count(SectionColor(L"MENUITEM", true), edit), edit.Width());
  EXPECT_GE(provider->GetMenuLineBitmap().GetHeight(), edit.Height());
  // Disabled, it keeps its look at rest when the system lights it.
  editItem->SetEnabled(false);
  const Owned<TBitmap> rest = CreateBitmap24(Form().GetWidth(), Form().GetHeight());
  const Owned<TBitmap> lit = CreateBitmap24(Form().GetWidth(), Form().GetHeight());
  editItem->OnAdvancedDrawItem(editItem, rest->GetCanvas(), edit, TOwnerDrawState{});
  editItem->OnAdvancedDrawItem(editItem, lit->GetCanvas(), edit,
                               TOwnerDrawState{odSelected, odHotLight});
  EXPECT_TRUE(Pixels::Of(*lit) == Pixels::Of(*rest));
  editItem->SetEnabled(true);
  printed.Save(L"skinned-menu-bar");

  // Without the skin the bar is the system's again.
  FManager->SetActive(false);
  EXPECT_FALSE(bar->GetOwnerDraw());
  EXPECT_FALSE(bar->GetItems().GetItem(0)->OnAdvancedDrawItem);
}

// A form may be given its menu bar after the skin, as a program that changes pages does. The
// provider hands the bar to the painter when the system first measures one of its items, while a
// drop-down opens, and the drop-down still takes its keys.
TEST_F(MenuPainterTest, AMenuBarGivenToASkinnedFormTakesItsKeys) {
  NewIn<TsSkinProvider>(&Form());
  FManager->RepaintForms();
  auto* bar = NewIn<TMainMenu>(&Form());
  // With images the items of a drop-down are drawn by the menu, and so measured.
  bar->SetImages(NewIn<TImageList>(&Form()));
  TMenuItem* file = bar->GetItems().AddItem(L"&File");
  file->AddItem(L"&Open");
  bool closed = false;
  file->AddItem(L"&Close", [&](TObject*) { closed = true; });
  Form().SetMenu(bar);
  ASSERT_FALSE(Painter().IsLineHooked(*file));
  {
    const MenuAnswer keys([](HWND) { PressKey(L'C'); });
    const LeftOpenMenuAnswer leftOpen;
    PressKey(L'F', {ssAlt});
  }
  EXPECT_TRUE(WaitUntil([&] { return closed; }));
  EXPECT_TRUE(Painter().IsLineHooked(*file));
}

TEST_F(MenuPainterTest, AFormsMenuBarIsPaintedOverItsOwnMenuLineBesideAnMDIFrame) {
  auto* bar = NewIn<TMainMenu>(&Form());
  TMenuItem* file = bar->GetItems().AddItem(L"&File");
  file->AddItem(L"Open");
  // A disabled item is composed over the menu line in a picture of its own.
  file->SetEnabled(false);
  Form().SetMenu(bar);
  auto* provider = NewIn<TsSkinProvider>(&Form());
  FManager->RepaintForms();
  // Another form's provider stands for the MDI frame; its menu line is empty.
  Owned<TForm> frame = New<TForm>(nullptr);
  auto* frameProvider = NewIn<TsSkinProvider>(frame.get());
  MDIParentProvider = frameProvider;
  provider->GetSkinData().BGChanged = true;
  Owned<TBitmap> picture = CreateBitmap24(Form().GetWidth(), Form().GetHeight());
  ::SendMessageW(Form().GetHandle(), WM_PRINT,
                 reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                 PRF_NONCLIENT | PRF_CLIENT);
  MDIParentProvider = nullptr;
  RECT frameRect{};
  ::GetWindowRect(Form().GetHandle(), &frameRect);
  RECT item{};
  ASSERT_TRUE(::GetMenuItemRect(Form().GetHandle(), ::GetMenu(Form().GetHandle()), 0, &item));
  const TRect place = TRect(item).Moved(-frameRect.left, -frameRect.top);
  // Faded towards its own menu line, which it shows where it has no text (blends lose a unit).
  const TColor shown = Pixels::Of(*picture).At({place.Left + 1, place.Center().Y});
  const TColor line = SectionColor(L"MENULINE");
  for (const int shift : {0, 8, 16}) {
    EXPECT_NEAR((BitsOf(shown) >> shift) & 0xFF, (BitsOf(line) >> shift) & 0xFF, 2) << shift;
  }
}

// The popup-menu window's adapter.
TEST_F(MenuPainterTest, AMenuWindowAnswersWhetherItHasBeenShaped) {
  RecordedMessages();
  const HWND window = ::CreateWindowExW(0, kRecordingWindowClass, L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                        50, 40, nullptr, nullptr, nullptr, nullptr);
  auto adapter = New<TacMnuWnd>(window, nullptr, FManager.get(), L"MAINMENU", false);
  MenuAdapters().push_back(adapter.get());
  EXPECT_EQ(SendSkinCommand(window, SKC_IS_SKINNED), 1);
  EXPECT_EQ(SendSkinCommand(window, SKC_SET_UPDATING), 0);
  SendSkinCommand(window, SKC_MARK_PAINTED);
  EXPECT_EQ(SendSkinCommand(window, SKC_SET_UPDATING), 1);
  MenuItemsMeasured = true;
  ::SendMessageW(window, WM_ERASEBKGND, 0, 0);
  EXPECT_EQ(SendSkinCommand(window, SKC_SET_UPDATING), 0);

  // Other skin commands reach neither the adapter's base nor the window.
  RecordedMessages().clear();
  SendSkinCommand(window, SKC_REFRESH, reinterpret_cast<LPARAM>(FManager.get()));
  EXPECT_TRUE(RecordedMessages().empty());

  // It frees itself, and leaves the list, when its window goes.
  adapter.release();
  ::DestroyWindow(window);
  EXPECT_TRUE(MenuAdapters().empty());
  EXPECT_FALSE(MenuItemsMeasured);
}

// The popup is shown from a key's OnKeyDown, so that the key's character is still waiting when
// the painter shapes the popup window and handles what waits; its OnKeyPress frees the form, and
// with it the menu whose item is being drawn, and in a row the manager that paints it too.
TEST_F(MenuPainterTest, AFormFreedWhileItsPopupIsShapedLeavesThePainterAlone) {
  for (const bool withManager : {false, true}) {
    SCOPED_TRACE(withManager ? "the form owns the manager" : "the manager stays");
    const trovana::test::ObjectPages pages;
    auto* form = New<TForm>(nullptr).release();
    const Link<TForm> alive = form;
    form->SetBounds(60, 60, 300, 200);
    auto* popup = NewIn<TPopupMenu>(form);
    popup->GetItems().AddItem(L"&Open");
    popup->GetItems().AddItem(L"&Close");
    Painter().HookPopupMenu(*popup, true);
    form->OnKeyDown = [popup](TObject*, WORD& key, TShiftState) {
      if (key == L'P') popup->Popup(100, 100);
    };
    if (withManager) form->InsertComponent(FManager.release());
    form->OnKeyPress = [form](TObject*, wchar_t&) { form->Free(); };
    ShowAndActivate(*form);
    {
      const LeftOpenMenuAnswer leftOpen;
      PressKey(L'P');
      EXPECT_TRUE(WaitUntil([&] { return !alive; }));
    }
    Pump();
    TsSkinableMenus::ClearMenuInfos();
  }
  // What is left still takes its input.
  ShowAndActivate(Form());
  bool pressed = false;
  Form().OnKeyPress = [&pressed](TObject*, wchar_t&) { pressed = true; };
  PressKey(L'K');
  EXPECT_TRUE(WaitUntil([&] { return pressed; }));
}

}  // namespace
}  // namespace trovana::skin
