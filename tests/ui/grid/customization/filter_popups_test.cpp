#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "tests/support/dialogs.h"
#include "tests/support/input.h"
#include "tests/support/object_pages.h"
#include "tests/ui/grid/records/record_view_fixture.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/customization/popup_list_box.h"
#include "trovana/ui/grid/filter/custom_filter_dialog.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/items/item_options.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/table/options/table_view_options.h"
#include "trovana/ui/grid/table/view_infos/header_areas.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

using namespace test;

// Stands for the filter button of the first item: a cell 100 pixels wide at the top of the site.
class TestPopupOwner : public IcxGridPopupOwner, public IcxGridFilterPopupOwner {
 public:
  explicit TestPopupOwner(TcxCustomGridTableItem* item) : Item(item) {}
  bool ClosePopupOnOwnerRelease() override { return true; }
  TRect GetPopupOwnerBounds() override { return {0, 0, 100, 20}; }
  void PopupClosed() override { ++Closings; }
  TcxCustomGridTableItem* GetFilterPopupItem() override { return Item; }

  TcxCustomGridTableItem* Item;
  int Closings = 0;
};

class FilterPopupTest : public RecordViewTest {
 protected:
  void SetUp() override {
    AddItem();
    for (const wchar_t* text : {L"avi", L"mpg", L"avi", L"wmv"}) AppendRecord({text});
    Owner = std::make_unique<TestPopupOwner>(View().GetItem(0));
  }
  void TearDown() override {
    if (FPopup) FPopup->SetPopupOwner(nullptr);
  }

  TcxGridFilterPopup& Open() {
    FPopup = View().GetController()->GetFilterPopup();
    FPopup->SetPopupOwner(Owner.get());
    FPopup->Popup(nullptr);
    return *FPopup;
  }
  TcxGridPopupListBox& List() { return *FPopup->GetListBox(); }
  int EntryOf(const std::wstring& text) { return List().GetItems().IndexOf(text); }
  TcxGridFilterMRUItems& MRU() { return *View().GetFiltering()->GetMRUItems(); }
  int ShownRecords() { return Data().GetRowCount(); }

  std::unique_ptr<TestPopupOwner> Owner;

 private:
  TcxGridFilterPopup* FPopup = nullptr;
};

TEST_F(FilterPopupTest, PickingOneValueFiltersClosesAndRemembersTheFilter) {
  View().GetItem(0)->GetOptions()->SetFilteringPopupMultiSelect(false);
  TcxGridFilterPopup& popup = Open();
  ASSERT_TRUE(popup.GetVisible());
  EXPECT_EQ(List().GetItems().Get(0), L"(All)");
  ASSERT_NE(EntryOf(L"mpg"), -1);
  EXPECT_EQ(EntryOf(L"avi"), EntryOf(L"mpg") - 1);  // each value once, sorted
  EXPECT_FALSE(popup.GetApplyButton()->GetParent());

  List().DoAction(EntryOf(L"mpg"));
  EXPECT_FALSE(popup.GetVisible());
  EXPECT_EQ(Owner->Closings, 1);
  EXPECT_EQ(ShownRecords(), 1);
  EXPECT_EQ(MRU().GetCount(), 1);

  // Open again: the current condition's entry is highlighted.
  Open();
  EXPECT_EQ(List().GetItemIndex(), EntryOf(L"mpg"));
  // The value just used now also stands at the top, above a separator.
  EXPECT_EQ(List().GetItems().Get(0), L"mpg");
  List().DoAction(EntryOf(L"(All)"));
  EXPECT_EQ(ShownRecords(), 4);
}

