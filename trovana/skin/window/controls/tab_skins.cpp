#include "trovana/skin/window/controls/tab_skins.h"

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/skin/window/controls/range_skins.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/drawing/pictures.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

// A page control with this tag shows close boxes on its tabs.
constexpr intptr_t kCloseBoxTag = 7777;
constexpr int kPageGrowth = 4;
constexpr int kLongestTabText = 80;
constexpr int kCloseBoxInset = 2;
constexpr int kCloseBoxSize = 6;
constexpr int kPaneStyle = 1;
constexpr TRect kBorderMargins(4, 5, 4, 4);

}  // namespace

TROVANA_DEFINE_CLASS(TSkinTab)
TROVANA_DEFINE_CLASS(TSkinTabSheet)
TROVANA_DEFINE_CLASS(TSkinTabBtn)

void TSkinTab::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  Inherited::AttachControl(formSkin, skinData, recolour);
  auto* pages = dynamic_cast<TPageControl*>(FControl);
  FCloseBoxes = pages && FControl->GetTag() == kCloseBoxTag && pages->GetTabPosition() == tpTop;
  PreparePictures();
  FindUpDown();
}

void TSkinTab::AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) {
  Inherited::AttachWindow(handle, skinData, formSkin);
  PreparePictures();
  FindUpDown();
}

void TSkinTab::SkinChanged() {
  PreparePictures();
  Inherited::SkinChanged();
}

void TSkinTab::PreparePictures() {
  const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
  FSide = !(style & TCS_VERTICAL) ? (style & TCS_BOTTOM ? Side::Bottom : Side::Top)
          : (style & TCS_RIGHT)   ? Side::Right
                                  : Side::Left;
  const TDataSkinBorder& tabs = FSkinData->GetSkin().Tabs;
  FTabPicture->Assign(tabs.Bitmap.get());
  const TBitmap& pane = tabs.Style == 0 ? *tabs.Bitmap2 : *FSkinData->GetSkin().TabPane.Bitmap;
  FPanePicture->Assign(&pane);
  for (TBitmap* picture : {FTabPicture.get(), FPanePicture.get()}) {
    if (!picture->IsEmpty()) picture->SetPixelFormat(pf24bit);
  }
  if (FSide == Side::Bottom) {
    if (!FTabPicture->IsEmpty()) FlipBitmap(*FTabPicture);
    if (!FPanePicture->IsEmpty()) FlipBitmap(*FPanePicture);
  } else if (FSide == Side::Left && !FPanePicture->IsEmpty()) {
    RotateBitmapLeft(*FPanePicture);
  } else if (FSide == Side::Right && !FPanePicture->IsEmpty()) {
    RotateBitmapRight(*FPanePicture);
  }
}

bool TSkinTab::FindUpDown() {
  HWND arrows = nullptr;
  for (HWND child = ::GetWindow(FHandle, GW_CHILD); child;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[32] = {};
    ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
    if (LowerCase(name) == L"msctls_updown32") {
      arrows = child;
      break;
    }
  }
  if (!arrows) return false;
  if (!FUpDown) {
    FUpDown = NewIn<TSkinUpDown>(FControl ? static_cast<TComponent*>(FControl) : this);
    FUpDown->AttachWindow(arrows, *FSkinData, *FFormSkin);
  }
  return ::IsWindowVisible(arrows);
}

bool TSkinTab::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      PaintClient(message);
      return false;
    case WM_LBUTTONDOWN:
      if (!FCloseBoxes) break;
      for (int index = 0; index < static_cast<int>(FCloseRects.size()); ++index) {
        const TPoint point(static_cast<short>(LOWORD(message.LParam)),
                           static_cast<short>(HIWORD(message.LParam)));
        if (!FCloseRects[index].Contains(point)) continue;
        CloseTab(index);
        message.Result = 0;
        return false;
      }
      break;
  }
  return Inherited::BeforeMessage(message);
}

// The page that owns the tab goes, unless the form keeps it. The form may free that page, the
// control or itself, so the page is found first and nothing of this skin is read afterwards.
void TSkinTab::CloseTab(int index) {
  const Link<TTabSheet> page = PageOfTab(index);
  const LRESULT kept = ::SendMessageW(FFormSkin->GetHandle(), WM_SKINTABCLOSE,
                                      reinterpret_cast<WPARAM>(FHandle), index);
  if (!kept && page) page->Free();
}

// Tabs of hidden pages are not counted.
TTabSheet* TSkinTab::PageOfTab(int index) const {
  auto* pages = dynamic_cast<TPageControl*>(FControl);
  if (!pages) return nullptr;
  int tab = 0;
  for (int page = 0; page < pages->GetPageCount(); ++page) {
    TTabSheet* sheet = pages->GetPage(page);
    if (sheet->GetTabVisible() && tab++ == index) return sheet;
  }
  return nullptr;
}

