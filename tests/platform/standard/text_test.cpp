#include <richedit.h>

#include "tests/support/pixels.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/standard/text/date_time_picker.h"
#include "trovana/platform/standard/text/rich_edit.h"

namespace trovana {
namespace {

using namespace test;
using TextTest = WindowTest;
using Lines = std::vector<std::wstring>;

TEST_F(TextTest, EditTakesTypingAndKeepsItsSelectionThroughANewWindow) {
  auto& edit = Add<TEdit>();
  int changes = 0;
  edit.OnChange = [&](TObject*) { ++changes; };
  edit.SetMaxLength(4);
  edit.SetFocus();
  Type(L"abcd");
  EXPECT_EQ(changes, 4);
  edit.Select(1, 3);
  edit.SetAlignment(taRightJustify);
  EXPECT_EQ(edit.GetSelText(), L"bc");
  EXPECT_TRUE(edit.GetModified());
  EXPECT_EQ(changes, 4);
  Type(L"xyz");
  EXPECT_EQ(edit.GetText(), L"axyd");
  edit.SetReadOnly(true);
  Type(L"\b");
  EXPECT_EQ(edit.GetText(), L"axyd");
}

TEST_F(TextTest, LinesAreEditedAlikeWithAndWithoutAWindow) {
  const auto windowless = New<TMemo>(nullptr);
  for (TCustomMemo* memo :
       std::initializer_list<TCustomMemo*>{windowless.get(), &Add<TMemo>(), &Add<TRichEdit>()}) {
    SCOPED_TRACE(memo->HandleAllocated() ? memo->GetTabOrder() : -1);
    TStrings& lines = memo->GetLines();
    EXPECT_EQ(lines.GetCount(), 0);
    lines.SetText(L"one\ntwo");
    lines.Add(L"");
    lines.Add(L"four");
    lines.Insert(0, L"zero");
    lines.Put(1, L"ONE");
    lines.Delete(2);
    EXPECT_THROW(lines.Insert(5, L"x"), EListError);
    EXPECT_THROW(lines.Delete(4), EListError);
    EXPECT_THROW(lines.Get(-1), EListError);
    EXPECT_EQ(lines.GetLines(), (Lines{L"zero", L"ONE", L"", L"four"}));
  }
}

TEST_F(TextTest, MemoTakesTabAndEnterOnlyWhenItWantsThem) {
  auto& memo = Add<TMemo>();
  auto& next = Add<TEdit>();
  memo.SetWantTabs(true);
  memo.SetFocus();
  Type(L"a\tb\nc");
  EXPECT_EQ(memo.GetCaretPos(), TPoint(1, 1));
  memo.SetWantTabs(false);
  memo.SetWantReturns(false);
  Type(L"\n\t");
  EXPECT_EQ(memo.GetText(), L"a\tb\r\nc");
  EXPECT_TRUE(next.Focused());
}

TEST_F(TextTest, RichEditKeepsItsFormatsThroughANewWindow) {
  auto& edit = Add<TRichEdit>();
  edit.SetRtf(R"({\rtf1 plain\par {\b bold} end})");
  edit.Select(6, 10);
  edit.SetWordWrap(false);
  EXPECT_EQ(edit.GetSelText(), L"bold");
  EXPECT_NE(edit.GetRtf().find("\\b bold"), std::string::npos) << edit.GetRtf();
}

TEST_F(TextTest, RichEditTextWithoutAColourOfItsOwnTakesTheFontColour) {
  auto& edit = Add<TRichEdit>({10, 10, 200, 80});
  edit.SetColor(clTeal);
  edit.SetRtf(R"({\rtf1{\colortbl;\red0\green0\blue255;}{\fs40\cf1 Title}\par plain text\par})");
  edit.SetModified(false);
  int changes = 0;
  edit.OnChange = [&](TObject*) { ++changes; };
  const auto titleHeight = [&] {
    edit.Select(0, 1);
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    edit.Send(EM_GETCHARFORMAT, SCF_SELECTION, ToLParam(&format));
    return format.yHeight;
  };
  const LONG height = titleHeight();
  edit.Select(3, 3);

  for (const TColor color : {clWhite, clYellow, clWindowText}) {
    SCOPED_TRACE(testing::PrintToString(color));
    edit.GetFont().SetColor(color);
    const Pixels shown = Pixels::Of(edit);
    EXPECT_GT(shown.Count(ResolveColor(color)), 20);
    EXPECT_GT(shown.Count(clBlue), 20);
  }
  EXPECT_EQ(Pixels::Of(edit).Count(clWhite), 0);
  EXPECT_EQ(edit.GetSelStart(), 3);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(edit.GetModified());
  EXPECT_EQ(titleHeight(), height);
}

TEST_F(TextTest, DatePickerChangesTheDateAndLeavesTheTime) {
  auto& picker = Add<TDateTimePicker>({10, 10, 160, 32});
  const TDateTime start = EncodeDate(2020, 5, 5) + 0.25;
  picker.SetDateTime(start);
  EXPECT_THROW(picker.SetDateTime(EncodeDate(1500, 1, 1)), ERangeError);
  int changes = 0;
  picker.OnChange = [&](TObject*) { ++changes; };
  Click(At(picker, {12, 10}));
  PressKey(VK_UP);
  EXPECT_EQ(changes, 1);
  EXPECT_GT(picker.GetDateTime(), start);
  EXPECT_EQ(DecodeTime(picker.GetDateTime()).Hour, 6);
}

}  // namespace
}  // namespace trovana
