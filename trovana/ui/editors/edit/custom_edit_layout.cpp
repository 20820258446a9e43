#include "trovana/ui/editors/edit/custom_edit.h"

#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/controls/control_parts.h"

namespace trovana::ui {

void TcxCustomEdit::SetTransparent(bool value) {
  if (std::exchange(FTransparent, value) != value) RefreshContainerAtCursor(false);
}

bool TcxCustomEdit::IsTransparentBackground() const {
  return PaintsParentThemedBackground() || IsTransparentStandalone();
}

bool TcxCustomEdit::IsNativeStyle() const {
  return GetPropertiesClass()->GetViewDataClass()->IsNativeStyleAvailable(
      GetStyle()->GetLookAndFeel());
}

bool TcxCustomEdit::IsPaintCopyActive() const {
  return GetControlState().Contains(csPaintCopy) && IsBoundToDataStore();
}

TcxEditStateColorKind TcxCustomEdit::GetPainterColorKind() const {
  const TcxEditStateColorKind kind = Inherited::GetPainterColorKind();
  return kind != esckDisabled && IsReadOnly() ? esckReadOnly : kind;
}

TRect TcxCustomEdit::GetBorderExtent() const {
  const TRect& outer = GetViewInfo()->Bounds;
  const TRect& inner = GetViewInfo()->OuterBorderRect;
  return {inner.Left - outer.Left, inner.Top - outer.Top, outer.Right - inner.Right,
          outer.Bottom - inner.Bottom};
}

Owned<TcxCustomEditViewData> TcxCustomEdit::CreateViewData() {
  auto viewData = GetActiveProperties()->CreateViewData(GetActiveEditStyle(), FIsInplace);
  if (FIsInplace) viewData->EditContentParams = FContentParams;
  if (!InnerEditNotReady()) viewData->Edit = this;
  viewData->EditWindow = GetWindowHandle();
  InitializeViewData(*viewData);
  return viewData;
}

void TcxCustomEdit::InitializeViewData(TcxCustomEditViewData& viewData) {
  viewData.Enabled = GetEnabled();
  viewData.Focused = Focused();
  viewData.HorzScrollBarRef = IsHScrollBarVisible() ? GetHScrollBar() : nullptr;
  viewData.VertScrollBarRef = IsVScrollBarVisible() ? GetVScrollBar() : nullptr;
  viewData.InnerEdit = FInnerEdit;
  viewData.InplacePosition = InplacePosition;
  viewData.IsDesigning = IsDesigning();
}

void TcxCustomEdit::CalculateEditViewInfo(TPoint point, TcxContainerButton button,
                                          TShiftState shift, bool isMouseEvent) {
  CreateViewData()->Calculate(GetWorkCanvas(), GetControlRect(this), point, button, shift,
                              *GetViewInfo(), isMouseEvent);
}

void TcxCustomEdit::CalculateViewInfo(TPoint point, bool hotTrackAllowed) {
  CalculateEditViewInfo(hotTrackAllowed ? point : kNoMousePoint, cmbNone, {}, false);
}

// Without a mouse button: a press that it took up would never reach ButtonClickHook.
void TcxCustomEdit::RefreshViewInfoAtCursor() {
  TPoint point = kNoMousePoint;
  if (const TPoint cursor = GetCursorPosition(); HandleAllocated()) {
    const HWND window = ::WindowFromPoint(cursor);
    if (window == GetHandle() || ::IsChild(GetHandle(), window)) point = ScreenToClient(cursor);
  }
  CalculateEditViewInfo(point, cmbNone, GetCurrentShiftState(), false);
}

bool TcxCustomEdit::DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                                       bool isMouseEvent) {
  if (!HandleAllocated() || !FInitialized || IsDestroying()) return false;
  const KeepAlive pin(this);
  MarkStateCalculated();
  if (!GetMouseCapture()) FCaptureButtonIndex = -1;

  TcxCustomEditViewInfo& viewInfo = *GetViewInfo();
  Owned<TcxCustomEditViewInfo> previous;
  if (isMouseEvent) {
    previous = ClassOf(viewInfo).New();
    previous->Assign(&viewInfo);
  }
  CalculateEditViewInfo(point, button, shift, isMouseEvent);
  if (viewInfo.StateFlags.Contains(cstHot)) StartMouseTracking();
  const bool showsInnerEdit = FInnerEdit && UsesInnerEditBounds();
  const TRect innerEditRect =
      showsInnerEdit ? FInnerEdit->GetHostedControl()->GetBoundsRect() : TRect();
  if (!viewInfo.RepaintChanges(*this, innerEditRect, previous.get()) && previous) return false;

  AdjustInnerControlBounds();
  if (HandleAllocated()) {
    const ScopedValue recalculating(FRecalculatingFrame, true);
    UpdateWindowRegion();
  }
  if (previous) ProcessButtonStateChanges(*previous);
  return !IsDestroying();
}

void TcxCustomEdit::Paint() {
  if (IsPaintCopyActive()) return PaintCopy();
  Inherited::Paint();
}

