// The painters of the filter box and of its four buttons.
#pragma once

#include "trovana/ui/grid/view/cells/cell_painter.h"

namespace trovana::ui {

class TcxGridFilterViewInfo;

// The base of the filter box's buttons, which keep later painting off them.
class TcxCustomGridFilterButtonPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxCustomGridFilterButtonPainter, TcxCustomGridCellPainter)

 protected:
  bool NeedsExcludeFromClipRect() override { return true; }
};

// The button that clears the filter.
class TcxGridFilterCloseButtonPainter : public TcxCustomGridFilterButtonPainter {
  TROVANA_CLASS(TcxGridFilterCloseButtonPainter, TcxCustomGridFilterButtonPainter)

 protected:
  void DrawBackgroundAndText() override;
};

// The check button that switches the filter on and off; it shows the filter's state.
class TcxGridFilterActivateButtonPainter : public TcxCustomGridFilterButtonPainter {
  TROVANA_CLASS(TcxGridFilterActivateButtonPainter, TcxCustomGridFilterButtonPainter)

 protected:
  void DrawBackgroundAndText() override;
};

// The button that drops the recently used filters down.
class TcxGridFilterDropDownButtonPainter : public TcxCustomGridFilterButtonPainter {
  TROVANA_CLASS(TcxGridFilterDropDownButtonPainter, TcxCustomGridFilterButtonPainter)

 protected:
  void DrawBackgroundAndText() override;
};

// The push button that opens the filter builder, with the cell's text as its caption.
class TcxGridFilterCustomizeButtonPainter : public TcxCustomGridFilterButtonPainter {
  TROVANA_CLASS(TcxGridFilterCustomizeButtonPainter, TcxCustomGridFilterButtonPainter)

 protected:
  void Draw() override;
};

// The strip with the filter's text, which is underlined like a link while the mouse is over it or
// presses it. Its buttons paint themselves after it.
class TcxGridFilterPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridFilterPainter, TcxCustomGridCellPainter)

 public:
  TcxGridFilterViewInfo* GetViewInfo() const;

 protected:
  // TcxCustomGridCellPainter
  void DrawBackgroundIn(const TRect& rect) override;
  bool NeedsExcludeFromClipRect() override { return true; }
  void Draw() override;
  void PrepareCanvasForDrawText() override;
  void UnprepareCanvasForDrawText() override;

  virtual void DrawButtons();

 private:
  bool FTextWasUnderlined = false;
};

}  // namespace trovana::ui
