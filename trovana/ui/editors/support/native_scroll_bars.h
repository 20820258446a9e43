// For covering a window's native scroll bars with the library's.
#pragma once

#include <optional>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/geometry.h"

namespace trovana {
class TWinControl;
}

namespace trovana::ui {

class IcxContainerInnerControl;
class TcxScrollBar;

// Whether the system tells where native bars are; without that they cannot be covered.
bool UsesOwnScrollBars();
std::optional<SCROLLBARINFO> QueryScrollBarInfo(HWND window, TScrollBarKind kind);
bool IsNativeScrollBarShown(const SCROLLBARINFO& info);
bool IsNativeScrollBarAvailable(const SCROLLBARINFO& info);

// A native bar's screen rectangle in the parent's client coordinates; empty when it starts outside
// the parent or is larger than the limit.
TRect MapNativeScrollBarBounds(const TRect& screenRect, const TWinControl& parent, TSize limit);
// Gives the bar the range and position of the window's bar of the same kind.
void MirrorScrollRange(HWND window, TcxScrollBar& scrollBar);

// The corner between two bars, in the window coordinates of the control that they cover; empty
// unless both show.
TRect GetSizeGripRect(const TWinControl& covered, const TcxScrollBar* horizontal,
                      const TcxScrollBar* vertical);
// The same for the bars of the inner control's container.
TRect GetSizeGripRect(IcxContainerInnerControl& innerControl);
// Has the control paint that corner of its frame.
void RepaintSizeGrip(const TWinControl& covered, const TRect& grip);

}  // namespace trovana::ui
