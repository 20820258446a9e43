#include "trovana/skin/window/controls/control_skin.h"

#include <optional>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

constexpr UINT CM_ENABLEDCHANGED = 0xB00C;
constexpr UINT CM_MOUSELEAVE = 0xB014;

}  // namespace

TROVANA_DEFINE_CLASS(TSkinControl)

void TSkinControl::Destroy() {
  FControlHook.Remove(FControl);
  FOldWindowProc = nullptr;
  FThunk.Uninstall(FHandle, FOldWndProc);
  if (FFormSkin) FFormSkin->UnregisterControlSkin(this);
  Inherited::Destroy();
}

void TSkinControl::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  if (FAttached) return;
  FFormSkin = &formSkin;
  FSkinData = &skinData;
  FControl = dynamic_cast<TControl*>(GetOwner());
  if (!FControl) return;
  if (auto* windowed = dynamic_cast<TWinControl*>(FControl)) FHandle = windowed->GetHandle();
  HookControl();
  formSkin.RegisterControlSkin(this);
  FRecolour = recolour;
  if (recolour) {
    FSavedColor = FControl->GetColor();
    FControl->SetColor(FaceColor());
  }
  FControl->Invalidate();
  FAttached = true;
  FState = kAttached;
}

void TSkinControl::HookControl() {
  FOldWindowProc = FControlHook.Install(*FControl, {this, &Self::WndProc});
}

void TSkinControl::AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) {
  if (FAttached) return;
  FHandle = handle;
  FSkinData = &skinData;
  FFormSkin = &formSkin;
  FVariant = 0;
  formSkin.RegisterControlSkin(this);
  FCaption = GetWindowTextWide(handle);
  FThunk.Bind({this, &Self::WndProc});
  FOldWndProc = FThunk.Install(handle);
  ::InvalidateRect(handle, nullptr, TRUE);
  FAttached = true;
  FState = kAttached;
}

void TSkinControl::Restore() {
  if (FRecolour && FControl) FControl->SetColor(FSavedColor);
}

void TSkinControl::SkinChanged() {
  if (FRecolour && FControl) FControl->SetColor(FaceColor());
  Repaint();
}

void TSkinControl::Repaint() const {
  if (!FHandle) {
    if (FControl) FControl->Invalidate();
    return;
  }
  ::InvalidateRect(FHandle, nullptr, TRUE);
  ::UpdateWindow(FHandle);
}

void TSkinControl::SendMouseLeave() const { ::SendMessageW(FHandle, CM_MOUSELEAVE, 0, 0); }

void TSkinControl::CallDefault(TMessage& message) {
  if (FOldWindowProc) return FOldWindowProc(message);
  if (FOldWndProc) {
    message.Result =
        ::CallWindowProcW(FOldWndProc, FHandle, message.Msg, message.WParam, message.LParam);
  }
}

bool TSkinControl::SurvivesDefault(TMessage& message) {
  const Link alive(this);
  CallDefault(message);
  return alive;
}

void TSkinControl::WndProc(TMessage& message) {
  if (message.Msg == WM_SKINENABLE) {
    FEnabled = message.WParam > 0;
    if (FEnabled) Repaint();
    return;
  }
  if (!FEnabled) return CallDefault(message);
  if (!BeforeMessage(message)) return;
  if (SurvivesDefault(message)) AfterMessage(message);
}

bool TSkinControl::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCDESTROY:
      CallDefault(message);
      FEnabled = false;
      FState = kWindowDestroyed;
      Restore();
      return false;
    case WM_SKINQUERY:
      message.Result = 1;
      return false;
  }
  return true;
}

void TSkinControl::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case CM_ENABLEDCHANGED:
      return Repaint();
    case WM_PAINT:
      return PaintFrame(reinterpret_cast<HDC>(message.WParam));
  }
}

void TSkinControl::PaintFrame(HDC dc) {
  TRect window;
  if (!FHandle || !::GetWindowRect(FHandle, window.Native())) return;
  const GivenOrWindowDC target(dc, FHandle);
  try {
    PaintSkin(target, window.MovedTo({}));
  } catch (const Exception&) {
    // A picture that cannot be drawn leaves the control as it was.
  }
}

