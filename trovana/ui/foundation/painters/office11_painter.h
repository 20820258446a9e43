#pragma once

#include "trovana/ui/foundation/painters/ultra_flat_painter.h"

namespace trovana::ui {

// The ultra-flat shapes in two-tone gradients, coloured by the active scheme.
class TcxOffice11LookAndFeelPainter : public TcxUltraFlatLookAndFeelPainter {
 public:
  static const TcxOffice11LookAndFeelPainter& Instance();

  TcxLookAndFeelStyle GetLookAndFeelStyle() const override { return lfsOffice11; }

  TColor DefaultDateNavigatorHeaderColor() const override;
  TColor DefaultDateNavigatorSelectionColor() const override;
  TColor DefaultDateNavigatorSelectionTextColor() const override;
  TColor DefaultFilterBoxTextColor() const override { return DefaultGroupByBoxTextColor(); }
  TColor DefaultFixedSeparatorColor() const override { return FrameColor(cxbsNormal); }
  TColor DefaultFooterColor() const override { return DefaultHeaderColor(); }
  TColor DefaultGridDetailsSiteColor() const override { return DefaultHeaderColor(); }
  TColor DefaultGridLineColor() const override;
  TColor DefaultGroupByBoxColor() const override;
  TColor DefaultGroupByBoxTextColor() const override { return clBtnHighlight; }
  TColor DefaultGroupColor() const override;
  TColor DefaultHeaderColor() const override;
  TColor DefaultInactiveColor() const override { return DefaultHeaderColor(); }
  TColor DefaultTabColor() const override { return DefaultHeaderColor(); }

  TColor FrameColor(TcxButtonState state) const override;
  TColor ButtonColor(TcxButtonState state) const override;
  TColor SizeGripColor() const override { return DefaultHeaderColor(); }
  void PaintPanelBackground(TcxCanvas& canvas, TControl& control, const TRect& rect, TColor color,
                            TColor gradientEnd = clDefault) const override;

 protected:
  constexpr TcxOffice11LookAndFeelPainter() = default;

  TColor ClockAccentColor() const override;
  void DrawButtonFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                      TColor color) const override;
  void DrawHeaderFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                      TColor color) const override;
  void DrawScrollBarThumb(TcxCanvas& canvas, const TRect& rect, bool horizontal,
                          TcxButtonState state) const override;
  TColor ScrollBarTrackColor(TcxButtonState state) const override;
};

}  // namespace trovana::ui
