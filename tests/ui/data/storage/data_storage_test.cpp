#include "trovana/ui/data/storage/data_storage.h"

#include <cmath>
#include <random>

#include "tests/platform/core/values/variant_printer.h"
#include "tests/support/heap.h"
#include "tests/support/mutator.h"
#include "tests/ui/data/support/hex_bytes.h"
#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/ui/data/storage/value_types.h"

namespace trovana::ui {
namespace {

// Values of one type as they read back, in ascending order.
struct Column {
  const wchar_t* Caption;
  std::vector<Variant> Ascending;
};

std::vector<Column> SampleColumns() {
  auto bcd = [](const wchar_t* text) { return Variant(StrToBcd(text)); };
  return {
      {L"String", {L"", L"B", L"same start 1", L"same start 2"}},
      {L"WideString", {Variant::WideString(L"z"), Variant::WideString(L"\u0416")}},
      {L"Smallint", {int16_t{-32768}, int16_t{0}, int16_t{32767}}},
      {L"Integer", {INT_MIN, -2, INT_MAX}},
      {L"Word", {uint16_t{0}, uint16_t{65535}}},
      {L"Boolean", {false, true}},
      {L"Float", {-HUGE_VAL, -0.1, 0.0, 0.1, 1e300}},
      {L"Currency", {Currency{INT64_MIN}, Currency{1}}},
      {L"DateTime", {Variant::Date(-1.5), Variant::Date(40000.25)}},
      {L"LargeInt", {INT64_MIN, int64_t{0}, INT64_MAX}},
      {L"FMTBcd", {bcd(L"-10"), bcd(L"0.5"), bcd(L"1234567890123456789012345")}},
      {L"SQLTimeStamp", {Variant::Date(-1.25), Variant::Date(-1.5), Variant::Date(40000.25)}},
      {L"Variant", {Variant(), 0.5, 70000, Variant::Array({true})}},
  };
}

class DataStorageTest : public testing::Test {
 protected:
  TcxValueDef& Add(const wchar_t* caption, bool keepsText = false, bool inRecord = true) {
    const TcxValueTypeClass type = GetValueTypeClassList().ItemByCaption(caption);
    return *Storage.GetValueDefs().AddValueDef(type, inRecord, nullptr, keepsText);
  }

