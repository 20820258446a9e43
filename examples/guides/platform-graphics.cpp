// Draws a badge into a bitmap, saves it as a file, and reads the file back as a picture.
#include <cstdio>
#include <string>

#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/library.h"
#include "trovana/platform/graphics/picture.h"

using namespace trovana;

constexpr int kWidth = 160;
constexpr int kHeight = 48;
constexpr int kCornerSize = 12;

int main() {
  Startup startup;
  StartGraphics(startup);  // Registers the picture formats, which pictures choose by extension.

  const Owned<TBitmap> badge = New<TBitmap>(kWidth, kHeight, pf24bit);
  TCanvas& canvas = badge->GetCanvas();
  canvas.GetBrush().SetColor(clWhite);
  canvas.FillRect(badge->GetBounds());
  canvas.GetPen().SetColor(RGBColor(70, 110, 170));
  canvas.GetBrush().SetColor(RGBColor(214, 226, 245));
  canvas.RoundRect(badge->GetBounds().Inflated(-4, -4), kCornerSize, kCornerSize);

  canvas.GetFont().SetName(L"Tahoma");
  canvas.GetFont().SetSize(12);
  canvas.GetFont().SetStyle(fsBold);
  canvas.GetFont().SetColor(RGBColor(40, 60, 100));
  canvas.GetBrush().SetStyle(bsClear);  // The text leaves the badge's colour around it.
  const TSize text = canvas.TextExtent(L"Trovana");
  canvas.TextOut((kWidth - text.cx) / 2, (kHeight - text.cy) / 2, L"Trovana");
  badge->SaveToFile(L"badge.bmp");

  const Owned<TPicture> picture = New<TPicture>();
  picture->LoadFromFile(L"badge.bmp");
  const std::wstring className(picture->GetGraphic()->ClassName());
  std::printf("badge.bmp: a %ls of %d x %d pixels\n", className.c_str(), picture->GetWidth(),
              picture->GetHeight());
  return 0;
}
