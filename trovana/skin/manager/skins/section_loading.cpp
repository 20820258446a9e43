// Loading a skin's sections and global values, merging the common sections, and recolouring.
#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/skin/manager/common/message_boxes.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/colors.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/skins/load_state.h"

namespace trovana::skin {
namespace {

constexpr std::wstring_view kGlobalInfo = L"GLOBALINFO";
constexpr std::wstring_view kParentClass = L"PARENTCLASS";
constexpr std::wstring_view kMissing = L"?";
constexpr std::wstring_view kNoGradient = L" ";
constexpr int kNoNumber = -1;
constexpr int kSaturationSteps = 101;
constexpr double kCurrentSkinVersion = 5.4;

// The integer fields of a section, with their keys and what they are without one.
struct IntegerField {
  std::wstring_view Key;
  int32_t TsGeneralData::*Field;
  int32_t Default;
};

constexpr IntegerField kIntegerFields[] = {
    {L"TRANSPARENCY", &TsGeneralData::Transparency, 0},
    {L"GRADIENTPERCENT", &TsGeneralData::GradientPercent, 0},
    {L"IMAGEPERCENT", &TsGeneralData::ImagePercent, 0},
    {L"FADINGITERATIONS", &TsGeneralData::FadingIterations, 5},
    {L"HOTTRANSPARENCY", &TsGeneralData::HotTransparency, 0},
    {L"HOTGRADIENTPERCENT", &TsGeneralData::HotGradientPercent, 0},
    {L"HOTIMAGEPERCENT", &TsGeneralData::HotImagePercent, 0},
};

struct BooleanField {
  std::wstring_view Key;
  bool TsGeneralData::*Field;
};

constexpr BooleanField kBooleanFields[] = {
    {L"GIVEOWNFONT", &TsGeneralData::GiveOwnFont},
    {L"RESERVEDBOOLEAN", &TsGeneralData::ReservedBoolean},
    {L"SHOWFOCUS", &TsGeneralData::ShowFocus},
    {L"FADINGENABLED", &TsGeneralData::FadingEnabled},
};

// The text colour and the four contour colours, in the order of TsFontColors.
constexpr std::wstring_view kFontColorKeys[] = {L"FONTCOLOR", L"TCLEFT", L"TCTOP", L"TCRIGHT",
                                                L"TCBOTTOM"};
constexpr std::wstring_view kHotFontColorKeys[] = {L"HOTFONTCOLOR", L"HOTTCLEFT", L"HOTTCTOP",
                                                   L"HOTTCRIGHT", L"HOTTCBOTTOM"};

// Reads of an options file that fall back on the section's "PARENTCLASS", and its parent's, up to
// a section that the chain has visited already. Section names are found without regard to case.
class InheritedReader {
 public:
  explicit InheritedReader(const TMemIniFile& options) : FOptions(options) {}

  std::wstring ReadInherited(std::wstring_view section, std::wstring_view key,
                             std::wstring_view fallback) const {
    std::wstring found(fallback);
    Climb(section, [&](const std::wstring& current) {
      std::wstring value = FOptions.ReadString(current, key, kMissing);
      if (value == kMissing) return false;
      found = std::move(value);
      return true;
    });
    return found;
  }

  // A value of -1 counts as missing.
  int ReadIntegerInherited(std::wstring_view section, std::wstring_view key, int fallback) const {
    int found = fallback;
    Climb(section, [&](const std::wstring& current) {
      const int value = FOptions.ReadInteger(current, key, kNoNumber);
      if (value == kNoNumber) return false;
      found = value;
      return true;
    });
    return found;
  }

  bool ReadBoolean(std::wstring_view section, std::wstring_view key) const {
    return UpperCase(ReadInherited(section, key, L"FALSE")) == L"TRUE";
  }

