#pragma once

#include "trovana/ui/foundation/painters/ultra_flat_painter.h"

namespace trovana::ui {

// Draws with the system's visual style; what the style lacks is drawn ultra-flat.
class TcxWinXPLookAndFeelPainter : public TcxUltraFlatLookAndFeelPainter {
 public:
  static const TcxWinXPLookAndFeelPainter& Instance();

  TcxLookAndFeelStyle GetLookAndFeelStyle() const override { return lfsNative; }

  void DrawBorder(TcxCanvas& canvas, const TRect& rect) const override;
  bool AllowsShadow() const override { return false; }

  int ButtonBorderSize(TcxButtonState state = cxbsNormal) const override;
  TColor ButtonSymbolColor(TcxButtonState state, TColor defaultColor = clDefault) const override;
  void DrawButton(TcxCanvas& canvas, const TRect& rect, std::wstring_view caption,
                  TcxButtonState state, bool drawBorder = true, TColor color = clDefault,
                  TColor textColor = clDefault, bool wordWrap = false) const override;
  void DrawButtonBorder(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  TRect ButtonGroupBorderSizes(int buttonCount, int buttonIndex) const override;
  void DrawButtonInGroup(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                         int buttonCount, int buttonIndex, TColor backgroundColor) const override;
  void DrawNavigatorBorder(TcxCanvas&, const TRect&, bool, bool) const override {}

  TSize CheckButtonSize() const override;
  void DrawCheck(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                 TcxCheckBoxState checkState, TColor color = clDefault) const override;
  TSize RadioButtonSize() const override;
  void DrawRadioButton(TcxCanvas& canvas, int left, int top, TcxButtonState state, bool checked,
                       bool focused, TColor backgroundColor, bool designing = false) const override;

  void DrawHeader(TcxCanvas& canvas, const TcxHeaderCell& cell,
                  const TcxCellContent& content) const override;
  void DrawExpandButton(TcxCanvas& canvas, const TRect& rect, bool expanded,
                        TColor color = clDefault) const override;

  void DrawScrollBarPart(TcxCanvas& canvas, const TRect& rect, bool horizontal,
                         TcxScrollBarPart part, TcxButtonState state) const override;
  void PaintEditorButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                         TcxEditorButtonKind kind) const override;
  void PaintPanelBackground(TcxCanvas& canvas, TControl& control, const TRect& rect, TColor color,
                            TColor gradientEnd = clDefault) const override;

 protected:
  constexpr TcxWinXPLookAndFeelPainter() = default;

  void DrawSmallButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  void DrawSizeGripMark(TcxCanvas& canvas, const TRect& rect) const override;
};

}  // namespace trovana::ui
