// The title buttons that the provider draws: their images, places and states, the hit test that
// finds them, and the clicks that turn into the system's commands.
#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kDefaultButtonSize = 21;
constexpr int kSmallButtons = 16;
constexpr int kLowerSmallButtons = 2;
constexpr int kBackgroundMargin = 10;
constexpr std::wstring_view kGlobalInfo = L"GLOBALINFO";

// Any hit-test code of a title button answered below.
constexpr bool IsButtonCode(WPARAM code) {
  return code == HTMINBUTTON || code == HTMAXBUTTON || code == HTCLOSE || code == HTHELP;
}

}  // namespace

TTitleButtonState* TsSkinProvider::ButtonOf(int code) {
  switch (code) {
    case HTMINBUTTON:
      return &FButtonMin;
    case HTMAXBUTTON:
      return &FButtonMax;
    case HTCLOSE:
      return &FButtonClose;
    case HTHELP:
      return &FButtonHelp;
    default:
      return nullptr;
  }
}

const TTitleButtonState& TsSkinProvider::GetButton(int code) const {
  static const TTitleButtonState kNone{.State = -1};
  const TTitleButtonState* button = const_cast<TsSkinProvider*>(this)->ButtonOf(code);
  return button ? *button : kNone;
}

void TsSkinProvider::LoadTitleButtonImages() {
  const TsSkinManager* manager = Manager();
  if (!manager) return;
  const int global = manager->FindSection(kGlobalInfo);
  if (global < 0) return;
  const auto image = [&](std::wstring_view name) {
    return manager->FindImage(global, kGlobalInfo, name);
  };
  const auto load = [&](bool large) {
    const wchar_t* prefix = large ? L"BICON" : L"SICON";
    const auto named = [&](const wchar_t* what) { return image(std::wstring(prefix) + what); };
    FButtonMin = {.ImageIndex = named(L"MIN"), .LargeGlyph = large};
    FButtonMax = {.ImageIndex = named(L"MAX"), .LargeGlyph = large};
    FButtonClose = {.ImageIndex = named(L"CLOSE"), .LargeGlyph = large};
    FButtonHelp = {.ImageIndex = named(L"HELP"), .LargeGlyph = large};
    if (!large && FButtonHelp.ImageIndex < 0) FButtonHelp.ImageIndex = image(L"BICONHELP");
  };
  load(SingleOrSizeable());
  if (FButtonClose.ImageIndex < 0) load(true);
}

int TsSkinProvider::ButtonHeight() const {
  const TsSkinManager* manager = Manager();
  if (!manager || !manager->ImageIndexValid(FButtonClose.ImageIndex)) return kDefaultButtonSize;
  const TsMaskData& image = manager->GetImages()[FButtonClose.ImageIndex];
  if (image.Bitmap) return image.Bitmap->GetHeight() / 2;
  return image.MR.Height() / std::max(image.MaskType + 1, 1);
}

int TsSkinProvider::ButtonImageWidth(const TTitleButtonState& button) const {
  const TsSkinManager* manager = Manager();
  if (!manager || !manager->ImageIndexValid(button.ImageIndex)) return kDefaultButtonSize;
  const TsMaskData& image = manager->GetImages()[button.ImageIndex];
  const int width = image.Bitmap ? image.Bitmap->GetWidth() : image.MR.Width();
  return width / std::max<int>(image.ImageCount, 1);
}

// From the right: close, maximize, minimize, help.
std::vector<int> TsSkinProvider::ButtonCodes() const {
  std::vector<int> codes;
  if (!HasSysMenu()) return codes;
  codes.push_back(HTCLOSE);
  if (VisibleMax()) codes.push_back(HTMAXBUTTON);
  if (VisibleMin()) codes.push_back(HTMINBUTTON);
  if (FForm->GetBorderIcons().Contains(biHelp)) codes.push_back(HTHELP);
  return codes;
}

int TsSkinProvider::ButtonsAreaWidth() const {
  const TsSkinManager* manager = Manager();
  int width = manager ? manager->GetSkinData().BIRight : 0;
  const int space = SingleOrSizeable() && manager ? manager->GetSkinData().BISpace : 0;
  for (const int code : ButtonCodes()) width += ButtonImageWidth(GetButton(code)) + space;
  return width;
}

