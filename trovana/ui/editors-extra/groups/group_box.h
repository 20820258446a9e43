#pragma once

#include "trovana/platform/graphics/font.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/text/text_view_info.h"

namespace trovana::ui {

class TcxCustomGroupBox;

// Where a group box puts its caption: on a side, at one of its ends or in its middle, or in the
// centre of the box.
TROVANA_ENUM(TcxCaptionAlignment, alTopLeft, alTopCenter, alTopRight, alBottomLeft, alBottomCenter,
             alBottomRight, alLeftTop, alLeftCenter, alLeftBottom, alRightTop, alRightCenter,
             alRightBottom, alCenterCenter);
TROVANA_ENUM(TcxPanelOffice11BackgroundKind, pobkGradient, pobkOffice11Color, pobkStyleColor);

TcxGroupBoxCaptionSide GroupBoxAlignmentToCaptionSide(TcxCaptionAlignment alignment);

// Turns a group box into a panel, whose caption lies inside it.
class TcxPanelStyle : public TPersistent {
  TROVANA_CLASS(TcxPanelStyle, TPersistent)

 public:
  static constexpr int kMinCaptionIndent = 2;

  virtual void Create(TcxCustomGroupBox* owner);

  bool GetActive() const { return FActive; }
  void SetActive(bool value);
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  int GetCaptionIndent() const { return FCaptionIndent; }
  void SetCaptionIndent(int value);
  TcxPanelOffice11BackgroundKind GetOfficeBackgroundKind() const { return FOfficeBackgroundKind; }
  void SetOfficeBackgroundKind(TcxPanelOffice11BackgroundKind value);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);

  // TPersistent. BorderWidth is not copied.
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void ChangedWhileActive();

  TcxCustomGroupBox* FOwner = nullptr;
  int FBorderWidth = 0;
  int FCaptionIndent = kMinCaptionIndent;
  TcxPanelOffice11BackgroundKind FOfficeBackgroundKind = pobkOffice11Color;
  bool FActive = false;
  bool FWordWrap = false;
};

// The settings of a group box, which has none of its own.
class TcxCustomGroupBoxProperties : public TcxCustomEditProperties {
  TROVANA_CLASS(TcxCustomGroupBoxProperties, TcxCustomEditProperties)

 public:
  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
};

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

using TcxGroupBoxCustomDrawEvent = Event<void(TObject* sender, bool& done)>;
using TcxGroupBoxCustomDrawElementEvent =
    Event<void(TObject* sender, TcxCanvas& canvas, const TRect& rect,
               const TcxCustomLookAndFeelPainter& painter, bool& done)>;

// A frame with a caption on one of thirteen places, which holds other controls; or, with its panel
// style active, a panel with its caption inside. Alignment, Caption, PanelStyle and the custom-draw
// events are offered.
class TcxCustomGroupBox : public TcxCustomEdit {
  TROVANA_CLASS(TcxCustomGroupBox, TcxCustomEdit)

 public:
  static constexpr TSize kDefaultSize{185, 105};

  TcxCaptionAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TcxCaptionAlignment value);
  TcxPanelStyle* GetPanelStyle() const { return FPanelStyle.get(); }
  void SetPanelStyle(const TcxPanelStyle* value) { FPanelStyle->Assign(value); }
  // The font of the caption, and its text as it is drawn.
  TFont& GetCaptionFont() const { return *FCaptionFont; }
  const std::wstring& GetCaptionText() const { return FCaptionText; }
  bool IsPanelMode() const { return FPanelStyle->GetActive(); }
  bool IsVerticalCaption() const;
  bool IsNativeBackground() const;

  // Lays the box out again after its panel style or alignment has changed.
  void PanelStyleChanged();
  void UpdateCaptionFont();
  void UpdateCaptionText();
  virtual bool DoCustomDrawCaption(TcxCanvas& canvas, const TRect& rect,
                                   const TcxCustomLookAndFeelPainter& painter);
  virtual bool DoCustomDrawContentBackground(TcxCanvas& canvas, const TRect& rect,
                                             const TcxCustomLookAndFeelPainter& painter);
  virtual bool NeedsRedrawOnResize() const;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  bool IsAutoSizeActive() const override { return false; }
  bool PaintsParentThemedBackground() const override { return IsNativeBackground(); }

  // TcxContainer
  TcxContainerStyle* GetActiveStyle() const override;
  TcxContainerStyleValues GetHiddenStyleValues() const override;
  bool DefaultParentColor() const override { return true; }
  bool IsGroupContainer() const override { return true; }
  bool HasShadow() const override;
  bool CanFocusOnClick() const override { return false; }

  // TWinControl
  void AdjustClientRect(TRect& rect) override;

  // TControl
  void Dispatch(TMessage& message) override;

  TcxGroupBoxCustomDrawEvent OnCustomDraw;
  TcxGroupBoxCustomDrawElementEvent OnCustomDrawCaption;
  TcxGroupBoxCustomDrawElementEvent OnCustomDrawContentBackground;

 protected:
  virtual Owned<TcxPanelStyle> CreatePanelStyle();

  // TcxCustomEdit
  void Initialize() override;

  // TcxContainer
  void ContainerStyleChanged(TObject* style) override;
  TRect GetOuterBounds() const override;
  bool HasNonNativeBorder() const override;
  void Paint() override;

  // TcxControl
  void FontChanged() override;
  void TextChanged() override;
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;

  // TControl
  void Resize() override;

  // TComponent
  void Destroy() override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool HandleAccelerator(TMessage& message);

  Owned<TFont> FCaptionFont;
  Owned<TcxPanelStyle> FPanelStyle;
  std::wstring FCaptionText;
  TcxCaptionAlignment FAlignment = alTopLeft;
  bool FFocusingByAccelerator = false;
};

}  // namespace trovana::ui
