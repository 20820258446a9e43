#include "trovana/skin/manager/adapters/header_adapters.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <vector>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr wchar_t kHeaderClass[] = L"SysHeader32";
// The header's caption is read into this many characters; a longer one is cut.
constexpr int kCaptionLength = 129;
constexpr UINT kHeaderItemMask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE | HDI_BITMAP;
constexpr UINT kHeaderTextFormat = DT_END_ELLIPSIS | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
constexpr UINT kTreeSecondTextFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
constexpr int kCaptionLeft = 4;
constexpr int kCaptionRightGap = 8;
constexpr int kCaptionExtra = 5;
constexpr int kSortGlyphGap = 6;
constexpr int kFormatAlignment = 0xFF;
constexpr int kPressed = 2;

// "COLHEADER" when the skin has it, else "BUTTON".
std::pair<int, std::wstring_view> HeaderSection(const TsSkinManager& manager) {
  const int header = manager.FindSection(L"COLHEADER");
  if (manager.SectionIndexValid(header)) return {header, L"COLHEADER"};
  return {manager.FindSection(L"BUTTON"), L"BUTTON"};
}

// The "GLYPHMASK" image of the arrow section, or -1.
int ArrowImage(const TsSkinManager& manager, bool down) {
  const TacStdIndexes& indexes = manager.GetStdIndexes();
  return down ? manager.FindImage(indexes.ScrollBtnBottom, L"SCROLLBTNBOTTOM", L"GLYPHMASK")
              : manager.FindImage(indexes.ScrollBtnTop, L"SCROLLBTNTOP", L"GLYPHMASK");
}

// The glyph's frame height: the image's height divided among its mask bands.
int GlyphHeight(const TsSkinManager& manager, int image) { return manager.ImageFrameSize(image).Y; }

TRect ItemBounds(HWND listView, int item) {
  RECT bounds{.left = LVIR_BOUNDS};
  if (!::SendMessageW(listView, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&bounds))) {
    return {};
  }
  return bounds;
}

// The thumb position that the skinned bars sent: the whole position in the second parameter, or
// the platform's 16 bits.
int ThumbPosition(const TMessage& message) {
  return message.LParam ? static_cast<int>(message.LParam) : HIWORD(message.WParam);
}

TColor ColorOf(const TObject& object, std::wstring_view name) {
  return static_cast<TColor>(GetOrdinalProperty(object, name));
}

constexpr std::array<std::wstring_view, 3> kTreeTextColors = {L"CompressedTextColor",
                                                              L"FileTextColor", L"FolderTextColor"};

}  // namespace

TROVANA_DEFINE_CLASS(TacListViewWnd)
TROVANA_DEFINE_CLASS(TacVirtualTreeViewWnd)

// List views.

void TacListViewWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                            std::wstring_view skinSection, bool repaint) {
  TacEditWnd::Create(handle, commonData, skinManager, skinSection, repaint);
  if (!handle) return;
  FHeaderProcInstance.Bind(TWndMethod(this, &TacListViewWnd::HeaderWndProc));
  FPressedColumn = -1;
  const HWND header = ::FindWindowExW(handle, nullptr, kHeaderClass, nullptr);
  if (header && !FHeaderHandle) HookHeader(header);
}

void TacListViewWnd::HookHeader(HWND header) {
  // Once the skin is gone the thunk is too, and the header keeps its own procedure.
  if (!header || !FHeaderProcInstance) return;
  FHeaderHandle = header;
  FHeaderSavedProc = FHeaderProcInstance.Install(header);
}

// A procedure put over the hook since keeps it in the header's chain, passing messages on to the
// header's own; a header hooked later gets a hook of its own.
void TacListViewWnd::UnhookHeader() {
  if (!FHeaderHandle) return;
  if (FHeaderSavedProc && FHeaderProcInstance) {
    FHeaderProcInstance.Uninstall(FHeaderHandle, FHeaderSavedProc);
    FHeaderProcInstance.Bind(TWndMethod(this, &TacListViewWnd::HeaderWndProc));
  }
  FHeaderHandle = nullptr;
  FHeaderSavedProc = nullptr;
}

