#include "trovana/skin/window/controls/edit_skins.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/window/controls/range_skins.h"
#include "trovana/skin/window/controls/scroll_skins.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

constexpr UINT CN_COMMAND = 0xBD11;
constexpr UINT CM_MOUSELEAVE = 0xB014;
constexpr int kNormal = 1;
constexpr int kPressed = 2;
constexpr int kDisabled = 3;
constexpr int kHot = 4;
constexpr int kThinStyle = 1;
constexpr int kWholeStyle = 2;

bool HasBorder(HWND window) {
  TRect outer, client;
  ::GetWindowRect(window, outer.Native());
  ::GetClientRect(window, client.Native());
  return client.Width() < outer.Width() && client.Height() < outer.Height();
}

HWND FirstChild(HWND window) { return ::GetWindow(window, GW_CHILD); }

}  // namespace

TROVANA_DEFINE_CLASS(TSkinEdit)
TROVANA_DEFINE_CLASS(TSkinComBox)

void PaintSunkenFrame(HDC dc, HWND window, const TSkinData& skinData, int whiteLines) {
  if (!HasBorder(window)) return;
  TRect outer;
  ::GetWindowRect(window, outer.Native());
  TRect frame = outer.MovedTo({});
  const UniqueBrush shadow(
      ::CreateSolidBrush(ColorToRGB(skinData.GetSkin().Colors[SkinColor::ButtonShadow])));
  ::FrameRect(dc, frame.Native(), shadow.get());
  for (int line = 0; line < whiteLines; ++line) {
    frame = frame.Inflated(-1, -1);
    ::FrameRect(dc, frame.Native(), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
}

void TSkinEdit::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      return PaintFrame(reinterpret_cast<HDC>(message.WParam));
    case WM_PRINT:
      return PaintPrinted(reinterpret_cast<HDC>(message.WParam));
    case WM_SKINPAINTCLIENT:
      if (message.LParam != kSkinSignature) break;
      if (message.WParam) {
        TMessage paint{.Msg = WM_PAINT, .WParam = message.WParam};
        CallDefault(paint);
      }
      message.Result = kSkinSignature;
      return;
  }
  Inherited::AfterMessage(message);
}

void TSkinEdit::PaintSkin(HDC dc, const TRect& rect) {
  if (FSkinData->GetSkinControls().Contains(xcSpin) && !FUpDown) {
    for (HWND child = FirstChild(FHandle); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[64] = {};
      ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
      const std::wstring lower = LowerCase(name);
      if (lower != L"msctls_updown32" && lower.find(L"spin") == lower.npos &&
          lower.find(L"updown") == lower.npos) {
        continue;
      }
      FUpDown = NewIn<TSkinUpDown>(FControl ? static_cast<TComponent*>(FControl) : this);
      FUpDown->InsideEdit = true;
      FUpDown->AttachWindow(child, *FSkinData, *FFormSkin);
      break;
    }
  }
  PaintSunkenFrame(dc, FHandle, *FSkinData, 2);
}

void TSkinEdit::PaintPrinted(HDC dc) const {
  TRect outer, client;
  ::GetWindowRect(FHandle, outer.Native());
  ::GetClientRect(FHandle, client.Native());
  if (outer.Width() - client.Width() < 2 || outer.Height() - client.Height() < 2) return;
  TRect frame = outer.MovedTo({});
  const UniqueBrush shadow(
      ::CreateSolidBrush(ColorToRGB(FSkinData->GetSkin().Colors[SkinColor::ButtonShadow])));
  ::FrameRect(dc, frame.Native(), shadow.get());
  frame = frame.Inflated(-1, -1);
  ::FrameRect(dc, frame.Native(), static_cast<HBRUSH>(::GetCurrentObject(dc, OBJ_BRUSH)));
}

void TSkinComBox::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  if (GetState() == kAttached) return;
  Inherited::AttachControl(formSkin, skinData, recolour);
  HookParts(true);
}

void TSkinComBox::AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) {
  Inherited::AttachWindow(handle, skinData, formSkin);
  HookParts(false);
}

