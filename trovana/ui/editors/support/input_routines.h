// The message queue, the keyboard and the mouse, and the comparison of what is typed.
#pragma once

#include <string_view>

#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/ui/editors/container/container_types.h"

namespace trovana::ui {

bool IsMessageQueuedForWindow(HWND window, UINT msg);
// Removes one queued message of the range, or all of them; true when there was one. A request to
// quit stays in the queue.
bool DiscardPendingMessages(HWND window, UINT first, UINT last, bool all);

TPoint GetCursorPosition();
// The modifier keys and mouse buttons that are down.
inline TShiftState GetCurrentShiftState() { return KeyboardStateToShiftState(); }
TcxContainerButton MouseButtonToContainerButton(TMouseButton button);

bool StringsEqual(std::wstring_view a, std::wstring_view b, bool caseSensitive);
constexpr bool IsDigitChar(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

}  // namespace trovana::ui
