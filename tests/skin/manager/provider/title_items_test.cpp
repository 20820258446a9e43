#include "trovana/skin/manager/provider/title_items.h"

#include "tests/skin/manager/provider/provider_fixture.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/core/streaming/component_streaming.h"

namespace trovana::skin {
namespace {

using namespace test;

using TitleItemsTest = SkinProviderTest;

TEST_F(TitleItemsTest, TheSystemMenuShowsWhatTheFormAllows) {
  TsSystemMenu* menu = FProvider->GetSystemMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->GetName(), L"SysMenu");
  EXPECT_EQ(menu->ItemClose->GetShortCut(), 0x8073);  // Alt+F4
  const auto shown = [&] {
    menu->UpdateItems();
    std::wstring text;
    for (TMenuItem* item : {menu->ItemRestore, menu->ItemMove, menu->ItemSize, menu->ItemMinimize,
                            menu->ItemMaximize, menu->ItemClose}) {
      if (!item->GetVisible()) continue;
      text += item->GetCaption() + (item->GetEnabled() ? L" " : L"(off) ");
    }
    return text;
  };
  EXPECT_EQ(shown(), L"&Restore(off) &Move &Size Mi&nimize Ma&ximize &Close ");

  Form().SetWindowState(wsMaximized);
  EXPECT_EQ(shown(), L"&Restore &Move(off) &Size Mi&nimize Ma&ximize(off) &Close ");
  Form().SetWindowState(wsNormal);

  Form().SetBorderStyle(bsDialog);
  EXPECT_EQ(shown(), L"&Move &Close ");
  Form().SetBorderStyle(bsSingle);
  Form().SetBorderIcons({biSystemMenu});
  EXPECT_EQ(shown(), L"&Restore(off) &Move &Size(off) &Close ");
}

// A handler may free an item of the skinned system menu; the menu updates the items that are left.
TEST_F(TitleItemsTest, TheSystemMenuLeavesOutAnItemThatAHandlerFreed) {
  // So that a read of the freed item faults at once.
  const ObjectPages pages;
  Owned<TForm> form = New<TForm>(nullptr);
  auto* provider = NewIn<TsSkinProvider>(form.get());
  ShowAndActivate(*form);
  TsSystemMenu* menu = provider->GetSystemMenu();
  ASSERT_TRUE(menu);
  const Link<TMenuItem> size = menu->ItemSize;
  size->OnClick = [&](TObject*) { size->Free(); };
  size->Click();
  ASSERT_FALSE(size);
  ShowAndActivate(Form());
  ShowAndActivate(*form);
  form->SetWindowState(wsMaximized);
  menu->UpdateItems();
  EXPECT_TRUE(menu->ItemRestore->GetEnabled());
  EXPECT_FALSE(menu->ItemMaximize->GetEnabled());
}

TEST_F(TitleItemsTest, ChoosingTheMaximizeItemMaximizesTheForm) {
  TsSystemMenu* menu = FProvider->GetSystemMenu();
  menu->ItemMaximize->Click();
  EXPECT_TRUE(::IsZoomed(Form().GetHandle()));
  EXPECT_TRUE(menu->ItemRestore->GetEnabled());
  menu->ItemRestore->Click();
  EXPECT_FALSE(::IsZoomed(Form().GetHandle()));
}

// Alt+Space opens the menu that stands in for the window's own, and the letters that choose from
// the window's menu choose from it.
TEST_F(TitleItemsTest, TheSystemMenuTakesTheKeysOfTheWindowsOwn) {
  bool closing = false;
  Form().OnClose = [&](TObject*, TCloseAction& action) {
    closing = true;
    action = caNone;
  };
  const HWND window = Form().GetHandle();
  const struct {
    WORD key;
    TWindowState from;
    std::function<bool()> done;
  } cases[] = {
      {'X', wsNormal, [&] { return ::IsZoomed(window) != FALSE; }},
      {'R', wsMaximized, [&] { return ::IsZoomed(window) == FALSE; }},
      {'C', wsNormal, [&] { return closing; }},
  };
  for (const auto& [key, from, done] : cases) {
    Form().SetWindowState(from);
    ASSERT_FALSE(done()) << static_cast<char>(key);
    {
      const MenuAnswer keys([key](HWND) { PressKey(key); });
      const LeftOpenMenuAnswer leftOpen;
      PressKey(VK_SPACE, {ssAlt});
    }
    EXPECT_TRUE(WaitUntil(done)) << static_cast<char>(key);
  }
}

TEST_F(TitleItemsTest, TheSkinListComesInColumnsOfTwenty) {
  for (int i = 0; i < 43; ++i) {
    FManager->GetInternalSkins().Add()->Name = L"Skin " + std::to_wstring(100 + i);
  }
  FManager->GetInternalSkins().Add()->Name = L"R&D";
  AddStoredSkin(L"RD", LibrarySkin(L"DUSK"));
  TsSystemMenu* menu = FProvider->GetSystemMenu();
  menu->MakeSkinItems();
  TMenuItem& items = menu->GetItems();
  TMenuItem* skins = items.GetItem(0);
  ASSERT_EQ(skins->GetName(), L"SkinSelectItem");
  EXPECT_EQ(skins->GetCaption(), L"Available skins");
  EXPECT_TRUE(items.GetItem(1)->IsLine());
  ASSERT_EQ(skins->GetCount(), 46);  // With Harbour.
  std::vector<int> columns;
  for (int i = 0; i < skins->GetCount(); ++i) {
    if (skins->GetItem(i)->GetBreak() == mbBreak) columns.push_back(i);
    EXPECT_TRUE(skins->GetItem(i)->GetRadioItem());
  }
  EXPECT_EQ(columns, (std::vector<int>{20, 40}));
  int checked = 0;
  for (TMenuItem* item : skins->GetItems()) checked += item->GetChecked();
  EXPECT_EQ(checked, 1);

  // The ampersand of a caption is no part of the skin's name.
  for (TMenuItem* item : skins->GetItems()) {
    if (item->GetCaption() == L"R&D") item->Click();
  }
  EXPECT_EQ(FManager->GetSkinName(), L"RD");
}

TEST_F(TitleItemsTest, ExtraTitleButtonsAnswerAndReportClicks) {
  TsTitleButtons& buttons = FProvider->GetTitleButtons();
  TsTitleButton* first = buttons.Add();
  TsTitleButton* off = buttons.Add();
  EXPECT_EQ(first->GetName(), L"TsTitleButton");
  EXPECT_TRUE(first->GetEnabled());
  EXPECT_TRUE(first->GetUseSkinData());
  off->SetEnabled(false);
  std::wstring log;
  first->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState, int, int) {
    log += sender == first ? L"down " : L"? ";
  };
  first->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log += L"up"; };
  FProvider->RequestFullRepaint();

  const TRect rect = FProvider->GetButton(kHitFirstTitleButton).Rect;
  ASSERT_FALSE(rect.IsEmpty());
  EXPECT_LT(rect.Right, FProvider->GetButton(HTMINBUTTON).Rect.Left);
  EXPECT_EQ(HitTestAt(rect.Center()), kHitFirstTitleButton);
  // A disabled button lets the form be dragged by it.
  const TRect offRect = FProvider->GetButton(kHitFirstTitleButton + 1).Rect;
  EXPECT_LT(offRect.Right, rect.Left + 1);
  EXPECT_EQ(HitTestAt(offRect.Center()), HTCAPTION);

  ClickButton(Form(), kHitFirstTitleButton, rect.Center());
  EXPECT_EQ(log, L"down up");
  EXPECT_EQ(FProvider->GetButton(kHitFirstTitleButton).State, 0);
}

