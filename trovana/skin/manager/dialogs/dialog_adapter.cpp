#include "trovana/skin/manager/dialogs/dialog_adapter.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/dialogs/dialog_hook.h"
#include "trovana/skin/manager/dialogs/system_menu.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/provider/desktop_composition.h"
#include "trovana/skin/manager/provider/title_button_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kDefaultButtonSize = 21;
constexpr int kSmallButtonShift = 2;
constexpr int kLowButtonHeight = 16;
constexpr int kLowButtonDrop = 2;
constexpr int kCaptionLeftGap = 4;
constexpr int kCaptionRightGap = 6;
constexpr int kStripWidth = 3;
constexpr int kMaximizedEdgeNear = 2;
constexpr int kMaximizedEdgeFar = 4;
constexpr WPARAM kMoveByCaption = 0xF012;
// The low four bits of a system command are the system's own.
constexpr WPARAM kSysCommandMask = 0xFFF0;
constexpr UINT kSizeRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
constexpr UINT kActivationRedraw = RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN;
constexpr UINT kChildrenRedraw = RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW;
constexpr UINT kNonClientMetricsSize = 500;

// The adapters whose window procedure is running, innermost last.
std::vector<const TacDialogWnd*>& BusyAdapters() {
  static std::vector<const TacDialogWnd*> adapters;
  return adapters;
}

class BusyGuard {
 public:
  explicit BusyGuard(const TacDialogWnd* adapter) : FAdapter(adapter) {
    BusyAdapters().push_back(adapter);
  }
  // Touches only the list: the adapter may be gone by now.
  ~BusyGuard() {
    std::vector<const TacDialogWnd*>& busy = BusyAdapters();
    const auto found = std::find(busy.rbegin(), busy.rend(), FAdapter);
    if (found != busy.rend()) busy.erase(std::next(found).base());
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  const TacDialogWnd* FAdapter;
};

TPoint CursorInWindow(HWND window) {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return {cursor.x - frame.left, cursor.y - frame.top};
}

bool Contains(const TRect& rect, TPoint point) {
  return InRange(point.X, rect.Left, rect.Right) && InRange(point.Y, rect.Top, rect.Bottom);
}

void CopyStrip(HDC dc, const TBitmap& cache, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  ::BitBlt(dc, x, y, width, height, cache.GetCanvas().GetBareHandle(), x, y, SRCCOPY);
}

}  // namespace

TROVANA_DEFINE_CLASS(TacDialogWnd)

bool DialogAdapterBusy(const TacDialogWnd* adapter) {
  return std::ranges::find(BusyAdapters(), adapter) != BusyAdapters().end();
}

void TacDialogWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                          std::wstring_view skinSection, bool repaint) {
  Inherited::Create(handle, commonData, skinManager, skinSection, repaint);
  FChildrenAdapted = false;
  FPaintedOnce = false;
  FRegionChanged = true;
  FFrameKind = kFrameUnread;
  FButtonsBackground = New<TBitmap>();
  FWindowActive = true;
  FSystemMenu = New<TacSystemMenu>(nullptr);
  FSystemMenu->SetDialog(this);
  FSystemMenu->UpdateItems();
  if (FCommonData) FCommonData->SetUpdating(true);
  if (DefaultManager && DefaultManager->GetSkinnedPopups()) {
    DefaultManager->GetSkinableMenus().HookPopupMenu(*FSystemMenu, true);
  }
}

void TacDialogWnd::Destroy() {
  // A dialog that outlives its skin gets the system's frame back.
  if (FHandle && ::IsWindow(FHandle)) {
    const auto style = static_cast<DWORD>(::GetWindowLongW(FHandle, GWL_STYLE));
    if ((FStyle & WS_SYSMENU) && !(style & WS_SYSMENU)) {
      ::SetWindowLongW(FHandle, GWL_STYLE, static_cast<LONG>(style | WS_SYSMENU));
    }
    if (FFrameKind != kNoFrame) ::SetWindowRgn(FHandle, nullptr, TRUE);
  }
  FButtonsBackground.reset();
  FSystemMenu.reset();
  FCaptionFont.reset();
  if (FBrush) ::DeleteObject(std::exchange(FBrush, nullptr));
  Inherited::Destroy();
}

void TacDialogWnd::InitFrame() {
  FStyle = static_cast<DWORD>(::GetWindowLongW(FHandle, GWL_STYLE));
  FExStyle = static_cast<DWORD>(::GetWindowLongW(FHandle, GWL_EXSTYLE));
  FFrameKind = kSizingFrame;
  if ((FStyle & WS_POPUP) && (FStyle & WS_CAPTION) != WS_CAPTION) {
    FFrameKind = kNoFrame;
  } else if (FStyle & WS_THICKFRAME) {
    FFrameKind = kSizingFrame;
  } else if (FStyle & DS_MODALFRAME) {
    FFrameKind = kModalFrame;
  }
  FIcon = reinterpret_cast<HICON>(::SendMessageW(FHandle, WM_GETICON, ICON_SMALL, 0));
  if (!FIcon) FIcon = reinterpret_cast<HICON>(::SendMessageW(FHandle, WM_GETICON, ICON_BIG, 0));
  FCaptionFont = New<TFont>();
  NONCLIENTMETRICSW metrics{.cbSize = kNonClientMetricsSize};
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &metrics, 0)) {
    FCaptionFont->SetHandle(::CreateFontIndirectW(&metrics.lfCaptionFont));
  }
  ::SetWindowLongW(FHandle, GWL_STYLE, static_cast<LONG>(FStyle & ~WS_SYSMENU));
  // The system menu now knows the styles.
  FSystemMenu->UpdateItems();
}

