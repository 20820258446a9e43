#include "trovana/ui/editors/dropdown/popup/edit_popup_window.h"

#include "trovana/ui/editors/dropdown/dropdown_edit.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/base/messages.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/drag/drag_windows.h"
#include "trovana/ui/foundation/themes/composition.h"

namespace trovana::ui {
namespace {

// A stretch of one axis.
struct Span {
  int Start;
  int End;
};

// Whether the popup reaches from its owner towards the start of the axis.
bool OpensBackwards(Span popup, Span owner, Span area, bool endsLineUp) {
  return (endsLineUp && popup.End == owner.End && popup.Start > area.Start) ||
         popup.End == owner.Start || (popup.End == area.End && popup.Start < owner.End);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomEditPopupWindow)

void TcxCustomEditPopupWindow::Destroy() {
  FSizeFrame.reset();
  Inherited::Destroy();
}

TcxCustomDropDownEdit* TcxCustomEditPopupWindow::GetEdit() const {
  return static_cast<TcxCustomDropDownEdit*>(GetOwnerControl());
}

ClassRef<TcxContainerViewInfo> TcxCustomEditPopupWindow::GetViewInfoClass() const {
  return ClassOf<TcxCustomEditPopupWindowViewInfo>();
}

void TcxCustomEditPopupWindow::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (GetEdit() && GetEdit()->IsNativeStyle() && IsCompositionEnabled()) {
    params.WindowClass.style |= CS_DROPSHADOW;
  }
}

void TcxCustomEditPopupWindow::Dispatch(TMessage& message) {
  if (message.Msg != CXM_POPUPCONTROLCHAR) return Inherited::Dispatch(message);
  if (IsPopupWindowShown(this)) SendCharToFocused(static_cast<wchar_t>(message.WParam));
}

void TcxCustomEditPopupWindow::SendCharToFocused(wchar_t ch) {
  if (const HWND focused = ::GetFocus()) ::SendMessageW(focused, WM_CHAR, ch, 0);
}

void TcxCustomEditPopupWindow::Popup(TWinControl* controlToFocus) {
  if (!IsOwnerControlVisible()) return GetEdit()->DoFinalizePopup();
  Inherited::Popup(controlToFocus);
}

void TcxCustomEditPopupWindow::DoClosing() {
  Inherited::DoClosing();
  FSizeFrame.reset();
}

void TcxCustomEditPopupWindow::DoClosed() {
  FSizing.reset();
  Inherited::DoClosed();
}

void TcxCustomEditPopupWindow::ModalCloseUp() {
  const TModalResult result = GetModalResult();
  GetEdit()->CloseUp(result == mrOk ? ecrAccept : result == mrCancel ? ecrCancel : ecrPlain);
}

bool TcxCustomEditPopupWindow::FitsInWorkArea() const {
  return GetEdit()->GetActiveProperties()->KeepsPopupInWorkArea();
}

void TcxCustomEditPopupWindow::RefreshFromEdit() {
  OwnerBounds = GetEdit()->GetPopupOwnerBounds();
  GetViewInfo()->LookAndFeelKind = GetEditLookAndFeelKind(*GetEdit());
  GetViewInfo()->SkinPainter = GetStyle()->GetLookAndFeel()->GetSkinPainter();
}

void TcxCustomEditPopupWindow::PlaceAtEdit() {
  {
    const ScopedValue unchecked(FSizeCheckLocked, true, this);
    CalculateSize();
    TPoint position = CalculatePosition();
    FitToWorkArea(position);
    SetBoundsRect(GetBoundsRect().MovedTo(position));
  }
  LayOut();
}

void TcxCustomEditPopupWindow::LayOut() {
  RefreshFromEdit();
  CalculateViewInfo();
  GetEdit()->PositionPopupWindowChilds(GetViewInfo()->ClientRect);
  UpdateWindowRegion();
  Invalidate();
}

void TcxCustomEditPopupWindow::CalculateViewInfo() {
  GetViewInfo()->Bounds = GetControlRect(this);
  GetViewInfo()->Calculate();
}

void TcxCustomEditPopupWindow::AdjustClientRect(TRect& rect) {
  rect = rect.Inset(GetViewInfo()->GetClientExtent());
}

TSize TcxCustomEditPopupWindow::GetNonClientSize() const {
  const TRect extent = GetViewInfo()->GetClientExtent();
  return {extent.Left + extent.Right, extent.Top + extent.Bottom};
}

TSize TcxCustomEditPopupWindow::GetMaxClientSize() {
  RefreshFromEdit();
  const TRect owner = GetOwnerScreenBounds();
  const TRect area = cxWorkAreaAtPoint(owner.TopLeft());
  const int shadow = GetViewInfo()->Shadow ? kContainerShadowWidth : 0;
  TSize size = area.Size();
  if (Direction == pdVertical) {
    size.cy = std::max(owner.Top + shadow - area.Top, area.Bottom - owner.Bottom);
  } else {
    size.cx = std::max(owner.Left + shadow - area.Left, area.Right - owner.Right) + 1;
  }
  const TSize frame = GetNonClientSize();
  return {size.cx - frame.cx, size.cy - frame.cy};
}

void TcxCustomEditPopupWindow::CalculateSize() {
  GetViewInfo()->SizeGripCorner = sgcBottomRight;
  RefreshFromEdit();
  const TSize content = GetEdit()->GetPopupWindowClientPreferredSize();
  const TSize frame = GetNonClientSize();
  const TSize size = LimitSize(ChooseSize({content.cx + frame.cx, content.cy + frame.cy}));
  SetBounds(GetLeft(), GetTop(), size.cx, size.cy);
}

TSize TcxCustomEditPopupWindow::ChooseSize(TSize preferred) const {
  if (PopupAutoSize) return preferred;
  return {PopupWidth != 0 ? PopupWidth : OwnerBounds.Width(),
          PopupHeight > 0 ? PopupHeight : MinHeight};
}

TSize TcxCustomEditPopupWindow::LimitSize(TSize size) const {
  if (GetSizeable()) size = MaxSize(size, {MinWidth, MinHeight});
  return MaxSize(size, GetMinSize());
}

// The grip goes to the corner that is farthest from the editor.
TPoint TcxCustomEditPopupWindow::CalculatePosition() {
  TPoint position = Inherited::CalculatePosition();
  const TRect popup = GetBoundsRect().MovedTo(position);
  const TRect owner = GetOwnerScreenBounds();
  const TRect area = cxWorkAreaAtPoint(position);
  const bool left = OpensBackwards({popup.Left, popup.Right}, {owner.Left, owner.Right},
                                   {area.Left, area.Right}, AlignHorz == pahRight);
  const bool above = OpensBackwards({popup.Top, popup.Bottom}, {owner.Top, owner.Bottom},
                                    {area.Top, area.Bottom}, AlignVert == pavBottom);
  GetViewInfo()->SizeGripCorner =
      above ? (left ? sgcTopLeft : sgcTopRight) : (left ? sgcBottomLeft : sgcBottomRight);
  if (above && GetViewInfo()->Shadow) position.Y += kContainerShadowWidth;
  return position;
}

bool TcxCustomEditPopupWindow::CanResize(int& newWidth, int& newHeight) {
  if (FSizeCheckLocked || !GetSizeable()) return true;
  const TSize size = CheckSize({newWidth, newHeight});
  newWidth = size.cx;
  newHeight = size.cy;
  return true;
}

TSize TcxCustomEditPopupWindow::CheckSize(TSize size) {
  const TSize current = GetBoundsRect().Size();
  if (size == current) return size;
  size = LimitSize(size);
  IcxTextEditLookupData* lookup = GetEdit()->GetPopupLookupData();
  if (size == current || !lookup) return size;
  const TSize frame = GetNonClientSize();
  const TSize limit = GetMaxClientSize();
  TSize client(size.cx - frame.cx, size.cy - frame.cy);
  if (!lookup->CanResizeVisualArea(client, limit.cy, limit.cx)) return current;
  return MaxSize({client.cx + frame.cx, client.cy + frame.cy}, GetMinSize());
}

void TcxCustomEditPopupWindow::Resize() {
  Inherited::Resize();
  if (!IsDestroying()) UpdateWindowRegion();
}

void TcxCustomEditPopupWindow::UpdateWindowRegion() {
  if (!HandleAllocated()) return;
  const TcxCustomEditPopupWindowViewInfo& info = *GetViewInfo();
  const int shadow = info.Shadow ? kContainerShadowWidth : 0;
  TRect shadowOverEdit;
  if (info.GetGripDirection().Vert < 0) {
    const TRect owner = GetOwnerScreenBounds().Moved(-GetLeft(), 0);
    shadowOverEdit = {owner.Left, GetHeight() - shadow, owner.Right - shadow, GetHeight()};
  }
  UpdateWindowRegionIfChanged(GetHandle(), GetControlRect(this).Inset({0, 0, shadow, shadow}), {},
                              info.NativeStyle, info.Shadow, shadowOverEdit);
}

}  // namespace trovana::ui
