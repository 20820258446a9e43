#pragma once

#include "trovana/ui/grid/view/cells/cell_painter.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"

namespace trovana::ui {

// The triangle in the corner of a view that selects it in a form designer.
class TcxGridDesignSelectorViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxGridDesignSelectorViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  const TcxRegion& GetRegion() const { return FRegion; }

  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  int CalculateHeight() override;
  int CalculateWidth() override;
  TcxPaintParams GetViewParams() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool HasPoint(TPoint point) override { return FRegion.PtInRegion(point); }
  bool GetHotTrack() override { return true; }
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

 protected:
  // The colours depend on the hot state, so the repaint of a new state takes them again.
  void BeforeStateChange() override { ResetParams(); }

 private:
  TcxRegion FRegion;
};

// Draws the design selector.
class TcxGridDesignSelectorPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridDesignSelectorPainter, TcxCustomGridCellPainter)

 protected:
  virtual void DrawHatch(TColor color);

  void Draw() override;
  bool NeedsExcludeFromClipRect() override { return true; }
  void ExcludeFromClipRect() override;

 private:
  const TcxRegion& GetRegion() const;
};

}  // namespace trovana::ui
