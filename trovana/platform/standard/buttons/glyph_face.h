#pragma once

#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/buttons/button_layout.h"

namespace trovana {

// How a button with a picture is to be shown.
struct TFaceState {
  bool Hot = false;
  bool Pressed = false;
  bool Checked = false;
  bool Default = false;
};

// The picture of a bit button or speed button, and the drawing of the face that shows it.
class TGlyphFace {
 public:
  static constexpr int kDefaultSpacing = 4;

  // NumGlyphs frames side by side: normal, disabled, pressed, checked. Its bottom-left pixel gives
  // the transparent colour.
  TBitmap& GetGlyph() const { return *FGlyph; }
  void SetGlyph(const TBitmap* value) { FGlyph->Assign(value); }
  int GetNumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int value) { Change(FNumGlyphs, std::clamp(value, 1, kMaxGlyphs)); }
  TButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TButtonLayout value) { Change(FLayout, value); }
  // From the edge to the picture; -1 centres picture and caption.
  int GetMargin() const { return FMargin; }
  void SetMargin(int value) { Change(FMargin, std::max(value, -1)); }
  // From the picture to the caption; -1 centres the caption in the rest.
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int value) { Change(FSpacing, std::max(value, -1)); }

 protected:
  void AttachFace(TControl* button);
  void DrawFrame(TCanvas& canvas, TFaceState state) const;
  void DrawContent(TCanvas& canvas, TFaceState state) const;

  template <class Table>
  static void PublishFace(Table& table) {
    using Self = TGlyphFace;
    table.Add("Glyph", &Self::GetGlyph, &Self::SetGlyph);
    table.Add("Layout", &Self::GetLayout, &Self::SetLayout).Default(blGlyphLeft);
    table.Add("Margin", &Self::GetMargin, &Self::SetMargin).Default(-1);
    table.Add("NumGlyphs", &Self::GetNumGlyphs, &Self::SetNumGlyphs).Default(1);
    table.Add("Spacing", &Self::GetSpacing, &Self::SetSpacing).Default(kDefaultSpacing);
  }

 private:
  static constexpr int kMaxGlyphs = 4;

  struct TPlaces {
    TRect Glyph;
    TRect Caption;
  };

  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) FButton->Invalidate();
  }
  TSize GetFrameSize() const;
  TPlaces Arrange(TSize caption) const;
  void DrawGlyph(TCanvas& canvas, TPoint place, TFaceState state) const;

  TControl* FButton = nullptr;
  Owned<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  int FMargin = -1;
  int FSpacing = kDefaultSpacing;
  TButtonLayout FLayout = blGlyphLeft;
};

}  // namespace trovana
