// The measuring and painting of an image combo box and of its cells.
#pragma once

#include "trovana/ui/editors/dropdown/dropdown_view_data.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"

namespace trovana::ui {

// The look of a text editor with an image beside the text, or in its place.
class TcxImageComboBoxViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxImageComboBoxViewInfo, TcxCustomTextEditViewInfo)

 public:
  // TcxContainerViewInfo
  void Offset(int dx, int dy) override;
  void PaintContent(TcxCanvas& canvas) override;

  Link<TCustomImageList> Images;
  TRect ImageBounds;
  int ImageIndex = -1;
  TcxImageAlign ImageAlign = iaLeft;
  bool ShowDescriptions = true;
};

// Finds the item of a value, and shares the room between its image and its description.
class TcxImageComboBoxViewData : public TcxCustomDropDownEditViewData {
  TROVANA_CLASS(TcxImageComboBoxViewData, TcxCustomDropDownEditViewData)

 public:
  TcxCustomImageComboBoxProperties* GetProperties() const {
    return static_cast<TcxCustomImageComboBoxProperties*>(Properties);
  }

  // TcxCustomTextEditViewData
  void DisplayValueToDrawValue(const Variant& displayValue,
                               TcxCustomEditViewInfo& viewInfo) override;
  bool UsesComboFrame() const override;

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

 protected:
  // TcxCustomEditViewData
  std::wstring GetRawDisplayText(const Variant& editValue) override;
  TcxEditFixedSize CalculateButtonsHeightCorrection(TcxCanvas& canvas,
                                                    TcxCustomEditViewInfo& viewInfo,
                                                    const TcxEditSizeProperties& limits) override;
};

}  // namespace trovana::ui