const TTitleButtonState& TacDialogWnd::GetButton(int code) const {
  return *const_cast<TacDialogWnd*>(this)->ButtonOf(code);
}

TTitleButtonState* TacDialogWnd::ButtonOf(int code) {
  switch (code) {
    case HTMINBUTTON:
      return &FButtonMin;
    case HTMAXBUTTON:
      return &FButtonMax;
    case HTCLOSE:
      return &FButtonClose;
    case HTHELP:
      return &FButtonHelp;
    default:
      return nullptr;
  }
}

int TacDialogWnd::FrameWidth() const {
  if (FFrameKind == kNoFrame) return 0;
  return ::GetSystemMetrics(FFrameKind == kSizingFrame ? SM_CXSIZEFRAME : SM_CXFIXEDFRAME);
}

int TacDialogWnd::FrameHeight() const {
  if (FFrameKind == kNoFrame) return 0;
  return ::GetSystemMetrics(FFrameKind == kSizingFrame ? SM_CYSIZEFRAME : SM_CYFIXEDFRAME);
}

int TacDialogWnd::CaptionHeight() const {
  const auto style = static_cast<DWORD>(::GetWindowLongW(FHandle, GWL_STYLE));
  if (FFrameKind == kNoFrame || (style & WS_CAPTION) != WS_CAPTION) return 0;
  return ::GetSystemMetrics(SM_CYCAPTION);
}

int TacDialogWnd::TopHeight() const {
  RECT client{};
  ::GetClientRect(FHandle, &client);
  const auto style = static_cast<DWORD>(::GetWindowLongW(FHandle, GWL_STYLE));
  int height = FWindowSize.cy - client.bottom;
  if ((style & WS_CAPTION) == WS_CAPTION) height -= FrameHeight();
  height = MaxOf(height, 0);
  if (IsMinimized()) height += FrameHeight();
  if (FHorzBar && FHorzBar->FVisible) height -= ScrollBarMetric(*FHorzBar, kMetricThickness, false);
  return height;
}

int TacDialogWnd::ClientOffsetX() const {
  RECT client{};
  ::GetClientRect(FHandle, &client);
  RECT frame{};
  ::GetWindowRect(FHandle, &frame);
  int rest = frame.right - frame.left - client.right;
  if (FVertBar && FVertBar->FVisible) rest -= ScrollBarMetric(*FVertBar, kMetricThickness, false);
  return rest / 2;
}

int TacDialogWnd::ClientOffsetY() const {
  RECT client{};
  ::GetClientRect(FHandle, &client);
  RECT frame{};
  ::GetWindowRect(FHandle, &frame);
  int rest = frame.bottom - frame.top - client.bottom;
  if (CaptionHeight() != 0) rest -= FrameHeight();
  if (FHorzBar && FHorzBar->FVisible) rest -= ScrollBarMetric(*FHorzBar, kMetricThickness, false);
  return rest;
}

int TacDialogWnd::ButtonWidth(const TTitleButtonState& button) const {
  const TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager || !manager->ImageIndexValid(button.ImageIndex)) return kDefaultButtonSize;
  return manager->ImageFrameSize(button.ImageIndex).X;
}

int TacDialogWnd::ButtonHeight(int imageIndex) const {
  const TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager || !manager->ImageIndexValid(imageIndex)) return kDefaultButtonSize;
  return manager->ImageFrameSize(imageIndex).Y;
}

int TacDialogWnd::ButtonsWidth() const {
  if (!HasSysMenu()) return 0;
  int width = ButtonWidth(FButtonClose);
  if (HasMaxBox()) width += ButtonWidth(FButtonMax);
  if (HasMinBox()) width += ButtonWidth(FButtonMin);
  if (HasHelp()) width += ButtonWidth(FButtonHelp);
  return width;
}

int TacDialogWnd::TitleBarMaskWidth(int maskIndex) const {
  const TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager || !manager->ImageIndexValid(maskIndex)) return ButtonsWidth();
  const TsMaskData& image = manager->GetImages()[maskIndex];
  const int ends = image.Bitmap ? image.Bitmap->GetWidth() / 9
                                : image.MR.Width() / MaxOf(image.ImageCount * 3, 1);
  return ends * 2 + ButtonsWidth();
}

bool TacDialogWnd::CanMaximize() const {
  return HasMaxBox() && !IsMaximized() &&
         (FFrameKind == kFrameUnread || FFrameKind == kSizingFrame);
}

bool TacDialogWnd::CanMinimize() const { return HasMinBox() && !IsMinimized(); }

bool TacDialogWnd::CanRestore() const { return HasMaxBox() && (IsMinimized() || IsMaximized()); }

