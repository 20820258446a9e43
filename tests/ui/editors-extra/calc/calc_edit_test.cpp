#include "trovana/ui/editors-extra/calc/calc_edit.h"

#include <gtest/gtest.h>

#include "tests/support/mouse_answers.h"
#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/platform/graphics/clipboard.h"

namespace trovana::ui {

// A calculator whose display is a text of its own.
class TTestCalculator : public TcxCustomCalculator {
  TROVANA_CLASS(TTestCalculator, TcxCustomCalculator)

 public:
  std::wstring GetEditorValue() const override { return Display; }
  void SetEditorValue(std::wstring_view text) override { Display = text; }

  std::wstring Display = L"0";
};

TROVANA_DEFINE_CLASS(TTestCalculator)

namespace {

using namespace test;

class CalculatorTest : public TextEditorTest {
 protected:
  void SetUp() override { FormatSettings() = {}; }
  void TearDown() override { FormatSettings() = {}; }

  // Digits, the operators, "," for the separator, and: q sqrt, r 1/x, n +/-, B Back, E CE, C C,
  // L MC, R MR, S MS, P M+.
  static TcxCalcButton ButtonOf(wchar_t sign) {
    if (IsDigit(sign)) return static_cast<TcxCalcButton>(Ord(cbNum0) + (sign - L'0'));
    constexpr std::pair<wchar_t, TcxCalcButton> kSigns[] = {
        {L'+', cbAdd},        {L'-', cbSubtract},    {L'*', cbMultiply},   {L'/', cbDivide},
        {L'=', cbEqual},      {L'%', cbPercent},     {L',', cbDecimal},    {L'q', cbSqrt},
        {L'r', cbReciprocal}, {L'n', cbSign},        {L'B', cbBack},       {L'E', cbCancelEntry},
        {L'C', cbClear},      {L'L', cbMemoryClear}, {L'R', cbMemoryRead}, {L'S', cbMemoryStore},
        {L'P', cbMemoryAdd}};
    for (const auto& [key, button] : kSigns) {
      if (key == sign) return button;
    }
    return cbNone;
  }

