// The gallery's orders: a hundred thousand generated records, filtered, stored, grouped and
// customized the way a user does it, with the mouse and the keyboard.
#include <windows.h>

#include <chrono>
#include <string>

#include "gallery/catalog.h"
#include "tests/support/dialogs.h"
#include "tests/support/input.h"
#include "tests/support/window_test.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/editors-extra/lists/check_list_box.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/customization/column_customization.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/customization/popup_list_box.h"
#include "trovana/ui/grid/customization/table_customization_form.h"
#include "trovana/ui/grid/filter/filter_control.h"
#include "trovana/ui/grid/filter/filter_control_dialog.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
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
using namespace test;

class OrdersPageTest : public WindowTest {
 protected:
  void SetUp() override { TfmFilterControlDialog::LastBounds() = TRect(-1, -1, -1, -1); }
  void TearDown() override { TfmFilterControlDialog::LastBounds() = TRect(-1, -1, -1, -1); }

  TWinControl& Page() {
    if (!FPage) {
      Form().SetClientSize(kPageSize);
      FPage = GetCatalog().FindPage(L"Orders").Create(&Form());
      FPage->SetAlign(alClient);
      FPage->SetParent(&Form());
      Settle();
    }
    return *FPage;
  }
  TcxGrid& Grid() {
    for (int index = 0; index < Page().GetControlCount(); ++index) {
      if (auto* grid = dynamic_cast<TcxGrid*>(Page().GetControl(index))) return *grid;
    }
    throw std::runtime_error("the page has no grid");
  }
  TcxGridTableView& View() {
    return *As<TcxGridTableView>(Grid().GetRootLevel()->GetChild(0)->GetGridView());
  }
  TcxGridTableViewInfo& ViewInfo() { return *View().GetViewInfo(); }
  TcxGridDataController& Data() { return *View().GetDataController(); }
  TcxGridColumn& Column(std::wstring_view caption) {
    for (int index = 0; index < View().GetColumnCount(); ++index) {
      if (View().GetColumn(index)->GetCaption() == caption) return *View().GetColumn(index);
    }
    throw std::runtime_error("no such column");
  }
  void Settle() {
    Pump();
    if (FPage) View().GetSite()->Update();
  }
  TPoint OnSite(TPoint point) { return At(*View().GetSite(), point); }

  // The orders that pass the filter, as the footer counts them.
  int ShownOrders() {
    Settle();
    return Data().GetSummary().GetFooterValue(0).ToInteger();
  }
  // The orders whose state is that, counted from the records themselves.
  int OrdersInState(int state) {
    const int column = Column(L"State").GetIndex();
    int count = 0;
    for (int record = 0; record < Data().GetRecordCount(); ++record) {
      count += Data().GetValue(record, column).ToInteger() == state;
    }
    return count;
  }

  TcxGridColumnHeaderViewInfo& HeaderOf(TcxGridColumn& column) {
    return *ViewInfo().GetHeaderViewInfo()->GetItem(column.GetVisibleIndex());
  }
  TRect FilterButtonOf(TcxGridColumn& column) {
    TcxGridColumnHeaderViewInfo& header = HeaderOf(column);
    for (int index = 0; index < header.GetAreaViewInfoCount(); ++index) {
      if (auto* button = dynamic_cast<TcxGridColumnHeaderFilterButtonViewInfo*>(
              header.GetAreaViewInfo(index))) {
        return button->Bounds;
      }
    }
    ADD_FAILURE() << "no filter button";
    return {};
  }
  template <class Button>
  TRect FilterBoxButton() {
    TcxGridFilterButtonsViewInfo& buttons = *ViewInfo().GetFilterViewInfo()->GetButtonsViewInfo();
    for (int index = 0; index < buttons.GetCount(); ++index) {
      if (auto* button = dynamic_cast<Button*>(buttons.GetItem(index))) return button->Bounds;
    }
    ADD_FAILURE() << "no such button in the filter box";
    return {};
  }

