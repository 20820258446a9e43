#include "trovana/skin/manager/adapters/check_box_adapter.h"

#include <algorithm>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/effects.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr LONG kTextOnLeft = BS_LEFTTEXT;
constexpr double kDisabledFactor = 0.4;
constexpr int kAssumedGlyph = 16;

bool Has(LONG style, LONG bits) { return (style & bits) == bits; }

}  // namespace

TROVANA_DEFINE_CLASS(TacCheckBoxWnd)

bool UsesRadioImages(LONG style) {
  if (Has(style, 3) || Has(style, 2) || Has(style, 5)) return false;
  return Has(style, 4) || Has(style, 9);
}

int TacCheckBoxWnd::CheckState() const {
  const LRESULT state = ::SendMessageW(FHandle, BM_GETSTATE, 0, 0);
  if (state & BST_INDETERMINATE) return 2;
  return (state & BST_CHECKED) ? 1 : 0;
}

int TacCheckBoxWnd::GlyphState() const {
  const LRESULT state = ::SendMessageW(FHandle, BM_GETSTATE, 0, 0);
  if (state & BST_PUSHED) return 2;
  if (state & BST_FOCUS) return 1;
  return DefaultManager && DefaultManager->GetHotWindow() == FHandle ? 1 : 0;
}

int TacCheckBoxWnd::GlyphImageIndex(int checkState) const {
  const TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager) return -1;
  const bool radio =
      UsesRadioImages(FPaintStyle ? FPaintStyle : ::GetWindowLongW(FHandle, GWL_STYLE));
  const wchar_t* name = checkState == 2   ? L"BOXGRAYED"
                        : checkState == 1 ? (radio ? L"RADIOCHECKED" : L"BOXCHECKED")
                                          : (radio ? L"RADIOUNCHECKED" : L"BOXUNCHECKED");
  return manager->FindImage(manager->FindSection(L"GLOBALINFO"), L"GLOBALINFO", name);
}

void TacCheckBoxWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  const auto paint = [&] { ::SendMessageW(FHandle, WM_PAINT, 0, 0); };
  if (message.Msg == SkinCommandMessage) {
    const TSkinCommand code = SkinCommandOf(message.WParam);
    if (code == SKC_MOUSE_ENTER || code == SKC_MOUSE_LEAVE) {
      FCommonData->SetUpdating(false);
      paint();
    }
    return base();
  }
  switch (message.Msg) {
    case WM_ENABLE:
    case BM_SETCHECK:
    case BM_SETSTATE:
      if (!::IsWindowVisible(FHandle)) return base();
      ::SendMessageW(FHandle, WM_SETREDRAW, FALSE, 0);
      base();
      ::SendMessageW(FHandle, WM_SETREDRAW, TRUE, 0);
      paint();
      return;
    case WM_PAINT:
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // OnEnter and OnExit may free the form, and the adapter with it.
      const Link alive(this);
      base();
      if (alive) paint();
      return;
    }
    case WM_NCHITTEST:
      base();
      if (Enabled() && DefaultManager && DefaultManager->GetHotWindow() != FHandle) {
        DefaultManager->SetHotWindow(FHandle);
      }
      return;
    case WM_KEYDOWN: {
      // OnKeyDown may free the check box, or the form, and the adapter with it.
      const Link alive(this);
      base();
      if (alive && message.WParam == VK_SPACE) paint();
      return;
    }
    default:
      return base();
  }
}

void TacCheckBoxWnd::PaintWindow(HDC messageDC) {
  ReadGeometry();
  const PaintScope paint(FHandle);
  FCommonData->SetUpdating(FCommonData->Updating());
  if (FCommonData->GetUpdating()) return;
  FPaintStyle = ::GetWindowLongW(FHandle, GWL_STYLE);
  ReadGeometry();
  if (FParentHandle) SendSkinCommand(FParentHandle, SKC_CHILD_PAINTING);
  if (::IsWindowVisible(FHandle) || messageDC) {
    const GivenOrClientDC dc(messageDC, FHandle);
    RenderCache();
    if (const TBitmap* cache = FCommonData->GetCacheBmp()) {
      ::BitBlt(dc, 0, 0, cache->GetWidth(), cache->GetHeight(), cache->GetCanvas().GetBareHandle(),
               0, 0, SRCCOPY);
    }
  }
  FPaintStyle = 0;
}

