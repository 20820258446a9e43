// The caption buttons of a skinned window, the mouse in its frame, and its system menu.
#include "trovana/skin/window/form/caption_buttons.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/window/data/caption_actions.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/drawing/pictures.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

// The tag by which the skinned system menu is known.
constexpr intptr_t kSystemMenuTag = 33333;
constexpr int kHintBelowCursor = 24;
constexpr int kLongestMenuText = 80;
constexpr int kInactiveFrame = 4;

constexpr int kActionMaximizeAlias = 22;
constexpr int kActionMinimizeAlias = 23;
constexpr int kActionIconAlias = 12;
constexpr int kActionMDIMinimizeAlias = 60;
constexpr int kActionMDIRestoreAlias = 61;
constexpr int kActionMDICloseAlias = 62;

// Visibility codes.
constexpr int kNever = -1;
constexpr int kAppDefinedFirst = 1000;
constexpr int kAppDefinedLast = 2000;
constexpr int kAlwaysFirst = 201;
constexpr int kAlwaysLast = 999;
constexpr int kToolWindowOnly = 200;

// Menu glyphs of the skinned system menu.
constexpr int kGlyphRestore = 0;
constexpr int kGlyphMaximize = 1;
constexpr int kGlyphMinimize = 2;
constexpr int kGlyphClose = 3;

bool IsIcon(int action) { return ShowsWindowIcon(action) || action == kActionIconAlias; }

}  // namespace

TNCObject::~TNCObject() { FForm.ForgetObject(this); }

void TNCObject::MouseDown() {
  if (FForm.HotObject && FForm.HotObject != this) FForm.HotObject->MouseLeave();
  if (!Visible) return;
  FForm.HotObject = this;
  State = kPressed;
  Paint();
}

void TNCObject::MouseUp() {
  if (!Visible) return;
  State = kHot;
  Paint();
}

void TNCObject::MouseEnter() {
  if (FForm.HotObject == this) return;
  if (FForm.HotObject) FForm.HotObject->MouseLeave();
  if (!Visible) return;
  FForm.HotObject = this;
  State = kHot;
  Paint();
}

void TNCObject::MouseLeave() {
  if (!Visible) return;
  FForm.ForgetObject(this);
  State = kNormal;
  Paint();
  FForm.GetSkinData().HoverTime = 0;
  FForm.GetSkinData().HideHint();
}

int TWinSysButton::RestingFrame(bool windowActive) const {
  const bool dimmed = !windowActive || !Enabled;
  return dimmed && FSkin.Frame >= kInactiveFrame ? kInactiveFrame : 1;
}

bool TWinSysButton::HasPicture() const { return IsIcon(FSkin.Action) || !FSkin.Bitmap->IsEmpty(); }

void TWinSysButton::Paint() {
  if (!Visible || !HasPicture()) return;
  int frame = State;
  if (!Enabled) frame = FSkin.Frame > 3 ? kInactiveFrame : 1;
  if (FSkin.Visibility == kInMenuBar && State == kHot) frame = kInactiveFrame;
  PaintInto(WindowDC(FForm.GetHandle()), frame);
}

void TWinSysButton::PaintInto(HDC dc, int frame) const {
  if (IsIcon(FSkin.Action)) return FForm.DrawAppIcon(dc, Rect);
  frame = std::clamp(frame, 1, std::max(FSkin.Frame, 1));
  DrawFrameStretched(dc, Rect, FSkin.FrameAt(frame), true);
}

const wchar_t* HintText(int action) {
  switch (action) {
    case kActionClose:
    case kActionMDIClose:
    case kActionMDICloseAlias:
      return L"Close";
    case kActionMaximize:
    case kActionMaximizeAlias:
      return L"Maximize";
    case kActionMinimize:
    case kActionMDIMinimize:
    case kActionMinimizeAlias:
    case kActionMDIMinimizeAlias:
      return L"Minimize";
    case kActionMDIRestore:
    case kActionMDIRestoreAlias:
      return L"Restore";
    default:
      return L"";
  }
}

