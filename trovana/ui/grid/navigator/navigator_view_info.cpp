#include "trovana/ui/grid/navigator/navigator_view_info.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/support/window_relations.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/grid/navigator/navigator_buttons.h"
#include "trovana/ui/grid/navigator/navigator_owner.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxNavigatorViewInfo)

namespace {

// The borders of a button in the middle of a group of three stand for those of every button.
constexpr int kMeasuredGroupCount = 3;
constexpr int kMeasuredGroupIndex = 1;
constexpr TPoint kNoPoint{-1, -1};

bool IsLeftButtonDown() {
  const int button = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (::GetAsyncKeyState(button) & 0x8000) != 0;
}

bool RepeatsWhileHeld(int kind) { return kind == nbiPrior || kind == nbiNext; }

}  // namespace

void TcxNavigatorViewInfo::Create(IcxNavigatorOwner* host, bool embeddedInView) {
  Inherited::Create();
  FHost = host;
  FEmbeddedInView = embeddedInView;
}

void TcxNavigatorViewInfo::Destroy() {
  FPressTimer.reset();
  FHintDelayTimer.reset();
  FHintWindow.reset();
  Clear();
  Inherited::Destroy();
}

TcxCustomNavigatorButtons* TcxNavigatorViewInfo::GetButtons() const {
  return FHost->GetNavigatorButtons();
}

const TcxCustomLookAndFeelPainter& TcxNavigatorViewInfo::Painter() const {
  TcxLookAndFeel* lookAndFeel = FHost->GetNavigatorLookAndFeel();
  return lookAndFeel ? lookAndFeel->SelectPainterForObjectType(totButton)
                     : TcxStandardLookAndFeelPainter::Instance();
}

void TcxNavigatorViewInfo::Clear() {
  FButtonInfos.clear();
  FHotButton = nullptr;
  FPressedButton = nullptr;
}

// Layout

void TcxNavigatorViewInfo::Update() {
  const TRect bounds = FHost->GetNavigatorBounds();
  int width = bounds.Width();
  int height = bounds.Height();
  CalculateBounds(width, height, false);
  for (TcxNavigatorButtonViewInfo& info : FButtonInfos) {
    info.Enabled = info.Button->IsEffectivelyEnabled();
    info.Hint = info.Button->GetEffectiveHint();
  }
  FNeedsUpdate = false;
}

void TcxNavigatorViewInfo::CalculateBounds(int& width, int& height, bool withGlyphHeight) {
  const TPoint origin = FHost->GetNavigatorBounds().TopLeft();
  FNeedsUpdate = true;
  TcxCustomNavigatorButtons* buttons = GetButtons();
  FButtonInfos.clear();
  if (!buttons) {
    FHotButton = FPressedButton = nullptr;
    width = 0;
    return;
  }
  const TRect borders = Painter().ButtonGroupBorderSizes(kMeasuredGroupCount, kMeasuredGroupIndex);
  int sumWidth = 0;
  int maxHeight = 0;
  std::vector<int> widths;
  for (int kind = 0; kind < buttons->GetCount(); ++kind) {
    TcxNavigatorButton* button = buttons->GetButton(kind);
    if (!button->GetVisible()) continue;
    const TSize glyph = button->GetGlyphSize();
    const int buttonWidth = glyph.cx + borders.Left + borders.Right + 1;
    int buttonHeight = borders.Top + borders.Bottom + 1;
    if (withGlyphHeight) buttonHeight += glyph.cy;
    FButtonInfos.push_back({.Button = button});
    widths.push_back(buttonWidth);
    sumWidth += buttonWidth;
    maxHeight = std::max(maxHeight, buttonHeight);
  }
  // A hot or pressed button that is no longer shown is forgotten.
  if (!GetButtonInfo(FHotButton)) FHotButton = nullptr;
  if (!GetButtonInfo(FPressedButton)) FPressedButton = nullptr;
  const int count = GetButtonCount();
  if (count == 0) {
    // Nothing to share the width out among; the height is left as it is.
    width = 0;
    return;
  }
  height = std::max(height, maxHeight);
  int extra = 0;
  if (width < sumWidth) {
    width = sumWidth;
  } else {
    extra = (width - sumWidth) / count;
    width = extra * count + sumWidth;
  }
  int left = origin.X;
  for (int i = 0; i < count; ++i) {
    FButtonInfos[i].Bounds = TRect(left, origin.Y, left + widths[i] + extra, origin.Y + height);
    left = FButtonInfos[i].Bounds.Right;
  }
}

