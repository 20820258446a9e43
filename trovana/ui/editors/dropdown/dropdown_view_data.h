#pragma once

#include "trovana/ui/editors/dropdown/dropdown_properties.h"
#include "trovana/ui/editors/text/text_view_data.h"

namespace trovana::ui {

// Gives a drop-down editor's button and text the look that goes with the state of the popup.
class TcxCustomDropDownEditViewData : public TcxCustomTextEditViewData {
  TROVANA_CLASS(TcxCustomDropDownEditViewData, TcxCustomTextEditViewData)

 public:
  TcxCustomDropDownEditProperties* GetProperties() const {
    return static_cast<TcxCustomDropDownEditProperties*>(Properties);
  }

  // TcxCustomEditViewData
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

  // Set by an editor.
  bool PopupOpen = false;
  bool HotWhileOpen = false;
  // Left by the last calculation.
  bool ArrowPressedWhileOpen = false;

 protected:
  // TcxCustomEditViewData
  int GetEditStateCode() const override;
  bool IsButtonPressable(const TcxCustomEditViewInfo& viewInfo, int visibleIndex) const override;
  bool IsButtonForcedPressed(const TcxCustomEditViewInfo& viewInfo,
                             int visibleIndex) const override;

 private:
  bool IsDropDownButton(const TcxCustomEditViewInfo& viewInfo, int visibleIndex) const;
  bool ShowsSelectionBar(const TcxCustomTextEditViewInfo& viewInfo) const;
};

}  // namespace trovana::ui
