#include "trovana/skin/manager/adapters/header_adapters.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "tests/skin/manager/adapters/edit_skin.h"
#include "tests/skin/manager/adapters/stand_in_controls.h"
#include "tests/skin/manager/managed_form_test.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

using namespace test;

class HeaderAdapterTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithEditSkin(); }

  // A details view with a column for each caption, as wide as given.
  HWND ListView(std::initializer_list<std::pair<const wchar_t*, int>> columns, int format = 0,
                DWORD exStyle = 0) {
    const HWND list = ::CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LVS_REPORT, 10,
        10, 240, 120, Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ListView_SetExtendedListViewStyle(list, exStyle);
    int index = 0;
    for (const auto& [caption, width] : columns) {
      LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT,
                       .fmt = format,
                       .cx = width,
                       .pszText = const_cast<wchar_t*>(caption)};
      ::SendMessageW(list, LVM_INSERTCOLUMNW, index++, reinterpret_cast<LPARAM>(&column));
    }
    return list;
  }
  Owned<TacListViewWnd> Skin(HWND list) {
    return New<TacListViewWnd>(list, nullptr, FManager.get(), L"EDIT", true);
  }
  // The header as the adapter paints it, into a bitmap of the header's size.
  Pixels PaintedHeader(TacListViewWnd& adapter) {
    RECT client{};
    ::GetClientRect(adapter.GetHeaderHandle(), &client);
    Owned<TBitmap> bitmap = CreateBitmap24(client.right, client.bottom);
    adapter.PaintHeader(bitmap->GetCanvas().GetBareHandle());
    return Pixels::Of(*bitmap);
  }
  void SetSort(HWND list, int column, int formatFlags) {
    const HWND header = ListView_GetHeader(list);
    HDITEMW item{.mask = HDI_FORMAT};
    Header_GetItem(header, column, &item);
    item.fmt = (item.fmt & ~HDF_JUSTIFYMASK) | formatFlags;
    Header_SetItem(header, column, &item);
  }
  static LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }
};

TEST_F(HeaderAdapterTest, HeaderItemsAndTheRestArePaintedFromTheSkin) {
  const HWND list = ListView({{L"Name", 80}, {L"Size", 60}});
  Owned<TacListViewWnd> adapter = Skin(list);
  ASSERT_EQ(adapter->GetHeaderHandle(), ListView_GetHeader(list));
  EXPECT_EQ(adapter->GetViewKind(), TacListViewKind::kDetails);
  const Pixels pixels = PaintedHeader(*adapter);
  const int height = pixels.GetBounds().Height();
  EXPECT_GT(pixels.Count(kHeaderColor, {0, 0, 80, height}), 100);
  EXPECT_GT(pixels.Count(clBlack, {0, 0, 80, height}), 5);
  // The room after the last column is an empty item.
  const TRect rest{150, 0, pixels.GetBounds().Width(), height};
  EXPECT_EQ(pixels.Count(kHeaderColor, rest), rest.Width() * rest.Height());
}

TEST_F(HeaderAdapterTest, PrintShowsTheHeaderInsideTheBorder) {
  const HWND list = ListView({{L"Name", 80}, {L"Size", 60}});
  Owned<TacListViewWnd> adapter = Skin(list);
  RECT rect{};
  ::GetWindowRect(list, &rect);
  Owned<TBitmap> bitmap = CreateBitmap24(rect.right - rect.left, rect.bottom - rect.top);
  ::SendMessageW(list, WM_PRINT, reinterpret_cast<WPARAM>(bitmap->GetCanvas().GetBareHandle()),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN);
  const Pixels pixels = Pixels::Of(*bitmap);
  EXPECT_EQ(pixels.At({0, 0}), kEditBorder);
  EXPECT_EQ(pixels.At({kEditBorderWidth + 40, kEditBorderWidth + 2}), kHeaderColor);
  EXPECT_EQ(pixels.At({kEditBorderWidth + 180, kEditBorderWidth + 2}), kHeaderColor);
}

