// The pages are a program's code: a handler of the program may free one of a page's controls, and
// the page must leave it alone from then on and go on working.
#include <string>
#include <utility>

#include "gallery/catalog.h"
#include "tests/support/dialogs.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/ui/data/details/relations.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/rows_view_info.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"

namespace trovana::gallery {
namespace {

using namespace test;

class FreedPagePartTest : public WindowTest {
 protected:
  TWinControl& ShowPage(const wchar_t* title) {
    Form().SetClientSize(kPageSize);
    TWinControl* page = GetCatalog().FindPage(title).Create(&Form());
    page->SetAlign(alClient);
    page->SetParent(&Form());
    return *page;
  }

  // The page's controls of the class, in the order they were made.
  static std::vector<TControl*> ControlsNamed(const TWinControl& page,
                                              std::wstring_view className) {
    std::vector<TControl*> found;
    for (TComponent* component : page.GetComponents()) {
      if (component->ClassName() == className) found.push_back(As<TControl>(component));
    }
    return found;
  }

  // The page still paints, and takes a click and a key.
  static void ExpectWorking(TWinControl& page) {
    page.Invalidate();
    const Pixels pixels = Pixels::Of(page);
    EXPECT_LT(pixels.Count(pixels.At({0, 0})),
              pixels.GetBounds().Width() * pixels.GetBounds().Height());
    Click(At(page, {1, 1}));
    PressKey(VK_TAB);
  }

  static void FreeSender(TObject* sender) { sender->Free(); }

  // Frees the page's first control of the class through its OnClick, by a click at `where` in it.
  static void ClickToFreeTheFirst(const TWinControl& page, std::wstring_view className,
                                  TPoint (*where)(const TControl&) = &CenterOf) {
    const std::vector<TControl*> controls = ControlsNamed(page, className);
    ASSERT_FALSE(controls.empty());
    controls[0]->OnClick = &FreeSender;
    Click(where(*controls[0]));
    ASSERT_EQ(ControlsNamed(page, className).size(), controls.size() - 1);
  }
};

TEST_F(FreedPagePartTest, TheFilterDialogsPageOutlivesItsFilterControl) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Grid filter dialogs");
  const auto corner = [](const TControl& filter) {
    return At(filter, {filter.GetWidth() - 4, filter.GetHeight() - 4});
  };
  ASSERT_NO_FATAL_FAILURE(ClickToFreeTheFirst(page, L"TcxFilterControl", corner));
  ExpectWorking(page);
  FreeForm();
}

// The page shows the filter that a dialog leaves in a text, which a handler may have freed.
TEST_F(FreedPagePartTest, TheFilterDialogsPageOutlivesItsFilterText) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Grid filter dialogs");
  ASSERT_NO_FATAL_FAILURE(ClickToFreeTheFirst(page, L"TLabel"));
  const WindowAnswer dialog(IsModalForm, Dismiss);
  Click(CenterOf(*ControlsNamed(page, L"TcxButton").at(0)));
  ExpectWorking(page);
  FreeForm();
}

