#include "trovana/skin/manager/painting/gradients.h"

#include <windows.h>

#include <cmath>

#include "trovana/platform/core/text/text.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/pixel_view.h"

namespace trovana::skin {
namespace {

constexpr int kValuesPerStep = 5;
constexpr int kCornerVertices = 5;

// Colours from one step's first to its second over `length` pixels, in single precision.
class Ramp {
 public:
  Ramp(const TacGradientStep& step, int length) {
    const auto from = SplitColor(step.Color1);
    const auto to = SplitColor(step.Color2);
    for (int i = 0; i < kColorBytes; ++i) {
      FValue[i] = from[i];
      FStep[i] = (static_cast<float>(to[i]) - from[i]) / static_cast<float>(length);
    }
  }

  void Paint(uint8_t* pixel) const {
    for (int i = 0; i < kColorBytes; ++i) pixel[i] = RoundToByte(FValue[i]);
  }
  void Advance() {
    for (int i = 0; i < kColorBytes; ++i) FValue[i] += FStep[i];
  }

 private:
  float FValue[kColorBytes] = {};
  float FStep[kColorBytes] = {};
};

// Each step begins on the row or column at which the one before ended, and paints it again.
template <class Paint>
void ForEachStep(const TsGradArray& gradient, int first, int last, Paint paint,
                 const auto& nextEnd) {
  int end = first;
  for (size_t i = 0; i < gradient.size(); ++i) {
    const int start = end;
    end = i + 1 == gradient.size() ? last : MinOf(nextEnd(gradient[i], start), last);
    if (end - start > 0) paint(gradient[i], start, end);
  }
}

void PaintVertical(const PixelView& pixels, const TRect& rect, const TsGradArray& gradient,
                   int offset) {
  const auto nextEnd = [&](const TacGradientStep& step, int start) {
    return start + step.Percent * (offset + rect.Height()) / kPercent;
  };
  const auto paint = [&](const TacGradientStep& step, int start, int end) {
    Ramp ramp(step, end - start);
    for (int y = start; y <= end; ++y, ramp.Advance()) {
      if (y < 0 || y >= pixels.Height()) continue;
      uint8_t* pixel = pixels.At(rect.Left, y);
      for (int x = rect.Left; x < rect.Right; ++x, pixel += pixels.PixelBytes()) ramp.Paint(pixel);
    }
  };
  ForEachStep(gradient, offset + rect.Top, rect.Bottom - 1, paint, nextEnd);
}

void PaintHorizontal(const PixelView& pixels, const TRect& rect, const TsGradArray& gradient) {
  const float unit = static_cast<float>(rect.Width()) / kPercent;
  const auto nextEnd = [&](const TacGradientStep& step, int start) {
    return static_cast<int>(std::lrint(static_cast<float>(step.Percent) * unit + start));
  };
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    const auto paint = [&](const TacGradientStep& step, int start, int end) {
      Ramp ramp(step, end - start);
      uint8_t* pixel = pixels.At(start, y);
      for (int x = start; x <= end; ++x, pixel += pixels.PixelBytes(), ramp.Advance()) {
        ramp.Paint(pixel);
      }
    };
    ForEachStep(gradient, rect.Left, rect.Right - 1, paint, nextEnd);
  }
}

void PaintCornersAndCentre(TBitmap& bitmap, const TRect& rect, const TsGradArray& gradient) {
  const TPoint corners[kCornerVertices] = {
      rect.TopLeft(),           {rect.Left + rect.Width() / 2, rect.Top + rect.Height() / 2},
      {rect.Right, rect.Top},   rect.BottomRight(),
      {rect.Left, rect.Bottom},
  };
  TRIVERTEX vertices[kCornerVertices];
  for (int i = 0; i < kCornerVertices; ++i) {
    const TColor color = gradient[std::min<size_t>(i, gradient.size() - 1)].Color1;
    const auto wide = [](uint8_t channel) { return static_cast<COLOR16>(channel << 8); };
    vertices[i] = {corners[i].X,         corners[i].Y,        wide(RedOf(color)),
                   wide(GreenOf(color)), wide(BlueOf(color)), 0};
  }
  GRADIENT_TRIANGLE triangles[] = {{0, 1, 2}, {1, 2, 3}, {0, 1, 4}, {4, 1, 3}};
  ::GradientFill(bitmap.GetCanvas().GetBareHandle(), vertices, kCornerVertices, triangles,
                 std::size(triangles), GRADIENT_FILL_TRIANGLE);
  ::GdiFlush();
}

}  // namespace

TsGradArray ParseGradient(std::wstring_view text) {
  static const TacDelimiters kSemicolon(L";");
  const int steps = WordCount(text, kSemicolon) / kValuesPerStep;
  const auto value = [&](int number) { return StrToInt(ExtractWord(number, text, kSemicolon)); };
  TsGradArray gradient(steps);
  for (int i = 0; i < steps; ++i) {
    const int first = i * kValuesPerStep;
    gradient[i] = {.Color1 = ToColor(static_cast<uint32_t>(value(first + 1))),
                   .Color2 = ToColor(static_cast<uint32_t>(value(first + 2))),
                   .Percent = static_cast<uint8_t>(MinOf(value(first + 3), kPercent)),
                   .Mode = static_cast<TacGradientMode>(value(first + 4))};
  }
  return gradient;
}

void PaintGradient(TBitmap& bitmap, const TRect& rect, const TsGradArray& gradient, int offset) {
  const PixelView pixels(&bitmap);
  const TRect area = rect.Intersection(pixels.Bounds());
  if (gradient.empty() || area.IsEmpty()) return;
  switch (gradient.front().Mode) {
    case TacGradientMode::kVertical:
      return PaintVertical(pixels, area, gradient, offset);
    case TacGradientMode::kHorizontal:
      return PaintHorizontal(pixels, area, gradient);
    case TacGradientMode::kCornersAndCentre:
      return PaintCornersAndCentre(bitmap, area, gradient);
  }
}

}  // namespace trovana::skin
