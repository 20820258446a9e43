#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/set.h"
#include "trovana/platform/graphics/color.h"

namespace trovana::winskin {

class TQuickIni;

// Named as the keys of the description's section "Colours". Caption is taken from a picture.
TROVANA_SCOPED_ENUM(SkinColor, WindowText, TitleTextActive, TitleTextNoActive, ButtonFace,
                    ButtonText, ButtonHilight, Buttonlight, ButtonShadow, ButtonDkShadow,
                    HilightText, Hilight, Menubar, MenuBarText, MenuText, Menu, Scrollbar, Caption);

// The colours of a skin; those that it does not give are the system's.
class SkinColors {
 public:
  SkinColors();

  // Reads section "Colours", then the numbered colour sections among the description's sections
  // (given in their order), then the custom colours.
  void LoadColors(const TQuickIni& ini, const std::vector<std::wstring>& sections);

  TColor operator[](SkinColor which) const { return FColors[Ord(which)]; }
  bool IsGiven(SkinColor which) const { return FGiven.Contains(which); }
  void SetCaptionColor(TColor color) { FColors[Ord(SkinColor::Caption)] = color; }

  // Those of the numbered sections "Colour0"..., in the description's order.
  std::vector<TColor> SectionColors;
  std::vector<TColor> CustomColors;

 private:
  std::array<TColor, kEnumCount<SkinColor>> FColors;
  Set<SkinColor> FGiven;
};

// The first three numbers in the text are red, green and blue; missing ones are 0.
TColor ParseColorText(std::wstring_view text);

// Nothing when the key is missing or empty.
std::optional<TColor> ReadColor(const TQuickIni& ini, std::wstring_view section,
                                std::wstring_view key);
// The keys of a colour's red, green and blue.
struct RGBKeys {
  std::wstring_view Red, Green, Blue;
};
// Nothing unless all three keys are there.
std::optional<TColor> ReadRGB(const TQuickIni& ini, std::wstring_view section, const RGBKeys& keys);

}  // namespace trovana::winskin