void TWinSkinForm::BuildSysButtons() {
  FSysButtons.clear();
  HotObject = nullptr;
  for (const TDataSkinSysButton& skin : FSkinData->GetSkin().SysButtons)
    FSysButtons.push_back(std::make_unique<TWinSysButton>(*this, skin));
  MakeIconBitmap();
}

bool TWinSkinForm::ButtonVisible(const TWinSysButton& button) const {
  const TDataSkinSysButton& skin = button.GetSkin();
  const bool maximized = FWindowState == TWindowState::Maximized;
  const bool sizeBoxes = FMinimizeBox || FMaximizeBox;
  const bool toolWindow = !FDialog && FBorder == TBorder::Dialog;
  const auto condition = [&](int code, bool second) {
    if (code == kNever) return false;  // Never shown: the code says nothing of when it would be.
    if (code >= kAlwaysFirst && code <= kAlwaysLast) return true;
    if (code >= kAppDefinedFirst && code <= kAppDefinedLast) {
      return second || ::SendMessageW(FHandle, WM_SKINVISIBILITY, code, skin.Action) > 0;
    }
    switch (code) {
      case 0:
        return true;
      case 1:
        return maximized;
      case 2:
        return !maximized;
      case 3:
        return FActive;
      case 4:
        return !FActive;
      case 6:
      case 8:
        return sizeBoxes && (second || FHasSystemMenu);
      case 7:
        return !FMaximizeBox;
      case 9:
        return !FMinimizeBox;
      case 10:
        return FHelpBox && (second || (!FMinimizeBox && !FMaximizeBox));
      case kInMenuBar: {
        // The buttons of a maximized MDI child, which the menu bar draws.
        return FKind == TKind::MDIMain && FMenuBar && ActiveMDIChildMaximized();
      }
      case kToolWindowOnly:
        return toolWindow;
      default:
        return false;
    }
  };
  bool visible = condition(skin.Visibility, false) && condition(skin.Visibility1, true);
  if (skin.Visibility1 == kInMenuBar) visible = condition(skin.Visibility, false);
  if (skin.Action == kActionClose && !FHasSystemMenu) visible = false;
  if (IsIcon(skin.Action) && FBorder == TBorder::Dialog) visible = false;
  return visible;
}

void TWinSkinForm::LayoutSysButtons() {
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  const int width = window.Width();
  const Skin& skin = FSkinData->GetSkin();
  for (auto& button : FSysButtons) {
    const TDataSkinSysButton& face = button->GetSkin();
    button->Visible = ButtonVisible(*button);
    if (face.Action == kActionMaximize || face.Action == kActionMaximizeAlias)
      button->Enabled = FMaximizeBox && FHasSystemMenu;
    if (face.Action == kActionMinimize || face.Action == kActionMinimizeAlias)
      button->Enabled = FMinimizeBox && FHasSystemMenu;
    if (!button->Visible || !button->HasPicture()) continue;
    // The window's icon stands for the picture of an icon button.
    const TSize size =
        IsIcon(face.Action)
            ? TSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON))
            : TSize(face.Bitmap->GetWidth() / std::max(face.Frame, 1), face.Bitmap->GetHeight());
    TPoint place(0, 0);
    switch (face.Align) {
      case 0:
      case 3:
      case 9:
        place = {face.Xcoord, face.Ycoord};
        break;
      case 1:
        place = {width - face.Xcoord, face.Ycoord};
        break;
      case 2:
      case 8:
        place = {-(size.cx + face.Xcoord), face.Ycoord};
        break;
      case kInMenuBar: {
        const int inset = skin.MenuBar.Described ? skin.MenuBar.LeftWidth : 0;
        place = {width - face.Xcoord - FFrame.Right - inset,
                 FFrame.Top + (FMenuBarHeight - size.cy) / 2};
        break;
      }
    }
    button->Rect = TRect::FromBounds(place, size);
  }
}

void TWinSkinForm::DrawSysButtons(HDC dc) const {
  for (const auto& button : FSysButtons) {
    const TDataSkinSysButton& face = button->GetSkin();
    if (!button->Visible || !button->HasPicture() || face.Visibility == kInMenuBar) continue;
    button->PaintInto(dc, button->RestingFrame(FActive));
  }
}

