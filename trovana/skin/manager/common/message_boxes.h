// The library's message boxes, shown through the application.
#pragma once

#include <string_view>

#include "trovana/platform/core/set.h"

namespace trovana::skin {

TROVANA_ENUM(TacMessageKind, mkWarning, mkError, mkInformation, mkConfirmation, mkCustom);
TROVANA_ENUM(TacMessageButton, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbHelp);
using TacMessageButtons = Set<TacMessageButton>;

// Where the next message box is to appear on the screen; (-1, -1) when nowhere in particular. The
// library's dialog hook reads it.
inline int DialogPosX = -1;
inline int DialogPosY = -1;

// The system's style for the kind's icon and the buttons that come closest to those asked for.
unsigned MessageBoxStyle(TacMessageKind kind, TacMessageButtons buttons);

// An empty caption is the kind's own ("Warning", "Error" ...). Answers the system's result.
int ShowMessageBox(std::wstring_view caption, std::wstring_view text, TacMessageKind kind, int y,
                   int x, TacMessageButtons buttons);
int MessageBoxDefault(std::wstring_view text, TacMessageKind kind, TacMessageButtons buttons);
void ShowWarning(std::wstring_view text);
void ShowError(std::wstring_view text);

}  // namespace trovana::skin
