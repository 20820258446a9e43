#include "trovana/ui/editors/edit/inplace_edit_list.h"

#include "trovana/ui/editors/edit/edit_locks.h"

namespace trovana::ui {
namespace {

std::vector<TcxInplaceEditList*>& LiveLists() {
  static std::vector<TcxInplaceEditList*> lists;
  return lists;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxInplaceEditList)

void TcxInplaceEditList::Create(TComponent* editorOwner) {
  FEditorOwner = editorOwner;
  LiveLists().push_back(this);
}

void TcxInplaceEditList::Destroy() {
  std::erase(LiveLists(), this);
  Clear();
  Inherited::Destroy();
}

int TcxInplaceEditList::GetCount() const {
  DropFreedEdits();
  return CountOf(FEntries);
}

TcxCustomEdit* TcxInplaceEditList::GetEditAt(int index) const {
  DropFreedEdits();
  return ItemAt(FEntries, index).Edit;
}

TcxCustomEdit* TcxInplaceEditList::FindEdit(const TcxCustomEditProperties* properties) {
  Entry* entry = FindEntry(properties);
  if (!entry) entry = FindEntry(nullptr, properties->GetEditControlClass());
  if (!entry) return nullptr;
  entry->Properties = properties;
  return entry->Edit;
}

TcxCustomEdit* TcxInplaceEditList::GetEdit(const TcxCustomEditProperties* properties) {
  TcxCustomEdit* edit = FindEdit(properties);
  if (!edit) edit = AddEdit(properties->GetEditControlClass(), properties);
  const auto lock = ScopedChangeEventsLock(*edit, false);
  edit->SetProperties(properties);
  return edit;
}

TcxCustomEdit* TcxInplaceEditList::FindEditByClass(
    ClassRef<TcxCustomEditProperties> propertiesClass) {
  const Entry* entry = FindEntry(nullptr, propertiesClass->GetEditControlClass());
  return entry ? entry->Edit.get() : nullptr;
}

TcxCustomEdit* TcxInplaceEditList::GetEditByClass(
    ClassRef<TcxCustomEditProperties> propertiesClass) {
  TcxCustomEdit* edit = FindEditByClass(propertiesClass);
  return edit ? edit : AddEdit(propertiesClass->GetEditControlClass(), nullptr);
}

void TcxInplaceEditList::DisconnectProperties(const TcxCustomEditProperties* properties) {
  for (Entry& entry : FEntries) {
    if (entry.Properties == properties) entry.Properties = nullptr;
  }
}

void TcxInplaceEditList::RemoveEdit(const TcxCustomEditProperties* properties) {
  if (!properties) return;
  if (const Entry* entry = FindEntry(properties))
    RemoveEntry(static_cast<int>(entry - FEntries.data()));
}

void TcxInplaceEditList::Clear() {
  while (!FEntries.empty()) RemoveEntry(0);
}

TcxInplaceEditList::Entry* TcxInplaceEditList::FindEntry(const TcxCustomEditProperties* properties,
                                                         ClassRef<TcxCustomEdit> editClass) {
  DropFreedEdits();
  for (Entry& entry : FEntries) {
    if (entry.Properties == properties && (!editClass || entry.Edit->ClassType() == editClass))
      return &entry;
  }
  return nullptr;
}

TcxCustomEdit* TcxInplaceEditList::AddEdit(ClassRef<TcxCustomEdit> editClass,
                                           const TcxCustomEditProperties* properties) {
  TcxCustomEdit* edit = NewInplaceEdit(editClass, FEditorOwner).release();
  FEntries.push_back({edit, properties});
  return edit;
}

void TcxInplaceEditList::RemoveEntry(int index) {
  const Entry entry = TakeItem(FEntries, index);
  if (entry.Edit) entry.Edit->SetParent(nullptr);
  if (entry.Edit) entry.Edit->Free();
}

void TcxInplaceEditList::DropFreedEdits() const {
  std::erase_if(FEntries, [](const Entry& entry) { return !entry.Edit; });
}

void RemovePropertiesFromInplaceLists(const TcxCustomEditProperties* properties) {
  for (TcxInplaceEditList* list : LiveLists()) list->DisconnectProperties(properties);
}

}  // namespace trovana::ui
