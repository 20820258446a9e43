#pragma once

#include "trovana/ui/grid/view/view_info_cache.h"

namespace trovana::ui {

class TcxCustomGridRecord;
class TcxCustomGridTableViewData;

// What has been measured of one record: its height, once it is set.
class TcxCustomGridTableViewInfoCacheItem : public TcxCustomGridViewInfoCacheItem {
  TROVANA_CLASS(TcxCustomGridTableViewInfoCacheItem, TcxCustomGridViewInfoCacheItem)

 public:
  TcxCustomGridRecord* GetGridRecord() const;
  int GetHeight() const { return FHeight; }
  bool IsHeightAssigned() const { return FHeightAssigned; }
  void SetHeight(int value);

  void UnassignValues(bool keepMaster) override;

 private:
  int FHeight = 0;
  bool FHeightAssigned = false;
};

// Keeps the heights of a view's records from one layout to the next, by row index. Each kind of
// record names the class of its entry, so that one that keeps more gets a larger one.
class TcxCustomGridTableViewInfoCache : public TcxCustomGridViewInfoCache {
  TROVANA_CLASS(TcxCustomGridTableViewInfoCache, TcxCustomGridViewInfoCache)

 public:
  TcxCustomGridTableViewData* GetViewData() const;

 protected:
  ClassRef<TcxCustomGridViewInfoCacheItem> GetItemClass(int index) const override;
};

}  // namespace trovana::ui
