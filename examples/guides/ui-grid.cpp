// Shipments in a grid: grouped by carrier, with a check box column, a filter row and sums in the
// footer and in each group. Drag a header into the box above the columns to group by it as well.
#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/check_box/check_box_properties.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/library.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/options/special_row_options.h"
#include "trovana/ui/grid/table/table_view.h"

using namespace trovana;
using namespace trovana::ui;

enum Column { kCarrier, kParcel, kWeight, kSigned };

constexpr struct {
  const wchar_t* Carrier;
  const wchar_t* Parcel;
  int Weight;
  bool Signed;
} kShipments[] = {
    {L"Parcel post", L"Books", 4, false},      {L"Express courier", L"Spare parts", 12, true},
    {L"Parcel post", L"Tea", 2, false},        {L"Freight", L"Shelving", 85, true},
    {L"Express courier", L"Samples", 1, true}, {L"Freight", L"Paper, 40 reams", 120, false},
};

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  StartGrid(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"Shipments");
  form->SetClientSize({520, 320});

  // A grid shows views, which its levels arrange; one level with a table view is the usual case.
  auto* grid = NewIn<TcxGrid>(form);
  grid->SetAlign(alClient);
  grid->SetParent(form);
  auto* view = NewIn<TcxGridTableView>(form);
  grid->AddView(view);
  auto* level = NewIn<TcxGridLevel>(form);
  grid->GetRootLevel()->AddChild(level);
  level->SetGridView(view);

  view->BeginUpdate();
  view->GetOptionsView()->SetGroupByBox(true);
  view->GetOptionsView()->SetFooter(true);
  view->GetOptionsView()->SetColumnAutoWidth(true);
  view->GetFilterRow()->SetVisible(true);
  for (const wchar_t* caption : {L"Carrier", L"Parcel", L"Weight, kg", L"Signed for"}) {
    view->CreateColumn()->SetCaption(caption);
  }
  TcxGridColumn* weight = view->GetColumn(kWeight);
  weight->GetDataBinding()->SetValueType(L"Integer");
  weight->GetSummary()->SetFooterKind(skSum);
  weight->GetSummary()->SetGroupKind(skSum);
  TcxGridColumn* signedFor = view->GetColumn(kSigned);
  signedFor->GetDataBinding()->SetValueType(L"Boolean");
  signedFor->SetPropertiesClass(ClassOf<TcxCheckBoxProperties>());  // Its cells are check boxes.

  TcxGridDataController* data = view->GetDataController();
  for (const auto& shipment : kShipments) {
    const int record = data->AppendRecord();
    data->SetValue(record, kCarrier, Variant(shipment.Carrier));
    data->SetValue(record, kParcel, Variant(shipment.Parcel));
    data->SetValue(record, kWeight, Variant(shipment.Weight));
    data->SetValue(record, kSigned, Variant(shipment.Signed));
  }
  view->GetColumn(kCarrier)->SetGroupIndex(0);
  weight->SetSortOrder(soDescending);
  view->EndUpdate();
  view->GetViewData()->ExpandAll(false);

  Application().Run();
  return 0;
}