 private:
  // Calls `found(section)` for the section and its parents until it answers true.
  template <class Found>
  void Climb(std::wstring_view section, Found found) const {
    std::vector<std::wstring> visited;
    std::wstring current(section);
    while (
        std::ranges::none_of(visited, [&](const auto& seen) { return SameText(seen, current); })) {
      if (found(current)) return;
      visited.push_back(current);
      std::wstring parent = FOptions.ReadString(current, kParentClass, kMissing);
      if (parent.empty() || parent == kMissing || parent == current) return;
      current = std::move(parent);
    }
  }

  const TMemIniFile& FOptions;
};

void ParseGradients(TsGeneralData& section) {
  if (section.GradientData != kNoGradient)
    section.GradientArray = ParseGradient(section.GradientData);
  if (section.HotGradientData != kNoGradient) {
    section.HotGradientArray = ParseGradient(section.HotGradientData);
  }
}

TsGeneralData ReadSection(const InheritedReader& reader, const TMemIniFile& options,
                          const std::wstring& name) {
  TsGeneralData section;
  section.SectionName = name;
  section.ParentClass = options.ReadString(name, kParentClass);
  section.Color = ResolveColor(ToColor(static_cast<uint32_t>(
      reader.ReadIntegerInherited(name, L"COLOR", static_cast<int>(BitsOf(clWhite))))));
  section.HotColor = ToColor(static_cast<uint32_t>(
      reader.ReadIntegerInherited(name, L"HOTCOLOR", static_cast<int>(BitsOf(clWhite)))));
  for (size_t i = 0; i < section.FontColor.size(); ++i) {
    section.FontColor[i] =
        reader.ReadIntegerInherited(name, kFontColorKeys[i], kDefaultFontColors[i]);
    section.HotFontColor[i] =
        reader.ReadIntegerInherited(name, kHotFontColorKeys[i], kDefaultFontColors[i]);
  }
  for (const auto& [key, field, fallback] : kIntegerFields) {
    section.*field = reader.ReadIntegerInherited(name, key, fallback);
  }
  for (const auto& [key, field] : kBooleanFields) section.*field = reader.ReadBoolean(name, key);
  section.GradientData = reader.ReadInherited(name, L"GRADIENTDATA", kNoGradient);
  section.HotGradientData = reader.ReadInherited(name, L"HOTGRADIENTDATA", L"");
  ParseGradients(section);
  return section;
}

// Five integers between blanks, or the defaults.
TsFontColors FontColorsFromText(std::wstring_view text) {
  static const TacDelimiters kBlank(L" ");
  TsFontColors colors = kDefaultFontColors;
  if (WordCount(text, kBlank) != static_cast<int>(colors.size())) return colors;
  TsFontColors read{};
  for (size_t i = 0; i < read.size(); ++i) {
    if (!TryStrToInt(ExtractWord(static_cast<int>(i) + 1, text, kBlank), read[i])) return colors;
  }
  return read;
}

// Calls `recolor` for every colour of the skin except the key colour and greys.
template <class Recolor>
void RecolorPixels(TBitmap& bitmap, Recolor recolor) {
  const PixelView pixels(&bitmap);
  pixels.ForEach(pixels.Bounds(), [&](uint8_t* pixel, int, int) {
    if (HasColor(pixel, KeyColor)) return;
    if (pixel[kRedByte] == pixel[kGreenByte] && pixel[kGreenByte] == pixel[kBlueByte]) return;
    PutColor(pixel, recolor(ColorAt(pixel)));
  });
}

}  // namespace

void TsSkinManager::LoadSections(LoadState& state) {
  FSections.clear();
  if (state.Options) {
    const TMemIniFile& options = *state.Options;
    ReadSkinData(options);
    CheckSkinVersion();
    const InheritedReader reader(options);
    for (const std::wstring& name : options.ReadSections()) {
      FSections.push_back(ReadSection(reader, options, name));
    }
  } else if (state.Stored) {
    LoadStoredSections(*state.Stored);
  }
  AddCommonSections();
  ChangeSkinHue(FHueOffset);
  ChangeSkinSaturation(FSaturation);
}

void TsSkinManager::ReadSkinData(const TMemIniFile& options) {
  const auto integer = [&](std::wstring_view key) {
    return options.ReadInteger(kGlobalInfo, key, 0);
  };
  const auto text = [&](std::wstring_view key, std::wstring_view fallback) {
    return StrToInt(options.ReadString(kGlobalInfo, key, fallback));
  };
  FSkinData.Version = options.ReadFloat(kGlobalInfo, L"VERSION", 0);
  FSkinData.Author = options.ReadString(kGlobalInfo, L"AUTHOR");
  FSkinData.Description = options.ReadString(kGlobalInfo, L"DESCRIPTION");
  FSkinData.Shadow1Color = ToColor(static_cast<uint32_t>(integer(L"SHADOW1COLOR")));
  FSkinData.Shadow1Offset = text(L"SHADOW1OFFSET", L"0");
  FSkinData.Shadow1Blur = text(L"SHADOW1BLUR", L"-1");
  FSkinData.Shadow1Transparency = text(L"SHADOW1TRANSPARENCY", L"0");
  FSkinData.BISpace = integer(L"BISPACE");
  FSkinData.BIVAlign = integer(L"BIVALIGN");
  FSkinData.BIRight = integer(L"BIRIGHT");
  FSkinData.BILeft = integer(L"BILEFT");
  FSkinData.BorderColor = ToColor(static_cast<uint32_t>(integer(L"BORDERCOLOR")));
}

void TsSkinManager::LoadStoredSections(const TsStoredSkin& stored) {
  FSkinData.Version = stored.Version;
  FSkinData.Author = stored.Author;
  FSkinData.Description = stored.Description;
  FSkinData.Shadow1Color = stored.Shadow1Color;
  FSkinData.Shadow1Offset = stored.Shadow1Offset;
  FSkinData.Shadow1Blur = stored.Shadow1Blur;
  FSkinData.Shadow1Transparency = stored.Shadow1Transparency;
  FSkinData.BorderColor = stored.BorderColor;
  CheckSkinVersion();
  const TsSkinGenerals& items = stored.GetGeneralData();
  for (int i = 0; i < items.GetCount(); ++i) {
    const TsSkinGeneral& item = *items.GetItem(i);
    TsGeneralData section;
    section.SectionName = item.SectionName;
    section.ParentClass = item.ParentClass;
    section.Color = item.Color;
    section.ReservedBoolean = item.ReservedBoolean;
    section.GiveOwnFont = item.GiveOwnFont;
    section.Transparency = item.Transparency;
    section.GradientPercent = item.GradientPercent;
    section.ImagePercent = item.ImagePercent;
    section.GradientData = item.GradientData;
    section.ShowFocus = item.ShowFocus;
    section.FadingEnabled = item.FadingEnabled;
    section.FadingIterations = item.FadingIterations;
    section.HotColor = item.HotColor;
    section.HotTransparency = item.HotTransparency;
    section.HotGradientPercent = item.HotGradientPercent;
    section.HotGradientData = item.HotGradientData;
    section.HotImagePercent = item.HotImagePercent;
    section.FontColor = FontColorsFromText(item.FontColor);
    section.HotFontColor = FontColorsFromText(item.HotFontColor);
    section.GradientArray = ParseGradient(section.GradientData);
    section.HotGradientArray = ParseGradient(section.HotGradientData);
    FSections.push_back(std::move(section));
  }
}

// A common section that the skin lacks starts as a copy of its parent in the skin, if it has one.
void TsSkinManager::AddCommonSections() {
  const TacOptionsSections common = ReadSections(FCommonSections->GetLines());
  for (const TacOptionsSection& added : common) {
    if (FindSection(added.Name) >= 0) continue;
    const TacOptionsSections one = {added};
    const auto integer = [&](std::wstring_view key) {
      return ReadInteger(one, added.Name, key, kNoNumber);
    };
    const auto has = [&](std::wstring_view key) {
      return ReadString(one, added.Name, key, kMissing) != kMissing;
    };
    const std::wstring parentName = UpperCase(ReadString(one, added.Name, kParentClass, L"-1"));
    const auto parent = std::ranges::find_if(FSections, [&](const TsGeneralData& section) {
      return UpperCase(section.SectionName) == parentName;
    });
    TsGeneralData section = parent != FSections.end() ? *parent : TsGeneralData{};
    section.SectionName = added.Name;
    section.ParentClass = parentName;
    if (const int value = integer(L"COLOR"); value != kNoNumber) {
      section.Color = ToColor(static_cast<uint32_t>(value));
    }
    if (const int value = integer(L"HOTCOLOR"); value != kNoNumber) {
      section.HotColor = ToColor(static_cast<uint32_t>(value));
    }
    for (size_t i = 0; i < section.FontColor.size(); ++i) {
      if (const int value = integer(kFontColorKeys[i]); value != kNoNumber) {
        section.FontColor[i] = value;
      }
      if (const int value = integer(kHotFontColorKeys[i]); value != kNoNumber) {
        section.HotFontColor[i] = value;
      }
    }
    for (const auto& [key, field, fallback] : kIntegerFields) {
      if (const int value = integer(key); value != kNoNumber) section.*field = value;
    }
    for (const auto& [key, field] : kBooleanFields) {
      if (has(key)) section.*field = UpperCase(ReadString(one, added.Name, key)) == L"TRUE";
    }
    if (has(L"GRADIENTDATA")) section.GradientData = ReadString(one, added.Name, L"GRADIENTDATA");
    if (has(L"HOTGRADIENTDATA")) {
      section.HotGradientData = ReadString(one, added.Name, L"HOTGRADIENTDATA");
    }
    section.GradientArray.clear();
    section.HotGradientArray.clear();
    ParseGradients(section);
    FSections.push_back(std::move(section));
  }
}

void TsSkinManager::ChangeSkinHue(int amount) {
  if (amount == 0) return;
  RecolorSkin([amount](TColor color) { return ShiftHue(amount, color); });
}

void TsSkinManager::ChangeSkinSaturation(int amount) {
  if (amount == 0) return;
  const int adjustment = -amount % kSaturationSteps;
  RecolorSkin([adjustment](TColor color) { return AdjustSaturation(color, adjustment); });
}

void TsSkinManager::RecolorSkin(const std::function<TColor(TColor)>& recolor) {
  if (FMasterBitmap) RecolorPixels(*FMasterBitmap, recolor);
  for (TsMaskData& image : FImages) {
    if (!image.Bitmap) continue;
    image.Bitmap->SetPixelFormat(pf24bit);
    RecolorPixels(*image.Bitmap, recolor);
  }
  const auto recolorValue = [&](int32_t& value) {
    if (value != -1) value = static_cast<int32_t>(BitsOf(recolor(ToColor(value))));
  };
  for (TsGeneralData& section : FSections) {
    section.Color = recolor(section.Color);
    section.HotColor = recolor(section.HotColor);
    std::ranges::for_each(section.FontColor, recolorValue);
    std::ranges::for_each(section.HotFontColor, recolorValue);
    for (TsGradArray* gradient : {&section.GradientArray, &section.HotGradientArray}) {
      for (TacGradientStep& step : *gradient) {
        step.Color1 = recolor(step.Color1);
        step.Color2 = recolor(step.Color2);
      }
    }
  }
  FSkinData.Shadow1Color = recolor(FSkinData.Shadow1Color);
  FSkinData.BorderColor = recolor(FSkinData.BorderColor);
}

// Only while the component is being designed, where skins can still be updated.
void TsSkinManager::CheckSkinVersion() const {
  if (!GetComponentState().Contains(csDesigning) || FSkinData.Version >= kCurrentSkinVersion) {
    return;
  }
  ShowWarning(L"You use an old version of \"" + FSkinName +
              L"\" skin, please update a skins to latest or link with Velmora support for "
              L"upgrading of existing skin.\r\n\r\nThis notification occurs in design-time only "
              L"for your information and will not occur in real-time.");
}

}  // namespace trovana::skin
