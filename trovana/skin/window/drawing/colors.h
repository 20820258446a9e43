#pragma once

#include <span>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana::winskin {

// The weight is the share of the first colour: in percent below 100, and per mille from there on.
TColor MixColors(TColor first, TColor second, int weight);

// From 0 to 255; a dark colour counts as 200.
int ColorSaturation(TColor color);

// From the top, or the left, to the opposite side, one line at a time, and only the lines that
// the clip box shows. Nothing is computed when none of the rectangle shows.
void GradientFillRect(HDC dc, const TRect& rect, TColor first, bool vertical, TColor second);

// The colour tables of the gradients painted last, one colour for each line: toolbars, menu bars
// and backgrounds repaint often with the same lengths and colours. A new table takes the slots in
// turn. The colours are taken as they are: resolve a system colour first.
inline constexpr int kGradientSlots = 16;

// The slot of the table with `count` lines that starts with `first` and ends with `second`, the
// highest if several do; -1 for none. A table whose channels fall may end one short of `second`,
// and then it is never found.
int FindGradient(int count, TColor first, TColor second);
// Fills the next slot with the table of `count` lines, and returns it.
int MakeGradient(int count, TColor first, TColor second);
// The slot found, else the slot made.
int GetGradient(int count, TColor first, TColor second);
// The table in a slot, valid until that slot is made again.
std::span<const TColor> GradientColors(int slot);

}  // namespace trovana::winskin