void TsSkinProvider::SaveButtonsBackground() {
  TBitmap* cache = FSkinData->GetCacheBmp();
  if (!cache || !FButtonsBackground) return;
  const int width = ButtonsAreaWidth() + FrameThicknessX() + kBackgroundMargin;
  FButtonsBackground->SetPixelFormat(pf24bit);
  FButtonsBackground->SetSize(width, TopAreaHeight());
  ::BitBlt(FButtonsBackground->GetCanvas().GetBareHandle(), 0, 0, width, TopAreaHeight(),
           cache->GetCanvas().GetBareHandle(), OuterWidth() - width - 1, 0, SRCCOPY);
}

void TsSkinProvider::RestoreButtonsBackground() {
  TBitmap* cache = FSkinData->GetCacheBmp();
  if (!cache || !FButtonsBackground || FButtonsBackground->IsEmpty()) return;
  const int width = FButtonsBackground->GetWidth();
  ::BitBlt(cache->GetCanvas().GetBareHandle(), OuterWidth() - width - 1, 0, width,
           FButtonsBackground->GetHeight(), FButtonsBackground->GetCanvas().GetBareHandle(), 0, 0,
           SRCCOPY);
}

void TsSkinProvider::PlaceTitleButton(TTitleButtonState& button, int imageIndex, bool enabled,
                                      int& right) {
  const TsSkinManager* manager = Manager();
  const int space = SingleOrSizeable() && manager ? manager->GetSkinData().BISpace : 0;
  button.Rect.Right = right;
  button.Rect.Left = right - ButtonImageWidth(button);
  const int height = ButtonHeight();
  const int centred = (SystemCaptionHeight() + FrameThicknessY() - height) / 2;
  const int align = manager ? manager->GetSkinData().BIVAlign : 0;
  bool placed = true;
  if (button.LargeGlyph && (align == -1 || align == 0)) {
    button.Rect.Top = centred + (height < kSmallButtons ? kLowerSmallButtons : 0);
  } else if (button.LargeGlyph && align == 1) {
    button.Rect.Top = ::IsZoomed(FormWindow()) ? FrameThicknessY() - 1 : 0;
  } else if (button.LargeGlyph) {
    placed = false;
  } else {
    button.Rect.Top =
        centred + (SingleOrSizeable() && height < kSmallButtons ? kLowerSmallButtons : 0);
  }
  if (placed) button.Rect.Bottom = button.Rect.Top + height;
  right = button.Rect.Left - space;
  if (imageIndex < 0 || !manager || !manager->ImageIndexValid(imageIndex)) return;
  TBitmap& cache = *FSkinData->GetCacheBmp();
  PaintStateGlyph(cache, button.Rect.TopLeft(), button.State, MakeParentCache(&cache, 0, 0),
                  manager->GetImages()[imageIndex], FFormActive && enabled ? 1 : 2);
}

void TsSkinProvider::LayOutTitleButtons() {
  if (!HasFrame() || !FSkinData->GetCacheBmp()) return;
  const TsSkinManager* manager = Manager();
  const int space = SingleOrSizeable() && manager ? manager->GetSkinData().BISpace : 0;
  int right =
      OuterWidth() - FrameThicknessX() - space - (manager ? manager->GetSkinData().BIRight : 0);
  RestoreButtonsBackground();
  if (!HasSysMenu()) return;
  const int global = manager ? manager->FindSection(kGlobalInfo) : -1;
  const int normal = manager ? manager->FindImage(global, kGlobalInfo, L"BICONNORM") : -1;
  const HWND window = FormWindow();
  if (FButtonClose.ImageIndex >= 0)
    PlaceTitleButton(FButtonClose, FButtonClose.ImageIndex, true, right);
  if (VisibleMax()) {
    PlaceTitleButton(FButtonMax, ::IsZoomed(window) && normal >= 0 ? normal : FButtonMax.ImageIndex,
                     true, right);
  }
  if (VisibleMin()) {
    PlaceTitleButton(FButtonMin, ::IsIconic(window) && normal >= 0 ? normal : FButtonMin.ImageIndex,
                     true, right);
  }
  if (FForm->GetBorderIcons().Contains(biHelp)) {
    PlaceTitleButton(FButtonHelp, FButtonHelp.ImageIndex, true, right);
  }
}