TEST_F(HeaderAdapterTest, PrintedHeaderSitsBesideALeftHandBar) {
  const HWND list =
      ::CreateWindowExW(WS_EX_CLIENTEDGE | WS_EX_LEFTSCROLLBAR, WC_LISTVIEWW, L"",
                        WS_CHILD | WS_VISIBLE | WS_VSCROLL | LVS_REPORT, 10, 10, 240, 120,
                        Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  LVCOLUMNW column{
      .mask = LVCF_TEXT | LVCF_WIDTH, .cx = 300, .pszText = const_cast<wchar_t*>(L"Name")};
  ::SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  for (int i = 0; i < 60; ++i) {
    LVITEMW item{.mask = LVIF_TEXT, .iItem = i, .pszText = const_cast<wchar_t*>(L"Row")};
    ::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  Owned<TacListViewWnd> adapter = Skin(list);
  ASSERT_TRUE(adapter->GetVertBar()->FVisible);
  RECT rect{};
  ::GetWindowRect(list, &rect);
  Owned<TBitmap> bitmap = CreateBitmap24(rect.right - rect.left, rect.bottom - rect.top);
  ::SendMessageW(list, WM_PRINT, reinterpret_cast<WPARAM>(bitmap->GetCanvas().GetBareHandle()),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN);
  const Pixels pixels = Pixels::Of(*bitmap);
  const int bar = ScrollBarMetric(*adapter->GetVertBar(), kMetricThickness, false);
  // The bar's top arrow keeps its place; the header begins right of it.
  EXPECT_NE(pixels.At({kEditBorderWidth + bar / 2, kEditBorderWidth + 2}), kHeaderColor);
  EXPECT_EQ(pixels.At({kEditBorderWidth + bar + 20, kEditBorderWidth + 2}), kHeaderColor);
}

TEST_F(HeaderAdapterTest, PressedItemLooksPressedUntilReleaseButNotOnADivider) {
  const HWND list = ListView({{L"Name", 80}, {L"Size", 60}});
  Owned<TacListViewWnd> adapter = Skin(list);
  const HWND header = adapter->GetHeaderHandle();
  ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, Point(30, 5));
  EXPECT_EQ(adapter->GetPressedColumn(), 0);
  const Pixels pressed = PaintedHeader(*adapter);
  EXPECT_GT(pressed.Count(kHeaderPressedColor, {0, 0, 80, 10}), 100);
  EXPECT_EQ(pressed.Count(kHeaderPressedColor, {90, 0, 140, 10}), 0);
  ::SendMessageW(header, WM_LBUTTONUP, 0, Point(30, 5));
  ::ReleaseCapture();
  EXPECT_EQ(adapter->GetPressedColumn(), -1);

  ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, Point(80, 5));
  EXPECT_EQ(adapter->GetPressedColumn(), -1);
  ::SendMessageW(header, WM_LBUTTONUP, 0, Point(80, 5));
  ::ReleaseCapture();
}

TEST_F(HeaderAdapterTest, SortArrowFollowsTheCaption) {
  const struct {
    int format;
    int sort;
    TColor glyph;
  } cases[] = {
      {HDF_LEFT, HDF_SORTUP, kSortGlyphColors[0]},
      {HDF_RIGHT, HDF_SORTDOWN, kSortGlyphColors[0]},
      {HDF_CENTER, HDF_SORTUP, kSortGlyphColors[0]},
  };
  for (const auto& [format, sort, glyph] : cases) {
    // The header item itself: a list view keeps its first column left-aligned.
    const HWND list = ListView({{L"WW", 120}});
    SetSort(list, 0, format | sort);
    Owned<TacListViewWnd> adapter = Skin(list);
    const Pixels pixels = PaintedHeader(*adapter);
    const int height = pixels.GetBounds().Height();
    int textLeft = 1000, textRight = -1, glyphLeft = 1000, glyphRight = -1;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 120; ++x) {
        const TColor color = pixels.At({x, y});
        if (color == clBlack) textLeft = std::min(textLeft, x), textRight = std::max(textRight, x);
        if (color == glyph)
          glyphLeft = std::min(glyphLeft, x), glyphRight = std::max(glyphRight, x);
      }
    }
    ASSERT_GE(glyphRight, 0) << format;
    EXPECT_GT(glyphLeft, textRight) << format;
    if (format == HDF_LEFT) {
      EXPECT_LT(textLeft, 10);
    } else if (format == HDF_RIGHT) {
      EXPECT_GT(glyphRight, 100);
    } else {
      EXPECT_NEAR((textLeft + glyphRight) / 2.0, 60, 6);
    }
    ::DestroyWindow(list);
  }
}

