#include "trovana/skin/window/controls/scroll_skins.h"

#include <cstdlib>

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/window/controls/header_skins.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

constexpr int kArrowFrames = 23;
constexpr int kTrackFrames = 4;
constexpr int kTrackDisabled = 3;
constexpr int kLeftArrow = 1;
constexpr int kRightArrow = 5;
constexpr int kUpArrow = 9;
constexpr int kDownArrow = 13;
constexpr int kHorizontalGrip = 17;
constexpr int kVerticalGrip = 20;
constexpr int kFirstArrow = 0;
constexpr int kSecondArrow = 1;
constexpr int kPageBefore = 2;
constexpr int kPageAfter = 3;
constexpr int kThumb = 5;
constexpr int kCloseEnough = 2;
// A picture this close to the system's arrow size keeps its own thickness.
constexpr int kThicknessTolerance = 2;

void SetFixedColor(TControl* control, TColor color) {
  if (const PropertyInfo* info = control ? control->FindProperty(L"FixedColor") : nullptr;
      info && info->CanWrite()) {
    info->SetOrdinal(*control, static_cast<int64_t>(color));
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TWScrollbar)
TROVANA_DEFINE_CLASS(TSkinScrollbar)
TROVANA_DEFINE_CLASS(TSkinListView)

void TWScrollbar::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.ExStyle |= WS_EX_TOOLWINDOW;
}

void TWScrollbar::Serve(const TSkinData& skinData, HWND target, TKind kind, bool vertical) {
  FSkinData = &skinData;
  FTarget = target;
  FKind = kind;
  FVertical = vertical;
  FArrowSize = ::GetSystemMetrics(SM_CXHSCROLL);
  SetTabStop(false);
  SetTag(skinData.GetDisableTag());
}

bool TWScrollbar::ReadInfo(SCROLLBARINFO& info) const {
  info = {.cbSize = sizeof info};
  if (FKind != TKind::Control) {
    return GetScrollBarInfoSafe(FTarget, FKind == TKind::Horizontal ? OBJID_HSCROLL : OBJID_VSCROLL,
                                info);
  }
  // A control's thumb, worked out from its range as the system places it.
  TRect bounds;
  if (!::GetWindowRect(FTarget, bounds.Native())) return false;
  info.rcScrollBar = bounds;
  SCROLLINFO scroll{.cbSize = sizeof scroll, .fMask = SIF_ALL};
  ::GetScrollInfo(FTarget, SB_CTL, &scroll);
  constexpr int kNoRange = 9999999;
  constexpr int kShortestThumb = 8;
  const int range = scroll.nMax == scroll.nMin ? kNoRange : scroll.nMax - scroll.nMin;
  const int length = IsHorizontal() ? bounds.Width() : bounds.Height();
  const int arrow = FArrowSize;
  const int offset = scroll.nPos - scroll.nMin;
  int thumb = 0, start = arrow;
  if (scroll.nPage > 0) {
    thumb = ::MulDiv(length - 2 * arrow, static_cast<int>(scroll.nPage) - 1, range);
    if (thumb <= kShortestThumb - 1) {
      thumb = kShortestThumb;
      start = arrow + ::MulDiv(length - 2 * arrow - kShortestThumb, offset, range);
    } else {
      start = arrow + ::MulDiv(length - 2 * arrow, offset, range);
    }
  } else {
    thumb = arrow;
    start = arrow + ::MulDiv(length - 3 * arrow, offset, range);
  }
  if (offset == 0) start = arrow;
  info.xyThumbTop = start;
  info.xyThumbBottom = start + thumb;
  if (!::IsWindowEnabled(FTarget)) info.rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
  return true;
}

