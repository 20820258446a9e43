// A form skinned by the skin manager: the manager holds the skin, and a provider paints the form's
// frame and title bar from it.
#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/skins/stored_skins.h"
#include "trovana/skin/manager/state/common_data.h"

using namespace trovana;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  skin::StartSkinManager(startup);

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

  // The manager finds a skin by name: a folder or a packed file in its skin directory, or, as
  // here, a packed skin stored in it. Every program linking the library carries Harbour and Dusk.
  auto* manager = NewIn<skin::TsSkinManager>(form);
  manager->SetActive(false);  // Nothing to load until the skin is in place.
  skin::TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"Harbour";
  stored->GetPackedData().WriteBytes(TResourceStream(L"Harbour").ReadRest());
  manager->SetSkinName(L"Harbour");
  manager->SetActive(true);

  auto* provider = NewIn<skin::TsSkinProvider>(form);
  provider->GetSkinData().SetSkinManager(manager);
  provider->SetUpFrame();

  Application().Run();
  return 0;
}
