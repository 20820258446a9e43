// Desktop composition: whether the system composes the desktop, and letting a skinned window's
// own frame painting show while it does.
#pragma once

#include <windows.h>

namespace trovana::skin {

// Off unless the program sets it; the library never does.
inline bool UseCompositionFraming = false;

// False before system version 6, and without the composition library or its entry.
bool CompositionEnabled();
bool CompositionFramingOn();
// E_NOTIMPL without the composition library.
HRESULT DwmSetAttribute(HWND window, DWORD attribute, const void* value, DWORD size);
// Lets the window paint its own frame while composed, or gives the frame back to the system.
void SetCompositionFrame(HWND window, bool on);

}  // namespace trovana::skin
