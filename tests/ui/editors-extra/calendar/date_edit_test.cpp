#include "trovana/ui/editors-extra/calendar/date_edit.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/pixels.h"
#include "tests/ui/editors-extra/calendar/calendar_day.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/text/text_view_info.h"

namespace trovana::ui {
namespace {

using namespace test;

class DateEditTest : public TextEditorTest {
 protected:
  void SetUp() override { StartCalendarDay(); }
  void TearDown() override { EndCalendarDay(); }

  TcxDateEdit& AddDate(const Variant& value) {
    auto& edit = AddEdit<TcxDateEdit>();
    edit.SetEditValue(value);
    return edit;
  }

  static TcxPopupCalendar& OpenCalendar(TcxDateEdit& edit) {
    Focus(edit);
    PressKey(VK_F4);
    EXPECT_TRUE(WaitUntil([&] { return edit.GetDroppedDown(); }));
    return *edit.GetCalendar();
  }

  // The middle of the day's cell, on the screen.
  static TPoint DayPoint(const TcxCustomCalendar& calendar, TDateTime date) {
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 7; ++column) {
        if (calendar.CellDate(column, row) != date) continue;
        const TRect area = calendar.GetDayArea();
        const TPoint center{area.Left + calendar.GetSideWidth() + column * calendar.GetColWidth() +
                                calendar.GetColWidth() / 2,
                            area.Top + calendar.GetRowHeight() + 1 + row * calendar.GetRowHeight() +
                                calendar.GetRowHeight() / 2};
        return At(calendar, center);
      }
    }
    ADD_FAILURE() << "the day is not shown";
    return {};
  }

  static void ClickDay(TcxCustomCalendar& calendar, TDateTime date) {
    Click(DayPoint(calendar, date));
  }
};

TEST_F(DateEditTest, TheTextShowsTheDateAndTheTimeOnlyWhereItShould) {
  const TDateTime afternoon = EncodeDate(2015, 5, 1) + EncodeTime(14, 30, 0);
  auto& edit = AddDate(Variant::Date(afternoon));
  auto& empty = AddDate(Variant::Null());
  auto& nullDate = AddDate(Variant(double{NullDate}));
  Pump();
  EXPECT_EQ(edit.GetDisplayValue(), L"5/1/2015 2:30:00 PM");
  EXPECT_EQ(empty.GetDisplayValue(), L"");
  EXPECT_EQ(nullDate.GetDisplayValue(), L"") << "the null date shows as no date";
  EXPECT_EQ(nullDate.GetDate(), NullDate);
  Focus(edit);
  EXPECT_EQ(edit.GetDisplayValue(), L"5/1/2015") << "the focused text leaves the time out";
  edit.GetProperties()->SetShowTime(false);
  Focus(empty);
  EXPECT_EQ(edit.GetDisplayValue(), L"5/1/2015");
  edit.GetProperties()->SetKind(ckDateTime);
  EXPECT_EQ(edit.GetDisplayValue(), L"5/1/2015 2:30:00 PM");
}

TEST_F(DateEditTest, EditingTheDateKeepsTheSavedTime) {
  const TDateTime afternoon = EncodeDate(2015, 5, 1) + EncodeTime(14, 30, 0);
  auto& edit = AddDate(Variant::Date(afternoon));
  Focus(edit);
  edit.SelectAll();
  Type(L"5/2/2015\n");
  EXPECT_DOUBLE_EQ(edit.GetDate(), EncodeDate(2015, 5, 2) + EncodeTime(14, 30, 0));
  edit.GetProperties()->SetSaveTime(false);
  edit.SelectAll();
  Type(L"5/3/2015\n");
  EXPECT_DOUBLE_EQ(edit.GetDate(), EncodeDate(2015, 5, 3));
}

TEST_F(DateEditTest, TextThatIsNoDateIsHandledAsDateOnErrorSays) {
  const struct {
    TDateOnError onError;
    bool valid;
    TDateTime date;
  } cases[] = {{deNull, true, NullDate},
               {deToday, true, EncodeDate(2015, 3, 10)},
               {deNoChange, false, EncodeDate(2015, 1, 2)}};
  for (const auto& [onError, valid, date] : cases) {
    auto& edit = AddDate(Variant::Date(EncodeDate(2015, 1, 2)));
    edit.GetProperties()->SetInputKind(ikStandard);
    edit.GetProperties()->SetDateOnError(onError);
    Focus(edit);
    edit.SelectAll();
    Type(L"abc");
    EXPECT_EQ(edit.ValidateEditValue(false), valid) << Ord(onError);
    EXPECT_EQ(edit.GetDate(), date) << Ord(onError);
  }
}

