// A grid on a shown form, with views of the simplest kind, for the tests of the grid's framework.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/window_test.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

// Keeps records of no items; the views of the tests show nothing of them.
class TTestDataController : public TcxDataController {
  TROVANA_CLASS(TTestDataController, TcxDataController)

 public:
  TObject* GetItem(int itemIndex) const override { return nullptr; }
};

// Counts the paints of its view.
class TTestGridPainter : public TcxCustomGridPainter {
  TROVANA_CLASS(TTestGridPainter, TcxCustomGridPainter)

 protected:
  void PaintContent() override;
};

// A view made of the framework's base parts only.
class TTestGridView : public TcxCustomGridView {
  TROVANA_CLASS(TTestGridView, TcxCustomGridView)

 public:
  // What CreateStoredObject makes: a component of this name, unless it is empty.
  std::wstring StoredChildName = L"Made";
  // How often the site has been painted.
  int Paints = 0;

 protected:
  ClassRef<TcxCustomGridController> GetControllerClass() const override;
  ClassRef<TcxCustomDataController> GetDataControllerClass() const override;
  ClassRef<TcxCustomGridPainter> GetPainterClass() const override;
  ClassRef<TcxCustomGridViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const override;
  TObject* CreateStoredObject(std::wstring_view objectName, std::wstring_view className) override;
};

class GridTest : public test::WindowTest {
 protected:
  // Made at the first call, on the form, which owns it, and again once it has been freed.
  TcxGrid& Grid();
  void FreeGrid();
  // A new level under the parent, or a top level; it has a view unless `withView` is false.
  TcxGridLevel& AddLevel(TcxGridLevel* parent = nullptr, bool withView = true);
  TTestGridView& AddView();
  TTestGridView& ViewOf(TcxGridLevel& level) { return *As<TTestGridView>(level.GetGridView()); }

  // Counts the layouts that the grid reports, by view; null stands for the whole grid.
  void CountLayouts();
  int LayoutsOf(const TcxCustomGridView* view) const;
  int AllLayouts() const;
  // Lets the layouts that the grid has asked for run, and answers their count.
  int TakeLayouts();

 private:
  Link<TcxGrid> FGrid;
  std::map<const TcxCustomGridView*, int> FLayouts;
};

}  // namespace trovana::ui
