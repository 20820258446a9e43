#pragma once

#include <array>
#include <span>

#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/images/alpha_image_list.h"

namespace trovana {
class StartupUnit;
}

namespace trovana::skin {

class TPNGGraphic;

// The program's glyph strips, in the order of the glyph list.
inline constexpr std::array<const wchar_t*, 5> kGlyphResourceNames = {L"SF", L"SR", L"SD", L"SE",
                                                                      L"SC"};

// Five strips of 48 x 16, read from the program's resources at start-up.
TsAlphaImageList* GlyphList();

// An icon of the picture that is opaque by its mask, so that a 32-bit picture's alpha decides.
UniqueIcon PngToIcon(const TPNGGraphic& picture);

// A list of 48 x 16 pictures from the program's PNG resources of these names, in order; a
// missing resource raises EResNotFound.
Owned<TsAlphaImageList> MakeGlyphList(std::span<const wchar_t* const> names);

// Makes GlyphList when it starts and frees it when it stops; a missing glyph resource stops the
// start with EResNotFound.
extern StartupUnit GlyphListUnit;
// The unit's steps, which the guards that hold it call.
void StartGlyphList();
void StopGlyphList();

}  // namespace trovana::skin