TEST_F(DateEditTest, BoundsCountOnlyWhenTheyAreSetAndInOrder) {
  const struct {
    TDateTime min, max;
    bool minDefined, maxDefined;
  } cases[] = {{0, 0, false, false},
               {0, EncodeDate(2016, 1, 1), false, true},
               {EncodeDate(2016, 1, 1), EncodeDate(2015, 1, 1), false, false},
               {EncodeDate(2015, 1, 1), EncodeDate(2016, 1, 1), true, true}};
  auto& edit = AddDate(Variant::Null());
  for (const auto& [min, max, minDefined, maxDefined] : cases) {
    edit.GetProperties()->SetMinDate(min);
    edit.GetProperties()->SetMaxDate(max);
    EXPECT_EQ(edit.GetProperties()->IsValueBoundDefined(TcxValueBound::kMin), minDefined);
    EXPECT_EQ(edit.GetProperties()->IsValueBoundDefined(TcxValueBound::kMax), maxDefined);
  }
  Focus(edit);
  edit.SelectAll();
  Type(L"3/1/2017");
  EXPECT_FALSE(edit.ValidateEditValue(false)) << "after the maximum";
  edit.SelectAll();
  Type(L"3/1/2015");
  EXPECT_TRUE(edit.ValidateEditValue(false));
  EXPECT_EQ(edit.GetDate(), EncodeDate(2015, 3, 1));
}

TEST_F(DateEditTest, ABoundSetWhileEditingBringsTheDateInside) {
  // A typed date below a new minimum is raised to it, above a new maximum lowered to it.
  auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10)));
  Focus(edit);
  edit.SelectAll();
  Type(L"3/1/2015");
  edit.GetProperties()->SetMinDate(EncodeDate(2015, 3, 5));
  EXPECT_EQ(edit.GetDate(), EncodeDate(2015, 3, 5));
  EXPECT_EQ(edit.GetDisplayValue(), L"3/5/2015");
  edit.SelectAll();
  Type(L"4/1/2015");
  edit.GetProperties()->SetMaxDate(EncodeDate(2015, 3, 20));
  EXPECT_EQ(edit.GetDate(), EncodeDate(2015, 3, 20));
  EXPECT_EQ(edit.GetDisplayValue(), L"3/20/2015");

  // An empty editor stays empty; a stored date inside the bounds is left alone.
  auto& empty = AddDate(Variant::Null());
  empty.GetProperties()->SetMinDate(EncodeDate(2015, 3, 5));
  EXPECT_TRUE(empty.GetEditValue().IsNull());
  auto& inside = AddDate(Variant::Date(EncodeDate(2015, 3, 10) + EncodeTime(18, 0, 0)));
  inside.GetProperties()->SetMinDate(EncodeDate(2015, 3, 5));
  EXPECT_DOUBLE_EQ(inside.GetDate(), EncodeDate(2015, 3, 10) + EncodeTime(18, 0, 0));
}

TEST_F(DateEditTest, TheCalendarOpensOnTodayAndEscapeLeavesTheEditorEmpty) {
  auto& edit = AddDate(Variant::Null());
  TcxPopupCalendar& calendar = OpenCalendar(edit);
  EXPECT_EQ(calendar.GetSelectedDate(), EncodeDate(2015, 3, 10));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 3, 1));
  EXPECT_TRUE(calendar.GetButton(btnToday)->GetVisible());
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_TRUE(edit.GetEditValue().IsNull());
  EXPECT_EQ(edit.GetDisplayValue(), L"");
}

TEST_F(DateEditTest, AClosedCalendarKeepsNoHotHeaderText) {
  auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10)));
  TcxPopupCalendar& calendar = OpenCalendar(edit);
  MoveMouse(At(calendar, calendar.GetMonthTextRect().Center()));
  EXPECT_EQ(calendar.GetHotPart(), chpMonth);
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_EQ(calendar.GetHotPart(), chpNone) << "the next opening shows no hot month";
}

