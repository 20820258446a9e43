#include "trovana/platform/standard/display/bevel.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kDefaultSize = 50;

}  // namespace

TROVANA_DEFINE_CLASS(TBevel)

void TBevel::Publish(PropertyTable<Self>& table) {
  table.Expose(kLayoutProperties);
  table.Expose("Visible");
  table.Add("Shape", &Self::GetShape, &Self::SetShape).Default(bsBox);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(bsLowered);
}

void TBevel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csReplicatable});
  SetBounds(0, 0, kDefaultSize, kDefaultSize);
}

void TBevel::SetShape(TBevelShape value) {
  if (std::exchange(FShape, value) != value) Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (std::exchange(FStyle, value) != value) Invalidate();
}

void TBevel::Paint() {
  static constexpr UINT kSides[] = {BF_RECT, BF_RECT, BF_TOP, BF_BOTTOM, BF_LEFT, BF_RIGHT, 0};
  const bool lowered = FStyle == bsLowered;
  const UINT outer = lowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER;
  const UINT inner = lowered ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
  const HDC dc = GetCanvas().GetHandle();
  TRect rect = GetClientRect();
  ::DrawEdge(dc, rect.Native(), outer, kSides[Ord(FShape)] | BF_ADJUST);
  if (FShape != bsBox) ::DrawEdge(dc, rect.Native(), inner, kSides[Ord(FShape)]);
}

}  // namespace trovana
