// The calls of the system that skins make everywhere, in the form in which they need them.
#pragma once

#include <string_view>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"

namespace trovana {
class TWinControl;
}

namespace trovana::winskin {

// The class library's control of a window, if it has one.
TWinControl* FindControlObject(HWND handle);

// DrawTextW of the whole text; DT_CALCRECT changes the rectangle.
int DrawTextWide(HDC dc, std::wstring_view text, TRect& rect, UINT format);

// The state of one of a window's scroll bars (OBJID_HSCROLL, OBJID_VSCROLL or OBJID_CLIENT for a
// scroll-bar control); false when the system cannot tell.
bool GetScrollBarInfoSafe(HWND handle, LONG objectId, SCROLLBARINFO& info);

// Asks for WM_MOUSELEAVE when the mouse leaves the window.
void TrackMouseLeave(HWND handle);

// Looks up the calls that a system may lack, once, when the engine starts; the other undoes it.
void BindSystemCalls();
void ReleaseSystemCalls();

}  // namespace trovana::winskin
