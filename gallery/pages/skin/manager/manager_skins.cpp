// The skins of the skin manager, for every page that shows skins: the gallery's form gets a
// manager with the skin stored in it and a provider that paints its frame.
#include "gallery/catalog.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::gallery {
namespace {

using namespace skin;

void ApplyStoredSkin(TCustomForm& form, const wchar_t* name) {
  auto* manager = NewIn<TsSkinManager>(&form);
  manager->SetActive(false);
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = name;
  stored->GetPackedData().WriteBytes(TResourceStream(name).ReadRest());
  manager->SetSkinName(name);
  manager->SetActive(true);
  auto* provider = NewIn<TsSkinProvider>(&form);
  provider->GetSkinData().SetSkinManager(manager);
  provider->SetUpFrame();
  provider->RequestFullRepaint();
}

const Registration kHarbour(Skin{
    .Engine = L"manager", .Name = L"Harbour", .Apply = [](TCustomForm& form) {
      ApplyStoredSkin(form, L"HARBOUR");
    }});
const Registration kDusk(Skin{.Engine = L"manager",
                              .Name = L"Dusk",
                              .Apply = [](TCustomForm& form) { ApplyStoredSkin(form, L"DUSK"); }});

}  // namespace
}  // namespace trovana::gallery
