// The skins of the skin manager, for every page that shows skins: the gallery's form gets a
// manager and a provider that paints its frame. The manager comes with the form data that the build
// makes for the window, which stores the dark skin in it; the light one it finds packed in its skin
// directory, the folder "Skins" beside the program.
#include "gallery/catalog.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/streaming/form_data.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/skins/third_party_list.h"

namespace trovana::gallery {
namespace {

using namespace skin;

// The manager that the form got with the skin.
TsSkinManager& ManagerOf(const TComponent& form) {
  for (TComponent* component : form.GetComponents()) {
    if (auto* manager = dynamic_cast<TsSkinManager*>(component)) return *manager;
  }
  throw Exception(L"The form has no skin manager.");
}

// The kind of adapter that paints edits, memos and list boxes.
constexpr int kEditAdapterKind = 0;

// A control that the skin paints as an edit, with its border and scroll bars, though the lists
// don't name it: the gallery's lists of pages and looks, and the Standard page's box of recipients.
void ListAmongEdits(TsSkinManager& manager, std::wstring_view className) {
  ThirdPartyList& third = manager.GetThirdParty();
  std::wstring classes = third.GetListText(kEditAdapterKind);
  if (classes.find(className) != std::wstring::npos) return;
  classes.append(L"\r\n").append(className);
  third.SetListText(kEditAdapterKind, classes);
  manager.UpdateThirdNames(false);
}

void ApplySkin(TCustomForm& form, const wchar_t* name) {
  // Reading the form data makes the manager, which loads the skin that the data chooses.
  LoadComponent(ParseForm(TResourceStream(L"SKINNEDGALLERYFORM").GetBytes()), form);
  TsSkinManager& manager = ManagerOf(form);
  // Loading gave the menus the skin's icon column; the Menus page shows it where it asks for it.
  manager.GetMenuSupport().SetIcoLineSkin({});
  if (manager.GetSkinName() != name) manager.SetSkinName(name);
  // A page may have made a manager of its own before; the program's skin serves every window.
  manager.SetIsDefault(true);
  ListAmongEdits(manager, L"TChoiceList");
  ListAmongEdits(manager, L"TScrollBox");
  auto* provider = NewIn<TsSkinProvider>(&form);
  provider->GetSkinData().SetSkinManager(&manager);
  provider->SetUpFrame();
  provider->RequestFullRepaint();
}

void ChangeToDusk(TWinControl& page) { ManagerOf(*GetParentForm(&page)).SetSkinName(L"Dusk"); }
void RemoveTheSkin(TWinControl& page) { ManagerOf(*GetParentForm(&page)).SetActive(false); }

const Registration kHarbour(Skin{
    .Engine = L"manager",
    .Name = L"Harbour",
    .Apply = [](TCustomForm& form) { ApplySkin(form, L"Harbour"); },
    .Scenes = {{L"Changed to Dusk", ChangeToDusk}, {L"Skin removed", RemoveTheSkin}}});
const Registration kDusk(Skin{.Engine = L"manager",
                              .Name = L"Dusk",
                              .Apply = [](TCustomForm& form) { ApplySkin(form, L"Dusk"); }});

}  // namespace
}  // namespace trovana::gallery
