#pragma once

#include "trovana/platform/graphics/color.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/graphics_object.h"

namespace trovana {

TROVANA_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);

// How a pen's colour is combined with what is already there.
TROVANA_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMerge, pmMask, pmXor,
             pmNotXor);

// Says how a canvas draws lines and outlines.
class TPen : public TGraphicsObject {
  TROVANA_CLASS(TPen, TGraphicsObject)

 public:
  static void Publish(PropertyTable<Self>& table);

  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle value);
  int GetWidth() const { return FWidth; }
  void SetWidth(int value);
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode value);

  HPEN GetHandle() const { return ShareHandle().get(); }
  const SharedGdiObject<HPEN>& ShareHandle() const;

  void Assign(const TPersistent* source) override;

 protected:
  void Changed() override;

 private:
  TColor FColor = clBlack;
  TPenStyle FStyle = psSolid;
  int FWidth = 1;
  TPenMode FMode = pmCopy;
  mutable SharedGdiObject<HPEN> FHandle;
};

}  // namespace trovana
