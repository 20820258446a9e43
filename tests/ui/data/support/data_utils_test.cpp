#include "trovana/ui/data/support/data_utils.h"

#include "tests/platform/core/values/variant_printer.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/support/data_binding.h"
#include "trovana/ui/data/support/reusing_collection.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {
namespace {

TEST(VariantCompareTest, OrdersEveryPair) {
  const Variant null = Variant::Null();
  const struct {
    Variant a;
    Variant b;
    int order;
  } cases[] = {
      {{}, null, -1},
      {null, {}, 1},
      {null, null, 0},
      {{}, {}, 0},
      {null, 0, -1},
      {L"abc", L"ABC", 1},
      {L"10", 9, 1},
      {L"x", 9, -1},
      {9, L"x", -1},
      {VarMakeValueList(1), 5, 1},
      {Variant::Array({1, 2, 3}), Variant::Array({1, 2, 3, 4, 5}), -2},
      {VarMakeBetweenPair(1, 3), VarMakeBetweenPair(1, 2), 1},
  };
  for (const auto& [a, b, order] : cases) EXPECT_EQ(VarCompareWithArrays(a, b), order);

  EXPECT_FALSE(VarEqualsStrict(true, -1));
  EXPECT_TRUE(VarEqualsStrict(true, L"True"));
  EXPECT_TRUE(VarIsNullOrEmptyText(Variant::AnsiString("")));
  EXPECT_FALSE(VarIsNullOrEmptyText({}));
  EXPECT_FALSE(VarIsNullOrEmptyText(L" "));
}

TEST(DataUtilsTest, WeekStartsOnTheLocalesDay) {
  const TDateTime sunday = EncodeDate(2024, 1, 14);
  EXPECT_EQ(StartDateOfWeek(sunday + 0.6), sunday);
  FormatSettings().FirstDayOfWeek = 1;
  EXPECT_EQ(StartDateOfWeek(sunday + 0.6), sunday - 6);
  EXPECT_EQ(StartDateOfWeek(sunday + 1), sunday + 1);
}

TEST(DataUtilsTest, MatchesTheStartOfAText) {
  EXPECT_TRUE(TextMatchesStart(L"\u00e4bc", L"\u00c4B", true));
  EXPECT_FALSE(TextMatchesStart(L"abc", L"AB", false));
  EXPECT_FALSE(TextMatchesStart(L"abc", L"", true));
  EXPECT_TRUE(TextMatchesStart(L"", L"", true));
}

TEST(DataUtilsTest, CurrencyFormatProtectsTheSymbol) {
  EXPECT_EQ(CurrencyDisplayFormat(), L"$,0.00");
  FormatSettings().CurrencyString = L"kr.";
  FormatSettings().CurrencyFormat = 3;
  FormatSettings().CurrencyDecimals = 0;
  EXPECT_EQ(CurrencyDisplayFormat(), L",0. kr'.'");
  EXPECT_EQ(FormatFloat(CurrencyDisplayFormat(), 1234), L"1,234 kr.");
  FormatSettings().CurrencyFormat = 4;  // No position that the format knows.
  EXPECT_EQ(CurrencyDisplayFormat(), L",0.");
}

TEST(DataUtilsTest, TextsAreReplacedOnlyThroughTheHook) {
  auto& repository = dxGetResourceStringsRepository();
  ASSERT_EQ(repository.FindString(L"cxSFilterOrCaption"), &cxSFilterOrCaption);
  repository.SetReplacement(cxSFilterOrCaption, L"oder");
  ScopedValue hook(DataResourceStringHook, nullptr);
  EXPECT_EQ(DataResourceString(cxSFilterOrCaption), L"or");
  DataResourceStringHook = cxGetLocalizedResString;
  EXPECT_EQ(DataResourceString(cxSFilterOrCaption), L"oder");
  repository.RemoveReplacement(cxSFilterOrCaption);
}

TEST(DataBindingTest, ReportsAChangeOfReadOnlyOnce) {
  const auto binding = New<TcxCustomDataBinding>(nullptr, nullptr);
  int changes = 0;
  binding->OnDataSetChange = [&] { ++changes; };
  binding->ChangeReadOnly(true);
  binding->ChangeReadOnly(true);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(binding->CanEditData());
}

class TNumberItem : public TCollectionItem {
  TROVANA_CLASS(TNumberItem, TCollectionItem)

 public:
  void Assign(const TPersistent* source) override { Number = As<TNumberItem>(source)->Number; }

  int Number = 0;
};
TROVANA_DEFINE_CLASS(TNumberItem)

TEST(ReusingCollectionTest, AssignKeepsTheItemsThatItCan) {
  auto make = [](std::initializer_list<int> numbers) {
    auto collection = New<TcxCollection>(ClassOf<TNumberItem>());
    for (int number : numbers) As<TNumberItem>(collection->Add())->Number = number;
    return collection;
  };
  const auto collection = make({1, 2, 3});
  const Link second = As<TNumberItem>(collection->GetItem(1));
  collection->Assign(make({7, 8}).get());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Number, 8);
  EXPECT_EQ(collection->GetCount(), 2);
  collection->Assign(make({4, 5, 6}).get());
  EXPECT_EQ(As<TNumberItem>(collection->GetItem(2))->Number, 6);
}

}  // namespace
}  // namespace trovana::ui
