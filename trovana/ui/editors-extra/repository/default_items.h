#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/data/storage/value_type.h"
#include "trovana/ui/editors-extra/repository/registered_items.h"

namespace trovana::ui {

// Answers which repository item edits the values of a value type.
class TcxEditDataRegisteredRepositoryItems : public TcxEditRegisteredRepositoryItems {
  TROVANA_CLASS(TcxEditDataRegisteredRepositoryItems, TcxEditRegisteredRepositoryItems)

 public:
  TcxEditRepositoryItem* GetItemForValueType(TcxValueTypeClass valueType) const;
  void RegisterForValueType(TcxValueTypeClass valueType, int version, TcxEditRepositoryItem* item);
  void UnregisterForValueType(TcxValueTypeClass valueType, int version);
};

// Where a column without properties of its own finds its editor. Made at first use.
TcxEditDataRegisteredRepositoryItems& DefaultEditDataRepositoryItems();

// The version of the library's own entries; a program overrides one with any higher version.
inline constexpr int kBuiltInRepositoryItemVersion = -1;

// Makes the text editor the default for every value type.
void RegisterDefaultEditDataRepositoryItems(Startup& startup);
// Makes a new item of the class, in the default repository, the editor of one value type.
void RegisterDefaultEditor(Startup& startup, TcxValueTypeClass valueType,
                           ClassRef<TcxEditRepositoryItem> itemClass);

}  // namespace trovana::ui
