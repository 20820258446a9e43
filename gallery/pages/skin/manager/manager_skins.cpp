// The skins of the skin manager, for every page that shows skins: the gallery's form gets a
// manager with the skin stored in it and a provider that paints its frame.
#include "gallery/catalog.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::gallery {
namespace {

using namespace skin;

void ApplyStoredSkin(TCustomForm& form, const wchar_t* name) {
  auto* manager = NewIn<TsSkinManager>(&form);
  manager->SetActive(false);
  // Both skins are stored, so that the Skin page can switch between them.
  for (const wchar_t* skin : {L"HARBOUR", L"DUSK"}) {
    TsStoredSkin* stored = manager->GetInternalSkins().Add();
    stored->Name = skin;
    stored->GetPackedData().WriteBytes(TResourceStream(skin).ReadRest());
  }
  manager->SetSkinName(name);
  manager->SetActive(true);
  // A page may have made a manager of its own before; the program's skin serves every window.
  manager->SetIsDefault(true);
  auto* provider = NewIn<TsSkinProvider>(&form);
  provider->GetSkinData().SetSkinManager(manager);
  provider->SetUpFrame();
  provider->RequestFullRepaint();
}

// The manager that the form got with the skin.
TsSkinManager& ManagerOf(TWinControl& page) {
  for (TComponent* component : GetParentForm(&page)->GetComponents()) {
    if (auto* manager = dynamic_cast<TsSkinManager*>(component)) return *manager;
  }
  throw Exception(L"The form has no skin manager.");
}

void ChangeToDusk(TWinControl& page) { ManagerOf(page).SetSkinName(L"DUSK"); }
void RemoveTheSkin(TWinControl& page) { ManagerOf(page).SetActive(false); }

const Registration kHarbour(Skin{
    .Engine = L"manager",
    .Name = L"Harbour",
    .Apply = [](TCustomForm& form) { ApplyStoredSkin(form, L"HARBOUR"); },
    .Scenes = {{L"Changed to Dusk", ChangeToDusk}, {L"Skin removed", RemoveTheSkin}}});
const Registration kDusk(Skin{.Engine = L"manager",
                              .Name = L"Dusk",
                              .Apply = [](TCustomForm& form) { ApplyStoredSkin(form, L"DUSK"); }});

}  // namespace
}  // namespace trovana::gallery