TWinSysButton* TWinSkinForm::SysButtonAt(TPoint point) const {
  for (const auto& button : FSysButtons) {
    if (button->Visible && button->GetSkin().Visibility >= 0 && button->Rect.Contains(point))
      return button.get();
  }
  return nullptr;
}

TNCObject* TWinSkinForm::ObjectAt(TPoint point) const {
  if (TWinSysButton* button = SysButtonAt(point)) return button;
  return FMenuBar ? FMenuBar->ButtonAt(point) : nullptr;
}

void TWinSkinForm::HandleNCMouseMove(TMessage& message) {
  if (!FActive) return CallDefault(message);
  if (TNCObject* object = ObjectAt(ScreenToFrame(LParamToPoint(message.LParam)))) {
    object->MouseEnter();
    message.Result = 0;
    return;
  }
  if (HotObject) {
    HotObject->MouseLeave();
    HotObject = nullptr;
  }
  CallDefault(message);
}

void TWinSkinForm::HandleNCLButtonDown(TMessage& message) {
  if (TNCObject* object = ObjectAt(ScreenToFrame(LParamToPoint(message.LParam)))) {
    if (!FActive) ::SetForegroundWindow(FHandle);
    object->MouseDown();
    message.Result = 0;
    if (auto* button = dynamic_cast<TMenuBtn*>(object)) {
      const Link alive(this);
      OpenMenuButton(button);
      if (alive && HotObject == button) button->MouseLeave();
    }
    return;
  }
  // The system would start moving a maximized window.
  if (FWindowState == TWindowState::Maximized && FActive && message.WParam == HTCAPTION)
    message.WParam = HTMENU;
  CallDefault(message);
}

void TWinSkinForm::HandleNCLButtonUp(TMessage& message) {
  const TPoint point = ScreenToFrame(LParamToPoint(message.LParam));
  if (!ObjectAt(point)) return CallDefault(message);
  message.Result = 0;
  TWinSysButton* button = SysButtonAt(point);
  if (!button) return;
  if (HotObject != button) return;
  button->MouseUp();
  DoSysButtonAction(*button, LParamToPoint(message.LParam));
}

void TWinSkinForm::HandleNCLButtonDblClk(TMessage& message) {
  const TWinSysButton* button = SysButtonAt(ScreenToFrame(LParamToPoint(message.LParam)));
  if (button && IsIcon(button->GetSkin().Action)) {
    FHoverTimer->SetEnabled(false);
    PostSysCommand(SC_CLOSE);
    return;
  }
  if (message.WParam != HTCAPTION) return CallDefault(message);
  if (FWindowState == TWindowState::Maximized) return RestoreWindow();
  if (FMaximizeBox) return ToggleMaximize();
  CallDefault(message);
}

void TWinSkinForm::HandleNCRButtonDown(TMessage& message) {
  if (message.WParam != HTCAPTION || FKind == TKind::MDIChild) return CallDefault(message);
  OpenSystemMenu(LParamToPoint(message.LParam));
  message.Result = 0;
}

void TWinSkinForm::DoSysButtonAction(const TWinSysButton& button, TPoint screen) {
  const int action = button.GetSkin().Action;
  switch (action) {
    case kActionClose: {
      MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_STATE};
      if (!::GetMenuItemInfoW(::GetSystemMenu(FHandle, FALSE), SC_CLOSE, FALSE, &item)) return;
      FHoverTimer->SetEnabled(false);
      return PostSysCommand(SC_CLOSE);
    }
    case kActionMaximize:
    case kActionMaximizeAlias:
      if (button.Enabled) ToggleMaximize();
      return;
    case kActionMinimize:
    case kActionMinimizeAlias:
      if (button.Enabled) ToggleMinimize();
      return;
    case kActionIcon:
    case kActionOtherIcon:
    case kActionIconAlias:
      return OpenSystemMenu(screen + TPoint(1, 1));
    case kActionHelp:
      return PostSysCommand(SC_CONTEXTHELP);
    case kActionMDIMinimize:
    case kActionMDIMinimizeAlias:
      return CommandActiveMDIChild(SC_MINIMIZE);
    case kActionMDIRestore:
    case kActionMDIRestoreAlias:
      return CommandActiveMDIChild(SC_RESTORE);
    case kActionMDIClose:
    case kActionMDICloseAlias:
      return CommandActiveMDIChild(SC_CLOSE);
    default:
      ::PostMessageW(FHandle, WM_SKINACTION, action, 0);
  }
}

