#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/set.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/skins/anim_effects.h"
#include "trovana/skin/manager/skins/skin_data.h"
#include "trovana/skin/manager/skins/stored_skins.h"
#include "trovana/skin/manager/skins/third_party_list.h"

namespace trovana {
class TCustomForm;
class TMemIniFile;
class TStrings;
}  // namespace trovana

namespace trovana::skin {

class TacSkinConvertor;

// Which windows the manager skins besides those with a skin provider: forms and dialogs of the
// class library, and controls of other component sets.
TROVANA_ENUM(TacSkinningRule, srStdForms, srStdDialogs, srThirdParty);
using TacSkinningRules = Set<TacSkinningRule>;

// What ListSkins looks for in the skin directory.
enum class TacSkinKind { kFolders, kPacked, kBoth };

// The component that holds the skin in use: its sections, images, JPEG patterns and master bitmap,
// loaded from a skin folder, a packed skin file or a skin stored inside it, and recoloured by
// HueOffset and Saturation. Controls refer to a section, image or pattern by its index in these
// tables, which stays valid until the next skin is loaded; -1 means none.
class TsSkinManager : public TComponent {
  TROVANA_CLASS(TsSkinManager, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  static constexpr std::wstring_view kDefaultSkinDirectory = L"c:\\Skins";
  static constexpr std::wstring_view kPackedExtension = L"vmz";
  static constexpr std::wstring_view kOptionsFileName = L"Options.dat";

  static constexpr TacSkinningRules kAllRules = {srStdForms, srStdDialogs, srThirdParty};

  // While the manager is active, choosing a skin loads it and announces it to every skinned
  // window. It is the packed file SkinName + ".vmz" in the skin directory, else the folder
  // SkinName with its "Options.dat", else the stored skin of that name, else the first stored
  // skin. With none of them the manager ends up inactive and the skin is removed.
  const std::wstring& GetSkinName() const { return FSkinName; }
  void SetSkinName(std::wstring_view value);
  bool GetActive() const { return FActive; }
  void SetActive(bool value);
  // The default manager serves every control that names none. Setting it applies or removes this
  // manager's skin at once; clearing it changes nothing.
  bool GetIsDefault() const;
  void SetIsDefault(bool value);
  // Whether the menu painter paints popup menus; the default manager's dialog hook also skins
  // the system's popup-menu windows.
  bool GetSkinnedPopups() const { return FSkinnedPopups; }
  void SetSkinnedPopups(bool value);
  TacMenuSupport& GetMenuSupport() const { return *FMenuSupport; }
  // The menu painter, which lives as long as the manager.
  TsSkinableMenus& GetSkinableMenus() const { return *FSkinableMenus; }
  TacSkinningRules GetSkinningRules() const { return FSkinningRules; }
  void SetSkinningRules(TacSkinningRules value);
  // The loaded skin's version, or "N/A".
  std::wstring GetSkinInfo() const;
  // Relative to the program's folder unless it names a drive or a share.
  const std::wstring& GetSkinDirectory() const { return FSkinDirectory; }
  void SetSkinDirectory(std::wstring_view value);
  std::wstring GetFullSkinDirectory() const;

  // Degrees round the colour circle; applied to every colour of the skin as it is loaded.
  int GetHueOffset() const { return FHueOffset; }
  void SetHueOffset(int value);
  // Above 0 more saturated, below 0 greyer; -100 is grey.
  int GetSaturation() const { return FSaturation; }
  void SetSaturation(int value);

  // Sections in the form of an options file that are added to every skin that lacks them. The
  // blanks of every line but the remarks are dropped.
  TStringList& GetCommonSections() const { return *FCommonSections; }
  void SetCommonSections(const TStrings& value);

  TsStoredSkins& GetInternalSkins() const { return *FInternalSkins; }
  // The stored skins change only through the collection itself.
  void SetInternalSkins(const TsStoredSkins& value) { FInternalSkins->Assign(&value); }

  TacAnimEffects& GetAnimEffects() const { return *FAnimEffects; }
  ThirdPartyList& GetThirdParty() const { return *FThirdParty; }
  // The class names of ThirdParty, one list for each adapter kind.
  const TStringList& GetThirdList(int kind) const { return *FThirdLists.at(kind); }
  // The lists take the properties' texts, after empty ones (or all, when forced) get defaults.
  void UpdateThirdNames(bool forceDefaults);
  // The properties take the lists' texts.
  void SaveThirdNames();

  // The tables. They are empty while no skin is loaded.
  const TsSkinData& GetSkinData() const { return FSkinData; }
  const std::vector<TsGeneralData>& GetSections() const { return FSections; }
  const std::vector<TsMaskData>& GetImages() const { return FImages; }
  const std::vector<TsPatternData>& GetPatterns() const { return FPatterns; }
  // 24 bits, with the key colour as transparent colour; null when the skin has none.
  const TBitmap* GetMasterBitmap() const { return FMasterBitmap.get(); }
  const TacStdIndexes& GetStdIndexes() const { return FStdIndexes; }
  bool IsPackedSkin() const { return FPackedSkin; }

  // Names are compared exactly; skins write them in upper case.
  int FindSection(std::wstring_view name) const;
  bool SectionIndexValid(int index) const;
  bool ImageIndexValid(int index) const;
  // These look in the section's parents too, as far as their chain goes.
  int FindImage(int sectionIndex, std::wstring_view sectionName,
                std::wstring_view propertyName) const;
  int FindTexture(int sectionIndex, std::wstring_view sectionName,
                  std::wstring_view propertyName) const;
  int FindPattern(int sectionIndex, std::wstring_view sectionName,
                  std::wstring_view propertyName) const;
  // Without inheritance; -1 for an empty section name.
  int FindImageByName(std::wstring_view sectionName, std::wstring_view propertyName) const;

  // Of "GLOBALINFO", or the button face and the key colour when the skin has none.
  TColor GlobalColor() const;
  TColor GlobalFontColor() const;

  // The size of one state image; (0, 0) for an index that is not valid. An image whose count a
  // skin left at 0 has states of no width.
  TPoint ImageFrameSize(int imageIndex) const;
  // An image count below 1 becomes 1 in the record: the side border widths and check-box glyphs
  // take such an image as one state image.
  void NormalizeImageCount(int imageIndex);
  int BorderWidthLeft(int imageIndex);
  int BorderWidthRight(int imageIndex);
  int BorderWidthBottom(int imageIndex) const;

  void UpdateStdIndexes();

  // The skin's names in the skin directory and the stored ones, sorted, into `list`; answers the
  // first one found.
  std::wstring ListSkins(TStrings& list, TacSkinKind kind = TacSkinKind::kBoth) const;

  // Tells every skinned window that the loaded skin is to be applied; with `repaint` they are
  // repainted too.
  void UpdateSkin(bool repaint = true);
  // Tells every skinned window that the skin goes, and empties the tables.
  void RemoveSkin();
  void RepaintForms();
  // While the class library's common dialogs are skinned, they are the classic ones.
  void UpdateCommonDialogs();
  // The default manager's hook that skins dialogs, message boxes, forms without a provider and
  // popup-menu windows as they appear, on this thread.
  void HookDialogs();
  void UnhookDialogs();
  bool GetDialogsHooked() const { return FDialogsHooked; }

  TNotifyEvent OnAfterChange;
  TNotifyEvent OnBeforeChange;
  // Asked for the extra line of each popup before its background is built.
  TacGetExtraLineData OnGetMenuExtraLineData;

  // The window under the mouse hears SKC_MOUSE_ENTER, the one before it SKC_MOUSE_LEAVE. Answers
  // what the last of them answered, or the window when it is the same.
  LRESULT SetHotWindow(HWND window);
  HWND GetHotWindow() const { return FHotWindow; }

  // The passes of a load, which SetSkinName runs. They do nothing while the manager is inactive.
  void LoadSkin();
  void LoadPackedSkin();

  // TComponent
  void Loaded() override;

 protected:
  void Create(TComponent* owner) override;
  void AfterConstruction() override;
  void Destroy() override;

 private:
  using Lookup = bool (TsSkinManager::*)(int index, std::wstring_view sectionName,
                                         std::wstring_view propertyName) const;

  // Loading, in skin_loading.cpp.
  struct LoadState;
  bool IsLoading() const;
  // Loads the skin that SkinName chooses; leaves the manager inactive when there is none.
  void LoadChosenSkin();
  // Loads the skin again, after HueOffset or Saturation changed.
  void RecolorLoadedSkin();
  // Of the main window; on behalf of popup menus.
  void MainWindowHook(TMessage& message, bool& handled);
  std::wstring PackedSkinFile() const;
  void RemoveSkinTables();
  void RunPasses(LoadState& state);
  void LoadImages(LoadState& state);
  bool LoadOwnBitmapImage(const TacSkinConvertor* reader, std::wstring_view value,
                          TsMaskData& image) const;
  void LoadStoredImages(const TsStoredSkin& stored);
  void AddCommonImages();
  void LoadPatterns(LoadState& state);
  void LoadStoredPatterns(const TsStoredSkin& stored);
  void AddCommonPatterns();
  // In section_loading.cpp.
  void LoadSections(LoadState& state);
  void ReadSkinData(const TMemIniFile& options);
  void LoadStoredSections(const TsStoredSkin& stored);
  void AddCommonSections();
  void ClearImages();
  void ClearPatterns();
  void ChangeSkinHue(int amount);
  void RecolorSkin(const std::function<TColor(TColor)>& recolor);
  void ChangeSkinSaturation(int amount);
  void CheckSkinVersion() const;

  bool IsImage(int index, std::wstring_view sectionName, std::wstring_view propertyName) const;
  bool IsTexture(int index, std::wstring_view sectionName, std::wstring_view propertyName) const;
  bool IsPattern(int index, std::wstring_view sectionName, std::wstring_view propertyName) const;
  int SideBorderWidth(int imageIndex, int16_t TsMaskData::*side);
  int FindInherited(Lookup matches, int count, int sectionIndex, std::wstring_view sectionName,
                    std::wstring_view propertyName) const;

  std::wstring FSkinName;
  std::wstring FSkinDirectory;
  bool FActive = true;
  bool FSkinnedPopups = true;
  TacSkinningRules FSkinningRules = kAllRules;
  Owned<TsStoredSkins> FInternalSkins;
  Owned<TStringList> FCommonSections = New<TStringList>();
  Owned<TacAnimEffects> FAnimEffects = New<TacAnimEffects>();
  Owned<TacMenuSupport> FMenuSupport = New<TacMenuSupport>();
  Owned<TsSkinableMenus> FSkinableMenus;
  Owned<ThirdPartyList> FThirdParty = New<ThirdPartyList>();
  std::array<Owned<TStringList>, kAdapterKindCount> FThirdLists;
  TsSkinData FSkinData;
  std::vector<TsMaskData> FImages;
  std::vector<TsPatternData> FPatterns;
  std::vector<TsGeneralData> FSections;
  TacStdIndexes FStdIndexes;
  Owned<TBitmap> FMasterBitmap;
  bool FPackedSkin = false;
  HWND FHotWindow = nullptr;
  bool FMainWindowHooked = false;
  bool FDialogsHooked = false;
  // The manager that holds the thread's dialog hook, or null.
  static inline TsSkinManager* DialogHookOwner = nullptr;
  int FHueOffset = 0;
  int FSaturation = 0;
};

// The first manager made, which controls that name no manager of their own use; null when there is
// none.
inline TsSkinManager* DefaultManager = nullptr;

// The program file's small and large icons as the shell gives them, read at start-up; null when it
// gives none. Title bars show them for forms when neither the form nor the application has one.
inline Owned<TIcon> AppSmallIcon;
inline Owned<TIcon> AppLargeIcon;

// True while a manager removes its skin.
inline bool SkinRemoving = false;
// True while the default manager's forms are locked for an animated skin change.
inline bool SkinChangeAnimating = false;

// `directory` made absolute against `programFolder`, which ends in a backslash: "..\" climbs from
// it, but not past a drive's root; ".\" and a name without a drive or share are inside it.
std::wstring FullSkinDirectory(std::wstring_view directory, std::wstring_view programFolder);

// The forms that have a form skin provider, which adds and removes them.
const std::vector<TCustomForm*>& ProviderForms();
void RegisterProviderForm(TCustomForm* form);
void UnregisterProviderForm(TCustomForm* form);

// To the forms of the application that have no provider and to all their controls, then as
// BroadcastToProviderForms.
void BroadcastToApp(TMessage& message);
// To the provider forms and their controls, and to the skinned dialogs that are showing.
void BroadcastToProviderForms(TMessage& message);
// The provider forms that use this manager stop redrawing, and start again; with `animate` their
// new look is cross-faded in where the manager's animation settings ask for it.
void LockForms(TsSkinManager& manager);
void UnlockForms(TsSkinManager& manager, bool animate);

}  // namespace trovana::skin