TEST_F(DateEditTest, ADayPickedInTheCalendarKeepsTheTimeOnce) {
  // A value of 10 March 18:00 picked to 12 March stays at 18:00.
  auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10) + EncodeTime(18, 0, 0)));
  int changes = 0;
  edit.GetProperties()->OnEditValueChanged = [&](TObject*) { ++changes; };
  TcxPopupCalendar& calendar = OpenCalendar(edit);
  EXPECT_EQ(calendar.GetSelectedDate(), EncodeDate(2015, 3, 10));
  ClickDay(calendar, EncodeDate(2015, 3, 12));
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_DOUBLE_EQ(edit.GetDate(), EncodeDate(2015, 3, 12) + EncodeTime(18, 0, 0));
  EXPECT_EQ(edit.GetDisplayValue(), L"3/12/2015");
  EXPECT_GE(changes, 1);

  // Enter takes the selection, with the time once more added only once.
  OpenCalendar(edit);
  PressKey(VK_RIGHT);
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_DOUBLE_EQ(edit.GetDate(), EncodeDate(2015, 3, 13) + EncodeTime(18, 0, 0));

  // Choosing the date it already shows changes nothing.
  const int before = changes;
  OpenCalendar(edit);
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_EQ(changes, before);
}

TEST_F(DateEditTest, ClearInTheCalendarEmptiesTheEditor) {
  auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10)));
  TcxPopupCalendar& calendar = OpenCalendar(edit);
  Click(*calendar.GetButton(btnClear));
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_EQ(edit.GetDate(), NullDate);
  EXPECT_TRUE(edit.GetEditValue().IsNull());
}

TEST_F(DateEditTest, TheDateTimeKindTakesTheTimeAndEscapeWorksOnItsButtons) {
  auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10) + EncodeTime(18, 0, 0)));
  edit.GetProperties()->SetKind(ckDateTime);
  TcxPopupCalendar& calendar = OpenCalendar(edit);
  EXPECT_EQ(calendar.GetKind(), ckDateTime);
  EXPECT_NEAR(calendar.GetTime(), EncodeTime(18, 0, 0), 1e-6);
  calendar.GetButton(btnOk)->SetFocus();
  Pump();
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); })) << "Escape on a button";
  EXPECT_DOUBLE_EQ(edit.GetDate(), EncodeDate(2015, 3, 10) + EncodeTime(18, 0, 0));

  OpenCalendar(edit);
  calendar.SetSelectedDate(EncodeDate(2015, 3, 11));
  calendar.SetTime(EncodeTime(9, 15, 0));
  Click(*calendar.GetButton(btnOk));
  EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  EXPECT_NEAR(edit.GetDate(), EncodeDate(2015, 3, 11) + EncodeTime(9, 15, 0), 1e-6);
}

TEST_F(DateEditTest, TabInTheCalendarClosesItAndMovesOn) {
  // The selection is taken only with PostPopupValueOnTab; either way the focus moves on.
  for (const bool post : {false, true}) {
    auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10)));
    edit.GetProperties()->SetPostPopupValueOnTab(post);
    auto& next = AddEdit();
    OpenCalendar(edit);
    PressKey(VK_RIGHT);
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return next.Focused(); })) << post;
    EXPECT_FALSE(edit.GetDroppedDown()) << post;
    EXPECT_EQ(edit.GetDate(), EncodeDate(2015, 3, post ? 11 : 10)) << post;
  }
  // In the date-time kind Tab moves between the calendar's controls and the popup stays.
  auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10)));
  edit.GetProperties()->SetKind(ckDateTime);
  auto& next = AddEdit();
  OpenCalendar(edit);
  PressKey(VK_TAB);
  Pump();
  EXPECT_TRUE(edit.GetDroppedDown());
  EXPECT_FALSE(next.Focused());
}

// A change or close-up handler that frees the editor, or its form, as "choose the date and close"
// does, while the calendar that the editor owns is choosing or its popup is closing.
class CalendarFreeingTest : public DateEditTest {
 protected:
  static TDateTime March12() { return EncodeDate(2015, 3, 12); }

  void ExpectChoosingSurvivesFreeing(TcxCalendarKind kind,
                                     const std::function<void(TcxPopupCalendar&)>& choose) {
    TNotifyEvent TcxCustomDateEditProperties::*const events[] = {
        &TcxCustomEditProperties::OnChange, &TcxCustomEditProperties::OnEditValueChanged,
        &TcxCustomDropDownEditProperties::OnCloseUp};
    for (const bool form : {false, true}) {
      for (auto event : events) {
        Link<TcxDateEdit> edit = &Add<TcxDateEdit>({10, 10, 210, 31});
        TcxCustomDateEditProperties& properties = *edit->GetProperties();
        edit->SetEditValue(Variant::Date(EncodeDate(2015, 3, 1)));
        properties.SetKind(kind);
        properties.SetDateButtons({btnClear, btnNow, btnToday});
        properties.SetPostPopupValueOnTab(true);
        TcxPopupCalendar& calendar = OpenCalendar(*edit);
        properties.*event = [&, form](TObject*) { form ? FreeForm() : edit->Free(); };
        choose(calendar);
        Pump();
        EXPECT_FALSE(edit) << (form ? "freeing the form" : "freeing the editor");
        if (edit) edit->Free();
      }
    }
  }
};

