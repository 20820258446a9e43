#pragma once

#include "trovana/platform/graphics/color.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/graphics_object.h"

namespace trovana {

class TBitmap;

TROVANA_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal,
             bsCross, bsDiagCross);

// Says how a canvas fills shapes and the ground behind text.
class TBrush : public TGraphicsObject {
  TROVANA_CLASS(TBrush, TGraphicsObject)

 public:
  static void Publish(PropertyTable<Self>& table);

  TColor GetColor() const { return FColor; }
  // Also makes a clear brush solid, and drops a pattern.
  void SetColor(TColor value);
  TBrushStyle GetStyle() const { return FStyle; }
  // Also drops a pattern.
  void SetStyle(TBrushStyle value);

  // Fills with a copy of the bitmap as it is now; null goes back to the colour.
  void SetBitmap(const TBitmap* value);
  // True when the brush fills with nothing but its colour.
  bool IsPlain() const { return FStyle == bsSolid && !FHasPattern; }

  HBRUSH GetHandle() const { return ShareHandle().get(); }
  // Takes the handle over; null goes back to the colour.
  void SetHandle(HBRUSH value);
  const SharedGdiObject<HBRUSH>& ShareHandle() const;

  void Assign(const TPersistent* source) override;

 private:
  void Describe(TColor color, TBrushStyle style);

  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  bool FHasPattern = false;
  mutable SharedGdiObject<HBRUSH> FHandle;
};

// A brush that alternates two colours pixel by pixel, as the face of a checked button does.
UniqueBrush CreateCheckeredBrush(TColor first, TColor second);

}  // namespace trovana
