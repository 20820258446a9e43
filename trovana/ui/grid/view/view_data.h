#pragma once

#include "trovana/ui/grid/view/view_handler.h"

namespace trovana::ui {

class TcxCustomGridRecord;
class TcxGridLevel;
class TcxSortingBySummaryEngine;

// Holds the objects that stand for a view's rows.
class TcxCustomGridViewData : public TcxGridViewHandler {
  TROVANA_CLASS(TcxCustomGridViewData, TcxGridViewHandler)

 public:
  virtual ClassRef<TcxSortingBySummaryEngine> GetSortingBySummaryEngineClass() const;
  virtual bool IsEmpty() const;
  // The object of a data controller's record, for a view that has them; null for none.
  virtual TcxCustomGridRecord* GetRecordByRecordIndex(int recordIndex) { return nullptr; }
  // Brings a detail of the level into sight and answers its view, if there is one.
  virtual TcxCustomGridView* MakeDetailVisible(TcxGridLevel* level) { return nullptr; }
};

}  // namespace trovana::ui
