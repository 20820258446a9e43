#include "trovana/ui/editors-extra/lists/check_list_box_items.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors-extra/lists/check_list_box.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCheckListBoxItem)

void TcxCheckListBoxItem::Publish(PropertyTable<Self>& table) {
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("State", &Self::GetState, &Self::SetState).Default(cbsUnchecked);
  table.Add("Tag", &Self::GetTag, &Self::SetTag).Default(0);
  table.Add("Text", &Self::GetText, &Self::SetText);
}

TcxCustomInnerCheckListBox* TcxCheckListBoxItem::GetListBox() const {
  const auto* items = dynamic_cast<const TcxCheckListBoxItems*>(GetCollection());
  return items ? items->GetListBox() : nullptr;
}

void TcxCheckListBoxItem::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Changed(false);
}

void TcxCheckListBoxItem::SetImageIndex(int value) {
  if (value == FImageIndex) return;
  FImageIndex = value;
  Changed(false);
}

void TcxCheckListBoxItem::SetState(TcxCheckBoxState value) {
  TcxCustomInnerCheckListBox* list = GetListBox();
  if (!list) {
    FState = value;
    return;
  }
  const TcxCustomCheckListBox* control = list->GetCheckListBox();
  if (value == cbsGrayed && control && control->GetEditValueFormat() == cvfInteger) {
    value = cbsUnchecked;
  }
  if (value == FState) return;
  FState = value;
  list->InvalidateCheck(GetIndex());
  if (!static_cast<TcxCheckListBoxItems*>(GetCollection())->AreStatesLocked()) {
    list->StatesToEditValue();
  }
}

void TcxCheckListBoxItem::SetText(std::wstring_view value) {
  if (value == FText) return;
  FText = value;
  TcxCustomInnerCheckListBox* list = GetListBox();
  if (!list || GetCollection()->GetUpdateCount() > 0) return;
  if (GetIndex() < list->GetCount()) list->GetItems().Put(GetIndex(), FText);
  const TcxCustomCheckListBox* control = list->GetCheckListBox();
  Changed(control && control->GetSorted());
}

std::wstring TcxCheckListBoxItem::GetDisplayName() const {
  return FText.empty() ? Inherited::GetDisplayName() : FText;
}

void TcxCheckListBoxItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  SetText(other->FText);
  SetEnabled(other->FEnabled);
  SetImageIndex(other->FImageIndex);
  SetItemObject(other->FItemObject);
  SetState(other->FState);
  SetTag(other->FTag);
}

TROVANA_DEFINE_CLASS(TcxCheckListBoxItems)

TcxCustomInnerCheckListBox* TcxCheckListBoxItems::GetListBox() const {
  return dynamic_cast<TcxCustomInnerCheckListBox*>(GetOwner());
}

int TcxCheckListBoxItems::IndexOf(std::wstring_view text) const {
  for (int index = 0; index < GetCount(); ++index) {
    if (SameText(GetItem(index)->GetText(), text)) return index;
  }
  return -1;
}

int TcxCheckListBoxItems::IndexOfItemObject(const void* object) const {
  for (int index = 0; index < GetCount(); ++index) {
    if (GetItem(index)->GetItemObject() == object) return index;
  }
  return -1;
}

void TcxCheckListBoxItems::UnlockStates(bool notify) {
  FStateLockCount = std::max(FStateLockCount - 1, 0);
  if (notify && FStateLockCount == 0) Changed();
}

void TcxCheckListBoxItems::UpdateLines() {
  TcxCustomInnerCheckListBox& list = *GetListBox();
  TStrings& lines = list.GetItems();
  const int selected = list.GetItemIndex();
  const int top = list.GetTopIndex();
  lines.BeginUpdate();
  lines.Clear();
  for (int index = 0; index < GetCount(); ++index) lines.Add(GetItem(index)->GetText());
  lines.EndUpdate();
  list.SetTopIndex(top);
  list.SetItemIndex(std::min(selected, GetCount() - 1));
}

void TcxCheckListBoxItems::Update(TCollectionItem* item) {
  Inherited::Update(item);
  TcxCustomInnerCheckListBox* list = GetListBox();
  if (!list || IsDestroying() || list->IsDestroying()) return;
  if (item && list->GetCount() == GetCount()) {
    list->InvalidateItem(item->GetIndex());
  } else {
    UpdateLines();
    TcxCustomCheckListBox* control = list->GetCheckListBox();
    if (control && control->GetSorted()) control->SortItems();
  }
  if (const TcxCustomCheckListBox* control = list->GetCheckListBox()) {
    if (control->IsEditValueDerived()) {
      list->StatesToEditValue();
    } else {
      list->EditValueToStates();
    }
  }
}

}  // namespace trovana::ui