  static std::wstring Run(TTestCalculator& calculator, std::wstring_view keys) {
    for (const wchar_t key : keys) calculator.ExecuteButton(ButtonOf(key));
    return calculator.Display;
  }
};

TEST_F(CalculatorTest, ButtonsWorkOutTheDisplay) {
  const struct {
    const wchar_t* keys;
    const wchar_t* shown;
  } cases[] = {
      {L"2+3=", L"5"},      {L"200+10%", L"220"}, {L"50*10%", L"5"},     {L"9q", L"3"},
      {L"2+9q=", L"5"},     {L"5+=", L"5"},       {L"4r", L"0.25"},      {L"1,5*2=", L"3"},
      {L"7n", L"-7"},       {L"7nB", L"0"},       {L"123B", L"12"},      {L"12SC3R4", L"124"},
      {L"12S3+4=R", L"12"}, {L"5P5P2*R=", L"20"}, {L"0,1+0,2=", L"0.3"}, {L"1/0=", L"Error"},
      {L"4nq", L"Error"},   {L"0r", L"Error"},
  };
  for (const auto& [keys, shown] : cases) {
    const auto calculator = New<TTestCalculator>(nullptr);
    EXPECT_EQ(Run(*calculator, keys), shown) << keys;
  }
}

TEST_F(CalculatorTest, AnErrorYieldsOnlyToClearing) {
  const auto calculator = New<TTestCalculator>(nullptr);
  calculator->SetBeepOnError(false);
  EXPECT_EQ(Run(*calculator, L"1/0="), L"Error");
  EXPECT_EQ(calculator->GetStatus(), TcxCalcStatus::kError);
  EXPECT_EQ(Run(*calculator, L"5+S"), L"Error");
  EXPECT_EQ(calculator->GetDisplayNumber(), 0);
  EXPECT_EQ(Run(*calculator, L"E"), L"0");
  EXPECT_EQ(Run(*calculator, L"6*2="), L"12");
}

TEST_F(CalculatorTest, ThePrecisionLimitsTheDigits) {
  const auto calculator = New<TTestCalculator>(nullptr);
  calculator->SetBeepOnError(false);
  EXPECT_EQ(Run(*calculator, L"1234567890123456"), L"123456789012345");
  EXPECT_EQ(Run(*calculator, L"C1234567890n12345"), L"-123456789012345");
  calculator->SetPrecision(1);
  EXPECT_EQ(Run(*calculator, L"C987"), L"98");
}

TEST_F(CalculatorTest, TheMemoryButtonsAreGrayedWhileItIsEmpty) {
  const auto calculator = New<TTestCalculator>(nullptr);
  EXPECT_TRUE(calculator->GetButton(cbMemoryClear).Grayed);
  EXPECT_TRUE(calculator->GetButton(cbMemoryRead).Grayed);
  Run(*calculator, L"4S");
  EXPECT_EQ(calculator->GetMemory(), 4);
  EXPECT_FALSE(calculator->GetButton(cbMemoryRead).Grayed);
  Run(*calculator, L"L");
  EXPECT_TRUE(calculator->GetButton(cbMemoryRead).Grayed);

  // Only its buttons change the memory; a new size does not.
  auto& shown = Add<TTestCalculator>({10, 10, 208, 141});
  Run(shown, L"7S");
  shown.SetBounds(10, 10, 300, 200);
  EXPECT_EQ(shown.GetMemory(), 7);
  EXPECT_FALSE(shown.GetButton(cbMemoryRead).Grayed);
}

TEST_F(CalculatorTest, KeysAndClicksPressTheButtons) {
  auto& calculator = Add<TTestCalculator>({10, 10, 208, 141});
  calculator.SetBeepOnError(false);
  Focus(calculator);
  Type(L"12+34\b");
  EXPECT_EQ(calculator.Display, L"3");
  PressKey(VK_RETURN);
  EXPECT_EQ(calculator.Display, L"15");
  PressKey('M', ssCtrl);
  EXPECT_EQ(calculator.GetMemory(), 15);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(calculator.Display, L"0");

  Click(At(calculator, calculator.GetButton(cbNum7).Bounds.Center()));
  Click(At(calculator, calculator.GetButton(cbMultiply).Bounds.Center()));
  Click(At(calculator, calculator.GetButton(cbNum6).Bounds.Center()));
  Click(At(calculator, calculator.GetButton(cbEqual).Bounds.Center()));
  EXPECT_EQ(calculator.Display, L"42");
  // A grayed button does not take a click, but its key still works.
  PressKey('L', ssCtrl);
  Click(At(calculator, calculator.GetButton(cbMemoryRead).Bounds.Center()));
  EXPECT_EQ(calculator.Display, L"42");

  Clipboard::SetAsText(L"$1,5");
  FormatSettings().CurrencyString = L"$";
  FormatSettings().DecimalSeparator = L',';
  FormatSettings().ThousandSeparator = L'.';
  Type(L"\x16");
  EXPECT_EQ(calculator.Display, L"1,5");
}

// A key whose handler freed the calculator presses none of its buttons.
TEST_F(CalculatorTest, AKeyHandlerMayFreeTheCalculator) {
  const struct {
    const char* event;
    void (*arm)(TTestCalculator& calculator);
    void (*press)();
  } cases[] = {
      {"OnKeyDown",
       [](TTestCalculator& calculator) {
         calculator.OnKeyDown = [](TObject* sender, WORD&, TShiftState) { sender->Free(); };
       },
       [] { PressKey(VK_ESCAPE); }},
      {"OnKeyPress",
       [](TTestCalculator& calculator) {
         calculator.OnKeyPress = [](TObject* sender, wchar_t&) { sender->Free(); };
       },
       [] { Type(L"5"); }},
  };
  for (const auto& [event, arm, press] : cases) {
    SCOPED_TRACE(event);
    Link<TTestCalculator> calculator = &Add<TTestCalculator>({10, 10, 208, 141});
    Focus(*calculator);
    int pressed = 0;
    calculator->OnButtonClick = [&pressed](TObject*, TcxCalcButton&) { ++pressed; };
    arm(*calculator);
    press();
    EXPECT_FALSE(calculator);
    EXPECT_EQ(pressed, 0) << "a button of the freed calculator was pressed";
  }
}

// A handler of any of the calculator's mouse events may free it, or its form, and the click then
// presses none of its buttons. It lives on pages of its own, so that any later use of it faults.
TEST_F(CalculatorTest, AMouseHandlerMayFreeTheCalculatorOrItsForm) {
  for (const std::string_view event : kMouseEvents) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(event) + (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TTestCalculator> calculator = &Add<TTestCalculator>({10, 10, 208, 141});
      const Link<TForm> form = &Form();
      Pump();
      const TPoint five = At(*calculator, calculator->GetButton(cbNum5).Bounds.Center());
      const TPoint outside =
          At(Form(), {Form().GetClientWidth() - 2, Form().GetClientHeight() - 2});
      MoveMouse(outside);
      int pressed = 0;
      calculator->OnButtonClick = [&pressed](TObject*, TcxCalcButton&) { ++pressed; };
      bool armed = true;
      AnswerMouseEvent(*calculator, event, [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : calculator->Free();
      });
      CrossAndClick(five, outside, [&] { return !armed; });
      EXPECT_FALSE(armed);
      EXPECT_FALSE(calculator);
      EXPECT_EQ(!form, freesForm);
      // The pointer leaves only after the click.
      EXPECT_EQ(pressed, event == "OnMouseLeave" ? 1 : 0);
      FreeForm();
    }
  }
}

TEST_F(CalculatorTest, TheLayoutGrowsWithTheControl) {
  const auto calculator = New<TTestCalculator>(nullptr);
  const TRect small = calculator->GetButton(cbEqual).Bounds;
  EXPECT_EQ(calculator->GetButton(cbClear).Bounds.Right, small.Right);
  EXPECT_LT(calculator->GetButton(cbCancelEntry).Bounds.Right,
            calculator->GetButton(cbClear).Bounds.Left);
  EXPECT_LT(calculator->GetButton(cbMemoryRead).Bounds.Right,
            calculator->GetButton(cbNum4).Bounds.Left);
  auto& large = Add<TTestCalculator>({10, 10, 410, 270});
  Pump();
  EXPECT_GT(large.GetButton(cbEqual).Bounds.Width(), small.Width());
  EXPECT_GT(large.GetFontSize(), 8);
  EXPECT_EQ(large.GetClientWidth(), large.GetCalculatorSize().cx);
}

class CalcEditTest : public TextEditorTest {
 protected:
  void SetUp() override { FormatSettings() = {}; }
  void TearDown() override { FormatSettings() = {}; }

