#include "trovana/ui/editors/dropdown/combo/combo_view.h"

#include "trovana/ui/editors/dropdown/combo/combo_box.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomComboBoxViewInfo)
TROVANA_DEFINE_CLASS(TcxCustomComboBoxViewData)

void TcxCustomComboBoxViewInfo::Create() {
  Inherited::Create();
  CustomDrawContent = {this, &Self::DrawItem};
}

void TcxCustomComboBoxViewInfo::SetDrawnItemIndex(int index) {
  FDrawnItemIndex = index;
  UseCustomDrawContent = index != -1;
}

void TcxCustomComboBoxViewInfo::DrawItem(TcxCanvas& canvas, TRect& rect) {
  TOwnerDrawState state = odComboBoxEdit;
  if (Focused) state = {odComboBoxEdit, odSelected, odFocused};
  canvas.SetFont(*Font);
  canvas.GetFont().SetColor(SelectedLook ? clHighlightText : TextColor);
  canvas.SetBrushColor(SelectedLook ? clHighlight : BackgroundColor);
  if (auto* combo = dynamic_cast<TcxCustomComboBox*>(Edit)) {
    combo->DoDrawItem(canvas, FDrawnItemIndex, rect, state);
  } else {
    As<TcxCustomComboBoxProperties>(EditProperties)
        ->OnDrawItem(nullptr, canvas, FDrawnItemIndex, rect, state);
  }
}

void TcxCustomComboBoxViewData::EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                                                     TcxCustomEditViewInfo& viewInfo) {
  Inherited::EditValueToDrawValue(canvas, editValue, viewInfo);
  const TcxCustomComboBoxProperties& properties = *GetProperties();
  const bool ownerDrawn = properties.GetDropDownListStyle() == lsFixedList && properties.OnDrawItem;
  static_cast<TcxCustomComboBoxViewInfo&>(viewInfo).SetDrawnItemIndex(
      ownerDrawn && !editValue.IsNull() ? properties.GetItems().IndexOf(editValue.ToString()) : -1);
}

void TcxCustomComboBoxViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                          TcxContainerButton button, TShiftState shift,
                                          TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  // A cell keeps the item of its value.
  const auto* combo = dynamic_cast<const TcxCustomComboBox*>(Edit);
  if (!combo) return;
  const bool ownerDrawn =
      GetProperties()->GetDropDownListStyle() == lsFixedList && combo->HasItemDrawing();
  static_cast<TcxCustomComboBoxViewInfo&>(viewInfo).SetDrawnItemIndex(
      ownerDrawn ? combo->GetItemIndex() : -1);
}

}  // namespace trovana::ui
