#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/persistent.h"

namespace trovana {

class TCollection;

// An entry of a collection. The collection owns it; freeing it takes it out.
class TCollectionItem : public TPersistent {
  TROVANA_CLASS(TCollectionItem, TPersistent)

 public:
  TCollection* GetCollection() const { return FCollection; }
  virtual void SetCollection(TCollection* collection);

  // Stays the same when the item moves, and is never given to another item of the collection.
  int GetID() const { return FID; }

  // -1 outside a collection.
  int GetIndex() const;
  virtual void SetIndex(int index);

  virtual std::wstring GetDisplayName() const;

  TPersistent* GetOwner() const override;

 protected:
  virtual void Create(TCollection* collection);
  void Destroy() override;

  // Tells the collection of a change to this item, or of one that concerns all items.
  void Changed(bool allItems);

 private:
  friend class TCollection;

  TCollection* FCollection = nullptr;
  int FID = 0;
};

enum class TCollectionNotification { cnAdded, cnExtracting, cnDeleting };
using enum TCollectionNotification;

// An ordered list of items of one class, which is stored in forms and reports its changes.
class TCollection : public TPersistent {
  TROVANA_CLASS(TCollection, TPersistent)

 public:
  ClassRef<TCollectionItem> GetItemClass() const { return FItemClass; }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  TCollectionItem* GetItem(int index) const;
  const std::vector<TCollectionItem*>& GetItems() const { return FItems; }
  TCollectionItem* FindItemID(int id) const;

  // Null when a handler that hears of the new item frees the collection, and the item with it.
  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();

  // Changes between the two are reported as one, by the outermost EndUpdate.
  virtual void BeginUpdate();
  virtual void EndUpdate();
  int GetUpdateCount() const { return FUpdateCount; }

  void Assign(const TPersistent* source) override;

 protected:
  void Create(ClassRef<TCollectionItem> itemClass);
  void Destroy() override;

  // Reports a change to the whole collection.
  void Changed();

  // Hears of each change; the item is null when more than one item is concerned.
  virtual void Update(TCollectionItem* item) {}
  virtual void Notify(TCollectionItem* item, TCollectionNotification action) {}

 private:
  friend class TCollectionItem;

  void Adopt(TCollectionItem* item);
  void Release(TCollectionItem* item);

  ClassRef<TCollectionItem> FItemClass;
  std::vector<TCollectionItem*> FItems;
  int FNextID = 0;
  int FUpdateCount = 0;
};

// A collection that knows the object it belongs to.
class TOwnedCollection : public TCollection {
  TROVANA_CLASS(TOwnedCollection, TCollection)

 public:
  TPersistent* GetOwner() const override { return FOwner; }

 protected:
  void Create(TPersistent* owner, ClassRef<TCollectionItem> itemClass);

 private:
  TPersistent* FOwner = nullptr;
};

}  // namespace trovana
