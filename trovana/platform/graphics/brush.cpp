#include "trovana/platform/graphics/brush.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana {
namespace {

constexpr int kPatternSize = 8;

// In the order of the styles from bsHorizontal on.
constexpr int kHatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL,
                            HS_BDIAGONAL,  HS_CROSS,    HS_DIAGCROSS};

SharedGdiObject<HBRUSH> Unowned(HGDIOBJ brush) {
  return {std::shared_ptr<void>(), static_cast<HBRUSH>(brush)};
}

SharedGdiObject<HBRUSH> MakeBrush(TColor color, TBrushStyle style) {
  if (style == bsClear) return Unowned(::GetStockObject(NULL_BRUSH));
  if (style != bsSolid) {
    const int hatch = kHatches[Ord(style) - Ord(bsHorizontal)];
    return UniqueBrush(GdiCheck(::CreateHatchBrush(hatch, ColorToRGB(color))));
  }
  // The system's own brushes follow a change of the colour scheme.
  if (HBRUSH brush = IsSystemColor(color) ? ::GetSysColorBrush(RedOf(color)) : nullptr) {
    return Unowned(brush);
  }
  return UniqueBrush(GdiCheck(::CreateSolidBrush(ColorToRGB(color))));
}

}  // namespace

TROVANA_DEFINE_CLASS(TBrush)

void TBrush::Publish(PropertyTable<TBrush>& table) {
  table.Add("Color", &Self::GetColor, &Self::SetColor).Default(clWhite);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(bsSolid);
}

void TBrush::SetColor(TColor value) { Describe(value, FStyle == bsClear ? bsSolid : FStyle); }

void TBrush::SetStyle(TBrushStyle value) { Describe(FColor, value); }

void TBrush::SetBitmap(const TBitmap* value) {
  const bool hasPattern = value && !value->IsEmpty();
  SetHandle(hasPattern ? GdiCheck(::CreatePatternBrush(value->GetHandle())) : nullptr);
}

void TBrush::SetHandle(HBRUSH value) {
  if (!value) return Describe(FColor, FStyle);
  if (value == FHandle.get()) return;
  FHandle = UniqueBrush(value);
  FStyle = bsSolid;
  FHasPattern = true;
  Changed();
}

const SharedGdiObject<HBRUSH>& TBrush::ShareHandle() const {
  if (!FHandle) FHandle = MakeBrush(FColor, FStyle);
  return FHandle;
}

void TBrush::Assign(const TPersistent* source) {
  const auto* brush = dynamic_cast<const TBrush*>(source);
  if (!brush) return Inherited::Assign(source);
  if (!brush->FHasPattern) return Describe(brush->FColor, brush->FStyle);
  FColor = brush->FColor;
  FStyle = brush->FStyle;
  FHandle = brush->FHandle;
  FHasPattern = true;
  Changed();
}

void TBrush::Describe(TColor color, TBrushStyle style) {
  if (color == FColor && style == FStyle && !FHasPattern) return;
  FColor = color;
  FStyle = style;
  FHasPattern = false;
  FHandle.reset();
  Changed();
}

UniqueBrush CreateCheckeredBrush(TColor first, TColor second) {
  const auto pattern = New<TBitmap>(kPatternSize, kPatternSize);
  for (int y = 0; y < kPatternSize; ++y) {
    for (int x = 0; x < kPatternSize; ++x) {
      pattern->GetCanvas().SetPixel(x, y, (x + y) % 2 == 0 ? first : second);
    }
  }
  return UniqueBrush(GdiCheck(::CreatePatternBrush(pattern->GetHandle())));
}

}  // namespace trovana
