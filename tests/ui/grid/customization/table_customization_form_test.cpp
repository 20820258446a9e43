#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/input.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/customization/column_customization.h"
#include "trovana/ui/grid/records/items/item_options.h"
#include "trovana/ui/grid/records/options/table_options.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"
#include "trovana/ui/pagecontrol/pages/tab_sheet.h"

namespace trovana::ui {
namespace {

using namespace test;

class TableCustomizationFormTest : public GridTableViewTest {
 protected:
  void TearDown() override {
    if (Controller().GetCustomizationForm()) Controller().SetCustomization(false);
  }

  TcxGridTableCustomizationForm& OpenForm() {
    Controller().SetCustomization(true);
    auto& form = *As<TcxGridTableCustomizationForm>(Controller().GetCustomizationForm());
    // Below the grid, where it covers nothing of the view.
    form.SetBoundsRect(TRect::FromBounds(ScreenPoint({0, kGridHeight + 40}), {180, 200}));
    Settle();
    return form;
  }
  std::vector<std::wstring> Entries(TcxGridTableCustomizationForm& form) {
    return form.GetItemsListBox()->GetItems().GetLines();
  }
  TPoint HeaderPoint(int visibleIndex) {
    const TRect bounds = Header().GetItem(visibleIndex)->Bounds;
    return ScreenPoint(bounds.Center());
  }
};

TEST_F(TableCustomizationFormTest, TheColumnsPageListsTheHiddenColumnsThatMayMove) {
  View(5);
  Column(1).SetVisible(false);
  Column(2).SetVisible(false);
  Column(2).GetOptions()->SetMoving(false);
  Column(3).SetVisible(false);
  Column(3).SetVisibleForCustomization(false);
  Column(4).SetVisible(false);
  Column(4).SetAlternateCaption(L"Echo");
  TcxGridTableCustomizationForm& form = OpenForm();
  EXPECT_EQ(form.GetCaption(), L"Customization");
  EXPECT_EQ(form.GetItemsPage()->GetCaption(), L"Columns");
  EXPECT_TRUE(form.GetItemsPage()->GetTabVisible());
  EXPECT_EQ(Entries(form), (std::vector<std::wstring>{L"B", L"Echo"}));

  // Hiding another column adds its entry.
  Column(0).SetVisible(false);
  Settle();
  EXPECT_EQ(Entries(form), (std::vector<std::wstring>{L"A", L"B", L"Echo"}));
  Controller().SetCustomization(false);

  View().GetOptionsCustomize()->SetColumnMoving(false);
  EXPECT_FALSE(OpenForm().GetItemsPage()->GetTabVisible());
}

TEST_F(TableCustomizationFormTest, AColumnGoesFromTheFormIntoTheHeaderAndBack) {
  View(3);
  View().GetOptionsCustomize()->SetColumnHiding(true);
  TcxGridColumn& b = Column(1);
  b.SetVisible(false);
  TcxGridTableCustomizationForm& form = OpenForm();
  TcxCustomGridItemsListBox& list = *form.GetItemsListBox();
  ASSERT_EQ(Entries(form), (std::vector<std::wstring>{L"B"}));

  // Onto the right half of the last header: after C.
  const TRect last = Header().GetItem(1)->Bounds;
  Drag(At(list, list.ItemRect(0).Center()), ScreenPoint({last.Right - 5, last.Top + 5}));
  Settle();
  EXPECT_TRUE(b.GetVisible());
  EXPECT_EQ(b.GetVisibleIndex(), 2);
  EXPECT_TRUE(Entries(form).empty());
  EXPECT_EQ(View().GetSite()->GetDragAndDropState(), ddsNone);

  // A header dropped on the form hides its column.
  Drag(HeaderPoint(2), At(list, {20, 20}));
  Settle();
  EXPECT_FALSE(b.GetVisible());
  EXPECT_EQ(Entries(form), (std::vector<std::wstring>{L"B"}));
}

TEST_F(TableCustomizationFormTest, AColumnThatMayNotBeHiddenIsRefusedByTheForm) {
  View(3);
  View().GetOptionsCustomize()->SetColumnHiding(true);
  // It can still move within the header.
  Column(0).SetVisibleForCustomization(false);
  TcxGridTableCustomizationForm& form = OpenForm();
  const TPoint onForm = At(*form.GetItemsListBox(), {20, 20});
  for (const bool hideable : {false, true}) {
    HoldMouse(HeaderPoint(hideable ? 1 : 0));
    MoveMouse(HeaderPoint(hideable ? 1 : 0) + TPoint(0, 4));
    MoveMouse(onForm - TPoint(1, 0));
    MoveMouse(onForm);
    ASSERT_EQ(View().GetSite()->GetDragAndDropState(), ddsInProcess);
    EXPECT_EQ(Screen().GetCursor(), hideable ? crArrow : crGridNoDrop) << hideable;
    ReleaseMouse();
    Settle();
    EXPECT_EQ(Column(hideable ? 1 : 0).GetVisible(), !hideable);
  }
}

TEST_F(TableCustomizationFormTest, TheFormGoesWhenItsViewCanNoLongerBeSeen) {
  View(3);
  OpenForm();
  Grid().SetVisible(false);
  EXPECT_TRUE(WaitUntil([&] { return Controller().GetCustomizationForm() == nullptr; }));
  EXPECT_FALSE(Controller().GetCustomization());
}

TEST_F(TableCustomizationFormTest, TheFormHidesWhileTheProgramIsMinimisedAndComesBackInactive) {
  View(3);
  TcxGridTableCustomizationForm& form = OpenForm();
  const Link<TCustomForm> mainForm(Application().GetMainForm());
  Application().SetMainForm(&Form());
  const ScopeExit restore([&] { Application().SetMainForm(mainForm.get()); });
  ::ShowWindow(Form().GetHandle(), SW_MINIMIZE);
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindowVisible(form.GetHandle()); }));
  EXPECT_EQ(Controller().GetCustomizationForm(), &form) << "hidden, not closed";
  ::ShowWindow(Form().GetHandle(), SW_RESTORE);
  Form().SetFocus();
  EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(form.GetHandle()) != 0; }));
  EXPECT_NE(::GetActiveWindow(), form.GetHandle());
}

}  // namespace
}  // namespace trovana::ui