void TsSkinProvider::RedrawButton(int code) {
  TTitleButtonState* button = ButtonOf(code);
  TBitmap* cache = FSkinData->GetCacheBmp();
  const TsSkinManager* manager = Manager();
  if (!button || button->State < 0 || !cache || !manager || !FButtonsBackground) return;
  if (button->Rect.Left <= IconRect().Right) return;
  const int width = ButtonImageWidth(*button);
  const int height = ButtonHeight();
  ::BitBlt(cache->GetCanvas().GetBareHandle(), button->Rect.Left, button->Rect.Top, width, height,
           FButtonsBackground->GetCanvas().GetBareHandle(),
           FButtonsBackground->GetWidth() + button->Rect.Left - OuterWidth(), button->Rect.Top,
           SRCCOPY);
  int image = button->ImageIndex;
  const int global = manager->FindSection(kGlobalInfo);
  if (code == HTMAXBUTTON && ::IsZoomed(FormWindow())) {
    if (const int normal = manager->FindImage(global, kGlobalInfo, L"BICONNORM"); normal >= 0) {
      image = normal;
    }
  }
  if (manager->ImageIndexValid(image)) {
    const int mode = button->State < 1 && !FFormActive ? 2 : 1;
    PaintStateGlyph(*cache, button->Rect.TopLeft(), button->State, MakeParentCache(cache, 0, 0),
                    manager->GetImages()[image], mode);
  }
  const HDC dc = ::GetWindowDC(FormWindow());
  ::BitBlt(dc, button->Rect.Left, button->Rect.Top, width, height,
           cache->GetCanvas().GetBareHandle(), button->Rect.Left, button->Rect.Top, SRCCOPY);
  ::ReleaseDC(FormWindow(), dc);
}

void TsSkinProvider::SetHotButton(int code, bool repaint) {
  if (code == FHotCode) return;
  if (TTitleButtonState* old = ButtonOf(FHotCode)) {
    old->State = 0;
    if (repaint) RedrawButton(FHotCode);
  }
  FHotCode = code;
  if (TTitleButtonState* hot = ButtonOf(code)) hot->State = 1;
  ButtonPressed = false;
  if (repaint) RedrawButton(code);
}

void TsSkinProvider::SetPressedButton(int code) {
  if (code != FHotCode) {
    if (TTitleButtonState* old = ButtonOf(FHotCode)) {
      old->State = 0;
      RedrawButton(FHotCode);
    }
  }
  FHotCode = code;
  if (TTitleButtonState* pressed = ButtonOf(code)) pressed->State = 2;
  ButtonPressed = true;
  RedrawButton(code);
}

TPoint TsSkinProvider::ScreenToWindowPoint(TPoint point) const {
  RECT frame{};
  ::GetWindowRect(FormWindow(), &frame);
  return {point.X - frame.left, point.Y - frame.top};
}

int TsSkinProvider::TitleHitTest(TPoint screenPoint) {
  const TPoint point = ScreenToWindowPoint(screenPoint);
  const int height = ButtonHeight();
  const int band = (FrameThicknessY() + SystemCaptionHeight() - height) / 2;
  if (point.Y >= band && point.Y <= band + height) {
    if (IconShown() && point.X >= FrameThicknessX() &&
        point.X <= FrameThicknessX() + IconRect().Width()) {
      SetHotButton(HTSYSMENU);
      return HTSYSMENU;
    }
    // Each button answers its own code, whichever of them the form shows.
    for (const int code : ButtonCodes()) {
      const TRect& rect = GetButton(code).Rect;
      if (point.X < rect.Left || point.X > rect.Right) continue;
      SetHotButton(code);
      return code;
    }
    return HTCAPTION;
  }
  if (FGripMode == gmRightBottom && GripImage() >= 0) {
    const TPoint grip = GripPosition();
    if (point.X > grip.X && point.Y > grip.Y) return HTBOTTOMRIGHT;
  }
  SetHotButton(0);
  if (::IsZoomed(FormWindow()) &&
      !TRect(2, 2, FForm->GetWidth() - 4, FForm->GetHeight() - 4).Contains(point)) {
    SetHotButton(0);
    return HTERROR;
  }
  return HTNOWHERE;
}