TacListViewKind TacListViewWnd::GetViewKind() const {
  switch (::SendMessageW(FHandle, LVM_GETVIEW, 0, 0)) {
    case LV_VIEW_ICON:
      return TacListViewKind::kIcon;
    case LV_VIEW_DETAILS:
      return TacListViewKind::kDetails;
    case LV_VIEW_SMALLICON:
      return TacListViewKind::kSmallIcon;
    default:
      return TacListViewKind::kList;
  }
}

LONG TacListViewWnd::HeaderStyle() const { return ::GetWindowLongW(FHeaderHandle, GWL_STYLE); }

int TacListViewWnd::HeaderItemAt(int position) const {
  if (!(HeaderStyle() & HDS_DRAGDROP)) return position;
  const int count = static_cast<int>(::SendMessageW(FHeaderHandle, HDM_GETITEMCOUNT, 0, 0));
  if (position < 0 || position >= count) return position;
  std::vector<int> order(static_cast<size_t>(count));
  if (!::SendMessageW(FHeaderHandle, HDM_GETORDERARRAY, count,
                      reinterpret_cast<LPARAM>(order.data()))) {
    return position;
  }
  return order[static_cast<size_t>(position)];
}

TRect TacListViewWnd::GetHeaderItemRect(int position) const {
  RECT rect{};
  ::SendMessageW(FHeaderHandle, HDM_GETITEMRECT, HeaderItemAt(position),
                 reinterpret_cast<LPARAM>(&rect));
  return rect;
}

void TacListViewWnd::SaveOwnColors() {
  TacEditWnd::SaveOwnColors();
  if (!::IsWindow(FHandle)) return;
  FSavedColor = ListViewColor(LVM_GETBKCOLOR);
  FSavedTextBkColor = ListViewColor(LVM_GETTEXTBKCOLOR);
  FSavedFontColor = ListViewColor(LVM_GETTEXTCOLOR);
}

// A list view answers CLR_NONE for no background and CLR_DEFAULT for the system's colour, which
// must not be taken for system colours.
TColor TacListViewWnd::ListViewColor(UINT query) const {
  return ControlColorToColor(static_cast<COLORREF>(::SendMessageW(FHandle, query, 0, 0)));
}

void TacListViewWnd::SetListViewColor(UINT message, TColor color) const {
  ::SendMessageW(FHandle, message, 0, static_cast<LPARAM>(ColorToControlColor(color)));
}

