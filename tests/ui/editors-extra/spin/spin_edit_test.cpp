#include "trovana/ui/editors-extra/spin/spin_edit.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/ui/editors/edit/edit_cell_fixture.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/spin/spin_view.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/filter/filter_edit_helper.h"
#include "trovana/ui/editors/support/edit_error.h"

namespace trovana::ui {
namespace {

using namespace test;

constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();

class SpinEditTest : public TextEditorTest {
 protected:
  TcxSpinEdit& AddSpin(TcxSpinEditValueType type = vtInt) {
    auto& edit = AddEdit<TcxSpinEdit>();
    edit.GetProperties()->SetValueType(type);
    return edit;
  }

  static void SetBounds(TcxCustomSpinEditProperties& properties, double min, double max) {
    properties.SetMinValue(min);
    properties.SetMaxValue(max);
  }
};

TEST_F(SpinEditTest, BoundsAreInForceAsTheAssignedFlagsSay) {
  const auto properties = New<TcxSpinEditProperties>(nullptr);
  properties->SetValueType(vtInt);
  EXPECT_EQ(properties->GetMinEditValue().ToInt64(), kLowest);
  EXPECT_EQ(properties->GetMaxEditValue().ToInt64(), kHighest);

  // Only the maximum, even at 0, and the minimum is the type's own.
  properties->SetMaxValue(0);
  EXPECT_EQ(properties->GetMaxEditValue().ToInt64(), 0);
  EXPECT_EQ(properties->GetMinEditValue().ToInt64(), kLowest);

  // Both, with the maximum below the minimum: neither.
  SetBounds(*properties, 5, 1);
  EXPECT_EQ(properties->GetMinEditValue().ToInt64(), kLowest);
  EXPECT_EQ(properties->GetMaxEditValue().ToInt64(), kHighest);

  // A bound beyond the 64-bit range keeps its sign; halves round to even.
  SetBounds(*properties, -2.5, 1e19);
  EXPECT_EQ(properties->GetMinEditValue().ToInt64(), -2);
  EXPECT_EQ(properties->GetMaxEditValue().ToInt64(), kHighest);
  SetBounds(*properties, -1e19, 3.5);
  EXPECT_EQ(properties->GetMinEditValue().ToInt64(), kLowest);
  EXPECT_EQ(properties->GetMaxEditValue().ToInt64(), 4);

  properties->SetValueType(vtFloat);
  properties->GetAssignedValues()->RestoreDefaults();
  EXPECT_EQ(properties->GetMaxEditValue().ToDouble(), 1.7e308);
  EXPECT_EQ(properties->GetMinEditValue().ToDouble(), -1.7e308);
}

TEST_F(SpinEditTest, TheValueTypeComesFromTheDataUntilItIsSet) {
  const auto loose = New<TcxSpinEditProperties>(nullptr);
  EXPECT_EQ(loose->GetValueType(), vtFloat);
  // A stand-alone editor's plain data source holds no floats.
  auto& edit = AddEdit<TcxSpinEdit>();
  EXPECT_EQ(edit.GetActiveProperties()->GetValueType(), vtInt);
  edit.GetProperties()->SetValueType(vtFloat);
  EXPECT_EQ(edit.GetActiveProperties()->GetValueType(), vtFloat);
  EXPECT_TRUE(edit.GetProperties()->GetAssignedValues()->GetValueType());
}

TEST_F(SpinEditTest, AStepIsRefusedClampedOrWrappedAtTheBounds) {
  const struct {
    double min, max;
    bool circular;
    double large;
    int64_t from;
    int button;
    int64_t to;
  } cases[] = {
      {0, 9, true, 10, 9, kSpinIncrement, 0},
      {0, 9, true, 10, 0, kSpinDecrement, 9},
      {0, 9, false, 10, 9, kSpinIncrement, 9},
      {0, 9, false, 10, 0, kSpinDecrement, 0},
      {0, 9, true, 3, 8, kSpinFastIncrement, 1},
      {0, 9, false, 3, 8, kSpinFastIncrement, 9},
      // A step longer than the period still lands inside.
      {0, 3, true, 10, 3, kSpinFastIncrement, 1},
      {0, 3, true, 10, 0, kSpinFastDecrement, 2},
      // Values outside the bounds come back to them.
      {5, 9, false, 10, 2, kSpinIncrement, 5},
      {5, 9, true, 10, 2, kSpinDecrement, 9},
      {5, 9, true, 10, 20, kSpinIncrement, 5},
  };
  auto& edit = AddSpin();
  TcxSpinEditProperties& properties = *edit.GetProperties();
  for (const auto& [min, max, circular, large, from, button, to] : cases) {
    SetBounds(properties, min, max);
    properties.SetCircular(circular);
    properties.SetLargeIncrement(large);
    edit.SetEditValueDirect(from);
    const std::optional<Variant> value = edit.ComputeNewValue(button);
    ASSERT_TRUE(value.has_value()) << from << " " << button;
    EXPECT_EQ(value->ToInt64(), to) << min << ".." << max << " " << from << " " << button;
  }
  // Floats go round by the same period, Max - Min + 1.
  auto& floats = AddSpin(vtFloat);
  SetBounds(*floats.GetProperties(), 0, 1);
  floats.GetProperties()->SetCircular(true);
  floats.GetProperties()->SetIncrement(0.25);
  floats.SetEditValueDirect(0.875);
  EXPECT_DOUBLE_EQ(floats.ComputeNewValue(kSpinIncrement)->ToDouble(), -0.875);
  floats.SetEditValueDirect(0.125);
  EXPECT_DOUBLE_EQ(floats.ComputeNewValue(kSpinDecrement)->ToDouble(), 1.875);
  // Below the minimum and not circular, going further down is refused.
  SetBounds(properties, 5, 9);
  properties.SetCircular(false);
  edit.SetEditValueDirect(2);
  EXPECT_FALSE(edit.ComputeNewValue(kSpinDecrement).has_value());
}

TEST_F(SpinEditTest, StepsStopAtTheEndsOfTheTypeWithoutOverflow) {
  auto& edit = AddSpin();
  edit.GetProperties()->SetLargeIncrement(1e6);
  edit.SetEditValueDirect(kHighest - 3);
  EXPECT_EQ(edit.ComputeNewValue(kSpinFastIncrement)->ToInt64(), kHighest);
  edit.SetEditValueDirect(kLowest + 3);
  EXPECT_EQ(edit.ComputeNewValue(kSpinFastDecrement)->ToInt64(), kLowest);
  edit.GetProperties()->SetCircular(true);
  edit.SetEditValueDirect(kHighest);
  EXPECT_EQ(edit.ComputeNewValue(kSpinIncrement)->ToInt64(), kLowest);
}

TEST_F(SpinEditTest, IntegerStepsRoundHalfToEven) {
  auto& edit = AddSpin();
  const struct {
    double increment;
    double step;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}};
  for (const auto& [increment, step] : cases) {
    edit.GetProperties()->SetIncrement(increment);
    EXPECT_EQ(edit.GetIncrement(kSpinIncrement), step) << increment;
    EXPECT_EQ(edit.GetIncrement(kSpinDecrement), -step) << increment;
  }
  edit.GetProperties()->SetValueType(vtFloat);
  edit.GetProperties()->SetIncrement(0.5);
  EXPECT_EQ(edit.GetIncrement(kSpinIncrement), 0.5);
}

TEST_F(SpinEditTest, KeysAndTheWheelStepTheValue) {
  auto& edit = AddSpin();
  edit.GetProperties()->SetLargeIncrement(10);
  Focus(edit);
  const struct {
    WORD key;
    int64_t value;
  } steps[] = {{VK_UP, 1}, {VK_UP, 2}, {VK_PRIOR, 12}, {VK_NEXT, 2}, {VK_DOWN, 1}};
  for (const auto& [key, value] : steps) {
    PressKey(key);
    EXPECT_EQ(edit.GetValue().ToInt64(), value) << key;
    EXPECT_EQ(edit.GetDisplayValue(), std::to_wstring(value));
  }
  EXPECT_EQ(Marked(edit), L"1|");
  MoveMouse(CenterOf(edit));
  TurnWheel(2);
  EXPECT_EQ(edit.GetValue().ToInt64(), 3);
  TurnWheel(-1);
  EXPECT_EQ(edit.GetValue().ToInt64(), 2);

  // Leaving validates the text into the edit value.
  Focus(AddEdit());
  EXPECT_EQ(edit.GetEditValue().ToInt64(), 2);
}

TEST_F(SpinEditTest, WithCtrlIncrementTheArrowsMoveTheCaret) {
  auto& edit = AddSpin();
  edit.GetProperties()->SetUseCtrlIncrement(true);
  edit.SetValue(45);
  Focus(edit);
  PressKey(VK_HOME);
  PressKey(VK_RIGHT);
  PressKey(VK_UP);
  EXPECT_EQ(edit.GetValue().ToInt64(), 45);
  PressKey(VK_UP, ssCtrl);
  EXPECT_EQ(edit.GetValue().ToInt64(), 46);
}

TEST_F(SpinEditTest, WithoutCanEditOnlyStepsChangeTheValue) {
  auto& edit = AddSpin();
  edit.GetProperties()->SetCanEdit(false);
  edit.SetValue(7);
  Focus(edit);
  Play(L"5\b");
  PressKey(VK_DELETE);
  EXPECT_EQ(edit.GetDisplayValue(), L"7");
  PressKey(VK_UP);
  EXPECT_EQ(edit.GetDisplayValue(), L"8");
  MoveMouse(CenterOf(edit));
  TurnWheel(1);
  EXPECT_EQ(edit.GetDisplayValue(), L"9");
}

TEST_F(SpinEditTest, TypingAdmitsOnlyWhatCanMakeANumber) {
  auto& edit = AddSpin();
  Focus(edit);
  Play(L"^~~12x");
  EXPECT_EQ(Marked(edit), L"12|");
  // An exponent can be typed, but an integer does not read it: the last good value stays.
  edit.SetValue(4);
  Focus(edit);
  PressKey(VK_END);
  Play(L"\be3");
  EXPECT_EQ(edit.GetValue().ToInt64(), 4);

  auto& floats = AddSpin(vtFloat);
  Focus(floats);
  EXPECT_EQ(edit.GetEditValue().ToInt64(), 4);
  EXPECT_EQ(edit.GetDisplayValue(), L"4");
  Play(L"^~1,5");
  EXPECT_EQ(floats.GetDisplayValue(), L"1.5");
  EXPECT_DOUBLE_EQ(floats.GetValue().ToDouble(), 1.5);
}

TEST_F(SpinEditTest, OutOfRangeTextIsClampedOrReported) {
  auto& edit = AddSpin();
  SetBounds(*edit.GetProperties(), 0, 100);
  Variant typed = L"007";
  EXPECT_TRUE(edit.GetProperties()->IsEditValueValid(typed));
  EXPECT_EQ(typed.ToString(), L"007");
  typed = L"0500";
  EXPECT_TRUE(edit.GetProperties()->IsEditValueValid(typed));
  EXPECT_EQ(typed.ToString(), L"500");
  typed = L"5x";
  EXPECT_FALSE(edit.GetProperties()->IsEditValueValid(typed));

  Focus(edit);
  Play(L"^~~~~500");
  EXPECT_TRUE(edit.ValidateEditValue(false));
  EXPECT_EQ(edit.GetEditValue().ToInt64(), 100);

  edit.GetProperties()->SetExceptionOnInvalidInput(true);
  Focus(edit);
  Play(L"^~~~~~500");
  EXPECT_THROW(edit.ValidateEditValue(true), EcxEditError);
  Play(L"^~~~~~1e");
  EXPECT_EQ(edit.GetDisplayValue(), L"1e");
  EXPECT_THROW(edit.GetValue(), EcxEditError);
}

// An empty text is 0, which stays the last good value when the typed text is no number.
TEST_F(SpinEditTest, AnEmptyTextValueIsZero) {
  auto& edit = AddSpin();
  edit.SetEditValue(L"");
  Focus(edit);
  Play(L"^~~~e");
  Focus(AddEdit());
  EXPECT_EQ(edit.GetEditValue().ToInt64(), 0);
  EXPECT_EQ(edit.GetDisplayValue(), L"0");
}

TEST_F(SpinEditTest, AHandlerReadsTextThatIsNoNumber) {
  auto& edit = AddSpin();
  edit.GetProperties()->OnGetValue = [](TObject*, const std::wstring& text, Variant& value,
                                        bool& error, std::wstring&) {
    if (text == L"ten") {
      value = 10;
      error = false;
    }
  };
  Focus(edit);
  Play(L"^~ten");
  EXPECT_EQ(edit.GetValue().ToInt64(), 10);
  PressKey(VK_UP);
  EXPECT_EQ(edit.GetDisplayValue(), L"11");
}

TEST_F(SpinEditTest, AnUnfocusedValueComesFromTheEditValue) {
  auto& edit = AddSpin();
  edit.GetProperties()->SetMinValue(5);
  edit.SetEditValueDirect(Variant::Null());
  EXPECT_EQ(edit.GetValue().ToInt64(), 5);
  edit.SetEditValueDirect(L"42");
  EXPECT_EQ(edit.GetValue().ToInt64(), 42);
  edit.SetValue(L"9");  // Not a number: ignored.
  EXPECT_EQ(edit.GetValue().ToInt64(), 42);
}

TEST_F(SpinEditTest, ZeroStepsAndTheValueSurviveStreaming) {
  auto& edit = AddSpin();
  edit.GetProperties()->SetIncrement(0);
  edit.GetProperties()->SetLargeIncrement(0);
  edit.GetProperties()->GetSpinButtons()->SetPosition(sbpHorzRight);
  edit.SetValue(12);
  const std::wstring text = ComponentToText(edit);
  EXPECT_NE(text.find(L"ZeroIncrement = True"), std::wstring::npos);
  EXPECT_NE(text.find(L"ZeroLargeIncrement = True"), std::wstring::npos);

  const auto copy = New<TcxSpinEdit>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetProperties()->GetIncrement(), 0);
  EXPECT_EQ(copy->GetProperties()->GetLargeIncrement(), 0);
  EXPECT_EQ(copy->GetProperties()->GetSpinButtons()->GetPosition(), sbpHorzRight);
  EXPECT_EQ(copy->GetProperties()->GetValueType(), vtInt);
  EXPECT_EQ(copy->GetValue().ToInt64(), 12);

