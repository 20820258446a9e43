// A form and its controls skinned by the window skinning engine, with the Slate skin that every
// program linking the engine carries.
#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/library.h"

using namespace trovana;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  winskin::StartWindowSkins(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"Skinned");
  form->SetClientSize({300, 132});
  auto* edit = NewIn<TEdit>(form);
  edit->SetText(L"Real controls, drawn from the skin");
  edit->SetBounds(12, 12, 276, 24);
  edit->SetParent(form);
  auto* check = NewIn<TCheckBox>(form);
  check->SetCaption(L"A check box");
  check->SetBounds(12, 48, 276, 20);
  check->SetParent(form);
  auto* button = NewIn<TButton>(form);
  button->SetCaption(L"Close");
  button->SetBounds(212, 92, 76, 28);
  button->SetParent(form);
  button->OnClick = [form](TObject*) { form->Close(); };

  // One TSkinData on the main form skins all of the program's windows. Forms usually store it with
  // its archive; made in code, it gets the archive, is registered as loading a form would do, and
  // is switched on.
  auto* skin = NewIn<winskin::TSkinData>(form);
  skin->LoadSkinStream(TResourceStream(L"winskin_slate").GetBytes());  // Or SetSkinFile(path).
  skin->Loaded();
  skin->SetActive(true);

  Application().Run();
  return 0;
}
