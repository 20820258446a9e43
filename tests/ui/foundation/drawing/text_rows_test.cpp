#include "trovana/ui/foundation/text/text_rows.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/pixels.h"
#include "trovana/ui/foundation/drawing/bitmap.h"

namespace trovana::ui {
namespace {

using test::Pixels;

// A fixed pitch lets the tests count widths in characters.
class TextRowsTest : public testing::Test {
 protected:
  TextRowsTest() {
    LOGFONTW font{
        .lfHeight = -12, .lfQuality = NONANTIALIASED_QUALITY, .lfFaceName = L"Liberation Mono"};
    Canvas().GetFont().SetLogFont(font);
    Canvas().GetFont().SetColor(clBlack);
    FCell = Canvas().TextSize(L"x");
  }

  TcxCanvas& Canvas() { return FBitmap->GetcxCanvas(); }
  TRect Area(int columns, int rows) const { return {0, 0, columns * FCell.cx, rows * FCell.cy}; }

  // The rows between bars, and a "+" when some were left out.
  std::wstring Rows(std::wstring_view text, const TRect& area, TcxTextOutFlags flags, int limit) {
    TcxTextRows rows;
    const bool fitted = cxMakeTextRows(Canvas().GetHandle(), text, area,
                                       cxCalcCanvasTextParams(Canvas(), flags), rows, limit);
    std::wstring result;
    for (const TcxTextRow& row : rows) {
      EXPECT_EQ(row.Width, row.Length * FCell.cx);
      result += std::wstring(text.substr(row.Start, row.Length)) + L"|";
    }
    return fitted ? result : result + L"+";
  }

  Pixels Drawn(std::wstring_view text, const TRect& area, TcxTextOutFlags flags,
               const TcxTextOutOptions& options = {}) {
    Canvas().FillRectByColor(FBitmap->GetClientRect(), clWhite);
    cxDrawFormattedText(Canvas().GetHandle(), text, area, flags, options);
    return Pixels::Of(*FBitmap);
  }