  // The look of the buttons is the spin edit's to store.
  EXPECT_TRUE(edit.IsStylePropertyPublished(L"ButtonStyle", false));
  EXPECT_TRUE(edit.IsStylePropertyPublished(L"ButtonTransparency", false));
  EXPECT_FALSE(AddEdit<TcxTextEdit>().IsStylePropertyPublished(L"ButtonStyle", false));

  // Defaults and a zero value are not written.
  const auto plain = New<TcxSpinEdit>(nullptr);
  const std::wstring plainText = ComponentToText(*plain);
  EXPECT_EQ(plainText.find(L"Increment"), std::wstring::npos);
  EXPECT_EQ(plainText.find(L"Value ="), std::wstring::npos);
}

TEST_F(SpinEditTest, AHeldButtonRepeatsAndAReadOnlyEditDoesNotStep) {
  auto& edit = AddSpin();
  Pump();
  const TRect up = edit.GetViewInfo()->GetButton(kSpinIncrement).Bounds;
  HoldMouse(At(edit, up.Center()));
  EXPECT_EQ(edit.GetValue().ToInt64(), 1);
  EXPECT_TRUE(edit.IsRepeating());
  EXPECT_TRUE(WaitUntil([&] { return edit.GetValue().ToInt64() >= 3; }));
  ReleaseMouse();
  EXPECT_FALSE(edit.IsRepeating());
  const int64_t released = edit.GetValue().ToInt64();
  Pump();
  EXPECT_EQ(edit.GetValue().ToInt64(), released);

  auto& locked = AddSpin();
  locked.GetProperties()->SetReadOnly(true);
  Pump();
  Click(At(locked, locked.GetViewInfo()->GetButton(kSpinIncrement).Bounds.Center()));
  EXPECT_EQ(locked.GetValue().ToInt64(), 0);
  EXPECT_FALSE(locked.IsRepeating());
}

