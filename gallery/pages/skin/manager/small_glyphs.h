// The small glyphs that the skin manager's gallery pages put on menus, tabs and tool buttons.
#pragma once

#include <functional>
#include <span>

#include "trovana/platform/graphics/color.h"

namespace trovana {
class TCanvas;
class TComponent;
class TImageList;
}  // namespace trovana

namespace trovana::gallery {

inline constexpr int kGlyphSize = 16;
// Where a glyph shows what lies behind it; a figure paints it to cut a hole.
inline constexpr TColor kGlyphGround = clFuchsia;

// One glyph: its figure, drawn with brush and pen in its colour.
struct SmallGlyph {
  TColor Colour;
  std::function<void(TCanvas&)> Figure;
};

// An image list of 16 x 16 glyphs, in order.
TImageList* MakeSmallGlyphs(TComponent* owner, std::span<const SmallGlyph> glyphs);

}  // namespace trovana::gallery
