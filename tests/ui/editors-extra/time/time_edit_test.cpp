#include "trovana/ui/editors-extra/time/time_edit.h"

#include <gtest/gtest.h>

#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/editors/formats/format_controller.h"

namespace trovana::ui {
namespace {

using namespace test;

class TimeEditTest : public TextEditorTest {
 protected:
  void SetUp() override {
    FormatSettings() = {};
    GetFormatController().NotifyFormatListeners();
  }
  void TearDown() override {
    FormatSettings() = {};
    GetFormatController().ReadLocaleFormats();
  }

  TcxTimeEdit& FocusedTime(TDateTime value, bool use24Hours = true) {
    auto& edit = AddEdit<TcxTimeEdit>();
    edit.GetProperties()->SetUse24HourFormat(use24Hours);
    edit.SetEditValue(Variant::Date(value));
    Focus(edit);
    return edit;
  }

  // Puts the block caret on the character at the 0-based index.
  static void PlaceCaret(TcxTimeEdit& edit, int index) { edit.SetSelection(index, 1); }
};

TEST_F(TimeEditTest, TheTwelveHourMasksFollowTheLocale) {
  const auto properties = New<TcxTimeEditProperties>(nullptr);
  EXPECT_EQ(properties->GetEditMask(), L"00:00:00;1;0");
  properties->SetUse24HourFormat(false);
  EXPECT_EQ(properties->GetEditMask(), L"00:00:00 cc;1;0");
  properties->SetTimeFormat(tfHour);
  EXPECT_EQ(properties->GetEditMask(), L"00 cc;1;0");

  FormatSettings().TimePMString = L"p.m.";
  FormatSettings().TimeAMString = L"a.m.";
  GetFormatController().NotifyFormatListeners();
  properties->SetTimeFormat(tfHourMin);
  EXPECT_EQ(properties->GetEditMask(), L"00:00 cccc;1;0");
}

TEST_F(TimeEditTest, StepsFollowThePartUnderTheCaret) {
  auto& edit = FocusedTime(EncodeTime(10, 25, 30));
  const struct {
    int caret;
    int button;
    const wchar_t* shown;
  } cases[] = {
      {0, kSpinIncrement, L"11:25:30"},     {4, kSpinIncrement, L"11:26:30"},
      {7, kSpinDecrement, L"11:26:29"},     {3, kSpinFastIncrement, L"11:36:29"},
      {1, kSpinFastIncrement, L"12:36:29"}, {6, kSpinFastDecrement, L"12:36:19"},
  };
  for (const auto& [caret, button, shown] : cases) {
    PlaceCaret(edit, caret);
    edit.DoIncrement(button);
    EXPECT_EQ(edit.GetDisplayValue(), shown) << caret << " " << button;
  }
  // The second digit of the part stays selected.
  EXPECT_EQ(Marked(edit), L"12:36:1[9]");
  PressKey(VK_HOME);
  PressKey(VK_UP);
  EXPECT_EQ(Marked(edit), L"1[3]:36:19");
}

TEST_F(TimeEditTest, TheEndsOfTheDayAreRefusedUnlessCircular) {
  auto& edit = FocusedTime(EncodeTime(23, 30, 0), false);
  EXPECT_EQ(edit.GetDisplayValue(), L"11:30:00 PM");
  PlaceCaret(edit, 0);
  EXPECT_FALSE(edit.DoIncrement(kSpinIncrement));
  EXPECT_EQ(edit.GetDisplayValue(), L"11:30:00 PM");
  edit.GetProperties()->SetCircular(true);
  PlaceCaret(edit, 0);
  EXPECT_TRUE(edit.DoIncrement(kSpinIncrement));
  EXPECT_EQ(edit.GetDisplayValue(), L"12:30:00 AM");

  auto& seconds = FocusedTime(EncodeTime(23, 59, 59));
  seconds.GetProperties()->SetCircular(true);
  PlaceCaret(seconds, 7);
  seconds.DoIncrement(kSpinIncrement);
  EXPECT_EQ(seconds.GetDisplayValue(), L"00:00:00");
}

TEST_F(TimeEditTest, BothButtonsToggleTheDesignator) {
  auto& edit = FocusedTime(EncodeTime(9, 0, 0), false);
  PlaceCaret(edit, 9);
  edit.DoIncrement(kSpinIncrement);
  EXPECT_EQ(Marked(edit), L"09:00:00 [PM]");
  edit.DoIncrement(kSpinIncrement);
  EXPECT_EQ(Marked(edit), L"09:00:00 [AM]");
  edit.DoIncrement(kSpinDecrement);
  EXPECT_EQ(Marked(edit), L"09:00:00 [PM]");
  EXPECT_DOUBLE_EQ(edit.GetValue().ToDouble(), 21 * 3600);
}

TEST_F(TimeEditTest, TypedDigitsAreCorrectedIntoRange) {
  const struct {
    TDateTime start;
    int caret;
    const wchar_t* keys;
    const wchar_t* shown;
  } cases[] = {
      {EncodeTime(15, 0, 0), 0, L"7", L"07:00:00"},
      {EncodeTime(15, 0, 0), 0, L"2", L"20:00:00"},
      {EncodeTime(15, 0, 0), 0, L"1", L"15:00:00"},
      {EncodeTime(20, 0, 0), 0, L"25", L"05:00:00"},
      {EncodeTime(12, 0, 0), 3, L"7", L"12:07:00"},
      {EncodeTime(12, 0, 0), 3, L"45", L"12:45:00"},
      {EncodeTime(12, 0, 0), 0, L"1234", L"12:34:00"},
  };
  for (const auto& [start, caret, keys, shown] : cases) {
    auto& edit = FocusedTime(start);
    PlaceCaret(edit, caret);
    Play(keys);
    EXPECT_EQ(edit.GetDisplayValue(), shown) << caret << " " << keys;
    edit.Free();
  }
}

TEST_F(TimeEditTest, TypingInTheDesignatorChoosesAMOrPM) {
  auto& edit = FocusedTime(EncodeTime(9, 0, 0), false);
  PlaceCaret(edit, 9);
  Play(L"p");
  EXPECT_EQ(edit.GetDisplayValue(), L"09:00:00 PM");
  PlaceCaret(edit, 9);
  Play(L"x");
  EXPECT_EQ(edit.GetDisplayValue(), L"09:00:00 PM");
  PlaceCaret(edit, 9);
  Play(L"a");
  EXPECT_EQ(edit.GetDisplayValue(), L"09:00:00 AM");
}

TEST_F(TimeEditTest, EditingTheTimeKeepsTheDate) {
  const TDateTime morning = EncodeDate(2024, 5, 1) + EncodeTime(10, 0, 0);
  auto& edit = FocusedTime(morning);
  PlaceCaret(edit, 0);
  PressKey(VK_UP);
  Focus(AddEdit());
  EXPECT_DOUBLE_EQ(edit.GetEditValue().ToDouble(), EncodeDate(2024, 5, 1) + EncodeTime(11, 0, 0));
  EXPECT_NEAR(edit.GetTime(), EncodeTime(11, 0, 0), 1e-8);
  EXPECT_EQ(edit.GetDisplayValue(), L"11:00:00");
  edit.GetProperties()->SetShowDate(true);
  EXPECT_EQ(edit.GetDisplayValue(), L"5/1/2024 11:00:00 AM");

  edit.SetTime(EncodeTime(18, 15, 0));
  EXPECT_DOUBLE_EQ(edit.GetEditValue().ToDouble(), EncodeDate(2024, 5, 1) + EncodeTime(18, 15, 0));
}

TEST_F(TimeEditTest, AnHourOnlyTextReadsAsTheFullHour) {
  auto& edit = AddEdit<TcxTimeEdit>();
  edit.GetProperties()->SetTimeFormat(tfHour);
  edit.SetEditValue(Variant::Date(EncodeTime(9, 0, 0)));
  Focus(edit);
  EXPECT_EQ(edit.GetDisplayValue(), L"09");
  EXPECT_DOUBLE_EQ(edit.GetTime(), EncodeTime(9, 0, 0));
  PressKey(VK_UP);
  EXPECT_EQ(edit.GetDisplayValue(), L"10");
}

TEST_F(TimeEditTest, TheEditValueIsStoredAndTheTimeIsNot) {
  auto& edit = AddEdit<TcxTimeEdit>();
  edit.GetProperties()->SetUse24HourFormat(false);
  edit.GetProperties()->SetTimeFormat(tfHourMin);
  edit.SetTime(EncodeTime(14, 5, 0));
  const std::wstring text = ComponentToText(edit);
  EXPECT_EQ(text.find(L"Time ="), std::wstring::npos);
  const auto copy = New<TcxTimeEdit>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_DOUBLE_EQ(copy->GetTime(), EncodeTime(14, 5, 0));
  EXPECT_EQ(copy->GetProperties()->GetTimeFormat(), tfHourMin);
  EXPECT_FALSE(copy->GetProperties()->GetUse24HourFormat());
  EXPECT_EQ(copy->GetProperties()->GetEditMask(), L"00:00 cc;1;0");
}

// A spin button hidden through the button collection is left out of the layout; the others keep
// clear of the text and of each other, and still step.
TEST_F(TimeEditTest, AHiddenSpinButtonIsLeftOutAndTheOthersStillStep) {
  for (const TcxSpinEditButtonsPosition position : {sbpVert, sbpHorzRight, sbpHorzLeftRight}) {
    for (const bool fast : {false, true}) {
      for (int hidden = -1; hidden < (fast ? 4 : 2); ++hidden) {
        SCOPED_TRACE(testing::Message() << "position " << Ord(position) << (fast ? ", fast" : "")
                                        << ", hiding " << hidden);
        auto& edit = Add<TcxTimeEdit>({10, 10, 210, 31});
        edit.GetProperties()->GetSpinButtons()->SetPosition(position);
        edit.GetProperties()->GetSpinButtons()->SetShowFastButtons(fast);
        Pump();
        if (hidden >= 0) edit.GetProperties()->GetButtons()->GetItem(hidden)->SetVisible(false);
        Pump();
        const TcxCustomEditViewInfo& info = *edit.GetViewInfo();
        ASSERT_EQ(info.GetButtonCount(), (fast ? 4 : 2) - (hidden >= 0));
        EXPECT_EQ(info.FindButton(hidden), -1);
        for (int index = 0; index < info.GetButtonCount(); ++index) {
          const TcxEditButtonViewInfo& button = info.GetButton(index);
          EXPECT_FALSE(button.Bounds.IsEmpty()) << button.ButtonIndex;
          EXPECT_TRUE(info.BorderArea.Contains(button.Bounds.TopLeft())) << button.ButtonIndex;
          EXPECT_FALSE(button.Bounds.Intersects(info.InnerEditRect)) << button.ButtonIndex;
          for (int other = 0; other < index; ++other) {
            EXPECT_FALSE(button.Bounds.Intersects(info.GetButton(other).Bounds))
                << button.ButtonIndex << " " << info.GetButton(other).ButtonIndex;
          }
        }
        edit.SetTime(EncodeTime(10, 25, 30));
        Focus(edit);
        PlaceCaret(edit, 0);
        PressKey(VK_UP);
        EXPECT_EQ(edit.GetDisplayValue(), L"11:25:30");
        // Each button that is left steps by its own kind: the hours, down or up.
        int hour = 11;
        for (int index = 0; index < info.GetButtonCount(); ++index) {
          const int kind = info.GetButton(index).ButtonIndex;
          Click(At(edit, info.GetButton(index).Bounds.Center()));
          hour += kind == kSpinDecrement || kind == kSpinFastDecrement ? -1 : 1;
          EXPECT_EQ(std::stoi(edit.GetDisplayValue().substr(0, 2)), hour) << kind;
        }
        edit.Free();
      }
    }
  }
}

}  // namespace
}  // namespace trovana::ui
