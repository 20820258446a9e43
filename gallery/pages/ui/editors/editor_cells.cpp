#include "gallery/pages/ui/editors/editor_cells.h"

#include "trovana/ui/editors/edit/view/view_data.h"

namespace trovana::gallery {

using namespace ui;

void PaintEditorCell(TcxCanvas& canvas, TcxCustomEditProperties& properties, TcxEditStyle& style,
                     const Variant& value, const TRect& cell, bool selected) {
  style.SetColor(selected ? clHighlight : clWindow);
  style.SetTextColor(selected ? clHighlightText : clWindowText);
  const auto info = properties.GetViewInfoClass().New();
  const auto data = properties.CreateViewData(&style, true);
  data->IsSelected = selected;
  data->EditValueToDrawValue(canvas, value, *info);
  data->CalculateAtRest(canvas, cell, *info);
  info->Paint(canvas);
}

}  // namespace trovana::gallery