TRect TSkinTab::PageRect(const TRect& rect) const {
  TRect page = rect;
  ::SendMessageW(FHandle, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(page.Native()));
  page = page.Inflated(kPageGrowth, kPageGrowth);
  switch (FSide) {
    case Side::Top:
      ++page.Top;
      break;
    case Side::Bottom:
      --page.Bottom;
      break;
    case Side::Left:
      ++page.Left;
      break;
    case Side::Right:
      --page.Right;
      break;
  }
  return page;
}

void TSkinTab::PaintStrip(HDC dc, const TRect& rect, const TRect& page) {
  TRect strip;
  switch (FSide) {
    case Side::Top:
      strip = {rect.Left, rect.Top, rect.Right, page.Top};
      break;
    case Side::Bottom:
      strip = {rect.Left, page.Bottom, rect.Right, rect.Bottom};
      break;
    case Side::Left:
      strip = {rect.Left, rect.Top, page.Left, rect.Bottom};
      break;
    case Side::Right:
      strip = {page.Right, rect.Top, rect.Right, rect.Bottom};
      break;
  }
  if (strip.IsEmpty()) return;
  const bool lying = FSide == Side::Left || FSide == Side::Right;
  const int length = lying ? strip.Height() : strip.Width();
  const int thickness = lying ? strip.Width() : strip.Height();
  FStrip->SetPixelFormat(pf24bit);
  FStrip->SetSize(length, thickness);
  TCanvas& canvas = FStrip->GetCanvas();
  const HDC target = canvas.GetHandle();
  const TColor parent =
      FControl && FControl->GetParent() ? FControl->GetParent()->GetColor() : FaceColor();
  FillSolidRect(target, FStrip->GetBounds(), parent);
  const HGDIOBJ oldFont =
      ::SelectObject(target, reinterpret_cast<HFONT>(::SendMessageW(FHandle, WM_GETFONT, 0, 0)));

  const TDataSkinBorder& tabs = FSkinData->GetSkin().Tabs;
  const int count = static_cast<int>(::SendMessageW(FHandle, TCM_GETITEMCOUNT, 0, 0));
  const int focused = static_cast<int>(::SendMessageW(FHandle, TCM_GETCURFOCUS, 0, 0));
  const auto images = reinterpret_cast<HIMAGELIST>(::SendMessageW(FHandle, TCM_GETIMAGELIST, 0, 0));
  const bool enabled = !(::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED);
  FCloseRects.assign(count, TRect());
  for (int index = 0; index < count; ++index) {
    wchar_t text[kLongestTabText + 1] = {};
    TCITEMW item{.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM | TCIF_STATE,
                 .pszText = text,
                 .cchTextMax = kLongestTabText};
    ::SendMessageW(FHandle, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    TRect tab;
    if (!::SendMessageW(FHandle, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(tab.Native())))
      continue;
    switch (FSide) {
      case Side::Top:
        tab = tab.Moved(0, 1);
        break;
      case Side::Bottom:
        tab = tab.Moved(0, -(page.Bottom + 1));
        break;
      case Side::Left:
        tab = {length - tab.Bottom, tab.Left, length - tab.Top, tab.Right};
        break;
      case Side::Right:
        // The strip starts at the page's right edge, so the window's width turns x around.
        tab = {tab.Top - 1, rect.Width() - tab.Right, tab.Bottom - 1, rect.Width() - tab.Left};
        break;
    }
    const int frame = index == focused ? 2 : 1;
    DrawSkinRect(target, tab, {*FTabPicture, std::max(tabs.Frame, 1), frame}, tabs.Margins(),
                 tabs.Tile, tabs.Trans);
    if (FCloseBoxes) {
      const TRect box(tab.Right - kCloseBoxInset - kCloseBoxSize, tab.Top + kCloseBoxInset,
                      tab.Right - kCloseBoxInset, tab.Top + kCloseBoxInset + kCloseBoxSize);
      ::MoveToEx(target, box.Left, box.Top, nullptr);
      ::LineTo(target, box.Right, box.Bottom);
      ::MoveToEx(target, box.Right, box.Top, nullptr);
      ::LineTo(target, box.Left, box.Bottom);
      ::SelectObject(target, ::GetStockObject(NULL_BRUSH));
      ::Rectangle(target, box.Left, box.Top, box.Right + 1, box.Bottom + 1);
      FCloseRects[index] = box.Moved(strip.Left, strip.Top);
    }
    const std::optional<TColor> color = frame == 1 ? tabs.NormalColour2 : tabs.MouseOverColour2;
    ::SetTextColor(target, ColorToRGB(enabled ? color.value_or(TextColor()) : clBtnShadow));
    DrawImageAndText(target, tab, text, item.iImage, images, DT_CENTER,
                     TextFlags(DT_WORDBREAK | DT_EXPANDTABS | DT_END_ELLIPSIS));
  }
  ::SelectObject(target, oldFont);
  if (FSide == Side::Left) RotateBitmapLeft(*FStrip);
  if (FSide == Side::Right) RotateBitmapRight(*FStrip);

  const int saved = ::SaveDC(dc);
  if (FindUpDown()) {
    for (HWND child = ::GetWindow(FHandle, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (!FUpDown || child != FUpDown->GetHandle()) continue;
      TRect arrows;
      ::GetWindowRect(child, arrows.Native());
      TPoint origin = arrows.TopLeft();
      ::ScreenToClient(FHandle, origin.Native());
      arrows = arrows.MovedTo(origin);
      ::ExcludeClipRect(dc, arrows.Left, arrows.Top, arrows.Right, arrows.Bottom);
    }
  }
  ::BitBlt(dc, strip.Left, strip.Top, strip.Width(), strip.Height(),
           FStrip->GetCanvas().GetHandle(), 0, 0, SRCCOPY);
  ::RestoreDC(dc, saved);
}

void TSkinTab::PaintSkin(HDC dc, const TRect& rect) {
  const TRect page = PageRect(rect);
  if (!FTabPicture->IsEmpty()) PaintStrip(dc, rect, page);
  if (!FPanePicture->IsEmpty()) {
    const TDataSkinBorder& tabs = FSkinData->GetSkin().Tabs;
    const TRect margins = tabs.Style != 0 ? FSkinData->GetSkin().TabPane.Margins() : kBorderMargins;
    DrawSkinRect(dc, page, {*FPanePicture, 1, 1}, margins, false, false);
  }
  if (FVariant == kPlainTabControl) {
    if (auto* windowed = dynamic_cast<TWinControl*>(FControl)) windowed->PaintControls(dc);
  }
}

bool TSkinTabBtn::BeforeMessage(TMessage& message) {
  // Without the picture the control paints its tabs itself.
  if (message.Msg == WM_PAINT && FSkinData->GetSkin().Buttons.HasPicture()) {
    PaintClient(message);
    return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinTabBtn::PaintSkin(HDC dc, const TRect& rect) {
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  if (!face.HasPicture()) return;
  TRect page = rect;
  ::SendMessageW(FHandle, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(page.Native()));
  page = page.Inflated(kPageGrowth, kPageGrowth);
  const TRect strip(rect.Left, rect.Top, rect.Right, page.Top + 1);
  if (strip.IsEmpty()) return;
  auto bitmap = New<TBitmap>(strip.Width(), strip.Height(), pf24bit);
  const HDC target = bitmap->GetCanvas().GetHandle();
  FillBackground(target, bitmap->GetBounds());
  const HGDIOBJ oldFont =
      ::SelectObject(target, reinterpret_cast<HFONT>(::SendMessageW(FHandle, WM_GETFONT, 0, 0)));
  const int count = static_cast<int>(::SendMessageW(FHandle, TCM_GETITEMCOUNT, 0, 0));
  const int focused = static_cast<int>(::SendMessageW(FHandle, TCM_GETCURFOCUS, 0, 0));
  const auto images = reinterpret_cast<HIMAGELIST>(::SendMessageW(FHandle, TCM_GETIMAGELIST, 0, 0));
  const bool enabled =
      FControl ? FControl->GetEnabled() : !(::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED);
  for (int index = 0; index < count; ++index) {
    wchar_t text[kLongestTabText + 1] = {};
    TCITEMW item{.mask = TCIF_TEXT | TCIF_IMAGE, .pszText = text, .cchTextMax = kLongestTabText};
    ::SendMessageW(FHandle, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    TRect tab;
    if (!::SendMessageW(FHandle, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(tab.Native())))
      continue;
    tab = tab.Moved(0, 1);
    const int frame = index == focused ? 2 : 1;
    DrawSkinRect(target, tab, {*face.Bitmap, std::max(face.Frame, 1), frame}, face.Margins(),
                 face.Tile, face.Trans);
    const std::optional<TColor> color = frame == 1 ? face.NormalColour2 : face.PressedColour2;
    ::SetTextColor(target, ColorToRGB(enabled ? color.value_or(clBlack) : clBtnShadow));
    DrawImageAndText(target, tab, text, item.iImage, images, DT_CENTER,
                     TextFlags(DT_WORDBREAK | DT_EXPANDTABS | DT_END_ELLIPSIS));
  }
  ::SelectObject(target, oldFont);
  ::BitBlt(dc, strip.Left, strip.Top, strip.Width(), strip.Height(), target, 0, 0, SRCCOPY);
}

bool TSkinTabSheet::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
    case WM_PRINT:
      PaintClient(message);
      return false;
    case WM_ERASEBKGND: {
      TRect client;
      ::GetClientRect(FHandle, client.Native());
      ::FillRect(reinterpret_cast<HDC>(message.WParam), client.Native(),
                 FSkinData->GetDialogBrush());
      message.Result = 1;
      return false;
    }
  }
  return Inherited::BeforeMessage(message);
}

void TSkinTabSheet::PaintSkin(HDC dc, const TRect& rect) {
  FillBackground(dc, rect);
  if (auto* windowed = dynamic_cast<TWinControl*>(FControl)) windowed->PaintControls(dc);
}

}  // namespace trovana::winskin
