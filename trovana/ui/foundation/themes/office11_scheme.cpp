#include "trovana/ui/foundation/themes/office11_scheme.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/themes/palette_notifier.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

struct Palette {
  TColor Background1, Background2;
  TColor Border, Frame, Panel;
  TColor SeparatorDark;
  TColor GroupRow, GroupRowText;
  // The three coloured schemes answer the mouse in the same amber.
  TColor Hot1 = RGBColor(255, 246, 214), Hot2 = RGBColor(254, 212, 134);
  TColor Pressed1 = RGBColor(247, 166, 88), Pressed2 = RGBColor(254, 214, 146);
  TColor Text = clBlack, DisabledText = RGBColor(139, 143, 150);
};

constexpr Palette kBlue{.Background1 = RGBColor(230, 240, 253),
                        .Background2 = RGBColor(160, 191, 233),
                        .Border = RGBColor(30, 62, 132),
                        .Frame = RGBColor(108, 141, 194),
                        .Panel = RGBColor(84, 119, 178),
                        .SeparatorDark = RGBColor(112, 146, 200),
                        .GroupRow = RGBColor(208, 225, 248),
                        .GroupRowText = RGBColor(44, 88, 166)};

constexpr Palette kOlive{.Background1 = RGBColor(245, 248, 228),
                         .Background2 = RGBColor(190, 204, 150),
                         .Border = RGBColor(68, 92, 52),
                         .Frame = RGBColor(136, 154, 102),
                         .Panel = RGBColor(108, 128, 80),
                         .SeparatorDark = RGBColor(124, 144, 98),
                         .GroupRow = RGBColor(226, 233, 198),
                         .GroupRowText = RGBColor(88, 114, 56)};

constexpr Palette kSilver{.Background1 = RGBColor(246, 246, 251),
                          .Background2 = RGBColor(183, 184, 204),
                          .Border = RGBColor(72, 74, 110),
                          .Frame = RGBColor(140, 141, 168),
                          .Panel = RGBColor(114, 115, 144),
                          .SeparatorDark = RGBColor(126, 127, 156),
                          .GroupRow = RGBColor(224, 224, 235),
                          .GroupRowText = RGBColor(90, 92, 132)};

Palette SystemPalette() {
  const auto onWindow = [](TColor color, int percent) {
    return dxMixColors(color, clWindow, percent);
  };
  return {.Background1 = onWindow(clBtnFace, 22),
          .Background2 = onWindow(clBtnFace, 96),
          .Border = clHighlight,
          .Frame = clBtnShadow,
          .Panel = dxMixColors(clBtnShadow, cl3DDkShadow, 40),
          .SeparatorDark = onWindow(clBtnShadow, 70),
          .GroupRow = clBtnFace,
          .GroupRowText = cl3DDkShadow,
          .Hot1 = onWindow(clHighlight, 12),
          .Hot2 = onWindow(clHighlight, 34),
          .Pressed1 = onWindow(clHighlight, 56),
          .Pressed2 = onWindow(clHighlight, 34),
          .Text = clBtnText,
          .DisabledText = clGrayText};
}

TdxOffice11Scheme SchemeOfTheme() {
  constexpr struct {
    const wchar_t* ColorName;
    TdxOffice11Scheme Scheme;
  } kVariants[] = {{L"NormalColor", oscBlue},
                   {L"Blue", oscBlue},
                   {L"HomeStead", oscOlive},
                   {L"Metallic", oscSilver}};
  const std::wstring colorName = dxGetThemeColorName();
  for (const auto& [name, scheme] : kVariants) {
    if (SameText(colorName, name)) return scheme;
  }
  return oscNone;
}

Palette PaletteOf(TdxOffice11Scheme scheme) {
  switch (scheme) {
    case oscBlue:
      return kBlue;
    case oscOlive:
      return kOlive;
    case oscSilver:
      return kSilver;
    case oscNone:
      break;
  }
  return SystemPalette();
}

std::optional<TdxOffice11Scheme> chosenScheme;
std::optional<Palette> activePalette;

const Palette& Active() {
  if (!activePalette) activePalette = PaletteOf(dxGetActiveOffice11Scheme());
  return *activePalette;
}

}  // namespace

TdxOffice11Scheme dxGetActiveOffice11Scheme() {
  return chosenScheme ? *chosenScheme : SchemeOfTheme();
}

void dxSetOffice11Scheme(std::optional<TdxOffice11Scheme> scheme) {
  if (scheme == chosenScheme) return;
  chosenScheme = scheme;
  dxResetOffice11Colors();
  TcxSystemPaletteChangedNotifier::NotifyAll();
}

void dxResetOffice11Colors() { activePalette.reset(); }

TColor Office11SchemeBackgroundColor1() { return Active().Background1; }
TColor Office11SchemeBackgroundColor2() { return Active().Background2; }
TColor Office11SchemeHotColor1() { return Active().Hot1; }
TColor Office11SchemeHotColor2() { return Active().Hot2; }
TColor Office11SchemePressedColor1() { return Active().Pressed1; }
TColor Office11SchemePressedColor2() { return Active().Pressed2; }
TColor Office11SchemeBorderColor() { return Active().Border; }
TColor Office11SchemeFrameColor() { return Active().Frame; }
TColor Office11SchemeSeparatorDarkColor() { return Active().SeparatorDark; }
TColor Office11SchemeSeparatorLightColor() { return clWhite; }
TColor Office11SchemeTextColor() { return Active().Text; }
TColor Office11SchemeDisabledTextColor() { return Active().DisabledText; }
TColor Office11SchemePanelColor() { return Active().Panel; }
TColor Office11SchemeGroupRowColor() { return Active().GroupRow; }
TColor Office11SchemeGroupRowTextColor() { return Active().GroupRowText; }
TColor Office11SchemeGroupRowSeparatorColor() { return Active().SeparatorDark; }

TColor Office11SchemeButtonColor() {
  constexpr int kHalf = 50;
  return dxMixColors(Active().Background1, Active().Background2, kHalf);
}

}  // namespace trovana::ui