void TcxCustomEdit::PaintCopy() {
  ClipCanvasToRegion();
  TcxCanvas& canvas = GetCanvas();
  const auto viewInfo = GetActiveProperties()->GetViewInfoClass().New();
  const auto viewData = CreateViewData();
  viewData->EditValueToDrawValue(canvas, FDataBinding->GetStoredValue(), *viewInfo);
  viewData->CalculateAtRest(canvas, GetControlRect(this), *viewInfo);
  viewInfo->Paint(canvas);
  canvas.ExcludeClipRect(GetControlRect(this));
}

void TcxCustomEdit::CreateHandle() {
  Inherited::CreateHandle();
  if (FInnerEdit && ::GetFocus() == GetWindowHandle()) FocusInnerControl();
}

void TcxCustomEdit::SetAutoSize(bool value) {
  if (value == GetAutoSize()) return;
  const KeepAlive pin(this);
  UpdateAnchors();
  Inherited::SetAutoSize(value);
  AutoSizeChanged();
  RefreshContainerAtCursor(false);
}

bool TcxCustomEdit::IsAutoWidthActive() const {
  return GetActiveProperties()->GetButtonsViewStyle() == bvsButtonsAutoWidth;
}

bool TcxCustomEdit::SizesOwnHeight() const {
  return IsAutoSizeActive() && Set{alNone, alTop, alBottom}.Contains(GetAlign());
}

bool TcxCustomEdit::SizesOwnWidth() const {
  return IsAutoSizeActive() && IsAutoWidthActive() &&
         Set{alNone, alLeft, alRight}.Contains(GetAlign());
}

TcxEditSizeProperties TcxCustomEdit::GetEditSizeProperties() const {
  return {.MaxLineCount = 1, .Width = IsAutoWidthActive() ? INT_MAX : GetWidth()};
}

TSize TcxCustomEdit::CalculateAutoSize(TSize size) {
  if (!FInitialized || IsDestroying() || !IsAutoSizeActive()) return size;
  const TSize fit =
      CreateViewData()->CalculateEditSize(cxScreenCanvas(), FEditValue, GetEditSizeProperties());
  return {SizesOwnWidth() ? fit.cx : size.cx, SizesOwnHeight() ? fit.cy : size.cy};
}

bool TcxCustomEdit::CanAutoSize(int& newWidth, int& newHeight) {
  const TSize size = CalculateAutoSize({newWidth, newHeight});
  newWidth = size.cx;
  newHeight = size.cy;
  return true;
}

int TcxCustomEdit::GetHeight() const {
  if (HandleAllocated() || IsLoading()) return Inherited::GetHeight();
  return const_cast<Self*>(this)->CalculateAutoSize(GetBoundsRect().Size()).cy;
}

void TcxCustomEdit::AdjustInnerControlBounds() {
  if (!HandleAllocated() || !FInitialized || IsDestroying()) return;
  const KeepAlive pin(this);
  if (IsAutoSizeActive() && !IsLoading()) {
    const TSize size = CalculateAutoSize(GetBoundsRect().Size());
    TPoint origin = GetBoundsRect().TopLeft();
    if (HasAnchors()) {
      UpdateAnchors();
      FAnchorsRead = false;
      const TPoint offset = GetAnchorOffset(size);
      if (UsesAnchorX() && FAnchorX != kNoAnchor) origin.X = FAnchorX - offset.X;
      if (UsesAnchorY() && FAnchorY != kNoAnchor) origin.Y = FAnchorY - offset.Y;
    }
    SetBoundsRect(TRect::FromBounds(origin, size));
  }
  if (!IsDestroying()) AdjustInnerEditPosition();
}

void TcxCustomEdit::AdjustInnerEditPosition() {
  if (FInnerEdit) FInnerEdit->GetHostedControl()->SetBoundsRect(GetViewInfo()->ClientRect);
}

// Where the anchor lies in an editor of that size.
TPoint TcxCustomEdit::GetAnchorOffset(TSize size) const {
  const TcxEditAlignment& alignment = *GetActiveProperties()->GetAlignment();
  return {alignment.GetHorz() == taCenter ? cxDivRoundUp(size.cx, 2) : size.cx,
          alignment.GetVert() == taVCenter ? cxDivRoundUp(size.cy, 2) : size.cy};
}

// Anchors that were read hold until the editor has taken its size.
void TcxCustomEdit::UpdateAnchors() {
  if (IsLoading() || IsReading() || FAnchorsRead || !HasAnchors()) return;
  const TPoint anchor = GetBoundsRect().TopLeft() + GetAnchorOffset(GetBoundsRect().Size());
  if (UsesAnchorX()) FAnchorX = anchor.X;
  if (UsesAnchorY()) FAnchorY = anchor.Y;
}

void TcxCustomEdit::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  DefineAnchor(filer, L"AnchorX", FAnchorX, UsesAnchorX());
  DefineAnchor(filer, L"AnchorY", FAnchorY, UsesAnchorY());
}

void TcxCustomEdit::DefineAnchor(TFiler& filer, std::wstring_view name, int& anchor, bool used) {
  const auto read = [&](TReader& reader) {
    anchor = reader.ReadInteger();
    FAnchorsRead = true;
  };
  const auto write = [&](TWriter& writer) {
    UpdateAnchors();
    writer.WriteInteger(anchor);
  };
  filer.DefineProperty(name, read, write, used);
}

}  // namespace trovana::ui
