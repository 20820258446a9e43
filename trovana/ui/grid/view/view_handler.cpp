#include "trovana/ui/grid/view/view_handler.h"

#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridViewHandler)

void TcxGridViewHandler::Create(TcxCustomGridView* gridView) {
  Inherited::Create(nullptr);
  FGridView = gridView;
}

TcxCustomGrid* TcxGridViewHandler::GetControl() const { return FGridView->GetControl(); }

TcxCustomGridController* TcxGridViewHandler::GetController() const {
  return FGridView->GetController();
}

TcxCustomDataController* TcxGridViewHandler::GetDataController() const {
  return FGridView->GetDataController();
}

TcxCustomGridPainter* TcxGridViewHandler::GetPainter() const { return FGridView->GetPainter(); }

TcxGridSite* TcxGridViewHandler::GetSite() const { return FGridView->GetSite(); }

TcxCustomGridViewData* TcxGridViewHandler::GetViewData() const { return FGridView->GetViewData(); }

TcxCustomGridViewInfo* TcxGridViewHandler::GetViewInfo() const { return FGridView->GetViewInfo(); }

const TcxCustomLookAndFeelPainter& TcxGridViewHandler::LookAndFeelPainter() const {
  return FGridView->LookAndFeelPainter();
}

void TcxGridViewHandler::BeginUpdate() { FGridView->BeginUpdate(); }

void TcxGridViewHandler::EndUpdate() { FGridView->EndUpdate(); }

}  // namespace trovana::ui