  TcxDataStorage Storage;
};

TEST_F(DataStorageTest, EveryTypeStoresOrdersAndStreamsItsValues) {
  for (auto [caption, values] : SampleColumns()) {
    SCOPED_TRACE(WideToUtf8(caption));
    const TcxValueDef& column = Add(caption);
    values.insert(values.begin(), Variant::Null());
    const int count = static_cast<int>(values.size());
    Storage.SetRecordCount(count + 1);
    for (int i = 0; i < count; ++i) {
      Storage.SetValue(i, column, values[i]);
      TMemoryStream stream;
      Storage.WriteRecordToStream(i, stream);
      stream.SetPosition(0);
      Storage.ReadRecordFromStream(count, stream);
      EXPECT_THAT(Storage.GetValue(count, column), IsExactly(values[i]));
      EXPECT_EQ(Storage.CompareRecords(i, count, column), 0);
      if (i == 0) continue;
      EXPECT_LT(Storage.CompareRecords(i - 1, i, column), 0);
      EXPECT_GT(Storage.CompareRecords(i, i - 1, column), 0);
      const bool exact = column.GetValueTypeClass()->HasExactOrderKeys();
      EXPECT_LE(Storage.GetOrderKey(i - 1, column) + exact, Storage.GetOrderKey(i, column));
    }
  }
}

TEST_F(DataStorageTest, ReadingAndComparingCellsDoesNotAllocate) {
  const TcxValueDef& name = Add(L"String");
  Storage.SetRecordCount(2);
  Storage.SetValue(0, name, L"a rather long text");
  Storage.SetValue(1, name, L"a rather long text too");
  test::HeapMeter meter;
  const int order = Storage.CompareRecords(0, 1, name);
  Storage.SetValue(0, name, Storage.GetValue(1, name));
  EXPECT_EQ(meter.GetAllocations(), 0u);
  EXPECT_EQ(order, -1);
}

TEST_F(DataStorageTest, ConvertsOnStoringAndKeepsTheCellOnFailure) {
  const TcxValueDef& number = Add(L"Smallint");
  Storage.AppendRecord();
  EXPECT_THROW(Storage.SetValue(0, number, L"abc"), EVariantError);
  EXPECT_TRUE(Storage.GetValue(0, number).IsNull());
  Storage.SetValue(0, number, L"65537");
  EXPECT_EQ(Storage.GetDisplayText(0, number), L"1");
}

TEST(ValueTypeTest, CoercesOrLeavesTheValue) {
  const struct {
    const wchar_t* caption;
    Variant before;
    std::optional<Variant> after;
  } cases[] = {
      {L"Integer", L"12", 12},
      {L"Integer", L"x", {}},
      {L"Integer", Variant::Null(), Variant::Null()},
      {L"Variant", L"x", L"x"},
      {L"String", 5, Variant::AnsiString("5")},
      {L"String", L"\u0416\u4e2d\u05d0", L"\u0416\u4e2d\u05d0"},
  };
  for (const auto& [caption, before, after] : cases) {
    Variant value = before;
    EXPECT_EQ(GetValueTypeClassList().ItemByCaption(caption)->CoerceValue(value),
              after.has_value());
    EXPECT_THAT(value, IsExactly(after.value_or(before)));
  }
  EXPECT_EQ(GetValueTypeClassList().ItemByCaption(L"widestring"), nullptr);
}

TEST_F(DataStorageTest, AnObjectSurvivesItsCopyAndDiesWithItsRecord) {
  const TcxValueDef& column = Add(L"Object");
  Storage.AppendRecord();
  EXPECT_THROW(Storage.SetValue(0, column, 1234), EVariantError);
  Storage.SetValue(0, column, Variant::Object(New<TObject>()));
  const Link first = Storage.GetValue(0, column).ToObject();
  const int copy = Storage.AddInternalRecord();
  Storage.SetValue(copy, column, Storage.GetValue(0, column));
  Storage.DeleteRecord(copy);
  EXPECT_TRUE(first);

  Storage.SetValue(0, column, Variant::Object(New<TObject>()));
  EXPECT_FALSE(first);
  const Link second = Storage.GetValue(0, column).ToObject();
  Storage.DeleteRecord(0);
  EXPECT_FALSE(second);
}

// A stream says only whether there was an object, so a record read from one holds none.
TEST_F(DataStorageTest, AnObjectIsNotStreamed) {
  const TcxValueDef& column = Add(L"Object");
  Storage.SetRecordCount(2);
  for (int record : {0, 1}) Storage.SetValue(record, column, Variant::Object(New<TObject>()));
  const Link replaced = Storage.GetValue(1, column).ToObject();
  TMemoryStream stream;
  Storage.WriteRecordToStream(0, stream);
  stream.SetPosition(0);
  Storage.ReadRecordFromStream(1, stream);
  EXPECT_FALSE(replaced);
  EXPECT_THAT(Storage.GetValue(1, column), IsExactly(Variant()));
}

TEST_F(DataStorageTest, ValuesSurviveColumnsComingAndGoing) {
  const std::vector<Column> samples = SampleColumns();
  Storage.SetRecordCount(1);
  const int records[] = {0, Storage.AddInternalRecord()};
  std::vector<std::pair<TcxValueDef*, Variant>> columns;
  std::mt19937 random(1);
  for (int step = 0; step < 300; ++step) {
    if (random() % 8 < columns.size()) {
      const auto victim = columns.begin() + random() % columns.size();
      Storage.GetValueDefs().DeleteValueDef(victim->first);
      columns.erase(victim);
    } else {
      const Column& sample = samples[random() % samples.size()];
      TcxValueDef& column = Add(sample.Caption, random() % 2);
      columns.emplace_back(&column, sample.Ascending.back());
      for (int record : records) {
        ASSERT_TRUE(Storage.GetValue(record, column).IsNull());
        Storage.SetValue(record, column, sample.Ascending.back());
        Storage.SetDisplayText(record, column, L"kept");
      }
    }
    for (const auto& [column, value] : columns) {
      for (int record : records) {
        ASSERT_THAT(Storage.GetValue(record, *column), IsExactly(value));
        ASSERT_EQ(Storage.GetDisplayText(record, *column) == L"kept", column->GetKeepsText());
      }
    }
  }
}

TEST_F(DataStorageTest, InternalRecordsHoldEveryValueAndReuseTheirSlots) {
  Storage.SetInRecordValuesOnly(true);
  const TcxValueDef& outside = Add(L"Float", false, false);
  const TcxValueDef& inside = Add(L"Integer");
  Storage.AppendRecord();
  EXPECT_EQ(Storage.AddInternalRecord(), -1);
  EXPECT_EQ(Storage.AddInternalRecord(), -2);
  for (int record : {0, -1}) {
    Storage.SetValue(record, inside, 7);
    Storage.SetValue(record, outside, 1.5);
  }
  EXPECT_TRUE(Storage.GetValue(0, outside).IsNull());
  EXPECT_EQ(Storage.GetValue(-1, outside), 1.5);
  EXPECT_EQ(Storage.CompareRecords(0, -1, inside), 0);

  Storage.DeleteRecord(-1);
  EXPECT_EQ(Storage.AddInternalRecord(), -1);
  EXPECT_TRUE(Storage.GetValue(-1, inside).IsNull());
}

TEST_F(DataStorageTest, RecordsHaveTheirExactBytes) {
  Storage.SetUsesRecordIds(true);
  const TcxValueDef& name = Add(L"String");
  const TcxValueDef& number = Add(L"Word", true);
  Add(L"Float").SetStreamed(false);
  Storage.SetRecordCount(2);
  Storage.SetValue(1, name, L"ab");
  Storage.SetDisplayText(1, number, L"-");
  Storage.OrderForStreaming([](auto& a, auto& b) { return a.HoldsText() < b.HoldsText(); });
  TMemoryStream stream;
  Storage.WriteRecordToStream(1, stream);
  EXPECT_EQ(test::HexOf(stream), L"00 02 00 00 00 01 01 00 00 00 2D 00 02 00 00 00 61 62");

  stream.GetMemory()[1] = 10;
  stream.SetPosition(0);
  Storage.ReadRecordFromStream(0, stream);
  EXPECT_EQ(Storage.GetDisplayText(0, number), L"-");
  EXPECT_EQ(Storage.GetRecordId(Storage.AppendRecord()), 11);
  Storage.SetRecordCount(-1);
  EXPECT_EQ(Storage.GetRecordId(Storage.AppendRecord()), 1);
}

TEST_F(DataStorageTest, DamagedRecordsGiveAReadError) {
  Storage.AppendRecord();
  for (const auto& [caption, values] : SampleColumns()) {
    Storage.SetValue(0, Add(caption, true), values.back());
  }
  TMemoryStream valid;
  Storage.WriteRecordToStream(0, valid);
  test::FeedDamagedCopies(valid.GetBytes(), 2000, [&](const TBytes& bytes) {
    try {
      TViewStream stream(bytes);
      Storage.ReadRecordFromStream(0, stream);
    } catch (const EReadError&) {
    }
    Storage.ReadRecordThrough(
        0, [&](const TcxValueDef& column) { Storage.GetValue(0, column).TryCastTo(varUString); });
  });
}

}  // namespace
}  // namespace trovana::ui
