#include "trovana/platform/standard/dialogs/message_dialog.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/display/image.h"
#include "trovana/platform/standard/display/label.h"

namespace trovana {
namespace {

constexpr int kMargin = 16;
constexpr int kButtonGap = 8;
// The last character may reach past the width that is measured.
constexpr int kTextSlack = 4;
constexpr TSize kButtonSize(80, 25);

const struct {
  const wchar_t* Caption;
  const wchar_t* Icon;
} kTypes[] = {{L"Warning", IDI_WARNING},
              {L"Error", IDI_ERROR},
              {L"Information", IDI_INFORMATION},
              {L"Confirm", IDI_QUESTION},
              {nullptr, nullptr}};

constexpr struct {
  const wchar_t* Name;
  const wchar_t* Caption;
  TModalResult Result;
} kButtons[] = {{L"Yes", L"&Yes", mrYes},
                {L"No", L"&No", mrNo},
                {L"OK", L"OK", mrOk},
                {L"Cancel", L"Cancel", mrCancel},
                {L"Abort", L"&Abort", mrAbort},
                {L"Retry", L"&Retry", mrRetry},
                {L"Ignore", L"&Ignore", mrIgnore}};

std::optional<TMsgDlgBtn> FirstOf(TMsgDlgButtons buttons,
                                  std::initializer_list<TMsgDlgBtn> choices) {
  for (const TMsgDlgBtn choice : choices) {
    if (buttons.Contains(choice)) return choice;
  }
  return std::nullopt;
}

}  // namespace

TROVANA_DEFINE_CLASS(TMessageForm)

void TMessageForm::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetFont(Screen().GetMessageFont());
}

void TMessageForm::CreateBuilt(TComponent* owner, std::wstring_view message, TMsgDlgType type,
                               TMsgDlgButtons buttons) {
  Create(owner);
  Build(message, type, buttons);
}

void TMessageForm::Build(std::wstring_view message, TMsgDlgType type, TMsgDlgButtons buttons) {
  const auto& [caption, icon] = kTypes[Ord(type)];
  FMessage = message;
  SetCaption(caption ? caption : Application().GetTitle());
  const TRect iconRect = icon ? AddIcon(icon) : TRect();
  const TRect content = iconRect.Union(AddMessage(iconRect.Right + kMargin));
  const int rowWidth = buttons.Count() * (kButtonSize.cx + kButtonGap) - kButtonGap;
  const int width = std::max(content.Right, kMargin + rowWidth) + kMargin;
  const int rowTop = content.Bottom + kMargin;
  SetClientSize({width, rowTop + kButtonSize.cy + kMargin});
  AddButtons(buttons, {(width - rowWidth) / 2, rowTop});
}

TRect TMessageForm::AddIcon(const wchar_t* icon) {
  auto* image = NewIn<TImage>(this);
  image->SetName(L"Image");
  image->GetPicture().GetIcon().SetHandle(::CopyIcon(::LoadIconW(nullptr, icon)));
  image->SetBounds(kMargin, kMargin, ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
  image->SetParent(this);
  return image->GetBoundsRect();
}

TRect TMessageForm::AddMessage(int left) {
  auto* label = NewIn<TLabel>(this);
  label->SetName(L"Message");
  label->SetParent(this);
  label->SetShowAccelChar(false);
  label->SetCaption(FMessage);
  const int width = std::min(label->GetWidth() + kTextSlack, Screen().GetWidth() / 2);
  label->SetWordWrap(true);
  label->SetBounds(left, kMargin, width, label->GetHeight());
  return label->GetBoundsRect();
}

void TMessageForm::AddButtons(TMsgDlgButtons buttons, TPoint origin) {
  const auto byEnter = FirstOf(buttons, {mbOK, mbYes, mbRetry});
  const auto byEscape = FirstOf(buttons, {mbCancel, mbNo, mbOK});
  for (const TMsgDlgBtn kind : buttons) {
    auto* button = NewIn<TButton>(this);
    button->SetName(kButtons[Ord(kind)].Name);
    button->SetCaption(kButtons[Ord(kind)].Caption);
    button->SetModalResult(kButtons[Ord(kind)].Result);
    button->SetBoundsRect(TRect::FromBounds(origin, kButtonSize));
    button->SetParent(this);
    button->SetDefault(kind == byEnter);
    button->SetCancel(kind == byEscape);
    if (kind == byEnter) SetActiveControl(button);
    origin.X += kButtonSize.cx + kButtonGap;
  }
}

Owned<TMessageForm> CreateMessageDialog(std::wstring_view message, TMsgDlgType type,
                                        TMsgDlgButtons buttons) {
  return NewWith<TMessageForm>(&TMessageForm::CreateBuilt, &Application(), message, type, buttons);
}

TModalResult ShowMessageDialog(Owned<TMessageForm> dialog) {
  const Link<TMessageForm> shown(dialog.get());
  const TModalResult result = dialog->ShowModal();
  if (!shown) static_cast<void>(dialog.release());
  return result;
}

TModalResult MessageDlg(std::wstring_view message, TMsgDlgType type, TMsgDlgButtons buttons) {
  return ShowMessageDialog(CreateMessageDialog(message, type, buttons));
}

void ShowMessage(std::wstring_view message) { MessageDlg(message, mtCustom, mbOK); }

}  // namespace trovana