bool TacDialogWnd::VisibleRestore() const {
  return (FFrameKind == kFrameUnread || FFrameKind == kSizingFrame) && HasSysMenu();
}

bool TacDialogWnd::CloseEnabled() const {
  return HasSysMenu() && !(::GetClassLongPtrW(FHandle, GCL_STYLE) & CS_NOCLOSE);
}

int TacDialogWnd::GlobalImage(std::wstring_view name) const {
  const TsSkinManager& manager = *FCommonData->GetSkinManager();
  const int global = manager.GetStdIndexes().GlobalInfo;
  int image = manager.FindImage(global, L"GLOBALINFO", name);
  if (!manager.ImageIndexValid(image)) {
    image = manager.FindImage(FCommonData->SkinIndex, FCommonData->GetSkinSection(), name);
  }
  return image;
}

void TacDialogWnd::LoadTitleButtonImages() {
  const TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager) return;
  const int global = manager->GetStdIndexes().GlobalInfo;
  if (!manager->SectionIndexValid(global)) return;
  const auto find = [&](std::wstring_view name) {
    return manager->FindImage(global, L"GLOBALINFO", name);
  };
  const auto large = [&] {
    FButtonMin.ImageIndex = find(L"BICONMIN");
    FButtonMax.ImageIndex = find(L"BICONMAX");
    FButtonClose.ImageIndex = find(L"BICONCLOSE");
    FButtonHelp.ImageIndex = find(L"BICONHELP");
    for (TTitleButtonState* button : {&FButtonMin, &FButtonMax, &FButtonClose, &FButtonHelp}) {
      button->LargeGlyph = true;
    }
  };
  if (FFrameKind == kFrameUnread || FFrameKind == kSizingFrame) {
    large();
  } else {
    FButtonClose.ImageIndex = find(L"SICONCLOSE");
    FButtonMin.ImageIndex = find(L"SICONMIN");
    FButtonMax.ImageIndex = find(L"SICONMAX");
    FButtonHelp.ImageIndex = find(L"SICONHELP");
    if (!manager->ImageIndexValid(FButtonHelp.ImageIndex)) {
      FButtonHelp.ImageIndex = find(L"BICONHELP");
    }
    for (TTitleButtonState* button : {&FButtonMin, &FButtonMax, &FButtonClose, &FButtonHelp}) {
      button->LargeGlyph = false;
    }
  }
  if (!manager->ImageIndexValid(FButtonClose.ImageIndex)) large();
}

void TacDialogWnd::RenderFrame() {
  if (!FCommonData || !FCommonData->BGChanged) return;
  TsSkinManager* manager = FCommonData->GetSkinManager();
  FRegionChanged = true;
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  const int state = FWindowActive ? 1 : 0;
  if (manager && manager->SectionIndexValid(FCommonData->SkinIndex)) {
    PaintControlSection(*FCommonData, EmptyParentCache, {.PaintCenter = true}, cache, {},
                        {0, 0, FWindowSize.cx, FWindowSize.cy}, state);
  }
  if (manager && CaptionHeight() != 0) {
    const int title = manager->FindSection(L"FORMTITLE");
    if (manager->SectionIndexValid(title)) {
      const int bottom = IsMinimized() ? FWindowSize.cy : FrameHeight() + CaptionHeight();
      // The title lies at the top of the cache, over what the dialog's section painted there.
      PaintSection(title, L"FORMTITLE", MakeParentCache(&cache, 0, 0), -1, -1, manager, cache, {},
                   {0, 0, FWindowSize.cx, bottom}, state, true);
    }
    DrawIcon(cache);
    if (HasSysMenu()) {
      const int mask =
          manager->FindImage(FCommonData->SkinIndex, FCommonData->GetSkinSection(), L"TITLEBAR");
      if (manager->ImageIndexValid(mask)) {
        PaintNineGrid(cache,
                      {FWindowSize.cx - TitleBarMaskWidth(mask), 0, cache.GetWidth(),
                       FrameHeight() + CaptionHeight()},
                      {.PaintCenter = true, .UseCache = true}, state, manager->GetImages()[mask],
                      MakeParentCache(&cache, 0, 0));
      }
    }
    SaveTitleButtonsBackground(*FButtonsBackground, cache,
                               {ButtonsWidth() + FrameWidth(), TopHeight()}, TopHeight());
    LayOutButtons(cache);
    DrawCaption(cache);
  }
  FCommonData->BGChanged = false;
}

