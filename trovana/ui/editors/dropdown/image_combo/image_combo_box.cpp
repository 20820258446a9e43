#include "trovana/ui/editors/dropdown/image_combo/image_combo_box.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_list.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {
namespace {

Variant ValueOf(const TcxImageComboBoxItem* item) {
  return item ? item->GetValue() : Variant::Null();
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomImageComboBox)
TROVANA_DEFINE_CLASS(TcxImageComboBox)

TcxCustomEditPropertiesClass TcxCustomImageComboBox::GetPropertiesClass() const {
  return ClassOf<TcxCustomImageComboBoxProperties>();
}

TcxImageComboBoxItem* TcxCustomImageComboBox::FindItemByKey(const Variant& key) const {
  const TcxImageComboBoxItems& items = *GetActiveProperties()->GetItems();
  const int index = LookupKeyToItemIndex(key);
  return index >= 0 && index < items.GetCount() ? items.GetItem(index) : nullptr;
}

TcxImageComboBoxItem* TcxCustomImageComboBox::GetCurrentItem() const {
  return GetILookupData() ? FindItemByKey(GetILookupData()->GetCurrentKey()) : nullptr;
}

Variant TcxCustomImageComboBox::LookupKeyToEditValue(const Variant& key) {
  return ValueOf(FindItemByKey(key));
}

Variant TcxCustomImageComboBox::PrepareEditValueHook(const Variant&, bool) {
  return ValueOf(GetCurrentItem());
}

Variant TcxCustomImageComboBox::GetValueForValidation() {
  return PrepareEditValueHook(Variant::Null(), true);
}

bool TcxCustomImageComboBox::IsValidChar(wchar_t ch) const { return cxIsPrintableChar(ch); }

void TcxCustomImageComboBox::SynchronizeDisplayValue() {
  if (!GetILookupData()) return;
  const KeepAlive pin(this);
  {
    const auto flags = ScopedModifiedFlags(*this);
    if (SynchronizeLookup()) MarkModifiedAndClick();
  }
  if (IsDestroying()) return;
  ResetCompletion();
  RefreshAfterValidation();
}

void TcxCustomImageComboBox::RefreshAfterValidation() {
  const KeepAlive pin(this);
  Inherited::RefreshAfterValidation();
  if (IsDestroying() || GetDisplayValue() == GetViewInfo()->DisplayText) return;
  const auto guard = GuardTextChange();
  SetInnerEditDisplayValue(GetViewInfo()->DisplayText);
}

TSize TcxCustomImageComboBox::GetPopupWindowClientPreferredSize() {
  TSize size = Inherited::GetPopupWindowClientPreferredSize();
  auto* list = dynamic_cast<TcxImageComboBoxListBox*>(GetILookupData()->GetListControl());
  if (!list) return size;
  if (!GetActiveProperties()->GetMultiLineText()) {
    return {std::max(size.cx, list->GetMaxItemWidth()), size.cy};
  }
  // The descriptions have just been wrapped to the editor's width, which the popup then takes.
  list->RecreateWindow();
  return {0, size.cy};
}

void TcxImageComboBox::Publish(PropertyTable<Self>& table) {
  table.Expose({"Properties", "Anchors", "AutoSize", "BeepOnEnter", "Constraints"});
  table.Expose(kDragProperties);
  table.Expose({"EditValue", "Enabled"});
  table.Expose(kImeProperties);
  table.Add("ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex).Stored(false);
  table.Expose({"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  table.Expose({"Style", "StyleDisabled", "StyleFocused", "StyleHot"});
  table.Expose(kTabProperties);
  table.Expose({"Visible", "OnClick", "OnContextPopup", "OnEditing"});
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
  table.Expose({"OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

TcxCustomEditPropertiesClass TcxImageComboBox::GetPropertiesClass() const {
  return ClassOf<TcxImageComboBoxProperties>();
}

}  // namespace trovana::ui
