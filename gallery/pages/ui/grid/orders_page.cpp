// The orders of a trading firm: a hundred thousand records made from a fixed seed, with typed
// columns edited in place, grouped by country with summaries, and each order opening onto its lines
// and its payments. The records are generated.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "gallery/catalog.h"
#include "gallery/pages/ui/editors/order_states.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/values/currency.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/editors-extra/lists/list_box.h"
#include "trovana/ui/editors-extra/spin/spin_properties.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_items.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/customization/popup_list_box.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/items/item_options.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/options/special_row_options.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_areas.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::gallery {
namespace {

using namespace ui;

constexpr int kMargin = 8;
constexpr int kLabelHeight = 22;
constexpr int kOrderCount = 100'000;
// The day of the newest orders, and the latest payment.
const TDateTime kLastOrderDay = EncodeDate(2026, 12, 28);

// The same orders at every start.
class TOrderDice {
 public:
  explicit TOrderDice(uint32_t seed) : FState(seed) {}
  // A number from 0 to count - 1.
  int Next(int count) {
    FState = FState * 1664525u + 1013904223u;
    return static_cast<int>((FState >> 8) % static_cast<uint32_t>(count));
  }

 private:
  uint32_t FState;
};

struct Customer {
  const wchar_t* Name;
  const wchar_t* Country;
};

constexpr Customer kCustomers[] = {
    {L"Alder & Finch", L"United Kingdom"},
    {L"Brightwater Foods", L"Ireland"},
    {L"Casa Montijo", L"Portugal"},
    {L"Delvaux Frères", L"Belgium"},
    {L"Eikenhof Handel", L"Netherlands"},
    {L"Fjordline Supply", L"Norway"},
    {L"Grünwald Markt", L"Germany"},
    {L"Hollis Provisions", L"United Kingdom"},
    {L"Isola Verde", L"Italy"},
    {L"Jansson Livs", L"Sweden"},
    {L"Korhonen Tukku", L"Finland"},
    {L"La Huerta Norte", L"Spain"},
    {L"Maison Aubert", L"France"},
    {L"Nordkap Import", L"Norway"},
    {L"Oakridge Pantry", L"Ireland"},
    {L"Pajari & Poika", L"Finland"},
    {L"Quinta do Vale", L"Portugal"},
    {L"Rheinufer Kontor", L"Germany"},
    {L"Sant'Elmo Alimentari", L"Italy"},
    {L"Tuinderij De Kas", L"Netherlands"},
    {L"Ulrika Delikatess", L"Sweden"},
    {L"Val d'Orge Épicerie", L"France"},
    {L"Westbrook Grocers", L"United Kingdom"},
    {L"Xanthe Trading", L"Belgium"},
    {L"Ybarra Ultramarinos", L"Spain"},
    {L"Zeeland Versmarkt", L"Netherlands"},
    {L"Aurora Kauppa", L"Finland"},
    {L"Bellwood Stores", L"United Kingdom"},
    {L"Costa Brava Mercat", L"Spain"},
    {L"Donau Feinkost", L"Germany"},
};

struct Product {
  const wchar_t* Name;
  int PriceCents;
};

constexpr Product kProducts[] = {
    {L"Arabica beans, 1 kg", 1890},  {L"Assam tea, 500 g", 940},
    {L"Basmati rice, 5 kg", 1275},   {L"Cane sugar, 1 kg", 310},
    {L"Dark chocolate, 100 g", 245}, {L"Dried apricots, 500 g", 560},
    {L"Durum pasta, 1 kg", 290},     {L"Extra virgin olive oil, 1 l", 1150},
    {L"Hazelnuts, 250 g", 485},      {L"Honey, 450 g", 720},
    {L"Maple syrup, 250 ml", 895},   {L"Oat flakes, 1 kg", 265},
    {L"Paprika, 100 g", 330},        {L"Pistachios, 250 g", 790},
    {L"Rolled cinnamon, 50 g", 415}, {L"Sea salt, 500 g", 199},
    {L"Sultanas, 500 g", 385},       {L"Sunflower seeds, 1 kg", 440},
    {L"Vanilla pods, 10 pcs", 2450}, {L"Wholemeal flour, 2 kg", 360},
};

constexpr int kShipped = 2;

const wchar_t* const kPaymentMethods[] = {L"Bank transfer", L"Card", L"Direct debit", L"Cheque"};

enum OrderColumn {
  kNumberColumn,
  kDateColumn,
  kCustomerColumn,
  kCountryColumn,
  kProductColumn,
  kQuantityColumn,
  kPriceColumn,
  kAmountColumn,
  kPaidColumn,
  kStateColumn,
};

Currency Cents(int64_t cents) { return Currency{cents * (Currency::kScale / 100)}; }

class TOrdersPage : public TCustomControl {
  TROVANA_CLASS(TOrdersPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TcxGrid& Grid() const { return *FGrid; }
  TcxGridTableView& Orders() const { return *FOrders; }

 private:
  TcxGridColumn& AddColumn(TcxGridTableView& view, const wchar_t* caption, int width,
                           TcxValueTypeClass valueType);
  void MakeOrders();
  TcxGridTableView& AddDetail(const wchar_t* caption);
  void MakeDetails();
  void GenerateOrders();
  void NewOrder(int recordIndex);
  void ComputeAmount(int recordIndex);
  void FillDetails(int recordIndex);
  TcxCustomDataController* DetailData(int recordIndex, const TcxGridLevel* level) const;

  TcxGrid* FGrid = nullptr;
  TcxGridTableView* FOrders = nullptr;
  // A handler may free a detail level; the others then move up among the orders' relations.
  Link<TcxGridLevel> FLinesLevel;
  Link<TcxGridLevel> FPaymentsLevel;
  TImageList* FStateImages = nullptr;
  int FLastNumber = 0;
};

TROVANA_DEFINE_CLASS(TOrdersPage)

void TOrdersPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBorderWidth(kMargin);
  auto* label = NewIn<TLabel>(this);
  label->SetCaption(
      L"Orders of Harbourline Trading: 100,000 generated records. Drag a column header into the "
      L"box above the columns to group by it; open an order to see its lines and payments.");
  label->SetAutoSize(false);
  label->SetLayout(tlCenter);
  label->SetHeight(kLabelHeight);
  label->SetAlign(alTop);
  label->SetParent(this);
  FGrid = NewIn<TcxGrid>(this);
  FGrid->SetAlign(alClient);
  FGrid->SetParent(this);
  FStateImages = OrderStateImages(this);
  MakeOrders();
  MakeDetails();
  GenerateOrders();
}

TcxGridColumn& TOrdersPage::AddColumn(TcxGridTableView& view, const wchar_t* caption, int width,
                                      TcxValueTypeClass valueType) {
  TcxGridColumn* column = view.CreateColumn();
  column->SetCaption(caption);
  column->SetWidth(width);
  column->GetDataBinding()->SetValueTypeClass(valueType);
  return *column;
}

// A combo box whose list holds the given texts.
template <class Entry, size_t Count, class Text>
void ChooseFrom(TcxGridColumn& column, const Entry (&entries)[Count], Text text) {
  column.SetPropertiesClass(ClassOf<TcxComboBoxProperties>());
  auto* combo = As<TcxComboBoxProperties>(column.GetProperties());
  combo->SetSorted(true);
  combo->SetDropDownRows(12);
  for (const Entry& entry : entries) {
    if (combo->GetItems().IndexOf(text(entry)) < 0) combo->GetItems().Add(text(entry));
  }
}

void TOrdersPage::MakeOrders() {
  FOrders = NewIn<TcxGridTableView>(this);
  FGrid->AddView(FOrders);
  auto* level = NewIn<TcxGridLevel>(this);
  FGrid->GetRootLevel()->AddChild(level);
  level->SetGridView(FOrders);
  level->GetOptions()->SetDetailTabsPosition(dtpTop);

  TcxGridTableView& view = *FOrders;
  view.BeginUpdate();
  TcxGridTableOptionsView* options = view.GetOptionsView();
  options->SetIndicator(true);
  options->SetGroupByBox(true);
  options->SetFooter(true);
  options->SetNavigator(true);
  options->SetShowColumnFilterButtons(sfbAlways);
  options->SetColumnAutoWidth(true);
  view.GetOptionsCustomize()->SetColumnsQuickCustomization(true);
  view.GetOptionsCustomize()->SetColumnHidingOnGrouping(true);
  view.GetFilterBox()->SetVisible(fvAlways);
  view.GetFilterRow()->SetVisible(true);
  view.GetNewItemRow()->SetVisible(true);

  TcxGridColumn& number = AddColumn(view, L"Order", 70, ValueTypeOf<TcxIntegerValueType>());
  number.GetOptions()->SetEditing(false);
  number.GetSummary()->SetFooterKind(skCount);
  number.GetSummary()->SetFooterFormat(L"0 orders");
  number.GetSummary()->SetGroupKind(skCount);
  number.GetSummary()->SetGroupFormat(L"0 orders");
  AddColumn(view, L"Date", 86, ValueTypeOf<TcxDateTimeValueType>());
  ChooseFrom(AddColumn(view, L"Customer", 140, ValueTypeOf<TcxStringValueType>()), kCustomers,
             [](const Customer& customer) { return customer.Name; });
  TcxGridColumn& country = AddColumn(view, L"Country", 110, ValueTypeOf<TcxStringValueType>());
  ChooseFrom(country, kCustomers, [](const Customer& customer) { return customer.Country; });
  As<TcxComboBoxProperties>(country.GetProperties())->SetDropDownListStyle(lsFixedList);
  TcxGridColumn& product = AddColumn(view, L"Product", 160, ValueTypeOf<TcxStringValueType>());
  ChooseFrom(product, kProducts, [](const Product& entry) { return entry.Name; });
  As<TcxComboBoxProperties>(product.GetProperties())->SetDropDownListStyle(lsFixedList);
  TcxGridColumn& quantity = AddColumn(view, L"Quantity", 72, ValueTypeOf<TcxIntegerValueType>());
  quantity.SetPropertiesClass(ClassOf<TcxSpinEditProperties>());
  auto* spin = As<TcxSpinEditProperties>(quantity.GetProperties());
  spin->SetMinValue(1);
  spin->SetMaxValue(9999);
  spin->SetValueType(vtInt);
  AddColumn(view, L"Unit price", 76, ValueTypeOf<TcxCurrencyValueType>());
  TcxGridColumn& amount = AddColumn(view, L"Amount", 90, ValueTypeOf<TcxCurrencyValueType>());
  amount.GetOptions()->SetEditing(false);
  amount.GetSummary()->SetFooterKind(skSum);
  amount.GetSummary()->SetGroupKind(skSum);
  amount.GetSummary()->SetGroupFormat(L"$,0.00");
  amount.GetSummary()->SetFooterFormat(L"$,0.00");
  AddColumn(view, L"Paid", 52, ValueTypeOf<TcxBooleanValueType>());
  TcxGridColumn& state = AddColumn(view, L"State", 84, ValueTypeOf<TcxIntegerValueType>());
  state.SetPropertiesClass(ClassOf<TcxImageComboBoxProperties>());
  auto* states = As<TcxImageComboBoxProperties>(state.GetProperties());
  states->SetImages(FStateImages);
  for (int index = 0; index < static_cast<int>(std::size(kOrderStates)); ++index) {
    TcxImageComboBoxItem& item = *states->GetItems()->Add();
    item.SetValue(index);
    item.SetDescription(kOrderStates[index].Name);
    item.SetImageIndex(index);
  }
  country.SetGroupIndex(0);
  country.SetVisible(false);
  view.GetColumn(kDateColumn)->SetSortOrder(soDescending);
  number.SetSortOrder(soDescending);
  view.EndUpdate();

  TcxGridDataController* data = view.GetDataController();
  data->OnNewRecord = [this](TcxCustomDataController*, int record) { NewOrder(record); };
  data->OnRecordChanged = [this](TcxCustomDataController*, int record, int item) {
    if (item == kQuantityColumn || item == kPriceColumn) ComputeAmount(record);
  };
  data->OnDetailExpanded = [this](TcxCustomDataController*, int record) { FillDetails(record); };
}

TcxGridTableView& TOrdersPage::AddDetail(const wchar_t* caption) {
  auto* detail = NewIn<TcxGridTableView>(this);
  FGrid->AddView(detail);
  detail->GetOptionsView()->SetGroupByBox(false);
  detail->GetOptionsView()->SetFooter(true);
  detail->GetOptionsView()->SetColumnAutoWidth(true);
  auto* level = NewIn<TcxGridLevel>(this);
  FOrders->GetLevel()->AddChild(level);
  level->SetCaption(caption);
  level->SetGridView(detail);
  return *detail;
}

void TOrdersPage::MakeDetails() {
  TcxGridTableView& lines = AddDetail(L"Lines");
  FLinesLevel = lines.GetLevel();
  AddColumn(lines, L"Line", 40, ValueTypeOf<TcxIntegerValueType>());
  AddColumn(lines, L"Lot", 90, ValueTypeOf<TcxStringValueType>());
  AddColumn(lines, L"Product", 170, ValueTypeOf<TcxStringValueType>());
  AddColumn(lines, L"Quantity", 64, ValueTypeOf<TcxIntegerValueType>())
      .GetSummary()
      ->SetFooterKind(skSum);
  AddColumn(lines, L"Amount", 90, ValueTypeOf<TcxCurrencyValueType>())
      .GetSummary()
      ->SetFooterKind(skSum);

  TcxGridTableView& payments = AddDetail(L"Payments");
  FPaymentsLevel = payments.GetLevel();
  AddColumn(payments, L"Date", 86, ValueTypeOf<TcxDateTimeValueType>());
  AddColumn(payments, L"Method", 120, ValueTypeOf<TcxStringValueType>());
  AddColumn(payments, L"Reference", 110, ValueTypeOf<TcxStringValueType>());
  AddColumn(payments, L"Amount", 90, ValueTypeOf<TcxCurrencyValueType>())
      .GetSummary()
      ->SetFooterKind(skSum);
}

void TOrdersPage::GenerateOrders() {
  TOrderDice dice(20260401);
  TcxGridDataController* data = FOrders->GetDataController();
  const TDateTime first = EncodeDate(2024, 1, 1);
  const int days = static_cast<int>(kLastOrderDay - first);
  FOrders->BeginUpdate();
  for (int index = 0; index < kOrderCount; ++index) {
    const Customer& customer = kCustomers[dice.Next(std::size(kCustomers))];
    const Product& product = kProducts[dice.Next(std::size(kProducts))];
    const int quantity = 1 + dice.Next(6) * dice.Next(20) + dice.Next(5);
    const int state = index > kOrderCount - 600 ? dice.Next(2) : (dice.Next(25) == 0 ? 3 : 2);
    const bool paid = state == kShipped ? dice.Next(12) != 0 : dice.Next(5) == 0;
    const int record = data->AppendRecord();
    FLastNumber = 240001 + index;
    data->SetValue(record, kNumberColumn, Variant(FLastNumber));
    data->SetValue(record, kDateColumn,
                   Variant::Date(first + static_cast<int64_t>(index + 1) * days / kOrderCount));
    data->SetValue(record, kCustomerColumn, Variant(customer.Name));
    data->SetValue(record, kCountryColumn, Variant(customer.Country));
    data->SetValue(record, kProductColumn, Variant(product.Name));
    data->SetValue(record, kQuantityColumn, Variant(quantity));
    data->SetValue(record, kPriceColumn, Variant(Cents(product.PriceCents)));
    data->SetValue(record, kAmountColumn,
                   Variant(Cents(static_cast<int64_t>(product.PriceCents) * quantity)));
    data->SetValue(record, kPaidColumn, Variant(paid));
    data->SetValue(record, kStateColumn, Variant(state));
  }
  FOrders->EndUpdate();
  // The first country's orders are open, newest first.
  FOrders->GetViewData()->RecordAt(0)->ChangeExpanded(true);
}

// An order typed into the new-item row gets the next number, today's date and the state "New".
void TOrdersPage::NewOrder(int recordIndex) {
  TcxGridDataController* data = FOrders->GetDataController();
  data->SetValue(recordIndex, kNumberColumn, Variant(++FLastNumber));
  data->SetValue(recordIndex, kDateColumn, Variant::Date(Today()));
  data->SetValue(recordIndex, kQuantityColumn, Variant(1));
  data->SetValue(recordIndex, kPaidColumn, Variant(false));
  data->SetValue(recordIndex, kStateColumn, Variant(0));
}

// The amount is read-only: it is the quantity at the unit price, blank while either is.
void TOrdersPage::ComputeAmount(int recordIndex) {
  TcxGridDataController* data = FOrders->GetDataController();
  const Variant quantity = data->GetValue(recordIndex, kQuantityColumn);
  const Variant price = data->GetValue(recordIndex, kPriceColumn);
  data->SetValue(recordIndex, kAmountColumn,
                 quantity.IsNullOrEmpty() || price.IsNullOrEmpty()
                     ? Variant::Null()
                     : Variant(Currency{price.ToCurrency().Scaled * quantity.ToInteger()}));
}

// The data of an order's detail at a level; none once the level has gone.
TcxCustomDataController* TOrdersPage::DetailData(int recordIndex, const TcxGridLevel* level) const {
  TcxGridDataController* data = FOrders->GetDataController();
  const TcxCustomDataRelationList& relations = data->GetRelations();
  for (int index = 0; level && index < relations.GetCount(); ++index) {
    if (relations.GetRelation(index)->GetItem() == level) {
      return data->GetDetailDataController(recordIndex, index);
    }
  }
  return nullptr;
}

// The lines split the order's quantity into lots; the payments pay it off, wholly once it is paid.
void TOrdersPage::FillDetails(int recordIndex) {
  // The layout at the end of the lines' update raises handlers, which may free the grid and the
  // orders with it.
  const Link<TcxGridTableView> orders(FOrders);
  TcxGridDataController* data = FOrders->GetDataController();
  const Variant number = data->GetValue(recordIndex, kNumberColumn);
  if (number.IsNull() || number.IsEmpty()) return;
  TOrderDice dice(static_cast<uint32_t>(number.ToInteger()));
  const int quantity = static_cast<int>(data->GetValue(recordIndex, kQuantityColumn).ToInteger());
  const Currency price = data->GetValue(recordIndex, kPriceColumn).ToCurrency();
  const Currency amount = data->GetValue(recordIndex, kAmountColumn).ToCurrency();
  const TDateTime date = data->GetValue(recordIndex, kDateColumn).ToDateTime();

  if (auto* lines = DetailData(recordIndex, FLinesLevel); lines && lines->GetRecordCount() == 0) {
    lines->BeginUpdate();
    int left = quantity;
    for (int line = 1; left > 0; ++line) {
      const int taken = left > 3 && dice.Next(3) == 0 ? 1 + dice.Next(left - 1) : left;
      left -= taken;
      const int record = lines->AppendRecord();
      lines->SetValue(record, 0, Variant(line));
      lines->SetValue(record, 1, Variant(L"L" + std::to_wstring(20000 + dice.Next(80000))));
      lines->SetValue(record, 2, data->GetValue(recordIndex, kProductColumn));
      lines->SetValue(record, 3, Variant(taken));
      lines->SetValue(record, 4, Variant(Currency{price.Scaled * taken}));
    }
    lines->EndUpdate();
  }
  if (!orders) return;
  if (auto* payments = DetailData(recordIndex, FPaymentsLevel);
      payments && payments->GetRecordCount() == 0) {
    const bool paid = data->GetValue(recordIndex, kPaidColumn).ToBoolean();
    payments->BeginUpdate();
    const int parts = paid ? 1 + dice.Next(2) : dice.Next(2);
    int64_t left = amount.Scaled;
    for (int part = 0; part < parts; ++part) {
      const bool last = paid && part == parts - 1;
      const int64_t paidNow = last ? left : left / 100 * (30 + dice.Next(30));
      left -= paidNow;
      const int record = payments->AppendRecord();
      const TDateTime paidOn = date + 3 + part * 14 + dice.Next(10);
      payments->SetValue(record, 0, Variant::Date(std::min(paidOn, kLastOrderDay)));
      payments->SetValue(record, 1,
                         Variant(kPaymentMethods[dice.Next(std::size(kPaymentMethods))]));
      payments->SetValue(
          record, 2,
          Variant(L"P-" + std::to_wstring(number.ToInteger()) + L"-" + std::to_wstring(part + 1)));
      payments->SetValue(record, 3, Variant(Currency{paidNow}));
    }
    payments->EndUpdate();
  }
}

TcxGridTableView& OrdersOf(TWinControl& page) { return As<TOrdersPage>(&page)->Orders(); }

TcxGridColumnHeaderViewInfo* HeaderOf(TcxGridTableView& view, int columnIndex) {
  return view.GetViewInfo()->GetHeaderViewInfo()->GetItem(
      view.GetColumn(columnIndex)->GetVisibleIndex());
}

// Drops down the filter list of a column, as a click on its header's filter button does.
void DropDownColumnFilter(TcxGridTableView& view, int columnIndex) {
  TcxGridColumnHeaderViewInfo* header = HeaderOf(view, columnIndex);
  for (int index = 0; index < header->GetAreaViewInfoCount(); ++index) {
    if (auto* button = dynamic_cast<TcxGridColumnHeaderFilterButtonViewInfo*>(
            header->GetAreaViewInfo(index))) {
      button->DropDown();
      return;
    }
  }
}

// Orders of more than forty pieces that are not yet paid.
void FilterLargeUnpaidOrders(TcxGridTableView& view) {
  TcxDataFilterCriteria& filter = view.GetDataController()->GetFilter();
  filter.BeginUpdate();
  filter.Clear();
  view.GetColumn(kQuantityColumn)
      ->GetDataBinding()
      ->AddFilterCondition(nullptr, okGreater, Variant(40), L"40");
  view.GetColumn(kPaidColumn)
      ->GetDataBinding()
      ->AddFilterCondition(nullptr, okEqual, Variant(false), L"Unchecked");
  filter.SetActive(true);
  filter.EndUpdate();
}

void OpenStateFilter(TWinControl& page) { DropDownColumnFilter(OrdersOf(page), kStateColumn); }

// Ticks that wait for the popup's button: two states ticked, "Apply Filter" not yet clicked.
void TickStatesForTheApplyButton(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  view.GetFiltering()->GetColumnPopup()->SetApplyMultiSelectChanges(fpacOnButtonClick);
  DropDownColumnFilter(view, kStateColumn);
  TcxGridPopupListBox& list = *view.GetController()->GetFilterPopup()->GetListBox();
  TWinControl& inner = *list.GetInnerListBox();
  // Clicked as a user clicks them, each on its text.
  for (const int state : {0, 3}) {
    const int entry = list.GetItems().IndexOf(kOrderStates[state].Name);
    if (entry == -1) continue;
    const TPoint point = list.ItemRect(entry).Center() - inner.GetBoundsRect().TopLeft();
    const LPARAM at = MAKELPARAM(point.X, point.Y);
    ::SendMessageW(inner.GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(inner.GetHandle(), WM_LBUTTONUP, 0, at);
  }
}

void OpenCustomFilterDialog(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  FilterLargeUnpaidOrders(view);
  view.GetFiltering()->ShowFilterDialog(view.GetColumn(kQuantityColumn));
}

void OpenFilterBuilder(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  FilterLargeUnpaidOrders(view);
  view.GetFiltering()->ShowFilterDialog(nullptr);
}

// Two filters used one after the other; the earlier one is offered in the filter box's list.
void OpenEarlierFilters(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  TcxDataFilterCriteria& filter = view.GetDataController()->GetFilter();
  for (int state : {3, 0}) {
    filter.Clear();
    view.GetColumn(kStateColumn)
        ->GetDataBinding()
        ->AddFilterCondition(nullptr, okEqual, Variant(state), kOrderStates[state].Name);
    filter.SetActive(true);
    view.GetFiltering()->AddFilterToMRUItems();
  }
  FilterLargeUnpaidOrders(view);
  view.GetFiltering()->AddFilterToMRUItems();
  TcxGridFilterViewInfo* box = view.GetViewInfo()->GetFilterViewInfo();
  box->GetButtonsViewInfo()->GetDropDownButtonViewInfo()->DropDown();
}

void OpenQuickCustomization(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  view.GetColumn(kPriceColumn)->SetVisible(false);
  TcxGridIndicatorViewInfo& indicator = *view.GetViewInfo()->GetIndicatorViewInfo();
  for (int index = 0; index < indicator.GetItemCount(); ++index) {
    if (auto* button =
            dynamic_cast<TcxGridIndicatorHeaderItemViewInfo*>(indicator.GetItem(index))) {
      button->DropDown();
      return;
    }
  }
}

void OpenCustomizationForm(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  view.GetColumn(kPriceColumn)->SetVisible(false);
  view.GetColumn(kPaidColumn)->SetVisible(false);
  view.GetController()->SetCustomization(true);
}

// The first order of the first country, opened on its lines.
void OpenOrderDetails(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  view.GetViewData()->RecordAt(1)->ChangeExpanded(true);
}

void OpenOrderPayments(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  TcxGridDataController* data = view.GetDataController();
  const int row = 3;
  view.GetViewData()->RecordAt(row)->ChangeExpanded(true);
  data->SetDetailActiveRelationIndex(view.GetViewData()->RecordAt(row)->GetRecordIndex(), 1);
}

// The Customer header held by the mouse over the group-by box, after the country: the button is
// pressed on the header and the mouse moved in steps, and the scene ends before it is released.
void DragCustomerHeader(TWinControl& page) {
  TcxGridTableView& view = OrdersOf(page);
  TcxGridSite& site = *view.GetSite();
  const TRect header = HeaderOf(view, kCustomerColumn)->Bounds;
  const TRect country = view.GetViewInfo()->GetGroupByBoxViewInfo()->GetItem(0)->Bounds;
  const TPoint from = header.Center();
  const TPoint to{country.Right + 60, country.Top + country.Height() / 2};
  const auto at = [](TPoint point) { return MAKELPARAM(point.X, point.Y); };
  ::SendMessageW(site.GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, at(from));
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps + 1; ++step) {
    // The last step is taken twice: the drop place follows the mouse once it rests.
    const int done = std::min(step, kSteps);
    const TPoint point{from.X + (to.X - from.X) * done / kSteps,
                       from.Y + (to.Y - from.Y) * done / kSteps};
    ::SetCursorPos(site.ClientToScreen(point).X, site.ClientToScreen(point).Y);
    ::SendMessageW(site.GetHandle(), WM_MOUSEMOVE, MK_LBUTTON, at(point));
  }
}

const Registration kPage(Page{
    .Title = L"Orders",
    .Order = 83,
    .Create = MakePage<TOrdersPage>,
    .FollowsLook = true,
    .Scenes = {{L"state filter drop-down", OpenStateFilter},
               {L"states ticked for apply filter", TickStatesForTheApplyButton},
               {L"custom filter dialog", OpenCustomFilterDialog},
               {L"filter builder", OpenFilterBuilder},
               {L"earlier filters", OpenEarlierFilters},
               {L"quick customization", OpenQuickCustomization},
               {L"customization form", OpenCustomizationForm},
               {L"customer header dragged", DragCustomerHeader},
               {L"order lines", OpenOrderDetails},
               {L"order payments", OpenOrderPayments}}});

}  // namespace
}  // namespace trovana::gallery
