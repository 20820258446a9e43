#include "trovana/ui/grid/view/view_info_cache.h"

#include "trovana/platform/core/lists.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridViewInfoCacheItem)
TROVANA_DEFINE_CLASS(TcxCustomGridViewInfoCache)

void TcxCustomGridViewInfoCacheItem::Create(TcxCustomGridViewInfoCache* owner, int index) {
  FOwner = owner;
  FIndex = index;
}

void TcxCustomGridViewInfoCache::Destroy() {
  Clear();
  Inherited::Destroy();
}

void TcxCustomGridViewInfoCache::SetCount(int count) {
  FItems.clear();
  FCount = std::max(count, 0);
}

TcxCustomGridViewInfoCacheItem* TcxCustomGridViewInfoCache::GetItem(int index) const {
  auto found = FItems.find(index);
  return found == FItems.end() ? nullptr : found->second.get();
}

// The records may be made again as another kind with the same count, as when a view gains its
// first detail level: an item of the old kind would lack what the new kind keeps.
TcxCustomGridViewInfoCacheItem* TcxCustomGridViewInfoCache::Items(int index) {
  CheckIndex(index, FCount);
  auto& item = FItems[index];
  const ClassRef<TcxCustomGridViewInfoCacheItem> itemClass = GetItemClass(index);
  if (!item || ClassOf(*item) != itemClass) {
    item = itemClass.NewWith(&TcxCustomGridViewInfoCacheItem::Create, this, index);
  }
  return item.get();
}

void TcxCustomGridViewInfoCache::UnassignValues(bool keepMaster) {
  if (FUnassigning) return;
  FUnassigning = true;
  try {
    for (auto& [index, item] : FItems) item->UnassignValues(keepMaster);
    if (!keepMaster) {
      // The rows that show this view as a detail were measured with its sizes.
      for (TcxCustomGridView* view = GetGridView();
           TcxCustomGridView* master = view->GetMasterGridView(); view = master) {
        const int rowIndex = view->GetMasterRowIndex();
        TcxCustomGridViewInfoCache* masterCache = master->GetViewInfoCache();
        if (rowIndex != -1 && masterCache && rowIndex < masterCache->GetCount()) {
          masterCache->Items(rowIndex)->UnassignValues(false);
        }
      }
    }
  } catch (...) {
    FUnassigning = false;
    throw;
  }
  FUnassigning = false;
}

}  // namespace trovana::ui
