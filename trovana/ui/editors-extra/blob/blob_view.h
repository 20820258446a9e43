#pragma once

#include "trovana/ui/editors-extra/blob/blob_properties.h"
#include "trovana/ui/editors/dropdown/dropdown_view_data.h"
#include "trovana/ui/editors/text/text_view_info.h"

namespace trovana::ui {

// The look of a blob editor or cell: a glyph of the kind, or a line of text.
class TcxBlobEditViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxBlobEditViewInfo, TcxCustomTextEditViewInfo)

 public:
  // TcxCustomTextEditViewInfo. A blob never shows its text as a hint.
  std::optional<TcxEditHint> QueryHintInRect(TcxCanvas&, TPoint, const TRect&) override {
    return std::nullopt;
  }
  void Offset(int dx, int dy) override;
  void PaintContent(TcxCanvas& canvas) override;

  TRect IconRect;
  // -1 paints the text instead of a glyph.
  int ImageIndex = -1;
};

// Fills the view info of a blob editor or cell.
class TcxBlobEditViewData : public TcxCustomDropDownEditViewData {
  TROVANA_CLASS(TcxBlobEditViewData, TcxCustomDropDownEditViewData)

 public:
  TcxCustomBlobEditProperties* GetProperties() const {
    return static_cast<TcxCustomBlobEditProperties*>(Properties);
  }

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;

 protected:
  // TcxCustomTextEditViewData
  void CalculateTextFlags(TcxCanvas& canvas, TcxCustomTextEditViewInfo& viewInfo) override;

  // TcxCustomEditViewData
  std::wstring GetRawDisplayText(const Variant& editValue) override;
  TcxEditFixedSize CalculateButtonsHeightCorrection(TcxCanvas& canvas,
                                                    TcxCustomEditViewInfo& viewInfo,
                                                    const TcxEditSizeProperties& limits) override;
};

}  // namespace trovana::ui
