// Small services for the writers of controls.
#pragma once

#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/core/geometry.h"

namespace trovana {
class TCustomForm;
class TFont;
class TWinControl;
}  // namespace trovana

namespace trovana::ui {

// Whether the control has a window, or could make one now.
bool cxCanGetWindowHandle(const TWinControl* control);

// On the screen; empty without a window.
TRect cxGetControlWindowRect(const TWinControl* control);

// A hidden window that lasts as long as the library runs, to be the parent of windows without one.
HWND cxSharedMessageWindow();
void cxReleaseSharedMessageWindow();

// The MK_ flags of a mouse message.
WPARAM cxShiftStateToMouseKeys(TShiftState shift);

bool cxWithinDragThreshold(TPoint mouseDownPos, int x, int y);

// Gives the form the font, and scales it and its controls by the change in the height of a line.
void cxSetFormFontScaled(TCustomForm& form, const TFont& font);

}  // namespace trovana::ui
