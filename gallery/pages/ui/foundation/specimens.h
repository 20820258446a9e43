#pragma once

#include <span>

#include "gallery/pages/ui/foundation/page_drawing.h"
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

}  // namespace trovana::gallery
