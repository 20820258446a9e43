// What the skinning components need around the class library's controls: the skin command sent
// to a control or passed down a tree of controls or windows, the background colour that a parent
// gives its children, and small queries on controls and forms.
#pragma once

#include <windows.h>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/common/skin_commands.h"

namespace trovana {
class StartupUnit;
class TComponent;
class TControl;
class TCustomForm;
class TWinControl;
}  // namespace trovana

namespace trovana::skin {

// True while a form's new look is being cross-faded in: components then paint only into
// AnimationDC and skip other repainting.
inline bool FormAnimating = false;
inline HDC AnimationDC = nullptr;

// The system's function that switches the visual style of one window off; null without one.
using TSetWindowTheme = HRESULT(WINAPI*)(HWND window, LPCWSTR appName, LPCWSTR idList);
inline TSetWindowTheme SetWindowThemeProc = nullptr;
// Whether the program's windows are drawn with visual styles.
bool VisualThemesInUse();
// The major number of the system's version.
DWORD SystemMajorVersion();
// Binds them from the theme library, and frees it when the unit stops.
extern StartupUnit sControlUtils;

// A windowed control is sent the command through its window, and answers 0 while it has none or
// is being destroyed; any other control gets it through Perform.
LRESULT SendSkinCommandToControl(TControl& control, TSkinCommand code, LPARAM lParam = 0);
inline LRESULT ControlSkinCommand(TControl& control, TSkinCommand code) {
  return SendSkinCommandToControl(control, code, 0);
}
// Asks the control's topmost form to give it an adapter.
void NotifyFormOfControl(TControl& control);

// SKC_REPAINT to the children that are showing; none while a form is animating.
void RepaintChildControls(TWinControl& control);
void RepaintChildWindows(HWND window);

// The children that answer SKC_IS_SKINNED get the message, and the children of those that do not;
// it stops at the first child that is being destroyed.
void BroadcastToControls(TWinControl& control, TMessage& message);
// To the direct child windows.
void BroadcastToChildWindows(HWND window, TMessage& message);

// The background that the control gives its children, as RGB; the key colour for none.
TColor ControlBgColor(const TControl* control);
TColor WindowBgColor(HWND window);

// False while the control cannot paint: no window yet, being created, read, loaded or destroyed,
// or without a parent.
bool ControlIsPaintable(const TControl* control);
// The component or the first of its owners that is a form.
TCustomForm* OwnerForm(TComponent* component);
// Text-drawing flags for the alignment, centred vertically, with tabs expanded.
UINT TextFlags(const TControl& control, TAlignment alignment);
// The client area in the coordinates of the whole window.
TRect ClientRectInWindow(HWND window);
// The heights (top, bottom) or widths (left, right) of the visible children with that alignment.
int AlignedSize(const TWinControl& control, TAlign alignment, bool includeGraphic);

TPoint CursorPosition();
TRect GetWorkArea();

// Whether a control is in one of these states.
bool IsDestroying(const TComponent& component);
bool IsLoading(const TComponent& component);
bool IsDesigning(const TComponent& component);

}  // namespace trovana::skin
