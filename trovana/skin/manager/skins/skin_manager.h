// The component that holds the skin in use: its sections, images, JPEG patterns and master bitmap,
// loaded from a skin folder, a packed skin file or a skin stored inside it, and recoloured by
// HueOffset and Saturation. Controls refer to a section, image or pattern by its index in these
// tables, which stays valid until the next skin is loaded; -1 means none.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/skin/manager/skins/anim_effects.h"
#include "trovana/skin/manager/skins/skin_data.h"
#include "trovana/skin/manager/skins/stored_skins.h"
#include "trovana/skin/manager/skins/third_party_list.h"

namespace trovana {
class TMemIniFile;
}

namespace trovana::skin {

class TacSkinConvertor;

class TsSkinManager : public TComponent {
  TROVANA_CLASS(TsSkinManager, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  static constexpr std::wstring_view kDefaultSkinDirectory = L"c:\\Skins";
  static constexpr std::wstring_view kPackedExtension = L"vmz";
  static constexpr std::wstring_view kOptionsFileName = L"Options.dat";

  // While the manager is active, choosing a skin loads it: the packed file SkinName + ".vmz" in
  // the skin directory, else the folder SkinName with its "Options.dat", else the stored skin of
  // that name, else the first stored skin. With none of them the manager ends up inactive.
  const std::wstring& GetSkinName() const { return FSkinName; }
  void SetSkinName(std::wstring_view value);
  bool GetActive() const { return FActive; }
  void SetActive(bool value);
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

  // The size of one state image; (0, 0) for an index that is not valid.
  TPoint ImageFrameSize(int imageIndex) const;
  // An image count below 1 becomes 1 in the record.
  int BorderWidthLeft(int imageIndex);
  int BorderWidthRight(int imageIndex);
  int BorderWidthBottom(int imageIndex) const;

  void UpdateStdIndexes();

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
  void ReloadSkin();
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
  Owned<TsStoredSkins> FInternalSkins;
  Owned<TStringList> FCommonSections = New<TStringList>();
  Owned<TacAnimEffects> FAnimEffects = New<TacAnimEffects>();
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
  int FHueOffset = 0;
  int FSaturation = 0;
};

// The first manager made, which controls that name no manager of their own use; null when there is
// none.
inline TsSkinManager* DefaultManager = nullptr;

}  // namespace trovana::skin