void TWScrollbar::UpdatePosition() {
  SCROLLBARINFO info;
  if (!ReadInfo(info)) return;
  if (!::IsWindowVisible(FTarget) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) ||
      TRect(info.rcScrollBar).IsEmpty()) {
    Hide();
    return;
  }
  TRect bar(info.rcScrollBar);
  FLength = IsHorizontal() ? bar.Width() : bar.Height();
  const HWND parent = ::GetParent(FTarget);
  TPoint origin = bar.TopLeft();
  ::ScreenToClient(parent, origin.Native());
  bar = bar.MovedTo(origin);
  SetBoundsRect(bar);
  Show();
  ::SetWindowPos(GetHandle(), ::GetWindow(FTarget, GW_HWNDPREV), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Invalidate();
}

int TWScrollbar::PartAt(TPoint point) const {
  const int along = Along(point);
  if (along < FArrowSize) return kFirstArrow;
  if (along < FThumbStart) return kPageBefore;
  if (along < FThumbEnd) return kThumb;
  if (along < FLength - FArrowSize) return kPageAfter;
  return kSecondArrow;
}

void TWScrollbar::Dispatch(TMessage& message) {
  const TPoint point(static_cast<short>(LOWORD(message.LParam)),
                     static_cast<short>(HIWORD(message.LParam)));
  const WPARAM hit = IsHorizontal() ? HTHSCROLL : HTVSCROLL;
  const bool control = FKind == TKind::Control;
  switch (message.Msg) {
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_MOUSEMOVE: {
      Inherited::Dispatch(message);
      const int part = PartAt(point);
      if (part != HotPart) {
        HotPart = part;
        Invalidate();
      }
      TrackMouseLeave(GetHandle());
      return;
    }
    case WM_MOUSELEAVE:
      if (!FPressed) {
        HotPart = -1;
        Invalidate();
      }
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      TPoint cursor;
      ::GetCursorPos(cursor.Native());
      ::ScreenToClient(GetHandle(), cursor.Native());
      FPressAt = Along(cursor);
      FPressThumbStart = FThumbStart;
      HotPart = PartAt(point);
      TPoint screen = point;
      ::ClientToScreen(GetHandle(), screen.Native());
      FPressed = true;
      Repaint();
      ::ReleaseCapture();
      // The system tracks the press inside this call, scrolling the target as the mouse moves.
      if (control) {
        ::SendMessageW(FTarget, WM_LBUTTONDOWN, MK_LBUTTON, message.LParam);
      } else {
        ::SendMessageW(FTarget, WM_NCLBUTTONDOWN, hit, MAKELPARAM(screen.X, screen.Y));
      }
      FPressed = false;
      ::ReleaseCapture();
      Invalidate();
      return;
    }
    case WM_LBUTTONUP: {
      TPoint screen = point;
      ::ClientToScreen(GetHandle(), screen.Native());
      FPressed = false;
      ::ReleaseCapture();
      if (control) {
        ::PostMessageW(FTarget, WM_LBUTTONUP, 0, message.LParam);
        Invalidate();
      } else {
        ::PostMessageW(FTarget, WM_NCLBUTTONUP, hit, MAKELPARAM(screen.X, screen.Y));
      }
      return;
    }
  }
  Inherited::Dispatch(message);
}

int TWScrollbar::BarThickness(int pictureHeight) const {
  return std::abs(pictureHeight - FArrowSize) > kThicknessTolerance ? FArrowSize : pictureHeight;
}

