// The table view: a table whose equal neighbouring cells merge, a plain sorted table with an
// indicator, and a grouped table with its group-by box, summaries, footer and special rows, in the
// look that is chosen. The rows are samples. The converter's job list has a page of its own.
#include <string>

#include "gallery/catalog.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/options/date_time_handling.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/records/rows/master_data_row.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::gallery {
namespace {

using namespace ui;

constexpr int kMargin = 10;
constexpr int kLabelHeight = 18;
constexpr int kTopHeight = 260;
constexpr int kTableWidth = 460;
constexpr int kTableHeight = 300;
constexpr int kGroupedHeight = 370;

struct Delivery {
  const wchar_t* Region;
  const wchar_t* Depot;
  const wchar_t* Product;
  int Crates;
};

// Sorted by region and depot, so that equal neighbours meet and merge.
constexpr Delivery kDeliveries[] = {
    {L"North", L"Aldbury", L"Apples", 40},  {L"North", L"Aldbury", L"Pears", 12},
    {L"North", L"Brenton", L"Apples", 25},  {L"North", L"Brenton", L"Plums", 8},
    {L"South", L"Carrow", L"Cherries", 30}, {L"South", L"Carrow", L"Apples", 18},
    {L"South", L"Carrow", L"Lemons", 6},    {L"West", L"Dunmore", L"Grapes", 44},
};

struct Fruit {
  const wchar_t* Name;
  const wchar_t* Colour;
  int Count;
};

constexpr Fruit kFruits[] = {
    {L"Pear", L"green", 14},  {L"Apple", L"red", 31},    {L"Plum", L"purple", 8},
    {L"Cherry", L"red", 120}, {L"Lemon", L"yellow", 11}, {L"Fig", L"brown", 5},
    {L"Grape", L"green", 64}, {L"Kiwi", L"brown", 22},   {L"Melon", L"yellow", 3},
};

class TTableViewPage : public TCustomControl {
  TROVANA_CLASS(TTableViewPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TcxGridTableView& Fruits() const { return *FFruits; }

 private:
  TcxGrid& AddGrid(const TRect& bounds, const wchar_t* title);
  TcxGridTableView& AddView(TcxGrid& grid);
  void MakeDeliveries();
  void MakeFruits();
  void MakeGroupedFruits();
  void FillFruits(TcxGridTableView& view);

  TcxGridTableView* FFruits = nullptr;
};

TROVANA_DEFINE_CLASS(TTableViewPage)

void TTableViewPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  MakeDeliveries();
  MakeFruits();
  MakeGroupedFruits();
}

TcxGrid& TTableViewPage::AddGrid(const TRect& bounds, const wchar_t* title) {
  auto* label = NewIn<TLabel>(this);
  label->SetCaption(title);
  label->SetBounds(bounds.Left, bounds.Top, bounds.Width(), kLabelHeight);
  label->SetParent(this);
  auto* grid = NewIn<TcxGrid>(this);
  grid->SetBounds(bounds.Left, bounds.Top + kLabelHeight, bounds.Width(),
                  bounds.Height() - kLabelHeight);
  grid->SetParent(this);
  return *grid;
}

TcxGridTableView& TTableViewPage::AddView(TcxGrid& grid) {
  auto* view = NewIn<TcxGridTableView>(this);
  grid.AddView(view);
  auto* level = NewIn<TcxGridLevel>(this);
  grid.GetRootLevel()->AddChild(level);
  level->SetGridView(view);
  return *view;
}

// Equal neighbouring cells of the region and depot columns merge into one; the rows are banded.
void TTableViewPage::MakeDeliveries() {
  const TRect bounds = TRect::FromBounds(kMargin, kMargin, kPageSize.cx - 2 * kMargin, kTopHeight);
  TcxGrid& grid = AddGrid(bounds, L"Deliveries: equal neighbouring cells merged, odd rows shaded");
  TcxGridTableView& view = AddView(grid);
  view.GetOptionsView()->SetColumnAutoWidth(true);
  view.GetOptionsView()->SetGroupByBox(false);
  view.GetOptionsCustomize()->SetColumnSorting(false);
  auto* odd = NewIn<TcxStyle>(this);
  odd->SetColor(static_cast<TColor>(0xF6EFE8));
  view.GetStyles()->SetContentOdd(odd);
  for (const wchar_t* caption : {L"Region", L"Depot", L"Product", L"Crates"}) {
    view.CreateColumn()->SetCaption(caption);
  }
  view.GetColumn(0)->GetOptions()->SetCellMerging(true);
  view.GetColumn(1)->GetOptions()->SetCellMerging(true);
  TcxGridDataController* data = view.GetDataController();
  view.BeginUpdate();
  for (const Delivery& delivery : kDeliveries) {
    const int record = data->AppendRecord();
    data->SetValue(record, 0, Variant(delivery.Region));
    data->SetValue(record, 1, Variant(delivery.Depot));
    data->SetValue(record, 2, Variant(delivery.Product));
    data->SetValue(record, 3, Variant(delivery.Crates));
  }
  view.EndUpdate();
  data->ChangeFocusedRow(2);
}

void TTableViewPage::MakeFruits() {
  const TRect bounds =
      TRect::FromBounds(kMargin, 2 * kMargin + kTopHeight, kTableWidth, kTableHeight);
  TcxGrid& grid = AddGrid(bounds, L"Sorted by the first column, with an indicator");
  TcxGridTableView& view = AddView(grid);
  FFruits = &view;
  view.GetOptionsView()->SetIndicator(true);
  view.GetOptionsView()->SetGroupByBox(false);
  for (const wchar_t* caption : {L"Fruit", L"Colour", L"Count"}) {
    TcxGridColumn* column = view.CreateColumn();
    column->SetCaption(caption);
    column->SetWidth(130);
  }
  view.BeginUpdate();
  FillFruits(view);
  view.GetColumn(0)->SetSortOrder(soAscending);
  view.EndUpdate();
  view.GetDataController()->ChangeFocusedRow(2);
}

void TTableViewPage::FillFruits(TcxGridTableView& view) {
  TcxGridDataController* data = view.GetDataController();
  for (const Fruit& fruit : kFruits) {
    const int record = data->AppendRecord();
    data->SetValue(record, 0, Variant(fruit.Name));
    data->SetValue(record, 1, Variant(fruit.Colour));
    data->SetValue(record, 2, Variant(fruit.Count));
  }
}

void TTableViewPage::MakeGroupedFruits() {
  const int left = 2 * kMargin + kTableWidth;
  const TRect bounds = TRect::FromBounds(left, 2 * kMargin + kTopHeight,
                                         kPageSize.cx - kMargin - left, kGroupedHeight);
  TcxGrid& grid = AddGrid(bounds, L"Grouped by colour, with summaries, a footer and special rows");
  TcxGridTableView& view = AddView(grid);
  view.BeginUpdate();
  TcxGridTableOptionsView* options = view.GetOptionsView();
  options->SetIndicator(true);
  options->SetGroupByBox(true);
  options->SetFooter(true);
  options->SetColumnAutoWidth(true);
  view.GetFilterRow()->SetVisible(true);
  view.GetNewItemRow()->SetVisible(true);
  for (const wchar_t* caption : {L"Fruit", L"Colour", L"Count"}) {
    TcxGridColumn* column = view.CreateColumn();
    column->SetCaption(caption);
  }
  TcxGridColumn* count = view.GetColumn(2);
  count->GetDataBinding()->SetValueType(L"Integer");
  count->GetSummary()->SetFooterKind(skSum);
  count->GetSummary()->SetGroupKind(skSum);
  view.GetColumn(0)->GetSummary()->SetFooterKind(skCount);
  FillFruits(view);
  view.GetColumn(1)->SetGroupIndex(0);
  view.GetColumn(0)->SetSortOrder(soAscending);
  view.EndUpdate();
  view.GetViewData()->ExpandAll(false);
  view.GetDataController()->ChangeFocusedRow(1);
}

// Opens a popup below the header of a column, as its filter button does.
class THeaderPopupOwner : public IcxGridPopupOwner, public IcxGridFilterPopupOwner {
 public:
  TcxGridColumnHeaderViewInfo* Header = nullptr;

