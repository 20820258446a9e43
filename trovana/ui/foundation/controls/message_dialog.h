#pragma once

#include "trovana/platform/standard/dialogs/message_dialog.h"

namespace trovana::ui {

// Shows a message in the middle of the screen. An empty caption keeps that of the dialog's type.
TModalResult cxMessageDlgCentered(std::wstring_view message, std::wstring_view caption,
                                  TMsgDlgType type, TMsgDlgButtons buttons);

}  // namespace trovana::ui
