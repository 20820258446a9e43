#include "trovana/ui/pagecontrol/support/tab_slants.h"

#include "trovana/platform/core/property_table.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxTabSlants)

void TcxTabSlants::Publish(PropertyTable<Self>& table) {
  table.Add("Kind", &Self::GetKind, &Self::SetKind).Default(skSlant);
  table.Add("Positions", &Self::GetPositions, &Self::SetPositions).Default({spLeft});
}

void TcxTabSlants::SetKind(TcxTabSlantKind value) {
  if (std::exchange(FKind, value) != value) OnChange(this);
}

void TcxTabSlants::SetPositions(TcxTabSlantPositions value) {
  if (std::exchange(FPositions, value) != value) OnChange(this);
}

void TcxTabSlants::Assign(const TPersistent* source) {
  const auto* slants = dynamic_cast<const TcxTabSlants*>(source);
  if (!slants) return Inherited::Assign(source);
  SetKind(slants->FKind);
  SetPositions(slants->FPositions);
}

}  // namespace trovana::ui