void TWScrollbar::Paint() {
  if (!FSkinData) return;
  const Skin& skin = FSkinData->GetSkin();
  const TDataSkinObject& arrows = skin.Scrollbar;
  SCROLLBARINFO info;
  if (!arrows.HasPicture() || !ReadInfo(info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE)) return;
  const bool enabled = !(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
  const bool horizontal = IsHorizontal();
  const TRect bar = TRect(info.rcScrollBar).MovedTo({});
  if (bar.Width() > GetWidth() || bar.Height() > GetHeight()) return;
  FLength = horizontal ? bar.Width() : bar.Height();

  auto bitmap = New<TBitmap>(bar.Width(), bar.Height(), pf24bit);
  const HDC dc = bitmap->GetCanvas().GetHandle();
  FillSolidRect(dc, bitmap->GetBounds(), skin.FaceColor());
  const int arrow = FLength < 2 * FArrowSize ? FLength / 2 : FArrowSize;
  const int across = horizontal ? bar.Height() : bar.Width();
  const int thickness = BarThickness(arrows.Bitmap->GetHeight());
  // Arrows and thumb lie along the bar's leading edge, as thick as the skin's arrows.
  const auto cell = [&](int from, int to) {
    return horizontal ? TRect(from, 0, to, thickness) : TRect(0, from, thickness, to);
  };
  const TRect first = cell(0, arrow);
  const TRect second = cell(FLength - arrow, FLength);
  const TRect track = horizontal ? TRect(arrow, 0, bar.Width() - arrow, across)
                                 : TRect(0, arrow, across, bar.Height() - arrow);
  const TDataSkinObject& trackSkin = horizontal ? skin.HorzScroll : skin.VertScroll;
  if (trackSkin.HasPicture()) {
    DrawSkinRect(dc, track, {*trackSkin.Bitmap, kTrackFrames, enabled ? 1 : kTrackDisabled},
                 trackSkin.Margins(), trackSkin.Tile, trackSkin.Trans);
  }
  const auto arrowFrame = [&](int base, int part) {
    if (HotPart != part) return base;
    return base + (FPressed ? 1 : 3);
  };
  DrawFrameStretched(
      dc, first,
      {*arrows.Bitmap, kArrowFrames, arrowFrame(horizontal ? kLeftArrow : kUpArrow, kFirstArrow)},
      true);
  DrawFrameStretched(dc, second,
                     {*arrows.Bitmap, kArrowFrames,
                      arrowFrame(horizontal ? kRightArrow : kDownArrow, kSecondArrow)},
                     true);

  // The thumb, which follows the cursor while it is dragged.
  FThumbStart = info.xyThumbTop;
  FThumbEnd = info.xyThumbBottom;
  if (FPressed && HotPart == kThumb) {
    TPoint cursor;
    ::GetCursorPos(cursor.Native());
    ::ScreenToClient(GetHandle(), cursor.Native());
    const int thumb = FThumbEnd - FThumbStart;
    FThumbStart = std::clamp(FPressThumbStart + Along(cursor) - FPressAt, arrow,
                             std::max(arrow, FLength - arrow - thumb));
    FThumbEnd = FThumbStart + thumb;
  }
  const TDataSkinObject& thumbSkin = horizontal ? skin.HorzScrollThumb : skin.VertScrollThumb;
  if (enabled && FThumbStart >= 0 && FThumbEnd <= FLength && FThumbEnd > FThumbStart &&
      thumbSkin.HasPicture()) {
    const TRect thumb = cell(FThumbStart, FThumbEnd);
    const int frame = HotPart == kThumb ? (FPressed ? 2 : 3) : 1;
    DrawSkinRect(dc, thumb, {*thumbSkin.Bitmap, std::max(thumbSkin.Frame, 1), frame},
                 thumbSkin.Margins(), thumbSkin.Tile, thumbSkin.Trans);
    const int size = arrows.Bitmap->GetHeight();
    const int length = FThumbEnd - FThumbStart;
    if (size < length + kCloseEnough) {
      const int grip = (horizontal ? kHorizontalGrip : kVerticalGrip) +
                       (HotPart == kThumb ? (FPressed ? 1 : 2) : 0);
      const int at = FThumbStart + (length - size) / 2;
      const TRect place = horizontal
                              ? TRect::FromBounds({at, (thickness - size) / 2}, {size, size})
                              : TRect::FromBounds({(thickness - size) / 2, at}, {size, size});
      DrawFrameStretched(dc, place, {*arrows.Bitmap, kArrowFrames, grip}, true);
    }
  }
  if (FKind == TKind::Control) {
    ::StretchBlt(GetCanvas().GetHandle(), 0, 0, GetClientWidth(), GetClientHeight(), dc, 0, 0,
                 bar.Width(), bar.Height(), SRCCOPY);
  } else {
    ::BitBlt(GetCanvas().GetHandle(), 0, 0, bar.Width(), bar.Height(), dc, 0, 0, SRCCOPY);
  }
}

void TSkinListView::AttachScroll(TWinSkinForm& formSkin, TSkinData& skinData) {
  Inherited::AttachScroll(formSkin, skinData);
  const auto header = reinterpret_cast<HWND>(::SendMessageW(FHandle, LVM_GETHEADER, 0, 0));
  if (!header) return;
  FHeader = NewIn<TSkinHeader>(FControl ? static_cast<TComponent*>(FControl) : this);
  FHeader->AttachWindow(header, skinData, formSkin);
}

void TSkinScrollbar::AttachScroll(TWinSkinForm& formSkin, TSkinData& skinData) {
  FFormSkin = &formSkin;
  FSkinData = &skinData;
  FControl = dynamic_cast<TControl*>(GetOwner());
  auto* windowed = dynamic_cast<TWinControl*>(FControl);
  if (!windowed || !windowed->GetParent()) return;
  FHandle = windowed->GetHandle();
  FBorder = LowerCase(GetEnumPropText(FControl, L"BorderStyle")) != L"bsnone" &&
            FControl->ClassName() != L"TImageScrollBox" && FVariant != 1;
  if (HasPropByName(FControl, L"FixedColor") && GetOrdPropByName(FControl, L"FixedColor") != -1) {
    FSavedColor = static_cast<TColor>(GetOrdPropByName(FControl, L"FixedColor"));
    FRecolour = true;
    SetFixedColor(FControl, FaceColor());
  }
  for (auto [overlay, kind] : {std::pair(&FHorizontal, TWScrollbar::TKind::Horizontal),
                               std::pair(&FVertical, TWScrollbar::TKind::Vertical)}) {
    *overlay = NewIn<TWScrollbar>(this);
    (*overlay)->Serve(skinData, FHandle, kind);
    (*overlay)->SetColor(FaceColor());
    (*overlay)->SetParent(windowed->GetParent());
    (*overlay)->SetEnabled(FControl->GetEnabled());
    (*overlay)->UpdatePosition();
    if (!FControl->GetVisible()) (*overlay)->Hide();
  }
  formSkin.RegisterControlSkin(this);
  HookControl();
  FState = kAttached;
}

TWScrollbar* TSkinScrollbar::GetOverlay(TWScrollbar::TKind kind) const {
  return kind == TWScrollbar::TKind::Horizontal ? FHorizontal : FVertical;
}

void TSkinScrollbar::PlaceOverlays() {
  for (TWScrollbar* overlay : {FHorizontal, FVertical}) {
    if (overlay) overlay->UpdatePosition();
  }
}

void TSkinScrollbar::PaintBorder(HDC dc) const {
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  TRect frame = window.MovedTo({});
  const UniqueBrush shadow(
      ::CreateSolidBrush(ColorToRGB(FSkinData->GetSkin().Colors[SkinColor::ButtonShadow])));
  ::FrameRect(dc, frame.Native(), shadow.get());
  frame = frame.Inflated(-1, -1);
  const UniqueBrush face(::CreateSolidBrush(ColorToRGB(FaceColor())));
  ::FrameRect(dc, frame.Native(), face.get());
}

bool TSkinScrollbar::BeforeMessage(TMessage& message) {
  if (message.Msg == WM_NCPAINT && FBorder) {
    CallDefault(message);
    PaintBorder(WindowDC(FHandle));
    return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinScrollbar::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
      return PlaceOverlays();
    case WM_HSCROLL:
    case WM_VSCROLL:
    case CN_HSCROLL:
    case CN_VSCROLL: {
      TWScrollbar* overlay =
          message.Msg == WM_HSCROLL || message.Msg == CN_HSCROLL ? FHorizontal : FVertical;
      if (!overlay) return;
      overlay->HotPart = message.WParamLo() == SB_ENDSCROLL ? -1 : message.WParamLo();
      overlay->Invalidate();
      return;
    }
    case WM_MOUSEWHEEL:
      for (TWScrollbar* overlay : {FHorizontal, FVertical}) {
        if (overlay && overlay->GetVisible()) overlay->Invalidate();
      }
      return;
    case CM_VISIBLECHANGED:
      if (message.WParam) return PlaceOverlays();
      for (TWScrollbar* overlay : {FHorizontal, FVertical}) {
        if (overlay) overlay->Hide();
      }
      return;
    case CM_ENABLEDCHANGED:
      for (TWScrollbar* overlay : {FHorizontal, FVertical}) {
        if (overlay) overlay->SetEnabled(FControl->GetEnabled());
      }
      return;
    case CM_RECREATEWND:
      // The new window gets a skin of its own, once it exists.
      if (FControl && FFormSkin) {
        ::PostMessageW(FFormSkin->GetHandle(), WM_SKINRESKINCONTROL,
                       reinterpret_cast<WPARAM>(FHandle), 0);
      }
      break;
    case WM_SKINPAINTFRAME:
      if (message.LParam != kSkinSignature) break;
      if (message.WParam) PaintBorder(reinterpret_cast<HDC>(message.WParam));
      message.Result = kSkinSignature;
      return;
  }
  Inherited::AfterMessage(message);
}

void TSkinScrollbar::PaintSkin(HDC dc, const TRect& rect) {
  const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
  for (auto [overlay, bit] :
       {std::pair(FHorizontal, WS_HSCROLL), std::pair(FVertical, WS_VSCROLL)}) {
    if (!overlay) continue;
    if (overlay->GetVisible()) {
      overlay->Invalidate();
    } else if (style & bit) {
      overlay->UpdatePosition();
    }
  }
  if (FHorizontal && FVertical && FHorizontal->GetVisible() && FVertical->GetVisible()) {
    // The corner between the two bars, in the control's window.
    TRect window;
    ::GetWindowRect(FHandle, window.Native());
    const TRect vertical = FVertical->GetBoundsRect();
    const TRect horizontal = FHorizontal->GetBoundsRect();
    TPoint origin = window.TopLeft();
    ::ScreenToClient(::GetParent(FHandle), origin.Native());
    const TRect corner = TRect(vertical.Left, horizontal.Top, vertical.Right, horizontal.Bottom)
                             .Moved(-origin.X, -origin.Y);
    FillBackground(dc, corner);
  }
  if (FBorder) PaintBorder(dc);
}

void TSkinScrollbar::SkinChanged() {
  if (FRecolour) SetFixedColor(FControl, FaceColor());
  Inherited::SkinChanged();
}

// FixedColor goes back once; the overlays go unless the window went first.
void TSkinScrollbar::Restore() {
  if (FRecolour && FControl) {
    SetFixedColor(FControl, FSavedColor);
    FRecolour = false;
  }
  Inherited::Restore();
  if (FState == kWindowDestroyed) return;
  for (TWScrollbar** overlay : {&FHorizontal, &FVertical}) {
    if (*overlay) (*overlay)->Free();
    *overlay = nullptr;
  }
}

TROVANA_DEFINE_CLASS(TSkinScControl)

void TSkinScControl::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  FFormSkin = &formSkin;
  FSkinData = &skinData;
  FControl = dynamic_cast<TControl*>(GetOwner());
  auto* windowed = dynamic_cast<TWinControl*>(FControl);
  if (!windowed || !windowed->GetParent()) return;
  FHandle = windowed->GetHandle();
  const bool vertical = LowerCase(GetEnumPropText(FControl, L"Kind")) != L"sbhorizontal";
  FOverlay = NewIn<TWScrollbar>(this);
  FOverlay->Serve(skinData, FHandle, TWScrollbar::TKind::Control, vertical);
  FOverlay->SetShowHint(FControl->GetShowHint());
  FOverlay->SetHint(FControl->GetHint());
  FOverlay->SetParent(windowed->GetParent());
  FOverlay->UpdatePosition();
  if (!FControl->GetVisible()) FOverlay->Hide();
  formSkin.RegisterControlSkin(this);
  HookControl();
  FState = kAttached;
}

