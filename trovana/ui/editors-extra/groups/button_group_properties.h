#pragma once

#include "trovana/platform/core/collection.h"
#include "trovana/ui/editors-extra/groups/group_box_properties.h"
#include "trovana/ui/editors-extra/lists/check_states.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

class TcxCustomButtonGroupProperties;

// One choice of a button group.
class TcxButtonGroupItem : public TCollectionItem {
  TROVANA_CLASS(TcxButtonGroupItem, TCollectionItem)

 public:
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  std::wstring FCaption;
  int FTag = 0;
  bool FEnabled = true;
};

// How the items changed last: one was added, deleted or changed at an index.
TROVANA_ENUM(TcxButtonGroupItemChange, bgicAdded, bgicDeleted, bgicChanged);

// What the properties hear of a change of the items.
struct TcxButtonGroupItemNotification {
  TcxButtonGroupItemChange Change = bgicChanged;
  int Index = -1;
};

// The items of a button group. Their owner is the properties, which hear of every change.
class TcxButtonGroupItems : public TcxOwnedInterfacedCollection, public IcxCheckItems {
  TROVANA_CLASS(TcxButtonGroupItems, TcxOwnedInterfacedCollection)

 public:
  TcxButtonGroupItem* GetItem(int index) const {
    return static_cast<TcxButtonGroupItem*>(Inherited::GetItem(index));
  }
  // Set while the properties report the change of a single item.
  const std::optional<TcxButtonGroupItemNotification>& GetNotification() const {
    return FNotification;
  }
  void Notify(TcxButtonGroupItemChange change, int index);

  // IcxCheckItems
  int GetCheckItemCount() const override { return GetCount(); }
  std::wstring GetCheckItemCaption(int index) const override {
    return GetItem(index)->GetCaption();
  }

 protected:
  // TCollection
  void Notify(TCollectionItem* item, TCollectionNotification action) override;
  void Update(TCollectionItem* item) override;

 private:
  TcxCustomButtonGroupProperties* GetProperties() const;

  std::optional<TcxButtonGroupItemNotification> FNotification;
  std::optional<TcxButtonGroupItemNotification> FPending;
};

// The settings of a group of buttons laid out in columns. Its properties are offered.
class TcxCustomButtonGroupProperties : public TcxCustomGroupBoxProperties {
  TROVANA_CLASS(TcxCustomButtonGroupProperties, TcxCustomGroupBoxProperties)

 public:
  void Create(TPersistent* owner) override;
  void Destroy() override;

  int GetColumns() const { return FColumns; }
  void SetColumns(int value);
  TcxButtonGroupItems* GetItems() const { return FItems.get(); }
  void SetItems(const TcxButtonGroupItems* value) { FItems->Assign(value); }
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value) { Change(FWordWrap, value); }

  // The columns that are used, so that none stays empty, and the rows.
  virtual int GetColumnCount() const;
  int GetRowCount() const;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  TcxEditSpecialFeatures GetSpecialFeatures() const override;
  TcxEditOperations GetSupportedOperations() const override;
  Owned<TcxCustomEditProperties> CreateSameClassInstance() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  virtual Owned<TcxButtonGroupItems> CreateItems();

 private:
  static void Publish(PropertyTable<Self>& table);

  Owned<TcxButtonGroupItems> FItems;
  int FColumns = 1;
  bool FWordWrap = false;
};

}  // namespace trovana::ui
