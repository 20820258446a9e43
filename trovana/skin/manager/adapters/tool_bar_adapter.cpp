#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "trovana/platform/controls/menus/menu.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

// The class library's reflected notification, and the codes of it that concern the adapter.
constexpr UINT kReflectedNotify = CN_NOTIFY;
constexpr int kDropDownCode = TBN_DROPDOWN;
constexpr int kDeletingButtonCode = TBN_DELETINGBUTTON;
// With a list of images, captions begin this far to the right of them.
constexpr int kListCaptionGap = 6;
constexpr int kListGlyphLeft = 5;
constexpr int kDropDownGlyphShift = 8;

bool ResetOrDisabledOnly(TCustomDrawState state) {
  return state.IsEmpty() || state == TCustomDrawState{cdsDisabled};
}

TRect ItemRectOf(TToolBar& bar, int index) {
  RECT rect{};
  bar.Perform(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  return rect;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacToolBarControlWnd)

void TacToolBarControlWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                                  std::wstring_view skinSection, bool repaint) {
  TacMainWnd::Create(handle, commonData, skinManager, skinSection, repaint);
  FHotIndex = -1;
  FToolBar = dynamic_cast<TToolBar*>(FCommonData->GetOwnerControl());
  if (!FToolBar) return;
  FOwnDrawBar = FToolBar->OnAdvancedCustomDraw;
  FOwnDrawButton = FToolBar->OnAdvancedCustomDrawButton;
  FToolBar->OnAdvancedCustomDraw =
      TTBAdvancedCustomDrawEvent(this, &TacToolBarControlWnd::DrawToolBar);
  FToolBar->OnAdvancedCustomDrawButton =
      TTBAdvancedCustomDrawBtnEvent(this, &TacToolBarControlWnd::DrawToolButton);
}

void TacToolBarControlWnd::Destroy() {
  // The bar gets its own handlers back, unless somebody else took the events meanwhile.
  if (FToolBar && !IsDestroying(*FToolBar)) {
    if (FToolBar->OnAdvancedCustomDraw ==
        TTBAdvancedCustomDrawEvent(this, &TacToolBarControlWnd::DrawToolBar)) {
      FToolBar->OnAdvancedCustomDraw = FOwnDrawBar;
    }
    if (FToolBar->OnAdvancedCustomDrawButton ==
        TTBAdvancedCustomDrawBtnEvent(this, &TacToolBarControlWnd::DrawToolButton)) {
      FToolBar->OnAdvancedCustomDrawButton = FOwnDrawButton;
    }
  }
  FToolBar = nullptr;
  FDroppedButton = nullptr;
  TacMainWnd::Destroy();
}

bool TacToolBarControlWnd::Skinned() const { return FCommonData && FCommonData->Skinned(); }

int TacToolBarControlWnd::ToolButtonPaintState(TCustomDrawState state, const TToolButton& button) {
  const bool marked = button.GetMarked() || button.GetIndeterminate();
  if (!marked && ResetOrDisabledOnly(state)) return 0;
  if (state.Contains(cdsSelected) || state.Contains(cdsChecked) || marked) return 2;
  return 1;
}

// Messages

void TacToolBarControlWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FToolBar) return TacMainWnd::AdapterWndProc(message);
  const bool skinned = Skinned();
  if (message.Msg == SkinCommandMessage) {
    switch (SkinCommandOf(message.WParam)) {
      case SKC_REMOVE_SKIN:
      case SKC_REFRESH:
        if (message.LParam == ToLParam(FCommonData->GetSkinManager())) FDroppedButton = nullptr;
        break;
      case SKC_GET_BG_INFO:
        if (auto* info = message.LParamAs<TacBackgroundInfo*>()) {
          ReadGeometry();
          const TPoint client = ClientRectInWindow(FHandle).TopLeft();
          // A picture painted at once must be taken from the asker's place in the window.
          if (info->PaintNow) info->Offset += client;
          FCommonData->FillBGInfo(*info, 0, FHandle);
          if (!info->PaintNow) info->Offset += client;
        }
        return;
      default:
        break;
    }
  } else if (skinned) {
    switch (message.Msg) {
      case WM_ERASEBKGND:
        return;
      case WM_NCPAINT:
        if (!FormAnimating) PaintNonClient(nullptr);
        return;
      case WM_PRINT: {
        const auto dc = reinterpret_cast<HDC>(message.WParam);
        const TRect client = ClientRectInWindow(FHandle);
        if (FCommonData->BGChanged) RenderCache();
        CopyStrips(dc, client);
        const int saved = ::SaveDC(dc);
        ::OffsetViewportOrgEx(dc, client.Left, client.Top, nullptr);
        ::IntersectClipRect(dc, 0, 0, client.Width(), client.Height());
        ::SendMessageW(FHandle, WM_PAINT, message.WParam, 0);
        ::RestoreDC(dc, saved);
        return;
      }
      case kReflectedNotify: {
        const auto* header = message.LParamAs<NMHDR*>();
        const int code = header ? static_cast<int>(header->code) : 0;
        if (code == kDeletingButtonCode && FHotIndex >= FToolBar->GetButtonCount()) {
          FHotIndex = -1;
        } else if (code == kDropDownCode) {
          const auto& request = *message.LParamAs<NMTOOLBARW*>();
          TBBUTTONINFOW info{};
          info.cbSize = sizeof(info);
          info.dwMask = TBIF_LPARAM;
          if (::SendMessageW(FHandle, TB_GETBUTTONINFOW, static_cast<WPARAM>(request.iItem),
                             reinterpret_cast<LPARAM>(&info)) >= 0 &&
              info.lParam) {
            FDroppedButton = reinterpret_cast<TToolButton*>(info.lParam);
            FDroppedButton->Repaint();
          }
        }
        break;
      }
      default:
        break;
    }
  }

  if (FCommonData->CommonWndProc(message)) return;
  const UINT msg = message.Msg;
  const LPARAM position = message.LParam;
  // A click raises the buttons' OnClick, whose handlers may free the bar's form and the adapter.
  const Link alive(this);
  TacMainWnd::AdapterWndProc(message);
  if (!alive || !skinned || FHookRemoved || !FToolBar) return;
  switch (msg) {
    case WM_SIZE:
      ::RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE);
      return;
    case WM_MOUSEMOVE:
      TrackHotButton({GET_X_LPARAM(position), GET_Y_LPARAM(position)});
      return;
    case CN_DROPDOWNCLOSED:
      if (FDroppedButton) {
        FHotIndex = -1;
        const int index = FDroppedButton->GetIndex();
        FDroppedButton = nullptr;
        RepaintButton(index);
      }
      return;
    case CM_MOUSELEAVE:
      if (FToolBar->GetFlat() || IsDesigning(*FToolBar)) return;
      // Forgotten first, so that the button is repainted at rest.
      if (const int old = std::exchange(FHotIndex, -1);
          old >= 0 && old < FToolBar->GetButtonCount() && !FToolBar->GetButton(old)->GetDown()) {
        RepaintButton(old);
      }
      return;
    default:
      return;
  }
}

// The bar

void TacToolBarControlWnd::RenderCache() {
  ReadGeometry();
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  TacParentCache parent;
  FCommonData->GetParentCache(parent);
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, cache,
                      FParentOffset, {0, 0, FWindowSize.cx, FWindowSize.cy}, 0);
  FCommonData->BGChanged = false;
}

void TacToolBarControlWnd::CopyStrips(HDC dc, const TRect& client) {
  const TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache) return;
  const HDC source = cache->GetCanvas().GetBareHandle();
  const int w = FWindowSize.cx;
  const int h = FWindowSize.cy;
  const TRect strips[] = {{0, 0, w, client.Top},
                          {0, client.Top, client.Left, client.Bottom},
                          {0, client.Bottom, w, h},
                          {client.Right, client.Top, w, client.Bottom}};
  for (const TRect& strip : strips) {
    if (strip.IsEmpty()) continue;
    ::BitBlt(dc, strip.Left, strip.Top, strip.Width(), strip.Height(), source, strip.Left,
             strip.Top, SRCCOPY);
  }
}

