#include "trovana/skin/manager/adapters/menu_window_adapter.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {

TROVANA_DEFINE_CLASS(TacMnuWnd)

std::vector<TacMnuWnd*>& MenuAdapters() {
  static std::vector<TacMnuWnd*> adapters;
  return adapters;
}

void ReleaseMenuAdapters() {
  while (!MenuAdapters().empty()) {
    TacMainWnd* adapter = MenuAdapters().back();
    ReleaseAdapter(adapter->GetHandle(), true, false, adapter);
  }
}

void TacMnuWnd::Destroy() {
  std::erase(MenuAdapters(), this);
  Inherited::Destroy();
}

void TacMnuWnd::RenderCache() {
  ReadGeometry();
  if (!FCommonData || !FCommonData->BGChanged) return;
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  const TPoint offset(FWindowRect.Left - FParentRect.Left, FWindowRect.Top - FParentRect.Top);
  const TsSkinManager* manager = FCommonData->GetSkinManager();
  if (manager && manager->SectionIndexValid(FCommonData->SkinIndex)) {
    PaintControlSection(*FCommonData, EmptyParentCache, {.PaintCenter = true}, cache, offset,
                        {0, 0, FWindowSize.cx, FWindowSize.cy}, 0);
  }
  PaintBorderCorners(FCommonData, 0, *this);
  FCommonData->BGChanged = false;
}

void TacMnuWnd::PaintBackground(HDC dc) {
  RenderCache();
  const TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr;
  if (!cache) return;
  // The client area starts inside the window's border.
  RECT frame{};
  ::GetWindowRect(FHandle, &frame);
  POINT origin{};
  ::ClientToScreen(FHandle, &origin);
  const auto copy = [&](HDC target) {
    ::BitBlt(target, 0, 0, cache->GetWidth(), cache->GetHeight(),
             cache->GetCanvas().GetBareHandle(), origin.x - frame.left, origin.y - frame.top,
             SRCCOPY);
  };
  if (dc) {
    copy(dc);
  } else {
    const ClientDC client(FHandle);
    copy(client);
  }
}

void TacMnuWnd::PaintBorder() {
  TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  TacMenuInfo info;
  if (manager) manager->GetSkinableMenus().GetMenuInfo(nullptr, 0, info, FHandle, 0);
  RECT frame{};
  ::GetWindowRect(FHandle, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const WindowDC dc(FHandle);
  if (info.Bitmap && info.Bitmap->GetWidth() + 2 * kBorderWidth == width &&
      info.Bitmap->GetHeight() == height) {
    CopyBorderRing(dc, 0, 0, width, height, info.Bitmap->GetCanvas().GetBareHandle(), 0, 0,
                   kBorderWidth);
    return;
  }
  RenderCache();
  if (const TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr) {
    CopyBorderRing(dc, 0, 0, width, height, cache->GetCanvas().GetBareHandle(), 0, 0, kBorderWidth);
  }
}

void TacMnuWnd::AdapterWndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_DESTROY:
    case WM_NCDESTROY: {
      FPainted = false;
      message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
      if (!FHookRemoved) {
        // The adapter is gone after this; nothing of it may be touched.
        TacMainWnd* self = this;
        ReleaseAdapter(FHandle, true, false, self);
      }
      TsSkinableMenus::ClearMenuInfos();
      MenuItemsMeasured = false;
      return;
    }
    case WM_ERASEBKGND:
      if (!MenuItemsMeasured) break;
      PaintBackground(reinterpret_cast<HDC>(message.WParam));
      FPainted = false;
      message.Result = 1;
      return;
    case WM_NCPAINT:
      if (!MenuItemsMeasured) break;
      PaintBorder();
      message.Result = 0;
      return;
    default:
      if (message.Msg != SkinCommandMessage) break;
      switch (SkinCommandOf(message.WParam)) {
        case SKC_IS_SKINNED:
          message.Result = 1;
          return;
        case SKC_SET_UPDATING:
          message.Result = FPainted ? 1 : 0;
          return;
        case SKC_MARK_PAINTED:
          if (::IsWindowVisible(FHandle)) FPainted = true;
          return;
        case SKC_GET_APPLICATION:
          message.Result = reinterpret_cast<LRESULT>(&Application());
          return;
        default:
          return;  // The menu's own procedure knows no skin commands.
      }
  }
  Inherited::AdapterWndProc(message);
}

}  // namespace trovana::skin