TEST_F(FilterPopupTest, TicksWaitForTheApplyButtonWhenChangesApplyOnTheClick) {
  View().GetFiltering()->GetColumnPopup()->SetApplyMultiSelectChanges(fpacOnButtonClick);
  TcxGridFilterPopup& popup = Open();
  ASSERT_TRUE(List().GetMultiSelect());
  TcxButton* apply = popup.GetApplyButton();
  ASSERT_EQ(apply->GetParent(), &popup);
  EXPECT_FALSE(apply->GetEnabled());
  EXPECT_EQ(apply->GetTop(), List().GetTop() + List().GetHeight());

  // (All) cannot be ticked and shows no check box; values can.
  EXPECT_FALSE(List().CanCheck(0));
  List().DoAction(EntryOf(L"avi"));
  List().DoAction(EntryOf(L"wmv"));
  EXPECT_TRUE(popup.GetVisible());
  EXPECT_TRUE(List().IsChecked(EntryOf(L"wmv")));
  EXPECT_EQ(ShownRecords(), 4);
  EXPECT_TRUE(apply->GetEnabled());

  apply->Click();
  EXPECT_FALSE(popup.GetVisible());
  EXPECT_EQ(ShownRecords(), 3);
  EXPECT_EQ(MRU().GetCount(), 1);

  // The current filter's values come back ticked.
  Open();
  std::vector<int> checked = List().GetCheckedIndexes();
  std::ranges::sort(checked);
  EXPECT_EQ(checked, (std::vector<int>{EntryOf(L"avi"), EntryOf(L"wmv")}));
  EXPECT_EQ(List().GetItemIndex(), -1);
}

TEST_F(FilterPopupTest, TicksFilterAtOnceAndClosingRemembersTheFilterOnce) {
  TcxGridFilterPopup& popup = Open();
  EXPECT_FALSE(popup.GetApplyButton()->GetParent());
  List().DoAction(EntryOf(L"avi"));
  EXPECT_EQ(ShownRecords(), 2);
  List().DoAction(EntryOf(L"mpg"));
  EXPECT_EQ(ShownRecords(), 3);
  List().DoAction(EntryOf(L"mpg"));  // unticked again
  EXPECT_EQ(ShownRecords(), 2);
  EXPECT_EQ(MRU().GetCount(), 0);
  popup.ClosePopup();
  EXPECT_EQ(MRU().GetCount(), 1);
}

TEST_F(FilterPopupTest, TheListIsLimitedInRowsAndNeverNarrowerThanItsCell) {
  for (int i = 0; i < 20; ++i) AppendRecord({L"v" + std::to_wstring(100 + i)});
  Open();
  const int rows = View().GetFiltering()->GetColumnPopup()->GetMaxDropDownItemCount();
  ASSERT_GT(List().GetCount(), rows);
  EXPECT_EQ(List().GetClientHeight(), rows * List().GetItemHeight());
  EXPECT_GE(List().GetWidth(), 100 - View().GetController()->GetFilterPopup()->GetBordersWidth());
  EXPECT_GE(List().GetItemHeight(), List().GetCheckHeight());

  TcxGridPopupListBox& list = List();
  const int wide = list.GetWidth();
  list.SetMultiSelect(false);
  list.SetMaxVisibleCount(0);
  list.AdjustSize();
  EXPECT_EQ(list.GetClientHeight(), list.GetCount() * list.GetItemHeight());
  // No scroll bar and no check boxes, but still as wide as the cell.
  EXPECT_LE(list.GetWidth(), wide);
  EXPECT_EQ(list.GetWidth(), list.GetMinWidth());
}

TEST_F(FilterPopupTest, TheMRUPopupListsEarlierFiltersAndAppliesOneAgain) {
  View().GetItem(0)->GetOptions()->SetFilteringPopupMultiSelect(false);
  Open();
  List().DoAction(EntryOf(L"avi"));
  Open();
  List().DoAction(EntryOf(L"wmv"));
  ASSERT_EQ(MRU().GetCount(), 2);

  TcxGridFilterMRUItemsPopup* mru = View().GetController()->GetFilterMRUItemsPopup();
  ASSERT_TRUE(mru);
  mru->SetPopupOwner(Owner.get());
  mru->Popup(nullptr);
  TcxGridPopupListBox& list = *mru->GetListBox();
  ASSERT_EQ(list.GetCount(), 1);  // never the current filter
  EXPECT_NE(list.GetItems().Get(0).find(L"avi"), std::wstring::npos);
  list.DoAction(0);
  EXPECT_FALSE(mru->GetVisible());
  EXPECT_EQ(ShownRecords(), 2);
  EXPECT_NE(MRU().GetItem(0).GetCaption().find(L"avi"), std::wstring::npos);
  mru->SetPopupOwner(nullptr);
}

