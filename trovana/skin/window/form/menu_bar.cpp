#include "trovana/skin/window/form/menu_bar.h"
#include "trovana/skin/window/data/system_calls.h"

#include <limits>

#include "trovana/platform/controls/actions/action.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/menu.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/window/data/caption_actions.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

constexpr int kLongestCaption = 80;
constexpr int kCaptionPadding = 10;
constexpr int kStartAfterMargin = 4;
constexpr int kStartAfterMarginRightToLeft = 8;
constexpr int kGapBeforeChildButtons = 5;
constexpr int kStartInNarrowBar = 12;
constexpr int kStartWithoutPicture = 6;
constexpr int kFramesOfBar = 2;

// The state of the drop-down being tracked; there is one at a time.
struct MenuHook {
  HHOOK Hook = nullptr;
  TWinSkinForm* Form = nullptr;
  int OpenIndex = -1;
  TMenuItem* CurrentItem = nullptr;
  bool FirstMessage = true;
  bool Switching = false;
  TPoint LastMouse;
};

MenuHook& TheMenuHook() {
  static MenuHook hook;
  return hook;
}

TMenuBtn* NextMenuButton(const TWinSkinMenu& bar, int open, bool forward) {
  const auto& buttons = bar.GetButtons();
  if (buttons.empty()) return nullptr;
  const int last = static_cast<int>(buttons.size()) - 1;
  const int next = forward ? (open >= last ? 0 : open + 1) : (open <= 0 ? last : open - 1);
  return buttons[next].get();
}

// Chooses the drop-down to switch to, or none.
TMenuBtn* ChosenButton(const MSG& message) {
  MenuHook& state = TheMenuHook();
  TWinSkinMenu* bar = state.Form->GetMenuBar();
  const HMENU tracked = state.Form->TrackedDropDown;
  switch (message.message) {
    case WM_KEYDOWN: {
      if (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) state.Switching = false;
      TMenuItem* item = state.CurrentItem;
      if (message.wParam == VK_LEFT) {
        const bool topLevel = !item || item->GetHandle() == tracked ||
                              (item->GetParent() && item->GetParent()->GetHandle() == tracked);
        if (topLevel) return NextMenuButton(*bar, state.OpenIndex, false);
      }
      if (message.wParam == VK_RIGHT && !(item && item->GetCount() > 0))
        return NextMenuButton(*bar, state.OpenIndex, true);
      return nullptr;
    }
    case WM_SYSKEYDOWN:
      if (message.wParam == VK_MENU) state.Form->EndMenuTracking();
      return nullptr;
    case WM_MENUSELECT:
      MenuEntrySelected(*state.Form, message.wParam, message.lParam);
      return nullptr;
    case WM_MOUSEMOVE: {
      const TPoint point(message.pt);
      if (point == state.LastMouse) return nullptr;
      state.LastMouse = point;
      return bar->ButtonAt(state.Form->ScreenToFrame(point));
    }
  }
  return nullptr;
}

LRESULT CALLBACK MenuFilterHook(int code, WPARAM wParam, LPARAM lParam) noexcept {
  MenuHook& state = TheMenuHook();
  auto& message = *reinterpret_cast<MSG*>(lParam);
  const bool rightToLeft = state.CurrentItem && state.CurrentItem->GetParentMenu() &&
                           state.CurrentItem->GetParentMenu()->IsRightToLeft();
  if (rightToLeft && (message.message == WM_KEYDOWN) &&
      (message.wParam == VK_LEFT || message.wParam == VK_RIGHT)) {
    message.wParam = message.wParam == VK_LEFT ? VK_RIGHT : VK_LEFT;
  }
  const LRESULT result = ::CallNextHookEx(state.Hook, code, wParam, lParam);
  if (result != 0 || code != MSGF_MENU || !state.Form || !state.Form->GetMenuBar()) return result;
  try {
    if (state.FirstMessage) {
      state.FirstMessage = false;
      ::PostMessageW(message.hwnd, WM_KEYDOWN, VK_DOWN, 0);
    }
    TMenuBtn* chosen = ChosenButton(message);
    if (chosen && chosen->Index != state.OpenIndex) {
      state.Switching = true;
      // The drop-down is closed before the click is posted: the click would otherwise reach the
      // window inside the drop-down's loop, and open the next one on top of it.
      ::EndMenu();
      state.Form->ClickMenuButton(*chosen);
    }
  } catch (...) {
    TApplication::HandleException(nullptr);
  }
  return result;
}

}  // namespace

