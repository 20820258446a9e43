#pragma once

#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataControllerInfo;

// Reorders the groups by their summary values, after these have been calculated.
class TcxSortingBySummaryEngine : public TObject {
  TROVANA_CLASS(TcxSortingBySummaryEngine, TObject)

 public:
  virtual void Create(TcxCustomDataControllerInfo* info) { FInfo = info; }
  virtual void Sort() = 0;

  TcxCustomDataControllerInfo& GetDataControllerInfo() const { return *FInfo; }
  TcxCustomDataController& GetDataController() const;

 private:
  TcxCustomDataControllerInfo* FInfo = nullptr;
};

}  // namespace trovana::ui