void TWinSkinForm::ToggleMaximize() {
  if (FWindowState == TWindowState::Maximized) return RestoreWindow();
  if (FKind == TKind::MDIChild) EnsureSkinManager().SetMDIChildMaximized(true);
  FWindowState = TWindowState::Maximized;
  PostSysCommand(SC_MAXIMIZE);
  HotObject = nullptr;
}

void TWinSkinForm::RestoreWindow() {
  FWindowState = TWindowState::Normal;
  PostSysCommand(SC_RESTORE);
}

void TWinSkinForm::ToggleMinimize() {
  if (FWindowState == TWindowState::Minimized) return RestoreWindow();
  FWindowState = TWindowState::Minimized;
  const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
  if (FHasSystemMenu) ::SetWindowLongPtrW(FHandle, GWL_STYLE, style | WS_SYSMENU);
  PostSysCommand(SC_MINIMIZE);
}

void TWinSkinForm::CommandActiveMDIChild(WPARAM command) const {
  if (FKind != TKind::MDIMain) return;
  for (HWND child = ::GetWindow(FHandle, GW_CHILD); child;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
    if (_wcsicmp(name, L"MDIClient") != 0) continue;
    if (const auto active = reinterpret_cast<HWND>(::SendMessageW(child, WM_MDIGETACTIVE, 0, 0)))
      ::SendMessageW(active, WM_SYSCOMMAND, command, 0);
  }
}

void TWinSkinForm::HandleSysCommand(TMessage& message) {
  switch (message.WParam & 0xFFF0) {
    case SC_MAXIMIZE:
      FWindowState = TWindowState::Maximized;
      break;
    case SC_MINIMIZE:
      FWindowState = TWindowState::Minimized;
      break;
    case SC_RESTORE: {
      FWindowState = TWindowState::Normal;
      TSkinManage& manager = EnsureSkinManager();
      if (FKind == TKind::MDIChild && manager.GetMDIChildMaximized())
        manager.SetMDIChildMaximized(false);
      break;
    }
  }
  CallDefault(message);
}

void TWinSkinForm::HoverTimer(TObject*) {
  if (!FActive || FSystemMenuOpen || FMenuTracking || !HotObject) return;
  TPoint cursor;
  ::GetCursorPos(cursor.Native());
  if (!HotObject->Rect.Contains(ScreenToFrame(cursor))) {
    HotObject->MouseLeave();
    HotObject = nullptr;
    FSkinData->HideHint();
    return;
  }
  const auto* button = dynamic_cast<const TWinSysButton*>(HotObject);
  if (!button) return;
  TSkinData& data = *FSkinData;
  data.HoverTime += FHoverTimer->GetInterval();
  const int shows = 2 * Application().HintPause;
  const std::wstring text = HintText(button->GetSkin().Action);
  if (data.HoverTime >= shows && data.HoverTime < shows + Application().HintHidePause &&
      !text.empty()) {
    TRect window;
    ::GetWindowRect(FHandle, window.Native());
    const TPoint place(button->Rect.Left + window.Left, cursor.Y + kHintBelowCursor);
    data.ShowHint(TRect::FromBounds(place, {0, 0}), text);
  } else if (data.HoverTime >= shows) {
    data.HideHint();
  }
}

void TWinSkinForm::MakeIconBitmap() {
  const TSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  auto bitmap = New<TBitmap>(size.cx, size.cy, pf16bit);
  bitmap->GetCanvas().GetBrush().SetColor(kKeyColor);
  bitmap->GetCanvas().FillRect(bitmap->GetBounds());
  if (const UniqueIcon icon = CopySmallIcon(FHandle)) {
    ::DrawIconEx(bitmap->GetCanvas().GetHandle(), 0, 0, icon.get(), size.cx, size.cy, 0, nullptr,
                 DI_NORMAL);
  }
  FIconBitmap = std::move(bitmap);
}

