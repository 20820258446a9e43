#include <algorithm>

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

// The caption stands this far from the frame's left edge, with this much room round the text.
constexpr int kCaptionLeft = 6;
constexpr int kCaptionRoom = 14;
constexpr int kMinCaptionHeight = 4;

void ClearOpaque(TControl& control) {
  TControlStyle style = control.GetControlStyle();
  style.Exclude(csOpaque);
  control.SetControlStyle(style);
}

}  // namespace

TROVANA_DEFINE_CLASS(TacGroupBoxWnd)

TRect TacGroupBoxWnd::CaptionRect() const {
  TRect measured;
  if (const TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr) {
    DrawTextOnDC(cache->GetCanvas().GetHandle(), FCaption, measured, DT_CALCRECT | DT_CENTER);
  }
  TRect caption{kCaptionLeft, 0, measured.Width() + kCaptionRoom,
                MaxOf(kMinCaptionHeight, measured.Height()) + 2};
  if (FWindowSize.cx < measured.Width() + kCaptionRoom) caption.Right = FWindowSize.cx - 1;
  return caption;
}

void TacGroupBoxWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  if (message.Msg == SkinCommandMessage) {
    switch (SkinCommandOf(message.WParam)) {
      case SKC_REMOVE_SKIN:
        if (TControl* owner = FCommonData->GetOwnerControl()) ClearOpaque(*owner);
        return base();
      case SKC_GET_CONTAINER_INFO:
        message.Result = CaptionRect().Height();
        return;
      default:
        return base();
    }
  }
  switch (message.Msg) {
    case WM_SETTEXT:
      base();
      FCommonData->BGChanged = true;
      ::RedrawWindow(FHandle, nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE);
      return;
    case WM_PAINT:
      if (FDialogChild) return base();
      PaintWindow(reinterpret_cast<HDC>(message.WParam), message.LParam == 1);
      message.Result = 0;
      return;
    case WM_ERASEBKGND:
      if (FDialogChild) return base();
      message.Result = 1;
      return;
    case WM_NCPAINT:
      if (!FDialogChild) return base();
      PaintWindow(nullptr, false);
      message.Result = 1;
      return;
    case WM_PARENTNOTIFY:
      base();
      // A group box of a dialog has no control to announce.
      if (LOWORD(message.WParam) == WM_CREATE) {
        if (TControl* owner = FCommonData->GetOwnerControl()) NotifyFormOfControl(*owner);
      }
      return;
    case WM_PRINT:
      if (FDialogChild) return base();
      FCommonData->BGChanged = true;
      message.LParam = 1;
      PaintWindow(reinterpret_cast<HDC>(message.WParam), true);
      return;
    default:
      return base();
  }
}

void TacGroupBoxWnd::PaintWindow(HDC messageDC, bool printing) {
  ReadGeometry();
  const PaintScope paint(FHandle);
  FCommonData->SetUpdating(FCommonData->Updating());
  if (!FCommonData->GetUpdating()) {
    RenderCache();
    {
      // Only a printing message's context is drawn on; a paint draws on the window's own.
      const GivenOrWindowDC dc(printing ? messageDC : nullptr, FHandle);
      const ScopedDCState saved(dc);
      if (FDialogChild) {
        TsSkinManager* manager = FCommonData->GetSkinManager();
        const int index = FCommonData->BorderIndex;
        const int left = manager ? manager->BorderWidthLeft(index) : 0;
        const int right = manager ? manager->BorderWidthRight(index) : 0;
        const int bottom = manager ? manager->BorderWidthBottom(index) : 0;
        ::ExcludeClipRect(dc, left, CaptionRect().Height(), FWindowSize.cx - right,
                          FWindowSize.cy - bottom);
      }
      const TRect whole{0, 0, FWindowSize.cx, FWindowSize.cy};
      PaintCacheExcludingWindows(FHandle, *FCommonData, whole, whole, dc, false);
      if (auto* owner = dynamic_cast<TWinControl*>(FCommonData->GetOwnerControl())) {
        PaintGraphicControls(dc, *owner, {});
      }
    }
    RepaintChildWindows(FHandle);
  }
}

void TacGroupBoxWnd::RenderCache() {
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  TCanvas& canvas = cache.GetCanvas();
  if (TControl* owner = FCommonData->GetOwnerControl()) {
    canvas.SetFont(owner->GetFont());
  } else {
    TakeWindowFont(canvas, FHandle);
  }
  const TRect caption = CaptionRect();
  const TacBackgroundInfo behind = Behind();
  const int strip = caption.Height();
  if (behind.Kind == TacBackgroundKind::kPicture && behind.Bitmap) {
    const TPoint from = FParentOffset + behind.Offset;
    ::BitBlt(canvas.GetBareHandle(), 0, 0, FWindowSize.cx, strip,
             behind.Bitmap->GetCanvas().GetBareHandle(), from.X, from.Y, SRCCOPY);
  } else {
    FillRectOnDC(canvas.GetBareHandle(), {0, 0, FWindowSize.cx, caption.Bottom}, behind.Color);
  }
  TacParentCache parent;
  BackgroundToParentCache(behind, parent);
  const int half = strip / 2;
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, cache,
                      {FParentOffset.X, FParentOffset.Y + half},
                      {0, half, FWindowSize.cx, FWindowSize.cy}, 0);
  if (!FCaption.empty()) PaintCaption(caption);
  FCommonData->BGChanged = false;
}

TacBackgroundInfo TacGroupBoxWnd::Behind() const {
  TacBackgroundInfo behind;
  // A parent that knows nothing of skins shows the box's own colour.
  if (!GetWindowBackground(behind, FParentHandle, false)) behind.Color = FCommonData->GetBGColor(0);
  return behind;
}

void TacGroupBoxWnd::PaintCaption(const TRect& caption) {
  TCanvas& canvas = FCommonData->GetCacheBmp()->GetCanvas();
  const TacBackgroundInfo behind = Behind();
  if (behind.Kind == TacBackgroundKind::kPicture && behind.Bitmap) {
    const TPoint from = FParentOffset + caption.TopLeft() + behind.Offset;
    ::BitBlt(canvas.GetBareHandle(), caption.Left, caption.Top, caption.Width(), caption.Height(),
             behind.Bitmap->GetCanvas().GetBareHandle(), from.X, from.Y, SRCCOPY);
  } else {
    FillRectOnDC(canvas.GetBareHandle(), caption, behind.Color);
  }
  canvas.GetBrush().SetStyle(bsClear);
  if (!FCommonData->GetOwnerControl()) TakeWindowFont(canvas, FHandle);
  WriteControlText(canvas, FCaption, true, 0, false, *FCommonData,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE, caption);
}

}  // namespace trovana::skin
