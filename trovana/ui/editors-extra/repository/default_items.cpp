#include "trovana/ui/editors-extra/repository/default_items.h"

#include "trovana/ui/editors-extra/repository/text_items.h"

namespace trovana::ui {
namespace {

Owned<TcxEditDataRegisteredRepositoryItems> gDefaultItems;

auto ValueTypeClassIdentifier(TcxValueTypeClass valueType) {
  return reinterpret_cast<TcxEditRegisteredRepositoryItems::DataType>(valueType);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxEditDataRegisteredRepositoryItems)

TcxEditRepositoryItem* TcxEditDataRegisteredRepositoryItems::GetItemForValueType(
    TcxValueTypeClass valueType) const {
  return RepositoryItemForType(ValueTypeClassIdentifier(valueType));
}

void TcxEditDataRegisteredRepositoryItems::RegisterForValueType(TcxValueTypeClass valueType,
                                                                int version,
                                                                TcxEditRepositoryItem* item) {
  RegisterForType(ValueTypeClassIdentifier(valueType), version, item);
}

void TcxEditDataRegisteredRepositoryItems::UnregisterForValueType(TcxValueTypeClass valueType,
                                                                  int version) {
  UnregisterForType(ValueTypeClassIdentifier(valueType), version);
}

TcxEditDataRegisteredRepositoryItems& DefaultEditDataRepositoryItems() {
  if (!gDefaultItems) gDefaultItems = New<TcxEditDataRegisteredRepositoryItems>(nullptr);
  return *gDefaultItems;
}

void RegisterDefaultEditDataRepositoryItems(Startup& startup) {
  DefaultEditDataRepositoryItems().RegisterDefault(
      kBuiltInRepositoryItemVersion,
      GetDefaultEditRepository()->CreateItem(ClassOf<TcxEditRepositoryTextItem>()));
  startup.OnShutdown([] { gDefaultItems.reset(); });
}

void RegisterDefaultEditor(Startup& startup, TcxValueTypeClass valueType,
                           ClassRef<TcxEditRepositoryItem> itemClass) {
  DefaultEditDataRepositoryItems().RegisterForValueType(
      valueType, kBuiltInRepositoryItemVersion, GetDefaultEditRepository()->CreateItem(itemClass));
  startup.OnShutdown([valueType] {
    if (gDefaultItems)
      gDefaultItems->UnregisterForValueType(valueType, kBuiltInRepositoryItemVersion);
  });
}

}  // namespace trovana::ui