void TWinSkinForm::DrawAppIcon(HDC dc, const TRect& rect) const {
  const TSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  if (const UniqueIcon icon = CopySmallIcon(Application().GetHandle())) {
    ::DrawIconEx(dc, rect.Left, rect.Top, icon.get(), size.cx, size.cy, 0, nullptr, DI_NORMAL);
    return;
  }
  TransparentDraw(dc, TRect::FromBounds(rect.TopLeft(), size), *FIconBitmap);
}

void TWinSkinForm::OpenSystemMenu(TPoint screen) {
  const DWORD now = ::GetTickCount();
  const UINT doubleClick = ::GetDoubleClickTime();
  if (FLastSystemMenuTime != 0 && now - FLastSystemMenuTime <= doubleClick) {
    // A second click in a row on the icon closes the window.
    if (HotObject) {
      FHoverTimer->SetEnabled(false);
      ::PostMessageW(FHandle, WM_CLOSE, 0, 0);
    }
    return;
  }
  EnsureSkinManager().SetMenuKind(2);
  FLastSystemMenuTime = now;
  BuildSystemMenu();
  FSystemMenuOpen = true;
  // The menu's loop runs the program's handlers, such as a timer's, which may free the form and
  // this skin with it.
  const Link alive(this);
  FSystemPopup->Popup(screen.X, screen.Y);
  if (alive) FSystemMenuOpen = false;
}

void TWinSkinForm::BuildSystemMenu() {
  FSystemPopup = New<TPopupMenu>(nullptr);
  FSystemPopup->SetTag(kSystemMenuTag);
  FSystemPopup->SetImages(&FSkinData->GetMenuGlyphs());
  FSystemPopup->SetOwnerDraw(true);
  const HMENU system = ::GetSystemMenu(FHandle, FALSE);
  const bool maximized = FWindowState == TWindowState::Maximized;
  const bool minimized = FWindowState == TWindowState::Minimized;
  for (int index = 0, count = ::GetMenuItemCount(system); index < count; ++index) {
    wchar_t text[kLongestMenuText + 1] = {};
    MENUITEMINFOW info{.cbSize = sizeof info,
                       .fMask = MIIM_ID | MIIM_STATE | MIIM_STRING,
                       .dwTypeData = text,
                       .cch = static_cast<UINT>(std::size(text))};
    if (!::GetMenuItemInfoW(system, index, TRUE, &info)) continue;
    auto* item = NewIn<TMenuItem>(FSystemPopup.get());
    // The system puts the shortcut after a tab, where a menu item keeps it apart.
    const std::wstring_view whole(text);
    const std::wstring_view caption = whole.substr(0, whole.find(L'\t'));
    item->SetCaption(caption.empty() ? std::wstring_view(L"-") : caption);
    const WPARAM command = info.wID;
    item->SetTag(static_cast<intptr_t>(command));
    bool enabled = (info.fState & MFS_GRAYED) == 0;
    int image = -1;
    switch (command & 0xFFF0) {
      case SC_SIZE:
      case SC_MOVE:
        enabled = enabled && !maximized;
        break;
      case SC_MINIMIZE:
        image = kGlyphMinimize;
        enabled = !minimized && FMinimizeBox;
        break;
      case SC_MAXIMIZE:
        image = kGlyphMaximize;
        enabled = !maximized && FMaximizeBox;
        break;
      case SC_CLOSE:
        image = kGlyphClose;
        if (caption.size() < whole.size()) item->SetShortCut(ShortCut(VK_F4, {ssAlt}));
        break;
      case SC_RESTORE:
        image = kGlyphRestore;
        enabled = FWindowState != TWindowState::Normal;
        break;
    }
    item->SetImageIndex(image);
    item->SetEnabled(enabled);
    item->SetChecked((info.fState & MFS_CHECKED) != 0);
    const HWND window = FHandle;
    item->OnDrawItem = {this, &Self::DrawMenuItem};
    item->OnMeasureItem = {this, &Self::MeasurePopupItem};
    item->OnClick = [window, command](TObject*) {
      ::PostMessageW(window, WM_SYSCOMMAND, command, 0);
    };
    FSystemPopup->GetItems().Add(item);
  }
}

