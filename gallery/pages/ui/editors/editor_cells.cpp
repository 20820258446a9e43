#include "gallery/pages/ui/editors/editor_cells.h"

#include "trovana/ui/editors/edit/view/view_data.h"

namespace trovana::gallery {

using namespace ui;

namespace {

// The grid keeps a cell's content this far off its grid lines.
constexpr int kCellPadding = 2;

}  // namespace

TROVANA_DEFINE_CLASS(TEditorCells)

void TEditorCells::Create(TComponent* owner) {
  Inherited::Create(owner);
  FStyle = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
}

void TEditorCells::PaintCell(TcxCanvas& canvas, TcxCustomEditProperties& properties,
                             const Variant& value, const TRect& cell, bool selected) {
  const TColor background = selected ? clHighlight : clWindow;
  FStyle->SetColor(background);
  FStyle->SetTextColor(selected ? clHighlightText : clWindowText);
  const auto info = properties.GetViewInfoClass().New();
  const auto data = properties.CreateViewData(FStyle.get(), true);
  data->IsSelected = selected;
  data->EditValueToDrawValue(canvas, value, *info);
  canvas.FillRectByColor(cell, background);
  data->CalculateAtRest(canvas, cell.Inflated(-kCellPadding, 0), *info);
  info->Paint(canvas);
}

}  // namespace trovana::gallery