TEST_F(FilterPopupTest, AnEntryActsWhereTheMouseIsReleasedOnlyIfItWasPressedThereOrCannotTick) {
  TcxGridFilterPopup& popup = Open();
  Pump();
  const auto onEntry = [&](const wchar_t* text) {
    return At(*List().GetInnerListBox(), List().ItemRect(EntryOf(text)).Center() -
                                             List().GetInnerListBox()->GetBoundsRect().TopLeft());
  };
  // Pressed on one value, released on another: nothing ticks.
  HoldMouse(onEntry(L"avi"));
  MoveMouse(onEntry(L"mpg"));
  ReleaseMouse();
  EXPECT_TRUE(List().GetCheckedIndexes().empty());
  EXPECT_TRUE(popup.GetVisible());
  EXPECT_EQ(ShownRecords(), 4);

  Click(onEntry(L"avi"));
  EXPECT_TRUE(List().IsChecked(EntryOf(L"avi")));
  EXPECT_EQ(ShownRecords(), 2);

  // "(All)" cannot tick: released there, it acts and closes the popup.
  HoldMouse(onEntry(L"mpg"));
  MoveMouse(onEntry(L"(All)"));
  ReleaseMouse();
  EXPECT_FALSE(popup.GetVisible());
  EXPECT_EQ(ShownRecords(), 4);
}

TEST_F(FilterPopupTest, EscapeClosesThePopupWithoutAnAction) {
  View().GetItem(0)->GetOptions()->SetFilteringPopupMultiSelect(false);
  TcxGridFilterPopup& popup = Open();
  Pump();
  List().SetItemIndex(EntryOf(L"mpg"));
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(popup.GetVisible());
  EXPECT_EQ(Owner->Closings, 1);
  EXPECT_EQ(ShownRecords(), 4);
  EXPECT_EQ(MRU().GetCount(), 0);
}

// The drop-down of a table view's column, opened by a click on the filter button of its header.
class ColumnFilterDropDownTest : public GridTableViewTest {
 protected:
  // A view with one column of four records, whose header shows its filter button.
  void MakeView() {
    View(1).GetOptionsView()->SetShowColumnFilterButtons(sfbAlways);
    Fill({{L"avi"}, {L"mpg"}, {L"avi"}, {L"wmv"}});
  }
  TcxGridFilterPopup& OpenDropDown() {
    Settle();
    TcxGridColumnHeaderViewInfo& cell = *Header().GetItem(0);
    for (int index = 0; index < cell.GetAreaViewInfoCount(); ++index) {
      TcxGridColumnHeaderAreaViewInfo* area = cell.GetAreaViewInfo(index);
      if (!Is<TcxGridColumnHeaderFilterButtonViewInfo>(area)) continue;
      Click(At(*View().GetSite(), area->Bounds.Center()));
      break;
    }
    Settle();
    return *Controller().GetFilterPopup();
  }
  // The centre of an entry of the open drop-down.
  static TPoint EntryPoint(TcxGridFilterPopup& popup, const wchar_t* text) {
    TcxGridPopupListBox& list = *popup.GetListBox();
    return At(*list.GetInnerListBox(), list.ItemRect(list.GetItems().IndexOf(text)).Center() -
                                           list.GetInnerListBox()->GetBoundsRect().TopLeft());
  }
};