void TSkinScControl::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_WINDOWPOSCHANGED:
    case WM_NCPAINT:
      if (FOverlay) FOverlay->UpdatePosition();
      break;
    case SBM_SETSCROLLINFO:
    case CN_VSCROLL:
    case CN_HSCROLL:
      if (FOverlay) FOverlay->Invalidate();
      break;
    case CM_VISIBLECHANGED:
      if (!FOverlay) break;
      if (message.WParam) {
        FOverlay->UpdatePosition();
      } else {
        FOverlay->Hide();
      }
      return;
  }
  Inherited::AfterMessage(message);
}

void TSkinScControl::PaintSkin(HDC, const TRect&) {
  if (FOverlay) FOverlay->Invalidate();
}

void TSkinScControl::Restore() {
  Inherited::Restore();
  if (FState == kWindowDestroyed || !FOverlay) return;
  FOverlay->Free();
  FOverlay = nullptr;
}

TROVANA_DEFINE_CLASS(TSkinScrollbarH)

void TSkinScrollbarH::AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) {
  TWinControl* parent = FindControlObject(::GetParent(handle));
  for (auto [overlay, kind] : {std::pair(&FHorizontal, TWScrollbar::TKind::Horizontal),
                               std::pair(&FVertical, TWScrollbar::TKind::Vertical)}) {
    *overlay = NewIn<TWScrollbar>(this);
    (*overlay)->Serve(skinData, handle, kind);
    (*overlay)->SetColor(skinData.FaceColor());
    if (parent) {
      (*overlay)->SetParent(parent);
    } else {
      (*overlay)->SetParentWindow(::GetParent(handle));
    }
  }
  Inherited::AttachWindow(handle, skinData, formSkin);
  PlaceOverlays();
}

