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

// Hands the skin's check or radio marks to a control of another class that paints itself from a
// strip of glyphs it is given; the skin paints nothing and leaves the window procedure alone.
class TSkinObjImage : public TSkinControl {
  TROVANA_CLASS(TSkinObjImage, TSkinControl)

 public:
  // The variants: what the control takes.
  static constexpr int kCheckGlyphs = 1;      // A check box's CustomGlyphs.
  static constexpr int kRadioGlyphs = 2;      // A radio button's CustomGlyphs.
  static constexpr int kPropertiesGlyph = 3;  // A check box's Properties.Glyph.

  // The control keeps its own colours, whatever `recolour` asks.
  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;
  void Restore() override;
  void SkinChanged() override;

 private:
  void GiveGlyphs();

  // Whether the control was given the skin's marks, which unskinning takes back.
  bool FGlyphsGiven = false;
};

}  // namespace trovana::winskin
