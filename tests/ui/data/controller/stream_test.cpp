#include "tests/support/mutator.h"
#include "tests/ui/data/controller/sample_controller.h"
#include "tests/ui/data/support/hex_bytes.h"
#include "trovana/ui/data/details/relations.h"

namespace trovana::ui {
namespace {

TBytes Saved(const TcxCustomDataController& controller) {
  TMemoryStream stream;
  controller.SaveToStream(stream);
  return {stream.GetBytes().begin(), stream.GetBytes().end()};
}

void Load(TcxCustomDataController& controller, const TBytes& bytes) {
  TViewStream stream(bytes);
  controller.LoadFromStream(stream);
}

Owned<SampleController> ControllerOfAllTypes() {
  Owned<SampleController> controller = New<SampleController>(nullptr);
  for (TcxValueTypeClass type : StandardValueTypes())
    controller->AddColumn(type->GetCaption(), type);
  controller->SetItemKeepsText(3, true);
  return controller;
}

// A record of high values, one that was never written, and one of low values.
Owned<SampleController> FilledControllerOfAllTypes() {
  Owned<SampleController> controller = ControllerOfAllTypes();
  const auto date = [](double days) { return Variant::Date(days); };
  controller->AddRecords({
      {L"b", L"\u4e2d", 7, 70000, 9, true, 0.1, Currency{25000}, date(44000.5), int64_t{1} << 40,
       L"12345678901234567890.5", date(44001.25), Variant::Array({1, L"x"})},
      {},
      {L"a", L"z", -7, -1, 8, false, -2.5, Currency{-1}, date(2), -1, L"-3.25", date(3), 2.5},
  });
  controller->SetDisplayText(0, 3, L"many");
  return controller;
}

using StreamTest = ControllerTest;

TEST_F(StreamTest, ValuesGoInItemOrderWithoutInternalOnes) {
  Data->SetRecordCount(0);
  Data->RemoveColumn(kSize);
  Data->GetRelations().Add(Owner.get());
  Data->MoveColumn(kShelf, 0);
  Data->AddRecords({{1, L"a"}, {Variant::Null()}, {}});

  TMemoryStream expected;
  const auto writeText = [&](std::string_view text) {
    expected.WriteValue<int32_t>(static_cast<int32_t>(text.size()));
    expected.WriteChars(text);
  };
  writeText("DataController1");
  expected.WriteValue<int32_t>(2);
  writeText("TcxIntegerValueType");
  writeText("TcxStringValueType");
  expected.WriteBytes(
      test::BytesOf(L"03 00 00 00 00 00 01 00 00 00 00 01 00 00 00 61 00 01 01 01"));
  EXPECT_THAT(Saved(*Data), testing::ElementsAreArray(expected.GetBytes()));
}

TEST_F(StreamTest, EveryValueTypeComesBackAndSorts) {
  const auto source = FilledControllerOfAllTypes();
  const auto target = ControllerOfAllTypes();
  target->SetRecordCount(9);
  Load(*target, Saved(*source));
  ASSERT_EQ(target->GetRecordCount(), 3);
  EXPECT_EQ(target->GetDisplayText(0, 3), L"many");
  EXPECT_EQ(Saved(*target), Saved(*source));

  const int objectItem = target->GetItemCount() - 1;
  for (int item = 0; item < objectItem; ++item) {
    EXPECT_EQ(target->GetValue(2, item), source->GetValue(2, item)) << item;
    target->ClearSorting(false);
    target->SetItemSortOrder(item, soDescending);
    EXPECT_EQ(target->Rows(), "b a _") << item;
  }
}

TEST_F(StreamTest, AForeignStreamChangesNothing) {
  const TBytes valid = Saved(*Data);
  const size_t countOffset = (4 + 15) + 4 + (4 + 18) + 2 * (4 + 19);
  const struct {
    size_t Offset;
    uint8_t Byte;
  } cases[] = {
      {4, 'd'}, {3, 0x7F}, {19, 2}, {30, 'x'}, {countOffset + 3, 0xFF}, {countOffset + 2, 1}};
  LogDeliveries();
  for (const auto& [offset, byte] : cases) {
    TBytes bytes = valid;
    bytes.at(offset) = byte;
    EXPECT_EQ(ControllerErrorOf([&] { Load(*Data, bytes); }), "Invalid stream format") << offset;
  }
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(Data->Rows(), "dog ant eel bee cat");
}

TEST_F(StreamTest, RowsFollowAStreamThatEndsEarly) {
  TBytes bytes = Saved(*Data);
  bytes.resize(bytes.size() - 20);
  Data->SetItemSortOrder(kName, soAscending);
  Data->SetValue(0, kName, L"zebra");
  Data->SetValue(4, kName, L"yak");
  EXPECT_THROW(Load(*Data, bytes), EReadError);
  EXPECT_EQ(Data->Rows(), "ant bee dog eel yak");
  EXPECT_EQ(Data->GetUpdateLockCount(), 0);
}

TEST_F(StreamTest, LoadingEndsAnEditInProgress) {
  const TBytes bytes = Saved(*Data);
  Data->SetValue(1, kName, L"gnu");
  Data->ChangeFocusedRecordIndex(1);
  Data->SetEditValue(kName, L"owl", evsText);
  Load(*Data, bytes);
  EXPECT_FALSE(Data->IsEditing());
  Data->Cancel();
  EXPECT_EQ(Data->Rows(), "dog ant eel bee cat");
}

TEST_F(StreamTest, DamagedStreamsRaiseTheStatedErrors) {
  const auto target = ControllerOfAllTypes();
  for (int item : {12, 6, 10}) target->SetItemSortOrder(item, soAscending);
  const auto load = [&](const TBytes& bytes) {
    try {
      Load(*target, bytes);
    } catch (const EcxInvalidDataControllerOperation&) {
    } catch (const EReadError&) {
    }
    EXPECT_EQ(target->GetRowCount(), target->GetRecordCount());
  };
  const TBytes valid = Saved(*FilledControllerOfAllTypes());
  test::FeedDamagedCopies(valid, 1000, load);

  // Most damage to the long header ends the reading there, so the records get a round of their own.
  const auto records = valid.begin() + std::ssize(Saved(*ControllerOfAllTypes())) - sizeof(int32_t);
  test::FeedDamagedCopies(TBytes(records, valid.end()), 3000, [&](const TBytes& damaged) {
    TBytes bytes(valid.begin(), records);
    bytes.insert(bytes.end(), damaged.begin(), damaged.end());
    load(bytes);
  });
}

}  // namespace
}  // namespace trovana::ui
