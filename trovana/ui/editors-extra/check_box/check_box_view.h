#pragma once

#include "trovana/ui/editors-extra/check_box/check_box_properties.h"
#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/editors/text/text_view_info.h"

namespace trovana::ui {

// The calculated look of a check box or of a cell that shows one.
class TcxCustomCheckBoxViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxCustomCheckBoxViewInfo, TcxCustomTextEditViewInfo)

 public:
  // The caption, with the flags of TcxCanvas::DrawText and the rule for its embossed look.
  virtual void DrawText(TcxCanvas& canvas);
  bool IsCaptionEnabled() const;

  // TcxCustomEditViewInfo
  void Assign(const TcxContainerViewInfo* source) override;
  TcxRegion BuildUpdateRegion(const TcxContainerViewInfo* previous) const override;
  void Offset(int dx, int dy) override;
  bool HasHotButton() const override { return true; }
  bool RepaintChanges(TWinControl& control, const TRect& innerEditRect,
                      const TcxCustomEditViewInfo* previous) override;
  void PaintContent(TcxCanvas& canvas) override;

  TAlignment Alignment = taLeftJustify;
  int CheckBorderOffset = 0;
  TcxContainerBorderStyle CheckBorderStyle = cbsNone;
  const TBitmap* Glyph = nullptr;
  int GlyphCount = 0;
  TRect CheckRect;
  TcxCheckVisualState VisualState = cvsNormal;
  TRect FocusRect;
  TcxDrawTextFlags DrawTextFlags;
  bool GlyphUsable = false;
  bool TextColorAssigned = false;
  TcxCheckBoxNullValueShowingStyle NullStyle = nssGrayedChecked;
  TcxCheckBoxState State = cbsUnchecked;

 private:
  bool CheckCoversItsRect() const;
  bool DiffersInCheck(const TcxContainerViewInfo* other) const;
};

// Lays out a check box: the check, its caption beside it and the focus rectangle.
class TcxCustomCheckBoxViewData : public TcxCustomEditViewData {
  TROVANA_CLASS(TcxCustomCheckBoxViewData, TcxCustomEditViewData)

 public:
  TcxCustomCheckBoxProperties* GetProperties() const {
    return static_cast<TcxCustomCheckBoxProperties*>(Properties);
  }

  virtual TcxDrawTextFlags GetDrawTextFlags() const;

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

 protected:
  void CalculateCheckLayout(TcxCustomCheckBoxViewInfo& viewInfo, TSize checkSize) const;
  void CalculateFocusRect(TcxCanvas& canvas, TcxCustomCheckBoxViewInfo& viewInfo) const;
  TcxCheckVisualState CalculateVisualState(const TcxCustomCheckBoxViewInfo& viewInfo, TPoint point,
                                           TcxContainerButton button, TShiftState shift) const;
  TcxContainerBorderStyle CalculateCheckBorderStyle() const;

  // TcxCustomEditViewData. The check draws the border style; the editor has none.
  TcxEditBorderStyle GetEffectiveBorderStyle() const override { return ebsNone; }
  bool IsNativeStyleAvailable(const TcxLookAndFeel* lookAndFeel) const override;
  TcxEditFixedSize CalculateButtonsHeightCorrection(TcxCanvas& canvas,
                                                    TcxCustomEditViewInfo& viewInfo,
                                                    const TcxEditSizeProperties& limits) override;
  void CalculateButtons(TcxCanvas&, const TRect&, TPoint, TcxContainerButton, TShiftState,
                        TcxCustomEditViewInfo&, bool) override {}

 private:
  bool ShowsCaption() const { return !IsInplace || GetProperties()->ShowsCaptionInplace(); }
};

}  // namespace trovana::ui