  TcxCalcEdit& FocusedCalc() {
    auto& edit = AddEdit<TcxCalcEdit>();
    edit.GetProperties()->SetBeepOnError(false);
    Focus(edit);
    return edit;
  }

  static void Open(TcxCalcEdit& edit) {
    PressKey(VK_DOWN, ssAlt);
    EXPECT_TRUE(WaitUntil([&] { return edit.GetDroppedDown(); }));
  }
};

TEST_F(CalcEditTest, ThePopupCalculatorWorksOnTheText) {
  auto& edit = FocusedCalc();
  Open(edit);
  Type(L"2*21");
  EXPECT_EQ(edit.GetText(), L"21");
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_EQ(edit.GetText(), L"42");
  EXPECT_EQ(edit.GetEditingValue().ToDouble(), 42);

  edit.GetProperties()->SetQuickClose(true);
  Open(edit);
  Type(L"+8=");
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_EQ(edit.GetEditingValue().ToDouble(), 50);

  // An error left in the text is 0 once the popup closes.
  Open(edit);
  Type(L"/0=");
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_EQ(edit.GetText(), L"0");
  EXPECT_EQ(edit.GetValue(), 0);
  // Leaving posts what the calculator left.
  Open(edit);
  Type(L"6");
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  Focus(AddEdit());
  EXPECT_EQ(edit.GetValue(), 6);
}

TEST_F(CalcEditTest, APopupHandlerMayFreeTheEditor) {
  Link<TcxCalcEdit> edit = &FocusedCalc();
  edit->GetProperties()->OnPopup = [&](TObject*) { edit->Free(); };
  PressKey(VK_DOWN, ssAlt);
  EXPECT_FALSE(edit);
  if (edit) edit->Free();
}

// The error that the popup leaves becomes 0 as it closes, which a handler may answer by freeing the
// editor or its form.
TEST_F(CalcEditTest, AHandlerMayFreeTheEditorWhenTheClosingPopupClearsAnError) {
  for (const bool form : {false, true}) {
    Link<TcxCalcEdit> edit = &FocusedCalc();
    edit->SetValue(5);
    Open(*edit);
    Type(L"1/0=");
    ASSERT_EQ(edit->GetText(), L"Error");
    edit->GetProperties()->OnEditValueChanged = [&, form](TObject*) {
      form ? FreeForm() : edit->Free();
    };
    PressKey(VK_RETURN);
    Pump();
    EXPECT_FALSE(edit) << (form ? "freeing the form" : "freeing the editor");
    if (edit) edit->Free();
  }
}

// The popup calculator is a part of the editor, so a handler of its mouse events frees the editor,
// or the form, and the calculator goes with it.
TEST_F(CalcEditTest, APopupCalculatorMouseHandlerMayFreeTheEditorOrTheForm) {
  for (const std::string_view event : kMouseEvents) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(event) + (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TcxCalcEdit> edit = &FocusedCalc();
      const Link<TForm> form = &Form();
      Open(*edit);
      Link<TcxPopupCalculator> calculator = edit->GetCalculator();
      const TPoint five = At(*calculator, calculator->GetButton(cbNum5).Bounds.Center());
      const TPoint outside =
          At(Form(), {Form().GetClientWidth() - 2, Form().GetClientHeight() - 2});
      MoveMouse(outside);
      bool armed = true;
      AnswerMouseEvent(*calculator, event, [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : edit->Free();
      });
      CrossAndClick(five, outside, [&] { return !armed; });
      EXPECT_FALSE(armed);
      EXPECT_FALSE(edit);
      EXPECT_FALSE(calculator);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

TEST_F(CalcEditTest, TheMemoryOutlastsThePopup) {
  auto& edit = FocusedCalc();
  Open(edit);
  Type(L"5");
  PressKey('M', ssCtrl);
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  Open(edit);
  Type(L"C");
  PressKey('R', ssCtrl);
  EXPECT_EQ(edit.GetText(), L"5");
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
}

TEST_F(CalcEditTest, TheDropDownKeysCloseThePopupAndTabMovesOn) {
  auto& edit = FocusedCalc();
  const struct {
    WORD key;
    TShiftState shift;
  } keys[] = {{VK_F4, {}}, {VK_UP, ssAlt}, {VK_DOWN, ssAlt}};
  for (const auto& [key, shift] : keys) {
    Open(edit);
    Type(L"4");
    PressKey(key, shift);
    EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); })) << key;
    EXPECT_EQ(edit.GetText(), L"4") << key;
  }
  // Tab leaves the result and moves on.
  auto& next = AddEdit();
  Open(edit);
  Type(L"9");
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return next.Focused(); }));
  EXPECT_FALSE(edit.GetDroppedDown());
  EXPECT_EQ(edit.GetValue(), 9);
}

