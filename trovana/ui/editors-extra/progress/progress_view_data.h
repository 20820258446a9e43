#pragma once

#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/editors-extra/progress/progress_view_info.h"
#include "trovana/ui/editors/edit/view/view_data.h"

namespace trovana::ui {

// Lays out a progress bar. It fills view infos of TcxCustomProgressBarViewInfo.
class TcxCustomProgressBarViewData : public TcxCustomEditViewData {
  TROVANA_CLASS(TcxCustomProgressBarViewData, TcxCustomEditViewData)

 public:
  TcxCustomProgressBarProperties* GetProperties() const {
    return static_cast<TcxCustomProgressBarProperties*>(Properties);
  }

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

 protected:
  virtual void CalculateViewInfoProperties(TcxCustomProgressBarViewInfo& viewInfo);
  // The flags with which a line of text is measured.
  virtual TcxTextOutFlags GetDrawTextFlags() const { return {}; }

  // TcxCustomEditViewData
  void CalculateButtons(TcxCanvas&, const TRect&, TPoint, TcxContainerButton, TShiftState,
                        TcxCustomEditViewInfo&, bool) override {}
  TcxEditFixedSize CalculateButtonsHeightCorrection(TcxCanvas& canvas,
                                                    TcxCustomEditViewInfo& viewInfo,
                                                    const TcxEditSizeProperties& limits) override;
};

}  // namespace trovana::ui