void TacListViewWnd::SetSkinColors() {
  TacEditWnd::SetSkinColors();
  if (!::IsWindow(FHandle)) return;
  COLORREF background = ColorToRGB(clWindow);
  COLORREF text = ColorToRGB(clWindowText);
  const TsGeneralData* section = FCommonData ? FCommonData->GetSection() : nullptr;
  if (!FDialogChild && section) {
    background = ColorToRGB(section->Color);
    text = ColorToRGB(static_cast<TColor>(section->FontColor[0]));
  }
  ::SendMessageW(FHandle, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
  ::SendMessageW(FHandle, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(background));
  ::SendMessageW(FHandle, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
}

void TacListViewWnd::RestoreOwnColors() {
  if (::IsWindow(FHandle)) {
    // A list view without a control of the class library gets back the colours it had.
    const bool raw = !FCommonData || !FCommonData->GetOwnerControl();
    SetListViewColor(LVM_SETTEXTCOLOR, raw ? FSavedFontColor : clWindowText);
    if (raw) {
      SetListViewColor(LVM_SETBKCOLOR, FSavedColor);
      SetListViewColor(LVM_SETTEXTBKCOLOR, FSavedTextBkColor);
    }
  }
  UnhookHeader();
  FHeaderProcInstance.Reset();
  TacEditWnd::RestoreOwnColors();
}

void TacListViewWnd::ThumbScroll(TMessage& message) {
  const bool vertical = message.Msg == WM_VSCROLL;
  const int position = ThumbPosition(message);
  if (vertical && position == ScrollTracking.LastThumbPos) return;
  int delta = position - ScrollTracking.LastThumbPos;
  const TacListViewKind kind = GetViewKind();
  if (!vertical && kind == TacListViewKind::kList) {
    delta *= RectWidth(ItemBounds(FHandle, 0));
  } else if (vertical && kind == TacListViewKind::kDetails) {
    delta *= RectHeight(ItemBounds(FHandle, 0));
  }
  ::SendMessageW(FHandle, LVM_SCROLL, vertical ? 0 : delta, vertical ? delta : 0);
}

void TacListViewWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacEditWnd::AdapterWndProc(message);
  }
  if (message.Msg == SkinCommandMessage) {
    TsSkinManager* manager = FCommonData->GetSkinManager();
    switch (SkinCommandOf(message.WParam)) {
      case SKC_REFRESH:
        if (!manager || message.LParam != ToLParam(manager)) break;
        TacEditWnd::AdapterWndProc(message);
        if (FHeaderHandle) {
          TMessage paint{WM_PAINT, 0, 0, 0};
          HeaderWndProc(paint);
        }
        return;
      case SKC_GET_SKIN_INDEX:
        message.Result = FCommonData->SkinIndex + 1;
        return;
      case SKC_BEFORE_SCROLL:
        message.Result = 1;
        return;
      default:
        break;
    }
    return TacEditWnd::AdapterWndProc(message);
  }
  switch (message.Msg) {
    case WM_PAINT:
      SetSkinColors();
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (LOWORD(message.WParam) == SB_THUMBTRACK) return ThumbScroll(message);
      if (message.Msg == WM_VSCROLL) message.LParam = 0;
      message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
      return;
    default:
      break;
  }
  TacEditWnd::AdapterWndProc(message);
  AfterMessage(message);
}

void TacListViewWnd::AfterMessage(const TMessage& message) {
  switch (message.Msg) {
    case WM_STYLECHANGED:
    case LVM_INSERTITEMA:
    case LVM_INSERTITEMW:
    case LVM_ARRANGE:
      if (!FHookRemoved && !FCommonData->Updating()) RefreshBars(true);
      return;
    case WM_LBUTTONUP:
      ::ReleaseCapture();
      return;
    case WM_PARENTNOTIFY: {
      const int event = LOWORD(message.WParam);
      if (event != WM_CREATE && event != WM_DESTROY) return;
      const auto child = reinterpret_cast<HWND>(message.LParam);
      std::array<wchar_t, 96> name{};
      ::GetClassNameW(child, name.data(), static_cast<int>(name.size()));
      if (std::wstring_view(name.data()) != kHeaderClass) return;
      UnhookHeader();
      HookHeader(child);
      return;
    }
    case WM_PRINT: {
      if (GetViewKind() != TacListViewKind::kDetails || FHookRemoved) return;
      const auto dc = reinterpret_cast<HDC>(message.WParam);
      InPrintedClientArea(dc, [&] { PaintHeader(dc); });
      return;
    }
    default:
      return;
  }
}

void TacListViewWnd::PassToHeader(TMessage& message) {
  if (!FHeaderSavedProc || !FHeaderHandle) return;
  CallWindowProcedure(FHeaderSavedProc, FHeaderHandle, message);
}

void TacListViewWnd::HeaderWndProc(TMessage& message) {
  if (GetViewKind() != TacListViewKind::kDetails) return PassToHeader(message);
  switch (message.Msg) {
    case WM_PAINT:
      PaintHeader(nullptr);
      return;
    case WM_ERASEBKGND:
      return;
    case WM_WINDOWPOSCHANGING:
      if (::IsWindowVisible(FHandle)) ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
      return PassToHeader(message);
    case WM_NCDESTROY: {
      const HWND header = FHeaderHandle;
      PassToHeader(message);
      if (FHeaderHandle == header) {
        FHeaderHandle = nullptr;
        FHeaderSavedProc = nullptr;
      }
      return;
    }
    case WM_LBUTTONUP:
      if (HeaderStyle() & HDS_BUTTONS) FPressedColumn = -1;
      return PassToHeader(message);
    case WM_LBUTTONDOWN: {
      const HWND header = FHeaderHandle;
      PassToHeader(message);
      if (!header || !(::GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS)) return;
      HDHITTESTINFO hit{};
      hit.pt = {static_cast<short>(LOWORD(message.LParam)),
                static_cast<short>(HIWORD(message.LParam))};
      const int item =
          static_cast<int>(::SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
      FPressedColumn = (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) ? -1 : item;
      ::RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE);
      return;
    }
    default:
      return PassToHeader(message);
  }
}

