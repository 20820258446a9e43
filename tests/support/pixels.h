#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class TBitmap;
class TControl;

// Lets a failed comparison show a colour as #RRGGBB.
void PrintTo(TColor color, std::ostream* out);
}  // namespace trovana

namespace trovana::test {

// A copy of some pixels. Its colours are plain ones: compare them with ResolveColor(clWindow).
class Pixels {
 public:
  // The screen as the user sees it, once pending painting is done.
  static Pixels OfScreen(const TRect& area);
  // A window on the screen with its frame, and whatever covers it.
  static Pixels OfWindow(HWND window);
  // A control's client area on the screen, so that the coordinates are the control's own.
  static Pixels Of(const TControl& control);
  static Pixels Of(const TBitmap& bitmap);

  TRect GetBounds() const { return TRect::FromBounds({}, FSize); }
  // Throws std::out_of_range outside the bounds.
  TColor At(TPoint point) const;
  // How many pixels have the colour, in all or in an area. A system colour is resolved first.
  int Count(TColor color) const { return Count(color, GetBounds()); }
  int Count(TColor color, const TRect& area) const;

  // Writes build/screenshots/tests/<name>.png, to be looked at.
  void Save(std::wstring_view name) const;

  bool operator==(const Pixels&) const = default;

 private:
  // Copies what `readable` holds of the area; the rest is black.
  Pixels(HDC source, const TRect& area, const TRect& readable);

  TSize FSize;
  std::vector<TColor> FColors;
};

}  // namespace trovana::test
