#pragma once

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/lists.h"
#include "trovana/ui/editors/edit/edit_types.h"

namespace trovana::ui {

class TcxEditRepository;
class TcxEditRepositoryItem;

// An editor or a column that takes its properties from a repository item.
class IcxEditRepositoryItemListener {
 public:
  virtual void RepositoryItemRemoved(TcxEditRepositoryItem* item) = 0;
  virtual void RepositoryItemChanged(TcxEditRepositoryItem* item) = 0;

 protected:
  ~IcxEditRepositoryItemListener() = default;
};

// Named editor properties that any number of editors and columns share. Properties is offered.
class TcxEditRepositoryItem : public TComponent {
  TROVANA_CLASS(TcxEditRepositoryItem, TComponent)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  virtual ClassRef<TcxCustomEditProperties> GetPropertiesClass() const;
  TcxCustomEditProperties* GetProperties() const { return FProperties.get(); }
  void SetProperties(const TcxCustomEditProperties* value);

  TcxEditRepository* GetRepository() const { return FRepository; }
  void SetRepository(TcxEditRepository* repository);
  // What a form designer would make the name of a new item from.
  virtual std::wstring GetItemNameBase() const;

  virtual void AddListener(IcxEditRepositoryItemListener* listener);
  virtual void RemoveListener(IcxEditRepositoryItemListener* listener);
  virtual void NotifyListeners();

  // TComponent
  bool HasParent() const override { return FRepository != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void ReadState(TReader& reader) override;

  // Where a form designer would show the events of the properties.
  TNotifyEvent PropertiesEvents;

 private:
  static void Publish(PropertyTable<Self>& table);

  void TellListeners(void (IcxEditRepositoryItemListener::*notice)(TcxEditRepositoryItem*));

  Owned<TcxCustomEditProperties> FProperties;
  std::vector<IcxEditRepositoryItemListener*> FListeners;
  TcxEditRepository* FRepository = nullptr;
};

// Keeps repository items, stores them in a form and frees them.
class TcxEditRepository : public TComponent {
  TROVANA_CLASS(TcxEditRepository, TComponent)

 public:
  void Destroy() override;

  int GetCount() const { return CountOf(FItems); }
  TcxEditRepositoryItem* GetItem(int index) const { return ItemAt(FItems, index); }

  TcxEditRepositoryItem* CreateItem(ClassRef<TcxEditRepositoryItem> itemClass) {
    return CreateItemOfClass(itemClass, this);
  }
  virtual TcxEditRepositoryItem* CreateItemOfClass(ClassRef<TcxEditRepositoryItem> itemClass,
                                                   TComponent* owner);
  void AddItem(TcxEditRepositoryItem* item) { item->SetRepository(this); }
  void RemoveItem(TcxEditRepositoryItem* item);
  void Clear();

  // TComponent
  std::vector<TComponent*> GetChildren(TComponent* root) override;

 private:
  friend class TcxEditRepositoryItem;

  std::vector<TcxEditRepositoryItem*> FItems;
};

// Made at first use.
TcxEditRepository* GetDefaultEditRepository();
// A step of the library's shut-down.
void ReleaseDefaultEditRepository();

}  // namespace trovana::ui