TEST_F(HeaderAdapterTest, ReorderedColumnsArePaintedInDisplayOrderWithTheirOwnCaptions) {
  const HWND list = ListView({{L"W", 40}, {L"WWWWWW", 90}}, 0, LVS_EX_HEADERDRAGDROP);
  int order[] = {1, 0};
  ListView_SetColumnOrderArray(list, 2, order);
  Owned<TacListViewWnd> adapter = Skin(list);
  EXPECT_EQ(adapter->GetHeaderItemRect(0), (TRect{0, 0, 90, adapter->GetHeaderItemRect(0).Bottom}));
  const Pixels pixels = PaintedHeader(*adapter);
  const int height = pixels.GetBounds().Height();
  EXPECT_GT(pixels.Count(clBlack, {0, 0, 90, height}),
            3 * pixels.Count(clBlack, {90, 0, 130, height}));
}

TEST_F(HeaderAdapterTest, OtherViewsLeaveTheHeaderAlone) {
  const HWND list = ListView({{L"Name", 80}});
  Owned<TacListViewWnd> adapter = Skin(list);
  const HWND header = adapter->GetHeaderHandle();
  ::SendMessageW(list, LVM_SETVIEW, LV_VIEW_LIST, 0);
  EXPECT_EQ(adapter->GetViewKind(), TacListViewKind::kList);
  ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, Point(30, 5));
  EXPECT_EQ(adapter->GetPressedColumn(), -1);
  ::SendMessageW(header, WM_LBUTTONUP, 0, Point(30, 5));
  ::ReleaseCapture();
}

TEST_F(HeaderAdapterTest, DraggingTheThumbScrollsByRows) {
  const HWND list = ListView({{L"Name", 80}});
  for (int i = 0; i < 60; ++i) {
    LVITEMW item{.mask = LVIF_TEXT, .iItem = i, .pszText = const_cast<wchar_t*>(L"Row")};
    ::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  Owned<TacListViewWnd> adapter = Skin(list);
  EXPECT_EQ(SendSkinCommand(list, SKC_BEFORE_SCROLL), 1);
  ScrollTracking.LastThumbPos = 0;
  ::SendMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 7);
  EXPECT_EQ(ListView_GetTopIndex(list), 7);
  ScrollTracking.LastThumbPos = -1;
}

TEST_F(HeaderAdapterTest, RemovalGivesTheHeaderItsProcedureForGood) {
  const HWND list = ListView({{L"Name", 80}});
  const HWND header = ListView_GetHeader(list);
  const LONG_PTR own = ::GetWindowLongPtrW(header, GWLP_WNDPROC);
  Owned<TacListViewWnd> adapter = Skin(list);
  EXPECT_NE(::GetWindowLongPtrW(header, GWLP_WNDPROC), own);
  ::SendMessageW(list, SkinCommandMessage, MakeSkinCommand(SKC_REMOVE_SKIN),
                 ToLParam(FManager.get()));
  EXPECT_EQ(::GetWindowLongPtrW(header, GWLP_WNDPROC), own);
  // A header announced afterwards is not hooked with a procedure that is gone.
  ::SendMessageW(list, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, 0), reinterpret_cast<LPARAM>(header));
  EXPECT_EQ(::GetWindowLongPtrW(header, GWLP_WNDPROC), own);
}

// The program subclasses the header over the adapter, and the adapter goes first: the program's
// procedure stays the header's and hears it, and what it passes on reaches the header's own.
WNDPROC OverHeaderHook = nullptr;
int HeardOverHeaderHook = 0;
LRESULT CALLBACK ProcedureOverHeaderHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT) ++HeardOverHeaderHook;
  return ::CallWindowProcW(OverHeaderHook, window, msg, wParam, lParam);
}