// A paste into the edit goes through the calculator, which drops the currency sign.
TEST_F(CalcEditTest, APasteReadsTheNumberOfTheText) {
  auto& edit = FocusedCalc();
  Clipboard::SetAsText(L"$12.5");
  FormatSettings().CurrencyString = L"$";
  PressKey('V', ssCtrl);
  EXPECT_EQ(edit.GetText(), L"12.5");
  Focus(AddEdit());
  EXPECT_EQ(edit.GetValue(), 12.5);
}

TEST_F(CalcEditTest, EscapeKeepsTheTextTheCalculatorWrote) {
  auto& edit = FocusedCalc();
  Open(edit);
  Type(L"7");
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  // The calculator's Esc is "C" first, then the popup closes.
  EXPECT_EQ(edit.GetText(), L"0");
}

TEST_F(CalcEditTest, TypingKeepsATextThatReadsAsANumber) {
  auto& edit = FocusedCalc();
  edit.SetValue(1);
  Focus(edit);
  PressKey(VK_END);
  Type(L"e");
  EXPECT_EQ(edit.GetText(), L"1");
  edit.SetValue(15);
  Focus(edit);
  PressKey(VK_HOME);
  PressKey(VK_RIGHT);
  Type(L"e");
  EXPECT_EQ(edit.GetText(), L"1e5");
  Type(L"x");
  EXPECT_EQ(edit.GetText(), L"1e5");
  EXPECT_EQ(edit.GetEditingValue().ToDouble(), 100000);
}

