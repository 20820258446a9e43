#include "trovana/skin/manager/adapters/button_adapters.h"

#include <algorithm>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/effects.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/pixels/parent_cache.h"
#include "trovana/skin/manager/skins/skin_data.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr UINT kFullRedrawFlags = RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE;
constexpr double kDisabledFactor = 0.4;

}  // namespace

TROVANA_DEFINE_CLASS(TacBtnWnd)
TROVANA_DEFINE_CLASS(TacBitBtnWnd)

bool TacBtnWnd::IsPushed() const {
  return (::SendMessageW(FHandle, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

int TacBtnWnd::ButtonState() const {
  if (IsPushed()) return 2;
  if (!Enabled()) return 0;
  if (::GetFocus() == FHandle || (DefaultManager && DefaultManager->GetHotWindow() == FHandle)) {
    return 1;
  }
  const LONG style = ::GetWindowLongW(FHandle, GWL_STYLE);
  if (FCommonData && FCommonData->GetOwnerControl()) return (style & 0xF) == BS_DEFPUSHBUTTON;
  return (style & 1) != 0 ? 1 : 0;
}

void TacBtnWnd::Invalidate() {
  FCommonData->BGChanged = true;
  ::SendMessageW(FHandle, WM_PAINT, 0, 0);
}

template <typename F>
void TacBtnWnd::RepaintQuietly(F change) {
  // The change passes the message on, whose handlers may free the button's form and the adapter.
  const Link alive(this);
  ::SendMessageW(FHandle, WM_SETREDRAW, FALSE, 0);
  change();
  if (!alive) return;
  ::SendMessageW(FHandle, WM_SETREDRAW, TRUE, 0);
  Invalidate();
}

void TacBtnWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  if (message.Msg == SkinCommandMessage) {
    switch (SkinCommandOf(message.WParam)) {
      case SKC_REPAINT:
        if (FCommonData->GetUpdating()) {
          FCommonData->SetUpdating(false);
          ::RedrawWindow(FHandle, nullptr, nullptr, kFullRedrawFlags);
          return;
        }
        return base();
      case SKC_MOUSE_ENTER:
        if (!FCommonData->GetMouseAbove()) {
          FCommonData->SetMouseAbove(true);
          FCommonData->SetUpdating(false);
          Invalidate();
        }
        return base();
      case SKC_MOUSE_LEAVE:
        if (FCommonData->GetMouseAbove()) {
          FCommonData->SetMouseAbove(false);
          FCommonData->SetUpdating(false);
          Invalidate();
        }
        return base();
      default:
        return base();
    }
  }
  switch (message.Msg) {
    case WM_MOVE:
      if (const TsGeneralData* section = FCommonData->GetSection();
          section && (section->Transparency > 0 ||
                      (section->HotTransparency > 0 && FCommonData->ControlIsActive()))) {
        Invalidate();
      }
      return base();
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (!Enabled()) {
        if (message.Msg == WM_SETFOCUS) {
          message.Result = 0;
          return;
        }
        return base();
      }
      RepaintQuietly([&] {
        // OnEnter and OnExit may free the form.
        const Link alive(this);
        base();
        if (alive) FCommonData->SetFocused(message.Msg == WM_SETFOCUS);
      });
      return;
    case WM_ENABLE:
    case WM_SETTEXT:
      if (!::IsWindowVisible(FHandle)) return base();
      RepaintQuietly(base);
      return;
    case WM_PAINT:
      if (!FParamsSet) SetSkinColors();
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_PRINT:
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
    case WM_UPDATEUISTATE:
      message.Result = 1;
      return;
    case BM_SETSTATE:
      if (!::IsWindowVisible(FHandle)) return base();
      RepaintQuietly([&] {
        message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
      });
      return;
    case WM_MOUSEMOVE: {
      // OnMouseMove may free the form.
      const Link alive(this);
      base();
      if (!alive) return;
      TsSkinManager* manager = DefaultManager;
      if (!manager || manager->IsDesigning() || !Enabled()) return;
      POINT mouse;
      ::GetCursorPos(&mouse);
      RECT bounds;
      ::GetWindowRect(FHandle, &bounds);
      const bool inside = ::PtInRect(&bounds, mouse) != FALSE;
      if (inside && manager->GetHotWindow() != FHandle) {
        manager->SetHotWindow(FHandle);
      } else if (!inside && manager->GetHotWindow() == FHandle) {
        manager->SetHotWindow(nullptr);
      }
      return;
    }
    default:
      return base();
  }
}

void TacBtnWnd::PaintWindow(HDC messageDC) {
  ReadGeometry();
  const PaintScope paint(FHandle);
  // Remembered, so that the repaint that ends the parent's update paints what is skipped here.
  FCommonData->SetUpdating(FCommonData->Updating());
  if (FCommonData->GetUpdating()) return;
  const GivenOrClientDC dc(messageDC, FHandle);
  FCommonData->BGChanged = true;
  RenderCache();
  if (const TBitmap* cache = FCommonData->GetCacheBmp()) {
    ::BitBlt(dc, 0, 0, cache->GetWidth(), cache->GetHeight(), cache->GetCanvas().GetBareHandle(), 0,
             0, SRCCOPY);
  }
}

void TacBtnWnd::RenderCache() {
  ReadGeometry();
  TacParentCache parent;
  GetWindowParentCache(FHandle, parent);
  FCommonData->InitCacheBmp();
  TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache) return;
  cache->SetSize(FWindowSize.cx, FWindowSize.cy);
  const int state = ButtonState();
  const TRect whole{0, 0, FWindowSize.cx, FWindowSize.cy};
  PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, *cache,
                      FParentOffset, whole, state);
  PaintBorderCorners(FCommonData, state, *this);
  PaintLabel();
  PaintGlyph();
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
  FCommonData->BGChanged = false;
}

