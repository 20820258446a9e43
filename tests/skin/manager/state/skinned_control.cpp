#include "tests/skin/manager/state/skinned_control.h"

namespace trovana::skin::test {

TROVANA_DEFINE_CLASS(TSkinnedPanel)
TROVANA_DEFINE_CLASS(TSkinnedEdit)

namespace {

std::vector<UINT> recorded_messages;

LRESULT CALLBACK RecordingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  recorded_messages.push_back(msg);
  return ::DefWindowProcW(window, msg, wParam, lParam);
}

}  // namespace

std::vector<UINT>& RecordedMessages() {
  static const ATOM registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kRecordingWindowClass;
    return ::RegisterClassW(&windowClass);
  }();
  static_cast<void>(registered);
  return recorded_messages;
}

}  // namespace trovana::skin::test
