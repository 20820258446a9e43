#include "trovana/platform/core/collection.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/scope.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TCollectionItem)

void TCollectionItem::Create(TCollection* collection) { SetCollection(collection); }

void TCollectionItem::Destroy() {
  SetCollection(nullptr);
  Inherited::Destroy();
}

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == FCollection) return;
  if (collection && !InheritsFrom(collection->FItemClass)) {
    RaiseInvalidCast(ClassType().Info(), *collection->FItemClass.Info());
  }
  if (FCollection) FCollection->Release(this);
  if (collection) collection->Adopt(this);
}

int TCollectionItem::GetIndex() const {
  return FCollection ? IndexOfItem(FCollection->FItems, this) : -1;
}

void TCollectionItem::SetIndex(int index) {
  const int current = GetIndex();
  if (current < 0 || current == index) return;
  MoveItemTo(FCollection->FItems, current, index);
  Changed(true);
}

std::wstring TCollectionItem::GetDisplayName() const { return std::wstring(ClassName()); }

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

void TCollectionItem::Changed(bool allItems) {
  if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(allItems ? nullptr : this);
}

TROVANA_DEFINE_CLASS(TCollection)

void TCollection::Create(ClassRef<TCollectionItem> itemClass) { FItemClass = itemClass; }

void TCollection::Destroy() {
  FUpdateCount = 1;  // Nobody hears of the items going.
  Clear();
  Inherited::Destroy();
}

TCollectionItem* TCollection::GetItem(int index) const { return ItemAt(FItems, index); }

TCollectionItem* TCollection::FindItemID(int id) const {
  for (TCollectionItem* item : FItems) {
    if (item->FID == id) return item;
  }
  return nullptr;
}

TCollectionItem* TCollection::Add() { return FItemClass.New(this).release(); }

TCollectionItem* TCollection::Insert(int index) {
  CheckIndex(index, GetCount() + 1);
  TCollectionItem* item = Add();
  if (item) item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) {
  const Link item(GetItem(index));
  Notify(item, cnDeleting);
  if (item) item->Free();
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  UpdateLock lock(*this);
  while (!FItems.empty()) {
    Link item(FItems.back());
    item->Free();
    // An item whose own end led here is still listed.
    if (item && item->FCollection == this) Release(item);
  }
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  --FUpdateCount;
  Changed();
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) return Inherited::Assign(source);
  if (other == this) return;
  UpdateLock lock(*this);
  Clear();
  for (const TCollectionItem* item : other->FItems) Add()->Assign(item);
}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::Adopt(TCollectionItem* item) {
  FItems.push_back(item);
  item->FCollection = this;
  item->FID = FNextID++;
  Notify(item, cnAdded);
  Changed();
}

void TCollection::Release(TCollectionItem* item) {
  Notify(item, cnExtracting);
  if (!FItems.empty() && FItems.back() == item) {
    FItems.pop_back();
  } else {
    std::erase(FItems, item);
  }
  item->FCollection = nullptr;
  Changed();
}

TROVANA_DEFINE_CLASS(TOwnedCollection)

void TOwnedCollection::Create(TPersistent* owner, ClassRef<TCollectionItem> itemClass) {
  FOwner = owner;
  Inherited::Create(itemClass);
}

}  // namespace trovana