TEST_F(HeaderAdapterTest, ASubclassPutOverTheHeadersHookOutlivesIt) {
  const HWND list = ListView({{L"Name", 80}});
  const HWND header = ListView_GetHeader(list);
  Owned<TacListViewWnd> adapter = Skin(list);
  HeardOverHeaderHook = 0;
  OverHeaderHook = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProcedureOverHeaderHook)));
  adapter.reset();
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(header, GWLP_WNDPROC)),
            &ProcedureOverHeaderHook);
  ::SetWindowTextW(header, L"Heard");
  EXPECT_EQ(HeardOverHeaderHook, 1);
  wchar_t text[16] = {};
  ::GetWindowTextW(header, text, static_cast<int>(std::size(text)));
  EXPECT_STREQ(text, L"Heard");
  ::DestroyWindow(list);
}

// The list view's client area as it paints it, background first.
Pixels PrintedClient(HWND list) {
  RECT client{};
  ::GetClientRect(list, &client);
  Owned<TBitmap> bitmap = CreateBitmap24(client.right, client.bottom);
  ::SendMessageW(list, WM_PRINTCLIENT,
                 reinterpret_cast<WPARAM>(bitmap->GetCanvas().GetBareHandle()),
                 PRF_ERASEBKGND | PRF_CLIENT);
  return Pixels::Of(*bitmap);
}

// A background of CLR_NONE shows the parent's, and CLR_DEFAULT, which a new list view has for its
// texts, follows the system; neither is a system colour. Ordinary colours come back as they were,
// and the list view paints as it did before it was skinned.
TEST_F(HeaderAdapterTest, AListViewLetGoHasItsOwnColoursBack) {
  const TColor parent = ResolveColor(Form().GetColor());
  constexpr COLORREF kOrange = RGB(240, 160, 40);
  constexpr COLORREF kSky = RGB(150, 200, 250);
  constexpr COLORREF kMaroon = RGB(128, 0, 0);
  const struct {
    COLORREF Background, TextBackground, Text;
    // What shows below the items, behind an item's text, and as that text.
    TColor Shown, ShownBehindText, ShownText;
  } cases[] = {
      {CLR_NONE, CLR_DEFAULT, CLR_DEFAULT, parent, ResolveColor(clWindow),
       ResolveColor(clWindowText)},
      {kOrange, CLR_NONE, kMaroon, ToColor(kOrange), ToColor(kOrange), ToColor(kMaroon)},
      {kOrange, kSky, kMaroon, ToColor(kOrange), ToColor(kSky), ToColor(kMaroon)},
  };
  for (const auto& [background, textBackground, text, shown, shownBehindText, shownText] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << background << " " << textBackground);
    const HWND list = ListView({{L"Name", 120}});
    LVITEMW item{.mask = LVIF_TEXT, .pszText = const_cast<wchar_t*>(L"WWWWWW")};
    ::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    ListView_SetBkColor(list, background);
    ListView_SetTextBkColor(list, textBackground);
    ListView_SetTextColor(list, text);
    const Pixels before = PrintedClient(list);
    Owned<TacListViewWnd> adapter = Skin(list);
    adapter->SetSkinColors();
    ASSERT_EQ(ListView_GetBkColor(list), BitsOf(kEditColor));
    adapter.reset();

    EXPECT_EQ(ListView_GetBkColor(list), background);
    EXPECT_EQ(ListView_GetTextBkColor(list), textBackground);
    EXPECT_EQ(ListView_GetTextColor(list), text);
    RECT label{};
    ListView_GetItemRect(list, 0, &label, LVIR_LABEL);
    const TRect behind(label);
    const TRect below{behind.Left, behind.Bottom + 10, behind.Right, behind.Bottom + 30};
    const Pixels pixels = PrintedClient(list);
    EXPECT_EQ(pixels.Count(shown, below), below.Width() * below.Height());
    EXPECT_GT(pixels.Count(shownBehindText, behind), behind.Width() * behind.Height() / 2);
    EXPECT_GT(pixels.Count(shownText, behind), 5);
    EXPECT_TRUE(pixels == before);
    ::DestroyWindow(list);
  }
}

class VirtualTreeAdapterTest : public HeaderAdapterTest {
 protected:
  Owned<TacVirtualTreeViewWnd> SkinTree(TStandInTree& tree) {
    FData = New<TsCommonData>(&tree, true);
    return New<TacVirtualTreeViewWnd>(tree.GetHandle(), FData.get(), FManager.get(), L"EDIT", true);
  }
  Owned<TsCommonData> FData;
};