void TacDialogWnd::DrawIcon(TBitmap& cache) {
  if (!FIcon) return;
  const int width = ::GetSystemMetrics(SM_CXSMICON);
  const int height = ::GetSystemMetrics(SM_CYSMICON);
  const int x = FrameWidth() + FCommonData->GetSkinManager()->GetSkinData().BILeft;
  const int y = (CaptionHeight() + FrameHeight() - height) / 2;
  const HDC dc = cache.GetCanvas().GetBareHandle();
  if (HICON copy =
          static_cast<HICON>(::CopyImage(FIcon, IMAGE_ICON, width, height, LR_COPYFROMRESOURCE))) {
    ::DrawIconEx(dc, x, y, copy, width, height, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(copy);
    return;
  }
  ::DrawIconEx(dc, x, y, ::LoadIconW(nullptr, IDI_APPLICATION), width, height, 0, nullptr,
               DI_NORMAL);
}

void TacDialogWnd::LayOutButtons(TBitmap& cache) {
  if (!HasSysMenu()) return;
  const TsSkinManager& manager = *FCommonData->GetSkinManager();
  int x = FWindowSize.cx - FrameWidth() - manager.GetSkinData().BIRight;
  if (manager.ImageIndexValid(FButtonClose.ImageIndex)) {
    PlaceButton(FButtonClose, FButtonClose.ImageIndex, CloseEnabled(), x, cache);
  }
  if (HasMaxBox()) {
    if (IsMaximized()) {
      const int restore = GlobalImage(L"BICONNORM");
      if (manager.ImageIndexValid(restore))
        PlaceButton(FButtonMax, restore, CanRestore(), x, cache);
    } else if (manager.ImageIndexValid(FButtonMax.ImageIndex)) {
      PlaceButton(FButtonMax, FButtonMax.ImageIndex, CanMaximize(), x, cache);
    }
  }
  if (HasMinBox()) {
    if (IsMinimized()) {
      const int restore = GlobalImage(L"BICONNORM");
      if (manager.ImageIndexValid(restore))
        PlaceButton(FButtonMin, restore, CanRestore(), x, cache);
    } else if (manager.ImageIndexValid(FButtonMin.ImageIndex)) {
      PlaceButton(FButtonMin, FButtonMin.ImageIndex, CanMinimize(), x, cache);
    }
  }
  if (HasHelp() && manager.ImageIndexValid(FButtonHelp.ImageIndex)) {
    PlaceButton(FButtonHelp, FButtonHelp.ImageIndex, true, x, cache);
  }
}

void TacDialogWnd::PlaceButton(TTitleButtonState& button, int imageIndex, bool enabled, int& right,
                               TBitmap& cache) {
  const TsSkinManager& manager = *FCommonData->GetSkinManager();
  const int height = ButtonHeight(button.ImageIndex);
  button.Rect.Right = right;
  button.Rect.Left = right - ButtonWidth(button);
  if (button.LargeGlyph) {
    const int align = manager.GetSkinData().BIVAlign;
    if (align == -1 || align == 0) {
      button.Rect.Top = (CaptionHeight() - height + FrameHeight()) / 2;
      if (height < kLowButtonHeight) button.Rect.Top += kLowButtonDrop;
    } else if (align == 1) {
      button.Rect.Top = IsMaximized() ? FrameHeight() - 1 : 0;
    }
  } else {
    button.Rect.Left -= kSmallButtonShift;
    button.Rect.Top = (CaptionHeight() - height + FrameHeight()) / 2;
  }
  button.Rect.Bottom = button.Rect.Top + height;
  right = button.Rect.Left;
  if (imageIndex < 0) return;
  PaintStateGlyph(cache, button.Rect.TopLeft(), button.State, MakeParentCache(&cache, 0, 0),
                  manager.GetImages()[imageIndex],
                  FWindowActive && enabled ? TacGlyphMode::kNormal : TacGlyphMode::kFaint);
}

void TacDialogWnd::DrawCaption(TBitmap& cache) {
  TsSkinManager& manager = *FCommonData->GetSkinManager();
  TCanvas& canvas = cache.GetCanvas();
  if (FCaptionFont) canvas.GetFont().Assign(FCaptionFont.get());
  const int iconWidth = ::GetSystemMetrics(SM_CXSMICON);
  // The caption band runs from the frame to the foot of the caption.
  TRect rect(
      (FIcon ? iconWidth : 0) + FrameWidth() + manager.GetSkinData().BILeft + kCaptionLeftGap,
      FrameHeight(), FWindowSize.cx - ButtonsWidth() - kCaptionRightGap,
      FrameHeight() + CaptionHeight());
  if (rect.IsEmpty()) return;
  const std::wstring text =
      EllipsizeText(canvas, FCaption,
                    FWindowSize.cx - iconWidth - FrameWidth() - ButtonsWidth() - kCaptionRightGap);
  const int textHeight = canvas.TextHeight(IfThenStr(text.empty(), L"W", text));
  rect.Top += (rect.Height() - textHeight) / 2;
  rect.Bottom = rect.Top + textHeight;
  WriteSectionText(canvas, text, true, &manager, FWindowActive, manager.FindSection(L"FORMTITLE"),
                   DT_VCENTER | DT_SINGLELINE, rect);
}

void TacDialogWnd::BuildRegionRects() {
  FRegionRects.clear();
  const TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager) return;
  if (manager->ImageIndexValid(FCommonData->BorderIndex)) {
    const TsMaskData& border = manager->GetImages()[FCommonData->BorderIndex];
    MaskCornerRects(FRegionRects, FWindowSize.cx, border, false, 0);
    MaskCornerRects(FRegionRects, FWindowSize.cx, border, true, FWindowSize.cy - border.WB);
  }
  const int title = manager->FindSection(L"FORMTITLE");
  if (manager->SectionIndexValid(title)) {
    const int mask = manager->FindImage(title, L"FORMTITLE", L"BORDERSMASK");
    if (manager->ImageIndexValid(mask)) {
      MaskCornerRects(FRegionRects, FWindowSize.cx, manager->GetImages()[mask], false, 0);
    }
  }
}

