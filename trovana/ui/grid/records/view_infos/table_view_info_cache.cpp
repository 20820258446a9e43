#include "trovana/ui/grid/records/view_infos/table_view_info_cache.h"

#include "trovana/ui/grid/records/data/table_view_data.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTableViewInfoCacheItem)
TROVANA_DEFINE_CLASS(TcxCustomGridTableViewInfoCache)

TcxCustomGridRecord* TcxCustomGridTableViewInfoCacheItem::GetGridRecord() const {
  auto* cache = static_cast<TcxCustomGridTableViewInfoCache*>(GetOwner());
  return cache->GetViewData()->RecordAt(GetIndex());
}

void TcxCustomGridTableViewInfoCacheItem::SetHeight(int value) {
  FHeight = value;
  FHeightAssigned = true;
}

void TcxCustomGridTableViewInfoCacheItem::UnassignValues(bool keepMaster) {
  Inherited::UnassignValues(keepMaster);
  FHeightAssigned = false;
}

TcxCustomGridTableViewData* TcxCustomGridTableViewInfoCache::GetViewData() const {
  return static_cast<TcxCustomGridTableViewData*>(Inherited::GetViewData());
}

ClassRef<TcxCustomGridViewInfoCacheItem> TcxCustomGridTableViewInfoCache::GetItemClass(
    int index) const {
  TcxCustomGridRecord* record = GetViewData()->RecordAt(index);
  if (!record) return ClassOf<TcxCustomGridTableViewInfoCacheItem>();
  return record->GetViewInfoCacheItemClass();
}

}  // namespace trovana::ui
