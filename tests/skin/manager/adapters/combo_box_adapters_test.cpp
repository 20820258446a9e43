#include "trovana/skin/manager/adapters/combo_box_adapters.h"

#include <gtest/gtest.h>
#include <uxtheme.h>

#include "tests/skin/manager/adapters/edit_skin.h"
#include "tests/skin/manager/managed_form_test.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

using namespace test;

class ComboAdapterTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithEditSkin(); }

  HWND Combo(DWORD style, DWORD exStyle = 0, int items = 3) {
    const HWND combo =
        ::CreateWindowExW(exStyle, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | style, 10, 10, 150,
                          style == CBS_SIMPLE ? 120 : 200, Form().GetHandle(), nullptr,
                          ::GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < items; ++i) {
      ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Item"));
    }
    return combo;
  }
  Owned<TacComboBoxWnd> Skin(HWND combo, TsCommonData* data = nullptr) {
    return New<TacComboBoxWnd>(combo, data, FManager.get(), L"EDIT", true);
  }
  static HWND ListOf(HWND combo) {
    COMBOBOXINFO info{.cbSize = sizeof info};
    ::GetComboBoxInfo(combo, &info);
    return info.hwndList;
  }
};

TEST_F(ComboAdapterTest, ButtonSitsAtTheReadingEndOfStylesThatDropDown) {
  const int button = ::GetSystemMetrics(SM_CXVSCROLL);
  const struct {
    DWORD style;
    DWORD exStyle;
    int left;
    int width;
  } cases[] = {
      {CBS_SIMPLE, 0, 150 - 2, 0},
      {CBS_DROPDOWN, 0, 150 - button - 2, button},
      {CBS_DROPDOWNLIST, 0, 150 - button - 2, button},
      {CBS_DROPDOWNLIST, WS_EX_RTLREADING, 2, button},
  };
  for (const auto& [style, exStyle, left, width] : cases) {
    const HWND combo = Combo(style, exStyle);
    Owned<TacComboBoxWnd> adapter = Skin(combo);
    const TRect rect = adapter->ButtonRect();
    EXPECT_EQ(rect.Left, left) << style << " " << exStyle;
    EXPECT_EQ(rect.Width(), width) << style << " " << exStyle;
    EXPECT_EQ(rect.Top, 2);
    adapter.reset();
    ::DestroyWindow(combo);
  }
}

TEST_F(ComboAdapterTest, SimpleComboBoxFramesItsEditStripDownToTheList) {
  const HWND combo = Combo(CBS_SIMPLE);
  Owned<TacComboBoxWnd> adapter = Skin(combo);
  ::RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const TBitmap* cache = adapter->GetCommonData()->GetCacheBmp();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->GetWidth(), 150);
  // Just above the list the strip's ring shows, not the light lines that the platform draws
  // round its edit.
  RECT box{};
  RECT list{};
  ::GetWindowRect(combo, &box);
  ::GetWindowRect(ListOf(combo), &list);
  const int listTop = list.top - box.top;
  ASSERT_LE(listTop, cache->GetHeight());
  const Pixels shown = Pixels::OfWindow(combo);
  const Pixels cached = Pixels::Of(*cache);
  for (int y = listTop - 2; y < listTop; ++y) {
    EXPECT_EQ(shown.At({75, y}), cached.At({75, y})) << y;
  }
}

TEST_F(ComboAdapterTest, PrintShowsFrameButtonAndArrow) {
  const HWND combo = Combo(CBS_DROPDOWNLIST);
  Owned<TacComboBoxWnd> adapter = Skin(combo);
  RECT rect{};
  ::GetWindowRect(combo, &rect);
  Owned<TBitmap> bitmap = CreateBitmap24(rect.right - rect.left, rect.bottom - rect.top);
  ::SendMessageW(combo, WM_PRINT, reinterpret_cast<WPARAM>(bitmap->GetCanvas().GetBareHandle()),
                 PRF_NONCLIENT | PRF_CLIENT);
  const Pixels pixels = Pixels::Of(*bitmap);
  const TRect button = adapter->ButtonRect();
  EXPECT_EQ(pixels.At({0, 0}), kEditBorder);
  EXPECT_EQ(pixels.At({1, button.Bottom}), kEditBorder);
  EXPECT_GT(pixels.Count(kComboButtonColor, button), button.Width() * button.Height() / 2);
  EXPECT_EQ(pixels.Count(kComboGlyphColors[0], button), kEditGlyphSize * kEditGlyphSize);
}

TEST_F(ComboAdapterTest, ButtonIsPressedWhileTheListIsOpenAndHotWhileFocused) {
  const HWND combo = Combo(CBS_DROPDOWNLIST);
  Owned<TacComboBoxWnd> adapter = Skin(combo);
  EXPECT_EQ(adapter->ButtonState(), 0);
  ::SetFocus(combo);
  EXPECT_EQ(adapter->ButtonState(), 1);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  ::UpdateWindow(ListOf(combo));
  EXPECT_EQ(adapter->GetListHandle(), ListOf(combo));
  EXPECT_EQ(adapter->ButtonState(), 2);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_EQ(adapter->ButtonState(), 1);
}