void TacDialogWnd::ApplyWindowRegion(bool redraw) {
  if (FFrameKind == kNoFrame) return;
  if (static_cast<WPARAM>(::SendMessageW(FHandle, kFramedByOtherCode, kFramedByOtherCodeProbe,
                                         0)) == kFramedByOtherCodeProbe) {
    return;
  }
  RegionGuard = true;
  HRGN region = ::CreateRectRgn(0, 0, FWindowSize.cx, FWindowSize.cy);
  for (const TRect& rect : FRegionRects) {
    HRGN piece = ::CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
    ::CombineRgn(region, region, piece, RGN_DIFF);
    ::DeleteObject(piece);
  }
  // The window owns the region from here on.
  if (!::SetWindowRgn(FHandle, region, redraw)) ::DeleteObject(region);
}

void TacDialogWnd::AdaptNewChildren() {
  if (FProvider) FProvider->AdaptChildren(FHandle);
}

void TacDialogWnd::PaintNonClient() {
  AdaptNewChildren();
  ReadGeometry();
  if (!RegionGuard && FRegionChanged && (FFrameKind != kNoFrame || (FStyle & WS_THICKFRAME))) {
    BuildRegionRects();
    FRegionChanged = false;
    if (!RegionGuard) ApplyWindowRegion(true);
  }
  {
    const WindowDC dc(FHandle);
    const ScopedDCState saved(dc);
    CopyFrameStrips(dc);
  }
  if (FCommonData) FCommonData->SetUpdating(false);
  RegionGuard = false;
}

void TacDialogWnd::CopyFrameStrips(HDC dc) {
  if (!FCommonData) return;
  if (FCommonData->BGChanged) {
    RenderFrame();
    FCommonData->BGChanged = false;
    FCommonData->SetUpdating(false);
  }
  const TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache) return;
  const int width = FWindowSize.cx;
  const int height = FWindowSize.cy;
  if (FFrameKind == kNoFrame) {
    if (!(FStyle & WS_THICKFRAME)) return;
    CopyStrip(dc, *cache, 0, 0, width, kStripWidth);
    CopyStrip(dc, *cache, 0, kStripWidth, kStripWidth, cache->GetHeight());
    CopyStrip(dc, *cache, kStripWidth, height - kStripWidth, width - kStripWidth, kStripWidth);
    CopyStrip(dc, *cache, cache->GetWidth() - kStripWidth, kStripWidth, kStripWidth,
              cache->GetHeight());
    return;
  }
  const int frameWidth = FrameWidth();
  const int frameHeight = FrameHeight();
  CopyStrip(dc, *cache, 0, 0, width, TopHeight());
  const int y = (IsMinimized() ? 1 : 0) + frameHeight + CaptionHeight();
  CopyStrip(dc, *cache, 0, y, frameWidth, cache->GetHeight());
  CopyStrip(dc, *cache, frameWidth, height - frameHeight, width - frameWidth, frameHeight);
  CopyStrip(dc, *cache, cache->GetWidth() - frameWidth, y, frameWidth, cache->GetHeight());
}

void TacDialogWnd::PaintDialogClient(HDC dc) {
  const auto paint = [&](HDC target) {
    const ScopedDCState saved(target);
    if (FCommonData) FCommonData->SetUpdating(false);
    RenderFrame();
    if (const TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr) {
      ::BitBlt(target, 0, 0, FWindowSize.cx, FWindowSize.cy, cache->GetCanvas().GetBareHandle(),
               FrameWidth(), TopHeight(), SRCCOPY);
    }
  };
  if (dc) {
    paint(dc);
  } else {
    const ClientDC client(FHandle);
    paint(client);
  }
  RepaintChildWindows(FHandle);
}

void TacDialogWnd::SetHotButton(int code, bool repaint) {
  if (code == FHotCode) return;
  if (TTitleButtonState* old = ButtonOf(FHotCode)) {
    old->State = 0;
    if (repaint) RedrawButton(FHotCode);
  }
  FHotCode = code;
  if (TTitleButtonState* hot = ButtonOf(code)) {
    hot->State = 1;
    // The buttons lie in the frame: the system tells when the mouse leaves it only when asked.
    TRACKMOUSEEVENT track{
        .cbSize = sizeof(track), .dwFlags = TME_LEAVE | TME_NONCLIENT, .hwndTrack = FHandle};
    ::TrackMouseEvent(&track);
  }
  TitleButtonPressed = false;
  if (repaint) RedrawButton(code);
}

void TacDialogWnd::SetPressedButton(int code) {
  if (code != FHotCode) {
    if (TTitleButtonState* old = ButtonOf(FHotCode)) {
      old->State = 0;
      RedrawButton(FHotCode);
    }
  }
  FHotCode = code;
  if (TTitleButtonState* pressed = ButtonOf(code)) {
    if (code != HTMAXBUTTON || CanMaximize() || (IsMaximized() && CanRestore())) pressed->State = 2;
  }
  TitleButtonPressed = true;
  RedrawButton(code);
}