// Each strip of navigator buttons hears of the mouse after the event that a handler answered.
TEST_F(FreedPagePartTest, TheNavigatorPageOutlivesAStripFreedByAMouseEvent) {
  const struct {
    const char* event;
    TNotifyEvent TControl::*notify;
    TMouseEvent TControl::*button;
    TMouseMoveEvent TControl::*move;
  } cases[] = {
      {"OnMouseMove", nullptr, nullptr, &TControl::OnMouseMove},
      {"OnMouseDown", nullptr, &TControl::OnMouseDown, nullptr},
      {"OnMouseUp", nullptr, &TControl::OnMouseUp, nullptr},
      {"OnMouseLeave", &TControl::OnMouseLeave, nullptr, nullptr},
  };
  for (const auto& [event, notify, button, move] : cases) {
    SCOPED_TRACE(event);
    const ObjectPages pages;
    TWinControl& page = ShowPage(L"Grid navigator");
    const std::vector<TControl*> strips = ControlsNamed(page, L"TNavigatorStrip");
    ASSERT_GE(strips.size(), 2u);
    TControl& strip = *strips[0];
    if (notify) strip.*notify = &FreeSender;
    if (button)
      strip.*button = [](TObject* sender, TMouseButton, TShiftState, int, int) { sender->Free(); };
    if (move) strip.*move = [](TObject* sender, TShiftState, int, int) { sender->Free(); };
    // On the buttons that go to the first record, which ask nothing.
    const auto first = [](const TControl& each) { return At(each, {4, each.GetHeight() / 2}); };
    const TPoint freed = first(strip);
    const TPoint other = first(*strips[1]);
    MoveMouse(freed);
    Click(freed);
    MoveMouse(other);
    EXPECT_EQ(ControlsNamed(page, L"TNavigatorStrip").size(), strips.size() - 1);
    Click(other);
    ExpectWorking(page);
    FreeForm();
  }
}

// The jobs page's timer and its list's menu read the list's columns by name; a handler may free
// the grid, its view or one of those columns, and the page leaves the list alone from then on.
TEST_F(FreedPagePartTest, TheJobsPageOutlivesItsListOrAColumn) {
  for (const wchar_t* name :
       {L"colStatus", L"colFulPath", L"ColProgress", L"lvFilesTableView1", L"lvFiles"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    const ObjectPages pages;
    TWinControl& page = ShowPage(L"Jobs");
    page.FindComponent(name)->Free();
    auto& timer = *As<TTimer>(page.FindComponent(L"ProgressTimer"));
    timer.OnTimer(&timer);
    for (const wchar_t* item : {L"ShowPathItem", L"CopyItem", L"ClearItem"}) {
      As<TMenuItem>(page.FindComponent(item))->Click();
    }
    ExpectWorking(page);
    FreeForm();
  }
}

TEST_F(FreedPagePartTest, ThePicturesPageOutlivesAnImageOfItsForm) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Pictures");
  ASSERT_NO_FATAL_FAILURE(ClickToFreeTheFirst(page, L"TImage"));
  ExpectWorking(page);
  FreeForm();
}

// Showing the styles' tab again lays out its tab controls, which measure their tabs through a
// handler that may free the form, and the page with it.
TEST_F(FreedPagePartTest, TheTabsPageStopsLayingOutWhenAnImageHandlerFreesTheForm) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Tabs");
  auto& pageControl = *As<ui::TcxPageControl>(ControlsNamed(page, L"TcxPageControl").at(0));
  const auto tab = [&pageControl](int index) {
    return At(pageControl, pageControl.GetVisibleTabs().GetTab(index).GetVisibleRect().Center());
  };
  bool armed = false;
  for (TControl* control : ControlsNamed(page, L"TcxTabControl")) {
    As<ui::TcxTabControl>(control)->OnGetImageIndex = [this, &armed](TObject*, int, int&) {
      if (std::exchange(armed, false)) FreeForm();
    };
  }
  // The styles are laid out for the new size only when their tab is shown again.
  Click(tab(1));
  Form().SetClientSize({kPageSize.cx + 40, kPageSize.cy + 30});
  armed = true;
  Click(tab(0));
  EXPECT_FALSE(armed);
}

// The orders page's grid, its orders, and the point on the amount of the first order shown in the
// rows, which is still closed; the amount is read only, so that a double click on it opens no
// editor but the order.
struct ClosedOrder {
  ui::TcxGrid* Grid = nullptr;
  ui::TcxGridTableView* Orders = nullptr;
  int RecordIndex = -1;
  TPoint Point;
};