  bool ClosePopupOnOwnerRelease() override { return true; }
  TRect GetPopupOwnerBounds() override { return Header ? Header->Bounds : TRect(); }
  void PopupClosed() override {}
  TcxCustomGridTableItem* GetFilterPopupItem() override {
    return Header ? Header->GetColumn() : nullptr;
  }
};
THeaderPopupOwner gHeaderPopupOwner;

void OpenFilterPopup(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  gHeaderPopupOwner.Header = view.GetViewInfo()->GetHeaderViewInfo()->GetItem(1);
  TcxGridFilterPopup* popup = view.GetController()->GetFilterPopup();
  popup->SetPopupOwner(&gHeaderPopupOwner);
  popup->Popup(nullptr);
}

// When each fruit was picked, in days before (or after) today.
constexpr int kPickedDaysAgo[] = {0, 1, 1, -1, 8, 35, 35, 400, 2};

// A column of picking dates on the sorted grid, whose filters and groups go by date ranges.
TcxGridColumn& AddPickedColumn(TcxGridTableView& view) {
  view.BeginUpdate();
  TcxGridColumn* picked = view.CreateColumn();
  picked->SetCaption(L"Picked");
  picked->GetDataBinding()->SetValueType(L"DateTime");
  view.GetOptionsView()->SetColumnAutoWidth(true);
  TcxGridDataController* data = view.GetDataController();
  const TDateTime today = Today();
  for (int record = 0; record < data->GetRecordCount(); ++record) {
    data->SetValue(record, picked->GetIndex(),
                   Variant::Date(today - kPickedDaysAgo[record % std::size(kPickedDaysAgo)]));
  }
  view.EndUpdate();
  return *picked;
}

void GroupByPickingDate(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  TcxGridColumn& picked = AddPickedColumn(view);
  picked.SetDateTimeGrouping(dtgRelativeToToday);
  picked.SetGroupIndex(0);
  view.GetViewData()->ExpandAll(false);
}

void OpenDateFilterPopup(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  TcxGridColumn& picked = AddPickedColumn(view);
  view.GetDateTimeHandling()->SetFilters({dtfRelativeDays, dtfRelativeWeeks, dtfMonths});
  gHeaderPopupOwner.Header =
      view.GetViewInfo()->GetHeaderViewInfo()->GetItem(picked.GetVisibleIndex());
  TcxGridFilterPopup* popup = view.GetController()->GetFilterPopup();
  popup->SetPopupOwner(&gHeaderPopupOwner);
  popup->Popup(nullptr);
}

void OpenCustomizationForm(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  view.GetColumn(2)->SetVisible(false);
  view.GetController()->SetCustomization(true);
}

void OpenQuickCustomization(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  view.GetOptionsCustomize()->SetColumnsQuickCustomization(true);
  view.GetColumn(2)->SetVisible(false);
  gHeaderPopupOwner.Header = view.GetViewInfo()->GetHeaderViewInfo()->GetItem(0);
  TcxCustomGridItemsCustomizationPopup* popup = view.GetController()->GetItemsCustomizationPopup();
  popup->SetPopupOwner(&gHeaderPopupOwner);
  popup->Popup(nullptr);
}

// A list of columns taller than the screen comes in several columns.
void OpenQuickCustomizationInColumns(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  constexpr int kNoteColumns = 80;
  view.BeginUpdate();
  for (int index = 1; index <= kNoteColumns; ++index) {
    TcxGridColumn* column = view.CreateColumn();
    column->SetCaption(L"Tasting note " + std::to_wstring(index));
    column->SetVisible(false);
  }
  view.EndUpdate();
  OpenQuickCustomization(page);
}

// The sorted fruits searched by typing: the match's first letters are highlighted in its cell.
void SearchFruits(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  view.GetOptionsData()->SetEditing(false);
  view.GetOptionsBehavior()->SetIncSearch(true);
  view.GetSite()->SetFocus();
  view.GetController()->SetFocusedColumn(view.GetColumn(0));
  view.GetController()->DoIncSearch(L"Gr");
}

// The sorted fruits filtered by colour in the filter box, with an earlier filter to drop down.
void ShowFilterBox(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  view.GetFilterBox()->SetVisible(fvAlways);
  TcxDataFilterCriteria& filter = view.GetDataController()->GetFilter();
  for (const wchar_t* colour : {L"green", L"red"}) {
    filter.Clear();
    view.GetColumn(1)->GetDataBinding()->AddFilterCondition(nullptr, okEqual, Variant(colour),
                                                            colour);
    filter.SetActive(true);
    view.GetFiltering()->AddFilterToMRUItems();
  }
}

// The sorted grid with its parts switched on: the empty group-by box with its prompt, a filter
// button on every header, and a footer whose count column shows two summaries, one above the other.
void ShowPartsOfTheSortedGrid(TcxGridTableView& view) {
  view.BeginUpdate();
  TcxGridTableOptionsView* options = view.GetOptionsView();
  options->SetGroupByBox(true);
  options->SetFooter(true);
  options->SetFooterMultiSummaries(true);
  options->SetShowColumnFilterButtons(sfbAlways);
  TcxDataFooterSummaryItems& items = view.GetDataController()->GetSummary().GetFooterSummaryItems();
  for (TcxSummaryKind kind : {skSum, skMax}) {
    auto* item = static_cast<TcxDataSummaryItem*>(items.Add());
    item->SetItemLink(view.GetColumn(2));
    item->SetKind(kind);
  }
  auto* count = static_cast<TcxDataSummaryItem*>(items.Add());
  count->SetItemLink(view.GetColumn(0));
  count->SetKind(skCount);
  view.EndUpdate();
}

void ShowParts(TWinControl& page) {
  ShowPartsOfTheSortedGrid(static_cast<TTableViewPage&>(page).Fruits());
}

struct Variety {
  const wchar_t* Name;
  const wchar_t* Grown;
};

constexpr Variety kVarieties[] = {{L"Cox", L"Kent"}, {L"Braeburn", L"Otago"}, {L"Gala", L"Kent"}};

// The sorted fruits become master rows: each opens onto its varieties.
void ShowVarieties(TWinControl& page) {
  TcxGridTableView& view = static_cast<TTableViewPage&>(page).Fruits();
  auto* varieties = NewIn<TcxGridTableView>(&page);
  view.GetControl()->AddView(varieties);
  for (const wchar_t* caption : {L"Variety", L"Grown in"}) {
    TcxGridColumn* column = varieties->CreateColumn();
    column->SetCaption(caption);
    column->SetWidth(120);
  }
  auto* level = NewIn<TcxGridLevel>(&page);
  view.GetLevel()->AddChild(level);
  level->SetGridView(varieties);
  // The apple, first in the sorted list.
  view.GetViewData()->RecordAt(0)->ChangeExpanded(true);
  auto* apple = As<TcxGridMasterDataRow>(view.GetViewData()->RecordAt(0));
  auto* shown = As<TcxGridTableView>(apple->GetActiveDetailGridView());
  TcxGridDataController* data = shown->GetDataController();
  shown->BeginUpdate();
  for (const Variety& variety : kVarieties) {
    const int record = data->AppendRecord();
    data->SetValue(record, 0, Variant(variety.Name));
    data->SetValue(record, 1, Variant(variety.Grown));
  }
  shown->EndUpdate();
}

const Registration kPage(Page{
    .Title = L"Table view",
    .Order = 82,
    .Create = MakePage<TTableViewPage>,
    .FollowsLook = true,
    .Scenes = {{L"filter popup", OpenFilterPopup},
               {L"dates grouped relative to today", GroupByPickingDate},
               {L"date filter popup", OpenDateFilterPopup},
               {L"customization form", OpenCustomizationForm},
               {L"quick customization", OpenQuickCustomization},
               {L"quick customization in columns", OpenQuickCustomizationInColumns},
               {L"master rows with details", ShowVarieties},
               {L"filter box", ShowFilterBox},
               {L"incremental search", SearchFruits},
               {L"group-by box prompt and stacked footer summaries", ShowParts}}});

}  // namespace
}  // namespace trovana::gallery