bool TWinSkinForm::OpenMenuButton(TMenuBtn* button) {
  if (!button) return false;
  // A disabled item posts no command.
  if (button->Enabled) ::PostMessageW(FHandle, WM_COMMAND, button->Command, 0);
  if (!button->SubMenu) return false;
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  const bool rightToLeft = (::GetWindowLongPtrW(FHandle, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
  const TPoint place((rightToLeft ? button->Rect.Right : button->Rect.Left) + window.Left,
                     button->Rect.Bottom + window.Top);
  FMenuTracking = true;
  EnsureSkinManager().SetMenuKind(1);
  TrackedDropDown = button->SubMenu;
  MakeDropDownOwnerDraw(button->SubMenu);
  InstallMenuHook(*this, button->Index);
  // The menu's loop runs the program's handlers, such as a timer's or an item's drawing, which may
  // free the form and this skin with it.
  const Link alive(this);
  if (button->Enabled) {
    ::TrackPopupMenu(button->SubMenu,
                     TPM_RIGHTBUTTON | TPM_NONOTIFY | (rightToLeft ? TPM_RIGHTALIGN : 0), place.X,
                     place.Y, 0, FHandle, nullptr);
  }
  RemoveMenuHook();
  if (!alive) return true;
  TrackedDropDown = nullptr;
  FMenuTracking = false;
  return true;
}

void TWinSkinForm::ClickMenuButton(const TMenuBtn& button) const {
  TRect window;
  ::GetWindowRect(FHandle, window.Native());
  const TPoint point = button.Rect.TopLeft() + window.TopLeft() + TPoint(1, 1);
  ::PostMessageW(FHandle, WM_NCLBUTTONDOWN, HTCLIENT, MAKELPARAM(point.X, point.Y));
}

// Alt alone opens the first drop-down of the bar, Alt and a letter the one it stands for, and
// Alt and Space the system menu.
bool TWinSkinForm::HandleMenuKey(TMessage& message) {
  if ((message.WParam & 0xFFF0) != SC_KEYMENU || FMenuTracking) return false;
  const auto key = static_cast<wchar_t>(message.LParam);
  if (key == L' ') {
    TPoint origin(0, 0);
    ::ClientToScreen(FHandle, origin.Native());
    OpenSystemMenu(origin);
    message.Result = 0;
    return true;
  }
  if (key == L'-' || ::GetCapture()) return false;
  TMenuBtn* button = nullptr;
  if (FMenuBar) {
    button = key == 0
                 ? (FMenuBar->GetButtons().empty() ? nullptr : FMenuBar->GetButtons().front().get())
                 : FMenuBar->AcceleratorButton(key);
  }
  if (key != 0 && !button) return false;
  OpenMenuButton(button);
  message.Result = 1;
  return true;
}

void TWinSkinForm::HandleDialogChar(TMessage& message) {
  FOldFormWindowProc(message);
  if (message.Result != 0) return;
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  const bool altOnly =
      (keys[VK_MENU] & 0x80) && !(keys[VK_CONTROL] & 0x80) && !(keys[VK_SHIFT] & 0x80);
  TMenuBtn* button =
      FMenuBar ? FMenuBar->AcceleratorButton(static_cast<wchar_t>(message.WParam)) : nullptr;
  if (button && altOnly) {
    ClickMenuButton(*button);
    message.Result = 1;
    return;
  }
  // The character goes on to the form whose menu bar may know it.
  const auto handOn = [&](TCustomForm* form) {
    if (!form || form == FForm) return false;
    message.Result = form->Perform(message.Msg, message.WParam, message.LParam);
    return message.Result != 0;
  };
  if (FKind == TKind::MDIChild && handOn(EnsureSkinManager().GetMDIMainForm())) return;
  TCustomForm* main = Application().GetMainForm();
  if (FForm && FForm != main && !FForm->GetFormState().Contains(fsModal) && handOn(main)) return;
  message.Result = 0;
}

}  // namespace trovana::winskin
