// Cells of a grid painted without one, as the editors' pages show them.
#pragma once

#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::gallery {

// Paints editors' values the way a grid paints its cells: through the view data of their
// properties, with no editor control, in one style.
class TEditorCells : public TCustomControl {
  TROVANA_CLASS(TEditorCells, TCustomControl)

 public:
  void Create(TComponent* owner) override;

 protected:
  // Paints `value` into `cell` in the window's colours or, when the row is selected, the
  // selection's, which it gives the style first; the content keeps off the cell's edges as in a
  // grid.
  void PaintCell(ui::TcxCanvas& canvas, ui::TcxCustomEditProperties& properties,
                 const Variant& value, const TRect& cell, bool selected = false);

 private:
  Owned<ui::TcxEditStyle> FStyle;
};

}  // namespace trovana::gallery
