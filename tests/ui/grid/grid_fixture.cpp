#include "tests/ui/grid/grid_fixture.h"

#include "trovana/platform/core/component.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/view_data.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TTestDataController)
TROVANA_DEFINE_CLASS(TTestGridView)
TROVANA_DEFINE_CLASS(TTestGridPainter)

void TTestGridPainter::PaintContent() { ++As<TTestGridView>(GetGridView())->Paints; }

ClassRef<TcxCustomGridController> TTestGridView::GetControllerClass() const {
  return ClassOf<TcxCustomGridController>();
}
ClassRef<TcxCustomDataController> TTestGridView::GetDataControllerClass() const {
  return ClassOf<TTestDataController>();
}
ClassRef<TcxCustomGridPainter> TTestGridView::GetPainterClass() const {
  return ClassOf<TTestGridPainter>();
}
ClassRef<TcxCustomGridViewData> TTestGridView::GetViewDataClass() const {
  return ClassOf<TcxCustomGridViewData>();
}
ClassRef<TcxCustomGridViewInfo> TTestGridView::GetViewInfoClass() const {
  return ClassOf<TcxCustomGridViewInfo>();
}

TObject* TTestGridView::CreateStoredObject(std::wstring_view, std::wstring_view) {
  auto* component = NewIn<TComponent>(GetOwner());
  if (!StoredChildName.empty()) component->SetName(StoredChildName);
  return component;
}

TcxGrid& GridTest::Grid() {
  if (!FGrid) FGrid = &Add<TcxGrid>({10, 10, 310, 210});
  return *FGrid;
}

void GridTest::FreeGrid() {
  if (TcxGrid* grid = FGrid) grid->Free();
}

TTestGridView& GridTest::AddView() {
  auto* view = NewIn<TTestGridView>(&Form());
  Grid().AddView(view);
  return *view;
}

TcxGridLevel& GridTest::AddLevel(TcxGridLevel* parent, bool withView) {
  auto* level = NewIn<TcxGridLevel>(&Form());
  (parent ? parent : Grid().GetRootLevel())->AddChild(level);
  if (withView) level->SetGridView(&AddView());
  return *level;
}

void GridTest::CountLayouts() {
  Grid().OnLayoutChanged = [this](TcxCustomGrid*, TcxCustomGridView* view) { ++FLayouts[view]; };
}

int GridTest::LayoutsOf(const TcxCustomGridView* view) const {
  const auto found = FLayouts.find(view);
  return found == FLayouts.end() ? 0 : found->second;
}

int GridTest::AllLayouts() const {
  int count = 0;
  for (const auto& [view, layouts] : FLayouts) count += layouts;
  return count;
}

int GridTest::TakeLayouts() {
  test::Pump();
  const int count = AllLayouts();
  FLayouts.clear();
  return count;
}

}  // namespace trovana::ui