void MenuEntrySelected(TWinSkinForm& form, WPARAM wParam, LPARAM lParam) {
  MenuHook& state = TheMenuHook();
  if (!state.Hook || state.Form != &form || !form.GetMenuBar()) return;
  const UINT flags = HIWORD(wParam);
  const auto menu = reinterpret_cast<HMENU>(lParam);
  if (flags == 0xFFFF && !menu) {
    if (!state.Switching) form.EndMenuTracking();
    return;
  }
  state.Switching = false;
  TMenu* owner = form.GetMenuBar()->GetMenu();
  if (!owner) return;
  const UINT entry = LOWORD(wParam);
  state.CurrentItem = (flags & MF_POPUP) ? owner->FindItemByHandle(::GetSubMenu(menu, entry))
                                         : owner->FindItemByCommand(entry);
}

void InstallMenuHook(TWinSkinForm& form, int openIndex) {
  MenuHook& state = TheMenuHook();
  state.Form = &form;
  state.OpenIndex = openIndex;
  state.Switching = false;
  state.FirstMessage = true;
  ::GetCursorPos(state.LastMouse.Native());
  if (!state.Hook)
    state.Hook =
        ::SetWindowsHookExW(WH_MSGFILTER, &MenuFilterHook, nullptr, ::GetCurrentThreadId());
}

void RemoveMenuHook() {
  MenuHook& state = TheMenuHook();
  if (state.Hook) ::UnhookWindowsHookEx(state.Hook);
  state = {};
}

TWinSkinMenu::TWinSkinMenu(TWinSkinForm& form, TSkinData& skinData, TMenu* menu)
    : FForm(form), FSkinData(skinData), FMenu(menu) {}

void TWinSkinMenu::Build() {
  if (!TakeMenus()) return;
  BuildButtons(false);
  if (FButtons.empty()) return;
  ::SetMenu(FForm.GetHandle(), nullptr);
}

void TWinSkinMenu::Resync() {
  if (!TakeMenus()) return;
  BuildButtons(true);
  if (FButtons.empty()) return;
  ::SetMenu(FForm.GetHandle(), nullptr);
  Layout();
}

// The form may have been given another menu since the bar was last built.
bool TWinSkinMenu::TakeMenus() {
  if (const HMENU current = ::GetMenu(FForm.GetHandle())) FMenuHandle = current;
  if (!FMenuHandle) return false;
  if (TCustomForm* form = FForm.GetForm()) {
    FMenu = form->GetMenu();
    if (!FMenu) return false;
  }
  return true;
}

// A menu without items leaves the bar without buttons, and stays on the window.
void TWinSkinMenu::BuildButtons(bool itemsOnlyWhereTextless) {
  FButtons.clear();
  FForm.HotObject = nullptr;
  const int count = ::GetMenuItemCount(FMenuHandle);
  for (int index = 0; index < count; ++index) {
    wchar_t text[kLongestCaption + 1] = {};
    MENUITEMINFOW info{.cbSize = sizeof info,
                       .fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING,
                       .dwTypeData = text,
                       .cch = static_cast<UINT>(std::size(text))};
    if (!::GetMenuItemInfoW(FMenuHandle, index, TRUE, &info)) continue;
    auto button = std::make_unique<TMenuBtn>(FForm);
    button->Index = static_cast<int>(FButtons.size());
    button->SubMenu = info.hSubMenu;
    button->Enabled = (info.fState & (MF_GRAYED | MF_DISABLED)) == 0;
    button->Visible = true;
    button->Command = info.wID;
    button->Caption = text;
    TMenuItem* item = FMenu ? FMenu->FindItemByCommand(info.wID) : nullptr;
    if (!item && FMenu && info.hSubMenu) item = FMenu->FindItemByHandle(info.hSubMenu);
    if (item && !(itemsOnlyWhereTextless && !button->Caption.empty())) {
      if (TBasicAction* action = item->GetAction()) action->Update();
      button->Caption = item->GetCaption();
      button->Enabled = item->GetEnabled();
      button->Item = item;
      button->SubMenu = item->GetCount() > 0 ? item->GetHandle() : nullptr;
    }
    FButtons.push_back(std::move(button));
  }
}

