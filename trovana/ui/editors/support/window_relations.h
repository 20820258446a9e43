// Whether a window belongs to a control, to its popups or to its form. A null control has none.
#pragma once

#include "trovana/platform/core/win32.h"

namespace trovana {
class TWinControl;
}

namespace trovana::ui {

bool IsControlWindow(const TWinControl* control, HWND window);
bool IsChildOfControl(const TWinControl* control, HWND window);
// A child of the control's window, or a window of its popups; not the control's own.
bool IsRelatedWindow(const TWinControl* control, HWND window);
// The control's own window or, when asked, a related one.
bool IsControlRelatedWindow(const TWinControl* control, HWND window, bool alsoRelated = true);
// A window of a child control, or of a shown popup that the control or such a child owns.
bool IsWindowInControlPopups(const TWinControl* control, HWND window);
bool IsWindowInControlForm(const TWinControl* control, HWND window);

// The window itself, or its nearest ancestor without WS_CHILD.
HWND GetNonChildAncestorWindow(HWND window);
// The same, but stopping at an MDI child form.
HWND GetFormRootWindow(HWND window);

bool IsControlVisibleOnScreen(const TWinControl* control);
// Whether the cursor is over the control, and its form is active or has a popup open.
bool CanHotTrackControl(const TWinControl* control);

}  // namespace trovana::ui