ClosedOrder FindClosedOrder(const std::vector<TControl*>& grids) {
  ClosedOrder found;
  found.Grid = As<ui::TcxGrid>(grids.at(0));
  found.Orders = As<ui::TcxGridTableView>(found.Grid->GetRootLevel()->GetChild(0)->GetGridView());
  Pump();
  found.Grid->Update();
  ui::TcxGridRowsViewInfo& rows = *found.Orders->GetViewInfo()->GetRowsViewInfo();
  ui::TcxGridDataRowViewInfo* order = nullptr;
  for (int index = 0; index < rows.GetCount() && !order; ++index) {
    if (dynamic_cast<ui::TcxGridMasterDataRow*>(rows.GetRowViewInfo(index)->GetGridRecord())) {
      order = dynamic_cast<ui::TcxGridDataRowViewInfo*>(rows.GetRowViewInfo(index));
    }
  }
  if (!order || order->GetGridRecord()->GetExpanded()) return found;
  found.RecordIndex = order->GetGridRecord()->GetRecordIndex();
  for (int index = 0; index < found.Orders->GetColumnCount(); ++index) {
    ui::TcxGridColumn* column = found.Orders->GetColumn(index);
    if (column->GetCaption() == L"Amount") {
      found.Point =
          At(*found.Orders->GetSite(), order->GetCellViewInfoByItem(column)->Bounds.Center());
    }
  }
  return found;
}

// Opening an order fills its lines and then its payments. The layout at the end of the lines'
// update asks a text handler for the orders' texts, which may free the grid, and with it the
// orders; the page then leaves the order alone.
TEST_F(FreedPagePartTest, TheOrdersPageOutlivesItsGridFreedWhileAnOrderIsFilled) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Orders");
  const ClosedOrder order = FindClosedOrder(ControlsNamed(page, L"TcxGrid"));
  ASSERT_GE(order.RecordIndex, 0);
  ui::TcxGridDataController& data = *order.Orders->GetDataController();
  const Link<ui::TcxGrid> alive(order.Grid);
  const auto linesAreFilled = [&data, &order] {
    return data.IsDetailLinkObjectCreated(order.RecordIndex, 0) &&
           data.GetDetailDataController(order.RecordIndex, 0)->GetRecordCount() > 0;
  };
  for (int index = 0; index < order.Orders->GetColumnCount(); ++index) {
    order.Orders->GetColumn(index)->OnGetDataText = [&](ui::TcxCustomGridTableItem*, int,
                                                        std::wstring&) {
      if (alive && linesAreFilled()) alive->Free();
    };
  }
  DoubleClick(order.Point);
  Pump();
  EXPECT_FALSE(alive);
  ExpectWorking(page);
  FreeForm();
}

// A handler may free one of the orders' detail levels; the page then fills the other detail of an
// order that is opened, and not as if it were the one that has moved into the freed one's place.
TEST_F(FreedPagePartTest, TheOrdersPageFillsTheDetailsLeftOnceALevelIsFreed) {
  const ObjectPages pages;
  TWinControl& page = ShowPage(L"Orders");
  const ClosedOrder order = FindClosedOrder(ControlsNamed(page, L"TcxGrid"));
  ASSERT_GE(order.RecordIndex, 0);
  ui::TcxGridLevel& ordersLevel = *order.Grid->GetRootLevel()->GetChild(0);
  ASSERT_EQ(ordersLevel.GetCount(), 2);
  ASSERT_EQ(ordersLevel.GetChild(0)->GetCaption(), L"Lines");
  ordersLevel.GetChild(0)->Free();
  Pump();
  DoubleClick(order.Point);
  Pump();
  ui::TcxGridDataController& data = *order.Orders->GetDataController();
  EXPECT_TRUE(data.GetDetailExpanded(order.RecordIndex));
  ASSERT_EQ(data.GetRelations().GetCount(), 1);
  EXPECT_TRUE(data.IsDetailLinkObjectCreated(order.RecordIndex, 0)) << "the payments made";
  ExpectWorking(page);
  FreeForm();
}

}  // namespace
}  // namespace trovana::gallery