TEST_F(TitleItemsTest, TheTitleIconTakesItsSizeAtTheNextPaint) {
  const int derived = FProvider->IconRect().Width();
  ASSERT_GT(derived, 0);
  FProvider->GetTitleIcon().SetWidth(derived + 6);
  EXPECT_EQ(FProvider->IconRect().Width(), derived + 6);
  // A glyph of its own is drawn in place of the form's icon.
  Owned<TBitmap> glyph = CreateBitmap24(derived, derived);
  glyph->GetCanvas().GetBrush().SetColor(clRed);
  glyph->GetCanvas().FillRect({0, 0, derived, derived});
  FProvider->GetTitleIcon().SetWidth(0);
  FProvider->GetTitleIcon().SetGlyph(glyph.get());
  FProvider->RequestFullRepaint();
  const TRect icon = FProvider->IconRect();
  EXPECT_EQ(Pixels::Of(*Printed()).At(icon.Center()), ResolveColor(clRed));
}

TEST_F(TitleItemsTest, TitleButtonsAndTheTitleIconAreStoredWithTheForm) {
  TsTitleButton* pin = FProvider->GetTitleButtons().Add();
  pin->SetName(L"Pin");
  pin->SetEnabled(false);
  FProvider->GetTitleButtons().Add()->SetUseSkinData(false);
  FProvider->GetTitleIcon().SetWidth(20);
  FProvider->SetMakeSkinMenu(true);
  const std::wstring text = ComponentToText(Form());
  EXPECT_NE(text.find(L"TitleButtons"), std::wstring::npos) << text;

  const Owned<TForm> copy = New<TForm>(nullptr);
  LoadComponentFromText(text, *copy);
  TsSkinProvider* loaded = nullptr;
  for (TComponent* component : copy->GetComponents()) {
    if (auto* provider = dynamic_cast<TsSkinProvider*>(component)) loaded = provider;
  }
  ASSERT_TRUE(loaded);
  TsTitleButtons& buttons = loaded->GetTitleButtons();
  ASSERT_EQ(buttons.GetCount(), 2);
  EXPECT_EQ(buttons.GetItem(0)->GetName(), L"Pin");
  EXPECT_FALSE(buttons.GetItem(0)->GetEnabled());
  EXPECT_EQ(buttons.GetItem(1)->GetName(), L"TsTitleButton");
  EXPECT_FALSE(buttons.GetItem(1)->GetUseSkinData());
  EXPECT_EQ(loaded->GetTitleIcon().GetWidth(), 20);
  EXPECT_TRUE(loaded->GetMakeSkinMenu());
}

}  // namespace
}  // namespace trovana::skin
