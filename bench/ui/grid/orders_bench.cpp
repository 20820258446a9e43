// A grid of many orders, grouped by country and sorted by date: freeing it and sorting it, each
// against a baseline timed in the same run.
#include <array>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/table_view.h"

namespace trovana::ui {
namespace {

constexpr int kOrderCount = 100'000;
constexpr int kCountryCount = 30;
constexpr int kDayCount = 3'000;
enum Column { kNumber, kDate, kCountry, kAmount, kColumnCount };

// The same orders every time, in no particular order.
class Dice {
 public:
  int Next(int count) {
    FState = FState * 1664525u + 1013904223u;
    return static_cast<int>((FState >> 8) % static_cast<unsigned>(count));
  }

 private:
  unsigned FState = 1;
};

TcxValueTypeClass ValueTypeOfColumn(int column) {
  if (column == kDate) return ValueTypeOf<TcxDateTimeValueType>();
  if (column == kCountry) return ValueTypeOf<TcxStringValueType>();
  return ValueTypeOf<TcxIntegerValueType>();
}

void AddOrderColumns(TcxGridTableView& view) {
  for (int column = 0; column < kColumnCount; ++column) {
    view.CreateColumn()->GetDataBinding()->SetValueTypeClass(ValueTypeOfColumn(column));
  }
}

// The same orders in a data controller that no view shows.
class OrderTable : public TcxDataController {
  TROVANA_CLASS(OrderTable, TcxDataController)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    for (int column = 0; column < kColumnCount; ++column) {
      FItems[column] = New<TComponent>(nullptr);
      AddItem(FItems[column].get());
      ChangeValueTypeClass(column, ValueTypeOfColumn(column));
    }
  }

  TObject* GetItem(int itemIndex) const override { return FItems[itemIndex].get(); }

 private:
  std::array<Owned<TComponent>, kColumnCount> FItems;
};

TROVANA_DEFINE_CLASS(OrderTable)

void FillOrders(TcxCustomDataController& data) {
  const TDateTime firstDay = EncodeDate(2020, 1, 1);
  Dice dice;
  UpdateLock lock(data);
  data.SetRecordCount(kOrderCount);
  for (int record = 0; record < kOrderCount; ++record) {
    data.SetValue(record, kNumber, Variant(dice.Next(kOrderCount)));
    data.SetValue(record, kDate, Variant::Date(firstDay + dice.Next(kDayCount)));
    data.SetValue(record, kCountry,
                  Variant(L"Country " + std::to_wstring(dice.Next(kCountryCount))));
    data.SetValue(record, kAmount, Variant(dice.Next(10'000)));
  }
}

// Orders grouped by country and sorted by date, then number, both descending.
void GroupAndSort(TcxGridTableView& view) {
  view.BeginUpdate();
  view.GetColumn(kCountry)->SetGroupIndex(0);
  view.GetColumn(kDate)->SetSortOrder(soDescending);
  view.GetColumn(kNumber)->SetSortOrder(soDescending);
  view.EndUpdate();
}

// A shown form with a grid whose level shows the orders and has a detail level of its own.
class OrdersForm {
 public:
  OrdersForm() : FForm(New<TForm>(nullptr)) {
    FForm->SetBounds(0, 0, 640, 480);
    FGrid = NewIn<TcxGrid>(FForm.get());
    FGrid->SetAlign(alClient);
    FGrid->SetParent(FForm.get());
    FOrders = AddView(*FGrid->GetRootLevel());
    AddView(*FOrders->GetLevel());
  }

  TcxGrid& Grid() const { return *FGrid; }
  TcxGridTableView& Orders() const { return *FOrders; }

  void Show() {
    FForm->Show();
    Application().ProcessMessages();
  }

 private:
  TcxGridTableView* AddView(TcxGridLevel& parent) {
    auto* view = NewIn<TcxGridTableView>(FForm.get());
    FGrid->AddView(view);
    AddOrderColumns(*view);
    auto* level = NewIn<TcxGridLevel>(FForm.get());
    parent.AddChild(level);
    level->SetGridView(view);
    return view;
  }

  Owned<TForm> FForm;
  TcxGrid* FGrid = nullptr;
  TcxGridTableView* FOrders = nullptr;
};

// Freeing a shown grid whose orders are grouped and sorted costs little more than freeing the same
// orders in a view that no grid shows: nothing is sorted or grouped again on the way out.
TROVANA_BENCHMARK(FreeGroupedGrid) {
  std::unique_ptr<OrdersForm> form;
  const bench::Work freeingGrid{[&] { form->Grid().Free(); },
                                [&] {
                                  form.reset();
                                  form = std::make_unique<OrdersForm>();
                                  FillOrders(*form->Orders().GetDataController());
                                  GroupAndSort(form->Orders());
                                  form->Show();
                                }};
  Owned<TcxGridTableView> unshown;
  const bench::Work freeingView{[&] { unshown.reset(); },
                                [&] {
                                  unshown = New<TcxGridTableView>(nullptr);
                                  AddOrderColumns(*unshown);
                                  FillOrders(*unshown->GetDataController());
                                }};
  bench::Compare("grid.free-grouped", 3, freeingGrid, freeingView);
  form.reset();
}

// Sorting the grouped orders of a grid by date costs little more than the same sort in a data
// controller of no view.
TROVANA_BENCHMARK(SortGroupedGrid) {
  OrdersForm form;
  TcxGridTableView& shown = form.Orders();
  FillOrders(*shown.GetDataController());
  shown.GetColumn(kCountry)->SetGroupIndex(0);
  form.Show();
  TcxGridColumn& date = *shown.GetColumn(kDate);
  const bench::Work sortingByDate{[&] { date.SetSortOrder(soAscending); },
                                  [&] { date.SetSortOrder(soNone); }};
  const Owned<OrderTable> table = New<OrderTable>(nullptr);
  FillOrders(*table);
  table->GetGroups().ChangeItemGroupIndex(kCountry, 0);
  const bench::Work sortingTable{[&] { table->SetItemSortOrder(kDate, soAscending); },
                                 [&] { table->ClearSorting(true); }};
  bench::Compare("grid.sort-grouped", 2, sortingByDate, sortingTable);
}

}  // namespace
}  // namespace trovana::ui