void TcxNavigatorViewInfo::RefreshEnabled() {
  for (TcxNavigatorButtonViewInfo& info : FButtonInfos) {
    const bool enabled = info.Button->IsEffectivelyEnabled();
    info.Hint = info.Button->GetEffectiveHint();
    if (enabled == info.Enabled) continue;
    info.Enabled = enabled;
    InvalidateButton(info.Button);
  }
}

const TcxNavigatorButtonViewInfo* TcxNavigatorViewInfo::GetButtonInfo(
    const TcxNavigatorButton* button) const {
  if (!button) return nullptr;
  const auto found = std::ranges::find(FButtonInfos, button, &TcxNavigatorButtonViewInfo::Button);
  return found == FButtonInfos.end() ? nullptr : &*found;
}

const TcxNavigatorButtonViewInfo* TcxNavigatorViewInfo::GetButtonInfoAt(TPoint point) const {
  const auto found = std::ranges::find_if(
      FButtonInfos,
      [&](const TcxNavigatorButtonViewInfo& info) { return info.Bounds.Contains(point); });
  return found == FButtonInfos.end() ? nullptr : &*found;
}

TcxNavigatorButton* TcxNavigatorViewInfo::GetCurrentButton() {
  if (FCurrentButton && !FCurrentButton->GetVisible()) FCurrentButton = nullptr;
  if (!FCurrentButton && !FButtonInfos.empty()) FCurrentButton = FButtonInfos.front().Button;
  return FCurrentButton;
}

// Painting

void TcxNavigatorViewInfo::Paint() {
  TcxCanvas* canvas = FHost->GetNavigatorCanvas();
  if (!canvas) return;
  if (FNeedsUpdate) Update();
  for (int i = 0; i < GetButtonCount(); ++i) {
    if (canvas->RectVisible(FButtonInfos[i].Bounds)) PaintButton(i);
  }
  TWinControl* control = FHost->GetNavigatorControl();
  const bool enabled = control && control->GetEnabled();
  const bool designing = control && control->IsDesigning();
  const TRect bounds = FHost->GetNavigatorBounds();
  Painter().DrawNavigatorBorder(*canvas, bounds,
                                FHighlighted || (!FEmbeddedInView && designing && enabled),
                                FEmbeddedInView && enabled);
  if (FEmbeddedInView) canvas->ExcludeClipRect(bounds);
}

