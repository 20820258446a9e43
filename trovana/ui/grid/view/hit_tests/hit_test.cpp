#include "trovana/ui/grid/view/hit_tests/hit_test.h"

#include "trovana/ui/grid/view/cells/cell_view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridHitTest)
TROVANA_DEFINE_CLASS(TcxGridNoneHitTest)
TROVANA_DEFINE_CLASS(TcxGridDetailsSiteTabHitTest)
TROVANA_DEFINE_CLASS(TcxCustomGridViewHitTest)
TROVANA_DEFINE_CLASS(TcxGridViewNoneHitTest)
TROVANA_DEFINE_CLASS(TcxGridNavigatorHitTest)
TROVANA_DEFINE_CLASS(TcxGridCustomizationFormHitTest)
TROVANA_DEFINE_CLASS(TcxGridDesignSelectorHitTest)

void TcxCustomGridHitTest::SetViewInfo(TcxCustomGridCellViewInfo* value) { FViewInfo = value; }

TCursor TcxGridDesignSelectorHitTest::Cursor() const { return crHandPoint; }

TcxCustomGridHitTest* TGridHitTests::Find(ClassRef<TcxCustomGridHitTest> hitTestClass) const {
  // Exactly that class: a descendant has an object of its own.
  for (const auto& item : FItems) {
    if (ClassOf(*item) == hitTestClass) return item.get();
  }
  return nullptr;
}

TcxCustomGridHitTest* TGridHitTests::GetHitTest(ClassRef<TcxCustomGridHitTest> hitTestClass) {
  if (auto* found = Find(hitTestClass)) return found;
  FItems.push_back(hitTestClass.New());
  return FItems.back().get();
}

TGridHitTests& cxGridHitTests() {
  static TGridHitTests hitTests;
  return hitTests;
}

TcxCustomGridHitTest* cxGridGetHitTest(ClassRef<TcxCustomGridHitTest> hitTestClass, TPoint point) {
  TcxCustomGridHitTest* hitTest = cxGridHitTests().GetHitTest(hitTestClass);
  hitTest->Pos = point;
  return hitTest;
}

}  // namespace trovana::ui
