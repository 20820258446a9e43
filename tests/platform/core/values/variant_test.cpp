#include "trovana/platform/core/values/variant.h"

#include <limits>

#include "tests/platform/core/values/variant_printer.h"
#include "tests/support/heap.h"
#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/sql_time_stamp.h"
#include "trovana/platform/core/values/variant_error.h"

namespace trovana {
namespace {

constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();

Variant Bcd(const wchar_t* text) { return Variant(StrToBcd(text)); }

TEST(VariantTest, NumbersAndCopiesDoNotAllocate) {
  const Variant text = L"a text too long for any small buffer";
  const Variant array = Variant::Array({1, text});
  test::HeapMeter meter;
  Variant sum = Variant(1) + 2.5 + Currency{5000} + kMaxInt64;
  const bool ordered = sum > 3 && Variant::Date(1) < 2;
  sum = text;
  sum = array;
  EXPECT_EQ(meter.GetAllocations(), 0u);
  EXPECT_TRUE(ordered);
  sum = sum[1];
  EXPECT_THAT(sum, IsExactly(text));
}

TEST(VariantTest, CastsBetweenTypes) {
  const TDateTime noon = EncodeDate(2020, 2, 29) + 0.5;
  const struct {
    Variant from;
    Variant to;
  } cases[] = {
      {L" 12 ", 12},
      {2.5, 2},
      {3.5, 4},
      {true, -1},
      {L"true", true},
      {L"0", false},
      {false, L"False"},
      {{}, 0},
      {Variant::Null(), L""},
      {0.1f, L"0.1"},
      {L"0.1", 0.1},
      {L"9223372036854775807", kMaxInt64},
      {~uint64_t{0}, L"18446744073709551615"},
      {L"922337203685477.5807", Currency{kMaxInt64}},
      {Currency{-12500}, L"-1.25"},
      {0.1, Bcd(L"0.1")},
      {Bcd(L"-123456789012345678901234567890.05"), L"-123456789012345678901234567890.05"},
      {L"2/29/2020 12:00 PM", Variant::Date(noon)},
      {L"5", Variant::Date(5)},
      {Variant::Date(noon), L"2/29/2020 12:00:00 PM"},
      {Variant::Date(0.25), L"6:00:00 AM"},
      {Variant::Date(noon), Variant(TSQLTimeStamp{2020, 2, 29, 12})},
      {Variant(TSQLTimeStamp{2020, 2, 29, 12}), Variant::Date(noon)},
      {7, Variant::AnsiString("7")},
      {Variant::AnsiString("x"), Variant::WideString(L"x")},
  };
  for (const auto& [from, to] : cases) EXPECT_THAT(from.CastTo(to.GetType()), IsExactly(to));
}

TEST(VariantTest, RefusesWhatDoesNotConvert) {
  const std::pair<Variant, TVarType> cases[] = {
      {L"abc", varInteger}, {L"", varDouble},       {L"$10", varInteger},
      {L"yes", varBoolean}, {L"2/30/20", varDate},  {Variant::Null(), varInteger},
      {256, varByte},       {-1, varUInt64},        {1e19, varInt64},
      {1e15, varCurrency},  {1e70, varFMTBcd},      {Variant::Array({1}), varUString},
      {1, varObject},       {1e9, varSQLTimeStamp}, {Variant::ByteArray("a"), varByte},
  };
  for (const auto& [value, type] : cases) EXPECT_THROW(value.CastTo(type), EVariantError);
}

TEST(VariantTest, ComparesInTheCommonType) {
  const std::pair<Variant, Variant> ascending[] = {
      {{}, Variant::Null()},
      {Variant::Null(), -5},
      {L"ABC", L"abc"},
      {L"10", L"9"},
      {9, L"10"},
      {true, 0},
      {false, true},
      {false, L"True"},
      {kMaxInt64 - 1, kMaxInt64},
      {Currency{1}, 1e20},
      {Variant::Date(1), L"1/1/2000"},
      {Bcd(L"1.00000000000000000000001"), Bcd(L"1.00000000000000000000002")},
      {Bcd(L"-10"), -9},
  };
  for (const auto& [low, high] : ascending) {
    EXPECT_LT(low, high);
    EXPECT_GT(high, low);
  }
  EXPECT_EQ(Variant(L"0.1"), 0.1);
  EXPECT_EQ(Variant(Currency{1000}), 0.10001);
  EXPECT_EQ(Variant::AnsiString("a"), L"a");
  EXPECT_EQ(Variant::Array({1, L"a"}), Variant::Array({1.0, L"a"}));
  EXPECT_THROW(std::ignore = Variant(L"x") == 9, EVariantError);
}

TEST(VariantTest, ArithmeticWidensInsteadOfOverflowing) {
  const std::pair<Variant, Variant> cases[] = {
      {Variant() + 2, 2},
      {Variant(L"1") + L"2", 3.0},
      {Variant(2147483647) + 1, int64_t{2147483648}},
      {Variant(kMaxInt64) + 1, 9223372036854775808.0},
      {Variant(Currency{1}) - 1, Currency{-9999}},
      {Bcd(L"99999999999999999999.99") + Bcd(L"0.01"), Bcd(L"1e20")},
      {Bcd(L"0.001") - 1, Bcd(L"-0.999")},
      {Variant::Date(10) + 1, Variant::Date(11)},
      {Variant::Date(10) - Variant::Date(4), 6.0},
      {Variant::Null() + 1, Variant::Null()},
      {Variant(7) / 2, 3.5},
      {Variant(Currency{10000}) / 3, Currency{3333}},
  };
  for (const auto& [result, expected] : cases) EXPECT_THAT(result, IsExactly(expected));
  EXPECT_THROW(Variant(1) / 0, EVariantError);
}

TEST(VariantTest, ArraysCheckTheirBounds) {
  const Variant array = Variant::Array({L"a", L"b"}, 3);
  EXPECT_EQ(array.HighBound(), 4);
  EXPECT_EQ(array[4], L"b");
  EXPECT_THROW(array[2], EVariantError);
  EXPECT_THROW(Variant(1)[0], EVariantError);
  EXPECT_THAT(Variant::ByteArray("\xFF")[0], IsExactly(uint8_t{255}));
}

TEST(VariantTest, AnObjectLivesAsLongAsAnyCopy) {
  Variant first = Variant::Object(New<TObject>());
  const Link<TObject> object = first.ToObject();
  Variant second = first;
  first = 1;
  EXPECT_TRUE(object);
  second = 2;
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace trovana