void TacListViewWnd::PaintHeader(HDC dc) {
  if (!FHeaderHandle || GetViewKind() != TacListViewKind::kDetails) return;
  const PaintScope paint(FHeaderHandle);
  const int count = static_cast<int>(::SendMessageW(FHeaderHandle, HDM_GETITEMCOUNT, 0, 0));
  int right = 0;
  for (int position = 0; position < count; ++position) {
    const TRect rect = GetHeaderItemRect(position);
    if (!rect.IsEmpty()) PaintHeaderItem(rect, HeaderItemAt(position), dc);
    right = MaxOf(right, static_cast<int>(rect.Right));
  }
  RECT client{};
  ::GetClientRect(FHeaderHandle, &client);
  const TRect rest{right, 0, client.right, client.bottom};
  if (!rest.IsEmpty()) PaintHeaderItem(rest, -1, dc);
}

void TacListViewWnd::PaintHeaderItem(const TRect& rect, int index, HDC dc) {
  // Section and text colours come from one manager, the skin state's.
  TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager) return;
  Owned<TBitmap> bitmap = CreateBitmap24(RectWidth(rect), RectHeight(rect));
  TCanvas& canvas = bitmap->GetCanvas();
  const TRect whole{0, 0, bitmap->GetWidth(), bitmap->GetHeight()};
  const int state = FPressedColumn >= 0 && FPressedColumn == index ? kPressed : 0;

  const auto [sectionIndex, sectionName] = HeaderSection(*manager);
  const TControl* owner = FCommonData ? FCommonData->GetOwnerControl() : nullptr;
  TacParentCache behind{.FillColor = owner ? owner->GetColor() : clWhite, .Ready = false};
  PaintSection(sectionIndex, sectionName, behind, -1, -1, manager, *bitmap, {0, 0}, whole, state,
               true);

  TakeWindowFont(canvas, FHandle);
  canvas.GetBrush().SetStyle(bsClear);
  TRect text{kCaptionLeft, whole.Top + 1, whole.Right - kCaptionRightGap, whole.Bottom - 1};
  if (state == kPressed) {
    ++text.Left;
    ++text.Top;
    ++text.Bottom;
  }

  std::array<wchar_t, kCaptionLength> caption{};
  HDITEMW item{.mask = kHeaderItemMask, .pszText = caption.data(), .cchTextMax = kCaptionLength};
  if (index >= 0 &&
      ::SendMessageW(FHeaderHandle, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item))) {
    const int arrow = (item.fmt & HDF_SORTDOWN) ? ArrowImage(*manager, true)
                      : (item.fmt & HDF_SORTUP) ? ArrowImage(*manager, false)
                                                : -1;
    const bool hasArrow = manager->ImageIndexValid(arrow);
    const int glyphWidth = hasArrow ? manager->ImageFrameSize(arrow).X + kSortGlyphGap : 0;
    const int glyphHeight = hasArrow ? GlyphHeight(*manager, arrow) : 0;
    const std::wstring_view title(caption.data());
    const int textWidth = canvas.TextWidth(title) + kCaptionExtra;
    switch (item.fmt & kFormatAlignment) {
      case HDF_RIGHT:
        text.Right -= glyphWidth;
        text.Left = text.Right - textWidth;
        break;
      case HDF_CENTER:
        text.Left += (RectWidth(text) - textWidth - glyphWidth) / 2;
        text.Right = text.Left + textWidth;
        break;
      default:
        text.Right = text.Left + textWidth;
        break;
    }
    if (hasArrow) {
      PaintStateGlyph(*bitmap, {text.Right + kSortGlyphGap, (RectHeight(text) - glyphHeight) / 2},
                      state, MakeParentCache(bitmap.get(), 0, 0), manager->GetImages()[arrow],
                      TacGlyphMode::kNormal);
    }
    WriteSectionText(canvas, title, true, manager, state == kPressed, sectionIndex,
                     kHeaderTextFormat, text);

    auto* listView = dynamic_cast<const TListView*>(owner);
    if ((item.fmt & (HDF_IMAGE | HDF_OWNERDRAW)) && item.iImage != -1 && listView &&
        index < listView->GetColumns().GetCount()) {
      if (TCustomImageList* images = listView->GetSmallImages()) {
        const int offset = state == kPressed ? 1 : 0;
        images->Draw(canvas, kCaptionLeft + offset, offset,
                     listView->GetColumns().GetItem(index)->GetImageIndex(),
                     listView->GetEnabled());
      }
    }
  }

  const GivenOrClientDC target(dc, FHeaderHandle);
  ::BitBlt(target, rect.Left, rect.Top, bitmap->GetWidth(), bitmap->GetHeight(),
           canvas.GetBareHandle(), 0, 0, SRCCOPY);
}

