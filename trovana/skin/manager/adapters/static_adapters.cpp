#include "trovana/skin/manager/adapters/static_adapters.h"

#include <algorithm>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

// Statics that keep their own look: those that take the focus, and those with a sunken edge.
constexpr LONG kTabStopStyle = WS_TABSTOP;
constexpr LONG kStaticEdgeStyle = WS_EX_STATICEDGE;
constexpr LONG kStaticTypeMask = SS_TYPEMASK;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOCLIP;
// The text may run this far past the right edge before it wraps.
constexpr int kTextOverhang = 4;

bool KeepsOwnLook(HWND window) {
  return (::GetWindowLongW(window, GWL_STYLE) & kTabStopStyle) ||
         (::GetWindowLongW(window, GWL_EXSTYLE) & kStaticEdgeStyle);
}

void EraseAll(std::wstring& text, std::wstring_view tag) {
  for (size_t at = text.find(tag); at != std::wstring::npos; at = text.find(tag, at)) {
    text.erase(at, tag.size());
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TacStaticWnd)
TROVANA_DEFINE_CLASS(TacIconWnd)
TROVANA_DEFINE_CLASS(TacLinkWnd)
TROVANA_DEFINE_CLASS(TacSizerWnd)

std::wstring StripAnchorTags(std::wstring_view caption) {
  std::wstring text(caption);
  EraseAll(text, L"<A>");
  EraseAll(text, L"</A>");
  return text;
}

void TacStaticWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto previous = [&] {
    message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  };
  if (KeepsOwnLook(FHandle)) {
    // Still unhooked when the window goes.
    if (message.Msg == WM_DESTROY || message.Msg == WM_NCDESTROY) {
      return TacMainWnd::AdapterWndProc(message);
    }
    return previous();
  }
  switch (message.Msg) {
    case WM_MOVE:
      FCommonData->BGChanged = true;
      previous();
      ::RedrawWindow(FHandle, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
      return;
    case WM_SETTEXT:
      FCommonData->BGChanged = true;
      ::RedrawWindow(FHandle, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
      previous();
      ReadCaption();
      return;
    case WM_PAINT: {
      const PaintScope validated(FHandle);
      message.Result = 0;
      return;
    }
    case WM_ERASEBKGND:
      if (!::IsWindowVisible(FHandle)) return TacMainWnd::AdapterWndProc(message);
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      message.Result = 1;
      return;
    case WM_NCPAINT:
      previous();
      return;
    case WM_PRINT:
      // The window paints only on erasing, so a picture of it is made the same way.
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      return;
    default:
      return TacMainWnd::AdapterWndProc(message);
  }
}

void TacStaticWnd::PaintWindow(HDC messageDC) {
  ReadGeometry();
  const GivenOrClientDC dc(messageDC, FHandle);
  const int save = ::SaveDC(dc);
  FCommonData->BGChanged = true;
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  SendSkinCommand(FHandle, SKC_UPDATE_CACHE);
  PaintContent();
  ::RestoreDC(dc, save);
  ::BitBlt(dc, 0, 0, FWindowSize.cx, FWindowSize.cy, cache.GetCanvas().GetBareHandle(), 0, 0,
           SRCCOPY);
}

void TacStaticWnd::PaintText(std::wstring_view text) {
  TCanvas& canvas = FCommonData->GetCacheBmp()->GetCanvas();
  canvas.GetBrush().SetStyle(bsClear);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    canvas.GetFont().SetLogFont(metrics.lfMessageFont);
  }
  WriteControlText(canvas, text, true, 0, false, *FCommonData, kTextFormat,
                   {0, 0, FWindowSize.cx + kTextOverhang, FWindowSize.cy});
}

void TacStaticWnd::PaintContent() { PaintText(FCaption); }

void TacLinkWnd::PaintContent() { PaintText(StripAnchorTags(FCaption)); }

void TacIconWnd::PaintContent() {
  const HDC dc = FCommonData->GetCacheBmp()->GetCanvas().GetBareHandle();
  if ((::GetWindowLongW(FHandle, GWL_STYLE) & kStaticTypeMask) == SS_BITMAP) {
    // A picture static shows its bitmap, in its own size.
    const auto picture =
        reinterpret_cast<HBITMAP>(::SendMessageW(FHandle, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP description{};
    if (!picture || !::GetObjectW(picture, sizeof(description), &description)) return;
    const HDC source = ::CreateCompatibleDC(dc);
    const HGDIOBJ old = ::SelectObject(source, picture);
    ::BitBlt(dc, 0, 0, description.bmWidth, description.bmHeight, source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    return;
  }
  if (const auto icon = reinterpret_cast<HICON>(::SendMessageW(FHandle, STM_GETICON, 0, 0))) {
    ::DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  }
}

void TacSizerWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  switch (message.Msg) {
    case WM_PAINT:
      PaintGrip(reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
      return;
    case WM_NCHITTEST:
      TacMainWnd::AdapterWndProc(message);
      if (::IsWindowEnabled(FHandle) && DefaultManager) DefaultManager->SetHotWindow(nullptr);
      message.Result = HTBOTTOMRIGHT;
      return;
    default:
      return TacMainWnd::AdapterWndProc(message);
  }
}

void TacSizerWnd::PaintGrip(HDC messageDC) {
  ReadGeometry();
  const PaintScope paint(FHandle);
  const GivenOrClientDC dc(messageDC, FHandle);
  const Owned<TBitmap> picture = CreateBitmap24(FWindowSize.cx, FWindowSize.cy);
  const TsSkinManager* manager = FCommonData->GetSkinManager();
  const int grip =
      manager ? manager->FindImage(manager->FindSection(L"GLOBALINFO"), L"GLOBALINFO", L"GRIPIMAGE")
              : -1;
  if (manager && manager->ImageIndexValid(grip)) {
    const HDC pictureDC = picture->GetCanvas().GetBareHandle();
    // A parent that gives no background leaves the skin's own colour.
    FillRectOnDC(pictureDC, picture->GetBounds(), manager->GlobalColor());
    TacBackgroundInfo behind;
    behind.Rect = picture->GetBounds();
    behind.Offset = FParentOffset;
    behind.DC = pictureDC;
    if (FParentHandle) GetWindowBackground(behind, FParentHandle, true);
    const TPoint frame = manager->ImageFrameSize(grip);
    PaintStateGlyph(
        *picture, {MaxOf(FWindowSize.cx - frame.X, 0), MaxOf(FWindowSize.cy - frame.Y, 0)}, 0,
        MakeParentCache(picture.get(), 0, 0), manager->GetImages()[grip], TacGlyphMode::kNormal);
    ::BitBlt(dc, 0, 0, FWindowSize.cx, FWindowSize.cy, pictureDC, 0, 0, SRCCOPY);
  }
}

}  // namespace trovana::skin
