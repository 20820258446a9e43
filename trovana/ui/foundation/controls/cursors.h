// The library's own cursors, and the wait cursor.
#pragma once

#include "trovana/platform/controls/input/cursors.h"
#include "trovana/platform/core/geometry.h"

namespace trovana {
class Startup;
}

namespace trovana::ui {

inline constexpr TCursor crcxRemove{2108};
inline constexpr TCursor crcxVertSize{2109};
inline constexpr TCursor crcxHorzSize{2110};
inline constexpr TCursor crcxMultiDrag{2111};
inline constexpr TCursor crcxNoDrop{2112};
inline constexpr TCursor crcxDrag{2113};

// Puts a cursor resource of the program into the screen's table for as long as the guard lasts.
void cxRegisterCursor(Startup& startup, TCursor cursor, const wchar_t* resourceName);

// Registers the six above; a step of the library's start-up.
void cxRegisterCursors(Startup& startup);

// The size of the present cursor, without the blank rows at its bottom.
TSize cxGetCursorSize();

// The hourglass shows from the first Show to the matching Hide.
void cxShowWaitCursor();
void cxHideWaitCursor();

// Shows the hourglass for a scope.
class [[nodiscard]] ScopedWaitCursor {
 public:
  ScopedWaitCursor() { cxShowWaitCursor(); }
  ScopedWaitCursor(const ScopedWaitCursor&) = delete;
  ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;
  ~ScopedWaitCursor() { cxHideWaitCursor(); }
};

}  // namespace trovana::ui
