#pragma once

#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomGrid;
class TcxCustomGridController;
class TcxCustomGridPainter;
class TcxCustomGridView;
class TcxCustomGridViewData;
class TcxCustomGridViewInfo;
class TcxCustomLookAndFeelPainter;
class TcxGridSite;

// An object that works for one view, and reaches the view's other parts through it.
class TcxGridViewHandler : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxGridViewHandler, TcxInterfacedPersistent)

 public:
  virtual void Create(TcxCustomGridView* gridView);

  TcxCustomGridView* GetGridView() const { return FGridView; }
  TcxCustomGrid* GetControl() const;
  TcxCustomGridController* GetController() const;
  TcxCustomDataController* GetDataController() const;
  TcxCustomGridPainter* GetPainter() const;
  TcxGridSite* GetSite() const;
  TcxCustomGridViewData* GetViewData() const;
  TcxCustomGridViewInfo* GetViewInfo() const;
  const TcxCustomLookAndFeelPainter& LookAndFeelPainter() const;

  void BeginUpdate();
  void EndUpdate();

 private:
  TcxCustomGridView* FGridView = nullptr;
};

}  // namespace trovana::ui
