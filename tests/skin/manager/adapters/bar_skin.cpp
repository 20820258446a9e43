#include "tests/skin/manager/adapters/bar_skin.h"

#include <algorithm>

#include "trovana/skin/manager/common/skin_commands.h"

namespace trovana::skin::test {
namespace {

TScrolledWindows scrolled_windows;

// Moves the bar's position as the code asks, the way a program's window does.
void Scroll(HWND window, int bar, int code, int thumbPosition) {
  SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
  ::GetScrollInfo(window, bar, &info);
  int position = info.nPos;
  const int page = static_cast<int>(info.nPage);
  switch (code) {
    case SB_LINEUP:
      position -= 1;
      break;
    case SB_LINEDOWN:
      position += 1;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = thumbPosition;
      break;
    default:
      return;
  }
  ::SetScrollPos(window, bar, std::clamp(position, info.nMin, info.nMax), TRUE);
}

LRESULT CALLBACK ScrolledProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TScrolledWindows& windows = scrolled_windows;
  switch (msg) {
    case WM_HSCROLL:
    case WM_VSCROLL: {
      const int code = LOWORD(wParam);
      const int position = static_cast<short>(HIWORD(wParam));
      windows.Records.push_back({msg, code, position, lParam});
      if (!windows.AnswerBeforeScroll) {
        Scroll(window, msg == WM_HSCROLL ? SB_HORZ : SB_VERT, code, position);
      }
      return 0;
    }
    case WM_TIMER:
      windows.Timers.push_back(wParam);
      return 0;
    default:
      break;
  }
  if (msg == SkinCommandMessage && SkinCommandOf(wParam) == SKC_BEFORE_SCROLL) {
    return windows.AnswerBeforeScroll ? 1 : 0;
  }
  return ::DefWindowProcW(window, msg, wParam, lParam);
}

}  // namespace

TScrolledWindows& ScrolledWindows() {
  static const ATOM registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ScrolledProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kScrolledWindowClass;
    return ::RegisterClassW(&windowClass);
  }();
  static_cast<void>(registered);
  return scrolled_windows;
}

HWND MakeScrolledWindow(HWND parent, const TRect& bounds, DWORD exStyle) {
  ScrolledWindows();
  const HWND window = ::CreateWindowExW(exStyle | WS_EX_CLIENTEDGE, kScrolledWindowClass, L"",
                                        WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                                        bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                                        parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_PAGE | SIF_POS};
  info.nMax = 99;
  info.nPage = 10;
  ::SetScrollInfo(window, SB_HORZ, &info, FALSE);
  ::SetScrollInfo(window, SB_VERT, &info, FALSE);
  return window;
}

}  // namespace trovana::skin::test
