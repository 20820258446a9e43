#include "trovana/ui/editors/edit/properties/properties_values.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/editors/edit/properties/properties.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomEditPropertiesValues)

void TcxCustomEditPropertiesValues::Publish(PropertyTable<Self>& table) {
  table.Offer("MaxValue", &Self::GetMaxValue, &Self::SetMaxValue).Stored(&Self::IsMaxValueStored);
  table.Offer("MinValue", &Self::GetMinValue, &Self::SetMinValue).Stored(&Self::IsMinValueStored);
  // Reading the properties' own ReadOnly sets the flag.
  table.Add("ReadOnly", &Self::GetReadOnly, &Self::SetReadOnly).Stored(false);
}

TcxCustomEditProperties* TcxCustomEditPropertiesValues::GetOwnerProperties() const {
  return static_cast<TcxCustomEditProperties*>(GetOwner());
}

void TcxCustomEditPropertiesValues::BeginUpdate() { GetOwnerProperties()->BeginUpdate(); }

void TcxCustomEditPropertiesValues::EndUpdate() { GetOwnerProperties()->EndUpdate(); }

void TcxCustomEditPropertiesValues::Changed() { GetOwnerProperties()->Changed(); }

void TcxCustomEditPropertiesValues::RestoreDefaults() {
  const UpdateLock lock(*this);
  SetMaxValue(false);
  SetMinValue(false);
  SetReadOnly(false);
}

void TcxCustomEditPropertiesValues::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxCustomEditPropertiesValues*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  SetMaxValue(other->FMaxValue);
  SetMinValue(other->FMinValue);
  SetReadOnly(other->FReadOnly);
}

void TcxCustomEditPropertiesValues::SetFlag(bool& flag, bool value) {
  if (std::exchange(flag, value) != value) Changed();
}

bool TcxCustomEditPropertiesValues::IsOwnerPropertyPublished(std::wstring_view name) const {
  return GetOwner()->FindProperty(name) != nullptr;
}

// A bound of 0 is not written, so its flag stands in for it.
bool TcxCustomEditPropertiesValues::IsMaxValueStored() const {
  return FMaxValue && GetOwnerProperties()->GetMaxValue() == 0 &&
         IsOwnerPropertyPublished(L"MaxValue");
}

bool TcxCustomEditPropertiesValues::IsMinValueStored() const {
  return FMinValue && GetOwnerProperties()->GetMinValue() == 0 &&
         IsOwnerPropertyPublished(L"MinValue");
}

}  // namespace trovana::ui
