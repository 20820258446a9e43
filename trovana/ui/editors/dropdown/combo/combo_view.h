// The measuring and painting of a combo box, whose chosen item the program may draw itself.
#pragma once

#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/dropdown/dropdown_view_data.h"

namespace trovana::ui {

// The look of a combo box or of its cell.
class TcxCustomComboBoxViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxCustomComboBoxViewInfo, TcxCustomTextEditViewInfo)

 public:
  void Create() override;

  // The item that OnDrawItem is to draw in place of the text, or -1.
  int GetDrawnItemIndex() const { return FDrawnItemIndex; }
  void SetDrawnItemIndex(int index);

 private:
  void DrawItem(TcxCanvas& canvas, TRect& rect);

  int FDrawnItemIndex = -1;
};

// Finds the item that is to be drawn by its owner.
class TcxCustomComboBoxViewData : public TcxCustomDropDownEditViewData {
  TROVANA_CLASS(TcxCustomComboBoxViewData, TcxCustomDropDownEditViewData)

 public:
  TcxCustomComboBoxProperties* GetProperties() const {
    return static_cast<TcxCustomComboBoxProperties*>(Properties);
  }

  // TcxCustomTextEditViewData
  bool UsesComboFrame() const override { return true; }

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;
};

}  // namespace trovana::ui
