#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_box.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_list.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_view.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/foundation/drawing/image_list.h"

namespace trovana::ui {
namespace {

template <class Matches>
TcxImageComboBoxItem* FindItem(const TcxImageComboBoxItems& items, Matches matches) {
  for (int index = 0; index < items.GetCount(); ++index) {
    if (matches(*items.GetItem(index))) return items.GetItem(index);
  }
  return nullptr;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomImageComboBoxProperties)
TROVANA_DEFINE_CLASS(TcxImageComboBoxProperties)

void TcxCustomImageComboBoxProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("DefaultDescription", &Self::GetDefaultDescription, &Self::SetDefaultDescription);
  table.Offer("DefaultImageIndex", &Self::GetDefaultImageIndex, &Self::SetDefaultImageIndex)
      .Default(-1);
  table.Redefine("DropDownListStyle").Default(lsFixedList);
  table.Offer("ImageAlign", &Self::GetImageAlign, &Self::SetImageAlign).Default(iaLeft);
  table.Offer("Images", &Self::GetImages, &Self::SetImages);
  table.Offer("Items", &Self::GetItems, &Self::SetItems);
  table.Offer("LargeImages", &Self::GetLargeImages, &Self::SetLargeImages);
  table.Offer("MultiLineText", &Self::GetMultiLineText, &Self::SetMultiLineText).Default(false);
  table.Offer("ShowDescriptions", &Self::GetShowDescriptions, &Self::SetShowDescriptions)
      .Default(true);
  table.Redefine("ValidateOnEnter").Default(true);
}

void TcxImageComboBoxProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AssignedValues", "ButtonGlyph", "ClearKey", "DefaultDescription"});
  table.Expose({"DefaultImageIndex", "DropDownRows", "ImageAlign", "Images", "ImeMode", "ImeName"});
  table.Expose({"ImmediateDropDown", "ImmediatePost", "ImmediateUpdateText", "Items"});
  table.Expose({"LargeImages", "MultiLineText", "PopupAlignment", "PostPopupValueOnTab"});
  table.Expose({"ReadOnly", "Revertable", "ShowDescriptions", "ValidateOnEnter", "OnButtonClick"});
  table.Expose({"OnChange", "OnCloseQuery", "OnCloseUp", "OnEditValueChanged", "OnInitPopup"});
  table.Expose({"OnPopup", "OnValidate"});
}

void TcxCustomImageComboBoxProperties::Create(TPersistent* owner) {
  FItems = New<TcxImageComboBoxItems>(this, ClassOf<TcxImageComboBoxItem>());
  Inherited::Create(owner);
  FImagesLink.OnChange = FLargeImagesLink.OnChange = {this, &Self::ImagesChanged};
  SetDropDownListStyle(lsFixedList);
  SetValidateOnEnter(true);
}

void TcxCustomImageComboBoxProperties::Destroy() {
  FImagesLink.OnChange = FLargeImagesLink.OnChange = nullptr;
  LockUpdate(true);
  FItems.reset();
  Inherited::Destroy();
}

ClassRef<TcxCustomEdit> TcxCustomImageComboBoxProperties::GetEditControlClass() const {
  return ClassOf<TcxImageComboBox>();
}

ClassRef<TcxCustomEditViewData> TcxCustomImageComboBoxProperties::GetViewDataClass() const {
  return ClassOf<TcxImageComboBoxViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomImageComboBoxProperties::GetViewInfoClass() const {
  return ClassOf<TcxImageComboBoxViewInfo>();
}

ClassRef<TcxCustomTextEditLookupData> TcxCustomImageComboBoxProperties::GetLookupDataClass() const {
  return ClassOf<TcxImageComboBoxLookupData>();
}

void TcxCustomImageComboBoxProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetDefaultDescription(other->FDefaultDescription);
  SetDefaultImageIndex(other->FDefaultImageIndex);
  SetImageAlign(other->FImageAlign);
  SetImages(other->FImages);
  SetItems(other->GetItems());
  SetLargeImages(other->FLargeImages);
  SetMultiLineText(other->FMultiLineText);
  SetShowDescriptions(other->FShowDescriptions);
}

