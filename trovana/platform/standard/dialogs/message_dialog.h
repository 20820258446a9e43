#pragma once

#include <string_view>

#include "trovana/platform/controls/form.h"

namespace trovana {

TROVANA_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
TROVANA_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore);
using TMsgDlgButtons = Set<TMsgDlgBtn>;

// A dialog that shows an icon, a message and a row of buttons.
class TMessageForm : public TForm {
  TROVANA_CLASS(TMessageForm, TForm)

 public:
  void Create(TComponent* owner) override;

  const std::wstring& GetMessageText() const { return FMessage; }

 private:
  friend Owned<TMessageForm> CreateMessageDialog(std::wstring_view message, TMsgDlgType type,
                                                 TMsgDlgButtons buttons);

  // Create, with the dialog built before anyone holds it.
  void CreateBuilt(TComponent* owner, std::wstring_view message, TMsgDlgType type,
                   TMsgDlgButtons buttons);
  void Build(std::wstring_view message, TMsgDlgType type, TMsgDlgButtons buttons);
  TRect AddIcon(const wchar_t* icon);
  TRect AddMessage(int left);
  void AddButtons(TMsgDlgButtons buttons, TPoint origin);

  std::wstring FMessage;
};

// The dialog, ready for `ShowModal`.
Owned<TMessageForm> CreateMessageDialog(std::wstring_view message, TMsgDlgType type,
                                        TMsgDlgButtons buttons);

// Shows the dialog modally and then frees it, unless a handler of the dialog's has freed it
// already. Answers the modal result of the button chosen.
TModalResult ShowMessageDialog(Owned<TMessageForm> dialog);

// Shows the dialog and answers the modal result of the button chosen.
TModalResult MessageDlg(std::wstring_view message, TMsgDlgType type, TMsgDlgButtons buttons);

// Shows a message under the application's title.
void ShowMessage(std::wstring_view message);

}  // namespace trovana
