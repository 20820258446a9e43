// A skin manager for the tests with the library's own skins stored in it.
#pragma once

#include "tests/skin/manager/skins/skin_files.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin::test {

// Holds "Harbour" and "Dusk", and has chosen `chosen`; active when the skin loaded.
inline Owned<TsSkinManager> ManagerWithLibrarySkins(const wchar_t* chosen = L"Harbour") {
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  for (const auto& [name, resource] : {std::pair{L"Harbour", L"HARBOUR"}, {L"Dusk", L"DUSK"}}) {
    TsStoredSkin* stored = manager->GetInternalSkins().Add();
    stored->Name = name;
    stored->GetPackedData().WriteBytes(trovana::test::LibrarySkin(resource));
  }
  manager->SetSkinName(chosen);
  return manager;
}

// Holds "Harbour" alone and has chosen it; active when the skin loaded. The test forms keep their
// own frames: the dialog hook gives no form a provider of its own.
inline Owned<TsSkinManager> ManagerWithHarbourSkin() {
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  manager->SetSkinningRules({srStdDialogs, srThirdParty});
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"Harbour";
  stored->GetPackedData().WriteBytes(trovana::test::HarbourSkin());
  manager->SetSkinName(L"Harbour");
  return manager;
}

}  // namespace trovana::skin::test