void TacDialogWnd::RedrawButton(int code) {
  TTitleButtonState* button = ButtonOf(code);
  TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr;
  TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!button || !cache || !manager) return;
  if (button->Rect.Left <= ::GetSystemMetrics(SM_CXSMICON) + FrameWidth()) return;
  const TRect place = TRect::FromBounds(button->Rect.TopLeft(),
                                        {ButtonWidth(*button), ButtonHeight(button->ImageIndex)});
  int image = button->ImageIndex;
  bool disabled = false;
  if (code == HTMAXBUTTON && IsMaximized()) {
    image = manager->FindImage(FCommonData->SkinIndex, L"GLOBALINFO", L"BICONNORM");
  } else if (IsMinimized()) {
    if (code == HTMINBUTTON) image = GlobalImage(L"BICONNORM");
    if (code == HTMAXBUTTON) {
      image = GlobalImage(L"BICONMAX");
      disabled = !CanMaximize();
    }
  }
  if (code == HTCLOSE) disabled = !CloseEnabled();
  const bool faint = disabled || (button->State == 0 && !FWindowActive);
  RepaintTitleButton(*cache, *FButtonsBackground, place,
                     manager->ImageIndexValid(image) ? &manager->GetImages()[image] : nullptr,
                     button->State, faint ? TacGlyphMode::kFaint : TacGlyphMode::kNormal);
  ShowFramePart(FHandle, *cache, button->Rect);
}

void TacDialogWnd::ShowSystemMenu(int x, int y) {
  FSystemMenu->UpdateItems();
  FSystemMenu->SetWindowHandle(FHandle);
  FSystemMenu->Popup(x, y);
}

void TacDialogWnd::ShowSystemMenuUnderIcon() {
  ReadGeometry();
  ShowSystemMenu(FWindowRect.Left + FrameWidth(),
                 FWindowRect.Top + FrameHeight() + ::GetSystemMetrics(SM_CYSMICON));
}

// The button under the point is found in the order in which the buttons were laid out, so that
// each answers its own code whichever others the dialog shows.
int TacDialogWnd::TitleHitTest(TPoint screenPoint) {
  ReadGeometry();
  const TPoint point = screenPoint - FWindowRect.TopLeft();
  const int top = (CaptionHeight() - ButtonHeight(FButtonClose.ImageIndex) + FrameHeight()) / 2;
  const int bottom = top + ButtonHeight(FButtonClose.ImageIndex);
  // Without a caption the band would lie over the client area.
  if (CaptionHeight() != 0 && InRange(point.Y, top, bottom)) {
    if (InRange(point.X, FrameWidth(), FrameWidth() + ::GetSystemMetrics(SM_CXSMICON))) {
      SetHotButton(HTSYSMENU, true);
      return HTSYSMENU;
    }
    if (HasSysMenu()) {
      const auto within = [&](const TTitleButtonState& button) {
        return InRange(point.X, button.Rect.Left, button.Rect.Right);
      };
      if (within(FButtonClose)) {
        SetHotButton(HTCLOSE, true);
        return HTCLOSE;
      }
      if (HasMaxBox() && within(FButtonMax)) {
        const int code = CanMaximize() || CanRestore() ? HTMAXBUTTON : HTCAPTION;
        SetHotButton(code, true);
        return code;
      }
      if ((HasMinBox() || IsMinimized()) && within(FButtonMin)) {
        const int code = IsMinimized() || CanMinimize() ? HTMINBUTTON : HTCAPTION;
        SetHotButton(code, true);
        return code;
      }
      if (HasHelp() && within(FButtonHelp)) {
        SetHotButton(HTHELP, true);
        return HTHELP;
      }
    }
    return HTCAPTION;
  }
  if (IsMaximized()) {
    const TRect inner(kMaximizedEdgeNear, kMaximizedEdgeNear, FWindowSize.cx - kMaximizedEdgeFar,
                      FWindowSize.cy - kMaximizedEdgeFar);
    if (!Contains(inner, point)) {
      SetHotButton(0, true);
      return HTTRANSPARENT;
    }
  }
  return 0;
}

bool TacDialogWnd::CursorIn(const TTitleButtonState& button) const {
  return Contains(button.Rect, CursorInWindow(FHandle));
}

void TacDialogWnd::SendSysCommand(WPARAM command) {
  ::SendMessageW(FHandle, WM_SYSCOMMAND, command, 0);
}

void TacDialogWnd::HandleButtonDown(TMessage& message) {
  const auto code = static_cast<int>(message.WParam);
  switch (code) {
    case HTSYSMENU:
      SetHotButton(0, true);
      ShowSystemMenuUnderIcon();
      return;
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE:
    case HTHELP:
      return SetPressedButton(code);
    default:
      break;
  }
  if (IsMinimized()) return SendSysCommand(kMoveByCaption);
  SetHotButton(0, true);
  if (IsMaximized() && CursorInWindow(FHandle).Y <= FrameHeight() + CaptionHeight()) {
    if (!FWindowActive) ::SetFocus(FHandle);
    return;
  }
  message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
}

