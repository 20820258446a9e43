// A small dialog of stock controls: a labelled edit, a check box and two buttons.
#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/library.h"
#include "trovana/platform/standard/text/edit.h"

using namespace trovana;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  StartStandard(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"New folder");
  form->SetClientSize({320, 132});
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);

  auto* label = NewIn<TLabel>(form);
  label->SetCaption(L"&Name:");
  label->SetBounds(12, 16, 60, 16);
  label->SetParent(form);
  auto* name = NewIn<TEdit>(form);
  name->SetTextHint(L"The folder's name");
  name->SetBounds(76, 12, 232, 24);
  name->SetParent(form);
  label->SetFocusControl(name);  // Alt+N goes to the edit.

  auto* shared = NewIn<TCheckBox>(form);
  shared->SetCaption(L"&Shared with the team");
  shared->SetBounds(76, 48, 232, 20);
  shared->SetParent(form);

  auto* create = NewIn<TButton>(form);
  create->SetCaption(L"Create");
  create->SetDefault(true);  // Enter presses it.
  create->SetBounds(148, 92, 76, 28);
  create->SetParent(form);
  create->OnClick = [name, shared](TObject*) {
    const std::wstring kind = shared->GetChecked() ? L"A shared" : L"A private";
    Application().ShowMessageBox(kind + L" folder \"" + name->GetText() + L"\" would be made.",
                                 L"New folder", MB_ICONINFORMATION);
  };
  auto* cancel = NewIn<TButton>(form);
  cancel->SetCaption(L"Cancel");
  cancel->SetCancel(true);  // Esc presses it.
  cancel->SetBounds(232, 92, 76, 28);
  cancel->SetParent(form);
  cancel->OnClick = [form](TObject*) { form->Close(); };

  Application().Run();
  return 0;
}