void TSkinControl::PaintClient(TMessage& message) {
  std::optional<PaintScope> paint;
  const HDC given = reinterpret_cast<HDC>(message.WParam);
  const HDC dc = given ? given : paint.emplace(FHandle).DC();
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  try {
    PaintSkin(dc, window.MovedTo({}));
  } catch (const Exception&) {
  }
  message.Result = 0;
}

void TSkinControl::EraseParentBackground(TMessage& message) {
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  TRect client;
  ::GetClientRect(FHandle, client.Native());
  if (FControl) {
    PaintParentBackground(*FControl, dc);
  } else {
    FillBackground(dc, client);
  }
  message.Result = 1;
}

void TSkinControl::DrawSkinObject(HDC dc, const TRect& rect, int count, int index,
                                  const TDataSkinObject& object) const {
  if (rect.Right < rect.Left || rect.Bottom < rect.Top || !object.HasPicture()) return;
  DrawSkinRect(dc, rect, {*object.Bitmap, count, index}, object.Margins(), object.Tile,
               object.Trans);
}

void TSkinControl::DrawStretchedFrame(HDC dc, const TRect& rect, const TBitmap& bitmap, int count,
                                      int index) {
  if (rect.Right < rect.Left || rect.Bottom < rect.Top || bitmap.IsEmpty()) return;
  DrawFrameStretched(dc, rect, {bitmap, count, index}, true);
}

void TSkinControl::FillBackground(HDC dc, const TRect& rect) const {
  const UniqueBrush brush(::CreateSolidBrush(ColorToRGB(FaceColor())));
  ::FillRect(dc, rect.Native(), brush.get());
}

TColor TSkinControl::FaceColor() const { return FSkinData->FaceColor(); }
TColor TSkinControl::TextColor() const { return FSkinData->GetSkin().TextColor(); }

UINT TSkinControl::TextFlags(UINT flags) const {
  return FControl && FControl->UseRightToLeftReading() ? flags | DT_RTLREADING : flags;
}

void TSkinControl::DrawTextFocusRect(HDC dc, UINT flags, const TRect& rect) const {
  TRect text = rect;
  DrawTextWide(dc, FCaption, text, flags | DT_CALCRECT | DT_NOCLIP);
  if (flags & DT_CENTER) {
    text = text.MovedTo({rect.Left + (rect.Width() - text.Width()) / 2,
                         rect.Top + (rect.Height() - text.Height()) / 2 - 1});
  } else if (flags & DT_RIGHT) {
    text = text.Moved(rect.Right - text.Right, 0);
  }
  text = text.Inflated(2, 1);
  text = {std::max(text.Left, rect.Left), std::max(text.Top, rect.Top),
          std::min(text.Right, rect.Right), std::min(text.Bottom, rect.Bottom)};
  ::DrawFocusRect(dc, text.Native());
}

void TSkinControl::SimulateMouseDown(const TMessage& message) const {
  // The message's point has 16 bits, too few for a control this large.
  constexpr int kLargest = 32768;
  TPoint point(static_cast<short>(LOWORD(message.LParam)),
               static_cast<short>(HIWORD(message.LParam)));
  if (FControl->GetWidth() > kLargest || FControl->GetHeight() > kLargest) {
    ::GetCursorPos(point.Native());
    point = FControl->ScreenToClient(point);
  }
  FControl->MouseDown(mbLeft, KeysToShiftState(static_cast<WORD>(message.WParam)), point.X,
                      point.Y);
}

std::wstring TSkinControl::ReadCaption() const {
  if (FControl && HasPropByName(FControl, L"Caption"))
    return GetStrPropByName(FControl, L"Caption");
  return GetWindowTextWide(FHandle);
}

int64_t GetOrdPropByName(const TObject* instance, std::wstring_view name) {
  const PropertyInfo* info = instance ? instance->FindProperty(name) : nullptr;
  if (!info || !info->IsOrdinal()) return -1;
  return info->GetOrdinal(*instance);
}

