#include "trovana/ui/foundation/base/mru_items.h"

#include "trovana/platform/core/lists.h"

namespace trovana::ui {

TcxMRUItem& TcxMRUItems::GetItem(int index) const { return *ItemAt(FItems, index); }

void TcxMRUItems::SetMaxCount(int value) {
  FMaxCount = std::max(value, 0);
  if (FMaxCount > 0) KeepNewest(FMaxCount);
}

void TcxMRUItems::AddOrPromote(std::unique_ptr<TcxMRUItem> item) {
  for (int index = 0; index < GetCount(); ++index) {
    if (FItems[index]->Equals(*item)) return MoveItemTo(FItems, index, 0);
  }
  InsertItem(FItems, 0, std::move(item));
  if (FMaxCount > 0) KeepNewest(FMaxCount);
}

void TcxMRUItems::DeleteItem(int index) { TakeItem(FItems, index); }

void TcxMRUItems::KeepNewest(int count) {
  while (GetCount() > count) DeleteItem(GetCount() - 1);
}

}  // namespace trovana::ui
