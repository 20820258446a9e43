#include "trovana/ui/editors-extra/groups/radio_group_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors-extra/groups/radio_group.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxRadioGroupItem)
TROVANA_DEFINE_CLASS(TcxRadioGroupItems)

void TcxRadioGroupItem::Publish(PropertyTable<Self>& table) {
  table.Add("Value", &Self::GetValue, &Self::SetValue).Stored(&Self::IsValueStored);
}

void TcxRadioGroupItem::SetValue(const Variant& value) {
  if (value.IsIdenticalTo(FValue)) return;
  FValue = value;
  if (auto* items = dynamic_cast<TcxButtonGroupItems*>(GetCollection())) {
    items->Notify(bgicChanged, GetIndex());
  }
}

Variant TcxRadioGroupItem::GetEditValue() const {
  return FValue.IsNull() ? Variant(GetCaption()) : FValue;
}

void TcxRadioGroupItem::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) SetValue(other->FValue);
  Inherited::Assign(source);
}

TROVANA_DEFINE_CLASS(TcxCustomRadioGroupProperties)

void TcxCustomRadioGroupProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("DefaultCaption", &Self::GetDefaultCaption, &Self::SetDefaultCaption)
      .Stored(&Self::IsDefaultCaptionStored);
  table.Offer("DefaultValue", &Self::GetDefaultValue, &Self::SetDefaultValue)
      .Stored(&Self::IsDefaultValueStored);
}

void TcxCustomRadioGroupProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FDefaultCaption = cxGetLocalizedResString(cxSRadioGroupDefaultCaption);
}

Owned<TcxButtonGroupItems> TcxCustomRadioGroupProperties::CreateItems() {
  return New<TcxRadioGroupItems>(this, ClassOf<TcxRadioGroupItem>());
}

bool TcxCustomRadioGroupProperties::IsDefaultCaptionStored() const {
  return FDefaultCaption != cxGetLocalizedResString(cxSRadioGroupDefaultCaption);
}

void TcxCustomRadioGroupProperties::SetDefaultValue(const Variant& value) {
  if (value.IsIdenticalTo(FDefaultValue)) return;
  FDefaultValue = value;
  Changed();
}

int TcxCustomRadioGroupProperties::GetItemIndexOfValue(const Variant& value) const {
  const TcxRadioGroupItems& items = *GetItems();
  for (int index = 0; index < items.GetCount(); ++index) {
    const TcxRadioGroupItem& item = *items.GetItem(index);
    if (item.GetValue().IsNull()) {
      // Null and raw bytes have no text that a caption could be.
      if (!value.IsNullOrEmpty() && !value.IsArray() && item.GetCaption() == value.ToString()) {
        return index;
      }
    } else if (item.GetValue().IsIdenticalTo(value)) {
      return index;
    }
  }
  return -1;
}

Variant TcxCustomRadioGroupProperties::GetValueOfItemIndex(int index) const {
  if (index < 0 || index >= GetItems()->GetCount()) return FDefaultValue;
  return GetItems()->GetItem(index)->GetEditValue();
}

int TcxCustomRadioGroupProperties::GetColumnCount() const {
  return std::max(std::min(GetColumns(), GetItems()->GetCount()), 1);
}

ClassRef<TcxCustomEdit> TcxCustomRadioGroupProperties::GetEditControlClass() const {
  return ClassOf<TcxRadioGroup>();
}

ClassRef<TcxCustomEditViewData> TcxCustomRadioGroupProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomRadioGroupViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomRadioGroupProperties::GetViewInfoClass() const {
  return ClassOf<TcxCustomRadioGroupViewInfo>();
}

bool TcxCustomRadioGroupProperties::AreEditValuesEqual(const Variant& a, const Variant& b) const {
  return GetItemIndexOfValue(a) == GetItemIndexOfValue(b);
}

std::wstring TcxCustomRadioGroupProperties::GetDisplayText(const Variant& editValue, bool) const {
  const int index = GetItemIndexOfValue(editValue);
  return index < 0 ? FDefaultCaption : GetItems()->GetItem(index)->GetCaption();
}

TcxEditOperations TcxCustomRadioGroupProperties::GetSupportedOperations() const {
  return Inherited::GetSupportedOperations() + TcxEditOperations{eopAlignment, eopSortingByText};
}

Variant TcxCustomRadioGroupProperties::PrepareDisplayValue(const Variant& editValue, bool) const {
  return GetItemIndexOfValue(editValue);
}

void TcxCustomRadioGroupProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetDefaultCaption(other->FDefaultCaption);
  SetDefaultValue(other->FDefaultValue);
  SetWordWrap(other->GetWordWrap());
}

TROVANA_DEFINE_CLASS(TcxRadioGroupProperties)

void TcxRadioGroupProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"AssignedValues", "ClearKey", "Columns", "DefaultCaption", "DefaultValue",
                "ImmediatePost", "Items", "ReadOnly", "WordWrap"});
  table.Expose({"OnChange", "OnEditValueChanged"});
}

}  // namespace trovana::ui
