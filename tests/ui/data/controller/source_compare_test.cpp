// How a controller orders the records of a record source: as text, on the source's own data, by its
// own comparison, or as the source sorts them.
#include <algorithm>
#include <array>
#include <cwctype>
#include <functional>
#include <memory>
#include <optional>

#include "tests/ui/data/controller/sample_controller.h"
#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

// Rows of a text table, as a file gives them: GetValue answers texts. The source also keeps the
// numbers among them parsed, so it can offer its values for comparison as the controller keeps
// String and Integer values.
class TextTableSource : public TcxProviderRecordSource, public IcxNativeCompareSource {
 public:
  struct Cell {
    explicit Cell(std::wstring_view text = {}) {
      if (text.empty()) return;
      Text = SharedText(text);
      if (std::ranges::all_of(text, [](wchar_t c) { return std::iswdigit(c) != 0; })) {
        Number = std::stoi(std::wstring(text));
      }
    }

    SharedText Text;
    std::optional<int32_t> Number;
  };
  using Row = std::array<Cell, 3>;

  TextTableSource() {
    for (const auto& [name, shelf, size] : kRows) {
      Rows.push_back({Cell(name), Cell(shelf), Cell(size)});
    }
  }

  int GetRecordCount() override { return CountOf(Rows); }
  Variant GetValue(TcxDataHandle record, TcxDataHandle item) override {
    ++ValuesRead.at(item);
    const Cell& cell = Rows.at(record).at(item);
    return cell.Text.HasText() ? Variant(cell.Text) : Variant::Null();
  }
  void SetValue(TcxDataHandle record, TcxDataHandle item, const Variant& value) override {
    Rows.at(record).at(item) = Cell(value.IsNull() ? L"" : value.ToString());
  }
  TcxDataHandle AppendRecord() override {
    Rows.emplace_back();
    return CountOf(Rows) - 1;
  }
  void DeleteRecord(TcxDataHandle record) override { Rows.erase(Rows.begin() + record); }

  // Numbers as numbers, Null first.
  bool ComparesItself() override { return Compares; }
  int CompareValues(TcxDataHandle record1, TcxDataHandle record2, TcxDataHandle item) override {
    ++Comparisons;
    const auto number = [&](TcxDataHandle record) { return Rows.at(record).at(item).Number; };
    return number(record1) < number(record2) ? -1 : number(record2) < number(record1);
  }

  IcxNativeCompareSource* GetNativeCompare() override { return Native ? this : nullptr; }
  bool GetInfoForCompare(TcxDataHandle record, TcxDataHandle item, const void*& data) override {
    ++DataRead.at(item);
    const Cell& cell = Rows.at(record).at(item);
    if (item == kName) {
      data = &cell.Text;
      return cell.Text.HasText();
    }
    if (!cell.Number) return false;
    data = &*cell.Number;
    return true;
  }

  static constexpr std::array<std::array<const wchar_t*, 3>, 4> kRows = {{
      {L"oak", L"", L"100"},
      {L"ash", L"2", L"9"},
      {L"elm", L"1", L""},
      {L"fir", L"10", L"10"},
  }};

  std::vector<Row> Rows;
  bool Native = false;
  bool Compares = false;
  int Comparisons = 0;
  std::array<int, 3> ValuesRead{};
  std::array<int, 3> DataRead{};
};

class SourceCompareTest : public ControllerTest {
 protected:
  TextTableSource& Attach(bool native) {
    auto source = std::make_unique<TextTableSource>();
    source->Native = native;
    Data->GetProvider().SetRecordSource(source.get());
    FSource = std::move(source);
    return *FSource;
  }

 private:
  std::unique_ptr<TextTableSource> FSource;
};

TEST_F(SourceCompareTest, SortsOnTheSourcesDataOrElseAsText) {
  const struct {
    bool native;
    SampleColumn item;
    TcxDataSortOrder order;
    const char* rows;
  } cases[] = {
      {true, kSize, soAscending, "elm ash fir oak"},
      {true, kSize, soDescending, "oak fir ash elm"},
      {true, kShelf, soAscending, "oak elm ash fir"},
      {true, kName, soDescending, "oak fir elm ash"},
      {false, kSize, soAscending, "elm fir oak ash"},
      {false, kShelf, soAscending, "oak elm fir ash"},
      {false, kName, soDescending, "oak fir elm ash"},
  };
  for (const auto& [native, item, order, rows] : cases) {
    TextTableSource& source = Attach(native);
    Data->ClearSorting(false);
    Data->SetItemSortOrder(item, order);
    EXPECT_EQ(Data->Rows(), rows) << native << " " << item;
    EXPECT_EQ(source.DataRead.at(item) > 0, native) << item;
    // The rows show the names, so only the numbers tell whether sorting read values.
    if (item != kName) {
      EXPECT_EQ(source.ValuesRead.at(item) == 0, native) << item;
    }
  }
}