void TacBtnWnd::PaintLabel() {
  TBitmap* cache = FCommonData->GetCacheBmp();
  TCanvas& canvas = cache->GetCanvas();
  if (TControl* owner = FCommonData->GetOwnerControl()) {
    canvas.SetFont(owner->GetFont());
  } else {
    TakeWindowFont(canvas, FHandle);
  }
  // Multi-line captions wrap as single-line ones do.
  TRect bounds = LabelBounds();
  PaintLabelText(bounds, DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK);
  const TsGeneralData* section = FCommonData->GetSection();
  if (Enabled() && (::SendMessageW(FHandle, BM_GETSTATE, 0, 0) & BST_FOCUS) && !FCaption.empty() &&
      section && section->ShowFocus) {
    bounds.Inflate(1, 1);
    DrawDottedFrame(canvas, bounds);
  }
}

void TacBtnWnd::PaintLabelText(const TRect& rect, UINT format) {
  TCanvas& canvas = FCommonData->GetCacheBmp()->GetCanvas();
  canvas.GetBrush().SetStyle(bsClear);
  WriteControlText(canvas, FCaption, true, 0, ButtonState() != 0, *FCommonData, format, rect);
}

TSize TacBtnWnd::LabelExtent() const {
  TRect rect{0, 0, LabelRoom(), 0};
  // Measured in the font that the caption is written in.
  DrawTextOnDC(FCommonData->GetCacheBmp()->GetCanvas().GetHandle(), FCaption, rect,
               DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_CENTER | DT_WORDBREAK);
  return {rect.Width(), rect.Height()};
}

int TacBtnWnd::LabelRoom() const {
  if (FCaption.empty()) return 0;
  const int glyph = GlyphExtent().cx;
  return FWindowSize.cx - 2 - (glyph != 0 ? glyph + 2 : 0);
}

TRect TacBtnWnd::LabelBounds() const {
  const TSize text = LabelExtent();
  const int x = (FWindowSize.cx - text.cx) / 2;
  const int y = (FWindowSize.cy - text.cy) / 2;
  TRect bounds{x - 1, y, FWindowSize.cx - x + 2, FWindowSize.cy - y};
  if (IsPushed()) bounds.Offset(1, 1);
  return bounds;
}

TBitBtn* TacBitBtnWnd::BitButton() const {
  return FCommonData ? dynamic_cast<TBitBtn*>(FCommonData->GetOwnerControl()) : nullptr;
}

TSize TacBitBtnWnd::GlyphExtent() const {
  if (const TBitBtn* button = BitButton()) {
    const TBitmap& glyph = button->GetGlyph();
    if (glyph.IsEmpty()) return {};
    return {glyph.GetWidth() / button->GetNumGlyphs(), glyph.GetHeight()};
  }
  const auto bitmap =
      reinterpret_cast<HBITMAP>(::SendMessageW(FHandle, BM_GETIMAGE, IMAGE_BITMAP, 0));
  SIZE size{};
  if (!bitmap || !::GetBitmapDimensionEx(bitmap, &size)) return {};
  return {size.cx, size.cy};
}