std::wstring GetEnumPropText(const TObject* instance, std::wstring_view name) {
  const PropertyInfo* info = instance ? instance->FindProperty(name) : nullptr;
  if (!info || info->Kind() != PropertyKind::kEnumeration) return {};
  return info->GetText(*instance);
}

std::wstring GetStrPropByName(const TObject* instance, std::wstring_view name) {
  const PropertyInfo* info = instance ? instance->FindProperty(name) : nullptr;
  if (!info || info->Kind() != PropertyKind::kString) return {};
  return info->GetText(*instance);
}

void SetPropByText(TObject* instance, std::wstring_view name, std::wstring_view text) {
  const PropertyInfo* info = instance ? instance->FindProperty(name) : nullptr;
  if (!info || !info->CanWrite()) return;
  switch (info->Kind()) {
    case PropertyKind::kInteger:
    case PropertyKind::kEnumeration:
    case PropertyKind::kString:
      try {
        info->SetText(*instance, text);
      } catch (const Exception&) {
        // A text that the property refuses changes nothing.
      }
      return;
    default:
      return;
  }
}

TObject* GetObjectPropByName(const TObject* instance, std::wstring_view name) {
  const PropertyInfo* info = instance ? instance->FindProperty(name) : nullptr;
  if (!info || info->Kind() != PropertyKind::kObject) return nullptr;
  return info->GetObjectValue(*instance);
}

void SetObjectPropByName(TObject* instance, std::wstring_view name, TObject* value) {
  const PropertyInfo* info = instance ? instance->FindProperty(name) : nullptr;
  if (!info || info->Kind() != PropertyKind::kObject || !info->CanWrite()) return;
  try {
    info->SetObjectValue(*instance, value);
  } catch (const Exception&) {
    // A property of another class of object is left as it is.
  }
}

bool HasPropByName(const TObject* instance, std::wstring_view name) {
  return instance && instance->FindProperty(name);
}

void DrawImageAndText(HDC dc, const TRect& rect, std::wstring_view text, int imageIndex,
                      HIMAGELIST images, UINT alignment, UINT flags) {
  constexpr int kImageGap = 2;
  constexpr int kLeftOffset = 3;
  constexpr int kRightGap = 2;
  int imageWidth = 0, imageHeight = 0;
  const bool withImage = imageIndex >= 0 && images &&
                         ::ImageList_GetIconSize(images, &imageWidth, &imageHeight) &&
                         imageWidth < rect.Width();
  if (!withImage) imageWidth = imageHeight = 0;
  TRect measured = rect;
  if (withImage) measured.Right += imageWidth + kImageGap;
  if (text.empty()) {
    measured.Right = measured.Left;
  } else {
    DrawTextWide(dc, text, measured, flags | DT_CALCRECT | DT_NOCLIP);
  }
  int offset = alignment == DT_CENTER  ? (rect.Width() - imageWidth - measured.Width()) / 2
               : alignment == DT_RIGHT ? rect.Width() - imageWidth - measured.Width() - kRightGap
                                       : kLeftOffset;
  if (offset < 2) offset = 1;
  if (withImage) {
    ::ImageList_Draw(images, imageIndex, dc, rect.Left + offset,
                     rect.Top + (rect.Height() - imageHeight) / 2, ILD_TRANSPARENT);
  }
  TRect place = TRect::FromBounds(
      {rect.Left + offset + imageWidth, rect.Top + (rect.Height() - measured.Height()) / 2},
      measured.Size());
  place.Left = std::max(place.Left, rect.Left);
  place.Right = std::min(place.Right, rect.Right);
  ::SetBkMode(dc, TRANSPARENT);
  DrawTextWide(dc, text, place, flags);
}

std::wstring GetWindowTextWide(HWND handle) {
  std::wstring text(::GetWindowTextLengthW(handle), L'\0');
  const int length = ::GetWindowTextW(handle, text.data(), static_cast<int>(text.size() + 1));
  text.resize(std::max(length, 0));
  return text;
}

}  // namespace trovana::winskin
