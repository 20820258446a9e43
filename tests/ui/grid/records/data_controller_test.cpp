#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"

namespace trovana::ui {
namespace {

// Catches what a controller defines as "Data", as a form writer or reader would.
class TDataFiler : public TFiler {
 public:
  void DefineProperty(std::wstring_view, const TReaderProc&, const TWriterProc&, bool) override {}
  void DefineBinaryProperty(std::wstring_view name, const TStreamProc& read,
                            const TStreamProc& write, bool hasData) override {
    if (name != L"Data") return;
    Defined = true;
    Read = read;
    Write = write;
    HasData = hasData;
  }
  TComponent* GetRoot() const override { return nullptr; }

  bool Defined = false;
  TStreamProc Read;
  TStreamProc Write;
  bool HasData = false;
};

void WriteData(TMemoryStream& stream, int32_t length, std::string_view bytes) {
  stream.WriteValue<int32_t>(length);
  stream.WriteChars(bytes);
  stream.SetPosition(0);
}

using GridDataControllerTest = RecordViewTest;

TEST_F(GridDataControllerTest, DataIsWrittenOnlyWithRecordsAndLoadsWhenTheViewIsLoaded) {
  AddItem();
  AddItem();
  TDataFiler empty;
  Data().DefineProperties(empty);
  ASSERT_TRUE(empty.Defined);
  EXPECT_FALSE(empty.HasData);

  AppendRecord({L"a.avi", L"00:01"});
  AppendRecord({L"b.avi", L"00:02"});
  TDataFiler filer;
  Data().DefineProperties(filer);
  ASSERT_TRUE(filer.HasData);
  TMemoryStream stream;
  filer.Write(stream);
  const auto bytes = stream.GetBytes();
  int32_t length = 0;
  std::memcpy(&length, bytes.data(), sizeof length);
  EXPECT_EQ(length, static_cast<int32_t>(bytes.size()) - 4);
  // Then the controller's own stream, which names itself first.
  const std::string records(reinterpret_cast<const char*>(bytes.data()) + 4, bytes.size() - 4);
  EXPECT_NE(records.find("DataController1"), std::string::npos);
  EXPECT_LT(records.find("DataController1"), 8u);

  // A second view with the same items reads the property, and has the records after Loaded.
  auto& other = *NewIn<TTestTableView>(&Form());
  Grid().AddView(&other);
  other.CreateItem();
  other.CreateItem();
  auto& otherData = *As<TcxGridDataController>(other.GetDataController());
  TDataFiler reader;
  otherData.DefineProperties(reader);
  stream.SetPosition(0);
  reader.Read(stream);
  EXPECT_EQ(otherData.GetRecordCount(), 0);
  otherData.Loaded();
  ASSERT_EQ(otherData.GetRecordCount(), 2);
  EXPECT_EQ(otherData.GetDisplayText(1, 0), L"b.avi");
  EXPECT_EQ(otherData.GetDisplayText(1, 1), L"00:02");
}

TEST_F(GridDataControllerTest, DataWithALengthThatTheStreamCannotHoldIsRefused) {
  AddItem();
  TDataFiler filer;
  Data().DefineProperties(filer);
  const struct {
    int32_t length;
    const char* bytes;
  } cases[] = {{-1, "abc"}, {-2147483647 - 1, ""}, {1000, "DataController1"}, {4, "abc"}};
  for (const auto& [length, bytes] : cases) {
    TMemoryStream stream;
    WriteData(stream, length, bytes);
    EXPECT_THROW(filer.Read(stream), EReadError) << length;
    Data().Loaded();
    EXPECT_EQ(Data().GetRecordCount(), 0) << length;
  }
}

TEST_F(GridDataControllerTest, BrokenRecordsFailInLoadedOnceAndLeaveNothingBehind) {
  AddItem();
  TDataFiler filer;
  Data().DefineProperties(filer);
  TMemoryStream stream;
  WriteData(stream, 0, "");
  filer.Read(stream);
  EXPECT_ANY_THROW(Data().Loaded());
  EXPECT_NO_THROW(Data().Loaded());
  EXPECT_EQ(Data().GetRecordCount(), 0);
}

TEST_F(GridDataControllerTest, AssignDataCopiesTheRecords) {
  AddItem();
  AppendRecord({L"one"});
  AppendRecord({L"two"});
  auto& other = *NewIn<TTestTableView>(&Form());
  Grid().AddView(&other);
  other.CreateItem();
  auto& otherData = *As<TcxGridDataController>(other.GetDataController());
  otherData.AssignData(Data());
  ASSERT_EQ(otherData.GetRecordCount(), 2);
  EXPECT_EQ(otherData.GetDisplayText(0, 0), L"one");
}

TEST_F(GridDataControllerTest, ItemsAreTheViewsAndTheDataTextHandlerHasTheLastWord) {
  auto& file = AddItem();
  auto& size = AddItem();
  EXPECT_EQ(Data().GetItem(1), &size);
  EXPECT_EQ(Data().GetItemID(&size), size.GetID());
  EXPECT_EQ(Data().GetItemID(&Grid()), -1);
  AppendRecord({L"clip.mpg", L"12"});
  file.OnGetDataText = [](TcxCustomGridTableItem*, int recordIndex, std::wstring& text) {
    text = std::to_wstring(recordIndex) + L":" + text;
  };
  EXPECT_EQ(Data().GetDisplayText(0, 0), L"0:clip.mpg");
  EXPECT_EQ(Data().GetDisplayText(0, 1), L"12");
}

TEST_F(GridDataControllerTest, AnEditorThatWorksOnValuesMakesTheText) {
  auto& name = AddItem();
  auto& status = AddItem();
  status.SetPropertiesClassName(L"TcxImageComboBoxProperties");
  auto* properties = As<TcxImageComboBoxProperties>(status.GetOwnProperties());
  ASSERT_NE(properties, nullptr);
  TcxImageComboBoxItem* finished = properties->GetItems()->Add();
  finished->SetValue(L"2");
  finished->SetDescription(L"Finished");
  AppendRecord({L"movie.avi", L"2"});

  EXPECT_EQ(Data().GetItemValueSource(name.GetIndex()), evsText);
  EXPECT_EQ(Data().GetItemValueSource(status.GetIndex()), evsValue);
  EXPECT_EQ(Data().GetDisplayText(0, name.GetIndex()), L"movie.avi");
  EXPECT_EQ(Data().GetDisplayText(0, status.GetIndex()), L"Finished");
}

TEST_F(GridDataControllerTest, EveryRowCanBeSelectedUnlessTheViewsHandlerSaysNo) {
  AddItem();
  AppendRecord({L"a"});
  AppendRecord({L"b"});
  View().GetOptionsSelection()->SetMultiSelect(true);
  Data().ChangeRowSelection(0, true);
  Data().ChangeRowSelection(1, true);
  EXPECT_EQ(Data().GetSelectedCount(), 2);

  Data().ClearSelection();
  View().OnCanSelectRecord = [](TcxCustomGridTableView*, TcxCustomGridRecord* record, bool& allow) {
    allow = record->GetIndex() != 1;
  };
  Data().ChangeRowSelection(0, true);
  Data().ChangeRowSelection(1, true);
  EXPECT_TRUE(Data().IsRowSelected(0));
  EXPECT_FALSE(Data().IsRowSelected(1));
}

TEST_F(GridDataControllerTest, AnItemIsNeverAddedTwice) {
  auto& item = AddItem();
  const int nextID = View().CreateItem()->GetID() + 1;
  EXPECT_THROW(item.SetParentComponent(&View()), EcxInvalidDataControllerOperation);
  EXPECT_EQ(View().GetItemCount(), 2);
  EXPECT_EQ(View().IndexOfItem(&item), 0);
  EXPECT_EQ(View().CreateItem()->GetID(), nextID);
}

// Leaving its level makes a view that stays a template, sorted as before, and so does freeing
// another grid that showed it; a view that goes with its grid is not sorted again on the way out.
TEST_F(GridDataControllerTest, OnlyAViewThatStaysIsSortedAgainAsItsLevelGoes) {
  auto& name = AddItem();
  for (const wchar_t* text : {L"b", L"c", L"a"}) AppendRecord({text});
  int comparisons = 0;
  Data().OnCompare = [&](auto*, int, int, int, const Variant& a, const Variant& b, int& compare) {
    ++comparisons;
    compare = VarCompareWithArrays(a, b);
  };
  name.SetSortOrder(soAscending);
  const auto rows = [this] {
    std::vector<int> records;
    for (int row = 0; row < Data().GetRowCount(); ++row) {
      records.push_back(Data().GetRowInfo(row).RecordIndex);
    }
    return records;
  };
  ASSERT_EQ(rows(), (std::vector<int>{2, 0, 1}));

  View().GetLevel()->Free();
  EXPECT_TRUE(Data().IsDetailTemplate());
  EXPECT_EQ(rows(), (std::vector<int>{2, 0, 1}));

  const auto showIn = [this](TcxGrid& grid) {
    auto* level = NewIn<TcxGridLevel>(&Form());
    grid.GetRootLevel()->AddChild(level);
    level->SetGridView(&View());
    ASSERT_FALSE(Data().IsDetailTemplate());
  };
  auto& other = Add<TcxGrid>({10, 320, 410, 470});
  showIn(other);
  comparisons = 0;
  other.Free();
  EXPECT_EQ(View().GetControl(), &Grid()) << "the view goes back to the grid that stores it";
  EXPECT_TRUE(Data().IsDetailTemplate());
  EXPECT_GT(comparisons, 0);
  EXPECT_EQ(rows(), (std::vector<int>{2, 0, 1}));

  showIn(Grid());
  const Link<TcxCustomGridView> view(&View());
  comparisons = 0;
  Grid().Free();
  EXPECT_FALSE(view) << "the grid frees its views";
  EXPECT_EQ(comparisons, 0);
}

}  // namespace
}  // namespace trovana::ui