int TacBitBtnWnd::LabelRoom() const {
  const TBitBtn* button = BitButton();
  if (!button) return TacBtnWnd::LabelRoom();
  if (FCaption.empty()) return 0;
  int room = FWindowSize.cx - 2 * button->GetMargin();
  const TSize glyph = GlyphExtent();
  const TButtonLayout layout = button->GetLayout();
  if ((layout == blGlyphLeft || layout == blGlyphRight) && glyph.cy != 0) {
    room -= glyph.cx + button->GetSpacing();
  }
  return room;
}

TRect TacBitBtnWnd::LabelBounds() const {
  const TBitBtn* button = BitButton();
  if (!button) {
    TRect bounds = TacBtnWnd::LabelBounds();
    if (const int glyph = GlyphExtent().cx; glyph != 0) bounds.Offset(glyph / 2 + 1, 0);
    return bounds;
  }
  const TSize glyph = GlyphExtent();
  const TSize text = LabelExtent();
  TRect bounds;
  TPoint glyphAt;
  static constexpr TacGlyphLayout kLayouts[] = {
      TacGlyphLayout::kGlyphLeft, TacGlyphLayout::kGlyphRight, TacGlyphLayout::kGlyphTop,
      TacGlyphLayout::kGlyphBottom};
  CalcGlyphTextLayout(TRect{0, 0, FWindowSize.cx, FWindowSize.cy}, TPoint{glyph.cx, glyph.cy},
                      TPoint{text.cx, text.cy}, 0, bounds, glyphAt, 0, 0,
                      TacGlyphAlignment::kCentre, kLayouts[static_cast<int>(button->GetLayout())]);
  if (ButtonState() == 2) bounds.Offset(1, 1);
  return bounds;
}

TRect TacBitBtnWnd::GlyphBounds() const {
  const TSize glyph = GlyphExtent();
  const int width = FWindowSize.cx;
  const int height = FWindowSize.cy;
  const TBitBtn* button = BitButton();
  if (!button) {
    if (glyph.cx == 0) return {};
    const int left = LabelBounds().Left;
    const int y = (height - glyph.cy) / 2 + (IsPushed() ? 1 : 0);
    return {left - glyph.cx - 2, y, left - 2, y + glyph.cy};
  }
  const int s = glyph.cx > 0 && !FCaption.empty() ? button->GetSpacing() : 0;
  const TSize text = LabelExtent();
  int x = 0;
  int y = 0;
  switch (button->GetLayout()) {
    case blGlyphLeft:
      x = (width - glyph.cx - text.cx - s) / 2;
      y = (height - glyph.cy) / 2;
      break;
    case blGlyphRight:
      x = (width + s + text.cx - glyph.cx) / 2;
      y = (height - glyph.cy) / 2;
      break;
    case blGlyphTop:
      x = (width - glyph.cx) / 2 + 1;
      y = (height - glyph.cy - text.cy - s) / 2;
      break;
    case blGlyphBottom:
      x = (width - glyph.cx) / 2 + 1;
      y = height - (height - glyph.cy - text.cy - s) / 2 - glyph.cy;
      break;
  }
  if (ButtonState() == 2) {
    ++x;
    ++y;
  }
  return {x, y, x + glyph.cx, y + glyph.cy};
}

void TacBitBtnWnd::PaintGlyph() {
  const TBitBtn* button = BitButton();
  if (!button || button->GetGlyph().IsEmpty()) return;
  const TSize glyph = GlyphExtent();
  if (glyph.cx <= 0 || glyph.cy <= 0) return;
  int index = 0;
  if (!Enabled()) {
    index = 0;
  } else if (ButtonState() == 2) {
    index = MinOf(button->GetNumGlyphs(), 4) - 1;
  }
  // A 24-bit copy, so that the control's own glyph stays as it was.
  Owned<TBitmap> picture = New<TBitmap>();
  picture->Assign(&button->GetGlyph());
  picture->SetPixelFormat(pf24bit);
  const TColor key = picture->GetCanvas().GetPixel(0, 0);
  TBitmap& cache = *FCommonData->GetCacheBmp();
  const TacParentCache self = MakeParentCache(&cache, 0, 0);
  const TRect bounds = GlyphBounds();
  // The copy takes its rectangle inclusive: the frame ends a pixel before the next one begins.
  CopyWithKeyColour(cache, *picture, bounds.TopLeft(), false, self, key,
                    TRect{index * glyph.cx, 0, index * glyph.cx + glyph.cx - 1, glyph.cy - 1});
}

}  // namespace trovana::skin