int TWinSkinMenu::StartOffset(int stripWidth) const {
  const TDataSkinObject& bar = FSkinData.GetSkin().MenuBar;
  if (!bar.HasPicture()) return kStartWithoutPicture;
  const bool rightToLeft = FMenu && FMenu->IsRightToLeft();
  const int start = rightToLeft ? bar.RightWidth + kStartAfterMarginRightToLeft
                                : bar.LeftWidth + kStartAfterMargin;
  return stripWidth < start ? kStartInNarrowBar : start;
}

int TWinSkinMenu::ButtonWidth(HDC dc, const TMenuBtn& button) const {
  TRect measured = FBarRect.MovedTo({});
  DrawTextWide(dc, button.Caption, measured, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
  return measured.Width() > 0 ? measured.Width() + kCaptionPadding : 0;
}

void TWinSkinMenu::DrawCaption(HDC dc, const TMenuBtn& button, const TRect& rect) const {
  ::SetTextColor(dc, ColorToRGB(button.Enabled ? FSkinData.GetSkin().Colors[SkinColor::MenuBarText]
                                               : clBtnShadow));
  ::SetBkMode(dc, TRANSPARENT);
  TRect place = rect;
  DrawTextWide(dc, button.Caption, place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TWinSkinMenu::Paint(HDC dc, const TRect& rect) {
  if (rect.IsEmpty()) return;
  TBitmap* strip = WorkBitmap(rect.Size());
  if (!strip) return;
  FBarRect = rect;
  TCanvas& canvas = strip->GetCanvas();
  const HDC target = canvas.GetHandle();
  const TDataSkinObject& bar = FSkinData.GetSkin().MenuBar;
  const TRect whole = strip->GetBounds();
  if (bar.HasPicture()) {
    const SkinFrame frame{*bar.Bitmap, kFramesOfBar, FForm.IsActive() ? 1 : 2, true};
    // A stretched middle, or one repeated.
    if (!bar.Tile) {
      DrawSkinRect(target, whole, frame, bar.Margins(), false, false);
    } else {
      DrawThreePart(target, whole, frame, bar.Margins(), false);
    }
  } else {
    canvas.GetBrush().SetColor(FSkinData.GetSkin().Colors[SkinColor::Menubar]);
    canvas.FillRect(whole);
  }
  FBackground->Assign(strip);

  canvas.SetFont(Screen().GetMenuFont());
  Layout();
  // The buttons of a maximized MDI child sit at the right end of the bar.
  std::vector<TWinSysButton*> childButtons;
  const bool childMaximized =
      FForm.GetKind() == TWinSkinForm::TKind::MDIMain && FForm.ActiveMDIChildMaximized();
  if (childMaximized) {
    for (const auto& button : FForm.GetSysButtons()) {
      const TDataSkinSysButton& face = button->GetSkin();
      if (face.Visibility == kInMenuBar && !face.Bitmap->IsEmpty() && button->Visible)
        childButtons.push_back(button.get());
    }
  }
  const TRect frame = FForm.GetFrameWidths();
  if (FMenu && FMenu->IsRightToLeft()) KeepLeftOf(childButtons, rect);
  for (const auto& button : FButtons) {
    if (button->Rect.IsEmpty()) continue;
    DrawCaption(target, *button, button->Rect.Moved(-rect.Left, -rect.Top));
  }
  if (childMaximized) {
    for (TWinSysButton* button : childButtons) {
      DrawFrameStretched(target, button->Rect.Moved(-frame.Left, -frame.Top),
                         button->GetSkin().FrameAt(1), true);
    }
  }
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), target, 0, 0, SRCCOPY);
  // The MDI children that hear of it may repaint, which needs the work bitmap again.
  if (childMaximized) EnsureSkinManager().SetMDIChildMaximized(true);
}

// A right-to-left bar ends its buttons a little left of the MDI child's buttons, in strip
// coordinates.
void TWinSkinMenu::KeepLeftOf(const std::vector<TWinSysButton*>& childButtons, const TRect& strip) {
  if (childButtons.empty()) return;
  const TRect frame = FForm.GetFrameWidths();
  int leftmost = std::numeric_limits<int>::max();
  for (const TWinSysButton* button : childButtons)
    leftmost = std::min(leftmost, button->Rect.Left - frame.Left);
  int end = std::numeric_limits<int>::min();
  for (const auto& button : FButtons) {
    if (!button->Rect.IsEmpty()) end = std::max(end, button->Rect.Right - strip.Left);
  }
  const int shift = end - (leftmost - kGapBeforeChildButtons);
  if (shift <= 0) return;
  for (const auto& button : FButtons) {
    if (!button->Rect.IsEmpty()) button->Rect = button->Rect.Moved(-shift, 0);
  }
}

void TWinSkinMenu::Layout() {
  const TRect frame = FForm.GetFrameWidths();
  TRect window;
  ::GetWindowRect(FForm.GetHandle(), window.Native());
  FBarRect = {frame.Left, frame.Top, window.Width() - frame.Right,
              frame.Top + FForm.GetMenuBarHeight()};
  if (FBarRect.Width() <= 0 || FBarRect.Height() <= 0) return;
  auto measure = New<TBitmap>(1, 1, pf24bit);
  measure->GetCanvas().SetFont(Screen().GetMenuFont());
  const HDC dc = measure->GetCanvas().GetHandle();
  const bool rightToLeft = FMenu && FMenu->IsRightToLeft();
  const int start = StartOffset(FBarRect.Width());
  int x = rightToLeft ? FBarRect.Width() - start : start;
  for (const auto& button : FButtons) {
    if (!button->Visible) {
      button->Rect = {};
      continue;
    }
    const int width = ButtonWidth(dc, *button);
    if (rightToLeft) x -= width;
    button->Rect = {FBarRect.Left + x, FBarRect.Top, FBarRect.Left + x + width,
                    FBarRect.Bottom - 1};
    if (!rightToLeft) x += width;
  }
}

TMenuBtn* TWinSkinMenu::ButtonAt(TPoint point) const {
  for (const auto& button : FButtons) {
    if (!button->Caption.empty() && button->Rect.Contains(point)) return button.get();
  }
  return nullptr;
}

TMenuBtn* TWinSkinMenu::AcceleratorButton(wchar_t key) const {
  for (const auto& button : FButtons) {
    if (button->Visible && button->Enabled && IsAccel(key, button->Caption)) return button.get();
  }
  return nullptr;
}

void TMenuBtn::Paint() {
  TWinSkinMenu* bar = FForm.GetMenuBar();
  if (!bar || Rect.IsEmpty()) return;
  const WindowDC dc(FForm.GetHandle());
  const TRect& strip = bar->FBarRect;
  const TRect under(Rect.Left, strip.Top, Rect.Right, strip.Bottom);
  ::BitBlt(dc, under.Left, under.Top, under.Width(), under.Height(),
           bar->FBackground->GetCanvas().GetHandle(), under.Left - strip.Left, 0, SRCCOPY);
  if (State == kPressed || State == kHot) {
    const UniqueBrush brush(::CreateSolidBrush(
        ColorToRGB(FForm.GetSkinData().GetSkin().Colors[SkinColor::ButtonHilight])));
    ::FrameRect(dc, Rect.Native(), brush.get());
  }
  const ScopedSelection font(dc, Screen().GetMenuFont().GetHandle());
  bar->DrawCaption(dc, *this, Rect);
}

}  // namespace trovana::winskin