TEST_F(CalcEditTest, TheTextFollowsPrecisionSeparatorsAndScientificFormat) {
  const auto properties = New<TcxCalcEditProperties>(nullptr);
  properties->SetUseThousandSeparator(true);
  EXPECT_EQ(properties->PrepareDisplayValue(1234567.0, true).ToString(), L"1,234,567");
  properties->SetUseThousandSeparator(false);
  properties->SetScientificFormat(true);
  const std::wstring scientific = properties->PrepareDisplayValue(1500.0, true).ToString();
  EXPECT_EQ(scientific.substr(0, 4), L"1.5E") << scientific;
  properties->SetScientificFormat(false);
  properties->SetPrecision(20);
  EXPECT_EQ(properties->GetPrecision(), 15);
  properties->SetPrecision(3);
  EXPECT_EQ(properties->PrepareDisplayValue(3.14159, true).ToString(), L"3.14");
  properties->SetDisplayFormat(L"0.00");
  EXPECT_EQ(properties->PrepareDisplayValue(2.0, false).ToString(), L"2.00");
  EXPECT_EQ(properties->PrepareDisplayValue(Variant::Null(), false).ToString(), L"");

  auto& edit = AddEdit<TcxCalcEdit>();
  edit.GetProperties()->SetUseThousandSeparator(true);
  EXPECT_EQ(edit.PrepareEditValueHook(L"1,234,567", true).ToDouble(), 1234567);
  EXPECT_TRUE(edit.PrepareEditValueHook(L" ", true).IsNull());
  EXPECT_EQ(TryParseCalcText(L"1e400"), std::nullopt);
  EXPECT_EQ(TryParseCalcText(L"1,000"), 1000);
}

TEST_F(CalcEditTest, TheOpenCalculatorIsSizedForTheFont) {
  auto& edit = FocusedCalc();
  Open(edit);
  TcxPopupCalculator& calculator = *edit.GetCalculator();
  const TSize normal = calculator.GetCalculatorSize();
  EXPECT_GT(Pixels::Of(calculator).Count(TColor(0xFF0000)), 0);  // The blue digits.
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  edit.GetStyle()->GetFont().SetSize(16);
  Open(edit);
  EXPECT_GT(calculator.GetCalculatorSize().cx, normal.cx);
}

}  // namespace
}  // namespace trovana::ui