TEST_F(VirtualTreeAdapterTest, HeaderEventsAndColoursAreTakenAndGivenBack) {
  auto& tree = Add<TStandInTree>();
  Owned<TacVirtualTreeViewWnd> adapter = SkinTree(tree);
  adapter->SetSkinColors();
  EXPECT_TRUE(static_cast<bool>(tree.OnAdvancedHeaderDraw));
  EXPECT_TRUE(static_cast<bool>(tree.OnHeaderDrawQueryElements));
  EXPECT_TRUE(tree.GetHeader()->Options.Contains(hoOwnerDraw));
  EXPECT_EQ(tree.GetColors()->FileTextColor, kEditHotFontColor);
  HeaderPaintRecord info;
  int elements = 0;
  tree.OnHeaderDrawQueryElements(&tree, info, elements);
  EXPECT_EQ(elements, kHeaderClaimedElements);

  adapter->RestoreOwnColors();
  EXPECT_FALSE(static_cast<bool>(tree.OnAdvancedHeaderDraw));
  EXPECT_FALSE(static_cast<bool>(tree.OnHeaderDrawQueryElements));
  EXPECT_FALSE(tree.GetHeader()->Options.Contains(hoOwnerDraw));
  EXPECT_EQ(tree.GetColors()->FileTextColor, clBlack);
  EXPECT_EQ(tree.GetColors()->FolderTextColor, clNavy);
}

TEST_F(VirtualTreeAdapterTest, TheApplicationsOwnHeaderDrawingStays) {
  auto& tree = Add<TStandInTree>();
  int calls = 0;
  tree.OnAdvancedHeaderDraw = [&](TObject*, HeaderPaintRecord&, int) { ++calls; };
  Owned<TacVirtualTreeViewWnd> adapter = SkinTree(tree);
  adapter->SetSkinColors();
  EXPECT_FALSE(static_cast<bool>(tree.OnHeaderDrawQueryElements));
  EXPECT_FALSE(tree.GetHeader()->Options.Contains(hoOwnerDraw));
  adapter->RestoreOwnColors();
  HeaderPaintRecord info;
  tree.OnAdvancedHeaderDraw(&tree, info, 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(VirtualTreeAdapterTest, DrawsTheBackgroundOfAColumnAndFillsTheRest) {
  auto& tree = Add<TStandInTree>();
  Owned<TacVirtualTreeViewWnd> adapter = SkinTree(tree);
  adapter->SetSkinColors();
  Owned<TBitmap> target = CreateBitmap24(100, 20);
  Owned<TCollection> columns = New<TCollection>(ClassOf<TStandInTreeColumn>());
  auto* column = static_cast<TStandInTreeColumn*>(columns->Add());
  HeaderPaintRecord info{.Canvas = &target->GetCanvas(),
                         .Column = column,
                         .PaintRect = {0, 0, 60, 20},
                         .TextRect = {4, 0, 56, 20}};
  tree.OnAdvancedHeaderDraw(&tree, info, kHeaderBackground);
  info.Column = nullptr;
  info.PaintRect = {60, 0, 100, 20};
  tree.OnAdvancedHeaderDraw(&tree, info, kHeaderBackground);
  const Pixels background = Pixels::Of(*target);
  EXPECT_EQ(background.Count(kHeaderColor, {0, 0, 60, 20}), 60 * 20);
  EXPECT_EQ(background.Count(kEditColor, {60, 0, 100, 20}), 40 * 20);

  // Caption and sort glyph go over what the canvas shows.
  column->Text = L"WWW";
  info.Column = column;
  info.PaintRect = {0, 0, 60, 20};
  info.SortGlyphShown = true;
  info.SortGlyphLeft = 50;
  tree.OnAdvancedHeaderDraw(&tree, info, kHeaderText | kHeaderSortGlyph);
  const Pixels drawn = Pixels::Of(*target);
  EXPECT_GT(drawn.Count(clBlack, {4, 0, 48, 20}), 10);
  EXPECT_EQ(drawn.Count(kSortGlyphColors[0], {50, 0, 54, 20}), kEditGlyphSize * kEditGlyphSize);
  EXPECT_GT(drawn.Count(kHeaderColor, {0, 0, 60, 20}), 60 * 20 / 2);
}

}  // namespace
}  // namespace trovana::skin
