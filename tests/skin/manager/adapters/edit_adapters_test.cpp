#include "trovana/skin/manager/adapters/edit_adapters.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/skin/manager/adapters/edit_skin.h"
#include "tests/skin/manager/adapters/stand_in_controls.h"
#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/text/memo.h"
#include "trovana/platform/standard/text/rich_edit.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/adapters/combo_box_adapters.h"
#include "trovana/skin/manager/adapters/header_adapters.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

using namespace test;

class EditAdapterTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithEditSkin(); }

  HWND Child(const wchar_t* windowClass, DWORD style, const wchar_t* text = L"",
             const TRect& bounds = {10, 10, 170, 110}) {
    return ::CreateWindowExW(WS_EX_CLIENTEDGE, windowClass, text, WS_CHILD | WS_VISIBLE | style,
                             bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                             Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  template <class Adapter = TacEditWnd>
  Owned<Adapter> Skin(HWND window, TsCommonData* data = nullptr) {
    return New<Adapter>(window, data, FManager.get(), L"EDIT", true);
  }
  void Command(HWND window, TSkinCommand code) {
    ::SendMessageW(window, SkinCommandMessage, MakeSkinCommand(code), ToLParam(FManager.get()));
  }
  // What WM_PRINT puts into a bitmap of the window's size.
  Owned<TBitmap> Printed(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    Owned<TBitmap> bitmap = CreateBitmap24(rect.right - rect.left, rect.bottom - rect.top);
    FillSolidRect(bitmap->GetCanvas().GetBareHandle(), bitmap->GetBounds(), clFuchsia);
    ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(bitmap->GetCanvas().GetBareHandle()),
                   PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    return bitmap;
  }
};

TEST_F(EditAdapterTest, PrintShowsTheSkinnedBorderAndTheMovedClientArea) {
  std::wstring text;
  for (int i = 0; i < 30; ++i) text += L"WWWW\r\n";
  const HWND memo = Child(L"EDIT", ES_MULTILINE | WS_VSCROLL, text.c_str());
  Owned<TacEditWnd> adapter = Skin(memo);
  EXPECT_EQ(adapter->GetLeftEdge(), kEditBorderWidth);
  Owned<TBitmap> printed = Printed(memo);
  const Pixels pixels = Pixels::Of(*printed);
  const int width = printed->GetWidth();
  const int height = printed->GetHeight();
  for (const TPoint point :
       {TPoint{0, 0}, TPoint{1, height / 2}, TPoint{width / 2, height - 1}, TPoint{width - 1, 5}}) {
    EXPECT_EQ(pixels.At(point), kEditBorder) << point.X << "," << point.Y;
  }
  // The text lies inside the border and left of the bar, none of it over the ring.
  const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
  const TRect client{kEditBorderWidth, kEditBorderWidth, width - kEditBorderWidth - bar,
                     height - kEditBorderWidth};
  EXPECT_GT(pixels.Count(clBlack, client), 10);
  EXPECT_EQ(pixels.Count(clBlack, {0, 0, width, kEditBorderWidth}), 0);
  EXPECT_EQ(pixels.Count(clFuchsia, client), 0);
  // The bar is the skin's: its track and thumb, and nothing left unpainted.
  const TRect barRect{client.Right, kEditBorderWidth, width - kEditBorderWidth,
                      height - kEditBorderWidth};
  EXPECT_GT(pixels.Count(kEditBarTrack, barRect), 0);
  EXPECT_GT(pixels.Count(kEditBarThumb, barRect), 0);
  EXPECT_EQ(pixels.Count(clFuchsia, barRect), 0);
}

TEST_F(EditAdapterTest, FrameIsPaintedOnTheWindowItself) {
  const HWND edit = Child(L"EDIT", ES_AUTOHSCROLL, L"Text", {10, 10, 170, 34});
  Owned<TacEditWnd> adapter = Skin(edit);
  ::RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  const Pixels pixels = Pixels::OfWindow(edit);
  EXPECT_EQ(pixels.At({0, 0}), kEditBorder);
  EXPECT_EQ(pixels.At({159, 23}), kEditBorder);
  EXPECT_EQ(pixels.At({80, 1}), kEditBorder);
}

TEST_F(EditAdapterTest, OwnedMemoTakesTheSectionColoursAndGetsItsOwnBack) {
  auto& memo = Add<TMemo>();
  memo.SetColor(clYellow);
  memo.GetFont().SetColor(clMaroon);
  Owned<TsCommonData> data = New<TsCommonData>(&memo, true);
  Owned<TacEditWnd> adapter = Skin(memo.GetHandle(), data.get());
  Command(memo.GetHandle(), SKC_REFRESH);
  EXPECT_EQ(memo.GetColor(), kEditColor);
  EXPECT_EQ(memo.GetFont().GetColor(), kEditHotFontColor);

  Command(memo.GetHandle(), SKC_REMOVE_SKIN);
  EXPECT_EQ(memo.GetColor(), clYellow);
  EXPECT_EQ(memo.GetFont().GetColor(), clMaroon);

  // A custom colour stays while skinned; the font still follows the section.
  data->SetCustomColor(true);
  adapter->SetSkinColors();
  EXPECT_EQ(memo.GetColor(), clYellow);
  EXPECT_EQ(memo.GetFont().GetColor(), kEditHotFontColor);
}

TEST_F(EditAdapterTest, RichEditTextTakesTheSectionFontColour) {
  auto& edit = Add<TRichEdit>();
  edit.SetRtf(R"({\rtf1 Wide words\par Wider words\par})");
  Owned<TsCommonData> data = New<TsCommonData>(&edit, true);
  Owned<TacEditWnd> adapter = Skin(edit.GetHandle(), data.get());
  Command(edit.GetHandle(), SKC_REFRESH);
  Owned<TBitmap> printed = Printed(edit.GetHandle());
  const Pixels skinned = Pixels::Of(*printed);
  EXPECT_GT(skinned.Count(kEditHotFontColor), 20);
  EXPECT_EQ(skinned.Count(clBlack), 0);

  Command(edit.GetHandle(), SKC_REMOVE_SKIN);
  const Pixels unskinned = Pixels::Of(edit);
  EXPECT_EQ(unskinned.Count(kEditHotFontColor), 0);
  EXPECT_GT(unskinned.Count(ResolveColor(clWindowText)), 20);
}

TEST_F(EditAdapterTest, WindowWithoutOwnerFillsWithTheSectionOrTheWindowColour) {
  Owned<TacEditWnd> adapter = Skin(Child(L"EDIT", ES_MULTILINE));
  adapter->SetSkinColors();
  EXPECT_EQ(adapter->GetFillColor(), kEditColor);
  DialogAdapterMode = true;
  Owned<TacEditWnd> dialogChild = Skin(Child(L"EDIT", ES_MULTILINE));
  DialogAdapterMode = false;
  dialogChild->SetSkinColors();
  EXPECT_EQ(dialogChild->GetFillColor(), clWindow);
}

TEST_F(EditAdapterTest, PaintOnlyValidatesWhileAFormAnimates) {
  const HWND window = Child(kRecordingWindowClass, WS_VSCROLL);
  Owned<TacEditWnd> adapter = Skin(window);
  ::InvalidateRect(window, nullptr, TRUE);
  RecordedMessages().clear();
  FormAnimating = true;
  ::SendMessageW(window, WM_PAINT, 0, 0);
  ::SendMessageW(window, WM_NCPAINT, 1, 0);
  FormAnimating = false;
  EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE));
  for (const UINT msg : RecordedMessages()) {
    EXPECT_NE(msg, WM_PAINT);
    EXPECT_NE(msg, WM_NCPAINT);
  }
}