void TcxNavigatorViewInfo::PaintButton(int index) {
  const TcxNavigatorButtonViewInfo& info = FButtonInfos[index];
  TcxCanvas& canvas = *FHost->GetNavigatorCanvas();
  const TcxCustomLookAndFeelPainter& painter = Painter();
  const int count = GetButtonCount();
  TcxButtonState state = cxbsNormal;
  if (!info.Enabled) {
    state = cxbsDisabled;
  } else if (info.Button == FPressedButton && info.Button == FHotButton) {
    state = cxbsPressed;
  } else if (info.Button == FHotButton) {
    state = cxbsHot;
  }
  const TRect display = painter.AdjustGroupButtonDisplayRect(info.Bounds, count, index);
  const TRect borders = painter.ButtonGroupBorderSizes(count, index);
  const TSize glyphSize = info.Button->GetGlyphSize();
  const TRect inner(display.Left + borders.Left, display.Top + borders.Top,
                    display.Right - borders.Right, display.Bottom - borders.Bottom);
  TPoint glyphOrigin(inner.Left + (inner.Width() - glyphSize.cx) / 2,
                     inner.Top + (inner.Height() - glyphSize.cy) / 2);
  if (state == cxbsPressed) glyphOrigin = glyphOrigin + TPoint(1, 1);
  const TRect glyph(glyphOrigin.X, glyphOrigin.Y, glyphOrigin.X + glyphSize.cx,
                    glyphOrigin.Y + glyphSize.cy);

  // The button is put together off screen, in the host's coordinates, and then copied.
  const Owned<TBitmap> buffer = New<TBitmap>();
  buffer->SetPixelFormat(pf32bit);
  buffer->SetSize(display.Width(), display.Height());
  TcxCanvas bufferCanvas(buffer->GetCanvas());
  const HDC dc = bufferCanvas.GetBareHandle();
  ::SetWindowOrgEx(dc, display.Left, display.Top, nullptr);
  if (TWinControl* control = FHost->GetNavigatorControl()) {
    cxDrawTransparentControlBackground(*control, bufferCanvas, display);
  }
  painter.DrawButtonInGroup(bufferCanvas, display, state, count, index, clWindow);
  painter.DrawNavigatorGlyph(bufferCanvas, info.Button->GetEffectiveImages(),
                             info.Button->GetEffectiveImageIndex(), info.Button->GetKind(), glyph,
                             info.Enabled, info.Button->UsesOwnImage());
  ::SetWindowOrgEx(dc, 0, 0, nullptr);
  canvas.CopyRect(display, buffer->GetCanvas(), TRect(0, 0, display.Width(), display.Height()));

  if (FHost->GetNavigatorTabStop() && FHost->GetNavigatorFocused() &&
      info.Button == GetCurrentButton()) {
    canvas.DrawFocusRect(glyph.Inflated(1, 1));
  }
  if (painter.GetLookAndFeelStyle() == lfsNative) canvas.ExcludeClipRect(info.Bounds);
}

void TcxNavigatorViewInfo::InvalidateButton(const TcxNavigatorButton* button) {
  const TcxNavigatorButtonViewInfo* info = GetButtonInfo(button);
  TWinControl* control = FHost->GetNavigatorControl();
  if (!info || !control || !control->HandleAllocated()) return;
  cxInvalidateRect(control->GetHandle(), info->Bounds, false);
}

// Mouse

void TcxNavigatorViewInfo::MouseDown(int x, int y) {
  if (FHintDelayTimer) FHintDelayTimer->SetEnabled(false);
  HideHint();
  const TcxNavigatorButtonViewInfo* info = GetButtonInfoAt({x, y});
  if (info && info->Enabled) {
    FPressTimer =
        cxStartTimer(kFirstRepeatDelay, [this](TObject* sender) { PressTimerTick(sender); });
    FPressedButton = info->Button;
    FCurrentButton = info->Button;
    InvalidateButton(info->Button);
  }
  CheckHighlighted();
}

void TcxNavigatorViewInfo::MouseMove(int x, int y) {
  const TcxNavigatorButtonViewInfo* info = GetButtonInfoAt({x, y});
  TcxNavigatorButton* button = info ? info->Button : nullptr;
  if (button != FHotButton) {
    TcxNavigatorButton* old = FHotButton;
    FHotButton = button;
    if (const TcxNavigatorButtonViewInfo* oldInfo = GetButtonInfo(old);
        oldInfo && oldInfo->Enabled) {
      InvalidateButton(old);
    }
    if (info && info->Enabled) InvalidateButton(button);
    if (!button) {
      HideHint();
    } else if (FHintVisible) {
      ShowHint();
    } else {
      StartHintTimer();
    }
  }
  CheckHighlighted();
}

