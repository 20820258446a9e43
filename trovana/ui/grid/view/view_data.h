#pragma once

#include "trovana/ui/grid/view/view_handler.h"

namespace trovana::ui {

class TcxGridLevel;
class TcxSortingBySummaryEngine;

// Holds the objects that stand for a view's rows.
class TcxCustomGridViewData : public TcxGridViewHandler {
  TROVANA_CLASS(TcxCustomGridViewData, TcxGridViewHandler)

 public:
  virtual ClassRef<TcxSortingBySummaryEngine> GetSortingBySummaryEngineClass() const;
  virtual bool IsEmpty() const;
  // Brings a detail of the level into sight and answers its view, if there is one.
  virtual TcxCustomGridView* MakeDetailVisible(TcxGridLevel* level) { return nullptr; }
};

}  // namespace trovana::ui
