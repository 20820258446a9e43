#pragma once

#include "trovana/ui/editors-extra/spin/spin_properties.h"
#include "trovana/ui/editors/text/text_view_data.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

// The look of a spin editor or cell: the text and two or four spin buttons.
class TcxSpinEditViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxSpinEditViewInfo, TcxCustomTextEditViewInfo)

 public:
  // TcxCustomEditViewInfo
  TRect GetPartRect(int part) const override;
  void Offset(int dx, int dy) override;

  // TcxContainerViewInfo
  void Assign(const TcxContainerViewInfo* source) override;
  void PaintContent(TcxCanvas& canvas) override;

  // The height of one arrow, the same on every button.
  int ArrowSize = 0;
  TcxSpinEditButtonsPosition ButtonsPosition = sbpVert;
  bool HasFastButtons = false;
  // Between themed buttons; empty when there is none.
  TPoint SeparatorFrom;
  TPoint SeparatorTo;

 protected:
  // TcxCustomEditViewInfo
  TcxEditButtonFace DrawButtonBorderNative(TcxCanvas& canvas,
                                           const TcxEditButtonViewInfo& button) override;
  TcxEditButtonFace DrawButtonBorderHotFlat(TcxCanvas& canvas,
                                            const TcxEditButtonViewInfo& button) override;
  TcxEditButtonFace DrawButtonBorderUltraFlat(TcxCanvas& canvas,
                                              const TcxEditButtonViewInfo& button,
                                              bool office11) override;
  void DrawNativeButtonBackground(TcxCanvas& canvas, const TcxEditButtonViewInfo& button,
                                  const TRect& rect) override;
  void DrawButtonKindContent(TcxCanvas& canvas, int visibleIndex, bool shifted,
                             const TcxEditButtonFace& face) override;

 private:
  TcxArrowDirection GetArrowDirection(int buttonIndex) const;
  bool SharesEditBorder() const;
};

// Measures a spin editor or cell, and lays out its buttons.
class TcxSpinEditViewData : public TcxCustomTextEditViewData {
  TROVANA_CLASS(TcxSpinEditViewData, TcxCustomTextEditViewData)

 public:
  TcxCustomSpinEditProperties* GetProperties() const {
    return static_cast<TcxCustomSpinEditProperties*>(Properties);
  }

  // TcxCustomEditViewData
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

  // That of the editor this is made for: 0, or the index + 1 of the button that a key holds.
  int PressedButtonCode = 0;

 protected:
  // TcxCustomEditViewData
  void CalculateButtonViewInfo(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo,
                               TRect& contentRect, int visibleIndex) override;
  void CalculateButtonBounds(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, TRect& contentRect,
                             int visibleIndex) override;
  void CalculateButtonNativeInfo(TcxEditButtonViewInfo& button) override {}
  void StretchButtons(TcxCustomEditViewInfo& viewInfo, int buttonsWidth, int freeWidth) override;
  // Stacked buttons widen as one: the lower takes the upper one's width.
  bool IsButtonNotStretchable(int visibleIndex) const override;
  bool IsButtonPressable(const TcxCustomEditViewInfo& viewInfo, int visibleIndex) const override {
    return PressedButtonCode == 0;
  }
  bool IsButtonForcedPressed(const TcxCustomEditViewInfo& viewInfo,
                             int visibleIndex) const override;

 private:
  void CalculateNativeParts(TcxSpinEditViewInfo& viewInfo) const;
};

}  // namespace trovana::ui