void TacDialogWnd::HandleButtonUp(TMessage& message) {
  // Only the frame's button-up carries a hit code; the client's carries key flags.
  const int code = message.Msg == WM_NCLBUTTONUP ? static_cast<int>(message.WParam) : 0;
  switch (code) {
    case HTMINBUTTON: {
      const bool pressed = TitleButtonPressed;
      if (pressed && !CursorIn(FButtonMin)) {
        message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
        break;
      }
      SetHotButton(0, true);
      if (pressed) SendSysCommand(IsMinimized() ? SC_RESTORE : SC_MINIMIZE);
      break;
    }
    case HTMAXBUTTON:
      if (IsMinimized() && !CanMaximize()) break;
      if (TitleButtonPressed) {
        SetHotButton(0, true);
        SendSysCommand(IsMaximized() ? SC_RESTORE : SC_MAXIMIZE);
        Application().ProcessMessages();
        FSystemMenu->UpdateItems();
      } else {
        SetHotButton(0, true);
      }
      break;
    case HTCLOSE:
      if (TitleButtonPressed) {
        FButtonClose.State = 0;
        // The dialog may be gone after this.
        message.WParam = 0;
        SendSysCommand(SC_CLOSE);
        return;
      }
      break;
    case HTHELP:
      if (TitleButtonPressed) {
        SendSysCommand(SC_CONTEXTHELP);
        SetHotButton(0, true);
        FSystemMenu->UpdateItems();
        ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
      } else {
        SetHotButton(0, true);
      }
      break;
    default:
      message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
      return;
  }
  message.WParam = 0;
}

void TacDialogWnd::HandleDoubleClick(TMessage& message) {
  if (message.WParam == HTCAPTION) {
    if (CanMaximize() || CanRestore()) {
      SendSysCommand(IsMaximized() || IsMinimized() ? SC_RESTORE : SC_MAXIMIZE);
      FSystemMenu->UpdateItems();
    }
    message.WParam = 0;
  } else if (message.WParam == HTSYSMENU) {
    SendSysCommand(SC_CLOSE);
  }
}

HBRUSH TacDialogWnd::DialogBrush() {
  const TColor color = DefaultManager ? DefaultManager->GlobalColor() : clBtnFace;
  if (!FBrush || color != FBrushColor) {
    if (FBrush) ::DeleteObject(FBrush);
    FBrush = ::CreateSolidBrush(ColorToRGB(color));
    FBrushColor = color;
  }
  return FBrush;
}

void TacDialogWnd::AnswerBackground(TacBackgroundInfo& info) {
  const TPoint shift(ClientOffsetX(), ClientOffsetY());
  if (info.PaintNow) info.Offset += shift;
  FCommonData->FillBGInfo(info, 0);
  if (info.Kind != TacBackgroundKind::kPicture || info.PaintNow) return;
  if (!info.Bitmap) {
    RenderFrame();
    info.Bitmap = FCommonData->GetCacheBmp();
  }
  info.Offset += shift;
}

void TacDialogWnd::HandleSkinCommand(TMessage& message) {
  TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!FCommonData) return Inherited::AdapterWndProc(message);
  switch (SkinCommandOf(message.WParam)) {
    case SKC_APPLY_SKIN:
      if (message.LParam != ToLParam(manager)) return;
      FCommonData->UpdateIndexes();
      if (manager) LoadTitleButtonImages();
      SendToChildWindows(FHandle, message);
      return;
    case SKC_REFRESH:
      FCommonData->UpdateIndexes();
      FCommonData->Invalidate();
      return;
    case SKC_SET_UPDATING:
      FCommonData->SetUpdating(SkinCommandArgument(message.WParam) == 1);
      if (FCommonData->Updating()) FCommonData->BGChanged = true;
      return Inherited::AdapterWndProc(message);
    case SKC_GET_UPDATING:
      message.Result = FCommonData->GetUpdating() ? 1 : 0;
      return;
    case SKC_GET_GRAPHIC_BG: {
      const TsGeneralData* section = FCommonData->GetSection();
      message.Result = section && section->GradientPercent + section->ImagePercent > 0 ? 1 : 0;
      return;
    }
    case SKC_GET_BG_COLOR:
      message.Result = static_cast<LRESULT>(ColorToRGB(FCommonData->GetBGColor(0)));
      return;
    case SKC_ADAPT_DIALOG_CHILDREN:
      AdaptNewChildren();
      return Inherited::AdapterWndProc(message);
    case SKC_GET_BG_INFO:
      if (auto* info = message.LParamAs<TacBackgroundInfo*>()) AnswerBackground(*info);
      return;
    case SKC_GET_CLIENT_OFFSET:
      message.Result = MAKELONG(ClientOffsetX(), ClientOffsetY());
      return;
    default:
      return Inherited::AdapterWndProc(message);
  }
}