TEST_F(CalendarFreeingTest, Enter) {
  ExpectChoosingSurvivesFreeing(ckDate, [](auto&) {
    PressKey(VK_RIGHT);
    PressKey(VK_RETURN);
  });
}

TEST_F(CalendarFreeingTest, TabThatPostsTheDate) {
  ExpectChoosingSurvivesFreeing(ckDate, [](auto&) {
    PressKey(VK_RIGHT);
    PressKey(VK_TAB);
  });
}

TEST_F(CalendarFreeingTest, AClickOnADay) {
  ExpectChoosingSurvivesFreeing(ckDate, [](auto& calendar) { ClickDay(calendar, March12()); });
}

TEST_F(CalendarFreeingTest, ADoubleClickOnADay) {
  ExpectChoosingSurvivesFreeing(ckDateTime,
                                [](auto& calendar) { DoubleClick(DayPoint(calendar, March12())); });
}

TEST_F(CalendarFreeingTest, OpeningTheCalendar) {
  for (const bool form : {false, true}) {
    Link<TcxDateEdit> edit = &AddDate(Variant::Date(EncodeDate(2015, 3, 1)));
    edit->GetProperties()->OnPopup = [&, form](TObject*) { form ? FreeForm() : edit->Free(); };
    Focus(*edit);
    PressKey(VK_F4);
    EXPECT_FALSE(edit) << (form ? "freeing the form" : "freeing the editor");
    if (edit) edit->Free();
  }
}

TEST_F(CalendarFreeingTest, TheButtons) {
  const struct {
    TcxCalendarKind kind;
    TCalendarButton button;
  } cases[] = {{ckDate, btnToday}, {ckDate, btnClear}, {ckDateTime, btnNow}, {ckDateTime, btnOk}};
  for (const auto& [kind, button] : cases) {
    ExpectChoosingSurvivesFreeing(kind, [button](auto& calendar) {
      calendar.SetSelectedDate(March12());
      Click(*calendar.GetButton(button));
    });
  }
}

TEST_F(DateEditTest, AMaskedDateAndTimeBlanksTimeDigitsAsZeros) {
  const auto properties = New<TcxDateEditProperties>(nullptr);
  properties->SetKind(ckDateTime);
  ASSERT_EQ(properties->GetInputKind(), ikMask);
  // "mm/dd/yyyy hh:nn:ss ampm": 1-10 the date, 12-13 the hours, 21-22 the designator.
  EXPECT_EQ(properties->GetMaskBlankAt(1), L' ');
  EXPECT_EQ(properties->GetMaskBlankAt(9), L' ');
  EXPECT_EQ(properties->GetMaskBlankAt(12), L'0');
  EXPECT_EQ(properties->GetMaskBlankAt(16), L'0');
  EXPECT_EQ(properties->GetMaskBlankAt(18), L'0');
  EXPECT_EQ(properties->GetMaskBlankAt(21), L'\0');
  const auto hour = properties->GetTimePartAt(13);
  ASSERT_TRUE(hour.has_value());
  EXPECT_EQ(hour->Kind, dtikHour);
  EXPECT_EQ(hour->Start, 12);
  EXPECT_TRUE(hour->TwelveHour);
  properties->SetKind(ckDate);
  EXPECT_FALSE(properties->GetTimePartAt(13).has_value()) << "a date has no time parts";
}