void TacToolBarControlWnd::PaintNonClient(HDC messageDC) {
  ReadGeometry();
  const TRect client = ClientRectInWindow(FHandle);
  if (client == TRect{0, 0, FWindowSize.cx, FWindowSize.cy}) return;
  if (FCommonData->BGChanged || !FCommonData->GetCacheBmp()) RenderCache();
  const GivenOrWindowDC dc(messageDC, FHandle);
  const ScopedDCState saved(dc);
  ::ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
  CopyStrips(dc, client);
}

void TacToolBarControlWnd::DrawToolBar(TToolBar* bar, const TRect& rect, TCustomDrawStage stage,
                                       bool& defaultDraw) {
  if (!Skinned()) {
    defaultDraw = true;
    return;
  }
  FCommonData->SetUpdating(FCommonData->Updating());
  if (stage != cdPrePaint) {
    defaultDraw = false;
    return;
  }
  if (FCommonData->GetUpdating()) return;
  FCommonData->GetCacheBmp()->GetCanvas().SetFont(bar->GetFont());
  if (FCommonData->BGChanged) RenderCache();
  const TRect client = ClientRectInWindow(FHandle);
  const HDC dc = bar->GetCanvas().GetHandle();
  PaintCacheExcludingControls(*bar, *FCommonData, rect.Moved(client.TopLeft()), rect, dc, true);
  PaintGraphicControls(dc, *bar, {});
  RepaintChildControls(*bar);
  if (client.Left > 0 || client.Top > 0 || client.Right != FWindowSize.cx ||
      client.Bottom != FWindowSize.cy) {
    ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
  }
}

// Buttons

int TacToolBarControlWnd::ArrowWidth(const TToolButton& button) const {
  return button.GetStyle() == tbsDropDown ? ::GetSystemMetrics(SM_CXVSCROLL) - 2 : 0;
}

