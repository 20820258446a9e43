#include "trovana/skin/window/controls/button_skin.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"

namespace trovana::winskin {
namespace {

constexpr UINT CM_DIALOGKEY = 0xB005;
constexpr UINT CM_FOCUSCHANGED = 0xB007;
// Buttons with this tag show their parent's background.
constexpr intptr_t kParentBackgroundTag = 5555;
constexpr int kCaptionInset = 2;
constexpr int kFocusGap = 2;
constexpr UINT_PTR kButtonTimer = 1;

bool IsTransparent(const TControl* control, const TSkinData& skinData) {
  return (control && control->GetTag() == kParentBackgroundTag) ||
         skinData.GetOptions().Contains(xoTransparent);
}

}  // namespace

TROVANA_DEFINE_CLASS(TSkinButton)

void TSkinButton::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  Inherited::AttachControl(formSkin, skinData, recolour);
  const std::wstring name = LowerCase(FControl ? FControl->ClassName() : L"");
  // These draw and click by themselves.
  FVariant = name.starts_with(L"trz") || name.starts_with(L"tel") ? 1 : 0;
  FTransparent = IsTransparent(FControl, skinData);
}

void TSkinButton::AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) {
  Inherited::AttachWindow(handle, skinData, formSkin);
  FTransparent = IsTransparent(nullptr, skinData);
}

int TSkinButton::FaceFrame() const {
  const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
  if (style & WS_DISABLED) return kDisabled;
  if (FPressed) return kPressed;
  if (FHot) return kHot;
  if (::GetFocus() == FHandle || LowerCase(GetEnumPropText(FControl, L"Default")) == L"true")
    return kFocused;
  return kNormal;
}

bool TSkinButton::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // Without the picture the button paints itself, or it would not be seen at all.
      if (!FSkinData->GetSkin().Buttons.HasPicture()) return true;
      PaintClient(message);
      return false;
    case WM_ERASEBKGND:
      message.Result = 1;
      return false;
    case WM_TIMER:
      ::KillTimer(FHandle, kButtonTimer);
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (::GetFocus() != FHandle) {
        // The control that loses the focus raises its OnExit, whose handler may free the form.
        const Link alive(this);
        ::SetFocus(FHandle);
        if (!alive) return false;
      }
      FPressed = true;
      PaintFrame(nullptr);
      if (FVariant == 0 && FControl) SimulateMouseDown(message);
      return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinButton::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SETTEXT:
      return PaintFrame(nullptr);
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (message.WParam != VK_SPACE) return;
      FPressed = message.Msg == WM_KEYDOWN;
      return PaintFrame(nullptr);
    case WM_MOUSEMOVE: {
      if (!(::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED) && !FHot) {
        FHot = true;
        PaintFrame(nullptr);
      }
      TrackMouseLeave(FHandle);
      return;
    }
    case WM_LBUTTONUP:
      if (!FPressed) return;
      FPressed = false;
      PaintFrame(nullptr);
      return Click();
    case WM_MOUSELEAVE:
      FHot = FPressed = false;
      return PaintFrame(nullptr);
    case CM_DIALOGKEY:
    case CM_FOCUSCHANGED:
      return Repaint();
  }
  Inherited::AfterMessage(message);
}

// The button's own handler never saw the press, so the click is delivered here.
void TSkinButton::Click() {
  if (FControl) return FControl->Click();
  wchar_t name[16] = {};
  ::GetClassNameW(FHandle, name, static_cast<int>(std::size(name)));
  const WPARAM id =
      LowerCase(name) == L"tbutton" ? 0 : static_cast<WPARAM>(::GetDlgCtrlID(FHandle));
  ::PostMessageW(::GetParent(FHandle), WM_COMMAND, id, reinterpret_cast<LPARAM>(FHandle));
}

void TSkinButton::PaintSkin(HDC dc, const TRect& rect) {
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  if (!face.HasPicture()) return;
  FCaption = ReadCaption();
  FMultiLine = LowerCase(GetEnumPropText(FControl, L"MultiLine")) == L"true";
  const int frame = FaceFrame();

  TCanvas& canvas = PaintFace(rect, frame);
  const HDC target = canvas.GetHandle();
  const TRect bounds = FBitmap->GetBounds();

  HGDIOBJ windowFont = nullptr;
  if (FControl) {
    canvas.SetFont(FControl->GetFont());
  } else {
    windowFont =
        ::SelectObject(target, reinterpret_cast<HFONT>(::SendMessageW(FHandle, WM_GETFONT, 0, 0)));
  }
  ::SetTextColor(target, ColorToRGB(CaptionColor(frame, true)));
  DrawCaption(target, bounds, DT_CENTER);
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), target, 0, 0, SRCCOPY);
  if (windowFont) ::SelectObject(target, windowFont);
}

TColor TSkinButton::CaptionColor(int frame, bool normalEverywhere) const {
  const TDataSkinButton& buttons = FSkinData->GetSkin().Buttons;
  TColor color = FControl ? FControl->GetFont().GetColor() : TextColor();
  if (buttons.NormalColour2 && (normalEverywhere || frame == kNormal))
    color = *buttons.NormalColour2;
  if (frame == kHot && buttons.MouseOverColour2) color = *buttons.MouseOverColour2;
  if (frame == kPressed && buttons.PressedColour2) color = *buttons.PressedColour2;
  if (frame == kDisabled) color = clBtnShadow;
  return color;
}

TCanvas& TSkinButton::PaintFace(const TRect& rect, int frame, bool withFace) {
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  FBitmap->SetPixelFormat(pf24bit);
  FBitmap->SetSize(rect.Width(), rect.Height());
  TCanvas& canvas = FBitmap->GetCanvas();
  if (FTransparent && FControl) {
    PaintParentBackground(*FControl, canvas.GetHandle());
  } else {
    FillBackground(canvas.GetHandle(), FBitmap->GetBounds());
  }
  if (withFace) DrawSkinObject(canvas.GetHandle(), FBitmap->GetBounds(), face.Frame, frame, face);
  return canvas;
}

void TSkinButton::DrawCaption(HDC dc, const TRect& rect, UINT alignment) {
  if (const size_t bars = FCaption.find(L"||"); bars != FCaption.npos)
    FCaption.replace(bars, 2, L"\r\n");
  TRect text = rect.Inflated(-kCaptionInset, -kCaptionInset);
  ::SetBkMode(dc, TRANSPARENT);
  const UINT flags = DT_EXPANDTABS | DT_WORDBREAK | alignment;
  DrawTextWide(dc, FCaption, text, flags | DT_CALCRECT | DT_NOCLIP);
  text = text.MovedTo({});
  const int down = (rect.Height() - text.Height()) / 2 - 1;
  if (alignment == DT_CENTER) {
    text = text.MovedTo({(rect.Width() - text.Width()) / 2, down});
  } else {
    text = {rect.Left, text.Top + down, rect.Right, text.Bottom + down};
  }
  DrawTextWide(dc, FCaption, text, TextFlags(DT_WORDBREAK | DT_EXPANDTABS | alignment));
  ::SetBkMode(dc, OPAQUE);
  if (::GetFocus() == FHandle && !FSkinData->GetOptions().Contains(xoNoFocusRect)) {
    const TRect focus = text.Inflated(kFocusGap, kFocusGap);
    ::DrawFocusRect(dc, focus.Native());
  }
}

}  // namespace trovana::winskin
