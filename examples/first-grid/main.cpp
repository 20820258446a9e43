// A window with a grid of cities: click a header to sort by its column, and a cell to edit it.

#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/library.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/table_view.h"

using namespace trovana;
using namespace trovana::ui;

struct City {
  const wchar_t* Name;
  const wchar_t* Country;
  int Population;
};

constexpr City kCities[] = {
    {L"Lisbon", L"Portugal", 545000}, {L"Porto", L"Portugal", 232000},
    {L"Ghent", L"Belgium", 265000},   {L"Tartu", L"Estonia", 97000},
    {L"Bergen", L"Norway", 286000},   {L"Graz", L"Austria", 292000},
    {L"Lyon", L"France", 522000},     {L"Turku", L"Finland", 195000},
};

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;  // Keeps the grid and the libraries below it running until the program ends.
  StartGrid(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"Cities");
  form->SetClientSize({420, 240});
  form->SetPosition(poScreenCenter);

  auto* grid = NewIn<TcxGrid>(form);
  grid->SetAlign(alClient);
  grid->SetParent(form);
  auto* view = NewIn<TcxGridTableView>(form);
  grid->AddView(view);
  auto* level = NewIn<TcxGridLevel>(form);
  grid->GetRootLevel()->AddChild(level);
  level->SetGridView(view);

  for (const wchar_t* caption : {L"City", L"Country", L"Population"}) {
    view->CreateColumn()->SetCaption(caption);
  }
  view->GetColumn(2)->GetDataBinding()->SetValueType(L"Integer");  // Sorts as numbers.
  view->GetOptionsView()->SetColumnAutoWidth(true);
  TcxGridDataController* data = view->GetDataController();
  for (const City& city : kCities) {
    const int record = data->AppendRecord();
    data->SetValue(record, 0, Variant(city.Name));
    data->SetValue(record, 1, Variant(city.Country));
    data->SetValue(record, 2, Variant(city.Population));
  }

  Application().Run();
  return 0;
}