void TSkinScrollbarH::PlaceOverlays() {
  for (TWScrollbar* overlay : {FHorizontal, FVertical}) {
    if (overlay) overlay->UpdatePosition();
  }
}

void TSkinScrollbarH::AfterMessage(TMessage& message) {
  if (!::IsWindowVisible(FHandle) && FVertical) FVertical->Hide();
  switch (message.Msg) {
    case WM_SIZE:
    case WM_NCPAINT:
      PlaceOverlays();
      return;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      TWScrollbar* overlay = message.Msg == WM_HSCROLL ? FHorizontal : FVertical;
      if (!overlay) return;
      overlay->HotPart = message.WParamLo() == SB_ENDSCROLL ? -1 : message.WParamLo();
      overlay->Invalidate();
      return;
    }
  }
  Inherited::AfterMessage(message);
}

void TSkinScrollbarH::PaintSkin(HDC dc, const TRect&) {
  for (TWScrollbar* overlay : {FHorizontal, FVertical}) {
    if (overlay && overlay->GetVisible()) overlay->Invalidate();
  }
  if (!(FHorizontal && FVertical && FHorizontal->GetVisible() && FVertical->GetVisible())) return;
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  TPoint origin = window.TopLeft();
  ::ScreenToClient(::GetParent(FHandle), origin.Native());
  const TRect vertical = FVertical->GetBoundsRect();
  const TRect horizontal = FHorizontal->GetBoundsRect();
  FillBackground(dc, TRect(vertical.Left, horizontal.Top, vertical.Right + 2, horizontal.Bottom + 2)
                         .Moved(-origin.X, -origin.Y));
}

void TSkinScrollbarH::Restore() {
  Inherited::Restore();
  if (FState == kWindowDestroyed) return;
  for (TWScrollbar** overlay : {&FHorizontal, &FVertical}) {
    if (*overlay) (*overlay)->Free();
    *overlay = nullptr;
  }
}

}  // namespace trovana::winskin
