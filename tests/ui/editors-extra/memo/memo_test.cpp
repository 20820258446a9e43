#include "trovana/ui/editors-extra/memo/memo.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/pixels.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/ui/editors/edit/edit_style.h"

namespace trovana::ui {
namespace {

using namespace test;

class MemoTest : public TextEditorTest {
 protected:
  TcxMemo& AddMemo() { return Add<TcxMemo>({10, 10, 210, 110}); }
};

TEST_F(MemoTest, LineBreaksAreRepairedAndCellsShowTheFirstLine) {
  const struct {
    const wchar_t* text;
    const wchar_t* repaired;
  } repairs[] = {
      {L"a\n\rb", L"a\r\n\r\nb"},
      {L"a\n\rb\n\rc", L"a\r\n\r\nb\r\n\r\nc"},
      {L"a\r\nb", L"a\r\nb"},
      {L"a\rb\nc", L"a\rb\nc"},
  };
  for (const auto& [text, repaired] : repairs) EXPECT_EQ(RepairLineBreaks(text), repaired);

  const std::wstring longLine(300, L'x');
  const std::wstring lateBreak = std::wstring(260, L'y') + L"\r\nz";
  EXPECT_EQ(TruncateToFirstLine(L"one\r\ntwo", 250), L"one");
  EXPECT_EQ(TruncateToFirstLine(longLine, 250), std::wstring(250, L'x'));
  EXPECT_EQ(TruncateToFirstLine(lateBreak, 250), std::wstring(250, L'y'));
  EXPECT_EQ(TruncateToFirstLine(lateBreak), std::wstring(260, L'y'));

  const auto properties = New<TcxMemoProperties>(nullptr);
  EXPECT_EQ(properties->GetDisplayText(L"one\r\ntwo"), L"one");
  EXPECT_EQ(properties->GetDisplayText(L"one\r\ntwo", true), L"one\r\ntwo");
}

TEST_F(MemoTest, EnterAndTabFollowTheSettings) {
  auto& memo = AddMemo();
  Focus(memo);
  Type(L"one\ntwo");
  EXPECT_EQ(memo.GetText(), L"one\r\ntwo");
  EXPECT_EQ(memo.GetLines().GetCount(), 2);
  EXPECT_EQ(memo.GetLines().Get(1), L"two");
  PressKey('A', ssCtrl);
  EXPECT_EQ(memo.GetSelLength(), 8);

  EXPECT_FALSE(memo.IsMemoKey(VK_TAB, {}, false));
  EXPECT_TRUE(memo.IsMemoKey(VK_TAB, {}, true));
  memo.GetProperties()->SetWantTabs(true);
  EXPECT_TRUE(memo.IsMemoKey(VK_TAB, {}, false));
  PressKey(VK_END, ssCtrl);
  Type(L"\tthree");
  EXPECT_EQ(memo.GetText(), L"one\r\ntwo\tthree");
  EXPECT_TRUE(memo.Focused());
  EXPECT_TRUE(memo.IsMemoKey(VK_RETURN, {}, false));
  memo.GetProperties()->SetWantReturns(false);
  EXPECT_FALSE(memo.IsMemoKey(VK_RETURN, {}, false));
  EXPECT_TRUE(memo.IsMemoKey(VK_RETURN, ssCtrl, false));
}

// Enter without WantReturns, and Esc always, are the form's: its default and cancel buttons.
TEST_F(MemoTest, WithoutWantReturnsOnlyCtrlEnterBreaksTheLine) {
  auto& memo = AddMemo();
  memo.GetProperties()->SetWantReturns(false);
  int enters = 0;
  memo.OnKeyPress = [&](TObject*, wchar_t& key) { enters += key == L'\r'; };
  Focus(memo);
  Type(L"a\nb");
  PressKey(VK_RETURN, ssCtrl);
  Type(L"c");
  EXPECT_EQ(memo.GetText(), L"ab\r\nc");
  // The memo's own handler still hears the Enter that it does not type.
  EXPECT_EQ(enters, 1);

  std::wstring pressed;
  auto& ok = Add<TButton>({10, 120, 90, 145});
  ok.SetDefault(true);
  ok.OnClick = [&](TObject*) { pressed += L"ok "; };
  auto& cancel = Add<TButton>({100, 120, 180, 145});
  cancel.SetCancel(true);
  cancel.OnClick = [&](TObject*) { pressed += L"cancel "; };
  Focus(memo);
  Type(L"\n");
  PressKey(VK_ESCAPE);
  EXPECT_EQ(pressed, L"ok cancel ");
  memo.GetProperties()->SetWantReturns(true);
  Type(L"\n");
  EXPECT_EQ(memo.GetText(), L"ab\r\nc\r\n");
  EXPECT_EQ(pressed, L"ok cancel ");
}

// A key that moves nothing goes on to the host, as in a one-line editor; but Up and Down stay the
// memo's even on its first and last lines.
TEST_F(MemoTest, KeysThatMoveNothingGoOnExceptUpAndDown) {
  auto& memo = AddMemo();
  std::vector<WORD> passed;
  memo.OnAfterKeyDown = [&](TObject*, WORD& key, TShiftState) { passed.push_back(key); };
  memo.SetEditValue(L"ab\r\ncd");
  Focus(memo);
  PressKey(VK_HOME, ssCtrl);
  passed.clear();
  PressKey(VK_UP);
  PressKey(VK_LEFT);
  PressKey(VK_RIGHT);
  PressKey(VK_END);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  PressKey(VK_RIGHT);
  EXPECT_EQ(passed, (std::vector<WORD>{VK_LEFT, VK_RIGHT}));
}

TEST_F(MemoTest, WithoutWantTabsTabMovesOn) {
  auto& memo = AddMemo();
  auto& next = Add<TcxTextEdit>({10, 120, 210, 141});
  Focus(memo);
  Type(L"a\t");
  EXPECT_TRUE(next.Focused());
  EXPECT_EQ(memo.GetText(), L"a");
}

TEST_F(MemoTest, InsertedTextKeepsToMaxLengthAndRepairsLineBreaks) {
  auto& memo = AddMemo();
  memo.GetProperties()->SetMaxLength(10);
  Focus(memo);
  Type(L"12345678");
  memo.SetTextAsTyped(L"abcd");
  EXPECT_EQ(memo.GetText(), L"12345678ab");
  memo.SetTextAsTyped(L"xy");
  EXPECT_EQ(memo.GetText(), L"12345678ab");

  memo.GetProperties()->SetMaxLength(0);
  memo.SetTextAsTyped(L"\n\rz");
  EXPECT_EQ(memo.GetText(), L"12345678ab\r\n\r\nz");
}

TEST_F(MemoTest, AReplacedSelectionBecomesTheValue) {
  auto& memo = AddMemo();
  memo.SetEditValue(L"ab");
  Pump();
  const HWND inner = memo.GetInnerMemo()->GetHandle();
  ::SendMessageW(inner, EM_SETSEL, 1, 1);
  ::SendMessageW(inner, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"x\n\ry"));
  EXPECT_EQ(memo.GetEditValue().ToString(), L"ax\r\n\r\nyb");
  EXPECT_FALSE(memo.GetEditModified());
}

// As in a one-line editor, a text that the program sets is a change.
TEST_F(MemoTest, ASetTextIsReportedAsAChange) {
  auto& memo = AddMemo();
  int changes = 0;
  memo.GetProperties()->OnChange = [&](TObject*) { ++changes; };
  memo.SetEditingText(L"a\r\nb");
  EXPECT_EQ(changes, 1);
  memo.SetEditValue(L"c");
  EXPECT_EQ(changes, 2);
}

// Another program, or an automation tool, may set the text on the inner window itself.
TEST_F(MemoTest, TextSetOnTheWindowFromOutsideBecomesTheValue) {
  auto& memo = AddMemo();
  memo.SetEditValue(L"old");
  Pump();
  int changes = 0;
  int valueChanges = 0;
  std::wstring seenByOnChange;
  memo.GetProperties()->OnChange = [&](TObject*) {
    ++changes;
    seenByOnChange = memo.GetEditValue().ToString();
  };
  memo.GetProperties()->OnEditValueChanged = [&](TObject*) { ++valueChanges; };
  const HWND inner = memo.GetInnerMemo()->GetHandle();
  const auto setText = [inner](const wchar_t* text) {
    return ::SendMessageW(inner, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  };

  EXPECT_TRUE(setText(L"new\r\ntext"));
  EXPECT_EQ(memo.GetEditValue().ToString(), L"new\r\ntext");
  EXPECT_EQ(memo.GetText(), L"new\r\ntext");
  EXPECT_EQ(memo.GetLines().GetCount(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(valueChanges, 1);
  EXPECT_EQ(seenByOnChange, L"new\r\ntext");
  // It is an edit, as typing is, and is posted or saved as one.
  EXPECT_TRUE(memo.GetEditModified());

  setText(L"new\r\ntext");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(valueChanges, 1);

  // Over what the user has typed and not yet confirmed, too.
  Focus(memo);
  Type(L"typed");
  changes = valueChanges = 0;
  EXPECT_TRUE(setText(L"from outside"));
  EXPECT_EQ(memo.GetEditValue().ToString(), L"from outside");
  EXPECT_EQ(memo.GetText(), L"from outside");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(valueChanges, 1);
  EXPECT_TRUE(memo.GetEditModified());

  // One that is the value itself stands over what the user has typed since.
  Type(L"more");
  setText(L"from outside");
  EXPECT_EQ(memo.GetText(), L"from outside");
  EXPECT_EQ(memo.GetEditValue().ToString(), L"from outside");

  // A memo that may not be edited keeps its value, and shows it.
  memo.GetProperties()->SetReadOnly(true);
  changes = valueChanges = 0;
  setText(L"refused");
  EXPECT_EQ(memo.GetEditValue().ToString(), L"from outside");
  EXPECT_EQ(memo.GetText(), L"from outside");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(valueChanges, 0);
}

// The texts that the memo itself puts into its inner window are not taken as set from outside.
TEST_F(MemoTest, TheMemosOwnTextsAreHeardOnce) {
  auto& memo = AddMemo();
  int changes = 0;
  int valueChanges = 0;
  memo.GetProperties()->OnChange = [&](TObject*) { ++changes; };
  memo.GetProperties()->OnEditValueChanged = [&](TObject*) { ++valueChanges; };
  Pump();
  const HWND inner = memo.GetInnerMemo()->GetHandle();
  const struct {
    const char* what;
    std::function<void()> act;
    const wchar_t* value;
    const wchar_t* text;  // nullptr: not checked
    int changes;          // -1: not checked
    int valueChanges;
  } cases[] = {
      {"value", [&] { memo.SetEditValue(L"a\r\nb"); }, L"a\r\nb", L"a\r\nb", 1, 1},
      {"text", [&] { memo.SetText(L"c"); }, L"c", L"c", 1, 1},
      {"lines", [&] { memo.GetLines().Add(L"d"); }, L"c\r\nd", L"c\r\nd", 1, 1},
      // Typed text becomes the value only when it is confirmed.
      {"typed", [&] { memo.SetEditingText(L"e"); }, L"c\r\nd", L"e", 1, 0},
      {"focused", [&] { Focus(memo); }, L"c\r\nd", nullptr, -1, 0},
      {"focused value", [&] { memo.SetEditValue(L"f"); }, L"f", L"f", 1, 1},
      {"pasted",
       [&] {
         Clipboard::SetAsText(L"g");
         ::SendMessageW(inner, WM_PASTE, 0, 0);
       },
       L"f", L"gf", 1, 0},
      {"undone", [&] { ::SendMessageW(inner, WM_UNDO, 0, 0); }, L"f", L"f", -1, 0},
  };
  for (const auto& step : cases) {
    changes = valueChanges = 0;
    step.act();
    EXPECT_EQ(memo.GetEditValue().ToString(), step.value) << step.what;
    if (step.text) {
      EXPECT_EQ(memo.GetText(), step.text) << step.what;
    }
    if (step.changes >= 0) {
      EXPECT_EQ(changes, step.changes) << step.what;
    }
    EXPECT_EQ(valueChanges, step.valueChanges) << step.what;
  }
}

TEST_F(MemoTest, InPlaceEnterBreaksTheLineAsWantReturnsSays) {
  const auto edit = NewInplaceEdit(ClassOf<TcxMemo>(), nullptr);
  auto& memo = *As<TcxMemo>(edit.get());
  memo.SetParent(&Form());
  memo.SetBounds(10, 10, 150, 60);
  Owned<TcxCustomEditData> data;
  memo.ActivateByKey(L'a', data);
  Type(L"\nb");
  EXPECT_EQ(memo.GetText(), L"a\r\nb");
  memo.GetProperties()->SetWantReturns(false);
  PressKey(VK_RETURN, ssCtrl);
  Type(L"c");
  EXPECT_EQ(memo.GetText(), L"a\r\nb\r\nc");
  EXPECT_TRUE(memo.Deactivate());
}

TEST_F(MemoTest, ScrollBarsAndWrappingRebuildTheInnerWindow) {
  auto& memo = AddMemo();
  memo.SetEditValue(L"a line long enough to need wrapping in a narrow memo");
  Pump();
  const HWND inner = memo.GetInnerMemo()->GetHandle();
  EXPECT_FALSE(::GetWindowLongW(inner, GWL_STYLE) & WS_VSCROLL);
  memo.GetProperties()->SetScrollBars(ssVertical);
  Pump();
  EXPECT_TRUE(::GetWindowLongW(memo.GetInnerMemo()->GetHandle(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(memo.GetText(), L"a line long enough to need wrapping in a narrow memo");
  memo.GetProperties()->SetWordWrap(false);
  Pump();
  EXPECT_TRUE(::GetWindowLongW(memo.GetInnerMemo()->GetHandle(), GWL_STYLE) & ES_AUTOHSCROLL);
}

TEST_F(MemoTest, AFixedLineCountSetsTheHeight) {
  auto& memo = AddMemo();
  memo.GetProperties()->SetVisibleLineCount(3);
  Pump();
  const int three = memo.GetHeight();
  memo.GetProperties()->SetVisibleLineCount(6);
  Pump();
  EXPECT_GT(memo.GetHeight(), three);
  const int six = memo.GetHeight();
  memo.GetProperties()->SetScrollBars(ssHorizontal);
  Pump();
  EXPECT_GT(memo.GetHeight(), six);
  memo.GetProperties()->SetVisibleLineCount(0);
  memo.SetHeight(150);
  Pump();
  EXPECT_EQ(memo.GetHeight(), 150);
}

TEST_F(MemoTest, LinesAreStoredAndReadBack) {
  auto& memo = AddMemo();
  memo.SetEditValue(L"first\r\nsecond");
  memo.GetProperties()->SetWordWrap(false);
  memo.GetProperties()->SetHorzAlignment(taRightJustify);
  const std::wstring text = ComponentToText(memo);
  EXPECT_NE(text.find(L"'second'"), std::wstring::npos) << text;
  // The alignment is only its horizontal part: the lines always start at the top.
  EXPECT_NE(text.find(L"Properties.Alignment = taRightJustify"), std::wstring::npos) << text;
  const auto copy = New<TcxMemo>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetEditValue().ToString(), L"first\r\nsecond");
  EXPECT_FALSE(copy->GetProperties()->GetWordWrap());
  EXPECT_EQ(copy->GetProperties()->GetHorzAlignment(), taRightJustify);
}

TEST_F(MemoTest, ACellWrapsItsLinesAtTheTop) {
  auto bitmap = New<TBitmap>(120, 60, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxMemoProperties>(nullptr);
  const auto paint = [&](const wchar_t* text) {
    const auto info = New<TcxCustomMemoViewInfo>();
    const auto data = properties->CreateViewData(style.get(), true);
    data->EditValueToDrawValue(canvas, text, *info);
    data->CalculateAtRest(canvas, {0, 0, 120, 60}, *info);
    canvas.FillRectByColor({0, 0, 120, 60}, clWindow);
    info->Paint(canvas);
    return Pixels::Of(*bitmap);
  };
  const Pixels wrapped = paint(L"several words that do not fit on one line");
  // Text reaches the lower half only when it wraps.
  EXPECT_GT(wrapped.Count(clWindowText, {0, 20, 120, 60}), 0);
  EXPECT_EQ(paint(L"short").Count(clWindowText, {0, 20, 120, 60}), 0);
  properties->SetWordWrap(false);
  EXPECT_EQ(
      paint(L"several words that do not fit on one line").Count(clWindowText, {0, 20, 120, 60}), 0);
}

}  // namespace
}  // namespace trovana::ui
