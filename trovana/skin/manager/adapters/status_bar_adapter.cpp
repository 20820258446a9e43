#include "trovana/skin/manager/adapters/status_bar_adapter.h"

#include <commctrl.h>

#include <algorithm>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

// Texts of the simple mode are cut to this many characters.
constexpr int kMaxSimpleText = 255;
// The part that a status bar in simple mode shows.
constexpr WPARAM kSimplePart = SB_SIMPLEID;

}  // namespace

TROVANA_DEFINE_CLASS(TacStatusBarWnd)

void TacStatusBarWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                             std::wstring_view skinSection, bool repaint) {
  TacMainWnd::Create(handle, commonData, skinManager, skinSection, repaint);
  FStatusBar = dynamic_cast<TStatusBar*>(FCommonData->GetOwnerControl());
}

void TacStatusBarWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned()) {
    return TacMainWnd::AdapterWndProc(message);
  }
  switch (message.Msg) {
    case WM_PAINT: {
      // The window is painted by its erasing, which the start of the paint scope asks for.
      ::InvalidateRect(FHandle, nullptr, TRUE);
      const PaintScope erasing(FHandle);
      message.Result = 0;
      return;
    }
    case WM_ERASEBKGND:
      PaintClient(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_NCPAINT:
      if (!FormAnimating) PaintNonClient(nullptr);
      return;
    case WM_PRINT:
      PaintClient(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_SIZE: {
      // The bar's OnResize may free its form, and the adapter with it.
      const Link alive(this);
      TacMainWnd::AdapterWndProc(message);
      if (alive) ::RedrawWindow(FHandle, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
      return;
    }
    default:
      return TacMainWnd::AdapterWndProc(message);
  }
}

int TacStatusBarWnd::PartCount() const {
  return static_cast<int>(::SendMessageW(FHandle, SB_GETPARTS, 0, 0));
}

bool TacStatusBarWnd::IsSimple() const { return ::SendMessageW(FHandle, SB_ISSIMPLE, 0, 0) == 1; }

void TacStatusBarWnd::PaintClient(HDC messageDC) {
  ReadGeometry();
  const GivenOrWindowDC dc(messageDC, FHandle);
  RenderCache();
  ::BitBlt(dc, 0, 0, FWindowSize.cx, FWindowSize.cy,
           FCommonData->GetCacheBmp()->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

void TacStatusBarWnd::PaintNonClient(HDC messageDC) {
  ReadGeometry();
  if (!FStatusBar) return;
  const GivenOrWindowDC dc(messageDC, FHandle);
  if (FCommonData->BGChanged || !FCommonData->GetCacheBmp()) RenderCache();
  CopyBorderRing(dc, 0, 0, FWindowSize.cx, FWindowSize.cy,
                 FCommonData->GetCacheBmp()->GetCanvas().GetBareHandle(), 0, 0,
                 FStatusBar->GetBorderWidth());
}

void TacStatusBarWnd::RenderCache() {
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  TacParentCache parent;
  if (FCommonData->GetOwnerControl()) {
    FCommonData->GetParentCache(parent);
  } else {
    GetWindowParentCache(FHandle, parent);
  }
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, cache,
                      FParentOffset, {0, 0, FWindowSize.cx, FWindowSize.cy}, 0);
  PaintPanels();
  FCommonData->BGChanged = false;
}

void TacStatusBarWnd::PaintPanels() {
  if (IsSimple()) return PaintPanel(-1, {0, 1, FWindowSize.cx - 1, FWindowSize.cy - 1});
  const int parts = PartCount();
  for (int i = 0; i < parts; ++i) {
    RECT part{};
    ::SendMessageW(FHandle, SB_GETRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&part));
    PaintPanel(i, TRect(part).Inflated(-1, -1));
  }
}

void TacStatusBarWnd::PaintPanel(int index, const TRect& rect) {
  TBitmap& cache = *FCommonData->GetCacheBmp();
  TsSkinManager* manager = FCommonData->GetSkinManager();
  const bool simple = index < 0;
  if (manager && manager->SectionIndexValid(FCommonData->SkinIndex)) {
    const int mask = manager->FindImage(FCommonData->SkinIndex, FCommonData->GetSkinSection(),
                                        L"STATUSPANELMASK");
    if (manager->ImageIndexValid(mask)) {
      PaintNineGrid(cache, simple ? TRect{0, 0, FWindowSize.cx, FWindowSize.cy} : rect,
                    {.PaintCenter = true, .UseCache = true}, 0, manager->GetImages()[mask],
                    EmptyParentCache);
    } else if (!simple && index != PartCount() - 1) {
      const int divider = manager->FindSection(L"DIVIDER");
      const int border = manager->FindImage(divider, L"DIVIDER", L"BORDERSMASK");
      if (divider >= 0 && manager->ImageIndexValid(border)) {
        const int width = manager->ImageFrameSize(border).X - 1;
        if (width > 0 && FWindowSize.cy > 2) {
          const Owned<TBitmap> line = CreateBitmap24(width, FWindowSize.cy - 2);
          const TPoint at{rect.Right - width, 1};
          PaintSection(divider, L"DIVIDER", MakeParentCache(&cache, 0, 0), -1, -1, manager, *line,
                       at, line->GetBounds(), 0, true);
          ::BitBlt(cache.GetCanvas().GetBareHandle(), at.X, at.Y, line->GetWidth(),
                   line->GetHeight(), line->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
        }
      }
    }
  }
  if (!FStatusBar) return;
  TRect text = rect.Inflated(-1, -1);
  text.Bottom -= 1;
  text.Left += 2;
  text.Right -= 4;
  TCanvas& canvas = cache.GetCanvas();
  canvas.SetFont(FStatusBar->GetFont());
  canvas.GetBrush().SetStyle(bsClear);
  const std::wstring shown = EllipsizeText(canvas, PanelText(index), text.Width());
  WriteControlText(canvas, shown, true, 0, false, *FCommonData, DT_VCENTER | DT_SINGLELINE, text);
}

std::wstring TacStatusBarWnd::PanelText(int index) const {
  if (PartCount() == 0) return {};
  if (IsSimple()) {
    // The length is asked first, so that nothing is read past the text. Some versions of the
    // control answer for the simple part only under the index of the first part.
    WPARAM part = kSimplePart;
    auto length = LOWORD(::SendMessageW(FHandle, SB_GETTEXTLENGTHW, part, 0));
    if (length == 0) {
      part = 0;
      length = LOWORD(::SendMessageW(FHandle, SB_GETTEXTLENGTHW, part, 0));
    }
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    ::SendMessageW(FHandle, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::min<size_t>(::wcsnlen(text.c_str(), length), kMaxSimpleText));
    return text;
  }
  if (!FStatusBar) return {};
  const TStatusPanels& panels = FStatusBar->GetPanels();
  if (panels.GetCount() == 0) return FStatusBar->GetSimpleText();
  if (index < 0 || index >= panels.GetCount()) return {};
  return panels.GetItem(index)->GetText();
}

}  // namespace trovana::skin
