#include "trovana/skin/window/manager/popup_menu_skin.h"

#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {

void TWinSkinPopMenu::Hook(HWND handle, TSkinData& skinData, HMENU menu) {
  FHandle = handle;
  FSkinData = &skinData;
  FMenu = menu;
  FThunk.Bind({this, &TWinSkinPopMenu::WndProc});
  FOldWndProc = FThunk.Install(handle);
}

void TWinSkinPopMenu::Unhook() {
  if (!FThunk) return;
  FThunk.Uninstall(FHandle, FOldWndProc);
  FBackground->Assign(nullptr);
}

void TWinSkinPopMenu::CallDefault(TMessage& message) {
  message.Result =
      ::CallWindowProcW(FOldWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

void TWinSkinPopMenu::WndProc(TMessage& message) {
  if (message.Msg == WM_SKINQUERY) {
    message.Result = 1;
    return;
  }
  const TSkinManage* manager = SkinManager();
  if (!manager || !manager->GetEnabled()) return CallDefault(message);
  switch (message.Msg) {
    case WM_DESTROY: {
      const WNDPROC old = FOldWndProc;
      Unhook();
      message.Result = ::CallWindowProcW(old, FHandle, message.Msg, message.WParam, message.LParam);
      return;
    }
    case WM_ERASEBKGND:
      if (!FSkinData->GetOptions().Contains(xoMenuBG)) CallDefault(message);
      message.Result = 1;
      return;
    case WM_NCPAINT:
      return HandleNCPaint(message);
    case WM_PRINT:
      return HandlePrint(message);
  }
  CallDefault(message);
}

bool TWinSkinPopMenu::CanPaint() const {
  return FSkinData->IsReady() && FSkinData->GetSkin().MenuBackground.HasPicture();
}

void TWinSkinPopMenu::BuildBackground() {
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  const TDataSkinObject& background = FSkinData->GetSkin().MenuBackground;
  const auto picture = BuildNineGrid(window.Size(), {*background.Bitmap, 1, 1},
                                     background.Margins(), background.Tile);
  FBackground->Assign(picture.get());
}

// The window's own device context serves on every system this runs on, so wParam is never taken
// for a region.
void TWinSkinPopMenu::HandleNCPaint(TMessage& message) {
  if (!CanPaint()) return CallDefault(message);
  BuildBackground();
  ::BitBlt(WindowDC(FHandle), 0, 0, FBackground->GetWidth(), FBackground->GetHeight(),
           FBackground->GetCanvas().GetHandle(), 0, 0, SRCCOPY);
  message.Result = 0;
}

void TWinSkinPopMenu::HandlePrint(TMessage& message) {
  TRect window;
  if (!CanPaint() || !::GetWindowRect(FHandle, window.Native())) return CallDefault(message);
  const TRect inner = window.MovedTo({}).Inflated(-kFrameWidth, -kFrameWidth);
  const UniqueRegion clip(::CreateRectRgn(inner.Left, inner.Top, inner.Right, inner.Bottom));
  BuildBackground();
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  ::BitBlt(dc, 0, 0, FBackground->GetWidth(), FBackground->GetHeight(),
           FBackground->GetCanvas().GetHandle(), 0, 0, SRCCOPY);
  const int mode = ::SetBkMode(dc, TRANSPARENT);
  ::SelectClipRgn(dc, clip.get());
  CallDefault(message);
  ::SelectClipRgn(dc, nullptr);
  ::SetBkMode(dc, mode);
}

}  // namespace trovana::winskin
