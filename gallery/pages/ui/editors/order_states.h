// The states of a customer's order, as the order pages show them: a name and a coloured disc.
#pragma once

#include "trovana/platform/graphics/color.h"

namespace trovana {
class TComponent;
class TImageList;
}  // namespace trovana

namespace trovana::gallery {

struct OrderState {
  const wchar_t* Name;
  TColor Color;
};

inline constexpr OrderState kOrderStates[] = {
    {L"New", TColor(0xD08030)},
    {L"Packed", TColor(0x20A0E8)},
    {L"Shipped", TColor(0x3C9E3C)},
    {L"On hold", TColor(0x3030D0)},
};

// One 16 x 16 image per state, in the order above: the state's disc on a masked ground.
TImageList* OrderStateImages(TComponent* owner);

}  // namespace trovana::gallery
