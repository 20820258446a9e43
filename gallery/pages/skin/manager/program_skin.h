// What the skin manager's gallery pages share.
#pragma once

#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::gallery {

// The manager that skins the gallery's own form, when a skin of this library is applied.
inline skin::TsSkinManager* ProgramSkinManager(const TControl& control) {
  TCustomForm* form = GetParentForm(&control);
  if (!form) return nullptr;
  for (TComponent* component : form->GetComponents()) {
    if (auto* manager = dynamic_cast<skin::TsSkinManager*>(component)) return manager;
  }
  return nullptr;
}

// An active manager of a page's own, with the library's packed skin of that name stored in it: it
// skins the page's controls when the gallery's form has no skin of this library.
inline Owned<skin::TsSkinManager> StoredSkinManager(const wchar_t* name) {
  Owned<skin::TsSkinManager> manager = New<skin::TsSkinManager>(nullptr);
  manager->SetActive(false);
  skin::TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = name;
  stored->GetPackedData().WriteBytes(TResourceStream(name).ReadRest());
  manager->SetSkinName(name);
  manager->SetActive(true);
  return manager;
}

}  // namespace trovana::gallery