  Owned<TcxBitmap> FBitmap = New<TcxBitmap>(200, 80);
  TSize FCell;
};

TEST_F(TextRowsTest, BreaksAsTheFlagsSay) {
  const struct {
    const wchar_t* text;
    TcxTextOutFlags flags;
    int height, limit;
    const wchar_t* rows;
  } cases[] = {
      {L"", cxtoWordBreak, 9, 0, L""},
      {L"one two three", {}, 9, 0, L"one two three|"},
      {L"one two   three", cxtoWordBreak, 9, 0, L"one two|three|"},
      {L"a\r\nb\n\nc\rd\ne", {}, 9, 0, L"a|b||c|d|e|"},
      {L"a\nb", {cxtoSingleLine, cxtoWordBreak}, 9, 0, L"a\nb|"},
      {L"a\n", {}, 9, 0, L"a|"},
      {L"a\n", cxtoEditControl, 9, 0, L"a||"},
      {L"a lighthouses b", cxtoWordBreak, 9, 0, L"a|lighthouses|b|"},
      {L"a lighthouses b", {cxtoWordBreak, cxtoEditControl}, 9, 0, L"a|lightho|uses b|"},
      {L"lighthouses", {cxtoWordBreak, cxtoCharBreak}, 9, 0, L"lightho|uses|"},
      {L"a\nb\nc", {}, 2, 0, L"a|b|+"},
      {L"a\nb\nc", {}, 0, 0, L"a|+"},
      {L"a\nb\nc", cxtoCalcRowCount, 1, 0, L"a|b|c|"},
      {L"a\nb\nc", cxtoCalcRect, 1, 2, L"a|b|+"},
  };
  for (const auto& [text, flags, height, limit, rows] : cases) {
    EXPECT_EQ(Rows(text, Area(7, height), flags, limit), rows);
  }
  EXPECT_EQ(Rows(L"a b\nc", {0, 0, INT_MAX, INT_MAX}, cxtoWordBreak, 0), L"a b|c|");
}

TEST_F(TextRowsTest, NeverPartsASurrogatePair) {
  TcxTextRows rows;
  cxMakeTextRows(Canvas().GetHandle(), L"\U0001F600\U0001F600", {0, 0, 1, 100},
                 cxCalcCanvasTextParams(Canvas(), {cxtoWordBreak, cxtoCharBreak}), rows);
  for (const TcxTextRow& row : rows) EXPECT_EQ(row.Length % 2, 0);
}

TEST_F(TextRowsTest, AlignsAndKeepsTheStartInView) {
  const auto origin = [&](std::wstring_view text, TcxTextOutFlags flags) {
    const TcxTextParams params = cxCalcCanvasTextParams(Canvas(), flags + cxtoCalcRect);
    TcxTextRows rows;
    cxMakeTextRows(Canvas().GetHandle(), text, Area(6, 3), params, rows);
    cxArrangeTextRows(Area(6, 3), params, rows);
    return TPoint(rows[0].Origin.X / FCell.cx, rows[0].Origin.Y / FCell.cy);
  };
  EXPECT_EQ(origin(L"ab", {cxtoCenterHorz, cxtoCenterVert}), TPoint(2, 1));
  EXPECT_EQ(origin(L"ab", {cxtoRight, cxtoBottom}), TPoint(4, 2));
  const std::wstring_view large = L"abcdefgh\n2\n3\n4";
  EXPECT_EQ(origin(large, {cxtoRight, cxtoBottom}), TPoint(-2, -1));
  EXPECT_EQ(origin(large, {cxtoRight, cxtoBottom, cxtoPreventLeftExceed, cxtoPreventTopExceed}),
            TPoint(0, 0));
}

TEST_F(TextRowsTest, DrawsWhatAPlainTextWouldShow) {
  const std::wstring huge = L"abcdefgh" + std::wstring(70000, L'-') + L"stuvwxyz";
  const struct {
    std::wstring_view text;
    TcxTextOutFlags flags;
    std::wstring_view plain;
  } cases[] = {
      {L"abcdefghijkl", {cxtoEndEllipsis, cxtoRight}, L"abcdefg..."},
      {L"abcdefghij", cxtoEndEllipsis, L"abcdefghij"},
      {L"one two three four five six", {cxtoWordBreak, cxtoEndEllipsis}, L"one two\nthree f..."},
      {L"a\tb", cxtoExpandTabs, L"a       b"},
      {L"a\tb\nc", cxtoSingleLine, L"a b c"},
      {L"a&&b", cxtoShowPrefix, L"a&b"},
      {huge, {}, L"abcdefgh--"},
      {huge, cxtoRight, L"--stuvwxyz"},
  };
  for (const auto& [text, flags, plain] : cases) {
    const Pixels expected = Drawn(plain, Area(10, 2), {});
    EXPECT_GT(expected.Count(clBlack), 0);
    EXPECT_TRUE(Drawn(text, Area(10, 2), flags) == expected) << std::wstring(plain);
  }
  EXPECT_EQ(Drawn(L"a&b", Area(10, 2), cxtoShowPrefix).Count(clBlack),
            Drawn(L"ab", Area(10, 2), {}).Count(clBlack) + FCell.cx);
}

// Left to itself the system may space a proportional font wider than it measures, which cut the
// last character of a row that ends at the right edge.
TEST_F(TextRowsTest, KeepsTheLastCharacterOfARowAtTheRightEdge) {
  LOGFONTW font{.lfHeight = -11, .lfQuality = NONANTIALIASED_QUALITY, .lfFaceName = L"Tahoma"};
  Canvas().GetFont().SetLogFont(font);
  for (std::wstring_view text : {L"1,240.00", L"2,075.00 EUR", L"Call, write, visit."}) {
    const int width = Canvas().TextSize(text).cx;
    const int ink = Drawn(text, {0, 0, 190, 20}, {}).Count(clBlack);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(Drawn(text, {0, 0, width + 20, 20}, cxtoRight).Count(clBlack), ink)
        << std::wstring(text);
    EXPECT_EQ(Drawn(text, {0, 0, width, 20}, {}).Count(clBlack), ink) << std::wstring(text);
  }
}

TEST_F(TextRowsTest, HighlightsARangeAcrossRows) {
  const Pixels pixels =
      Drawn(L"abc def", Area(4, 2), cxtoWordBreak,
            {.Highlight = {.Start = 2, .Length = 4, .BackColor = clBlue, .TextColor = clRed}});
  const auto highlighted = [&](int column, int row) {
    const TRect cell = Area(1, 1).Moved(column * FCell.cx, row * FCell.cy);
    return pixels.Count(clBlue, cell) > 0 && pixels.Count(clRed, cell) > 0;
  };
  EXPECT_FALSE(highlighted(1, 0));
  EXPECT_TRUE(highlighted(2, 0) && highlighted(0, 1) && highlighted(1, 1));
  EXPECT_FALSE(highlighted(2, 1));
}

TEST_F(TextRowsTest, MeasuresWithoutDrawing) {
  const TcxTextOutFlags flags{cxtoWordBreak, cxtoCalcRect, cxtoAutoIndents};
  EXPECT_EQ(Drawn(L"one two three", Area(9, 1), flags).Count(clBlack), 0);
  EXPECT_EQ(cxDrawFormattedText(Canvas().GetHandle(), L"one two three", Area(9, 1), flags),
            Area(7, 2).Inflated(2, 2).MovedTo({}));
}

}  // namespace
}  // namespace trovana::ui
