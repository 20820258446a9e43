#pragma once

#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {

// The classic look: bevels two pixels deep that do not follow the mouse.
class TcxStandardLookAndFeelPainter : public TcxCustomLookAndFeelPainter {
 public:
  static const TcxStandardLookAndFeelPainter& Instance();

  TcxLookAndFeelStyle GetLookAndFeelStyle() const override { return lfsStandard; }

  int BorderSize() const override { return 2; }
  void DrawBorder(TcxCanvas& canvas, const TRect& rect) const override;
  TcxPopupBorderStyle PopupBorderStyle() const override { return pbs3D; }

  int ButtonBorderSize(TcxButtonState state = cxbsNormal) const override;
  int ButtonTextShift() const override { return 1; }
  void DrawButtonBorder(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  TRect ButtonGroupBorderSizes(int buttonCount, int buttonIndex) const override;

  TSize SortingMarkSize() const override;
  void DrawSortingMark(TcxCanvas& canvas, const TRect& rect, bool ascending) const override;
  void DrawColumnFilterButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                              bool active) const override;
  void DrawExpandButton(TcxCanvas& canvas, const TRect& rect, bool expanded,
                        TColor color = clDefault) const override;
  void DrawFooterBorder(TcxCanvas& canvas, const TRect& rect) const override;
  void DrawFooterCellBorder(TcxCanvas& canvas, const TRect& rect) const override;

 protected:
  constexpr TcxStandardLookAndFeelPainter() = default;

  void DrawSmallButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  TRect DrawCheckBorder(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const override;
  void DrawHeaderBorder(TcxCanvas& canvas, const TcxHeaderCell& cell) const override;
  void DrawSizeGripMark(TcxCanvas& canvas, const TRect& rect) const override;
  bool EngravesDisabled() const override { return true; }
};

}  // namespace trovana::ui
