#pragma once

#include <span>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"

// The samples of the page "Looks", each drawn with a painter and nothing else.

namespace trovana::gallery {

using Painter = ui::TcxCustomLookAndFeelPainter;

// One row of the page.
struct Specimen {
  const wchar_t* Title;
  int Height;
  void (*Draw)(ui::TcxCanvas& canvas, const TRect& rect, const Painter& painter);
};

std::span<const Specimen> Specimens();

void DrawHeaders(ui::TcxCanvas& canvas, const TRect& rect, const Painter& painter);
void DrawGrid(ui::TcxCanvas& canvas, const TRect& rect, const Painter& painter);
void DrawScrollBar(ui::TcxCanvas& canvas, const TRect& rect, const Painter& painter,
                   bool horizontal, ui::TcxButtonState state);
void DrawLabel(ui::TcxCanvas& canvas, const TRect& rect, std::wstring_view text, TColor color,
               TAlignment alignment = taLeftJustify);

// One of `count` equal columns of the rectangle.
TRect ColumnOf(const TRect& rect, int index, int count, int gap = 0);
// Cut a band off the rectangle and return it.
TRect TakeTop(TRect& rect, int height);
TRect TakeBottom(TRect& rect, int height);
TRect TakeLeft(TRect& rect, int width);
TRect TakeRight(TRect& rect, int width);

}  // namespace trovana::gallery