TEST_F(SpinEditTest, AKeyEndsTheRepeatOfAHeldButton) {
  auto& edit = AddSpin();
  Focus(edit);
  Pump();
  const TRect up = edit.GetViewInfo()->GetButton(kSpinIncrement).Bounds;
  HoldMouse(At(edit, up.Center()));
  ASSERT_TRUE(edit.IsRepeating());
  PressKey(VK_HOME);
  EXPECT_FALSE(edit.IsRepeating());
  Pump();
  EXPECT_NE(edit.GetViewInfo()->GetButton(kSpinIncrement).State, ebsPressed);
  const int64_t stopped = edit.GetValue().ToInt64();
  ReleaseMouse();
  Pump();
  EXPECT_EQ(edit.GetValue().ToInt64(), stopped);
  EXPECT_NE(edit.GetViewInfo()->GetButton(kSpinIncrement).State, ebsPressed);
}

// The inner edit moves as the editor takes or loses the focus where the focused style has another
// border, and as the spin buttons go, or more of them come; its resize handler may free the
// editor, and the inner edit with it, or the form.
TEST_F(SpinEditTest, AnInnerEditResizeHandlerMayFreeTheEditorOrTheForm) {
  const struct {
    const char* change;
    bool focusedBefore;
    void (*act)(TcxSpinEdit& edit, TWinControl& other);
  } changes[] = {
      {"entering", false, [](TcxSpinEdit& edit, TWinControl&) { edit.SetFocus(); }},
      {"leaving", true, [](TcxSpinEdit&, TWinControl& other) { other.SetFocus(); }},
      {"no spin buttons", false,
       [](TcxSpinEdit& edit, TWinControl&) {
         edit.GetProperties()->GetSpinButtons()->SetVisible(false);
       }},
      {"fast buttons", false,
       [](TcxSpinEdit& edit, TWinControl&) {
         edit.GetProperties()->GetSpinButtons()->SetShowFastButtons(true);
       }},
  };
  for (const auto& [change, focusedBefore, act] : changes) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(testing::Message() << change << (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      TcxSpinEdit& other = AddSpin();
      Link<TcxSpinEdit> edit = &AddSpin();
      const Link<TForm> form = &Form();
      edit->GetStyle()->GetLookAndFeel()->SetNativeStyle(false);
      edit->GetStyle()->SetTransparentBorder(false);
      edit->GetStyle()->SetBorderStyle(ebsNone);
      edit->GetStyleFocused()->SetBorderStyle(ebsSingle);
      Focus(focusedBefore ? static_cast<TWinControl&>(*edit) : other);
      edit->GetInnerControl()->OnResize = [&, freesForm](TObject*) {
        freesForm ? FreeForm() : edit->Free();
      };
      act(*edit, other);
      Pump();
      EXPECT_FALSE(edit);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

// Themed buttons leave no pixel unpainted: not round them, nor between them.
TEST_F(SpinEditTest, ThemedButtonsCoverTheirPlace) {
  constexpr TColor kUnpainted = clFuchsia;
  for (const auto position : {sbpVert, sbpHorzRight, sbpHorzLeftRight}) {
    auto& edit = AddSpin();
    edit.GetStyle()->GetLookAndFeel()->SetNativeStyle(true);
    edit.GetProperties()->GetSpinButtons()->SetPosition(position);
    edit.GetProperties()->GetSpinButtons()->SetShowFastButtons(true);
    Pump();
    TcxCustomEditViewInfo& info = *edit.GetViewInfo();
    ASSERT_TRUE(info.NativeStyle);
    const auto bitmap = New<TBitmap>(edit.GetWidth(), edit.GetHeight(), pf24bit);
    TcxCanvas canvas(bitmap->GetCanvas());
    canvas.FillRectByColor(edit.GetClientRect(), kUnpainted);
    info.Paint(canvas);
    const auto button = [&](int index) { return info.GetButton(index).Bounds; };
    TRect right = button(kSpinIncrement).Union(button(kSpinFastIncrement));
    TRect left;
    if (position == sbpHorzLeftRight) {
      left = button(kSpinDecrement).Union(button(kSpinFastDecrement));
    } else {
      right = right.Union(button(kSpinDecrement)).Union(button(kSpinFastDecrement));
    }
    const Pixels pixels = Pixels::Of(*bitmap);
    EXPECT_EQ(pixels.Count(kUnpainted, right), 0) << Ord(position);
    EXPECT_EQ(pixels.Count(kUnpainted, left), 0) << Ord(position);
    // Only the pair keeps a gap, for the separator line.
    if (position == sbpHorzRight) {
      EXPECT_EQ(button(kSpinFastDecrement).Right, button(kSpinDecrement).Left);
      EXPECT_EQ(button(kSpinDecrement).Right + 1, button(kSpinIncrement).Left);
      EXPECT_EQ(button(kSpinIncrement).Right, button(kSpinFastIncrement).Left);
    }
  }
}

TEST_F(SpinEditTest, AKeyHeldShowsItsButtonPressed) {
  auto& edit = AddSpin();
  Focus(edit);
  HoldKey(VK_UP);
  EXPECT_EQ(edit.GetPressedButtonCode(), kSpinIncrement + 1);
  EXPECT_EQ(edit.GetViewInfo()->GetButton(kSpinIncrement).State, ebsPressed);
  ReleaseKey(VK_UP);
  EXPECT_EQ(edit.GetPressedButtonCode(), 0);
  EXPECT_NE(edit.GetViewInfo()->GetButton(kSpinIncrement).State, ebsPressed);
}

TEST_F(SpinEditTest, TheFilterOffersComparisonsAndKeepsTheButtons) {
  const TcxCustomFilterEditHelperClass spin =
      FilterEditsController().LookupHelper(ClassOf<TcxSpinEditProperties>());
  const TcxCustomFilterEditHelperClass time =
      FilterEditsController().LookupHelper(ClassOf<TcxTimeEditProperties>());
  ASSERT_EQ(spin, FilterEditHelperOf<TcxFilterSpinEditHelper>());
  ASSERT_EQ(time, FilterEditHelperOf<TcxFilterTimeEditHelper>());
  EXPECT_TRUE(spin->KeepsButtons());
  EXPECT_TRUE(time->KeepsButtons());
  const auto properties = New<TcxSpinEditProperties>(nullptr);
  const TcxFilterControlOperatorKinds plain =
      spin->GetAllowedOperators(properties.get(), {}, false);
  EXPECT_TRUE(plain.Contains(fokLessEqual));
  EXPECT_FALSE(plain.Contains(fokLike));
  EXPECT_FALSE(plain.Contains(fokBetween));
  EXPECT_TRUE(spin->GetAllowedOperators(properties.get(), {}, true).Contains(fokNotInList));

  properties->SetCanEdit(false);
  const Owned<TcxCustomEdit> editor = CreateFilterEditor(spin, properties.get());
  EXPECT_TRUE(As<TcxCustomSpinEditProperties>(editor->GetProperties())->GetCanEdit());
  const auto timeProperties = New<TcxTimeEditProperties>(nullptr);
  const Owned<TcxCustomEdit> timeEditor = CreateFilterEditor(time, timeProperties.get());
  EXPECT_EQ(As<TcxCustomTimeEdit>(timeEditor.get())->GetTime(), 0);
}

TEST_F(SpinEditTest, TheRepositoryItemsHandlerRunsAfterTheEditorsOwn) {
  const auto repository = New<TcxEditRepository>(nullptr);
  auto* item =
      As<TcxEditRepositorySpinItem>(repository->CreateItem(ClassOf<TcxEditRepositorySpinItem>()));
  std::vector<std::wstring> calls;
  item->GetProperties()->OnGetValue = [&](TObject*, const std::wstring&, Variant& value,
                                          bool& error, std::wstring&) {
    calls.push_back(L"item");
    value = 7;
    error = false;
  };
  auto& edit = AddSpin();
  edit.GetProperties()->OnGetValue = [&](TObject*, const std::wstring&, Variant&, bool&,
                                         std::wstring&) { calls.push_back(L"own"); };
  edit.SetRepositoryItem(item);
  Focus(edit);
  Play(L"^~x");
  EXPECT_EQ(edit.GetValue().ToInt64(), 7);
  EXPECT_EQ(calls.front(), L"own");
  EXPECT_EQ(calls.at(1), L"item");
  edit.SetRepositoryItem(nullptr);
}

// Cells are laid out and painted without a control.
class SpinCellTest : public EditCellTest<TcxSpinEditProperties, TcxSpinEditViewInfo> {
 protected:
  SpinCellTest() : EditCellTest({200, 40}) {}

  // The value 5, with the view data made for the properties as they now stand.
  TcxSpinEditViewInfo& Calculate(const TRect& bounds) {
    MakeViewData();
    return LayOut(5, bounds);
  }

  Pixels Paint(const TRect& bounds) {
    Calculate(bounds);
    return Repaint();
  }

  TRect Button(int index) const { return FInfo->GetButton(index).Bounds; }
};

TEST_F(SpinCellTest, TheButtonsStandAsTheirPositionSays) {
  const TRect bounds{0, 0, 120, 21};
  Calculate(bounds);
  ASSERT_EQ(FInfo->GetButtonCount(), 2);
  // Stacked at the right; the upper button is the smaller half of an odd height.
  EXPECT_EQ(Button(kSpinIncrement).Right, Button(kSpinDecrement).Right);
  EXPECT_EQ(Button(kSpinIncrement).Left, Button(kSpinDecrement).Left);
  EXPECT_LE(Button(kSpinIncrement).Height(), Button(kSpinDecrement).Height());
  EXPECT_LE(Button(kSpinIncrement).Bottom, Button(kSpinDecrement).Top);
  EXPECT_LE(FInfo->ClientRect.Right, Button(kSpinIncrement).Left);

  FProperties->GetSpinButtons()->SetShowFastButtons(true);
  FProperties->GetSpinButtons()->SetPosition(sbpHorzRight);
  Calculate(bounds);
  ASSERT_EQ(FInfo->GetButtonCount(), 4);
  EXPECT_LE(Button(kSpinFastDecrement).Right, Button(kSpinDecrement).Left);
  EXPECT_LE(Button(kSpinDecrement).Right, Button(kSpinIncrement).Left);
  EXPECT_LE(Button(kSpinIncrement).Right, Button(kSpinFastIncrement).Left);
  EXPECT_GT(Button(kSpinFastIncrement).Width(), Button(kSpinIncrement).Width());

  FProperties->GetSpinButtons()->SetPosition(sbpHorzLeftRight);
  Calculate(bounds);
  EXPECT_LT(Button(kSpinDecrement).Right, FInfo->ClientRect.Left + 1);
  EXPECT_LE(Button(kSpinFastDecrement).Right, Button(kSpinDecrement).Left);
  EXPECT_GE(Button(kSpinIncrement).Left, FInfo->ClientRect.Right);

  FProperties->GetSpinButtons()->SetVisible(false);
  Calculate(bounds);
  EXPECT_EQ(FInfo->GetButtonCount(), 0);
}

// Buttons that fill a cell widen as one column: the lower button takes the upper one's width.
TEST_F(SpinCellTest, StackedButtonsFillTheCellTogether) {
  FProperties->SetButtonsViewStyle(bvsButtonsOnly);
  const TRect bounds{0, 0, 120, 21};
  Calculate(bounds);
  ASSERT_EQ(FInfo->GetButtonCount(), 2);
  for (const int index : {kSpinIncrement, kSpinDecrement}) {
    EXPECT_EQ(Button(index).Left, FInfo->BorderArea.Left) << index;
    EXPECT_EQ(Button(index).Right, FInfo->BorderArea.Right) << index;
  }
}

TEST_F(SpinCellTest, EachPositionPaintsItsArrows) {
  const TRect bounds{0, 0, 120, 21};
  const Pixels vertical = Paint(bounds);
  EXPECT_EQ(FInfo->DisplayText, L"5");
  // The arrows are drawn in the button text colour inside their buttons.
  EXPECT_GT(vertical.Count(clBtnText, Button(kSpinIncrement)), 0);
  EXPECT_GT(vertical.Count(clBtnText, Button(kSpinDecrement)), 0);
  FProperties->GetSpinButtons()->SetPosition(sbpHorzRight);
  const Pixels horizontal = Paint(bounds);
  EXPECT_TRUE(horizontal != vertical);
  FProperties->GetSpinButtons()->SetShowFastButtons(true);
  const Pixels fast = Paint(bounds);
  EXPECT_TRUE(fast != horizontal);
  EXPECT_GT(fast.Count(clBtnText, Button(kSpinFastIncrement)), 0);
}

}  // namespace
}  // namespace trovana::ui
