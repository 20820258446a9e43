#include "trovana/platform/graphics/pen.h"

#include <tuple>
#include <utility>

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kSystemStyles[] = {PS_SOLID,      PS_DASH, PS_DOT,        PS_DASHDOT,
                                 PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};

}  // namespace

TROVANA_DEFINE_CLASS(TPen)

void TPen::Publish(PropertyTable<TPen>& table) {
  table.Add("Color", &Self::GetColor, &Self::SetColor).Default(clBlack);
  table.Add("Mode", &Self::GetMode, &Self::SetMode).Default(pmCopy);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(psSolid);
  table.Add("Width", &Self::GetWidth, &Self::SetWidth).Default(1);
}

void TPen::SetColor(TColor value) {
  if (std::exchange(FColor, value) != value) Changed();
}

void TPen::SetStyle(TPenStyle value) {
  if (std::exchange(FStyle, value) != value) Changed();
}

void TPen::SetWidth(int value) {
  if (value >= 0 && std::exchange(FWidth, value) != value) Changed();
}

void TPen::SetMode(TPenMode value) {
  if (std::exchange(FMode, value) != value) Changed();
}

const SharedGdiObject<HPEN>& TPen::ShareHandle() const {
  if (!FHandle) {
    const int style = kSystemStyles[Ord(FStyle)];
    FHandle = UniquePen(GdiCheck(::CreatePen(style, FWidth, ColorToRGB(FColor))));
  }
  return FHandle;
}

void TPen::Assign(const TPersistent* source) {
  const auto* pen = dynamic_cast<const TPen*>(source);
  if (!pen) return Inherited::Assign(source);
  auto own = std::tie(FColor, FStyle, FWidth, FMode);
  const auto other = std::tie(pen->FColor, pen->FStyle, pen->FWidth, pen->FMode);
  if (own == other) return;
  own = other;
  Changed();
}

void TPen::Changed() {
  FHandle.reset();
  Inherited::Changed();
}

}  // namespace trovana
