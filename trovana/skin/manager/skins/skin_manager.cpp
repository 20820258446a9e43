#include "trovana/skin/manager/skins/skin_manager.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"

namespace trovana::skin {

TROVANA_DEFINE_CLASS(TsSkinManager)

void TsSkinManager::Publish(PropertyTable<Self>& table) {
  table.Add("SkinnedPopups", &Self::GetSkinnedPopups, &Self::SetSkinnedPopups).Default(true);
  table.Add("AnimEffects", &Self::GetAnimEffects);
  table.Add("IsDefault", &Self::GetIsDefault, &Self::SetIsDefault).Default(true);
  table.Add("Active", &Self::GetActive, &Self::SetActive).Default(true);
  table.Add("CommonSections", &Self::GetCommonSections, &Self::SetCommonSections);
  table.Add("Saturation", &Self::GetSaturation, &Self::SetSaturation).Default(0);
  table.Add("HueOffset", &Self::GetHueOffset, &Self::SetHueOffset).Default(0);
  table.Add("InternalSkins", &Self::GetInternalSkins, &Self::SetInternalSkins);
  table.Add("MenuSupport", &Self::GetMenuSupport);
  table.Add("SkinDirectory", &Self::GetSkinDirectory, &Self::SetSkinDirectory);
  table.Add("SkinName", &Self::GetSkinName, &Self::SetSkinName);
  table.Add("SkinInfo", &Self::GetSkinInfo).Stored(false);
  table.Add("SkinningRules", &Self::GetSkinningRules, &Self::SetSkinningRules).Default(kAllRules);
  table.Add("ThirdParty", &Self::GetThirdParty);
  table.Add("OnAfterChange", &Self::OnAfterChange);
  table.Add("OnBeforeChange", &Self::OnBeforeChange);
  table.Add("OnGetMenuExtraLineData", &Self::OnGetMenuExtraLineData);
}

void TsSkinManager::Create(TComponent* owner) {
  Inherited::Create(owner);
  FInternalSkins = New<TsStoredSkins>(this);
  for (Owned<TStringList>& list : FThirdLists) list = New<TStringList>();
  FAnimEffects->SetManager(this);
  FSkinableMenus = New<TsSkinableMenus>(this);
  if (!DefaultManager) {
    DefaultManager = this;
    if (!IsDesigning()) {
      Application().HookMainWindow(TWindowHook(this, &Self::MainWindowHook));
      FMainWindowHooked = true;
    }
  }
}

void TsSkinManager::AfterConstruction() {
  Inherited::AfterConstruction();
  UpdateThirdNames(false);
  if (FSkinDirectory.empty()) FSkinDirectory = kDefaultSkinDirectory;
}

void TsSkinManager::Loaded() {
  Inherited::Loaded();
  if (FSkinDirectory.empty()) FSkinDirectory = kDefaultSkinDirectory;
  if (FMenuSupport->GetIcoLineSkin().empty()) FMenuSupport->SetIcoLineSkin(L"ICOLINE");
  UpdateThirdNames(false);
  if (FActive && !FSkinName.empty()) {
    LoadChosenSkin();
    if (FActive) {
      UpdateSkin(false);
    } else {
      RemoveSkin();
    }
  }
  UpdateCommonDialogs();
}

// While a form is read, the skin waits for all the properties that choose it: its stored skins
// and common sections may come after its name.
bool TsSkinManager::IsLoading() const { return GetComponentState().Contains(csLoading); }

void TsSkinManager::Destroy() {
  SetActive(false);
  UnhookDialogs();
  FSkinableMenus.reset();
  RemoveSkinTables();
  // The manager that hooked the main window unhooks it, whichever manager is the default now.
  if (FMainWindowHooked) Application().UnhookMainWindow(TWindowHook(this, &Self::MainWindowHook));
  FMainWindowHooked = false;
  if (DefaultManager == this) DefaultManager = nullptr;
  SaveThirdNames();
  Inherited::Destroy();
}

void TsSkinManager::SetSkinName(std::wstring_view value) {
  FSkinName = value;
  if (FActive && !IsLoading()) {
    // The change handlers, and those raised while the forms change their look, may free the
    // manager or the form that owns it.
    const Link alive(this);
    OnBeforeChange(this);
    if (!alive) return;
    FSkinData.Active = false;
    LoadChosenSkin();
    if (FActive) {
      UpdateSkin(true);
    } else {
      RemoveSkin();
    }
    if (!alive) return;
    OnAfterChange(this);
    if (!alive) return;
  }
  UpdateCommonDialogs();
}

void TsSkinManager::SetActive(bool value) {
  if (value == FActive) return;
  FActive = value;
  if (IsLoading()) return;
  if (FActive) return SetSkinName(FSkinName);
  RemoveSkin();
  UpdateStdIndexes();
  UpdateCommonDialogs();
}

bool TsSkinManager::GetIsDefault() const { return DefaultManager == this; }

void TsSkinManager::SetIsDefault(bool value) {
  if (!value && DefaultManager) return;
  if (DefaultManager == this) return;
  DefaultManager = this;
  if (!FActive) return RemoveSkin();
  UpdateSkin(true);
  RepaintForms();
}

void TsSkinManager::SetSkinnedPopups(bool value) {
  if (value == FSkinnedPopups) return;
  FSkinnedPopups = value;
  // Without a skin there is nothing to paint popups with; the next skin hooks them.
  if (value && !IsDesigning() && FSkinableMenus && DefaultManager == this && FSkinData.Active) {
    FSkinableMenus->HookApplicationMenus(true);
  }
}

void TsSkinManager::SetSkinningRules(TacSkinningRules value) {
  FSkinningRules = value;
  UpdateCommonDialogs();
}

std::wstring TsSkinManager::GetSkinInfo() const {
  if (!FSkinData.Active) return L"N/A";
  return FloatToPlainText(FSkinData.Version);
}

void TsSkinManager::UpdateCommonDialogs() {
  if (DefaultManager != this) return;
  Application().UseLatestCommonDialogs = !(FActive && FSkinningRules.Contains(srStdDialogs));
}

void TsSkinManager::SetSkinDirectory(std::wstring_view value) {
  if (value == FSkinDirectory) return;
  FSkinDirectory = value;
  FSkinData.SkinPath = GetFullSkinDirectory();
}

std::wstring TsSkinManager::GetFullSkinDirectory() const {
  return FullSkinDirectory(FSkinDirectory, ApplicationDirectory());
}

std::wstring FullSkinDirectory(std::wstring_view directory, std::wstring_view programFolder) {
  const std::wstring program(programFolder);
  if (directory.starts_with(L"..")) {
    // The program's folder loses its last name, unless it is a drive's root.
    const size_t end = program.size() < 2 ? 0 : program.size() - 2;
    const size_t separator = program.find_last_of(L"\\/", end);
    const std::wstring parent =
        separator == std::wstring::npos ? program : program.substr(0, separator + 1);
    return parent + std::wstring(directory.substr(std::min<size_t>(3, directory.size())));
  }
  if (directory.starts_with(L".\\") || directory.starts_with(L"./")) {
    return program + std::wstring(directory.substr(2));
  }
  if (directory.find(L':') == std::wstring_view::npos && !directory.starts_with(L'\\')) {
    return program + std::wstring(directory);
  }
  return std::wstring(directory);
}

void TsSkinManager::SetHueOffset(int value) {
  if (value == FHueOffset) return;
  FHueOffset = value;
  RecolorLoadedSkin();
}

void TsSkinManager::SetSaturation(int value) {
  if (value == FSaturation) return;
  FSaturation = value;
  RecolorLoadedSkin();
}

// The same skin in other colours: the windows keep their indexes and are only repainted.
void TsSkinManager::RecolorLoadedSkin() {
  if (!FSkinData.Active || IsLoading()) return;
  LoadChosenSkin();
  if (!GetComponentState().Contains(csReading)) RepaintForms();
}

void TsSkinManager::SetCommonSections(const TStrings& value) {
  std::vector<std::wstring> lines = value.GetLines();
  for (std::wstring& line : lines) {
    if (!line.empty() && line.front() != L';') std::erase(line, L' ');
  }
  FCommonSections->SetLines(lines);
  SetSkinName(FSkinName);
}

LRESULT TsSkinManager::SetHotWindow(HWND window) {
  if (window == FHotWindow) return reinterpret_cast<LRESULT>(window);
  const HWND previous = FHotWindow;
  FHotWindow = window;
  LRESULT result = 0;
  const LPARAM self = reinterpret_cast<LPARAM>(this);
  if (previous) result = SendSkinCommand(previous, SKC_MOUSE_LEAVE, self);
  if (window) result = SendSkinCommand(window, SKC_MOUSE_ENTER, self);
  return result;
}

void TsSkinManager::UpdateThirdNames(bool forceDefaults) {
  for (int i = 0; i < kAdapterKindCount; ++i) {
    if (forceDefaults || FThirdParty->GetListText(i).empty()) {
      FThirdParty->SetListText(i, ThirdPartyList::DefaultText(i));
    }
    FThirdLists[i]->SetText(FThirdParty->GetListText(i));
  }
}

void TsSkinManager::SaveThirdNames() {
  for (int i = 0; i < kAdapterKindCount; ++i) {
    if (FThirdLists[i]) FThirdParty->SetListText(i, Join(FThirdLists[i]->GetLines(), kLineBreak));
  }
}

}  // namespace trovana::skin