// The filter's change handler frees the grid, and the drop-down with it, while a pick applies:
// a value ticked where ticks apply at once, a value chosen where only one may be, and the Apply
// Filter button where ticks wait for it.
TEST_F(ColumnFilterDropDownTest, AFilterChangeHandlerFreesTheGridWhileAPickApplies) {
  const struct {
    const char* name;
    bool multiSelect;
    TcxGridItemFilterPopupApplyChangesMode apply;
  } cases[] = {
      {"a tick", true, fpacImmediately},
      {"a single choice", false, fpacImmediately},
      {"the Apply Filter button", true, fpacOnButtonClick},
  };
  for (const auto& [name, multiSelect, apply] : cases) {
    Freed = false;
    MakeView();
    Column(0).GetOptions()->SetFilteringPopupMultiSelect(multiSelect);
    View().GetFiltering()->GetColumnPopup()->SetApplyMultiSelectChanges(apply);
    TcxGridFilterPopup& popup = OpenDropDown();
    ASSERT_TRUE(popup.GetVisible()) << name;
    const Link<TcxGridFilterPopup> alive(&popup);
    const auto freeGrid = FreeGridOnce();
    Data().GetFilter().OnChanged = [freeGrid](TObject*) { freeGrid(); };
    Click(EntryPoint(popup, L"mpg"));
    if (apply == fpacOnButtonClick) {
      ASSERT_FALSE(Freed) << name;
      Click(CenterOf(*popup.GetApplyButton()));
    }
    Pump();
    EXPECT_TRUE(Freed) << name;
    EXPECT_FALSE(alive) << name;
  }
}

// "(Custom...)" opens the custom filter dialog, whose OK sets the column's conditions and then
// turns the filter on; the filter's change handler frees the grid at the first change, or once the
// filter is on.
TEST_F(ColumnFilterDropDownTest, AFilterChangeHandlerFreesTheGridWhenTheCustomFilterIsSet) {
  for (const bool onceActive : {false, true}) {
    Freed = false;
    MakeView();
    Column(0).SetPropertiesClassName(L"TcxTextEditProperties");
    TcxGridFilterPopup& popup = OpenDropDown();
    ASSERT_TRUE(popup.GetVisible());
    ASSERT_FALSE(Data().GetFilter().GetActive());
    const auto freeGrid = FreeGridOnce();
    TcxDataFilterCriteria& filter = Data().GetFilter();
    filter.OnChanged = [&filter, freeGrid, onceActive](TObject*) {
      if (!onceActive || filter.GetActive()) freeGrid();
    };
    bool answered = false;
    ModalFormAnswer answer([&](TCustomForm& form) {
      auto& dialog = *As<TcxFilterDialog>(&form);
      dialog.SetOperatorKind(0, fokEqual);
      dialog.GetValueEditor(0).SetEditValue(Variant(L"mpg"));
      Click(*As<TcxButton>(dialog.FindComponent(L"btnOK")));
      answered = true;
    });
    Click(EntryPoint(popup, L"(Custom...)"));
    Pump();
    EXPECT_TRUE(answered) << onceActive;
    EXPECT_TRUE(Freed) << onceActive;
  }
}

// A click on the filter button loads the column's values for the drop-down; a data text handler
// frees the column, the grid or its form at the first of them, and the drop-down, which has lost
// its column or gone with the grid, is not shown. Everything lives on pages of its own, so that any
// use of what has gone faults.
TEST_F(ColumnFilterDropDownTest,
       ADataTextHandlerFreesTheColumnTheGridOrTheFormWhileTheValuesAreLoaded) {
  for (const std::string target : {"the column", "the grid", "the form"}) {
    FreeForm();
    const ObjectPages pages;
    MakeView();
    Settle();
    const Link<TcxGrid> grid(&Grid());
    const Link<TcxGridColumn> column(&Column(0));
    bool armed = true;
    Column(0).OnGetDataText = [&](TcxCustomGridTableItem*, int, std::wstring&) {
      if (!std::exchange(armed, false)) return;
      if (target == "the column") column->Free();
      if (target == "the grid") grid->Free();
      if (target == "the form") FreeForm();
    };
    TcxGridColumnHeaderViewInfo& cell = *Header().GetItem(0);
    for (int index = 0; index < cell.GetAreaViewInfoCount(); ++index) {
      TcxGridColumnHeaderAreaViewInfo* area = cell.GetAreaViewInfo(index);
      if (Is<TcxGridColumnHeaderFilterButtonViewInfo>(area)) {
        Click(At(*View().GetSite(), area->Bounds.Center()));
        break;
      }
    }
    Pump();
    EXPECT_FALSE(armed) << target;
    EXPECT_EQ(bool(column), target == "the grid") << target;
    EXPECT_EQ(bool(grid), target == "the column") << target;
    if (grid) {
      EXPECT_FALSE(Controller().GetFilterPopup()->GetVisible()) << target;
    }
  }
}

