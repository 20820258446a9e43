#include "tests/ui/grid/view/test_view.h"

#include "trovana/platform/core/exceptions.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TTestCellHitTest)
TROVANA_DEFINE_CLASS(TTestCell)
TROVANA_DEFINE_CLASS(TTestViewInfo)
TROVANA_DEFINE_CLASS(TTestPainter)
TROVANA_DEFINE_CLASS(TTestController)
TROVANA_DEFINE_CLASS(TTestCacheItem)
TROVANA_DEFINE_CLASS(TTestViewInfoCache)
TROVANA_DEFINE_CLASS(TTestView)

TcxPaintParams TTestCell::GetViewParams() {
  return {.Color = Plan.Color,
          .Font = &GetGridView()->GetControl()->GetFont(),
          .TextColor = Plan.TextColor};
}

void TTestCell::InitHitTest(TcxCustomGridHitTest* hitTest) {
  Inherited::InitHitTest(hitTest);
  As<TTestCellHitTest>(hitTest)->DragClass = Plan.DragClass;
}

void TTestViewInfo::Calculate() {
  Inherited::Calculate();
  ++Calculations;
  if (FailNextCalculation) {
    FailNextCalculation = false;
    throw Exception(L"The layout failed.");
  }
  FCells.clear();
  for (const TestCellSpec& plan : As<TTestView>(GetGridView())->Cells) {
    auto cell = New<TTestCell>(this, plan);
    cell->CalculateInRect(plan.Bounds);
    FCells.push_back(std::move(cell));
  }
}

void TTestViewInfo::DestroyViewInfos(bool recreating) {
  FCells.clear();
  Inherited::DestroyViewInfos(recreating);
}

TcxCustomGridHitTest* TTestViewInfo::GetNoneHitTest(TPoint point) {
  for (const auto& cell : FCells) {
    if (TcxCustomGridHitTest* hitTest = cell->GetHitTest(point)) return hitTest;
  }
  return Inherited::GetNoneHitTest(point);
}

void TTestPainter::PaintContent() {
  for (int i = 0; i < CountOf(As<TTestView>(GetGridView())->Cells); ++i) {
    TTestCell* cell = As<TTestViewInfo>(GetViewInfo())->Cell(i);
    cell->Paint(&GetCanvas());
    ExcludeFromBackground(cell->Bounds);
  }
  const auto* view = As<TTestView>(GetGridView());
  if (view->FocusRect.IsEmpty()) return;
  // Painted over the background, which is drawn last.
  ExcludeFromBackground(view->FocusRect);
  GetCanvas().FillRectByColor(view->FocusRect, clWhite);
  DrawFocusRect(view->FocusRect, view->HideFocusRect);
}

ClassRef<TcxCustomDataController> TTestView::GetDataControllerClass() const {
  return ClassOf<TTestDataController>();
}

TTestView& GridViewTest::ShowView(std::vector<TestCellSpec> cells) {
  FView = NewIn<TTestView>(&Form());
  FView->Cells = std::move(cells);
  Grid().AddView(FView);
  FLevel = &AddLevel(nullptr, false);
  FLevel->SetGridView(FView);
  test::Pump();
  EXPECT_TRUE(test::WaitUntil([&] { return Site().HandleAllocated() && Site().GetVisible(); }));
  return *FView;
}

void GridViewTest::Relayout() {
  FView->LayoutChanged();
  test::Pump();
}

}  // namespace trovana::ui
