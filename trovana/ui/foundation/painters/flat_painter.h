#pragma once

#include "trovana/ui/foundation/painters/standard_painter.h"

namespace trovana::ui {

// The classic look with bevels one pixel deep, which deepen under the mouse.
class TcxFlatLookAndFeelPainter : public TcxStandardLookAndFeelPainter {
 public:
  static const TcxFlatLookAndFeelPainter& Instance();

  TcxLookAndFeelStyle GetLookAndFeelStyle() const override { return lfsFlat; }

  TColor DefaultFilterBoxColor() const override { return cl3DDkShadow; }
  TColor DefaultGroupByBoxColor() const override { return cl3DDkShadow; }

  int BorderSize() const override { return 1; }
  void DrawBorder(TcxCanvas& canvas, const TRect& rect) const override;
  TcxPopupBorderStyle PopupBorderStyle() const override { return pbsFlat; }

  int ButtonBorderSize(TcxButtonState state = cxbsNormal) const override;
  bool IsButtonHotTrack() const override { return true; }
  void DrawButtonBorder(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  TRect ButtonGroupBorderSizes(int buttonCount, int buttonIndex) const override;

  void DrawHeaderPressed(TcxCanvas& canvas, const TRect& rect) const override;
  void DrawSortingMark(TcxCanvas& canvas, const TRect& rect, bool ascending) const override;

 protected:
  constexpr TcxFlatLookAndFeelPainter() = default;

  void DrawSmallButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  TRect DrawCheckBorder(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  void DrawHeaderBorder(TcxCanvas& canvas, const TcxHeaderCell& cell) const override;
};

}  // namespace trovana::ui