// "(Custom...)" asks the view's dialog handler first; the handler frees the view, the grid or the
// form, and neither the dialog nor the drop-down is heard of again.
TEST_F(ColumnFilterDropDownTest, ADialogHandlerFreesTheViewTheGridOrTheFormAtTheCustomEntry) {
  for (const std::string target : {"the view", "the grid", "the form"}) {
    FreeForm();
    const ObjectPages pages;
    MakeView();
    TcxGridFilterPopup& popup = OpenDropDown();
    ASSERT_TRUE(popup.GetVisible()) << target;
    const Link<TcxGridFilterPopup> alive(&popup);
    const Link<TcxGridTableView> view(&View());
    const Link<TcxGrid> grid(&Grid());
    int dialogs = 0;
    const StandingAnswer cancel(IsModalForm, [&dialogs](HWND window) {
      ++dialogs;
      Dismiss(window);
    });
    bool freed = false;
    View().OnFilterDialogShow = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*, bool&) {
      if (std::exchange(freed, true)) return;
      if (target == "the view") view->Free();
      if (target == "the grid") grid->Free();
      if (target == "the form") FreeForm();
    };
    Click(EntryPoint(popup, L"(Custom...)"));
    Pump();
    EXPECT_TRUE(freed) << target;
    EXPECT_FALSE(view) << target;
    EXPECT_FALSE(alive) << target;
    EXPECT_EQ(dialogs, 0) << target;
  }
}

// While the dialog that "(Custom...)" opened is shown, a handler of the grid under it frees the
// column, the view, the grid or the form; OK then closes the dialog and applies nothing, and the
// drop-down, gone or closed, is not heard of again.
TEST_F(ColumnFilterDropDownTest, TheColumnTheViewTheGridOrTheFormGoesWhileTheCustomDialogIsShown) {
  for (const std::string target : {"the column", "the view", "the grid", "the form"}) {
    FreeForm();
    const ObjectPages pages;
    MakeView();
    Column(0).SetPropertiesClassName(L"TcxTextEditProperties");
    TcxGridFilterPopup& popup = OpenDropDown();
    ASSERT_TRUE(popup.GetVisible()) << target;
    const Link<TcxGridColumn> column(&Column(0));
    const Link<TcxGridTableView> view(&View());
    const Link<TcxGrid> grid(&Grid());
    bool answered = false;
    ModalFormAnswer answer([&](TCustomForm& form) {
      auto& dialog = *As<TcxFilterDialog>(&form);
      dialog.SetOperatorKind(0, fokEqual);
      dialog.GetValueEditor(0).SetEditValue(Variant(L"mpg"));
      if (target == "the column") column->Free();
      if (target == "the view") view->Free();
      if (target == "the grid") grid->Free();
      if (target == "the form") FreeForm();
      Click(*As<TcxButton>(dialog.FindComponent(L"btnOK")));
      answered = true;
    });
    int leftOpen = 0;
    const StandingAnswer close(IsModalForm, [&leftOpen](HWND window) {
      ++leftOpen;
      Dismiss(window);
    });
    Click(EntryPoint(popup, L"(Custom...)"));
    Pump();
    EXPECT_TRUE(answered) << target;
    EXPECT_EQ(leftOpen, 0) << target;
    if (view) {
      EXPECT_TRUE(Data().GetFilter().HasNoConditions()) << target;
      EXPECT_FALSE(Controller().GetFilterPopup()->GetVisible()) << target;
    }
  }
}

}  // namespace
}  // namespace trovana::ui