TEST_F(DateEditTest, TypedTimePartsOfAMaskedDateAndTimeStayInRange) {
  // "MM/dd/yyyy hh:nn:ss AMPM": the hours from index 11, the minutes from 14, the designator at 20.
  const struct {
    int caret;
    const wchar_t* keys;
    const wchar_t* shown;
  } cases[] = {
      {11, L"27", L"03/10/2015 02:07:00 PM"},  // no hour 27 on a twelve-hour clock
      {11, L"1", L"03/10/2015 10:00:00 PM"},   // 16 is none either: the second digit goes
      {14, L"9", L"03/10/2015 06:09:00 PM"},   // a minute cannot start with 9
      {20, L"a", L"03/10/2015 06:00:00 AM"},   // a letter chooses the designator
      {20, L"x", L"03/10/2015 06:00:00 PM"},   // and no other letter is taken
      {21, L"m", L"03/10/2015 06:00:00 PM"},   // a matching letter takes the designator's case
      {3, L"12", L"03/12/2015 06:00:00 PM"},   // the date digits are the mask's alone
  };
  for (const auto& [caret, keys, shown] : cases) {
    auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10) + EncodeTime(18, 0, 0)));
    edit.GetProperties()->SetKind(ckDateTime);
    Focus(edit);
    ASSERT_EQ(edit.GetDisplayValue(), L"03/10/2015 06:00:00 PM");
    edit.SetSelection(caret, 1);
    Type(keys);
    EXPECT_EQ(edit.GetDisplayValue(), shown) << caret << " " << keys;
    edit.Free();
  }
  // The corrected text is the value.
  auto& edit = AddDate(Variant::Date(EncodeDate(2015, 3, 10) + EncodeTime(18, 0, 0)));
  edit.GetProperties()->SetKind(ckDateTime);
  Focus(edit);
  edit.SetSelection(11, 1);
  Type(L"27");
  edit.SetSelection(20, 1);
  Type(L"a");
  EXPECT_TRUE(edit.ValidateEditValue(false));
  EXPECT_NEAR(edit.GetDate(), EncodeDate(2015, 3, 10) + EncodeTime(2, 7, 0), 1e-6);
}

TEST_F(DateEditTest, TheFilterEditorTakesTextThatIsNoDateAsNone) {
  const auto owned = New<TcxDateEditProperties>(nullptr);
  TcxDateEditProperties& properties = *owned;
  TcxFilterDateEditHelper helper;
  const auto source = New<TcxDateEditProperties>(nullptr);
  source->SetDateOnError(deToday);
  helper.SetupFilterEditProperties(&properties, source.get(), true);
  EXPECT_EQ(properties.GetDateOnError(), deNull);
  EXPECT_EQ(properties.GetInputKind(), ikRegExpr);
  EXPECT_EQ(properties.GetDateButtons(), (TDateButtons{btnClear, btnToday}));
  const auto plain = helper.GetAllowedOperators(&properties, nullptr, false);
  EXPECT_TRUE(plain.Contains(fokLessEqual));
  EXPECT_FALSE(plain.Contains(fokBetween));
  EXPECT_TRUE(helper.GetAllowedOperators(&properties, nullptr, true).Contains(fokInFuture));
}

TEST_F(DateEditTest, DateColumnsGetADateEditorEachOfTheirOwn) {
  auto& items = DefaultEditDataRepositoryItems();
  auto* dates = items.GetItemForValueType(ValueTypeOf<TcxDateTimeValueType>());
  auto* stamps = items.GetItemForValueType(ValueTypeOf<TcxSQLTimeStampValueType>());
  ASSERT_NE(dates, nullptr);
  ASSERT_NE(stamps, nullptr);
  EXPECT_NE(dates, stamps);
  EXPECT_NE(dynamic_cast<TcxEditRepositoryDateItem*>(dates), nullptr);
  EXPECT_NE(dynamic_cast<TcxDateEditProperties*>(stamps->GetProperties()), nullptr);
}

TEST_F(DateEditTest, ACellShowsTheDateWithItsButtonAndNoControl) {
  const auto bitmap = New<TBitmap>(200, 24, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxDateEditProperties>(nullptr);
  const auto paint = [&](const Variant& value) {
    const auto info = properties->GetViewInfoClass().New();
    const auto data = properties->CreateViewData(style.get(), true);
    data->EditValueToDrawValue(canvas, value, *info);
    data->CalculateAtRest(canvas, {0, 0, 200, 24}, *info);
    canvas.FillRectByColor({0, 0, 200, 24}, clWindow);
    info->Paint(canvas);
    return std::pair(static_cast<TcxCustomTextEditViewInfo&>(*info).DisplayText,
                     Pixels::Of(*bitmap).Count(clWindowText));
  };
  const auto [text, ink] = paint(Variant::Date(EncodeDate(2015, 3, 12) + 0.5));
  EXPECT_EQ(text, L"3/12/2015 12:00:00 PM");
  EXPECT_GT(ink, 20);
  const auto [empty, emptyInk] = paint(Variant(double{NullDate}));
  EXPECT_EQ(empty, L"");
  EXPECT_LT(emptyInk, ink) << "only the button is drawn";
}

}  // namespace
}  // namespace trovana::ui
