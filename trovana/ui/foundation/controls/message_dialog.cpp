#include "trovana/ui/foundation/controls/message_dialog.h"

namespace trovana::ui {

TModalResult cxMessageDlgCentered(std::wstring_view message, std::wstring_view caption,
                                  TMsgDlgType type, TMsgDlgButtons buttons) {
  const auto dialog = CreateMessageDialog(message, type, buttons);
  if (!caption.empty()) dialog->SetCaption(caption);
  dialog->SetPosition(poScreenCenter);
  return dialog->ShowModal();
}

}  // namespace trovana::ui
