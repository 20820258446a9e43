// The answers to the question what lies under a point of the grid.
#pragma once

#include <vector>

#include "trovana/platform/controls/input/cursors.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomGrid;
class TcxCustomGridCellViewInfo;
class TcxCustomGridDragAndDropObject;
class TcxCustomGridRecord;
class TcxCustomGridView;
class TcxGridLevel;

// Lets a caller switch on a hit test without knowing its class.
enum class TcxGridHitTestCode {
  htError = -1,
  htNone = 0,
  htNavigator = 1,
  htCustomizationForm = 2,
  htDesignSelector = 3,
  htTab = 50,
  htFilter = 101,
  htFilterActivateButton = 102,
  htFilterCloseButton = 103,
  htFilterDropDownButton = 104,
  htFilterCustomizeButton = 105,
  htRecord = 106,
  htCell = 107,
  htExpandButton = 108,
  htGroupByBox = 201,
  htColumnHeader = 202,
  htColumnHeaderHorzSizingEdge = 203,
  htColumnHeaderFilterButton = 204,
  htFooter = 205,
  htFooterCell = 206,
  htGroupFooter = 207,
  htGroupFooterCell = 208,
  htRowIndicator = 209,
  htRowSizingEdge = 210,
  htIndicator = 211,
  htIndicatorHeader = 212,
  htRowLevelIndent = 213,
  htHeader = 214,
  htGroupSummary = 215,
  htPreview = 231,
};
using enum TcxGridHitTestCode;

// What lies under a point. There is one object of each class, so an answer holds only until the
// next one of its class, anywhere in the program.
class TcxCustomGridHitTest : public TObject {
  TROVANA_CLASS(TcxCustomGridHitTest, TObject)

 public:
  virtual TcxGridHitTestCode GetHitTestCode() const { return htError; }
  virtual TCursor Cursor() const { return crDefault; }
  // What a drag with the left button starts from here, if anything.
  virtual ClassRef<TcxCustomGridDragAndDropObject> GetDragAndDropObjectClass() const { return {}; }

  // The cell at the point; null once it is destroyed.
  TcxCustomGridCellViewInfo* GetViewInfo() const { return FViewInfo; }
  void SetViewInfo(TcxCustomGridCellViewInfo* value);

  // In the client coordinates of the site or control that was hit.
  TPoint Pos;

 private:
  Link<TcxCustomGridCellViewInfo> FViewInfo;
};

// A point of the grid control that belongs to no view.
class TcxGridNoneHitTest : public TcxCustomGridHitTest {
  TROVANA_CLASS(TcxGridNoneHitTest, TcxCustomGridHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htNone; }
};

// The tab of a level.
class TcxGridDetailsSiteTabHitTest : public TcxCustomGridHitTest {
  TROVANA_CLASS(TcxGridDetailsSiteTabHitTest, TcxCustomGridHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htTab; }

  Link<TcxGridLevel> TabLevel;
  Link<TcxCustomGrid> TabGrid;
  // The master row whose details show the tab; null for the grid's own tabs.
  Link<TcxCustomGridRecord> MasterRecord;
};

// A point of a view.
class TcxCustomGridViewHitTest : public TcxCustomGridHitTest {
  TROVANA_CLASS(TcxCustomGridViewHitTest, TcxCustomGridHitTest)

 public:
  Link<TcxCustomGridView> GridView;
};

// A point of a view where none of its parts is.
class TcxGridViewNoneHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridViewNoneHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htNone; }
};

// The navigator.
class TcxGridNavigatorHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridNavigatorHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htNavigator; }
};

// A point that the open customization form covers.
class TcxGridCustomizationFormHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridCustomizationFormHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htCustomizationForm; }
};

// The corner that selects a view in a form designer.
class TcxGridDesignSelectorHitTest : public TcxCustomGridViewHitTest {
  TROVANA_CLASS(TcxGridDesignSelectorHitTest, TcxCustomGridViewHitTest)

 public:
  TcxGridHitTestCode GetHitTestCode() const override { return htDesignSelector; }
  TCursor Cursor() const override;
};

// Keeps the one object of each hit-test class.
class TGridHitTests {
 public:
  int GetCount() const { return CountOf(FItems); }
  TcxCustomGridHitTest* GetItem(int index) const { return ItemAt(FItems, index).get(); }
  // The object of exactly that class: Find answers null where GetHitTest makes one.
  TcxCustomGridHitTest* Find(ClassRef<TcxCustomGridHitTest> hitTestClass) const;
  TcxCustomGridHitTest* GetHitTest(ClassRef<TcxCustomGridHitTest> hitTestClass);
  void Clear() { FItems.clear(); }

 private:
  std::vector<Owned<TcxCustomGridHitTest>> FItems;
};

TGridHitTests& cxGridHitTests();

// The shared object of the class, at the point. Its other members are as the last query left them.
TcxCustomGridHitTest* cxGridGetHitTest(ClassRef<TcxCustomGridHitTest> hitTestClass, TPoint point);

template <class HitTest>
HitTest* cxGridGetHitTest(TPoint point) {
  return static_cast<HitTest*>(cxGridGetHitTest(ClassOf<HitTest>(), point));
}

}  // namespace trovana::ui
