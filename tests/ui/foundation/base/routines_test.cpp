#include <gtest/gtest.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/foundation/base/geometry.h"
#include "trovana/ui/foundation/base/streams.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {
namespace {

TEST(SignatureTest, OnlyASignatureWithDataAfterItIsConsumed) {
  const struct {
    std::string_view data;
    bool unicode;
    int position;
  } cases[] = {
      {"DXUFMTx", true, 6}, {"DXAFMTx", false, 6}, {"DXUFMT", false, 0}, {"DXuFMTx", false, 0}};
  for (const auto& [data, unicode, position] : cases) {
    TViewStream source(data);
    TdxStream stream(source);
    EXPECT_EQ(stream.IsUnicode(), unicode) << data;
    EXPECT_EQ(stream.GetPosition(), position) << data;
  }
}

TEST(HexStringTest, CarriesBytesAndStopsAtDamage) {
  const TMemoryStream original(TBytes{0x00, 0xAB, 0xFF});
  EXPECT_EQ(StreamToHexString(original), L"Hex:00ABFF");
  EXPECT_EQ(StreamToHexString(TMemoryStream()), L"");
  TMemoryStream decoded;
  for (const wchar_t* text : {L"Hex:00a", L"Hex", L"Hex:abFFzz11"})
    HexStringToStream(text, decoded);
  EXPECT_TRUE(cxMemoryStreamsEqual(decoded, original));
}

TEST(RawStringTest, KeepsBytesAndSpellsOtherValues) {
  const std::string raw("\0\x81\xFF", 3);
  EXPECT_EQ(dxVariantToRawAnsiString(Variant::ByteArray(raw)), raw);
  EXPECT_EQ(dxVariantToRawAnsiString(Variant::AnsiString(raw)), raw);
  EXPECT_EQ(dxVariantToRawAnsiString(Variant::Array({0, 0x81, 0xFF})), raw);
  EXPECT_EQ(dxVariantToRawAnsiString(12), "12");
}

TEST(FoundationTextTest, StripsHotkeyPrefixes) {
  EXPECT_EQ(cxStripHotkeyPrefixes(L"&Cut && &&&paste&"), L"Cut & &paste");
  EXPECT_EQ(cxStripHotkeyPrefixes(L"a&", true), L"a_");
  EXPECT_EQ(cxStripHotkeyPrefixes(L"a&&", true), L"a&");
}

TEST(FoundationTextTest, ClassifiesTypedCharacters) {
  EXPECT_TRUE(cxCharStartsEditing(L'\x16'));
  EXPECT_FALSE(cxCharStartsIncSearch(L'\x16'));
  EXPECT_TRUE(cxCharStartsIncSearch(L'\b'));
  EXPECT_FALSE(cxCharStartsEditing(L'\t'));
  EXPECT_TRUE(cxIsPrintableChar(L'\x0416'));

  const wchar_t separator = FormatSettings().DecimalSeparator;
  EXPECT_FALSE(cxIsNumericInputChar(separator, nkInteger));
  EXPECT_TRUE(cxIsNumericInputChar(separator, nkDecimal));
  EXPECT_FALSE(cxIsNumericInputChar(L'E', nkDecimal));
  EXPECT_TRUE(cxIsNumericInputChar(L'E', nkFloat));

  EXPECT_TRUE(cxIsSpecialCharSet(GB2312_CHARSET, L"\x4E2D"));
  EXPECT_FALSE(cxIsSpecialCharSet(GB2312_CHARSET, L"a\x4E2D"));
  EXPECT_EQ(cxKeyCodeToChar(VK_SPACE), L' ');
  EXPECT_EQ(cxKeyCodeToChar(VK_F1), 0);
  EXPECT_FALSE(StrToBooleanValue(L"fAlse"));
  EXPECT_THROW(StrToBooleanValue(L"1"), EPropertyConvertError);
}

TEST(FoundationGeometryTest, RoundsNegativeSumsEachInItsOwnWay) {
  EXPECT_EQ(cxMidpoint(-3, 0), -2);
  EXPECT_EQ(cxCenteredRectOfSize({0, 10, 2, 12}, 5, 5), TRect(-1, 8, 4, 13));
}

TEST(FoundationGeometryTest, FitsIntoTheWorkAreaWithLeftAndTopFirst) {
  const TRect area = cxWorkAreaAtPoint({0, 0});
  const TRect tall = TRect::FromBounds(area.Right - 5, 50, 20, area.Height() + 9);
  EXPECT_EQ(cxFitRectIntoWorkArea(tall, {0, 0}), tall.MovedTo({area.Right - 20, area.Top}));
}

}  // namespace
}  // namespace trovana::ui
