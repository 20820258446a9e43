#include "trovana/ui/editors/support/input_routines.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/foundation/base/system.h"

namespace trovana::ui {

bool IsMessageQueuedForWindow(HWND window, UINT msg) {
  MSG message;
  return ::PeekMessageW(&message, window, msg, msg, PM_NOREMOVE) && message.hwnd == window;
}

bool DiscardPendingMessages(HWND window, UINT first, UINT last, bool all) {
  bool removed = false;
  MSG message;
  while ((all || !removed) && ::PeekMessageW(&message, window, first, last, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    removed = true;
  }
  return removed;
}

TPoint GetCursorPosition() { return cxCursorPosition(); }

TcxContainerButton MouseButtonToContainerButton(TMouseButton button) {
  constexpr TcxContainerButton kButtons[] = {cmbLeft, cmbRight, cmbMiddle};
  return kButtons[Ord(button)];
}

bool StringsEqual(std::wstring_view a, std::wstring_view b, bool caseSensitive) {
  return caseSensitive ? LocaleCompareStr(a, b) == 0 : LocaleUpperCase(a) == LocaleUpperCase(b);
}

}  // namespace trovana::ui