TEST_F(ComboAdapterTest, DroppedListScrollsByItsSkinnedBarAndStaysOpen) {
  // Its list gets a vertical bar only when the combo box has one.
  const HWND combo = Combo(CBS_DROPDOWNLIST | WS_VSCROLL, 0, 60);
  Owned<TacComboBoxWnd> adapter = Skin(combo);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  const HWND list = ListOf(combo);
  ::UpdateWindow(list);
  ASSERT_NE(adapter->GetListAdapter(), nullptr);
  const TacComboListWnd& listAdapter = *adapter->GetListAdapter();
  ASSERT_TRUE(listAdapter.GetVertBar()->FVisible);
  const TRect bar = VertBarRect(listAdapter, list);
  const int top = static_cast<int>(::SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  // The arrow at the bar's bottom end.
  Click({bar.Left + bar.Width() / 2, bar.Bottom - 3});
  Pump();
  EXPECT_TRUE(::IsWindowVisible(list));
  EXPECT_GT(::SendMessageW(list, LB_GETTOPINDEX, 0, 0), top);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboAdapterTest, FirstListColourRequestMakesTheListAdapterAndItsBrush) {
  const HWND combo = Combo(CBS_DROPDOWNLIST);
  Owned<TacComboBoxWnd> adapter = Skin(combo);
  const HWND list = ListOf(combo);
  const HDC dc = ::CreateCompatibleDC(nullptr);
  const auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(
      combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)));
  ASSERT_NE(adapter->GetListAdapter(), nullptr);
  EXPECT_EQ(adapter->GetListAdapter()->GetHandle(), list);
  EXPECT_FALSE(adapter->GetListAdapter()->FSimpleList);
  EXPECT_TRUE(SkinCommandIsOne(list, SKC_IS_SKINNED));
  LOGBRUSH description{};
  ASSERT_TRUE(::GetObjectW(brush, sizeof description, &description));
  EXPECT_EQ(description.lbColor, ColorToRGB(kEditColor));
  EXPECT_EQ(::GetTextColor(dc), ColorToRGB(kEditFontColor));
  ::DeleteDC(dc);
}

TEST_F(ComboAdapterTest, ListIsPaintedByTheCombosOwnManager) {
  // A second manager, not the default one, whose edits are another colour.
  constexpr TColor kOtherEditColor = RGBColor(40, 60, 90);
  std::string options = EditSkinOptions();
  const std::string own = "COLOR=" + EditSkinColor(kEditColor);
  options.replace(options.find(own), own.size(), "COLOR=" + EditSkinColor(kOtherEditColor));
  Owned<TsSkinManager> other = ManagerWithEditSkin(options);
  ASSERT_NE(DefaultManager, other.get());
  const HWND combo = Combo(CBS_DROPDOWNLIST);
  Owned<TacComboBoxWnd> adapter = New<TacComboBoxWnd>(combo, nullptr, other.get(), L"EDIT", true);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  const HWND list = ListOf(combo);
  ::RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_NE(adapter->GetListAdapter(), nullptr);
  EXPECT_EQ(adapter->GetListAdapter()->GetCommonData()->GetSkinManager(), other.get());
  // The list's frame is filled with that manager's colour.
  EXPECT_EQ(adapter->GetListAdapter()->GetFillColor(), kOtherEditColor);
  ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboAdapterTest, ListOfAComboWithoutItemsKeepsItsVisualStyle) {
  const auto drawsWithVisualStyle = [](HWND window) {
    const HTHEME theme = ::OpenThemeData(window, L"LISTBOX");
    if (theme) ::CloseThemeData(theme);
    return theme != nullptr;
  };
  for (const int items : {0, 3}) {
    const HWND combo = Combo(CBS_DROPDOWNLIST, 0, items);
    const HWND list = ListOf(combo);
    ASSERT_TRUE(drawsWithVisualStyle(list));
    Owned<TacComboBoxWnd> adapter = Skin(combo);
    const HDC dc = ::CreateCompatibleDC(nullptr);
    ::SendMessageW(combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(list));
    ::DeleteDC(dc);
    ASSERT_NE(adapter->GetListAdapter(), nullptr);
    EXPECT_EQ(drawsWithVisualStyle(list), items == 0) << items;
    adapter.reset();
    ::DestroyWindow(combo);
  }
}