  // Drops down the column's filter list, clicks the entry and closes the list by clicking beside.
  void TickInFilterList(TcxGridColumn& column, const std::wstring& entry) {
    Click(OnSite(FilterButtonOf(column).Center()));
    TcxGridFilterPopup& popup = *View().GetController()->GetFilterPopup();
    ASSERT_TRUE(WaitUntil([&] { return popup.GetVisible(); }));
    TcxGridPopupListBox& list = *popup.GetListBox();
    const int index = list.GetItems().IndexOf(entry);
    ASSERT_NE(index, -1) << testing::PrintToString(entry);
    Click(At(*list.GetInnerListBox(),
             list.ItemRect(index).Center() - list.GetInnerListBox()->GetBoundsRect().TopLeft()));
    Click(At(Page(), {Page().GetWidth() / 2, 4}));
    ASSERT_TRUE(WaitUntil([&] { return !popup.GetVisible(); }));
  }

 private:
  TWinControl* FPage = nullptr;
};

TEST_F(OrdersPageTest, AHundredThousandTypedOrdersAreMadeAndShownQuickly) {
  const auto start = std::chrono::steady_clock::now();
  Page();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  EXPECT_LT(taken.count(), 20.0) << "seconds to make and show the page";
  ASSERT_EQ(Data().GetRecordCount(), 100'000);
  EXPECT_EQ(ShownOrders(), 100'000);
  EXPECT_EQ(Column(L"Country").GetGroupIndex(), 0);
  EXPECT_FALSE(Column(L"Country").GetVisible());

  const struct {
    const wchar_t* Caption;
    TcxValueTypeClass Type;
  } columns[] = {
      {L"Order", ValueTypeOf<TcxIntegerValueType>()},
      {L"Date", ValueTypeOf<TcxDateTimeValueType>()},
      {L"Quantity", ValueTypeOf<TcxIntegerValueType>()},
      {L"Unit price", ValueTypeOf<TcxCurrencyValueType>()},
      {L"Amount", ValueTypeOf<TcxCurrencyValueType>()},
      {L"Paid", ValueTypeOf<TcxBooleanValueType>()},
      {L"State", ValueTypeOf<TcxIntegerValueType>()},
  };
  for (const auto& [caption, type] : columns) {
    EXPECT_EQ(Column(caption).GetDataBinding()->GetValueTypeClass(), type)
        << testing::PrintToString(std::wstring(caption));
  }
  // Each amount is its quantity at its unit price, and the orders of every state occur.
  const int quantity = Column(L"Quantity").GetIndex();
  const int price = Column(L"Unit price").GetIndex();
  const int amount = Column(L"Amount").GetIndex();
  for (int record = 0; record < Data().GetRecordCount(); record += 997) {
    EXPECT_EQ(Data().GetValue(record, amount).ToCurrency().Scaled,
              Data().GetValue(record, price).ToCurrency().Scaled *
                  Data().GetValue(record, quantity).ToInteger())
        << record;
  }
  for (int state = 0; state < 4; ++state) EXPECT_GT(OrdersInState(state), 0) << state;
}

TEST_F(OrdersPageTest, AUserFiltersStoresAndReusesFiltersThenGroupsAndHidesColumns) {
  Page();
  const int onHold = OrdersInState(3);
  const int fresh = OrdersInState(0);

  // A value ticked in the State column's drop-down filters at once.
  TickInFilterList(Column(L"State"), L"On hold");
  EXPECT_EQ(ShownOrders(), onHold);

  // The filter builder saves it to a file; cleared, it comes back from that file.
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring file = std::wstring(folder) + L"orders-on-hold.flt";
  ::DeleteFileW(file.c_str());
  {
    ModalFormAnswer builder([&](TCustomForm& form) {
      auto& dialog = static_cast<TfmFilterControlDialog&>(form);
      EXPECT_EQ(dialog.GetFilterControl()->GetRowCount(), 2) << "the group and the condition";
      {
        const SystemDialogAnswer save([&](HWND) { Type(file + L"\n"); });
        Click(dialog.GetButton(L"btSave"));
      }
      Click(dialog.GetButton(L"btCancel"));
    });
    Click(OnSite(FilterBoxButton<TcxGridFilterCustomizeButtonViewInfo>().Center()));
  }
  ASSERT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
  Click(OnSite(FilterBoxButton<TcxGridFilterCloseButtonViewInfo>().Center()));
  EXPECT_EQ(ShownOrders(), 100'000);
  {
    ModalFormAnswer builder([&](TCustomForm& form) {
      auto& dialog = static_cast<TfmFilterControlDialog&>(form);
      EXPECT_EQ(dialog.GetFilterControl()->GetRowCount(), 1) << "no condition";
      {
        const SystemDialogAnswer open([&](HWND) { Type(file + L"\n"); });
        Click(dialog.GetButton(L"btOpen"));
      }
      EXPECT_EQ(dialog.GetFilterControl()->GetRowCount(), 2);
      Click(dialog.GetButton(L"btOk"));
    });
    Click(OnSite(FilterBoxButton<TcxGridFilterCustomizeButtonViewInfo>().Center()));
  }
  EXPECT_EQ(ShownOrders(), onHold);
  ::DeleteFileW(file.c_str());

  // Another filter; the earlier one is picked again from the filter box's list.
  Click(OnSite(FilterBoxButton<TcxGridFilterCloseButtonViewInfo>().Center()));
  TickInFilterList(Column(L"State"), L"New");
  ASSERT_EQ(ShownOrders(), fresh);
  Click(OnSite(FilterBoxButton<TcxGridFilterDropDownButtonViewInfo>().Center()));
  TcxGridFilterMRUItemsPopup& earlier = *View().GetController()->GetFilterMRUItemsPopup();
  ASSERT_TRUE(WaitUntil([&] { return earlier.GetVisible(); }));
  TcxGridPopupListBox& list = *earlier.GetListBox();
  int entry = -1;
  for (int index = 0; index < list.GetCount(); ++index) {
    const std::wstring text = list.GetItems().Get(index);
    EXPECT_EQ(text.find(L"New"), std::wstring::npos) << "the current filter is not offered";
    if (text.find(L"On hold") != std::wstring::npos) entry = index;
  }
  ASSERT_NE(entry, -1);
  Click(At(*list.GetInnerListBox(),
           list.ItemRect(entry).Center() - list.GetInnerListBox()->GetBoundsRect().TopLeft()));
  EXPECT_EQ(ShownOrders(), onHold);

  // A header dragged into the group-by box groups by its column, after the country.
  TcxGridColumn& customer = Column(L"Customer");
  const TRect country = ViewInfo().GetGroupByBoxViewInfo()->GetItem(0)->Bounds;
  Drag(OnSite(HeaderOf(customer).Bounds.Center()),
       OnSite({country.Right + 40, country.Top + country.Height() / 2}));
  Settle();
  EXPECT_EQ(View().GetGroupedColumnCount(), 2);
  EXPECT_EQ(customer.GetGroupIndex(), 1);
  EXPECT_FALSE(customer.GetVisible()) << "hidden while it groups";
  EXPECT_EQ(ShownOrders(), onHold);

  // The indicator's header button lists the columns; unticking one hides it.
  TcxGridIndicatorViewInfo& indicator = *ViewInfo().GetIndicatorViewInfo();
  TRect button;
  for (int index = 0; index < indicator.GetItemCount(); ++index) {
    if (dynamic_cast<TcxGridIndicatorHeaderItemViewInfo*>(indicator.GetItem(index)))
      button = indicator.GetItem(index)->Bounds;
  }
  ASSERT_FALSE(button.IsEmpty());
  Click(OnSite(button.Center()));
  TcxCustomGridItemsCustomizationPopup& columns =
      *View().GetController()->GetItemsCustomizationPopup();
  ASSERT_TRUE(WaitUntil([&] { return columns.GetVisible(); }));
  TcxCustomInnerCheckListBox& inner = *columns.GetCheckList()->GetInnerCheckListBox();
  const int price = columns.GetCheckList()->GetItems().IndexOf(L"Unit price");
  ASSERT_NE(price, -1);
  const TRect priceEntry = inner.ItemRect(price);
  Click(At(inner, {priceEntry.Left + priceEntry.Height() / 2, priceEntry.Center().Y}));
  EXPECT_FALSE(Column(L"Unit price").GetVisible());
  EXPECT_TRUE(Column(L"Amount").GetVisible());
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(columns.GetVisible());
}

TEST_F(OrdersPageTest, AUserMovesHidesAndShowsColumnsByDragging) {
  Page();
  TcxGridColumn& date = Column(L"Date");
  TcxGridColumn& quantity = Column(L"Quantity");
  TcxGridColumn& paid = Column(L"Paid");
  const auto middle = [](const TRect& rect) { return TPoint(rect.Left + 8, rect.Center().Y); };

  // A header dropped on the left half of another goes before it.
  const int dateIndex = date.GetVisibleIndex();
  Drag(OnSite(HeaderOf(quantity).Bounds.Center()), OnSite(middle(HeaderOf(date).Bounds)));
  Settle();
  EXPECT_EQ(quantity.GetVisibleIndex(), dateIndex);
  EXPECT_EQ(date.GetVisibleIndex(), dateIndex + 1);

  // The customization form takes a header dropped on it, and gives it back where it is dropped.
  View().GetController()->SetCustomization(true);
  auto& form = *As<TcxGridTableCustomizationForm>(View().GetController()->GetCustomizationForm());
  Settle();
  TcxCustomGridTableItemsListBox& list = *form.GetItemsListBox();
  const int entries = list.GetCount();
  Drag(OnSite(HeaderOf(paid).Bounds.Center()), At(list, {20, 10}));
  Settle();
  EXPECT_FALSE(paid.GetVisible());
  ASSERT_EQ(list.GetCount(), entries + 1);
  const int entry = list.IndexOfItem(&paid);
  ASSERT_NE(entry, -1);
  const int before = Column(L"Order").GetVisibleIndex();
  // The drop focused the grid; under Wine without a window manager that raised the grid's form
  // above the form it owns, which a window manager keeps on top.
  form.BringToFront();
  Settle();
  Drag(At(list, list.ItemRect(entry).Center()), OnSite(middle(HeaderOf(Column(L"Order")).Bounds)));
  Settle();
  EXPECT_TRUE(paid.GetVisible());
  EXPECT_EQ(paid.GetVisibleIndex(), before);
  EXPECT_EQ(list.GetCount(), entries);
  View().GetController()->SetCustomization(false);
}

// The read-only amount follows a quantity that the user types, and a unit price set by code.
TEST_F(OrdersPageTest, AnOrdersAmountFollowsItsQuantityAndUnitPrice) {
  Page();
  const int quantity = Column(L"Quantity").GetIndex();
  const int price = Column(L"Unit price").GetIndex();
  const int amount = Column(L"Amount").GetIndex();
  const auto scaled = [&](int record, int item) {
    return Data().GetValue(record, item).ToCurrency().Scaled;
  };

  // The first country's group is open: its first order stands in the row below the group's.
  auto& controller = *View().GetController();
  controller.SetFocusedRecordIndex(1);
  controller.SetFocusedColumn(&Column(L"Quantity"));
  Grid().SetFocus();
  Settle();
  const int record = controller.GetFocusedRecord()->GetRecordIndex();
  PressKey(VK_F2);
  PressKey('A', {ssCtrl});
  Type(L"12");
  PressKey(VK_RETURN);
  Settle();
  ASSERT_EQ(Data().GetValue(record, quantity).ToInteger(), 12);
  EXPECT_EQ(scaled(record, amount), scaled(record, price) * 12);

  Data().SetValue(record, price, Variant(Currency{25 * Currency::kScale}));
  EXPECT_EQ(scaled(record, amount), 300 * Currency::kScale);
  Data().SetValue(record, price, Variant::Null());
  EXPECT_TRUE(Data().GetValue(record, amount).IsNull());
}

}  // namespace
}  // namespace trovana::gallery
