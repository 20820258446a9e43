#pragma once

#include "trovana/ui/editors-extra/groups/radio_group_properties.h"

namespace trovana::ui {

// The calculated look of a radio group, or of a cell that shows one.
class TcxCustomRadioGroupViewInfo : public TcxButtonGroupViewInfo {
  TROVANA_CLASS(TcxCustomRadioGroupViewInfo, TcxButtonGroupViewInfo)

 public:
  // TcxButtonGroupViewInfo
  void DrawButtonCaption(TcxCanvas& canvas, const TcxButtonGroupButton& button,
                         const TRect& glyphRect) override;
  void DrawButtonGlyph(TcxCanvas& canvas, const TcxButtonGroupButton& button,
                       const TRect& glyphRect) override;
  bool IsButtonTransparent(const TcxButtonGroupButton& button) const override;

  int CheckedIndex = -1;

 private:
  int ThemeStateOf(const TcxButtonGroupButton& button) const;
};

// Lays out a radio group: a glyph left of each caption.
class TcxCustomRadioGroupViewData : public TcxButtonGroupViewData {
  TROVANA_CLASS(TcxCustomRadioGroupViewData, TcxButtonGroupViewData)

 public:
  TcxCustomRadioGroupProperties* GetProperties() const {
    return static_cast<TcxCustomRadioGroupProperties*>(Properties);
  }

  // TcxButtonGroupViewData
  TcxButtonGroupMetrics GetButtonMetrics(TcxCanvas* canvas) const override;
  void CalculateButtonViewInfo(TcxButtonGroupViewInfo& viewInfo,
                               TcxButtonGroupButton& button) override;

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

 private:
  const TcxCustomLookAndFeelPainter& GetPainter() const;
};

}  // namespace trovana::ui