void TcxCustomImageComboBoxProperties::SetItems(const TcxImageComboBoxItems* value) {
  const UpdateLock lock(*this);
  if (value != FItems.get()) FItems->Assign(value);
  Changed();
}

void TcxCustomImageComboBoxProperties::SetImages(TCustomImageList* value) {
  AssignImageList(value, FImages, FImagesLink);
}

void TcxCustomImageComboBoxProperties::SetLargeImages(TCustomImageList* value) {
  AssignImageList(value, FLargeImages, FLargeImagesLink);
}

// One list may serve as both, and is then watched until neither has it.
void TcxCustomImageComboBoxProperties::AssignImageList(TCustomImageList* list,
                                                       TCustomImageList*& field,
                                                       TChangeLink& link) {
  const UpdateLock lock(*this);
  TCustomImageList* previous = field;
  cxAssignImageList(list, field, link, nullptr);
  if (previous != FImages && previous != FLargeImages) {
    GetFreeNotificator().UnwatchComponent(previous);
  }
  GetFreeNotificator().WatchComponent(list);
}

void TcxCustomImageComboBoxProperties::FreeNotification(TComponent* component) {
  Inherited::FreeNotification(component);
  const UpdateLock lock(*this);
  if (component == FImages) SetImages(nullptr);
  if (component == FLargeImages) SetLargeImages(nullptr);
}

TcxImageComboBoxItem* TcxCustomImageComboBoxProperties::FindItemByValue(
    const Variant& value) const {
  return FindItem(*FItems, [&](const TcxImageComboBoxItem& item) {
    return VarEqualsStrict(item.GetValue(), value);
  });
}

TcxImageComboBoxItem* TcxCustomImageComboBoxProperties::FindItemByText(
    std::wstring_view text) const {
  if (!FShowDescriptions) return nullptr;
  return FindItem(*FItems, [&](const TcxImageComboBoxItem& item) {
    return StringsEqual(item.GetDescription(), text, false);
  });
}

TcxImageComboBoxDisplayValue TcxCustomImageComboBoxProperties::GetImageComboBoxDisplayValue(
    const TcxImageComboBoxItem* item, bool alwaysShowDescription) const {
  TcxImageComboBoxDisplayValue shown;
  shown.ImageIndex = item ? item->GetImageIndex() : FDefaultImageIndex;
  if (alwaysShowDescription || FShowDescriptions) {
    shown.Text = item ? item->GetDescription() : FDefaultDescription;
  }
  return shown;
}

Variant TcxCustomImageComboBoxProperties::PrepareDisplayValue(const Variant& editValue,
                                                              bool) const {
  return GetImageComboBoxDisplayValue(FindItemByValue(editValue), true).Text;
}

std::wstring TcxCustomImageComboBoxProperties::GetDisplayText(const Variant& editValue,
                                                              bool) const {
  return PrepareDisplayValue(editValue, false).ToString();
}

bool TcxCustomImageComboBoxProperties::AreEditValuesEqual(const Variant& a,
                                                          const Variant& b) const {
  const TcxImageComboBoxDisplayValue first = GetDisplayValueInfo(a);
  const TcxImageComboBoxDisplayValue second = GetDisplayValueInfo(b);
  return first.Text == second.Text && (!FImages || first.ImageIndex == second.ImageIndex);
}

TcxEditOperations TcxCustomImageComboBoxProperties::GetSupportedOperations() const {
  TcxEditOperations operations{eopEditing, eopFiltering, eopAlignment, eopSorting,
                               eopSortingByText};
  operations.Put(eopButtons, GetButtons()->GetCount() > 0);
  operations.Put(eopIncSearch, FShowDescriptions);
  return operations;
}

}  // namespace trovana::ui
