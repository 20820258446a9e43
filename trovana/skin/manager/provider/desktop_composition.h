// The desktop-composition frame setting of skinned windows: whether the system composes the
// desktop, and letting it compose a skinned frame the provider paints.
#pragma once

#include <windows.h>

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

// Releases the composition library, when it was loaded, at shut-down.
void StopDesktopComposition();

}  // namespace trovana::skin