void TsSkinProvider::SendSysCommand(WPARAM command) {
  ::SendMessageW(FormWindow(), WM_SYSCOMMAND, command, 0);
}

// The system's own menu of the window, which the provider shows since the window has no
// system-menu style while skinned.
void TsSkinProvider::ShowSystemMenuAt(TPoint screenPoint) {
  const HWND window = FormWindow();
  HMENU menu = ::GetSystemMenu(window, FALSE);
  if (!menu) return;
  const bool zoomed = ::IsZoomed(window);
  const bool iconic = ::IsIconic(window);
  const auto enable = [&](UINT command, bool on) {
    ::EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
  };
  enable(SC_RESTORE, zoomed || iconic);
  enable(SC_MAXIMIZE, VisibleMax() && !zoomed);
  enable(SC_MINIMIZE, VisibleMin() && !iconic);
  enable(SC_SIZE, FForm->GetBorderStyle() == bsSizeable && !zoomed);
  enable(SC_MOVE, !zoomed);
  const UINT command = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTBUTTON, screenPoint.X,
                                        screenPoint.Y, 0, window, nullptr);
  if (command) SendSysCommand(command);
}

void TsSkinProvider::HandleNcButtonDown(TMessage& message) {
  const WPARAM code = message.WParam;
  if (code == HTSYSMENU) {
    SetHotButton(0);
    RECT frame{};
    ::GetWindowRect(FormWindow(), &frame);
    return ShowSystemMenuAt(
        {frame.left + FrameThicknessX(), frame.top + EdgeWidth() + IconRect().Height()});
  }
  if (IsButtonCode(code)) return SetPressedButton(static_cast<int>(code));
  if (::IsIconic(FormWindow())) {
    FForm->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    return;
  }
  SetHotButton(0);
  PassOn(message);
}

void TsSkinProvider::HandleNcButtonUp(TMessage& message) {
  const WPARAM code = message.WParam;
  const HWND window = FormWindow();
  switch (code) {
    case HTMINBUTTON: {
      if (!ButtonPressed) {
        SetHotButton(0);
        return PassOn(message);
      }
      // The system gives a release in the title bar in screen coordinates, another in client ones.
      const TPoint screen =
          message.Msg == WM_NCLBUTTONUP ? message.Pos() : FForm->ClientToScreen(message.Pos());
      const TPoint inWindow = ScreenToWindowPoint(screen);
      if (!FButtonMin.Rect.Contains(inWindow)) return PassOn(message);
      SetHotButton(0);
      const bool mainForm = FForm == Application().GetMainForm();
      SendSysCommand(!mainForm && ::IsIconic(window) ? SC_RESTORE : SC_MINIMIZE);
      FSkinData->BGChanged = true;
      return;
    }
    case HTMAXBUTTON:
      if (!ButtonPressed) {
        SetHotButton(0);
        return PassOn(message);
      }
      SetHotButton(0);
      if (::IsZoomed(window)) {
        FForm->SetWindowState(wsNormal);
        SendSysCommand(SC_RESTORE);
        FForm->Repaint();
      } else {
        SendSysCommand(SC_MAXIMIZE);
      }
      return;
    case HTCLOSE:
      if (ButtonPressed) {
        FButtonClose.State = 0;
        ButtonPressed = false;
        FHotCode = 0;
        SendSysCommand(SC_CLOSE);
      }
      return;
    case HTHELP:
      if (ButtonPressed) {
        SendSysCommand(SC_CONTEXTHELP);
        SetHotButton(0);
        FForm->Perform(WM_NCPAINT);
      } else {
        SetHotButton(0);
      }
      return;
    default:
      return PassOn(message);
  }
}

}  // namespace trovana::skin
