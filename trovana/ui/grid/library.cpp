#include "trovana/ui/grid/library.h"

#include "trovana/ui/editors-extra/library.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/navigator/navigator_buttons.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/registered_views.h"
#include "trovana/ui/pagecontrol/library.h"

namespace trovana::ui {
namespace {

void StartViewFramework(Startup& startup) {
  cxGridRegisteredViews();
  startup.OnShutdown([] {
    cxFreeGridRegisteredViews();
    cxGridHitTests().Clear();
  });
}

void StartTableView(Startup& startup) {
  cxGridRegisteredViews().AddClass(ClassOf<TcxGridTableView>(), L"Table");
  startup.RegisterClasses<TcxGridColumn, TcxGridTableViewStyleSheet>();
  startup.OnShutdown([] { cxGridRegisteredViews().RemoveClass(ClassOf<TcxGridTableView>()); });
}

}  // namespace

void StartGrid(Startup& startup) {
  if (!startup.Begin("grid")) return;
  StartEditorsExtra(startup);
  StartPageControl(startup);
  PageControlRegisteredClasses().push_back(ClassOf<TcxCustomGrid>());
  startup.OnShutdown([] { std::erase(PageControlRegisteredClasses(), ClassOf<TcxCustomGrid>()); });
  cxRegisterCursor(startup, crGridSelectRow, L"CX_GRIDSELECTROWCURSOR");
  RegisterGridStrings(startup);
  startup.RegisterClasses<TcxGridItemDataBinding, TcxGrid, TcxGridLevel>();
  StartViewFramework(startup);
  StartTableView(startup);
  startup.OnShutdown(cxFreeNavigatorDefaultGlyphs);
}

}  // namespace trovana::ui
