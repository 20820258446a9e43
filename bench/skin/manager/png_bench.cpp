#include <objbase.h>

#include "bench/bench.h"
#include "tests/skin/manager/png/png_builder.h"
#include "trovana/platform/graphics/imaging.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {
namespace {

constexpr int kDrawsPerRun = 50;

// Gradients with a little noise, which compress about as a photograph does.
TBytes RgbaFile(int side) {
  const auto sample = [](int x, int y, int channel) {
    const unsigned noise = (x * 7919u + y * 104729u + channel) * (x + 13u) * 2654435761u >> 30;
    return (x * (channel + 1) + y * (4 - channel)) / 8 + noise;
  };
  return test::PngFile(test::PngPicture{test::kRgba, 8, false, side, side, sample}.Chunks());
}

Owned<TPNGGraphic> Load(const TBytes& file) {
  auto picture = New<TPNGGraphic>();
  TViewStream stream(file);
  picture->LoadFromStream(stream);
  return picture;
}

TROVANA_BENCHMARK(PngDecode) {
  const TBytes file = RgbaFile(2048);
  // Keeps the imaging component loaded between the runs.
  ::CoInitialize(nullptr);
  bench::Compare("png.decode", 1, {[&] { Load(file); }},
                 {[&] { DecodeImage(file, ImageFileFormat::kPng, *New<TBitmap>()); }});
  ::CoUninitialize();
}

// A file of 67 bytes whose image data ends after the first row of a picture as tall as the reader
// believes of any file.
TROVANA_BENCHMARK(PngShortData) {
  constexpr int kClaimedHeight = 8'388'607;
  const TBytes file =
      test::PngFile({test::PngPicture{test::kGrey, 1, false, 1, kClaimedHeight}.Header(),
                     {"IDAT", test::Unfinished({0, 0})},
                     {"IEND", {}}});
  bench::Compare("png.short-data", 3, {[&] { Load(file); }},
                 {[&] { New<TBitmap>(1, kClaimedHeight, pf1bit); }});
}

TROVANA_BENCHMARK(PngDraw) {
  constexpr int kSide = 512;
  const auto picture = Load(RgbaFile(kSide));
  const auto target = New<TBitmap>(kSide, kSide);
  const auto ours = [&] {
    for (int i = 0; i < kDrawsPerRun; ++i) target->GetCanvas().Draw(0, 0, picture.get());
  };
  const auto system = [&] {
    for (int i = 0; i < kDrawsPerRun; ++i) {
      ::AlphaBlend(target->GetCanvas().GetBareHandle(), 0, 0, kSide, kSide,
                   picture->GetCanvas().GetBareHandle(), 0, 0, kSide, kSide,
                   {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    }
  };
  bench::Compare("png.draw", 2, {ours}, {system});
}

}  // namespace
}  // namespace trovana::skin