// Another maker's tree.

TObject* TacVirtualTreeViewWnd::Tree() const {
  return FCommonData ? FCommonData->GetOwnerControl() : nullptr;
}

void TacVirtualTreeViewWnd::SaveOwnColors() {
  TacEditWnd::SaveOwnColors();
  TObject* tree = Tree();
  if (!tree) return;
  if (const TObject* colors = GetObjectProperty(*tree, L"VETColors")) {
    FSavedCompressedTextColor = ColorOf(*colors, kTreeTextColors[0]);
    FSavedFileTextColor = ColorOf(*colors, kTreeTextColors[1]);
    FSavedFolderTextColor = ColorOf(*colors, kTreeTextColors[2]);
  }
  if (const TObject* header = GetObjectProperty(*tree, L"Header")) {
    FSavedOwnerDraw = SetHasElement(*header, L"Options", L"hoOwnerDraw");
  }
}

void TacVirtualTreeViewWnd::SetSkinColors() {
  TacEditWnd::SetSkinColors();
  TObject* tree = Tree();
  const TsGeneralData* section = FCommonData ? FCommonData->GetSection() : nullptr;
  if (!tree) return;
  if (TObject* colors = GetObjectProperty(*tree, L"VETColors"); colors && section) {
    for (std::wstring_view name : kTreeTextColors) {
      SetOrdinalProperty(*colors, name, section->HotFontColor[0]);
    }
  }
  const PropertyInfo* draw = FindEventProperty(*tree, L"OnAdvancedHeaderDraw");
  if (!draw || !draw->IsEventOf<TacAdvancedHeaderPaintEvent>() ||
      draw->GetEvent<TacAdvancedHeaderPaintEvent>(*tree)) {
    return;
  }
  draw->SetEvent(*tree, TacAdvancedHeaderPaintEvent(this, &Self::DrawTreeHeader));
  const PropertyInfo* query = FindEventProperty(*tree, L"OnHeaderDrawQueryElements");
  if (!query) return;
  if (query->IsEventOf<TacHeaderPaintQueryElementsEvent>() &&
      !query->GetEvent<TacHeaderPaintQueryElementsEvent>(*tree)) {
    query->SetEvent(*tree, TacHeaderPaintQueryElementsEvent(this, &Self::QueryTreeHeaderElements));
  }
  if (TObject* header = GetObjectProperty(*tree, L"Header")) {
    ChangeSetElement(*header, L"Options", L"hoOwnerDraw", true);
  }
}

