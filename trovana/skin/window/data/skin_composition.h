// The pictures that are made from a skin's other pictures and colours once those are loaded.
#pragma once

#include "trovana/skin/window/data/skin.h"

namespace trovana::winskin {

// In this order.
void MakeComboPictures(Skin& skin);
void MakeComboArrow(Skin& skin);
TColor GetCaptionColor(const Skin& skin);
void MakeToolbarGradient(Skin& skin);

}  // namespace trovana::winskin