// The edit part of a drop-down combo box tells the skin of presses; the list of a simple one gets
// skinned scroll bars.
void TSkinComBox::HookParts(bool withListScrollBars) {
  const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
  const bool simple = (style & CBS_SIMPLE) && !(style & CBS_DROPDOWN);
  if (!simple) {
    if (::IsWindowUnicode(FHandle)) return;
    FEditPart = FirstChild(FHandle);
    if (!FEditPart) return;
    FEditThunk.Bind({this, &Self::EditPartProc});
    FOldEditProc = FEditThunk.Install(FEditPart);
    return;
  }
  COMBOBOXINFO info{.cbSize = sizeof info};
  if (!withListScrollBars || !::GetComboBoxInfo(FHandle, &info) || !info.hwndList) return;
  const auto listStyle = ::GetWindowLongPtrW(info.hwndList, GWL_STYLE);
  if (!(listStyle & WS_CHILD) || (listStyle & WS_POPUP)) return;
  auto* bars = NewIn<TSkinScrollbarH>(FControl ? static_cast<TComponent*>(FControl) : this);
  bars->AttachWindow(info.hwndList, *FSkinData, *FFormSkin);
  FListScrollBars = bars;
}

void TSkinComBox::EditPartProc(TMessage& message) {
  message.Result =
      ::CallWindowProcW(FOldEditProc, FEditPart, message.Msg, message.WParam, message.LParam);
  if (message.Msg == WM_PAINT) return PaintFrame(nullptr);
  FollowPress(message.Msg);
}

// The button looks pressed while the left button is down on the control.
bool TSkinComBox::FollowPress(UINT message) {
  if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK && message != WM_LBUTTONUP)
    return false;
  FPressed = message != WM_LBUTTONUP;
  Repaint();
  return true;
}

void TSkinComBox::UnhookEditPart() { FEditThunk.Uninstall(FEditPart, FOldEditProc); }

void TSkinComBox::Restore() {
  Inherited::Restore();
  UnhookEditPart();
  if (TSkinControl* bars = FListScrollBars.get()) {
    bars->Restore();
    bars->Free();
  }
}

void TSkinComBox::Destroy() {
  UnhookEditPart();
  Inherited::Destroy();
}

int TSkinComBox::ButtonFrame() const {
  if (::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED) return kDisabled;
  if (FPressed) return kPressed;
  if (::GetFocus() == FHandle || ::GetFocus() == FirstChild(FHandle) || FHot) return kHot;
  return kNormal;
}

void TSkinComBox::AfterMessage(TMessage& message) {
  if (FollowPress(message.Msg)) return;
  switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return;
    case WM_MOUSEMOVE: {
      const TPoint point(static_cast<short>(LOWORD(message.LParam)),
                         static_cast<short>(HIWORD(message.LParam)));
      const bool enabled = !(::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED);
      const bool over = enabled && FButtonRect.Contains(point);
      if (over != FHot) {
        FHot = over;
        Repaint();
      }
      TrackMouseLeave(FHandle);
      return;
    }
    case WM_DRAWITEM:
      return Repaint();
    case WM_NCPAINT:
      // Repainting the whole control here would have it paint its frame again, without end.
      return PaintFrame(nullptr);
    case WM_MOUSELEAVE:
    case CM_MOUSELEAVE:
      if (!FHot) return;
      FHot = false;
      return Repaint();
    case CN_COMMAND:
      if (HIWORD(message.WParam) == CBN_DROPDOWN) FDroppedDown = true;
      if (HIWORD(message.WParam) == CBN_CLOSEUP) {
        FDroppedDown = false;
        FPressed = false;
        Repaint();
      }
      return;
  }
  Inherited::AfterMessage(message);
}

