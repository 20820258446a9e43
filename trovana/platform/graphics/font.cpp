#include "trovana/platform/graphics/font.h"

#include <cstddef>
#include <cstring>
#include <cwchar>

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kDefaultHeight = -11;
constexpr BYTE kPitchBits = FIXED_PITCH | VARIABLE_PITCH;
constexpr BYTE kSystemPitches[] = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};

bool SameLogFont(const LOGFONTW& a, const LOGFONTW& b) {
  return std::memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName)) == 0 &&
         std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace

TROVANA_DEFINE_CLASS(TFont)

const LOGFONTW TFont::kDefaultLogFont = {kDefaultHeight,
                                         0,
                                         0,
                                         0,
                                         FW_NORMAL,
                                         FALSE,
                                         FALSE,
                                         FALSE,
                                         DEFAULT_CHARSET,
                                         OUT_DEFAULT_PRECIS,
                                         CLIP_DEFAULT_PRECIS,
                                         DEFAULT_QUALITY,
                                         DEFAULT_PITCH,
                                         L"Tahoma"};

void TFont::Publish(PropertyTable<TFont>& table) {
  table.Add("Charset", &Self::GetCharset, &Self::SetCharset);
  table.Add("Color", &Self::GetColor, &Self::SetColor);
  table.Add("Height", &Self::GetHeight, &Self::SetHeight);
  table.Add("Name", &Self::GetName, &Self::SetName);
  table.Add("Orientation", &Self::GetOrientation, &Self::SetOrientation).Default(0);
  table.Add("Pitch", &Self::GetPitch, &Self::SetPitch).Default(fpDefault);
  table.Add("Size", &Self::GetSize, &Self::SetSize).Stored(false);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle);
}

template <class Field, class Value>
void TFont::SetField(Field LOGFONTW::*field, Value value) {
  LOGFONTW font = FLogFont;
  font.*field = static_cast<Field>(value);
  SetLogFont(font);
}

void TFont::SetName(std::wstring_view value) {
  if (value.empty()) return;
  LOGFONTW font = FLogFont;
  font.lfFaceName[value.copy(font.lfFaceName, LF_FACESIZE - 1)] = L'\0';
  SetLogFont(font);
}

void TFont::SetHeight(int value) { SetField(&LOGFONTW::lfHeight, value); }

int TFont::GetSize() const { return -::MulDiv(GetHeight(), kPointsPerInch, ScreenPixelsPerInch()); }

void TFont::SetSize(int value) {
  SetHeight(-::MulDiv(value, ScreenPixelsPerInch(), kPointsPerInch));
}

TFontStyles TFont::GetStyle() const {
  TFontStyles style;
  if (FLogFont.lfWeight >= FW_SEMIBOLD) style.Include(fsBold);
  if (FLogFont.lfItalic) style.Include(fsItalic);
  if (FLogFont.lfUnderline) style.Include(fsUnderline);
  if (FLogFont.lfStrikeOut) style.Include(fsStrikeOut);
  return style;
}

void TFont::SetStyle(TFontStyles value) {
  if (value == GetStyle()) return;
  LOGFONTW font = FLogFont;
  font.lfWeight = value.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = value.Contains(fsItalic);
  font.lfUnderline = value.Contains(fsUnderline);
  font.lfStrikeOut = value.Contains(fsStrikeOut);
  SetLogFont(font);
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TFont::SetCharset(TFontCharset value) { SetField(&LOGFONTW::lfCharSet, value); }

TFontPitch TFont::GetPitch() const {
  if (FLogFont.lfPitchAndFamily & FIXED_PITCH) return fpFixed;
  return FLogFont.lfPitchAndFamily & VARIABLE_PITCH ? fpVariable : fpDefault;
}

void TFont::SetPitch(TFontPitch value) {
  const int family = FLogFont.lfPitchAndFamily & ~kPitchBits;
  SetField(&LOGFONTW::lfPitchAndFamily, family | kSystemPitches[Ord(value)]);
}

void TFont::SetOrientation(int value) {
  LOGFONTW font = FLogFont;
  font.lfEscapement = font.lfOrientation = value;
  SetLogFont(font);
}

void TFont::SetLogFont(const LOGFONTW& value) {
  if (SameLogFont(value, FLogFont)) return;
  FLogFont = value;
  FLogFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
  FHandle.reset();
  Changed();
}

void TFont::SetHandle(HFONT value) {
  LOGFONTW font;
  if (value == FHandle.get() || !::GetObjectW(value, sizeof font, &font)) return;
  FLogFont = font;
  FHandle = UniqueFont(value);
  Changed();
}

const SharedGdiObject<HFONT>& TFont::ShareHandle() const {
  if (!FHandle) FHandle = UniqueFont(GdiCheck(::CreateFontIndirectW(&FLogFont)));
  return FHandle;
}

bool TFont::Equals(const TFont& other) const {
  return FColor == other.FColor && SameLogFont(FLogFont, other.FLogFont);
}

void TFont::Assign(const TPersistent* source) {
  const auto* font = dynamic_cast<const TFont*>(source);
  if (!font) return Inherited::Assign(source);
  if (Equals(*font)) return;
  if (!SameLogFont(FLogFont, font->FLogFont)) {
    // The source makes the handle, so that a font assigned again and again is made only once.
    FHandle = font->ShareHandle();
    FLogFont = font->FLogFont;
  }
  FColor = font->FColor;
  Changed();
}

}  // namespace trovana