TEST_F(SourceCompareTest, ASourceIsAskedOnEachSortWhetherItGivesItsData) {
  TextTableSource& source = Attach(true);
  Data->SetItemSortOrder(kSize, soAscending);
  EXPECT_EQ(Data->Rows(), "elm ash fir oak");
  EXPECT_GT(source.DataRead.at(kSize), 0);

  // Its values now need converting: they are compared as text, by the provider too.
  source.Native = false;
  source.DataRead = {};
  Data->Refresh();
  EXPECT_EQ(Data->Rows(), "elm fir oak ash");
  const TcxCustomDataField& size = Data->GetItemField(kSize);
  EXPECT_LT(Data->GetProvider().Compare(0, 1, size), 0);  // "100" against "9"
  EXPECT_EQ(source.DataRead.at(kSize), 0);
  source.Native = true;
  EXPECT_GT(Data->GetProvider().Compare(0, 1, size), 0);

  // A text compared without regard to case is compared as text, whatever the source gives.
  Data->ClearSorting(false);
  Data->SetOptions(Data->GetOptions() + dcoCaseInsensitive);
  Data->SetItemSortOrder(kName, soDescending);
  EXPECT_EQ(Data->Rows(), "oak fir elm ash");
  EXPECT_EQ(source.DataRead.at(kName), 0);
}

TEST_F(SourceCompareTest, OnlyANativeSourceIsComparedByValue) {
  const struct {
    bool attached;
    bool native;
    int sortedByDisplayText;
    bool byText;
  } cases[] = {
      {false, false, -1, false},
      {true, false, -1, true},
      {true, true, -1, false},
      {true, true, kSize, true},
  };
  for (const auto& [attached, native, sortedByDisplayText, byText] : cases) {
    if (attached) Attach(native);
    Data->ItemSortedByText = sortedByDisplayText;
    EXPECT_EQ(Data->IsCompareByText(Data->GetItemField(kSize)), byText)
        << attached << native << sortedByDisplayText;
  }
}

TEST_F(SourceCompareTest, ASourceComparesItsOwnRecordsUnlessAHandlerDoes) {
  TextTableSource& source = Attach(false);
  source.Compares = true;
  Data->SetItemSortOrder(kSize, soAscending);
  EXPECT_EQ(Data->Rows(), "elm ash fir oak");
  EXPECT_GT(source.Comparisons, 0);

  // The new item row's record is none of the source's: its values are compared as text.
  Data->SetUseNewItemRowForEditing(true);
  Data->Append();
  Data->SetEditValue(kSize, 50, evsValue);
  source.Comparisons = 0;
  const TcxCustomDataField& size = Data->GetItemField(kSize);
  EXPECT_GT(Data->CompareByField(Data->GetEditingRecordIndex(), 2, size, dcpSorting), 0);
  EXPECT_EQ(source.Comparisons, 0);
  Data->Cancel();

  Data->OnCompare = [](auto*, int, int, int, const Variant& a, const Variant& b, int& compare) {
    compare = VarCompareWithArrays(a, b);
  };
  source.Comparisons = 0;
  Data->Refresh();
  EXPECT_EQ(Data->Rows(), "elm fir oak ash");
  EXPECT_EQ(source.Comparisons, 0);
}

TEST_F(SourceCompareTest, TheNewItemRowComparesWithTheSourcesRecords) {
  Attach(true);
  Data->SetUseNewItemRowForEditing(true);
  Data->Append();
  Data->SetEditValue(kSize, 50, evsValue);
  const int newRow = Data->GetEditingRecordIndex();
  ASSERT_LT(newRow, 0);
  const TcxCustomDataField& size = Data->GetItemField(kSize);
  const auto compare = [&](int record1, int record2) {
    const int order = Data->CompareByField(record1, record2, size, dcpSorting);
    return (order > 0) - (order < 0);
  };
  EXPECT_EQ(compare(newRow, 1), 1);   // 50 against 9
  EXPECT_EQ(compare(newRow, 0), -1);  // against 100
  EXPECT_EQ(compare(2, newRow), -1);  // Null comes first
  EXPECT_EQ(compare(newRow, newRow), 0);
}

// Records whose handles are their numbers, which stay with them when the source sorts them: by
// size, largest first, whatever the controller's sorting.
class SortingSource : public TcxProviderRecordSource {
 public:
  int GetRecordCount() override { return CountOf(Order); }
  TcxDataHandle GetRecordHandle(int recordIndex) override { return Order.at(recordIndex); }
  Variant GetValue(TcxDataHandle record, TcxDataHandle item) override {
    return Records.at(record).at(item);
  }
  void SetValue(TcxDataHandle record, TcxDataHandle item, const Variant& value) override {
    Records.at(record).at(item) = value;
  }
  TcxDataHandle AppendRecord() override {
    Records.emplace_back(3, Variant::Null());
    Order.push_back(CountOf(Records) - 1);
    return Order.back();
  }
  void DeleteRecord(TcxDataHandle record) override { std::erase(Order, record); }

  bool SortsItself() override { return true; }
  void Sort() override {
    ++Sorts;
    std::ranges::sort(Order, std::greater{}, [&](int record) { return Records[record][2]; });
  }

  std::vector<std::vector<Variant>> Records = {{L"oak", 1, 9}, {L"ash", 2, 7}, {L"elm", 1, 8}};
  std::vector<int> Order = {0, 1, 2};
  int Sorts = 0;
};

TEST_F(SourceCompareTest, ASourceThatSortsItselfKeepsEachRecordWithItsHandle) {
  SortingSource source;
  Data->GetProvider().SetRecordSource(&source);
  Data->ChangeFocusedRecordIndex(1);
  ASSERT_EQ(Data->FocusedRow(), "ash");

  Data->SetItemSortOrder(kName, soAscending);
  EXPECT_EQ(Data->Rows(), "oak elm ash");
  EXPECT_GT(source.Sorts, 0);
  EXPECT_EQ(Data->FocusedRow(), "ash");
  EXPECT_EQ(Data->GetValue(1, kName), L"ash");
  Data->GetProvider().SetRecordSource(nullptr);
}

}  // namespace
}  // namespace trovana::ui
