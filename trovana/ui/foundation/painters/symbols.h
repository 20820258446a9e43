#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana::ui {

// The small one-colour pictures that all looks share, in the order of their strip.
enum class TcxSymbol {
  kCheck,
  kClose,
  kEllipsis,
  kColumnList,
  kCurrentRow,
  kEditedRow,
  kNewRow,
  kSelectedRow,
  kCurrentSelectedRow,
  kFilterRow,
};

// Draws the symbol in the middle of the rectangle, and not beyond it.
void cxDrawSymbol(HDC dc, const TRect& rect, TcxSymbol symbol, TColor color);

}  // namespace trovana::ui
