#pragma once

#include "trovana/platform/core/object.h"
#include "trovana/ui/foundation/drawing/paint_types.h"

namespace trovana::ui {

class TcxCanvas;
class TcxCustomGridCellViewInfo;

// Draws the background, the text and the borders of a cell. It lives for one paint.
class TcxCustomGridCellPainter : public TObject {
  TROVANA_CLASS(TcxCustomGridCellPainter, TObject)

 public:
  virtual void Create(TcxCanvas* canvas, TcxCustomGridCellViewInfo* viewInfo);

  virtual void PaintAll();
  // It can be asked of a class reference.
  virtual void DrawDesignSelection(TcxCanvas& canvas, TcxCustomGridCellViewInfo* viewInfo) const;

  TcxCanvas& GetCanvas() const { return *FCanvas; }
  TcxCustomGridCellViewInfo* GetViewInfo() const { return FViewInfo; }
  // False when the cell is painted elsewhere, as on a drag image.
  bool IsMainCanvas() const;

 protected:
  // The steps of PaintAll.
  virtual bool IsVisibleInClip();
  virtual void BeforePaint() {}
  virtual void Draw();
  virtual void AfterPaint();
  virtual bool NeedsExcludeFromClipRect() { return false; }
  virtual void ExcludeFromClipRect();

  virtual void DrawBackgroundAndText();
  virtual void DrawBackground();
  virtual void DrawBackgroundIn(const TRect& rect);
  // Answers whether the cell has one.
  virtual bool DrawBackgroundBitmap(TcxCanvas& canvas, const TRect& rect);
  virtual void DrawBorders();
  virtual void DrawBorder(TcxBorder side);
  virtual void DrawText();
  virtual void PrepareCanvasForDrawText() {}
  virtual void UnprepareCanvasForDrawText() {}

  virtual bool CanDrawDesignSelection() { return true; }
  virtual void DoDrawDesignSelection(TcxCanvas& canvas, TcxCustomGridCellViewInfo* viewInfo) const;

 private:
  TcxCanvas* FCanvas = nullptr;
  TcxCustomGridCellViewInfo* FViewInfo = nullptr;
};

}  // namespace trovana::ui
