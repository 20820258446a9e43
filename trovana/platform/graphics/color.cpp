#include "trovana/platform/graphics/color.h"

#include <commctrl.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr int kColorDigits = 8;

constexpr IntegerName Named(const wchar_t* name, TColor color) {
  return {static_cast<int32_t>(color), name};
}

constexpr IntegerName kColorNames[] = {
    Named(L"clNone", clNone),
    Named(L"clDefault", clDefault),
    Named(L"clBlack", clBlack),
    Named(L"clMaroon", clMaroon),
    Named(L"clGreen", clGreen),
    Named(L"clOlive", clOlive),
    Named(L"clNavy", clNavy),
    Named(L"clPurple", clPurple),
    Named(L"clTeal", clTeal),
    Named(L"clGray", clGray),
    Named(L"clSilver", clSilver),
    Named(L"clRed", clRed),
    Named(L"clLime", clLime),
    Named(L"clYellow", clYellow),
    Named(L"clBlue", clBlue),
    Named(L"clFuchsia", clFuchsia),
    Named(L"clAqua", clAqua),
    Named(L"clWhite", clWhite),
    Named(L"clScrollBar", clScrollBar),
    Named(L"clBackground", clBackground),
    Named(L"clActiveCaption", clActiveCaption),
    Named(L"clInactiveCaption", clInactiveCaption),
    Named(L"clMenu", clMenu),
    Named(L"clWindow", clWindow),
    Named(L"clWindowFrame", clWindowFrame),
    Named(L"clMenuText", clMenuText),
    Named(L"clWindowText", clWindowText),
    Named(L"clCaptionText", clCaptionText),
    Named(L"clActiveBorder", clActiveBorder),
    Named(L"clInactiveBorder", clInactiveBorder),
    Named(L"clAppWorkSpace", clAppWorkSpace),
    Named(L"clHighlight", clHighlight),
    Named(L"clHighlightText", clHighlightText),
    Named(L"clBtnFace", clBtnFace),
    Named(L"clBtnShadow", clBtnShadow),
    Named(L"clGrayText", clGrayText),
    Named(L"clBtnText", clBtnText),
    Named(L"clInactiveCaptionText", clInactiveCaptionText),
    Named(L"clBtnHighlight", clBtnHighlight),
    Named(L"cl3DDkShadow", cl3DDkShadow),
    Named(L"cl3DLight", cl3DLight),
    Named(L"clInfoText", clInfoText),
    Named(L"clInfoBk", clInfoBk),
    Named(L"clHotLight", clHotLight),
    Named(L"clGradientActiveCaption", clGradientActiveCaption),
    Named(L"clGradientInactiveCaption", clGradientInactiveCaption),
    Named(L"clMenuHighlight", clMenuHighlight),
    Named(L"clMenuBar", clMenuBar),
};

}  // namespace

COLORREF ColorToControlColor(TColor color) {
  if (color == clNone) return CLR_NONE;
  return color == clDefault ? CLR_DEFAULT : ColorToRGB(color);
}

TColor ControlColorToColor(COLORREF color) {
  if (color == CLR_NONE) return clNone;
  return color == CLR_DEFAULT ? clDefault : ToColor(color);
}

std::span<const IntegerName> NamesOf(TColor) { return kColorNames; }

std::wstring ColorToString(TColor color) {
  for (const IntegerName& entry : kColorNames) {
    if (entry.Value == static_cast<int32_t>(color)) return std::wstring(entry.Name);
  }
  return L"$" + IntToHex(BitsOf(color), kColorDigits);
}

std::optional<TColor> TryStringToColor(std::wstring_view text) {
  for (const IntegerName& entry : kColorNames) {
    if (SameText(entry.Name, text)) return static_cast<TColor>(entry.Value);
  }
  int number = 0;
  if (!TryStrToInt(text, number)) return std::nullopt;
  return static_cast<TColor>(number);
}

TColor StringToColor(std::wstring_view text) {
  if (const auto color = TryStringToColor(text)) return *color;
  throw EConvertError(Format(L"'%s' is not a valid colour", text));
}

}  // namespace trovana