void TSkinComBox::PaintSkin(HDC dc, const TRect& rect) {
  const Skin& skin = FSkinData->GetSkin();
  const TDataSkinBorder& button = skin.ComboButton;
  if (!button.HasPicture()) return;
  COMBOBOXINFO info{.cbSize = sizeof info};
  if (::GetComboBoxInfo(FHandle, &info) && (info.stateButton & STATE_SYSTEM_INVISIBLE)) return;
  const auto exStyle = ::GetWindowLongPtrW(FHandle, GWL_EXSTYLE);
  const bool leftButton = exStyle & WS_EX_LEFTSCROLLBAR;
  const int state = ButtonFrame();
  const int width = ::GetSystemMetrics(SM_CXHSCROLL);
  const int frames = std::max(button.Frame, 1);

  if (Flat) {
    PaintSunkenFrame(dc, FHandle, *FSkinData, 1);
    if (const HWND edit = FirstChild(FHandle)) {
      TRect area;
      ::GetWindowRect(edit, area.Native());
      TPoint origin = area.TopLeft();
      ::ScreenToClient(FHandle, origin.Native());
      area = area.MovedTo(origin);
      FillBackground(dc, area);
      const TDataSkinObject& arrow = skin.ComboxArrow;
      if (arrow.HasPicture())
        DrawStretchedFrame(dc, area, *arrow.Bitmap, std::max(arrow.Frame, 1), state);
    }
    return;
  }
  if (button.Style == kWholeStyle) {
    const TDataSkinObject& whole =
        leftButton ? static_cast<const TDataSkinObject&>(skin.SunkEdge) : button;
    FButtonRect = leftButton ? TRect(0, 0, width + 2, rect.Height())
                             : TRect(rect.Width() - width - 2, 0, rect.Width(), rect.Height());
    // The text area keeps what the control drew there.
    const TRect text = leftButton ? TRect(width + 4, 2, rect.Width() - 2, rect.Height() - 2)
                                  : TRect(2, 2, rect.Width() - width - 4, rect.Height() - 2);
    const int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, text.Left, text.Top, text.Right, text.Bottom);
    DrawSkinObject(dc, rect, std::max(whole.Frame, 1), state, whole);
    ::RestoreDC(dc, saved);
    return;
  }
  if (button.Style == kThinStyle) return PaintThinLook(dc, rect, leftButton, state);
  const TRect text = leftButton ? TRect(width + 4, 2, rect.Width() - 2, rect.Height() - 2)
                                : TRect(2, 2, rect.Width() - width - 4, rect.Height() - 2);
  FButtonRect = leftButton ? TRect(0, 0, width + 2, rect.Height())
                           : TRect(rect.Width() - width - 2, 0, rect.Width(), rect.Height());
  const int saved = ::SaveDC(dc);
  ::ExcludeClipRect(dc, text.Left, text.Top, text.Right, text.Bottom);
  DrawSkinObject(dc, rect, std::max(skin.SunkEdge.Frame, 1), state, skin.SunkEdge);
  DrawStretchedFrame(dc, FButtonRect, leftButton ? *button.Bitmap2 : *button.Bitmap, frames, state);
  if (skin.ExtraImages.HasPicture()) {
    const TRect glyph =
        leftButton ? FButtonRect.Inset({2, 0, 0, 0}) : FButtonRect.Inset({0, 0, 2, 0});
    DrawFrameCentered(dc, glyph, skin.ExtraImages.FrameAt(state), true);
  }
  ::RestoreDC(dc, saved);
}

// A line in the device context's brush inside the shadow, the thumb-wide cell at the button side
// filled with it, and the button picture at its own width in that cell.
void TSkinComBox::PaintThinLook(HDC dc, const TRect& rect, bool leftButton, int state) {
  const TDataSkinBorder& button = FSkinData->GetSkin().ComboButton;
  const auto brush = static_cast<HBRUSH>(::GetCurrentObject(dc, OBJ_BRUSH));
  const TRect inner = rect.Inflated(-1, -1);
  ::FrameRect(dc, inner.Native(), brush);
  const TRect inside = inner.Inflated(-1, -1);
  const int thumb = ::GetSystemMetrics(SM_CYVTHUMB);
  const TRect cell = leftButton
                         ? TRect(inside.Left, inside.Top, inside.Left + thumb, inside.Bottom)
                         : TRect(inside.Right - thumb, inside.Top, inside.Right, inside.Bottom);
  ::FillRect(dc, cell.Native(), brush);
  const UniqueBrush shadow(
      ::CreateSolidBrush(ColorToRGB(FSkinData->GetSkin().Colors[SkinColor::ButtonShadow])));
  ::FrameRect(dc, rect.Native(), shadow.get());

  const int frames = std::max(button.Frame, 1);
  const int width = button.Bitmap->GetWidth() / frames;
  const int pictureHeight = button.Bitmap->GetHeight();
  const int height =
      pictureHeight < thumb ? std::min(pictureHeight, inside.Height()) : inside.Height();
  FButtonRect = leftButton ? TRect::FromBounds(inside.TopLeft(), {width, height})
                           : TRect::FromBounds({inside.Right - width, inside.Top}, {width, height});
  DrawStretchedFrame(dc, FButtonRect, *button.Bitmap, frames, state);
}

