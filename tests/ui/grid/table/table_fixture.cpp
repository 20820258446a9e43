#include "tests/ui/grid/table/table_fixture.h"

#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {

TcxGrid& GridTableViewTest::Grid() {
  if (!FGrid) FGrid = &Add<TcxGrid>({10, 10, 10 + kGridWidth, 10 + kGridHeight});
  return *FGrid;
}

TcxGridTableView& GridTableViewTest::View(int columnCount) {
  if (FView) return *FView;
  FView = NewIn<TcxGridTableView>(&Form());
  Grid().AddView(FView);
  auto* level = NewIn<TcxGridLevel>(&Form());
  Grid().GetRootLevel()->AddChild(level);
  level->SetGridView(FView);
  for (int index = 0; index < columnCount; ++index) {
    TcxGridColumn* column = FView->CreateColumn();
    column->SetCaption(std::wstring(1, static_cast<wchar_t>(L'A' + index)));
    column->SetWidth(80);
  }
  Settle();
  return *FView;
}

void GridTableViewTest::AppendRecords(int count) {
  TcxGridTableView& view = View();
  TcxGridDataController* data = view.GetDataController();
  view.BeginUpdate();
  for (int index = 0; index < count; ++index) {
    const int record = data->AppendRecord();
    for (int column = 0; column < view.GetColumnCount(); ++column) {
      data->SetValue(record, column,
                     Variant(L"r" + std::to_wstring(record) + L"c" + std::to_wstring(column)));
    }
  }
  view.EndUpdate();
  Settle();
}

void GridTableViewTest::AppendRecord(const std::wstring& first) {
  TcxGridDataController* data = View().GetDataController();
  const int record = data->AppendRecord();
  data->SetValue(record, 0, Variant(first));
  Settle();
}

void GridTableViewTest::Fill(const std::vector<std::vector<std::wstring>>& rows) {
  TcxGridTableView& view = View();
  TcxGridDataController* data = view.GetDataController();
  view.BeginUpdate();
  for (const auto& texts : rows) {
    const int record = data->AppendRecord();
    for (int item = 0; item < CountOf(texts); ++item) data->SetValue(record, item, texts[item]);
  }
  view.EndUpdate();
  Settle();
}

void GridTableViewTest::NameForFormText(const wchar_t* viewName) {
  Form().SetName(L"Source");
  Grid().SetName(L"lvFiles");
  View().SetName(viewName);
}

void GridTableViewTest::Settle() {
  test::Pump();
  if (FView && FView->GetSite()) FView->GetSite()->Update();
}

void GridTableViewTest::FocusGrid() {
  Grid().SetFocus();
  test::Pump();
}

TPoint GridTableViewTest::ScreenPoint(TPoint client) {
  return View().GetSite()->ClientToScreen(client);
}

std::function<void()> GridTableViewTest::FreeGridOnce() {
  return [this] {
    if (Freed) return;
    Freed = true;
    Grid().Free();
  };
}

}  // namespace trovana::ui
