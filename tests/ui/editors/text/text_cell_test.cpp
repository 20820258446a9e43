#include <gtest/gtest.h>

#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/ui/editors/edit/edit_cell_fixture.h"
#include "trovana/ui/editors/text/text_view_data.h"

namespace trovana::ui {
namespace {

using test::Pixels;

constexpr wchar_t kLongText[] = L"The quick brown fox jumps over the lazy dog";

// A cell that is painted on a bitmap, without any window.
class TextCellTest : public EditCellTest<TcxTextEditProperties, TcxCustomTextEditViewInfo> {
 protected:
  TextCellTest() : EditCellTest({400, 100}) {
    FProperties->GetAlignment()->SetVert(taVCenter);
    MakeViewData();
  }
};

// A grid frees its cells' view data with it, and a display text handler may free the grid.
TEST_F(TextCellTest, ADisplayTextHandlerMayFreeTheViewData) {
  const test::ObjectPages pages;
  MakeViewData();
  Link<TcxCustomEditViewData> data = FData.get();
  // A selection asks for its colours after the text.
  FData->SelLength = 2;
  FData->OnPrepareDisplayText = [this](TObject*, std::wstring&) { FData.reset(); };
  data->EditValueToDrawValue(FCanvas, L"text", *FInfo);
  EXPECT_FALSE(data);
}

TEST_F(TextCellTest, WrapsIntoTheHeightThatWasMeasured) {
  const int line = FData->CalculateEditSize(FCanvas, L"x").cy;
  FData->PaintFlags = {epfMultiLine, epfAutoHeight};
  EXPECT_EQ(FData->CalculateEditSize(FCanvas, L"", {.Width = 90}).cy, 0);
  const int height = FData->CalculateEditSize(FCanvas, kLongText, {.Width = 90}).cy;
  EXPECT_GT(height, 2 * line);

  Paint(kLongText, {0, 0, 90, height});
  EXPECT_GT(FInfo->TextOut.Rows.GetCount(), 2);
  EXPECT_FALSE(FInfo->TextOut.Truncated);
  EXPECT_TRUE(FInfo->TextFlags.Contains(cxtoCenterVert));
  EXPECT_FALSE(FInfo->QueryHintInRect(FCanvas, {5, 5}, {}));

  Paint(kLongText, {0, 0, 90, 2 * line});
  EXPECT_TRUE(FInfo->TextOut.Truncated);
  EXPECT_FALSE(FInfo->TextFlags.Contains(cxtoCenterVert));
  EXPECT_TRUE(FInfo->QueryHintInRect(FCanvas, {5, 5}, {}).value().IsMultiLine);

  Paint(L"short", {0, 0, 90, height});
  EXPECT_TRUE(FInfo->TextFlags.Contains(cxtoSingleLine));
}

TEST_F(TextCellTest, ACutTextEndsInAnEllipsisAndIsItsOwnHint) {
  const TRect fitting = TRect::FromBounds({}, FData->CalculateEditSize(FCanvas, kLongText));
  const TRect narrow(0, 0, 90, fitting.Bottom);
  const Pixels whole = Paint(kLongText, fitting);
  const Pixels clipped = Paint(kLongText, narrow);
  FData->PaintFlags = epfEndEllipsis;
  EXPECT_TRUE(Paint(kLongText, narrow) != clipped);
  EXPECT_EQ(FInfo->QueryHintInRect(FCanvas, {5, 5}, {}).value().Text, kLongText);

  EXPECT_TRUE(Paint(kLongText, fitting) == whole);
  EXPECT_FALSE(FInfo->QueryHintInRect(FCanvas, {5, 5}, {}));
  EXPECT_TRUE(FInfo->QueryHintInRect(FCanvas, {5, 5}, narrow));

  FInfo->Offset(30, 40);
  const Pixels moved = Repaint();
  EXPECT_TRUE(moved == Paint(kLongText, fitting.Moved(30, 40)));
}

TEST_F(TextCellTest, HighlightsTheSearchRange) {
  const TRect bounds(0, 0, 200, 20);
  const auto highlighted = [&](int start, int length, TColor color) {
    FData->SelStart = start;
    FData->SelLength = length;
    return Paint(L"Berlin", bounds).Count(color);
  };
  EXPECT_GT(highlighted(2, 1, clHighlight), 0);
  EXPECT_GT(highlighted(2, 4, clHighlight), highlighted(2, 1, clHighlight));
  EXPECT_EQ(highlighted(2, 99, clHighlight), highlighted(2, 4, clHighlight));
  EXPECT_EQ(highlighted(6, 2, clHighlight), 0);
  FData->SelectionTextColor = clBlue;
  EXPECT_GT(highlighted(0, 3, clYellow), 0);
  // On a cell that is highlighted already, the range turns black.
  FData->SelectionTextColor = clDefault;
  FStyle->SetColor(clHighlight);
  EXPECT_GT(highlighted(0, 3, clBlack), highlighted(0, 0, clBlack) + 50);
}

}  // namespace
}  // namespace trovana::ui
