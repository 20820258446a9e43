#pragma once

#include "trovana/platform/graphics/bitmap.h"

namespace trovana::ui {

// A small picture of round and slanted shapes with smooth edges, which GDI cannot draw. It starts
// transparent. The centre of the top-left pixel is (0.5, 0.5).
class SmoothPicture {
 public:
  struct Point {
    double X = 0;
    double Y = 0;
  };

  explicit SmoothPicture(const TSize& size);

  void AddDisc(const Point& center, double radius, TColor color);
  // A disc whose top-left half has the first colour and whose other half has the second.
  void AddLitDisc(const Point& center, double radius, TColor leftTop, TColor rightBottom);
  // A line with round ends.
  void AddLine(const Point& from, const Point& to, double width, TColor color);

  // 32 bits with straight alpha.
  const TBitmap& GetBitmap() const { return *FBitmap; }

 private:
  template <class ColorAt>
  void AddCapsule(const Point& from, const Point& to, double radius, ColorAt colorAt);

  Owned<TBitmap> FBitmap;
};

}  // namespace trovana::ui
