#include "trovana/ui/editors/edit/properties/alignment.h"

#include "trovana/platform/core/property_table.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxEditAlignment)

void TcxEditAlignment::Publish(PropertyTable<Self>& table) {
  table.Add("Horz", &Self::GetHorz, &Self::SetHorz).Stored(&Self::IsHorzStored);
  table.Add("Vert", &Self::GetVert, &Self::SetVert).Stored(&Self::IsVertStored);
}

void TcxEditAlignment::SetHorz(TAlignment value) {
  if (FHorzAssigned && value == FHorz) return;
  FHorzAssigned = true;
  FHorz = value;
  OnChanged(this);
}

void TcxEditAlignment::SetVert(TcxEditVertAlignment value) {
  if (std::exchange(FVert, value) != value) OnChanged(this);
}

void TcxEditAlignment::Reset() {
  FHorzAssigned = false;
  OnChanged(this);
}

void TcxEditAlignment::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxEditAlignment*>(source);
  if (!other) return Inherited::Assign(source);
  CopyFrom(*other);
  OnChanged(this);
}

void TcxEditAlignment::CopyFrom(const TcxEditAlignment& source) {
  FHorz = source.FHorz;
  FVert = source.FVert;
  FHorzAssigned = source.FHorzAssigned;
}

}  // namespace trovana::ui
