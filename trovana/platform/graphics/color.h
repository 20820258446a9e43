#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

// A colour: 0x00BBGGRR, a system colour 0xFF0000nn, or one of the marks clNone and clDefault.
enum class TColor : int32_t {};

// The colour with these 32 bits; a COLORREF converts this way.
constexpr TColor ToColor(uint32_t bits) { return static_cast<TColor>(bits); }
constexpr uint32_t BitsOf(TColor color) { return static_cast<uint32_t>(color); }

constexpr TColor RGBColor(int red, int green, int blue) { return ToColor(RGB(red, green, blue)); }

// The channels as stored: a system colour must go through ResolveColor first.
constexpr uint8_t RedOf(TColor color) { return static_cast<uint8_t>(BitsOf(color)); }
constexpr uint8_t GreenOf(TColor color) { return static_cast<uint8_t>(BitsOf(color) >> 8); }
constexpr uint8_t BlueOf(TColor color) { return static_cast<uint8_t>(BitsOf(color) >> 16); }

inline constexpr TColor clSystemColor = ToColor(0xFF000000);

// The colour that follows the system's setting with this COLOR_ index.
constexpr TColor SystemColor(int index) {
  return ToColor(BitsOf(clSystemColor) | static_cast<uint32_t>(index));
}
constexpr bool IsSystemColor(TColor color) { return static_cast<int32_t>(color) < 0; }

inline constexpr TColor clNone = ToColor(0x1FFFFFFF);
inline constexpr TColor clDefault = ToColor(0x20000000);

inline constexpr TColor clBlack = ToColor(0x000000);
inline constexpr TColor clMaroon = ToColor(0x000080);
inline constexpr TColor clGreen = ToColor(0x008000);
inline constexpr TColor clOlive = ToColor(0x008080);
inline constexpr TColor clNavy = ToColor(0x800000);
inline constexpr TColor clPurple = ToColor(0x800080);
inline constexpr TColor clTeal = ToColor(0x808000);
inline constexpr TColor clGray = ToColor(0x808080);
inline constexpr TColor clSilver = ToColor(0xC0C0C0);
inline constexpr TColor clRed = ToColor(0x0000FF);
inline constexpr TColor clLime = ToColor(0x00FF00);
inline constexpr TColor clYellow = ToColor(0x00FFFF);
inline constexpr TColor clBlue = ToColor(0xFF0000);
inline constexpr TColor clFuchsia = ToColor(0xFF00FF);
inline constexpr TColor clAqua = ToColor(0xFFFF00);
inline constexpr TColor clWhite = ToColor(0xFFFFFF);

inline constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR);
inline constexpr TColor clBackground = SystemColor(COLOR_BACKGROUND);
inline constexpr TColor clActiveCaption = SystemColor(COLOR_ACTIVECAPTION);
inline constexpr TColor clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
inline constexpr TColor clMenu = SystemColor(COLOR_MENU);
inline constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
inline constexpr TColor clWindowFrame = SystemColor(COLOR_WINDOWFRAME);
inline constexpr TColor clMenuText = SystemColor(COLOR_MENUTEXT);
inline constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr TColor clCaptionText = SystemColor(COLOR_CAPTIONTEXT);
inline constexpr TColor clActiveBorder = SystemColor(COLOR_ACTIVEBORDER);
inline constexpr TColor clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER);
inline constexpr TColor clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE);
inline constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
inline constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
inline constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
inline constexpr TColor clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT);
inline constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
inline constexpr TColor cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
inline constexpr TColor cl3DLight = SystemColor(COLOR_3DLIGHT);
inline constexpr TColor clInfoText = SystemColor(COLOR_INFOTEXT);
inline constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);
inline constexpr TColor clHotLight = SystemColor(COLOR_HOTLIGHT);
inline constexpr TColor clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION);
inline constexpr TColor clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION);
inline constexpr TColor clMenuHighlight = SystemColor(COLOR_MENUHILIGHT);
inline constexpr TColor clMenuBar = SystemColor(COLOR_MENUBAR);

// The value to hand to the system: a system colour is looked up, any other is passed as it is.
inline COLORREF ColorToRGB(TColor color) {
  return IsSystemColor(color) ? ::GetSysColor(RedOf(color)) : BitsOf(color);
}

// ColorToRGB for those who go on computing with the colour.
inline TColor ResolveColor(TColor color) { return ToColor(ColorToRGB(color)); }

// The value for a common control, whose CLR_NONE and CLR_DEFAULT are clNone and clDefault; any
// other colour goes through ColorToRGB.
COLORREF ColorToControlColor(TColor color);

// A value that a common control answers, as a colour: its CLR_NONE and CLR_DEFAULT are no system
// colours but clNone and clDefault.
TColor ControlColorToColor(COLORREF color);

// The identifiers ("clRed") under which colours are streamed.
std::span<const IntegerName> NamesOf(TColor);

// The colour's identifier, or "$00BBGGRR" when it has none.
std::wstring ColorToString(TColor color);

// Reads an identifier in any case, a "$" or "0x" hexadecimal number or a decimal one.
std::optional<TColor> TryStringToColor(std::wstring_view text);

// As TryStringToColor, but raises EConvertError.
TColor StringToColor(std::wstring_view text);

}  // namespace trovana
