#pragma once

#include <vector>

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

// A header control's sections from the skin's Headerbar picture, the one under the mouse hot.
class TSkinHeader : public TSkinControl {
  TROVANA_CLASS(TSkinHeader, TSkinControl)

 public:
  int GetHotSection() const { return FHot; }

 protected:
  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  int FHot = -1;
  std::vector<TRect> FHitRects;
};

// A size grip, or another small window, in the skin's face colour.
class TSkinSizer : public TSkinControl {
  TROVANA_CLASS(TSkinSizer, TSkinControl)

 protected:
  void PaintSkin(HDC dc, const TRect& rect) override { FillBackground(dc, rect); }
};

// A dialog-like child window on the face colour, with its static texts on it too.
class TSkinBoxH : public TSkinControl {
  TROVANA_CLASS(TSkinBoxH, TSkinControl)

 protected:
  bool BeforeMessage(TMessage& message) override;
};

}  // namespace trovana::winskin