TEST_F(ComboAdapterTest, ListsOfSimpleAndDialogCombosAreToldApart) {
  const HWND simple = Combo(CBS_SIMPLE);
  Owned<TacComboBoxWnd> simpleAdapter = Skin(simple);
  ::RedrawWindow(simple, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ASSERT_NE(simpleAdapter->GetListAdapter(), nullptr);
  EXPECT_TRUE(simpleAdapter->GetListAdapter()->FSimpleList);

  DialogAdapterMode = true;
  const HWND dialogCombo = Combo(CBS_DROPDOWNLIST);
  Owned<TacComboBoxWnd> dialogAdapter = Skin(dialogCombo);
  DialogAdapterMode = false;
  ::SendMessageW(dialogCombo, CB_SHOWDROPDOWN, TRUE, 0);
  ::UpdateWindow(ListOf(dialogCombo));
  ASSERT_NE(dialogAdapter->GetListAdapter(), nullptr);
  EXPECT_TRUE(dialogAdapter->GetListAdapter()->GetDialogChild());
  EXPECT_FALSE(DialogAdapterMode);
  ::SendMessageW(dialogCombo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboAdapterTest, RemovingTheSkinGivesTheListBackToo) {
  const HWND combo = Combo(CBS_SIMPLE);
  const HWND list = ListOf(combo);
  const LONG_PTR own = ::GetWindowLongPtrW(list, GWLP_WNDPROC);
  Owned<TacComboBoxWnd> adapter = Skin(combo);
  ::RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ASSERT_NE(adapter->GetListAdapter(), nullptr);
  ::SendMessageW(combo, SkinCommandMessage, MakeSkinCommand(SKC_REMOVE_SKIN),
                 ToLParam(FManager.get()));
  EXPECT_EQ(adapter->GetListAdapter(), nullptr);
  EXPECT_EQ(::GetWindowLongPtrW(list, GWLP_WNDPROC), own);
  EXPECT_FALSE(SkinCommandIsOne(list, SKC_IS_SKINNED));
  // Skinned again, the list's next colour request adapts it once more.
  ::RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_NE(adapter->GetListAdapter(), nullptr);
}

TEST_F(ComboAdapterTest, EditableComboShowsItsColourBetweenEditAndButton) {
  auto& combo = Add<TComboBox>({10, 10, 160, 120});
  combo.GetItems().Add(L"Item");
  Owned<TsCommonData> data = New<TsCommonData>(&combo, true);
  Owned<TacComboBoxWnd> adapter = Skin(combo.GetHandle(), data.get());
  ::RedrawWindow(combo.GetHandle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(combo.GetColor(), kEditColor);
  COMBOBOXINFO info{.cbSize = sizeof info};
  ASSERT_TRUE(::GetComboBoxInfo(combo.GetHandle(), &info));
  const TRect button = adapter->ButtonRect();
  const Pixels pixels = Pixels::OfWindow(combo.GetHandle());
  const int middle = button.Top + button.Height() / 2;
  for (int x = info.rcItem.right; x < button.Left; ++x) {
    EXPECT_EQ(pixels.At({x, middle}), kEditColor) << x;
  }
  EXPECT_EQ(pixels.At({button.Left + button.Width() / 2, button.Top + 1}), kComboButtonColor);
}

TEST_F(ComboAdapterTest, RoundsOfRemovingAndApplyingKeepNothing) {
  auto& combo = Add<TComboBox>({10, 10, 160, 120});
  combo.SetStyle(csSimple);
  for (int i = 0; i < 30; ++i) combo.GetItems().Add(L"Item");
  Owned<TsCommonData> data = New<TsCommonData>(&combo, true);
  Owned<TacComboBoxWnd> adapter = Skin(combo.GetHandle(), data.get());
  const HWND window = combo.GetHandle();
  const auto command = [&](TSkinCommand code) {
    ::SendMessageW(window, SkinCommandMessage, MakeSkinCommand(code), ToLParam(FManager.get()));
  };
  for (int round = 0; round < 100; ++round) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ASSERT_NE(adapter->GetListAdapter(), nullptr) << round;
    command(SKC_REMOVE_SKIN);
    ASSERT_EQ(adapter->GetListAdapter(), nullptr) << round;
    command(SKC_APPLY_SKIN);
    command(SKC_REFRESH);
  }
  EXPECT_EQ(combo.GetColor(), kEditColor);
}

TEST_F(ComboAdapterTest, OtherMakersAdapterHasNoButtonOnlyForASimpleComboBox) {
  for (const TComboBoxStyle style : {csSimple, csDropDown, csDropDownList}) {
    auto& combo = Add<TComboBox>({10, 10, 160, 120});
    combo.SetStyle(style);
    Owned<TsCommonData> data = New<TsCommonData>(&combo, true);
    Owned<TacWWComboBoxWnd> adapter =
        New<TacWWComboBoxWnd>(combo, data.get(), FManager.get(), L"EDIT", true);
    EXPECT_EQ(adapter->GetShowButton(), style != csSimple);
    EXPECT_EQ(adapter->ButtonRect().Width() == 0, style == csSimple);
    adapter.reset();
    combo.Free();
  }
}

}  // namespace
}  // namespace trovana::skin