namespace {

constexpr int kArrowGap = 4;
constexpr int kLeftArrowGap = 2;

}  // namespace

TROVANA_DEFINE_CLASS(TArrowButton)
TROVANA_DEFINE_CLASS(TSkinDateTime)

void TArrowButton::Create(TComponent* owner) {
  Inherited::Create(owner);
  FButtonWidth = ::GetSystemMetrics(SM_CXHSCROLL);
  SetTabStop(false);
}

void TArrowButton::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (FPicker) params.WndParent = FPicker->GetHandle();
}

void TArrowButton::Serve(TSkinDateTime& skin, TWinControl& picker) {
  FSkin = &skin;
  FPicker = &picker;
  SetParentWindow(picker.GetHandle());
}

void TArrowButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      if (FPicker && FPicker->GetEnabled()) {
        FHot = message.Msg == CM_MOUSEENTER;
        Invalidate();
      }
      break;
    case WM_LBUTTONDOWN: {
      Inherited::Dispatch(message);
      if (!FPicker) return;
      // A click on the picker's own button, under this one.
      const LPARAM point = MAKELPARAM(static_cast<short>(LOWORD(message.LParam)) + GetLeft(),
                                      static_cast<short>(HIWORD(message.LParam)) + GetTop());
      ::PostMessageW(FPicker->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
      ::PostMessageW(FPicker->GetHandle(), WM_LBUTTONUP, 0, point);
      Invalidate();
      return;
    }
    case WM_LBUTTONUP:
      Inherited::Dispatch(message);
      if (FPicker) FPicker->SetFocus();
      return;
  }
  Inherited::Dispatch(message);
}

void TArrowButton::Paint() {
  TCanvas& canvas = GetCanvas();
  if (!FSkin) return;
  const Skin& skin = FSkin->GetSkinData().GetSkin();
  canvas.GetBrush().SetColor(skin.FaceColor());
  canvas.FillRect(GetClientRect());
  const TDataSkinObject& arrow = skin.ComboxArrow;
  if (!arrow.HasPicture()) return;
  const int frames = std::max(arrow.Frame, 1);
  DrawFrameStretched(canvas.GetHandle(), {0, 0, FButtonWidth, GetClientHeight()},
                     {*arrow.Bitmap, frames, FHot ? kHot : kNormal}, true);
}

void TSkinDateTime::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  if (FArrow) return;
  Inherited::AttachControl(formSkin, skinData, recolour);
  auto* picker = dynamic_cast<TWinControl*>(FControl);
  if (!picker) return;
  FArrow = NewIn<TArrowButton>(this);
  FArrow->Serve(*this, *picker);
  PlaceArrow(picker->GetWidth());
  const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
  ::SetWindowLongPtrW(FHandle, GWL_STYLE, style | WS_CLIPCHILDREN);
  FArrow->Show();
}

void TSkinDateTime::PlaceArrow(int width) {
  if (!FArrow || !FControl) return;
  const bool leftButton = ::GetWindowLongPtrW(FHandle, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR;
  const int buttonWidth = FArrow->GetButtonWidth();
  const int left = leftButton ? kLeftArrowGap : width - buttonWidth - kArrowGap;
  FArrow->SetBounds(left, 0, buttonWidth, FControl->GetHeight() - kArrowGap);
}

void TSkinDateTime::AfterMessage(TMessage& message) {
  if (message.Msg == WM_SIZE && FArrow) return FArrow->Invalidate();
  Inherited::AfterMessage(message);
}

void TSkinDateTime::PaintSkin(HDC dc, const TRect& rect) {
  PlaceArrow(rect.Width());
  PaintSunkenFrame(dc, FHandle, *FSkinData, 1);
}

}  // namespace trovana::winskin
