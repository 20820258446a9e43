#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "trovana/platform/core/set.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/graphics_object.h"

namespace trovana {

TROVANA_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = Set<TFontStyle>;

TROVANA_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);

// One of the system's _CHARSET values.
using TFontCharset = uint8_t;

// A typeface with its size, style and colour. Assigning shares the handle, so it is cheap.
class TFont : public TGraphicsObject {
  TROVANA_CLASS(TFont, TGraphicsObject)

 public:
  static void Publish(PropertyTable<Self>& table);

  std::wstring GetName() const { return FLogFont.lfFaceName; }
  void SetName(std::wstring_view value);
  // In pixels: negative for the height of the characters, positive for that of the line.
  int GetHeight() const { return FLogFont.lfHeight; }
  void SetHeight(int value);
  // In points.
  int GetSize() const;
  void SetSize(int value);
  TFontStyles GetStyle() const;
  void SetStyle(TFontStyles value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TFontCharset GetCharset() const { return FLogFont.lfCharSet; }
  void SetCharset(TFontCharset value);
  TFontPitch GetPitch() const;
  void SetPitch(TFontPitch value);
  // In tenths of a degree, counter-clockwise.
  int GetOrientation() const { return FLogFont.lfEscapement; }
  void SetOrientation(int value);

  // Everything but the colour, as the system describes it.
  const LOGFONTW& GetLogFont() const { return FLogFont; }
  void SetLogFont(const LOGFONTW& value);

  HFONT GetHandle() const { return ShareHandle().get(); }
  // Takes the handle over, and its description with it.
  void SetHandle(HFONT value);
  const SharedGdiObject<HFONT>& ShareHandle() const;

  // True when both fonts look the same, colour included.
  bool Equals(const TFont& other) const;

  void Assign(const TPersistent* source) override;

 private:
  static const LOGFONTW kDefaultLogFont;

  template <class Field, class Value>
  void SetField(Field LOGFONTW::*field, Value value);

  LOGFONTW FLogFont = kDefaultLogFont;
  TColor FColor = clWindowText;
  mutable SharedGdiObject<HFONT> FHandle;
};

}  // namespace trovana
