#pragma once

#include <optional>

#include "trovana/ui/foundation/drawing/region.h"
#include "trovana/ui/grid/view/view_handler.h"

namespace trovana::ui {

class TcxCanvas;

// Draws what a view info has calculated, and then the background wherever nothing was drawn.
class TcxCustomGridPainter : public TcxGridViewHandler {
  TROVANA_CLASS(TcxCustomGridPainter, TcxGridViewHandler)

 public:
  // Null stands for the site's canvas and the view's own view info.
  void Paint(TcxCanvas* canvas = nullptr, TcxCustomGridViewInfo* viewInfo = nullptr);
  // Those of the paint under way.
  TcxCanvas& GetCanvas() const;
  TcxCustomGridViewInfo* GetViewInfo() const;
  void ExcludeFromBackground(const TRect& rect);
  // While the grid lacks the focus, the frame is solid or, with `hideFocusRect`, absent.
  virtual void DrawFocusRect(const TRect& rect, bool hideFocusRect);

  void Invalidate();
  void InvalidateRect(const TRect& rect);
  void InvalidateRegion(const TcxRegion& region);

 protected:
  // The canvas's clip region is put back after the last of these.
  virtual void PaintBefore();
  virtual void PaintContent() {}
  virtual void PaintAfter() { DrawBackground(); }
  virtual void DrawBackground();

 private:
  TcxCanvas* FCanvas = nullptr;
  TcxCustomGridViewInfo* FViewInfo = nullptr;
  std::optional<TcxRegion> FBackgroundRegion;
  std::optional<TcxRegion> FSavedClipRegion;
};

}  // namespace trovana::ui
