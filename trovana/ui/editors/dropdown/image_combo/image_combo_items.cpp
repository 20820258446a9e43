#include "trovana/ui/editors/dropdown/image_combo/image_combo_items.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"
#include "trovana/ui/editors/edit/edit_routines.h"

namespace trovana::ui {
namespace {

TcxCustomImageComboBoxProperties* PropertiesOf(const TCollection* items) {
  return items ? dynamic_cast<TcxCustomImageComboBoxProperties*>(items->GetOwner()) : nullptr;
}

const TCustomImageList* ImagesOf(const TCollection* items) {
  const TcxCustomImageComboBoxProperties* properties = PropertiesOf(items);
  return properties ? properties->GetImages() : nullptr;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxImageComboBoxItem)
TROVANA_DEFINE_CLASS(TcxImageComboBoxItems)

void TcxImageComboBoxItem::Publish(PropertyTable<Self>& table) {
  table.Add("Description", &Self::GetDescription, &Self::SetDescription);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex)
      .NoDefault()
      .Stored(&Self::IsImageIndexStored);
  table.Add("Tag", &Self::GetTag, &Self::SetTag).Default(0);
  table.Add("Value", &Self::GetValue, &Self::SetValue).Stored(&Self::IsValueStored);
}

void TcxImageComboBoxItem::Create(TCollection* collection) {
  const TCustomImageList* images = ImagesOf(collection);
  if (images && collection->GetCount() < images->GetCount()) FImageIndex = collection->GetCount();
  Inherited::Create(collection);
}

// With images, an item that is read without an index might be given one.
bool TcxImageComboBoxItem::IsImageIndexStored() const {
  return FImageIndex != -1 || ImagesOf(GetCollection());
}

void TcxImageComboBoxItem::SetDescription(std::wstring_view value) {
  if (value == FDescription) return;
  FDescription = value;
  Changed(false);
}

void TcxImageComboBoxItem::SetImageIndex(int value) {
  if (std::exchange(FImageIndex, value) != value) Changed(false);
}

void TcxImageComboBoxItem::SetValue(const Variant& value) {
  if (VarEqualsWithSameType(value, FValue)) return;
  FValue = value;
  Changed(false);
}

void TcxImageComboBoxItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  SetDescription(other->FDescription);
  SetImageIndex(other->FImageIndex);
  FTag = other->FTag;
  SetValue(other->FValue);
}

void TcxImageComboBoxItems::Update(TCollectionItem*) {
  if (TcxCustomImageComboBoxProperties* properties = PropertiesOf(this)) properties->Changed();
}

}  // namespace trovana::ui