void TacToolBarControlWnd::DrawToolButton(TToolBar* bar, TToolButton* button,
                                          TCustomDrawState state, TCustomDrawStage stage,
                                          TTBCustomDrawFlags& flags, bool& defaultDraw) {
  if (!Skinned()) {
    defaultDraw = true;
    return;
  }
  defaultDraw = false;
  if (stage != cdPrePaint || !button) return;
  if (!bar->GetFlat() && !IsDesigning(*bar) && button->GetIndex() == FHotIndex) {
    state.Include(cdsHot);
  }
  flags.Include(tbNoEdges);
  flags.Include(tbNoEtchedEffect);
  TsSkinManager* manager = FCommonData->GetSkinManager();
  const TRect item = ItemRectOf(*bar, button->GetIndex());
  if (item.IsEmpty() || !manager) return;
  const Owned<TBitmap> face = CreateBitmap24(item.Width(), item.Height());
  face->GetCanvas().SetFont(bar->GetFont());
  const int paintState = ToolButtonPaintState(state, *button);

  const int edges = (bar->GetEdgeInner() != esNone) + (bar->GetEdgeOuter() != esNone);
  const TEdgeBorders borders = bar->GetEdgeBorders();
  const int border = 2 * bar->GetBorderWidth();
  TacParentCache parent = MakeParentCache(FCommonData->GetCacheBmp(),
                                          (borders.Contains(ebLeft) ? 1 : 0) * edges + border,
                                          (borders.Contains(ebTop) ? 1 : 0) * edges + border);

  const int section = manager->FindSection(L"TOOLBUTTON");
  TRect frame{0, 0, item.Width(), button->GetHeight()};
  PaintSectionBackground(section, L"TOOLBUTTON", parent, paintState, frame,
                         {button->GetLeft(), button->GetTop()}, *face, manager, -1, -1);
  frame.Right = item.Width() - ArrowWidth(*button);
  parent.X += button->GetLeft();
  parent.Y += button->GetTop();
  const int borderImage = manager->FindImage(section, L"TOOLBUTTON", L"BORDERSMASK");
  if (manager->ImageIndexValid(borderImage)) {
    PaintNineGrid(*face, frame, {.PaintCenter = true, .UseCache = true}, paintState,
                  manager->GetImages()[borderImage], parent);
  }
  PaintButtonCaption(*face, *button, paintState);
  PaintButtonGlyph(*face, *button, state);
  if (button->GetStyle() == tbsDropDown) PaintDropDownArrow(*face, *button, state, frame, parent);
  if (!button->GetEnabled() || button->GetIndeterminate()) {
    FadeDisabled(*face, kFadeBlend, bar->GetParent(), {}, parent);
  }
  ::BitBlt(bar->GetCanvas().GetHandle(), button->GetLeft(), button->GetTop(), item.Width(),
           item.Height(), face->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

void TacToolBarControlWnd::PaintButtonCaption(TBitmap& face, const TToolButton& button, int state) {
  if (!FToolBar->GetShowCaptions()) return;
  TsSkinManager* manager = FCommonData->GetSkinManager();
  TCanvas& canvas = face.GetCanvas();
  const std::wstring caption = button.GetCaption();
  const int content = button.GetWidth() - ArrowWidth(button);
  const int height = button.GetHeight();
  const TCustomImageList* images = FToolBar->GetImages();
  TRect rect;
  if (FToolBar->GetList()) {
    rect = {images ? images->GetWidth() + kListCaptionGap : 1, 2, content - 2, height - 2};
  } else {
    const int tw = canvas.TextWidth(caption);
    const int x = (content - tw) / 2;
    const int th = canvas.TextHeight(L"A");
    int b = 0;
    int top = 0;
    if (images) {
      b = (height - images->GetHeight() - th - 3) / 2;
      top = images->GetHeight() + b + 3;
    } else {
      b = (height - th) / 2;
      top = b;
    }
    rect = {x - 1, top, content - x + 2, height - b};
  }
  if (state == 2) rect.Offset(1, 1);
  const int index = GetFontIndex(&button, manager->FindSection(L"TOOLBUTTON"), manager);
  WriteSectionText(canvas, caption, true, manager, state > 0, index,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE, rect);
}

void TacToolBarControlWnd::PaintButtonGlyph(TBitmap& face, const TToolButton& button,
                                            TCustomDrawState state) {
  TCustomImageList* images = FToolBar->GetImages();
  const int image = button.GetImageIndex();
  if (!images || image < 0 || image >= images->GetCount()) return;
  int glyphState = 1;
  if (ResetOrDisabledOnly(state)) {
    glyphState = 0;
  } else if (state.Contains(cdsSelected) || state.Contains(cdsChecked)) {
    glyphState = 2;
  }
  TCustomImageList* list = images;
  if (TCustomImageList* hot = FToolBar->GetHotImages();
      glyphState != 0 && hot && image < hot->GetCount()) {
    list = hot;
  }
  const TColor fill = images->GetBkColor() == clNone ? KeyColor : images->GetBkColor();
  const Owned<TBitmap> picture = CreateBitmap24(list->GetWidth(), list->GetHeight());
  FillRectOnDC(picture->GetCanvas().GetBareHandle(), picture->GetBounds(), fill);
  list->Draw(picture->GetCanvas(), 0, 0, image, true);
  const int width = button.GetWidth();
  const int height = button.GetHeight();
  TPoint at;
  if (FToolBar->GetList()) {
    at = {kListGlyphLeft, (height - images->GetHeight()) / 2};
  } else {
    const int th = face.GetCanvas().TextHeight(L"A");
    at = {(width - images->GetWidth()) / 2 -
              (button.GetStyle() == tbsDropDown ? kDropDownGlyphShift : 0) + 1,
          (height - images->GetHeight() - (th + 3) * (FToolBar->GetShowCaptions() ? 1 : 0)) / 2};
  }
  if (glyphState == 2) at = at + TPoint{1, 1};
  CopyNonKeyPixels(face, *picture, at, fill);
}

void TacToolBarControlWnd::PaintDropDownArrow(TBitmap& face, const TToolButton& button,
                                              TCustomDrawState state, TRect frame,
                                              const TacParentCache& parent) {
  TsSkinManager* manager = FCommonData->GetSkinManager();
  const int arrow = manager->GetStdIndexes().ScrollBtnBottomGlyph;
  if (!manager->ImageIndexValid(arrow)) return;
  int arrowState = 0;
  if ((&button == FDroppedButton && button.GetDropdownMenu()) || button.GetDown()) {
    arrowState = 2;
  } else if (state.Contains(cdsHot)) {
    arrowState = 1;
  }
  const int content = button.GetWidth() - ArrowWidth(button);
  frame = {content, frame.Top, button.GetWidth(), frame.Bottom};
  const int section = manager->FindSection(L"TOOLBUTTON");
  if (const int border = manager->FindImage(section, L"TOOLBUTTON", L"BORDERSMASK");
      manager->ImageIndexValid(border)) {
    PaintNineGrid(face, frame, {.PaintCenter = true, .UseCache = true}, arrowState,
                  manager->GetImages()[border], parent);
  }
  const TPoint size = manager->ImageFrameSize(arrow);
  PaintStateGlyph(face,
                  {(ArrowWidth(button) - size.X - 3) / 2 + content + 2,
                   (FToolBar->GetButtonHeight() - size.Y) / 2},
                  arrowState, MakeParentCache(&face, 0, 0), manager->GetImages()[arrow],
                  TacGlyphMode::kNormal);
}

// Hot tracking

int TacToolBarControlWnd::ButtonAt(TPoint point) const {
  for (int i = 0; i < FToolBar->GetButtonCount(); ++i) {
    if (!ItemRectOf(*FToolBar, i).Contains(point)) continue;
    const TToolButton* button = FToolBar->GetButton(i);
    const TToolButtonStyle style = button->GetStyle();
    return style == tbsButton || style == tbsCheck || style == tbsDropDown ? i : -1;
  }
  return -1;
}

void TacToolBarControlWnd::TrackHotButton(TPoint point) {
  if (FToolBar->GetFlat() || IsDesigning(*FToolBar)) return;
  const int index = ButtonAt(point);
  if (index == FHotIndex) return;
  if (index >= 0 && !FToolBar->GetButton(index)->GetEnabled()) return;
  const int old = std::exchange(FHotIndex, index);
  for (const int changed : {old, index}) {
    if (changed >= 0 && changed < FToolBar->GetButtonCount() &&
        !FToolBar->GetButton(changed)->GetDown()) {
      RepaintButton(changed);
    }
  }
}

void TacToolBarControlWnd::RepaintButton(int index) {
  if (index < 0 || index >= FToolBar->GetButtonCount()) return;
  TToolButton* button = FToolBar->GetButton(index);
  if (!button->GetVisible()) return;
  const WindowDC dc(FHandle);
  const ScopedDCState saved(dc);
  const TPoint client = ClientRectInWindow(FHandle).TopLeft();
  ::OffsetViewportOrgEx(dc, client.X, client.Y, nullptr);
  TCanvas& canvas = FToolBar->GetCanvas();
  canvas.SetHandle(dc);
  TTBCustomDrawFlags flags{tbNoEdges, tbNoEtchedEffect};
  bool defaultDraw = false;
  DrawToolButton(FToolBar, button, {}, cdPrePaint, flags, defaultDraw);
  canvas.SetHandle(nullptr);
}

}  // namespace trovana::skin
