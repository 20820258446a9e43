#pragma once

#include "trovana/platform/graphics/font.h"
#include "trovana/ui/editors-extra/groups/group_box_properties.h"
#include "trovana/ui/editors/text/text_view_info.h"

namespace trovana::ui {

// Places a glyph in a button of a group.
class TcxGroupBoxButtonViewInfo : public TcxEditButtonViewInfo {
  TROVANA_CLASS(TcxGroupBoxButtonViewInfo, TcxEditButtonViewInfo)

 public:
  // Against the left edge when the caption is to the right of it, else against the right.
  TRect CalculateGlyphBounds(TSize glyphSize, TAlignment captionAlignment) const {
    return CalculateGlyphBounds(Bounds, glyphSize, captionAlignment);
  }
  static TRect CalculateGlyphBounds(const TRect& bounds, TSize glyphSize,
                                    TAlignment captionAlignment);
};

// The calculated look of a group box: its caption, frame and background.
class TcxGroupBoxViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxGroupBoxViewInfo, TcxCustomTextEditViewInfo)

 public:
  virtual void DrawCaption(TcxCanvas& canvas);

  TcxCaptionAlignment GetAlignment() const { return Alignment; }
  bool IsVerticalCaption() const;

  // TcxCustomEditViewInfo
  void Offset(int dx, int dy) override;
  void PaintContent(TcxCanvas& canvas) override;

  TRect CaptionBand;
  TRect CaptionTextRect;
  TcxCaptionAlignment Alignment = alTopLeft;
  TFont* CaptionFont = nullptr;
  // The flags of DrawText for the caption.
  UINT CaptionFormat = DT_SINGLELINE;
  int CaptionHalfHeight = 0;
  bool PanelMode = false;
  bool Ctl3D = true;
  TcxPanelOffice11BackgroundKind OfficeBackgroundKind = pobkOffice11Color;

 protected:
  // TcxCustomEditViewInfo
  ClassRef<TcxEditButtonViewInfo> GetButtonViewInfoClass() const override;

 private:
  TcxCustomGroupBox* GetGroupBox() const;
  void PaintBackground(TcxCanvas& canvas);
  void PaintPanelBackground(TcxCanvas& canvas);
  void PaintFrame(TcxCanvas& canvas);
  TRect GetFrameRect() const;
};

// Lays out a group box: how far its frame and its content lie from the edges, and its caption.
class TcxGroupBoxViewData : public TcxCustomEditViewData {
  TROVANA_CLASS(TcxGroupBoxViewData, TcxCustomEditViewData)

 public:
  // TcxCustomEditViewData
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;
  TRect CalculateBorderExtent() const override;
  TRect GetEditClientExtent(TcxCanvas& canvas,
                            const TcxCustomEditViewInfo& viewInfo) const override;
  TColor GetBorderColor() const override;
  bool HasShadow() const override;
  bool IsNativeStyleAvailable(const TcxLookAndFeel* lookAndFeel) const override;

 protected:
  TcxCustomGroupBox* GetGroupBox() const;
  TcxCaptionAlignment GetAlignment() const;
  bool IsPanelMode() const;
  TFont& GetCaptionFont() const;
  std::wstring GetCaptionText() const;
  // Half the height of a line of the caption font.
  int GetCaptionHalfHeight() const;
  void CalculateCaptionRect(TcxGroupBoxViewInfo& viewInfo) const;
  void CalculatePanelCaption(TcxGroupBoxViewInfo& viewInfo) const;

  // TcxCustomEditViewData
  TcxContainerStateFlags GetContainerState(const TRect& bounds, TPoint point,
                                           TcxContainerButton button, TShiftState shift,
                                           bool isMouseEvent) const override;
  void CalculateButtons(TcxCanvas&, const TRect&, TPoint, TcxContainerButton, TShiftState,
                        TcxCustomEditViewInfo&, bool) override {}
};

}  // namespace trovana::ui
