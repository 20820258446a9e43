#include "trovana/skin/manager/common/message_boxes.h"

#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/scope.h"

namespace trovana::skin {
namespace {

struct KindLook {
  unsigned Icon;
  std::wstring_view Caption;
};

constexpr KindLook kKindLooks[] = {{MB_ICONWARNING, L"Warning"},
                                   {MB_ICONERROR, L"Error"},
                                   {MB_ICONINFORMATION, L"Information"},
                                   {MB_ICONQUESTION, L"Confirm"},
                                   {0, L""}};

unsigned ButtonsStyle(TacMessageButtons buttons) {
  if (buttons.Contains(mbOK)) return buttons.Contains(mbCancel) ? MB_OKCANCEL : MB_OK;
  if (buttons.Contains(mbAbort) || buttons.Contains(mbIgnore)) return MB_ABORTRETRYIGNORE;
  if (buttons.Contains(mbYes) || buttons.Contains(mbNo)) {
    return buttons.Contains(mbCancel) ? MB_YESNOCANCEL : MB_YESNO;
  }
  if (buttons.Contains(mbRetry)) return MB_RETRYCANCEL;
  return MB_OK;
}

}  // namespace

unsigned MessageBoxStyle(TacMessageKind kind, TacMessageButtons buttons) {
  return kKindLooks[static_cast<int>(kind)].Icon | ButtonsStyle(buttons) |
         (buttons.Contains(mbHelp) ? MB_HELP : 0);
}

int ShowMessageBox(std::wstring_view caption, std::wstring_view text, TacMessageKind kind, int y,
                   int x, TacMessageButtons buttons) {
  DialogPosX = x;
  DialogPosY = y;
  const ScopeExit forget([] { DialogPosX = DialogPosY = -1; });
  return Application().ShowMessageBox(
      text, caption.empty() ? kKindLooks[static_cast<int>(kind)].Caption : caption,
      MessageBoxStyle(kind, buttons));
}

int MessageBoxDefault(std::wstring_view text, TacMessageKind kind, TacMessageButtons buttons) {
  return ShowMessageBox({}, text, kind, -1, -1, buttons);
}

void ShowWarning(std::wstring_view text) { MessageBoxDefault(text, mkWarning, {mbOK}); }

void ShowError(std::wstring_view text) { MessageBoxDefault(text, mkError, {mbOK}); }

}  // namespace trovana::skin
