#include "trovana/ui/editors-extra/groups/radio_button.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/controls/popup_menus.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/painters/radio_images.h"

namespace trovana::ui {
namespace {

constexpr TcxDrawTextFlags kSingleLineFlags{cxAlignLeft, cxAlignVCenter, cxSingleLine,
                                            cxShowPrefix};
constexpr TcxDrawTextFlags kWordWrapFlags{cxAlignLeft, cxAlignVCenter, cxDontClip, cxShowPrefix,
                                          cxWordBreak};
constexpr TPoint kNoPoint{-1, -1};

TcxButtonState PainterState(TcxRadioButtonState state) {
  constexpr TcxButtonState kStates[] = {cxbsDisabled, cxbsHot, cxbsNormal, cxbsPressed};
  return kStates[Ord(state)];
}

// Left, top, right and bottom margins of the caption.
TRect CaptionMargins(bool inplace, bool native, bool wordWrap, bool captionRight) {
  if (inplace) return native ? TRect(3, 0, 0, 0) : TRect(5, 0, 1, 0);
  if (native) {
    if (captionRight) return {3, -1, 0, 0};
    return wordWrap ? TRect(0, -1, 3, 0) : TRect(0, -1, 1, 0);
  }
  if (captionRight) return wordWrap ? TRect(5, -1, 2, 0) : TRect(5, -1, 0, 0);
  return wordWrap ? TRect(2, -1, 6, 0) : TRect(2, -1, 1, 0);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxRadioButton)

void TcxRadioButton::Publish(PropertyTable<Self>& table) {
  table.Add("LookAndFeel", &Self::GetLookAndFeel, &Self::SetLookAndFeel);
  table.Add("PopupMenu", &Self::GetPopupMenu, &Self::SetPopupMenu);
  table.Add("Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(false);
  table.Expose("ParentBackground").Default(true);
}

void TcxRadioButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + csDoubleClicks);
  FControlCanvas = New<TControlCanvas>();
  FControlCanvas->SetControl(this);
  FCanvas = std::make_unique<TcxCanvas>(FControlCanvas.get());
  FLookAndFeel = New<TcxLookAndFeel>(this);
  FLookAndFeel->OnChanged = {this, &Self::LookAndFeelChanged};
  SetParentBackground(true);
  cxRadioButtonImageList();
}

void TcxRadioButton::Destroy() {
  cxStopMouseTracking(this);
  if (FLookAndFeel) FLookAndFeel->OnChanged = nullptr;
  FLookAndFeel.reset();
  FCanvas.reset();
  FControlCanvas.reset();
  Inherited::Destroy();
}

void TcxRadioButton::SetPopupMenu(TComponent* value) {
  if (value && !cxIsPopupMenu(value)) value = nullptr;
  if (value == FPopupMenu) return;
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = value;
  if (FPopupMenu) FPopupMenu->FreeNotification(this);
}

void TcxRadioButton::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Invalidate();
}

void TcxRadioButton::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

bool TcxRadioButton::IsNativeStyle() const {
  return CanUseNativeTheme(FLookAndFeel->GetNativeStyle(), totButton);
}

bool TcxRadioButton::IsNativeBackground() const {
  return IsNativeStyle() && GetParentBackground() && !IsInplace() && !FTransparent;
}

const TcxCustomLookAndFeelPainter& TcxRadioButton::GetPainter() const {
  return FLookAndFeel->SelectPainterForObjectType(totButton);
}

void TcxRadioButton::LookAndFeelChanged(TcxLookAndFeel*, TcxLookAndFeelValues) { Invalidate(); }

bool TcxRadioButton::Focused() const { return !IsDesigning() && Inherited::Focused(); }

void TcxRadioButton::DoEnter() {
  const KeepAlive pin(this);
  Inherited::DoEnter();
  if (pin.IsFreed() || GetChecked() || GetClicksDisabled()) return;
  SetClicksDisabled(true);
  SetChecked(true);
  SetClicksDisabled(false);
  if (!IsLoading()) Click();
}

void TcxRadioButton::Invalidate() {
  if (HandleAllocated()) ::InvalidateRect(GetHandle(), nullptr, false);
}

