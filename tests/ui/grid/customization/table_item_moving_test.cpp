#include "trovana/ui/grid/customization/table_item_moving.h"

#include <gtest/gtest.h>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

// Moves an item that may be hidden or not; counts the changes of its target.
class TTestItemMovingObject : public TcxCustomGridTableItemMovingObject {
  TROVANA_CLASS(TTestItemMovingObject, TcxCustomGridTableItemMovingObject)

 public:
  bool Removable = true;
  int DirtyChanges = 0;

  using TcxCustomGridTableItemMovingObject::CalculateTarget;

 protected:
  bool CanRemove() override { return Removable; }
  bool AreArrowsVisible() override { return false; }
  TRect GetArrowAreaBounds(TcxArrowPlace) override { return {}; }
  void DirtyStateChanged() override {
    Inherited::DirtyStateChanged();
    if (GetDirty()) ++DirtyChanges;
  }
};

TROVANA_DEFINE_CLASS(TTestItemMovingObject)

class TableItemMovingTest : public RecordViewTest {
 protected:
  void SetUp() override {
    AddItem();
    Object = New<TTestItemMovingObject>(View().GetSite());
  }
  void Settle() { Object->SetDirtyFlag(false); }

  Owned<TTestItemMovingObject> Object;
};

TEST_F(TableItemMovingTest, AnEqualZoneChangesNothingAndAnotherMakesTheMoveDirty) {
  Object->SetTargetZone(New<TcxGridItemContainerZone>(2));
  EXPECT_EQ(Object->DirtyChanges, 1);
  TcxGridItemContainerZone* kept = Object->GetTargetZone();
  Settle();

  Object->SetTargetZone(New<TcxGridItemContainerZone>(2));
  EXPECT_EQ(Object->DirtyChanges, 1);
  EXPECT_EQ(Object->GetTargetZone(), kept);

  Object->SetTargetZone(New<TcxGridItemContainerZone>(3));
  EXPECT_EQ(Object->DirtyChanges, 2);
  EXPECT_EQ(Object->GetTargetZone()->GetInsertIndex(), 3);
  Settle();
  Object->SetTargetZone(nullptr);
  EXPECT_EQ(Object->DirtyChanges, 3);
  Settle();
  Object->SetTargetZone(nullptr);
  EXPECT_EQ(Object->DirtyChanges, 3);
}

TEST_F(TableItemMovingTest, TheFormTakesOnlyItemsThatMayBeHiddenUnlessTheyComeFromIt) {
  struct Case {
    bool removable;
    TcxGridItemContainerKind origin;
    TcxGridItemContainerKind expected;
  };
  for (const Case& c :
       {Case{true, ickHeader, ickCustomizationForm}, Case{false, ickHeader, ickNone},
        Case{false, ickCustomizationForm, ickCustomizationForm}}) {
    Owned<TTestItemMovingObject> object = New<TTestItemMovingObject>(View().GetSite());
    object->Removable = c.removable;
    object->SetOriginContainerKind(c.origin);
    object->SetTargetContainerKind(ickCustomizationForm);
    EXPECT_EQ(object->GetTargetContainerKind(), c.expected);
    EXPECT_EQ(object->DirtyChanges, c.expected == ickNone ? 0 : 1);
  }
}

TEST_F(TableItemMovingTest, OnlyTheFormsHitTestIsAContainerHere) {
  TcxGridItemContainerKind kind = ickHeader;
  Owned<TcxGridItemContainerZone> zone = New<TcxGridItemContainerZone>(1);
  Object->CalculateTarget(cxGridGetHitTest<TcxGridCustomizationFormHitTest>({0, 0}), kind, zone);
  EXPECT_EQ(kind, ickCustomizationForm);
  EXPECT_FALSE(zone);
  Object->CalculateTarget(cxGridGetHitTest<TcxGridViewNoneHitTest>({0, 0}), kind, zone);
  EXPECT_EQ(kind, ickNone);
}

}  // namespace
}  // namespace trovana::ui
