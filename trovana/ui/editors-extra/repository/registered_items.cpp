#include "trovana/ui/editors-extra/repository/registered_items.h"

#include <algorithm>
#include <climits>

namespace trovana::ui {
namespace {

constexpr TcxEditRegisteredRepositoryItems::DataType kAnyType = 0;

template <class Entries>
auto FindEntryOf(const Entries& entries, const TcxEditRepositoryItem* item) {
  return std::ranges::find(entries, item, &Entries::value_type::second);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxEditRegisteredRepositoryItems)

void TcxEditRegisteredRepositoryItems::Destroy() {
  RemoveAll();
  Inherited::Destroy();
}

TcxEditRepositoryItem* TcxEditRegisteredRepositoryItems::DefaultRepositoryItem() const {
  return FDefaults.empty() ? nullptr : FDefaults.begin()->second;
}

TcxEditRepositoryItem* TcxEditRegisteredRepositoryItems::RepositoryItemForType(
    DataType type) const {
  const auto after = FTyped.upper_bound({type, INT_MAX});
  if (after != FTyped.begin()) {
    const auto& [key, item] = *std::prev(after);
    if (key.first == type) return item;
  }
  return DefaultRepositoryItem();
}

void TcxEditRegisteredRepositoryItems::RegisterDefault(int version, TcxEditRepositoryItem* item) {
  InsertEntry(FDefaults, {kAnyType, version}, item);
}

void TcxEditRegisteredRepositoryItems::RegisterForType(DataType type, int version,
                                                       TcxEditRepositoryItem* item) {
  InsertEntry(FTyped, {type, version}, item);
}

void TcxEditRegisteredRepositoryItems::UnregisterDefault(int version) {
  DeleteEntry(FDefaults, {kAnyType, version});
}

void TcxEditRegisteredRepositoryItems::UnregisterForType(DataType type, int version) {
  DeleteEntry(FTyped, {type, version});
}

void TcxEditRegisteredRepositoryItems::RemoveAll() {
  for (Entries* entries : {&FDefaults, &FTyped}) {
    while (!entries->empty()) DeleteEntry(*entries, entries->rbegin()->first);
  }
}

void TcxEditRegisteredRepositoryItems::RepositoryItemRemoved(TcxEditRepositoryItem* item) {
  for (Entries* entries : {&FDefaults, &FTyped}) {
    for (auto entry = FindEntryOf(*entries, item); entry != entries->cend();
         entry = FindEntryOf(*entries, item)) {
      DeleteEntry(*entries, entry->first);
    }
  }
}

void TcxEditRegisteredRepositoryItems::InsertEntry(Entries& entries, TypeAndVersion key,
                                                   TcxEditRepositoryItem* item) {
  if (entries.contains(key)) return;
  if (!Contains(item)) item->AddListener(this);
  entries.emplace(key, item);
  NotifyChanged();
}

void TcxEditRegisteredRepositoryItems::DeleteEntry(Entries& entries, TypeAndVersion key) {
  const auto deleted = entries.extract(key);
  if (!deleted) return;
  if (!Contains(deleted.mapped())) deleted.mapped()->RemoveListener(this);
  NotifyChanged();
}

bool TcxEditRegisteredRepositoryItems::Contains(const TcxEditRepositoryItem* item) const {
  return FindEntryOf(FDefaults, item) != FDefaults.end() ||
         FindEntryOf(FTyped, item) != FTyped.end();
}

}  // namespace trovana::ui
