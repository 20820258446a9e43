#include "trovana/ui/foundation/controls/message_dialog.h"

namespace trovana::ui {

TModalResult cxMessageDlgCentered(std::wstring_view message, std::wstring_view caption,
                                  TMsgDlgType type, TMsgDlgButtons buttons) {
  auto dialog = CreateMessageDialog(message, type, buttons);
  if (!caption.empty()) dialog->SetCaption(caption);
  dialog->SetPosition(poScreenCenter);
  return ShowMessageDialog(std::move(dialog));
}

}  // namespace trovana::ui
