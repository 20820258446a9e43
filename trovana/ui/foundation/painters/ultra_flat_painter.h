#pragma once

#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {

// The default look: single lines, and tints of the selection colour under the mouse.
class TcxUltraFlatLookAndFeelPainter : public TcxCustomLookAndFeelPainter {
 public:
  static const TcxUltraFlatLookAndFeelPainter& Instance();

  TcxLookAndFeelStyle GetLookAndFeelStyle() const override { return lfsUltraFlat; }

  TColor DefaultFilterBoxColor() const override { return DefaultGroupByBoxColor(); }
  TColor DefaultFilterBoxTextColor() const override { return clBtnText; }
  TColor DefaultGridLineColor() const override;
  TColor DefaultGroupByBoxColor() const override;
  TColor DefaultGroupByBoxTextColor() const override { return clBtnText; }

  // The colour of the line round anything in that state.
  virtual TColor FrameColor(TcxButtonState state) const;

  int BorderSize() const override { return 1; }
  void DrawBorder(TcxCanvas& canvas, const TRect& rect) const override;
  TcxPopupBorderStyle PopupBorderStyle() const override { return pbsUltraFlat; }

  int ButtonBorderSize(TcxButtonState = cxbsNormal) const override { return 1; }
  TColor ButtonColor(TcxButtonState state) const override;
  bool IsButtonHotTrack() const override { return true; }
  void DrawButtonBorder(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  void DrawButtonInGroup(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                         int buttonCount, int buttonIndex, TColor backgroundColor) const override;
  void DrawNavigatorBorder(TcxCanvas& canvas, const TRect& rect, bool selected,
                           bool embedded) const override;

  TcxBorders HeaderBorders(TcxNeighbors neighbors) const override;
  bool IsHeaderHotTrack() const override { return true; }
  // The state shows in the header's own face.
  void DrawHeaderPressed(TcxCanvas&, const TRect&) const override {}
  void DrawHeaderSelection(TcxCanvas&, const TRect&) const override {}
  void DrawFooterBorder(TcxCanvas& canvas, const TRect& rect) const override;
  void DrawFooterCellBorder(TcxCanvas& canvas, const TRect& rect) const override;
  TColor FooterSeparatorColor() const override { return FrameColor(cxbsNormal); }

 protected:
  constexpr TcxUltraFlatLookAndFeelPainter() = default;

  // Each item's bottom line serves the next as its top line.
  TcxBorders IndicatorBorders() const override { return cxBordersAll - bTop; }
  void DrawSmallButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  TRect DrawCheckBorder(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  void DrawCheckFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                     TColor color) const override;
  void DrawHeaderBorder(TcxCanvas& canvas, const TcxHeaderCell& cell) const override;
  void DrawHeaderFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                      TColor color) const override;
};

}  // namespace trovana::ui
