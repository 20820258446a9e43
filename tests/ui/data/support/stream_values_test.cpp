#include "trovana/ui/data/support/stream_values.h"

#include "tests/platform/core/values/variant_printer.h"
#include "tests/ui/data/support/hex_bytes.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/sql_time_stamp.h"

namespace trovana::ui {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(StreamValuesTest, VariantsHaveTheirExactBytes) {
  const struct {
    Variant written;
    const wchar_t* bytes;
    Variant read;
  } cases[] = {
      {Variant::Null(), L"00", Variant::Null()},
      {{}, L"0D", {}},
      {true, L"09", true},
      {5, L"02 05", int8_t{5}},
      {uint8_t{200}, L"03 C8 00", int16_t{200}},
      {-129, L"03 7F FF", int16_t{-129}},
      {70000, L"04 70 11 01 00", 70000},
      {0x80000000u, L"13 00 00 00 80 00 00 00 00", int64_t{0x80000000}},
      {1.0f, L"0F 00 00 80 3F", 1.0f},
      {-1.5, L"05 00 00 00 00 00 00 00 C0 FF BF", -1.5},
      {Currency{258}, L"10 02 01 00 00 00 00 00 00", Currency{258}},
      {Variant(TSQLTimeStamp{1900, 1, 1}), L"11 00 00 00 00 00 00 00 40", Variant::Date(2)},
      {L"\u0416", L"12 01 00 00 00 16 04", Variant::WideString(L"\u0416")},
      {Variant::AnsiString("\xFF"), L"06 01 FF", Variant::AnsiString("\xFF")},
      {uint64_t{12}, L"06 02 31 32", Variant::AnsiString("12")},
      {Variant(StrToBcd(L"1.5")), L"06 03 31 2E 35", Variant::AnsiString("1.5")},
      {Variant::Array({}), L"01 02 00", Variant::Array({})},
      {Variant::Array({false, Variant::Array({true})}, 7), L"01 02 02 08 01 02 01 09",
       Variant::Array({false, Variant::Array({true})})},
  };
  for (const auto& [written, bytes, read] : cases) {
    TMemoryStream stream;
    StreamWriteVariant(stream, written);
    EXPECT_EQ(test::HexOf(stream), bytes);
    stream.SetPosition(0);
    EXPECT_THAT(StreamReadVariant(stream), IsExactly(read));
  }
}

TEST(StreamValuesTest, LongTextsTakeALongLength) {
  for (const auto& [length, code] : {std::pair(255, 6), {256, 12}}) {
    const Variant text = Variant::AnsiString(std::string(length, 'x'));
    TMemoryStream stream;
    StreamWriteVariant(stream, text);
    EXPECT_EQ(stream.GetBytes()[0], code);
    stream.SetPosition(0);
    EXPECT_THAT(StreamReadVariant(stream), IsExactly(text));
  }
}

TEST(StreamValuesTest, RefusesBadCodesCountsAndNesting) {
  std::wstring deep;
  for (int i = 0; i < 50000; ++i) deep += L"01 02 01 ";
  deep += L"00";
  for (const wchar_t* bytes : {L"15", L"07", L"0C FF FF FF FF", L"12 02 00 00 00 41 00",
                               L"01 02 FF", L"01 13 00 00 00 00 00 00 00 40 00", deep.c_str()}) {
    TMemoryStream stream(test::BytesOf(bytes));
    EXPECT_THAT([&] { StreamReadVariant(stream); },
                ThrowsMessage<EReadError>(StrEq("Stream read error")));
  }
  TMemoryStream stream;
  EXPECT_THAT([&] { StreamWriteVariant(stream, Variant::Object(nullptr)); },
              ThrowsMessage<EWriteError>(StrEq("Stream write error")));
}

}  // namespace
}  // namespace trovana::ui