TEST_F(EditAdapterTest, ListBoxBarsFollowAddedItemsAndTopIndex) {
  const HWND list = Child(L"LISTBOX", WS_VSCROLL | LBS_NOTIFY);
  Owned<TacEditWnd> adapter = Skin(list);
  for (int i = 0; i < 40; ++i) {
    ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Item"));
  }
  TacScrollBar& bar = *adapter->GetVertBar();
  EXPECT_EQ(bar.FInfo.nMax, 39);
  ::SendMessageW(list, LB_SETTOPINDEX, 12, 0);
  EXPECT_EQ(bar.FInfo.nPos, 12);
}

TEST_F(EditAdapterTest, TreeBackgroundTakesTheHotColourAndGetsTheWindowColourBack) {
  const HWND tree = Child(WC_TREEVIEWW, TVS_HASLINES);
  Owned<TacTreeViewWnd> adapter = Skin<TacTreeViewWnd>(tree);
  Command(tree, SKC_REFRESH);
  EXPECT_EQ(TreeView_GetBkColor(tree), ColorToRGB(kEditHotColor));
  Command(tree, SKC_REMOVE_SKIN);
  EXPECT_EQ(TreeView_GetBkColor(tree), ColorToRGB(clWindow));
}

TEST_F(EditAdapterTest, TreeWithItsOwnBackgroundPaintsItItself) {
  auto& tree = Add<TTreeView>();
  bool drawn = false;
  tree.OnCustomDraw = [&](TTreeView*, const TRect&, bool&) { drawn = true; };
  Owned<TsCommonData> data = New<TsCommonData>(&tree, true);
  Owned<TacTreeViewWnd> adapter = Skin<TacTreeViewWnd>(tree.GetHandle(), data.get());
  ::RedrawWindow(tree.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_TRUE(drawn);
  // Without the event the adapter fills the background with the hot colour.
  tree.OnCustomDraw = nullptr;
  const HDC dc = ::GetDC(tree.GetHandle());
  ::SendMessageW(tree.GetHandle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(::GetPixel(dc, 5, 5), ColorToRGB(kEditHotColor));
  ::ReleaseDC(tree.GetHandle(), dc);
}

TEST_F(EditAdapterTest, GridColoursAreSetAndGivenBackByName) {
  auto& grid = Add<TStandInGrid>();
  auto* column = static_cast<TStandInColumn*>(grid.GetColumns()->Add());
  grid.GetTitleFont()->SetColor(clTeal);
  grid.GetFixedFont()->SetColor(clPurple);
  Owned<TsCommonData> data = New<TsCommonData>(&grid, true);
  Owned<TacGridWnd> adapter = Skin<TacGridWnd>(grid.GetHandle(), data.get());
  adapter->SetSkinColors();
  EXPECT_EQ(grid.FixedColor, FManager->GlobalColor());
  EXPECT_EQ(grid.GetTitleFont()->GetColor(), FManager->GlobalFontColor());
  EXPECT_EQ(grid.GetFixedFont()->GetColor(), FManager->GlobalFontColor());
  EXPECT_EQ(grid.TitleColor, FManager->GlobalColor());
  EXPECT_EQ(grid.IndicatorIconColor, kEditFontColor);
  EXPECT_EQ(column->GetColor(), kEditColor);
  EXPECT_EQ(column->GetFont()->GetColor(), kEditHotFontColor);

  adapter->RestoreOwnColors();
  EXPECT_EQ(grid.FixedColor, clBtnFace);
  EXPECT_EQ(grid.TitleColor, clBtnFace);
  EXPECT_EQ(grid.IndicatorIconColor, clBlack);
  // Both fonts come back in the fixed font's colour, the one read last.
  EXPECT_EQ(grid.GetTitleFont()->GetColor(), clPurple);
  // Columns take the grid's own colour.
  EXPECT_EQ(column->GetColor(), grid.GetColor());
}

TEST_F(EditAdapterTest, DataGridTakesTheDraggedThumbsPlaceWhenTheDragEnds) {
  auto& grid = Add<TStandInDataGrid>({10, 10, 210, 160});
  SCROLLINFO range{
      .cbSize = sizeof range, .fMask = SIF_RANGE | SIF_PAGE | SIF_POS, .nMax = 99, .nPage = 10};
  ::SetScrollInfo(grid.GetHandle(), SB_VERT, &range, TRUE);
  Owned<TsCommonData> data = New<TsCommonData>(&grid, true);
  Owned<TacGridWnd> adapter = Skin<TacGridWnd>(grid.GetHandle(), data.get());
  Pump();
  TacScrollBar& bar = *GetScrollBarOf(grid.GetHandle(), SB_VERT);
  bar.ReadInfo(grid.GetHandle());
  TRect rect;
  ASSERT_TRUE(BarRect(*adapter, SB_VERT, grid.GetHandle(), rect));
  int length = 0;
  int start = 0;
  GetThumbExtent(bar, rect, length, start);
  const TPoint thumb(rect.Center().X, start + length / 2);
  Drag(thumb, thumb + TPoint(0, rect.Height() / 3));
  ResetInput();

  // The grid stayed on its record while the thumb moved; the end puts it one past the thumb.
  const auto& seen = grid.Scrolls;
  const auto end = std::find_if(seen.begin(), seen.end(),
                                [](const auto& scroll) { return scroll.Code == SB_THUMBPOSITION; });
  ASSERT_NE(end, seen.end());
  ASSERT_GT(end->Position, 1);
  EXPECT_EQ(end->BarPosition, end->Position + 1);
}

TEST_F(EditAdapterTest, OneGridClassKeepsItsFixedAndColumnFonts) {
  auto& grid = Add<TDBAdvGrid>();
  auto* column = static_cast<TStandInColumn*>(grid.GetColumns()->Add());
  grid.GetFixedFont()->SetColor(clPurple);
  column->GetFont()->SetColor(clOlive);
  Owned<TsCommonData> data = New<TsCommonData>(&grid, true);
  Owned<TacGridWnd> adapter = Skin<TacGridWnd>(grid.GetHandle(), data.get());
  adapter->SetSkinColors();
  EXPECT_EQ(grid.GetFixedFont()->GetColor(), clPurple);
  EXPECT_EQ(column->GetFont()->GetColor(), clOlive);
  adapter->RestoreOwnColors();
  EXPECT_EQ(grid.GetFixedFont()->GetColor(), clPurple);
  EXPECT_EQ(column->GetFont()->GetColor(), clOlive);
}

TEST_F(EditAdapterTest, SkinsWithoutSectionsOrWithEmptyImagesPaintNothingWrong) {
  // Image counts of 0 for the border and the arrows, and no button, header or bar sections.
  const std::string sparse =
      "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n"
      "[EDIT]\r\nCOLOR=16777215\r\n"
      "BORDERSMASK=^0000 0000 0030 0010 0002 0002 0002 0002 0 0 0 0\r\n"
      "[COMBOBOX]\r\nGLYPHMASK=@0030 0000 0042 0004 0 0\r\n"
      "[SCROLLBTNTOP]\r\nGLYPHMASK=@0030 0004 0042 0008 0 0\r\n";
  FManager.reset();
  FManager = ManagerWithEditSkin(sparse);
  ASSERT_TRUE(FManager->GetSkinData().Active);
  const HWND memo = Child(L"EDIT", ES_MULTILINE | WS_VSCROLL | WS_HSCROLL, L"WWWW");
  const HWND list = Child(WC_LISTVIEWW, LVS_REPORT | WS_VSCROLL);
  LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT,
                   .fmt = LVCFMT_LEFT,
                   .cx = 60,
                   .pszText = const_cast<wchar_t*>(L"Name")};
  ::SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  HDITEMW sorted{.mask = HDI_FORMAT, .fmt = HDF_STRING | HDF_SORTUP};
  Header_SetItem(ListView_GetHeader(list), 0, &sorted);
  const HWND combo =
      ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 10, 120, 150,
                        200, Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SetWindowTextW(combo, L"WWWW");
  Owned<TacEditWnd> memoAdapter = Skin(memo);
  Owned<TacEditWnd> listAdapter = New<TacListViewWnd>(list, nullptr, FManager.get(), L"EDIT", true);
  Owned<TacEditWnd> comboAdapter =
      New<TacComboBoxWnd>(combo, nullptr, FManager.get(), L"EDIT", true);
  for (const HWND window : {memo, list, combo}) {
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Owned<TBitmap> printed = Printed(window);
    EXPECT_GT(Pixels::Of(*printed).Count(clBlack), 0);
  }
}

TEST_F(EditAdapterTest, ListedClassesChooseTheirEditFamilyAdapters) {
  const auto chosen = [&](TWinControl& control) {
    Owned<TsCommonData> data = New<TsCommonData>(&control, true);
    Owned<TacMainWnd> adapter = AdaptListedControl(control, *data, *FManager);
    return adapter ? std::wstring(adapter->ClassName()) : std::wstring();
  };
  EXPECT_EQ(chosen(Add<TMemo>()), L"TacEditWnd");
  EXPECT_EQ(chosen(Add<TListBox>()), L"TacEditWnd");
  EXPECT_EQ(chosen(Add<TComboBox>()), L"TacComboBoxWnd");
  EXPECT_EQ(chosen(Add<TListView>()), L"TacListViewWnd");
  EXPECT_EQ(chosen(Add<TTreeView>()), L"TacTreeViewWnd");
  FManager->GetThirdParty().SetListText(5, L"TStandInGrid");
  FManager->GetThirdParty().SetListText(12, L"TStandInTree");
  FManager->UpdateThirdNames(false);
  EXPECT_EQ(chosen(Add<TStandInGrid>()), L"TacGridWnd");
  EXPECT_EQ(chosen(Add<TStandInTree>()), L"TacVirtualTreeViewWnd");
}

TEST_F(EditAdapterTest, AControlFreedWhileItsSystemProcedureRunsUnhooksItsAdapter) {
  // The list view's procedure takes the focus on a click, and OnEnter frees the view while the
  // procedure still runs; the adapter, freed later as a page that holds it would, must know.
  const ObjectPages objectPages;
  auto& before = Add<TEdit>({10, 10, 100, 31});
  const Link view(&Add<TListView>({10, 40, 210, 190}));
  view->SetViewStyle(vsList);
  view->GetItems().Add(L"a");
  Owned<TsCommonData> data = New<TsCommonData>(view.get(), true);
  Owned<TacMainWnd> adapter = AdaptListedControl(*view, *data, *FManager);
  ASSERT_TRUE(adapter);
  before.SetFocus();
  Pump();
  view->OnEnter = [&](TObject*) { view->Free(); };
  Click(At(*view, {12, 8}));
  Pump();
  EXPECT_FALSE(view);
  adapter.reset();
  data.reset();
  Click(before);
  Type(L"x");
  EXPECT_EQ(before.GetText(), L"x");
}

}  // namespace
}  // namespace trovana::skin
