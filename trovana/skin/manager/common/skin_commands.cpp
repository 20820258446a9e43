#include "trovana/skin/manager/common/skin_commands.h"

#include "trovana/platform/core/startup.h"

namespace trovana::skin {

LRESULT SendSkinCommand(HWND window, TSkinCommand code, LPARAM lParam) {
  return ::SendMessageW(window, SkinCommandMessage, MakeSkinCommand(code), lParam);
}

bool SkinCommandIsOne(HWND window, TSkinCommand code) { return SendSkinCommand(window, code) == 1; }

namespace {

void RegisterSkinCommand() {
  // Other programs may know the name; the number that the system gives it is not used.
  ::RegisterWindowMessageW(L"SM_SKINCMD");
  SkinCommandMessage = kSkinCommandNumber;
}

}  // namespace

constinit StartupUnit sMessages{RegisterSkinCommand, nullptr};

}  // namespace trovana::skin
