// What the skin manager's gallery pages share.
#pragma once

#include "trovana/platform/controls/form.h"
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

}  // namespace trovana::gallery