void TcxNavigatorViewInfo::MouseUp(int x, int y) {
  FPressTimer.reset();
  TcxNavigatorButton* pressed = FPressedButton;
  FPressedButton = nullptr;
  InvalidateButton(pressed);
  StartHintTimer();
  const TcxNavigatorButtonViewInfo* info = GetButtonInfoAt({x, y});
  // The click may free the navigator: nothing of it is used afterwards.
  if (pressed && info && info->Button == pressed && info->Enabled) {
    CheckHighlighted();
    pressed->Click();
    return;
  }
  CheckHighlighted();
}

void TcxNavigatorViewInfo::CheckHighlighted() {
  if (!Painter().IsButtonHotTrack()) return;
  const bool highlighted = FHotButton || FPressedButton || FHost->GetNavigatorFocused();
  if (highlighted == FHighlighted) return;
  FHighlighted = highlighted;
  TWinControl* control = FHost->GetNavigatorControl();
  if (!control || !control->HandleAllocated()) return;
  const TRect bounds = FHost->GetNavigatorBounds();
  // Only the frame changes.
  const HRGN frame = ::CreateRectRgn(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
  const TRect inner = bounds.Inflated(-1, -1);
  const HRGN hole = ::CreateRectRgn(inner.Left, inner.Top, inner.Right, inner.Bottom);
  ::CombineRgn(frame, frame, hole, RGN_DIFF);
  ::InvalidateRgn(control->GetHandle(), frame, FALSE);
  ::DeleteObject(hole);
  ::DeleteObject(frame);
}

void TcxNavigatorViewInfo::PressTimerTick(TObject*) {
  if (!IsLeftButtonDown()) {
    MouseUp(kNoPoint.X, kNoPoint.Y);
    return;
  }
  FPressTimer->SetInterval(kRepeatInterval);
  const TcxNavigatorButtonViewInfo* info = GetButtonInfo(FPressedButton);
  if (!info || FPressedButton != FHotButton || !info->Enabled) return;
  if (!RepeatsWhileHeld(FPressedButton->GetKind())) return;
  try {
    FPressedButton->Click();
  } catch (...) {
    FPressTimer.reset();
    throw;
  }
}

// Hints

bool TcxNavigatorViewInfo::CanShowHint() const {
  const TcxNavigatorButtonViewInfo* info = GetButtonInfo(FHotButton);
  TWinControl* control = FHost->GetNavigatorControl();
  return info && control && FHost->GetNavigatorShowHint() &&
         !GetShortHint(info->Button->GetEffectiveHint()).empty() && CanHotTrackControl(control);
}

void TcxNavigatorViewInfo::StartHintTimer() {
  if (!FHost->GetNavigatorShowHint()) return;
  FHintDelayTimer = cxStartTimer(kHintDelay, [this](TObject* sender) { HintTimerTick(sender); });
}

void TcxNavigatorViewInfo::HintTimerTick(TObject*) {
  FHintDelayTimer.reset();
  ShowHint();
}

void TcxNavigatorViewInfo::ShowHint() {
  if (!CanShowHint()) return HideHint();
  // Read now, so that a hint changed since the layout shows as it is.
  const std::wstring text = GetShortHint(FHotButton->GetEffectiveHint());
  if (!FHintWindow) {
    FHintWindow = Application().GetHintWindowClass().New(nullptr);
    FHintWindow->SetColor(Application().HintColor);
  }
  TPoint cursor;
  ::GetCursorPos(cursor.Native());
  TRect bounds = FHintWindow->CalcHintRect(::GetSystemMetrics(SM_CXSCREEN), text);
  bounds.Offset(cursor.X, cursor.Y + cxGetCursorSize().cy);
  FHintWindow->ActivateHint(bounds, text);
  FHintVisible = true;
}

void TcxNavigatorViewInfo::HideHint() {
  if (FHintWindow) FHintWindow->HideHint();
  FHintVisible = false;
}

}  // namespace trovana::ui
