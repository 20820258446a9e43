#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "trovana/ui/editors/edit/properties/repository.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

// Answers which repository item edits a type of data. It borrows the items, and forgets one that is
// freed. Registering a version that is there already changes nothing.
class TcxEditRegisteredRepositoryItems : public TcxInterfacedPersistent,
                                         public IcxEditRepositoryItemListener {
  TROVANA_CLASS(TcxEditRegisteredRepositoryItems, TcxInterfacedPersistent)

 public:
  using DataType = std::intptr_t;

  void Destroy() override;

  // The default of the lowest version; null when there is none.
  virtual TcxEditRepositoryItem* DefaultRepositoryItem() const;
  // The type's item of the highest version, or else the default.
  virtual TcxEditRepositoryItem* RepositoryItemForType(DataType type) const;

  virtual void RegisterDefault(int version, TcxEditRepositoryItem* item);
  virtual void RegisterForType(DataType type, int version, TcxEditRepositoryItem* item);
  virtual void UnregisterDefault(int version);
  virtual void UnregisterForType(DataType type, int version);
  void RemoveAll();

  int GetDefaultEntryCount() const { return static_cast<int>(FDefaults.size()); }
  int GetTypedEntryCount() const { return static_cast<int>(FTyped.size()); }

  // IcxEditRepositoryItemListener
  void RepositoryItemRemoved(TcxEditRepositoryItem* item) override;
  void RepositoryItemChanged(TcxEditRepositoryItem* item) override { NotifyChanged(); }

 protected:
  // An entry has come or gone, or its item's properties have changed.
  virtual void NotifyChanged() {}

 private:
  using TypeAndVersion = std::pair<DataType, int>;
  using Entries = std::map<TypeAndVersion, TcxEditRepositoryItem*>;

  void InsertEntry(Entries& entries, TypeAndVersion key, TcxEditRepositoryItem* item);
  void DeleteEntry(Entries& entries, TypeAndVersion key);
  bool Contains(const TcxEditRepositoryItem* item) const;

  Entries FDefaults;
  Entries FTyped;
};

}  // namespace trovana::ui
