#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

// A window message on its way through a control; a handler may change any of its fields.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  WORD WParamLo() const { return LOWORD(WParam); }
  WORD WParamHi() const { return HIWORD(WParam); }
  WORD LParamLo() const { return LOWORD(LParam); }
  WORD LParamHi() const { return HIWORD(LParam); }

  // The point that mouse and hit-test messages pack into LParam.
  TPoint Pos() const { return {static_cast<short>(LParamLo()), static_cast<short>(LParamHi())}; }

  // A parameter that carries a pointer or a handle: `message.WParamAs<HDC>()`.
  template <class Pointer>
  Pointer WParamAs() const {
    return reinterpret_cast<Pointer>(WParam);
  }
  template <class Pointer>
  Pointer LParamAs() const {
    return reinterpret_cast<Pointer>(LParam);
  }
};

using TWndMethod = Event<void(TMessage& message)>;

// A pointer or a handle as the parameter of a message.
template <class T>
WPARAM ToWParam(T* pointer) {
  return reinterpret_cast<WPARAM>(pointer);
}
template <class T>
LPARAM ToLParam(T* pointer) {
  return reinterpret_cast<LPARAM>(pointer);
}
inline LPARAM PointToLParam(TPoint point) { return MAKELPARAM(point.X, point.Y); }

constexpr bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }
constexpr bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }

// Control messages. Unless a line says otherwise they carry nothing and answer nothing.
inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_ACTIVATE = 0xB000;    // Sent to the window of a form.
inline constexpr UINT CM_DEACTIVATE = 0xB001;  // Sent to the window of a form.
// The next three carry the parameters of the key message; a result other than 0 takes the key.
inline constexpr UINT CM_DIALOGKEY = 0xB005;
inline constexpr UINT CM_DIALOGCHAR = 0xB006;
inline constexpr UINT CM_WANTSPECIALKEY = 0xB01E;
inline constexpr UINT CM_CANCELMODE = 0xB004;    // LParam: the control that was clicked.
inline constexpr UINT CM_FOCUSCHANGED = 0xB007;  // LParam: the TWinControl that has the focus.
inline constexpr UINT CM_PARENTFONTCHANGED = 0xB008;
inline constexpr UINT CM_PARENTCOLORCHANGED = 0xB009;
inline constexpr UINT CM_HITTEST = 0xB00A;         // LParam: client point. Answers 0 for a miss.
inline constexpr UINT CM_VISIBLECHANGED = 0xB00B;  // WParam: the new value.
inline constexpr UINT CM_ENABLEDCHANGED = 0xB00C;
inline constexpr UINT CM_COLORCHANGED = 0xB00D;
inline constexpr UINT CM_FONTCHANGED = 0xB00E;
inline constexpr UINT CM_CURSORCHANGED = 0xB00F;
inline constexpr UINT CM_CTL3DCHANGED = 0xB010;
inline constexpr UINT CM_PARENTCTL3DCHANGED = 0xB011;
inline constexpr UINT CM_TEXTCHANGED = 0xB012;
// LParam is 0 for the control itself. Its parent gets the message next, with the control in LParam.
inline constexpr UINT CM_MOUSEENTER = 0xB013;
inline constexpr UINT CM_MOUSELEAVE = 0xB014;
inline constexpr UINT CM_MENUCHANGED = 0xB015;     // Sent to the window of the menu's form.
inline constexpr UINT CM_BUTTONPRESSED = 0xB018;   // WParam: group index. LParam: the button.
inline constexpr UINT CM_SHOWINGCHANGED = 0xB019;  // Its handling shows or hides the window.
inline constexpr UINT CM_ENTER = 0xB01A;
inline constexpr UINT CM_EXIT = 0xB01B;
inline constexpr UINT CM_DESIGNHITTEST = 0xB01C;  // Parameters of the mouse message; 1 takes it.
inline constexpr UINT CM_ICONCHANGED = 0xB01D;
inline constexpr UINT CM_RELEASE = 0xB021;
inline constexpr UINT CM_SHOWHINTCHANGED = 0xB022;
inline constexpr UINT CM_PARENTSHOWHINTCHANGED = 0xB023;
inline constexpr UINT CM_SYSCOLORCHANGE = 0xB024;
inline constexpr UINT CM_WININICHANGE = 0xB025;  // Parameters of WM_SETTINGCHANGE.
inline constexpr UINT CM_TABSTOPCHANGED = 0xB028;
inline constexpr UINT CM_UIACTIVATE = 0xB029;  // To the control that a form has just focused.
// WParam: the control. LParam: whether it is inserted. Goes on to every ancestor.
inline constexpr UINT CM_CONTROLLISTCHANGE = 0xB02C;
inline constexpr UINT CM_CHILDKEY = 0xB02E;  // WParam: key. LParam: the control. Not 0 takes it.
inline constexpr UINT CM_DRAG = 0xB02F;      // WParam: TDragMessage. LParam: TDragRec*.
inline constexpr UINT CM_HINTSHOW = 0xB030;  // LParam: THintInfo*. Not 0 suppresses the hint.
inline constexpr UINT CM_RECREATEWND = 0xB033;
inline constexpr UINT CM_INVALIDATE = 0xB034;
// WParam: the control. LParam: whether it is inserted. To the parent alone, once the list is final.
inline constexpr UINT CM_CONTROLCHANGE = 0xB036;
inline constexpr UINT CM_FLOAT = 0xB03A;  // LParam: TDragDockObject*.
inline constexpr UINT CM_BORDERCHANGED = 0xB03B;
inline constexpr UINT CM_BIDIMODECHANGED = 0xB03D;
inline constexpr UINT CM_PARENTBIDIMODECHANGED = 0xB03E;
// WParam: the docked control. LParam: the TMessage (WM_SETTEXT or CM_VISIBLECHANGED) that it got.
inline constexpr UINT CM_DOCKNOTIFICATION = 0xB042;
inline constexpr UINT CM_MOUSEWHEEL = 0xB043;  // Parameters of WM_MOUSEWHEEL. Not 0: handled.
// As CM_CONTROLLISTCHANGE, but before a control is inserted and after it is removed.
inline constexpr UINT CM_CONTROLLISTCHANGING = 0xB04C;

// Notifications: what a parent window is told about a child comes back to the child under these
// numbers, and the message loop offers keys under them before it dispatches the key itself.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
inline constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
inline constexpr UINT CN_DELETEITEM = CN_BASE + WM_DELETEITEM;
inline constexpr UINT CN_VKEYTOITEM = CN_BASE + WM_VKEYTOITEM;
inline constexpr UINT CN_CHARTOITEM = CN_BASE + WM_CHARTOITEM;
inline constexpr UINT CN_COMPAREITEM = CN_BASE + WM_COMPAREITEM;
inline constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;
inline constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
inline constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
inline constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
inline constexpr UINT CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
inline constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
inline constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
inline constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
inline constexpr UINT CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG;
inline constexpr UINT CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR;
inline constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;

}  // namespace trovana
