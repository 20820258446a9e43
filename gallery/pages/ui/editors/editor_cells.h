// Cells of a grid painted without one, as the editors' pages show them.
#pragma once

#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::gallery {

// Paints `value` into `cell` the way a grid paints an editor's cell: through the view data of the
// properties, with no control, in the window's colours or, when the row is selected, the
// selection's, which it gives the style first.
void PaintEditorCell(ui::TcxCanvas& canvas, ui::TcxCustomEditProperties& properties,
                     ui::TcxEditStyle& style, const Variant& value, const TRect& cell,
                     bool selected = false);

}  // namespace trovana::gallery