void TacDialogWnd::AdapterWndProc(TMessage& message) {
  const BusyGuard busy(this);
  const auto passOn = [&] {
    message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  };
  const bool visible = ::IsWindowVisible(FHandle);
  switch (message.Msg) {
    case WM_DESTROY:
    case WM_NCDESTROY:
      if (FSavedWndProc || FSavedWindowProc) {
        TacMainWnd* self = this;
        ReleaseAdapter(FHandle, false, false, self);
        passOn();
      }
      return;
    case WM_SIZE:
      if (FCommonData) FCommonData->BGChanged = true;
      FRegionChanged = true;
      passOn();
      ::RedrawWindow(FHandle, nullptr, nullptr, kSizeRedraw);
      return;
    case WM_ENABLE:
    case WM_SETTEXT:
      if (!visible) break;
      passOn();
      if (FCommonData) FCommonData->BGChanged = true;
      if (message.Msg == WM_SETTEXT) ReadCaption();
      ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
      return;
    case WM_PAINT:
      if (!std::exchange(FPaintedOnce, true) && FCommonData) {
        SetCompositionFrame(FHandle, FCommonData->Skinned(false));
      }
      return passOn();
    case WM_ERASEBKGND:
      ReadGeometry();
      if (!std::exchange(FChildrenAdapted, true)) AdaptNewChildren();
      PaintDialogClient(reinterpret_cast<HDC>(message.WParam));
      message.Result = 1;
      return;
    case WM_DRAWITEM:
      if (auto* item = message.LParamAs<DRAWITEMSTRUCT*>(); item && item->CtlType == ODT_STATIC) {
        ::SetBkMode(item->hDC, TRANSPARENT);
      }
      break;
    case WM_WINDOWPOSCHANGED:
      if (FCommonData) FCommonData->BGChanged = true;
      FRegionChanged = true;
      return passOn();
    case WM_NCHITTEST: {
      const int code = TitleHitTest(message.Pos());
      if (code == 0 || code == HTCAPTION) {
        passOn();
        SetHotButton(0, true);
      } else {
        message.Result = code;
      }
      return;
    }
    case WM_NCPAINT:
      if (!visible) break;
      ReadGeometry();
      FCaption = ReadWindowText(FHandle);
      PaintNonClient();
      message.Result = 1;
      return;
    case WM_NCACTIVATE:
      if (!visible) break;
      if (FCommonData) SetCompositionFrame(FHandle, FCommonData->Skinned(false));
      ::SendMessageW(FHandle, WM_SETREDRAW, FALSE, 0);
      passOn();
      FWindowActive = LOWORD(message.WParam) != 0;
      ::SendMessageW(FHandle, WM_SETREDRAW, TRUE, 0);
      if (FCommonData) FCommonData->BGChanged = true;
      ::RedrawWindow(FHandle, nullptr, nullptr, kActivationRedraw);
      return;
    case WM_GETDLGCODE:
      return;
    case WM_NCLBUTTONDOWN:
      return HandleButtonDown(message);
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:
      return HandleButtonUp(message);
    case WM_NCLBUTTONDBLCLK:
      return HandleDoubleClick(message);
    case WM_NCRBUTTONDOWN:
      if (message.WParam == HTCAPTION || message.WParam == HTSYSMENU) return;
      break;
    case WM_NCRBUTTONUP:
      if (message.WParam == HTCAPTION || message.WParam == HTSYSMENU) {
        SetHotButton(0, true);
        const TPoint at = message.Pos();
        ShowSystemMenu(at.X, at.Y);
      }
      return;
    case WM_CTLCOLORDLG:
      message.Result = reinterpret_cast<LRESULT>(DialogBrush());
      return;
    case WM_MOUSEMOVE:
      if (::IsWindowEnabled(FHandle) && DefaultManager) DefaultManager->SetHotWindow(nullptr);
      break;
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE:
      SetHotButton(0, true);
      break;
    case WM_SYSCOMMAND:
      // Alt+Space: the system opens its own menu only for the style that the frame took away.
      if ((message.WParam & kSysCommandMask) == SC_KEYMENU && message.LParam == VK_SPACE &&
          HasSysMenu()) {
        return ShowSystemMenuUnderIcon();
      }
      break;
    case kChildrenCreated:
      passOn();
      AdaptNewChildren();
      ::RedrawWindow(FHandle, nullptr, nullptr, kChildrenRedraw);
      return;
    default:
      if (message.Msg == SkinCommandMessage) return HandleSkinCommand(message);
      break;
  }
  Inherited::AdapterWndProc(message);
  if (message.Msg == WM_SYSCOMMAND &&
      (message.WParam == SC_MAXIMIZE || message.WParam == SC_RESTORE)) {
    if (HasMaxBox()) FHotCode = HTMAXBUTTON;
    SetHotButton(0, true);
  }
}

std::wstring TacDialogWnd::ReadWindowText(HWND handle) {
  const int length = ::GetWindowTextLengthW(handle);
  std::wstring text(static_cast<size_t>(MaxOf(length, 0)) + 1, L'\0');
  const int read = ::GetWindowTextW(handle, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(MaxOf(read, 0)));
  return text;
}

void TacDialogWnd::SendToChildWindows(HWND handle, const TMessage& message) {
  for (HWND child = ::GetWindow(handle, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message.Msg, message.WParam, message.LParam);
  }
}

}  // namespace trovana::skin