void TacVirtualTreeViewWnd::RestoreOwnColors() {
  TacEditWnd::RestoreOwnColors();
  TObject* tree = Tree();
  if (!tree) return;
  if (TObject* colors = GetObjectProperty(*tree, L"VETColors")) {
    SetOrdinalProperty(*colors, kTreeTextColors[0],
                       static_cast<int64_t>(FSavedCompressedTextColor));
    SetOrdinalProperty(*colors, kTreeTextColors[1], static_cast<int64_t>(FSavedFileTextColor));
    SetOrdinalProperty(*colors, kTreeTextColors[2], static_cast<int64_t>(FSavedFolderTextColor));
  }
  // Only the adapter's own handlers are taken away; the application's stay.
  const TacAdvancedHeaderPaintEvent ownDraw(this, &Self::DrawTreeHeader);
  if (const PropertyInfo* draw = FindEventProperty(*tree, L"OnAdvancedHeaderDraw");
      draw && draw->IsEventOf<TacAdvancedHeaderPaintEvent>() &&
      draw->GetEvent<TacAdvancedHeaderPaintEvent>(*tree) == ownDraw) {
    draw->SetEvent(*tree, TacAdvancedHeaderPaintEvent());
  }
  const TacHeaderPaintQueryElementsEvent ownQuery(this, &Self::QueryTreeHeaderElements);
  if (const PropertyInfo* query = FindEventProperty(*tree, L"OnHeaderDrawQueryElements");
      query && query->IsEventOf<TacHeaderPaintQueryElementsEvent>() &&
      query->GetEvent<TacHeaderPaintQueryElementsEvent>(*tree) == ownQuery) {
    query->SetEvent(*tree, TacHeaderPaintQueryElementsEvent());
  }
  if (TObject* header = GetObjectProperty(*tree, L"Header")) {
    ChangeSetElement(*header, L"Options", L"hoOwnerDraw", FSavedOwnerDraw);
  }
}

void TacVirtualTreeViewWnd::QueryTreeHeaderElements(TObject* /*sender*/,
                                                    HeaderPaintRecord& /*paintInfo*/,
                                                    int& elements) {
  elements = kHeaderClaimedElements;
}

void TacVirtualTreeViewWnd::DrawTreeHeader(TObject* /*sender*/, HeaderPaintRecord& paintInfo,
                                           int elements) {
  if (FScrollSending || !FCommonData || !FCommonData->Skinned(false) || !paintInfo.Canvas) {
    return;
  }
  TsSkinManager* manager = FCommonData->GetSkinManager();
  if (!manager) return;
  TCanvas& target = *paintInfo.Canvas;
  const TRect& area = paintInfo.PaintRect;
  if (!paintInfo.Column) {
    if (const TsGeneralData* section = FCommonData->GetSection()) {
      FillRectOnDC(target.GetHandle(), area, section->Color);
    }
    return;
  }
  // Named apart, since the caption's lambda below captures the index.
  const auto section = HeaderSection(*manager);
  const int sectionIndex = section.first;
  const std::wstring_view sectionName = section.second;
  const int state = paintInfo.Pressed ? 2 : paintInfo.Hover ? 1 : 0;
  Owned<TBitmap> bitmap = CreateBitmap24(RectWidth(area, true), RectHeight(area, true));
  TCanvas& canvas = bitmap->GetCanvas();
  const TRect whole{0, 0, bitmap->GetWidth(), bitmap->GetHeight()};
  const auto copyBack = [&] {
    ::BitBlt(target.GetHandle(), area.Left, area.Top, whole.Right, whole.Bottom,
             canvas.GetBareHandle(), 0, 0, SRCCOPY);
  };

  if (elements & kHeaderBackground) {
    PaintSection(sectionIndex, sectionName, MakeParentCache(FCommonData->GetCacheBmp(), 0, 0), -1,
                 -1, manager, *bitmap, area.TopLeft(), whole, state, true);
    return copyBack();
  }
  ::BitBlt(canvas.GetBareHandle(), 0, 0, whole.Right, whole.Bottom, target.GetHandle(), area.Left,
           area.Top, SRCCOPY);
  TObject* header = Tree() ? GetObjectProperty(*Tree(), L"Header") : nullptr;
  const auto writeCaption = [&](UINT format) {
    const PropertyInfo* textProperty = paintInfo.Column->FindProperty(L"Text");
    if (!textProperty || textProperty->Kind() != PropertyKind::kString) return;
    const std::wstring caption = textProperty->GetValue(*paintInfo.Column).String;
    if (caption.empty()) return;
    TRect text = paintInfo.TextRect;
    text.Offset(-area.Left, -area.Top);
    if (auto* font = header ? dynamic_cast<TFont*>(GetObjectProperty(*header, L"Font")) : nullptr) {
      canvas.GetFont().Assign(font);
    }
    WriteSectionText(canvas, caption, true, manager, state != 0, sectionIndex, format, text);
  };
  if ((elements & kHeaderText) && !(elements & kHeaderSecondText)) writeCaption(0);
  if ((elements & kHeaderSortGlyph) && paintInfo.SortGlyphShown && header) {
    const int arrow = ArrowImage(*manager, GetOrdinalProperty(*header, L"SortDirection") == 0);
    if (manager->ImageIndexValid(arrow)) {
      PaintStateGlyph(*bitmap,
                      {paintInfo.SortGlyphLeft - area.Left,
                       (RectHeight(area) - GlyphHeight(*manager, arrow)) / 2},
                      state, MakeParentCache(bitmap.get(), 0, 0), manager->GetImages()[arrow],
                      TacGlyphMode::kNormal);
    }
  }
  if (elements & kHeaderSecondText) writeCaption(kTreeSecondTextFormat);
  copyBack();
}

