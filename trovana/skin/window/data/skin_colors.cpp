#include "trovana/skin/window/data/skin_colors.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/skin/window/archive/quick_ini.h"

namespace trovana::winskin {
namespace {

constexpr int kCustomColorCount = 10;

// In the order of SkinColor.
constexpr std::array<TColor, kEnumCount<SkinColor>> kDefaults = {
    clWindowText,    clCaptionText, clInactiveCaptionText,
    clBtnFace,       clBtnText,     clBtnHighlight,
    clBtnHighlight,  clBtnShadow,   cl3DDkShadow,
    clHighlightText, clHighlight,   clBtnFace,
    clMenuText,      clMenuText,    clMenu,
    clScrollBar,     clBtnFace};

}  // namespace

SkinColors::SkinColors() : FColors(kDefaults) {}

void SkinColors::LoadColors(const TQuickIni& ini, const std::vector<std::wstring>& sections) {
  // A colour the skin does not give is the system's, except Menubar: that is the skin's
  // ButtonFace, read before it.
  constexpr SkinColor kReadOrder[] = {SkinColor::WindowText,
                                      SkinColor::ButtonFace,
                                      SkinColor::Scrollbar,
                                      SkinColor::HilightText,
                                      SkinColor::Hilight,
                                      SkinColor::Menubar,
                                      SkinColor::Menu,
                                      SkinColor::MenuText,
                                      SkinColor::ButtonText,
                                      SkinColor::ButtonHilight,
                                      SkinColor::Buttonlight,
                                      SkinColor::ButtonShadow,
                                      SkinColor::ButtonDkShadow,
                                      SkinColor::MenuBarText,
                                      SkinColor::TitleTextActive,
                                      SkinColor::TitleTextNoActive};
  for (SkinColor which : kReadOrder) {
    const std::optional<TColor> given = ReadColor(ini, L"Colours", EnumName(which));
    const TColor fallback =
        which == SkinColor::Menubar ? (*this)[SkinColor::ButtonFace] : kDefaults[Ord(which)];
    FColors[Ord(which)] = given.value_or(fallback);
    FGiven.Put(which, given.has_value());
  }

  SectionColors.clear();
  for (const std::wstring& section : sections) {
    if (!UpperCase(section).starts_with(L"COLOUR") || SameText(section, L"Colours")) continue;
    SectionColors.push_back(ReadColor(ini, section, L"color").value_or(clWindowText));
  }

  CustomColors.clear();
  for (int number = 0; number < kCustomColorCount; ++number) {
    CustomColors.push_back(
        ReadColor(ini, L"Customcolors", L"Color" + IntToStr(number)).value_or(clWhite));
  }
}

TColor ParseColorText(std::wstring_view text) {
  constexpr std::wstring_view kDigits = L"0123456789";
  std::array<int, 3> channels{};
  for (int& channel : channels) {
    text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
    const std::wstring_view number = text.substr(0, text.find_first_not_of(kDigits));
    channel = StrToIntDef(number, 0);
    text.remove_prefix(number.size());
  }
  return RGBColor(channels[0], channels[1], channels[2]);
}

std::optional<TColor> ReadColor(const TQuickIni& ini, std::wstring_view section,
                                std::wstring_view key) {
  const std::wstring text = ini.ReadString(section, key);
  return text.empty() ? std::nullopt : std::optional(ParseColorText(text));
}

std::optional<TColor> ReadRGB(const TQuickIni& ini, std::wstring_view section,
                              const RGBKeys& keys) {
  const int red = ini.ReadInteger(section, keys.Red, -1);
  const int green = ini.ReadInteger(section, keys.Green, -1);
  const int blue = ini.ReadInteger(section, keys.Blue, -1);
  if (red < 0 || green < 0 || blue < 0) return std::nullopt;
  return RGBColor(red, green, blue);
}

}  // namespace trovana::winskin
