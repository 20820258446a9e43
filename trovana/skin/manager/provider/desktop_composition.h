// The desktop-composition frame setting of skinned windows: whether the system composes the
// desktop, and letting it compose a skinned frame the provider paints.
#pragma once

#include <windows.h>

namespace trovana {
class StartupUnit;
}

namespace trovana::skin {

// Whether the library lets the system compose skinned frames; it never sets this itself.
inline bool UseCompositionFraming = false;

// Calls the system's window-attribute entry; E_NOTIMPL without it.
HRESULT DwmSetAttribute(HWND window, DWORD attribute, const void* value, DWORD size);
bool CompositionEnabled();
bool CompositionFramingOn();
// Lets the system compose the window's frame or not; nothing without UseCompositionFraming, nor
// for a maximized window.
void SetCompositionFrame(HWND window, bool on);

// Releases the composition library when the unit stops, if it was loaded; nothing at start.
extern StartupUnit DesktopCompositionUnit;
// The unit's stop step, which the last guard that holds it calls.
void StopDesktopComposition();

}  // namespace trovana::skin