void TacVirtualTreeViewWnd::PaintFrame() {
  if (!PrepareFrameCache()) return;
  PaintBorderCorners(FCommonData, 0, *this);
  WindowDC dc(FHandle);
  ScopedDCState state(dc);
  CopyBorderFromCache(dc, FLeftEdge);
  LPARAM none = 0;
  CallPreviousProc(FHandle, WM_PRINT, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)), none);
  PaintBars(dc);
}

void TacVirtualTreeViewWnd::Print(TMessage& message) {
  FCommonData->SetUpdating(false);
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  if (FCommonData->BGChanged) {
    if (!FParamsSet) SetSkinColors();
    ReadGeometry();
    PrepareAdapterCache(FCommonData, FHandle, false);
  }
  int top = FLeftEdge;
  if (const TObject* header = Tree() ? GetObjectProperty(*Tree(), L"Header") : nullptr;
      header && SetHasElement(*header, L"Options", L"hoVisible")) {
    top += static_cast<int>(GetOrdinalProperty(*header, L"Height"));
  }
  const int saved = ::SaveDC(dc);
  ::OffsetViewportOrgEx(dc, FLeftEdge, top, nullptr);
  LPARAM none = 0;
  CallPreviousProc(FHandle, WM_PRINTCLIENT, message.WParam, none);
  ::RestoreDC(dc, saved);
  message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  PaintBorderCorners(FCommonData, 0, *this);
  CopyBorderFromCache(dc, FLeftEdge);
  message.Result = PaintBars(dc);
}

void TacVirtualTreeViewWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacEditWnd::AdapterWndProc(message);
  }
  switch (message.Msg) {
    case WM_ERASEBKGND:
      return;
    case WM_NCPAINT:
      if (!IsVisible()) break;
      try {
        PaintFrame();
      } catch (...) {
        // A frame that cannot be painted now is painted at the next request.
      }
      return;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (LOWORD(message.WParam) == SB_THUMBTRACK) {
        if (TacScrollBar* bar = message.Msg == WM_HSCROLL ? FHorzBar.get() : FVertBar.get()) {
          SCROLLINFO info = bar->FInfo;
          info.cbSize = sizeof info;
          info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
          info.nPos = info.nTrackPos;
          ::SetScrollInfo(FHandle, message.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT, &info, FALSE);
        }
      }
      break;
    case WM_PRINT:
      return Print(message);
    default:
      break;
  }
  TacEditWnd::AdapterWndProc(message);
}

}  // namespace trovana::skin