void TacCheckBoxWnd::RenderCache() {
  if (!FPaintStyle) FPaintStyle = ::GetWindowLongW(FHandle, GWL_STYLE);
  FCommonData->InitCacheBmp();
  TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache) return;
  cache->SetSize(FWindowSize.cx, FWindowSize.cy);
  TakeWindowFont(cache->GetCanvas(), FHandle);
  TacParentCache parent;
  GetWindowParentCache(FHandle, parent);
  const int hot = FCommonData->ControlIsActive() ? 1 : 0;
  const TRect whole{0, 0, FWindowSize.cx, FWindowSize.cy};
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, *cache,
                      FParentOffset, whole, hot);
  PaintLabel();
  PaintGlyph(GlyphImageIndex(CheckState()));
  if (!Enabled()) {
    if (parent.Ready && parent.Bitmap) {
      const TPoint from = FParentOffset + TPoint{parent.X, parent.Y};
      BlendImageOver(*cache, {0, 0}, kNoKeyColor, kDisabledFactor,
                     TRect{from.X, from.Y, from.X + whole.Width(), from.Y + whole.Height()},
                     *parent.Bitmap);
    } else {
      FadeTowardsColor(*cache, parent.FillColor, clFuchsia, kDisabledFactor);
    }
  }
}

TRect TacCheckBoxWnd::GlyphBounds(int image) const {
  TsSkinManager* manager = FCommonData->GetSkinManager();
  if (image < 0 || !manager) return {};
  // A glyph whose count the skin left at 0 is one state image, and is kept so in the skin.
  manager->NormalizeImageCount(image);
  const TPoint size = manager->ImageFrameSize(image);
  const int y = (FWindowSize.cy - size.Y) / 2;
  if (FPaintStyle & kTextOnLeft) return {FWindowSize.cx - size.X, y, FWindowSize.cx, y + size.Y};
  return {0, y, size.X, y + size.Y};
}

void TacCheckBoxWnd::PaintGlyph(int image) {
  TBitmap& cache = *FCommonData->GetCacheBmp();
  TsSkinManager* manager = FCommonData->GetSkinManager();
  if (cache.GetWidth() < 1 || image < 0 || !manager || !manager->ImageIndexValid(image)) return;
  PaintStateGlyph(cache, GlyphBounds(image).TopLeft(), GlyphState(), MakeParentCache(&cache, 0, 0),
                  manager->GetImages()[image], TacGlyphMode::kNormal);
}

void TacCheckBoxWnd::PaintLabel() {
  if (FCaption.empty()) return;
  TBitmap& cache = *FCommonData->GetCacheBmp();
  TCanvas& canvas = cache.GetCanvas();
  const int checked = GlyphImageIndex(1);
  const int glyph = checked >= 0 ? GlyphBounds(checked).Width() : kAssumedGlyph;
  const int room = FWindowSize.cx - glyph - 2;
  const bool focused = (::SendMessageW(FHandle, BM_GETSTATE, 0, 0) & BST_FOCUS) != 0;
  const bool multiLine = (FPaintStyle & BS_MULTILINE) != 0;
  if (TControl* owner = FCommonData->GetOwnerControl()) canvas.SetFont(owner->GetFont());
  TRect measured{0, 0, room, 0};
  DrawTextOnDC(canvas.GetHandle(), FCaption, measured,
               multiLine ? DT_CALCRECT | DT_WORDBREAK : DT_CALCRECT | DT_SINGLELINE);
  const int top = MaxOf((FWindowSize.cy - measured.Height()) / 2, 0);
  const int bottom = FWindowSize.cy - top;
  TRect bounds;
  if (FPaintStyle & kTextOnLeft) {
    bounds = {2, top, measured.Width() + 2, bottom};
  } else {
    const int left = glyph + 4;
    bounds = {left, top, left + measured.Width(), bottom};
    bounds.Offset(multiLine ? -1 : 0, -1);
  }
  WriteControlText(canvas, FCaption, true, 0, FCommonData->ControlIsActive(), *FCommonData,
                   multiLine ? DT_CENTER | DT_WORDBREAK : DT_SINGLELINE, bounds);
  canvas.GetPen().SetStyle(psClear);
  canvas.GetBrush().SetStyle(bsSolid);
  if (focused) {
    bounds.Inflate(1, 0);
    DrawDottedFrame(canvas, bounds);
  }
}

}  // namespace trovana::skin