void TcxRadioButton::UpdateState(TcxContainerButton, TShiftState shift, TPoint point) {
  TcxRadioButtonState state = rbsNormal;
  const bool inside = GetClientRect().Contains(point);
  if (!GetEnabled()) {
    state = rbsDisabled;
  } else if (IsDesigning()) {
    state = rbsNormal;
  } else if (HandleAllocated() && ::GetCapture() == GetHandle()) {
    state = inside ? rbsPressed : rbsHot;
  } else if (inside && !shift.ContainsAny({ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle})) {
    state = rbsHot;
  }
  if (state == FButtonState) return;
  FButtonState = state;
  InvalidateControlRect(this, FButtonRect.Inflated(1, 1), false);
}

void TcxRadioButton::UpdateStateAtCursor() {
  const TPoint point = HandleAllocated() ? ScreenToClient(GetCursorPosition()) : kNoPoint;
  UpdateState(cmbNone, GetCurrentShiftState(), point);
}

void TcxRadioButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  UpdateState(button == mbLeft ? cmbLeft : cmbRight, shift, {x, y});
}

void TcxRadioButton::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  UpdateState(cmbNone, shift, {x, y});
  cxStartMouseTracking(this, GetClientRect(), this);
}

void TcxRadioButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  UpdateState(button == mbLeft ? cmbLeft : cmbRight, shift, {x, y});
}

void TcxRadioButton::MouseEnter() {
  UpdateStateAtCursor();
  cxStartMouseTracking(this, GetClientRect(), this);
}

void TcxRadioButton::MouseLeave() {
  UpdateState(cmbNone, {}, kNoPoint);
  cxStopMouseTracking(this);
}

void TcxRadioButton::EnabledChanged() {
  UpdateStateAtCursor();
  Invalidate();
}

void TcxRadioButton::CreateHandle() {
  Inherited::CreateHandle();
  UpdateStateAtCursor();
}

