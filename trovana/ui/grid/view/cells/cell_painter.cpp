#include "trovana/ui/grid/view/cells/cell_painter.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/grid/view/cells/cell_view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridCellPainter)

void TcxCustomGridCellPainter::Create(TcxCanvas* canvas, TcxCustomGridCellViewInfo* viewInfo) {
  FCanvas = canvas;
  FViewInfo = viewInfo;
}

bool TcxCustomGridCellPainter::IsMainCanvas() const { return FCanvas == &FViewInfo->GetCanvas(); }

void TcxCustomGridCellPainter::PaintAll() {
  if (!IsVisibleInClip()) return;
  BeforePaint();
  Draw();
  AfterPaint();
  if (NeedsExcludeFromClipRect()) ExcludeFromClipRect();
}

bool TcxCustomGridCellPainter::IsVisibleInClip() {
  return FViewInfo->Calculated && FCanvas->RectVisible(FViewInfo->GetBoundsForPainting());
}

void TcxCustomGridCellPainter::Draw() {
  TcxPaintParams saved;
  FViewInfo->SaveParams(saved);
  try {
    if (!FViewInfo->CustomDraw(*FCanvas)) DrawBackgroundAndText();
  } catch (...) {
    FViewInfo->RestoreParams(saved);
    throw;
  }
  FViewInfo->RestoreParams(saved);
  DrawBorders();
}

void TcxCustomGridCellPainter::AfterPaint() {
  if (CanDrawDesignSelection()) DrawDesignSelection(*FCanvas, FViewInfo);
}

void TcxCustomGridCellPainter::DrawDesignSelection(TcxCanvas& canvas,
                                                   TcxCustomGridCellViewInfo* viewInfo) const {
  if (viewInfo->GetIsDesignSelected() && &canvas == &viewInfo->GetCanvas()) {
    DoDrawDesignSelection(canvas, viewInfo);
  }
}

void TcxCustomGridCellPainter::DoDrawDesignSelection(TcxCanvas& canvas,
                                                     TcxCustomGridCellViewInfo* viewInfo) const {
  canvas.DrawThickFocusRect(viewInfo->GetDesignSelectionBounds(),
                            viewInfo->GetDesignSelectionWidth());
}

void TcxCustomGridCellPainter::ExcludeFromClipRect() {
  FCanvas->ExcludeClipRect(FViewInfo->Bounds);
}

void TcxCustomGridCellPainter::DrawBackgroundAndText() {
  if (FViewInfo->HasBackground() && !FViewInfo->CustomDrawBackground(*FCanvas)) DrawBackground();
  DrawText();
}

void TcxCustomGridCellPainter::DrawBackground() { DrawBackgroundIn(FViewInfo->ClientBounds()); }

void TcxCustomGridCellPainter::DrawBackgroundIn(const TRect& rect) {
  if (DrawBackgroundBitmap(*FCanvas, rect)) return;
  FCanvas->FillRectByColor(rect, FViewInfo->Params.Color);
}

bool TcxCustomGridCellPainter::DrawBackgroundBitmap(TcxCanvas& canvas, const TRect& rect) {
  if (!FViewInfo->HasBackgroundBitmap()) return false;
  canvas.FillRect(rect, FViewInfo->GetBackgroundBitmap());
  return true;
}

void TcxCustomGridCellPainter::DrawText() {
  const std::wstring text = FViewInfo->GetTextForPainting();
  if (text.empty()) return;
  const TcxPaintParams& params = FViewInfo->Params;
  if (params.Font) FCanvas->SetFont(*params.Font);
  if (params.TextColor != clDefault) FCanvas->GetFont().SetColor(params.TextColor);
  FCanvas->GetBrush().SetStyle(bsClear);
  PrepareCanvasForDrawText();
  FCanvas->DrawText(text, FViewInfo->GetTextAreaBounds(), FViewInfo->GetTextAttributes(true));
  UnprepareCanvasForDrawText();
  FCanvas->GetBrush().SetStyle(bsSolid);
}

void TcxCustomGridCellPainter::DrawBorders() {
  for (TcxBorder side : {bLeft, bTop, bRight, bBottom}) {
    if (FViewInfo->Borders.Contains(side)) DrawBorder(side);
  }
}

void TcxCustomGridCellPainter::DrawBorder(TcxBorder side) {
  FCanvas->FillRectByColor(FViewInfo->GetBorderBounds(side), FViewInfo->GetBorderColor(side));
}

}  // namespace trovana::ui
