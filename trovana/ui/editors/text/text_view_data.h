#pragma once

#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/editors/text/text_view_info.h"

namespace trovana::ui {

// Measures an editor or a cell that shows text. It fills view infos of TcxCustomTextEditViewInfo.
class TcxCustomTextEditViewData : public TcxCustomEditViewData {
  TROVANA_CLASS(TcxCustomTextEditViewData, TcxCustomEditViewData)

 public:
  TcxCustomTextEditProperties* GetProperties() const {
    return static_cast<TcxCustomTextEditProperties*>(Properties);
  }

  // Gives the view info the text that an editor holds, which is formatted already.
  virtual void DisplayValueToDrawValue(const Variant& displayValue,
                                       TcxCustomEditViewInfo& viewInfo);
  virtual TcxTextOutFlags GetTextLayoutFlags() const;
  virtual TRect GetTextMargins() const;
  virtual int GetMaxLineCount() const { return MaxLineCount; }
  virtual bool IsTextInInnerEdit() const;
  virtual bool UsesComboFrame() const { return false; }

  // TcxCustomEditViewData
  void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                            TcxCustomEditViewInfo& viewInfo) override;
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;
  TRect GetEditClientExtent(TcxCanvas& canvas,
                            const TcxCustomEditViewInfo& viewInfo) const override;

 protected:
  virtual void CalculateTextFlags(TcxCanvas& canvas, TcxCustomTextEditViewInfo& viewInfo);
  // Hands the view info the search range and its colours.
  void CalculateHighlight(TcxCustomTextEditViewInfo& viewInfo) const;

  // TcxCustomEditViewData
  void InitializeFromProperties() override;
  std::wstring GetRawDisplayText(const Variant& editValue) override;
  TSize GetEditContentSize(TcxCanvas& canvas, const Variant& editValue,
                           const TcxEditSizeProperties& limits) override;
  void CalculateButtonNativeInfo(TcxEditButtonViewInfo& button) override;

 private:
  void WrapIfNeeded(TcxCanvas& canvas, TcxCustomTextEditViewInfo& viewInfo) const;

  // The value comes formatted from the data source.
  bool FProviderFormatsValue = false;
};

// The size that the text needs. A `lineCount` above 0 fixes the number of rows.
TSize GetTextEditContentSize(TcxCanvas& canvas, const TcxCustomEditViewData& viewData,
                             std::wstring_view text, TcxTextOutFlags flags,
                             const TcxEditSizeProperties& limits, int lineCount = 0,
                             bool includeCorrection = true);

// The margins between the client rectangle and the text.
TRect GetTextEditDrawTextOffsets(const TcxCustomEditViewData& viewData);

}  // namespace trovana::ui
