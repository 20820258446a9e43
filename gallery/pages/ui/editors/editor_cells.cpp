#include "gallery/pages/ui/editors/editor_cells.h"

#include "trovana/ui/editors/edit/view/view_data.h"

namespace trovana::gallery {

using namespace ui;

TROVANA_DEFINE_CLASS(TEditorCells)

void TEditorCells::Create(TComponent* owner) {
  Inherited::Create(owner);
  FStyle = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
}

void TEditorCells::PaintCell(TcxCanvas& canvas, TcxCustomEditProperties& properties,
                             const Variant& value, const TRect& cell, bool selected) {
  FStyle->SetColor(selected ? clHighlight : clWindow);
  FStyle->SetTextColor(selected ? clHighlightText : clWindowText);
  const auto info = properties.GetViewInfoClass().New();
  const auto data = properties.CreateViewData(FStyle.get(), true);
  data->IsSelected = selected;
  data->EditValueToDrawValue(canvas, value, *info);
  data->CalculateAtRest(canvas, cell, *info);
  info->Paint(canvas);
}

}  // namespace trovana::gallery
