#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gallery/catalog.h"

namespace trovana::gallery {

// One thing for the gallery to show.
struct View {
  // Each name may be empty for the default; that of a skin may be its engine's. Throws for a name
  // that the catalog lacks.
  static View Find(std::wstring_view page, std::wstring_view look, std::wstring_view skin,
                   std::wstring_view scene);

  // Every view that gets a screenshot.
  static std::vector<View> All();

  // The names of the page, look, skin and scene, with commas between them.
  std::wstring Describe() const;

  int PageIndex = 0;
  int LookIndex = 0;
  const Skin* AppliedSkin = nullptr;
  const Scene* OpenScene = nullptr;
};

}  // namespace trovana::gallery
