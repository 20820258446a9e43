#include "trovana/skin/manager/adapters/spin_adapter.h"

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr LONG kHorizontalStyle = UDS_HORZ;

bool MouseInside(const TRect& rect, POINT mouse) {
  return mouse.x >= rect.Left && mouse.x < rect.Right && mouse.y >= rect.Top &&
         mouse.y < rect.Bottom;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacSpinWnd)

void TacSpinWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                        std::wstring_view skinSection, bool repaint) {
  TacMainWnd::Create(handle, commonData, skinManager, skinSection, repaint);
  FDrawOffset = 0;
  FPressed = 0;
  FFirstState = 0;
  FSecondState = 0;
}

bool TacSpinWnd::IsVertical() const {
  return (::GetWindowLongW(FHandle, GWL_STYLE) & kHorizontalStyle) == 0;
}

void TacSpinWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  const auto paint = [&] { ::SendMessageW(FHandle, WM_PAINT, 0, 0); };
  switch (message.Msg) {
    case WM_PAINT:
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
      return;
    case WM_LBUTTONDOWN:
      FPressed = 1;
      base();
      paint();
      return;
    case WM_LBUTTONUP:
      FPressed = 0;
      base();
      paint();
      return;
    case WM_MOUSELEAVE:
      ::InvalidateRect(FHandle, nullptr, FALSE);
      return base();
    case WM_MOUSEMOVE: {
      base();
      TsSkinManager* manager = DefaultManager;
      if (!manager || manager->IsDesigning() || !::IsWindowEnabled(FHandle)) return;
      POINT mouse;
      ::GetCursorPos(&mouse);
      RECT bounds;
      ::GetWindowRect(FHandle, &bounds);
      if (::PtInRect(&bounds, mouse)) {
        if (manager->GetHotWindow() == FHandle) {
          paint();
        } else {
          manager->SetHotWindow(FHandle);
        }
      } else if (manager->GetHotWindow() == FHandle) {
        manager->SetHotWindow(nullptr);
      }
      return;
    }
    default:
      return base();
  }
}

void TacSpinWnd::UpdateStates() {
  POINT mouse;
  ::GetCursorPos(&mouse);
  FFirstState = 0;
  FSecondState = 0;
  if (!MouseInside(FWindowRect, mouse)) return;
  TRect first = FWindowRect;
  if (IsVertical()) {
    first.Bottom -= FWindowSize.cy / 2;
  } else {
    first.Right -= FWindowSize.cx / 2;
  }
  (MouseInside(first, mouse) ? FFirstState : FSecondState) = FPressed + 1;
}

void TacSpinWnd::PaintWindow(HDC messageDC) {
  ReadGeometry();
  UpdateStates();
  const PaintScope paint(FHandle);
  FCommonData->SetUpdating(FCommonData->Updating());
  if (FCommonData->GetUpdating()) return;
  const GivenOrClientDC dc(messageDC, FHandle);
  FCommonData->BGChanged = true;
  RenderCache();
  const TBitmap& cache = *FCommonData->GetCacheBmp();
  const int left = IsVertical() ? FDrawOffset : 0;
  ::BitBlt(dc, left, 0, cache.GetWidth() - left, cache.GetHeight(),
           cache.GetCanvas().GetBareHandle(), left, 0, SRCCOPY);
}

void TacSpinWnd::RenderCache() {
  const int w = FWindowSize.cx;
  const int h = FWindowSize.cy;
  const bool vertical = IsVertical();
  const TRect first =
      vertical ? TRect{FDrawOffset, 0, w, h / 2 + h % 2} : TRect{0, 0, w / 2 + w % 2, h};
  const TRect second = vertical ? TRect{FDrawOffset, h / 2, w, h} : TRect{w / 2, 0, w, h};
  TacBackgroundInfo behind;
  if (FParentHandle) GetWindowBackground(behind, FParentHandle, false);
  TacParentCache parent;
  BackgroundToParentCache(behind, parent);
  FCommonData->InitCacheBmp();
  FCommonData->GetCacheBmp()->SetSize(w, h);
  const TacStdIndexes* indexes =
      FCommonData->GetSkinManager() ? &FCommonData->GetSkinManager()->GetStdIndexes() : nullptr;
  const int firstGlyph = !indexes   ? -1
                         : vertical ? indexes->ScrollBtnTopGlyph
                                    : indexes->ScrollBtnLeftGlyph;
  const int secondGlyph = !indexes   ? -1
                          : vertical ? indexes->ScrollBtnBottomGlyph
                                     : indexes->ScrollBtnRightGlyph;
  PaintButton(first, FFirstState, firstGlyph, parent);
  PaintButton(second, FSecondState, secondGlyph, parent);
  FCommonData->BGChanged = false;
}

void TacSpinWnd::PaintButton(const TRect& rect, int state, int glyphIndex,
                             const TacParentCache& parent) {
  TBitmap& cache = *FCommonData->GetCacheBmp();
  const TPoint origin =
      FWindowRect.TopLeft() - FParentRect.TopLeft() + rect.TopLeft() - TPoint{parent.X, parent.Y};
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, cache, origin,
                      rect, state);
  const TsSkinManager* manager = FCommonData->GetSkinManager();
  if (!manager || !manager->ImageIndexValid(glyphIndex)) return;
  const TPoint size = manager->ImageFrameSize(glyphIndex);
  const TPoint at{(rect.Width() - size.X) / 2 + rect.Left, (rect.Height() - size.Y) / 2 + rect.Top};
  PaintStateGlyph(cache, at, state, MakeParentCache(&cache, 0, 0), manager->GetImages()[glyphIndex],
                  TacGlyphMode::kNormal);
}

}  // namespace trovana::skin