// The system draws none of it.
void TcxRadioButton::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style = (params.Style & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

bool TcxRadioButton::DoShowPopupMenu(TComponent* menu, int x, int y) {
  return cxShowPopupMenu(this, menu, x, y);
}

void TcxRadioButton::DoContextPopup(TPoint mousePos, bool& handled) {
  Inherited::DoContextPopup(mousePos, handled);
  if (handled || !FPopupMenu) return;
  const TPoint client = mousePos == kNoPoint ? TPoint() : mousePos;
  const TPoint screen = ClientToScreen(client);
  handled = DoShowPopupMenu(FPopupMenu, screen.X, screen.Y);
}

void TcxRadioButton::HandleContextMenu(TMessage& message) {
  if (IsDesigning() || message.Result != 0) return Inherited::Dispatch(message);
  const TPoint screen = message.Pos();
  const bool keyboard = screen == kNoPoint;
  const TPoint client = keyboard ? kNoPoint : ScreenToClient(screen);
  if (!keyboard && !GetClientRect().Contains(client)) return Inherited::Dispatch(message);
  bool handled = false;
  DoContextPopup(client, handled);
  if (handled) {
    message.Result = 1;
    return;
  }
  Inherited::Dispatch(message);
}

void TcxRadioButton::DrawBackground() {
  if (IsTransparentBackground()) return;
  FCanvas->FillRectByColor(GetClientRect(), GetColor());
}

TColor TcxRadioButton::GetCaptionColor() const {
  const TColor fontColor = GetFont().GetColor();
  const TColor painterColor = GetPainter().DefaultEditorTextColorByState(!GetEnabled());
  if (fontColor == clWindowText && painterColor != clDefault) return painterColor;
  if (GetEnabled() || FindContainerOfControl(GetParent())) return fontColor;
  return clBtnShadow;
}

void TcxRadioButton::AdjustTextRect(TRect& rect, bool native) const {
  const bool captionRight = GetAlignment() == taRightJustify;
  rect = rect.Inset(CaptionMargins(IsInplace(), native, GetWordWrap(), captionRight));
}

void TcxRadioButton::DrawCaption(TcxCanvas& canvas, bool native) {
  canvas.SetFont(GetFont());
  canvas.GetFont().SetColor(GetCaptionColor());
  TRect rect = GetClientRect();
  if (GetAlignment() == taRightJustify) {
    rect.Left = FButtonRect.Right;
  } else {
    rect.Right = FButtonRect.Left;
  }
  canvas.GetBrush().SetStyle(bsClear);
  AdjustTextRect(rect, native);
  const TcxDrawTextFlags flags = GetWordWrap() ? kWordWrapFlags : kSingleLineFlags;
  const bool painterHasDisabledColor =
      GetPainter().DefaultEditorTextColorByState(true) != clDefault;
  const bool enabled =
      painterHasDisabledColor || FindContainerOfControl(GetParent()) || native || GetEnabled();
  const std::wstring caption = GetCaption();
  canvas.DrawText(caption, rect, flags, enabled);
  canvas.GetBrush().SetStyle(bsSolid);
  if (!Focused() || caption.empty()) return;
  TRect focus = canvas.TextExtent(caption, rect, flags).Inflated(1, 1);
  focus.Bottom += 1;
  if (IsInplace()) {
    focus.Top = std::max(focus.Top, 1);
    focus.Bottom = std::min(focus.Bottom, GetHeight() - 1);
    focus.Right = std::min(focus.Right, GetWidth());
  }
  canvas.SetBrushColor(GetColor());
  canvas.GetFont().SetColor(GetFont().GetColor());
  canvas.DrawFocusRect(focus);
}

void TcxRadioButton::DrawItem(bool focusOnly) {
  TcxCanvas& canvas = *FCanvas;
  const TRect client = GetClientRect();
  const bool native = IsNativeStyle();
  if (!focusOnly) {
    if (IsTransparent()) {
      cxDrawTransparentControlBackground(*this, canvas, client);
    } else if (IsNativeBackground()) {
      cxDrawThemeParentBackground(*this, canvas, client);
    }
    if (native) DrawBackground();
  }
  const TcxCustomLookAndFeelPainter& painter = GetPainter();
  const TSize size = painter.RadioButtonSize();
  const int top = (GetHeight() - size.cy) / 2;
  if (GetAlignment() == taRightJustify) {
    const int left = native || IsInplace() ? 0 : 1;
    FButtonRect = TRect::FromBounds(left, top, size.cx, size.cy);
  } else {
    FButtonRect = TRect(GetWidth() - size.cx, top, GetWidth(), top + size.cy);
  }
  TColor background = GetColor();
  if (IsTransparentBackground()) {
    background = FLookAndFeel->GetSkinPainter() ? clNone : clDefault;
  }
  const ScopedClipRegion clip(canvas);
  painter.DrawRadioButton(canvas, FButtonRect.Left, FButtonRect.Top, PainterState(FButtonState),
                          GetChecked(), Focused(), background, IsDesigning());
  canvas.ExcludeClipRect(FButtonRect);
  if (!focusOnly && !native) DrawBackground();
  DrawCaption(canvas, native);
}

void TcxRadioButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM: {
      if (IsDestroying()) return;
      const auto& request = *message.LParamAs<DRAWITEMSTRUCT*>();
      const ScopedCanvasHandle binding(*FControlCanvas, request.hDC);
      DrawItem(request.itemAction == ODA_FOCUS);
      message.Result = TRUE;
      return;
    }
    case CN_MEASUREITEM: {
      auto& request = *message.LParamAs<MEASUREITEMSTRUCT*>();
      request.itemWidth = GetWidth();
      request.itemHeight = GetHeight();
      message.Result = TRUE;
      return;
    }
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_CONTEXTMENU:
      return HandleContextMenu(message);
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      if (FPopupMenu && cxIsPopupMenuShortCut(FPopupMenu, message)) {
        message.Result = 1;
        return;
      }
      break;
    case CM_MOUSEENTER:
      Inherited::Dispatch(message);
      return MouseEnter();
    case CM_MOUSELEAVE:
      Inherited::Dispatch(message);
      return MouseLeave();
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      return EnabledChanged();
    case BM_SETCHECK:
      Inherited::Dispatch(message);
      InvalidateControlRect(this, FButtonRect, false);
      return;
    case WM_WINDOWPOSCHANGED:
      Inherited::Dispatch(message);
      if (!IsDestroying() && IsTransparentBackground()) Invalidate();
      return;
    case CM_SYSCOLORCHANGE:
      Inherited::Dispatch(message);
      Invalidate();
      return;
  }
  Inherited::Dispatch(message);
}

void RegisterRadioButton(Startup& startup) { startup.RegisterClasses<TcxRadioButton>(); }

}  // namespace trovana::ui
