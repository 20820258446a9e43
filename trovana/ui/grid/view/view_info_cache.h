#pragma once

#include <map>

#include "trovana/ui/grid/view/view_handler.h"

namespace trovana::ui {

class TcxCustomGridViewInfoCache;

// What has been measured of one row.
class TcxCustomGridViewInfoCacheItem : public TObject {
  TROVANA_CLASS(TcxCustomGridViewInfoCacheItem, TObject)

 public:
  virtual void Create(TcxCustomGridViewInfoCache* owner, int index);

  TcxCustomGridViewInfoCache* GetOwner() const { return FOwner; }
  int GetIndex() const { return FIndex; }
  virtual void UnassignValues(bool keepMaster) {}

 private:
  TcxCustomGridViewInfoCache* FOwner = nullptr;
  int FIndex = -1;
};

// Keeps the sizes of rows from one layout to the next. Only rows that were asked for cost memory.
class TcxCustomGridViewInfoCache : public TcxGridViewHandler {
  TROVANA_CLASS(TcxCustomGridViewInfoCache, TcxGridViewHandler)

 public:
  void Destroy() override;

  int GetCount() const { return FCount; }
  // Frees every item.
  void SetCount(int count);
  void Clear() { SetCount(0); }
  // Null when the row has none yet.
  TcxCustomGridViewInfoCacheItem* GetItem(int index) const;
  // Makes the item if need be, or makes it again for a record of another kind. Raises EListError
  // for an index out of range.
  TcxCustomGridViewInfoCacheItem* Items(int index);

  // Forgets all sizes and, without `keepMaster`, those of the master rows around the view.
  virtual void UnassignValues(bool keepMaster);

 protected:
  virtual ClassRef<TcxCustomGridViewInfoCacheItem> GetItemClass(int index) const = 0;

 private:
  std::map<int, Owned<TcxCustomGridViewInfoCacheItem>> FItems;
  int FCount = 0;
  bool FUnassigning = false;
};

}  // namespace trovana::ui
