#pragma once

#include "trovana/ui/editors-extra/groups/button_group_properties.h"
#include "trovana/ui/editors-extra/groups/group_box_view.h"

namespace trovana::ui {

// The states of the buttons of a group.
TROVANA_ENUM(TcxButtonGroupButtonState, bgbsDisabled, bgbsNormal, bgbsPressed, bgbsHot);

// Where one button of a group lies, and how it looks.
struct TcxButtonGroupButton {
  TRect Bounds;
  int Index = 0;
  int Column = 0;
  int Row = 0;
  std::wstring Caption;
  TcxButtonGroupButtonState State = bgbsNormal;
  // The look of the button's glyph.
  TcxLookAndFeelKind LookKind = lfStandard;
  bool NativeStyle = false;
  bool Transparent = false;
  TColor BackgroundColor = clWindow;
};

// The spacing of the buttons of a group: caption offsets, width corrections, the left offset of a
// button, the spacing of columns and the size of a glyph.
struct TcxButtonGroupMetrics {
  int CaptionOffset = 0;
  int WidthCorrection = 0;
  int CaptionExtra = 0;
  int GroupWidthCorrection = 0;
  int ButtonLeft = 0;
  int ColumnWidthCorrection = 0;
  int ColumnSpacing = 0;
  int GlyphWidth = 0;
  int GlyphHeight = 0;
};

// The calculated look of a button group: the group box and its buttons.
class TcxButtonGroupViewInfo : public TcxGroupBoxViewInfo {
  TROVANA_CLASS(TcxButtonGroupViewInfo, TcxGroupBoxViewInfo)

 public:
  virtual void DrawButtonCaption(TcxCanvas& canvas, const TcxButtonGroupButton& button,
                                 const TRect& glyphRect) = 0;
  virtual void DrawButtonGlyph(TcxCanvas& canvas, const TcxButtonGroupButton& button,
                               const TRect& glyphRect) = 0;
  virtual TSize GetGlyphSize() const { return GlyphSize; }
  virtual bool IsButtonTransparent(const TcxButtonGroupButton& button) const = 0;
  void DrawGroupButton(TcxCanvas& canvas, const TcxButtonGroupButton& button);

  // TcxCustomEditViewInfo
  void Offset(int dx, int dy) override;
  void PaintContent(TcxCanvas& canvas) override;

  std::vector<TcxButtonGroupButton> Buttons;
  TcxDrawTextFlags CaptionFlags;
  TAlignment CaptionAlignment = taRightJustify;
  TSize GlyphSize;
  int PressedButton = -1;
  int HotButton = -1;
  bool IsButtonHotOrPressed = false;
};

// Lays out the buttons of a group in columns.
class TcxButtonGroupViewData : public TcxGroupBoxViewData {
  TROVANA_CLASS(TcxButtonGroupViewData, TcxGroupBoxViewData)

 public:
  TcxCustomButtonGroupProperties* GetProperties() const {
    return static_cast<TcxCustomButtonGroupProperties*>(Properties);
  }

  virtual TcxDrawTextFlags GetDrawTextFlags() const;
  virtual TcxButtonGroupMetrics GetButtonMetrics(TcxCanvas* canvas) const = 0;
  virtual void CalculateButtonViewInfo(TcxButtonGroupViewInfo& viewInfo,
                                       TcxButtonGroupButton& button) = 0;

  // TcxCustomEditViewData
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;
  TcxEditFixedSize CalculateNonClientSize(TcxCanvas& canvas, const TcxEditSizeProperties& limits,
                                          TcxCustomEditViewInfo* viewInfo) override;

 protected:
  void CalculateGroupButtons(TcxCanvas& canvas, TcxButtonGroupViewInfo& viewInfo, TPoint point,
                             TcxContainerButton button, TShiftState shift);
  // The look of the glyphs: a cell's look and feel, else that of the group's border.
  TcxLookAndFeelKind GetLookKind(const TcxButtonGroupViewInfo& viewInfo) const;
  // The room between rows of text.
  int GetTextSpacing() const { return 2; }
};

}  // namespace trovana::ui
