#include "trovana/ui/grid/view/hit_tests/hit_test.h"

#include <gtest/gtest.h>

#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/table/sizing/sizing_objects.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {
namespace {

TEST(GridHitTestTest, OneObjectForEachExactClass) {
  auto* first = cxGridGetHitTest<TcxGridRecordHitTest>({1, 2});
  auto* second = cxGridGetHitTest<TcxGridRecordHitTest>({3, 4});
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Pos, TPoint(3, 4));

  // A descendant has an object of its own, found only by its exact class.
  auto* cell = cxGridGetHitTest<TcxGridRecordCellHitTest>({5, 6});
  EXPECT_NE(static_cast<TcxCustomGridHitTest*>(cell), first);
  EXPECT_EQ(cxGridHitTests().Find(ClassOf<TcxGridRecordCellHitTest>()), cell);
  EXPECT_EQ(first->Pos, TPoint(3, 4));
}

TEST(GridHitTestTest, QueryKeepsWhatTheLastQueryLeft) {
  auto* indicator = cxGridGetHitTest<TcxGridRowIndicatorHitTest>({0, 0});
  indicator->MultiSelect = true;
  indicator = cxGridGetHitTest<TcxGridRowIndicatorHitTest>({7, 7});
  EXPECT_TRUE(indicator->MultiSelect);
  EXPECT_EQ(indicator->Cursor(), crGridSelectRow);
  indicator->MultiSelect = false;
  EXPECT_EQ(indicator->Cursor(), crDefault);
}

TEST(GridHitTestTest, CodesAndCursorsOfTheClasses) {
  const struct {
    ClassRef<TcxCustomGridHitTest> hitTestClass;
    TcxGridHitTestCode code;
    TCursor cursor;
    ClassRef<TcxCustomGridDragAndDropObject> dragClass = nullptr;
  } cases[] = {
      {ClassOf<TcxCustomGridHitTest>(), htError, crDefault},
      {ClassOf<TcxGridNoneHitTest>(), htNone, crDefault},
      {ClassOf<TcxGridViewNoneHitTest>(), htNone, crDefault},
      {ClassOf<TcxGridDesignSelectorHitTest>(), htDesignSelector, crHandPoint},
      {ClassOf<TcxGridDetailsSiteTabHitTest>(), htTab, crDefault},
      {ClassOf<TcxGridExpandButtonHitTest>(), htExpandButton, crDefault},
      {ClassOf<TcxGridColumnHeaderHorzSizingEdgeHitTest>(), htColumnHeaderHorzSizingEdge,
       crGridHorzSize, ClassOf<TcxGridColumnHorzSizingObject>()},
      {ClassOf<TcxGridFooterCellHitTest>(), htFooterCell, crDefault},
      {ClassOf<TcxGridGroupFooterCellHitTest>(), htGroupFooterCell, crDefault},
      {ClassOf<TcxGridRowSizingEdgeHitTest>(), htRowSizingEdge, crGridVertSize,
       ClassOf<TcxGridRowSizingObject>()},
      {ClassOf<TcxGridIndicatorHeaderHitTest>(), htIndicatorHeader, crDefault},
      {ClassOf<TcxGridPreviewHitTest>(), htPreview, crDefault},
  };
  for (const auto& [hitTestClass, code, cursor, dragClass] : cases) {
    TcxCustomGridHitTest* hitTest = cxGridGetHitTest(hitTestClass, {});
    EXPECT_EQ(hitTest->GetHitTestCode(), code) << std::wstring(hitTestClass.Name());
    EXPECT_EQ(hitTest->Cursor(), cursor) << std::wstring(hitTestClass.Name());
    EXPECT_EQ(hitTest->GetDragAndDropObjectClass(), dragClass) << std::wstring(hitTestClass.Name());
  }
}

TEST(GridHitTestTest, OnlyRecordsProperMayBeClicked) {
  EXPECT_TRUE(cxGridGetHitTest<TcxGridRecordHitTest>({})->CanClick());
  EXPECT_TRUE(cxGridGetHitTest<TcxGridRecordCellHitTest>({})->CanClick());
  EXPECT_FALSE(cxGridGetHitTest<TcxGridExpandButtonHitTest>({})->CanClick());
  EXPECT_FALSE(cxGridGetHitTest<TcxGridRowLevelIndentHitTest>({})->CanClick());
  EXPECT_EQ(cxGridGetHitTest<TcxGridRecordHitTest>({})->GetGridRecord(), nullptr);
}

}  // namespace
}  // namespace trovana::ui
