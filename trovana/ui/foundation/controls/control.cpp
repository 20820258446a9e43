#include "trovana/ui/foundation/controls/control.h"

#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/child_component.h"
#include "trovana/ui/foundation/controls/control_parts.h"
#include "trovana/ui/foundation/drag/drag_and_drop_object.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxControl)

void TcxControl::Publish(PropertyTable<TcxControl>& table) {
  table.Offer("BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle).Default(cxcbsNone);
  table.Offer("FocusOnClick", &Self::GetFocusOnClick, &Self::SetFocusOnClick).Default(true);
  table.Offer("LookAndFeel", &Self::GetLookAndFeel, &Self::SetLookAndFeel);
  table.Offer("PopupMenu", &Self::GetPopupMenu, &Self::SetPopupMenu);
  table.Offer("ScrollBars", &Self::GetScrollBars, &Self::SetScrollBars).Default(ssBoth);
  table.Offer("OnFocusChanged", &Self::OnFocusChanged);
}

void TcxControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  FCanvas.SetCanvas(&Inherited::GetCanvas());
  FLookAndFeel = New<TcxLookAndFeel>(this);
  FLookAndFeel->OnChanged = {this, &Self::HandleLookAndFeelChange};
  InitScrollBars();
  dxGetResourceStringsRepository().AddListener(this);
}

void TcxControl::Destroy() {
  dxGetResourceStringsRepository().RemoveListener(this);
  EndDrag(false);
  FinishDragAndDrop(false);
  DestroyScrollBars();
  FFontListeners.clear();
  // The look and feel lasts as long as the memory: messages still arrive while the window goes.
  if (FLookAndFeel) FLookAndFeel->OnChanged = nullptr;
  Inherited::Destroy();
}

void TcxControl::SetLookAndFeel(const TcxLookAndFeel* value) { FLookAndFeel->Assign(value); }

const TcxCustomLookAndFeelPainter& TcxControl::LookAndFeelPainter() const {
  return GetActiveLookAndFeel()->GetPainter();
}

void TcxControl::HandleLookAndFeelChange(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) {
  if (IsDestroying()) return;
  if (FBorderStyle != cxcbsNone) Relayout();  // The looks' borders differ in width.
  LookAndFeelChanged(sender, changed);
  if (FSizeGrip) FSizeGrip->Invalidate();
  DoUpdateInternalControls();
}

void TcxControl::SetBorderStyle(TcxControlBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  Relayout();
}

int TcxControl::GetBorderSize() const {
  return FBorderStyle == cxcbsDefault ? LookAndFeelPainter().BorderSize() : 0;
}

void TcxControl::Relayout() {
  if (!HandleAllocated()) return;
  BoundsChanged();
  Invalidate();
}

void TcxControl::AddFontListener(IcxFontListener* listener) {
  if (!HasItem(FFontListeners, listener)) FFontListeners.push_back(listener);
}

void TcxControl::RemoveFontListener(IcxFontListener* listener) {
  std::erase(FFontListeners, listener);
}

void TcxControl::FontChanged() {
  for (IcxFontListener* listener : std::vector(FFontListeners)) {
    if (HasItem(FFontListeners, listener)) listener->FontChanged(this, GetFont());
  }
  Invalidate();
}

TRect TcxControl::GetClientBounds() const {
  const int border = GetBorderSize();
  TRect bounds = GetBounds().Inflated(-border, -border);
  if (IsHScrollBarVisible()) bounds.Bottom -= cxGetSystemScrollBarSize().cy;
  if (IsVScrollBarVisible()) bounds.Right -= cxGetSystemScrollBarSize().cx;
  return bounds;
}

TcxCanvas& TcxControl::GetWorkCanvas() const {
  return HandleAllocated() ? FCanvas : cxScreenCanvas();
}

void TcxControl::InvalidateRect(const TRect& rect, bool erase) {
  if (HandleAllocated()) cxInvalidateRect(GetHandle(), rect, erase);
}

void TcxControl::InvalidateRgn(const TcxRegion& region, bool erase) {
  if (HandleAllocated() && !region.IsEmpty()) {
    ::InvalidateRgn(GetHandle(), region.GetHandle(), erase);
  }
}

void TcxControl::InvalidateWithChildren() {
  if (!HandleAllocated()) return;
  ::RedrawWindow(GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_NOERASE);
}

void TcxControl::UpdateWithChildren() {
  if (!HandleAllocated()) return;
  ::RedrawWindow(GetHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TcxControl::ScrollWindow(int dx, int dy, const TRect& rect) {
  if (!HandleAllocated()) return;
  TDragObject* drag = GetActiveDragObject();
  if (drag) drag->HideDragImage();
  ::ScrollWindowEx(GetHandle(), dx, dy, rect.Native(), rect.Native(), nullptr, nullptr,
                   SW_INVALIDATE | SW_ERASE);
  if (drag) drag->ShowDragImage();
}

void TcxControl::AddChildComponent(TcxControlChildComponent* child) { child->SetControl(this); }

void TcxControl::RemoveChildComponent(TcxControlChildComponent* child) {
  child->SetControl(nullptr);
}

void TcxControl::SetParentBackground(bool value) {
  if (value == GetParentBackground()) return;
  Inherited::SetParentBackground(value);
  ParentBackgroundChanged();
}

void TcxControl::Dispatch(TMessage& message) {
  if (DispatchInput(message)) return;
  if (message.Msg == WM_ERASEBKGND && !HasBackground()) {
    message.Result = TRUE;
    return;
  }
  Inherited::Dispatch(message);
  if (IsDestroying()) return;
  switch (message.Msg) {
    case CM_COLORCHANGED:
      return ColorChanged();
    case CM_CURSORCHANGED:
      return CursorChanged();
    case CM_FONTCHANGED:
      return FontChanged();
    case CM_TEXTCHANGED:
      return TextChanged();
    case CM_MOUSEENTER:
      return MouseEnter(message.LParam ? message.LParamAs<TControl*>() : this);
    case CM_MOUSELEAVE:
      return MouseLeave(message.LParam ? message.LParamAs<TControl*>() : this);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return FocusChanged();
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      if (message.LParamAs<HWND>() != GetWindowHandle()) HandleCaptureLost();
      return;
  }
}

void TcxControl::BoundsChanged() { UpdateScrollBars(); }

void TcxControl::InitControl() {
  ParentScrollBars();
  UpdateScrollBars();
}

void TcxControl::Paint() {
  if (FBorderStyle == cxcbsNone) return;
  const int border = GetBorderSize();
  LookAndFeelPainter().DrawBorder(FCanvas, GetBounds());
  FCanvas.IntersectClipRect(GetBounds().Inflated(-border, -border));
}

void TcxControl::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
}

void TcxControl::CreateWnd() {
  const KeepAlive pin(this);
  Inherited::CreateWnd();
  // The window's first size message may reach a handler that frees the control.
  if (!pin.IsFreed()) InitControl();
}

void TcxControl::Resize() {
  Inherited::Resize();
  if (!IsDestroying()) BoundsChanged();
}

}  // namespace trovana::ui
