#include <gtest/gtest.h>

#include "tests/support/event_answer.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "tests/ui/editors-extra/calendar/calendar_day.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors-extra/calendar/calendar.h"
#include "trovana/ui/editors-extra/calendar/clock.h"
#include "trovana/ui/editors-extra/calendar/month_list.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/formats/date_texts.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {
namespace {

using namespace test;

constexpr int kMonday = 1;
constexpr int kSunday = 0;

class CalendarTest : public WindowTest {
 protected:
  void SetUp() override { StartCalendarDay(); }
  void TearDown() override { EndCalendarDay(); }

  TcxCustomCalendar& AddCalendar() {
    auto& calendar = Add<TcxCustomCalendar>({10, 10, 20, 20});
    calendar.GetLookAndFeel()->SetKind(lfStandard);
    Pump();
    return calendar;
  }

  // The centre of the day cell, in client coordinates.
  static TPoint CellCenter(const TcxCustomCalendar& calendar, int column, int row) {
    const TRect area = calendar.GetDayArea();
    const int left = area.Left + calendar.GetSideWidth();
    const int top = area.Top + calendar.GetRowHeight() + 1;
    return {left + column * calendar.GetColWidth() + calendar.GetColWidth() / 2,
            top + row * calendar.GetRowHeight() + calendar.GetRowHeight() / 2};
  }
};

TEST_F(CalendarTest, SixWeeksAlwaysShowTheEndOfThePreviousMonth) {
  auto& calendar = AddCalendar();
  const struct {
    int weekStart;
    TDateTime month, first;
  } cases[] = {
      // 1 March 2015 is a Sunday.
      {kMonday, EncodeDate(2015, 3, 1), EncodeDate(2015, 2, 23)},
      {kSunday, EncodeDate(2015, 3, 1), EncodeDate(2015, 2, 22)},
      // 1 June 2015 is a Monday.
      {kMonday, EncodeDate(2015, 6, 1), EncodeDate(2015, 5, 25)},
      {kSunday, EncodeDate(2015, 6, 1), EncodeDate(2015, 5, 31)},
  };
  for (const auto& [weekStart, month, first] : cases) {
    GetFormatController().WeekStartDay = weekStart;
    calendar.SetShownMonth(month + 12.5);
    EXPECT_EQ(calendar.GetShownMonth(), month);
    EXPECT_EQ(calendar.FirstCellDate(), first) << DateToStr(month) << " " << weekStart;
    EXPECT_EQ(calendar.CellDate(0, 0), first);
    EXPECT_EQ(calendar.LastCellDate(), first + 41) << DateToStr(month) << " " << weekStart;
    EXPECT_EQ(calendar.CellDate(6, 5), first + 41);
  }
}

TEST_F(CalendarTest, DatesOutsideTheSupportedRangeAreIgnored) {
  auto& calendar = AddCalendar();
  calendar.SetSelectedDate(EncodeDate(2015, 3, 12));
  calendar.SetSelectedDate(EncodeDate(99, 12, 31));
  calendar.SetShownMonth(EncodeDate(99, 12, 31));
  calendar.SetSelectedDate(kMaxSupportedDate + 1);
  EXPECT_EQ(calendar.GetSelectedDate(), EncodeDate(2015, 3, 12));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 3, 1));
  calendar.SetSelectedDate(NullDate);
  EXPECT_EQ(calendar.GetSelectedDate(), NullDate);
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 3, 1)) << "the null date shows nothing new";
}

TEST_F(CalendarTest, ItMeasuresItselfFromItsFont) {
  auto& calendar = AddCalendar();
  EXPECT_GT(calendar.GetColWidth(), 0);
  const int grid = 2 * calendar.GetSideWidth() + 7 * calendar.GetColWidth();
  EXPECT_GE(calendar.GetWidth(), grid);
  calendar.SetDateButtons({});
  EXPECT_EQ(calendar.GetWidth(), grid);
  EXPECT_GE(calendar.GetHeight(), calendar.GetDayArea().Bottom);
  const int narrow = calendar.GetWidth();
  calendar.SetWeekNumbers(true);
  EXPECT_GT(calendar.GetWidth(), narrow);
  calendar.SetBounds(0, 0, 500, 500);
  EXPECT_LT(calendar.GetWidth(), 500) << "the calendar keeps its own size";
  const int normal = calendar.GetHeight();
  calendar.GetFont().SetSize(calendar.GetFont().GetSize() * 2);
  Pump();
  EXPECT_GT(calendar.GetHeight(), normal * 3 / 2);
}

TEST_F(CalendarTest, AClickOnADayChoosesIt) {
  auto& calendar = AddCalendar();
  int chosen = 0;
  calendar.OnDateChosen = [&](TObject*) { ++chosen; };
  // Row 2, column 3 is Thursday 12 March.
  Click(At(calendar, CellCenter(calendar, 3, 2)));
  EXPECT_EQ(calendar.GetSelectedDate(), EncodeDate(2015, 3, 12));
  EXPECT_EQ(chosen, 1);
  // A day of the next month scrolls there.
  Click(At(calendar, CellCenter(calendar, 2, 5)));
  EXPECT_EQ(calendar.GetSelectedDate(), EncodeDate(2015, 4, 1));
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 3, 1)) << "a click does not scroll";
  // Between the weekday header and the buttons there is no date.
  Click(At(calendar, {calendar.GetDayArea().Left + 1, calendar.GetDayArea().Bottom - 2}));
  EXPECT_EQ(chosen, 2);
}

TEST_F(CalendarTest, TheArrowsStepMonthsAndYearsAndRepeatWhileHeld) {
  auto& calendar = AddCalendar();
  const auto arrow = [&](int index) { return At(calendar, calendar.GetArrowRect(index).Center()); };
  Click(arrow(1));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 4, 1));
  Click(arrow(0));
  Click(arrow(0));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 2, 1));
  Click(arrow(3));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2016, 2, 1));
  Click(arrow(2));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 2, 1));
  EXPECT_EQ(calendar.GetSelectedDate(), EncodeDate(2015, 3, 10)) << "arrows select nothing";

  HoldMouse(arrow(1));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 3, 1)) << "one step on the press";
  EXPECT_TRUE(WaitUntil([&] { return calendar.GetShownMonth() >= EncodeDate(2015, 5, 1); }));
  ReleaseMouse();
  EXPECT_FALSE(calendar.IsArrowTimerRunning());
  const TDateTime stopped = calendar.GetShownMonth();
  ::Sleep(2 * TcxCustomCalendar::kArrowRepeatInterval);
  Pump();
  EXPECT_EQ(calendar.GetShownMonth(), stopped);
  EXPECT_EQ(calendar.GetSelectedDate(), EncodeDate(2015, 3, 10));

  calendar.SetArrowsForYear(false);
  EXPECT_EQ(calendar.GetArrowCount(), 2);
  EXPECT_TRUE(calendar.GetYearTextRect().IsEmpty());
}

TEST_F(CalendarTest, KeysMoveTheSelection) {
  auto& calendar = AddCalendar();
  calendar.SetFocus();
  const struct {
    WORD key;
    TShiftState shift;
    TDateTime expected;
  } cases[] = {
      {VK_RIGHT, {}, EncodeDate(2015, 3, 11)},     {VK_DOWN, {}, EncodeDate(2015, 3, 18)},
      {VK_LEFT, {}, EncodeDate(2015, 3, 17)},      {VK_UP, {}, EncodeDate(2015, 3, 10)},
      {VK_END, {}, EncodeDate(2015, 3, 15)},       {VK_HOME, {}, EncodeDate(2015, 3, 9)},
      {VK_END, {ssCtrl}, EncodeDate(2015, 3, 31)}, {VK_HOME, {ssCtrl}, EncodeDate(2015, 3, 1)},
      {VK_NEXT, {}, EncodeDate(2015, 4, 1)},       {VK_PRIOR, {}, EncodeDate(2015, 3, 1)},
      {VK_PRIOR, {}, EncodeDate(2015, 2, 1)},
  };
  for (const auto& [key, shift, expected] : cases) {
    PressKey(key, shift);
    EXPECT_EQ(calendar.GetSelectedDate(), expected) << key;
  }
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 2, 1)) << "the view follows the keys";
}

TEST_F(CalendarTest, TodayAndClearChooseAndTheNullDateHighlightsToday) {
  auto& calendar = AddCalendar();
  calendar.SetSelectedDate(EncodeDate(2015, 3, 20));
  std::vector<TDateTime> chosen;
  calendar.OnDateChosen = [&](TObject* sender) {
    chosen.push_back(static_cast<TcxCustomCalendar*>(sender)->GetSelectedDate());
  };
  TcxButton* today = calendar.GetButton(btnToday);
  TcxButton* clear = calendar.GetButton(btnClear);
  ASSERT_TRUE(today->GetVisible());
  ASSERT_TRUE(clear->GetVisible());
  EXPECT_FALSE(calendar.GetButton(btnNow)->GetVisible());
  EXPECT_FALSE(calendar.GetButton(btnOk)->GetVisible());
  EXPECT_LT(today->GetLeft(), clear->GetLeft());
  EXPECT_EQ(today->GetCaption(), L"Today");

  Click(*clear);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], NullDate);
  // Tuesday 10 March is in row 2, column 1, and now shows as selected, framed in dark red.
  Pump();
  const Pixels pixels = Pixels::Of(calendar);
  const TPoint center = CellCenter(calendar, 1, 2);
  const TColor selection =
      ResolveColor(calendar.LookAndFeelPainter().DefaultDateNavigatorSelectionColor());
  const TRect cell = TRect::FromBounds(center.X - calendar.GetColWidth() / 2,
                                       center.Y - calendar.GetRowHeight() / 2,
                                       calendar.GetColWidth(), calendar.GetRowHeight());
  EXPECT_GT(pixels.Count(selection, cell), cell.Width() * cell.Height() / 3);
  EXPECT_EQ(pixels.At(cell.TopLeft()), TColor(0x000080));
  EXPECT_EQ(pixels.Count(selection, TRect::FromBounds(CellCenter(calendar, 5, 3), {2, 2})), 0);

  calendar.SetShownMonth(EncodeDate(2014, 1, 1));
  Click(*today);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[1], EncodeDate(2015, 3, 10));
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 3, 1));

  calendar.SetDateButtons({btnToday});
  EXPECT_FALSE(clear->GetVisible());
  EXPECT_NEAR(today->GetLeft() + today->GetWidth() / 2.0, calendar.GetWidth() / 2.0, 2)
      << "centred";
}

TEST_F(CalendarTest, TheMonthListScrollsAndPicksTheLineUnderTheMouse) {
  auto& calendar = AddCalendar();
  TcxMonthListBox& list = *calendar.GetMonthList();
  const TPoint monthText = At(calendar, calendar.GetMonthTextRect().Center());
  HoldMouse(monthText);
  ASSERT_TRUE(calendar.IsMonthListShown());
  EXPECT_TRUE(list.IsScrollingMode());
  EXPECT_EQ(list.GetLineCount(), 7);
  EXPECT_EQ(list.GetTopOffset(), -3) << "the shown month is on the fourth line";
  const int line = list.GetLineHeight();
  // The fifth line is April.
  MoveMouse(At(list, {list.GetWidth() / 2, 4 * line + line / 2 + 1}));
  EXPECT_EQ(list.GetHotLine(), 4);
  EXPECT_EQ(list.GetHotLineDate(), EncodeDate(2015, 4, 1));
  // The frame's bottom row still belongs to the last line.
  MoveMouse(At(list, {list.GetWidth() / 2, list.GetClientHeight() - 1}));
  EXPECT_EQ(list.GetHotLine(), 6);

  const struct {
    int below;
    int interval;
  } cases[] = {{0, 500}, {line, 250}, {2 * line, 100}, {5 * line, 50}};
  for (const auto& [below, interval] : cases) {
    MoveMouse(At(list, {list.GetWidth() / 2, list.GetClientHeight() + below}));
    EXPECT_EQ(list.GetHotLine(), -1);
    EXPECT_EQ(list.GetScrollInterval(), interval) << below;
  }
  list.ScrollTimer(nullptr);
  const int offset = list.GetTopOffset();
  EXPECT_GE(offset, -2);
  MoveMouse(At(list, {list.GetWidth() / 2, line / 2}));
  EXPECT_EQ(list.GetScrollInterval(), 0) << "back in the list the scrolling stops";
  const TDateTime picked = list.GetHotLineDate();
  ReleaseMouse();
  EXPECT_FALSE(calendar.IsMonthListShown());
  EXPECT_EQ(calendar.GetShownMonth(), picked);
  EXPECT_EQ(picked, EncodeDate(2015, 3 + offset, 1));

  // Released outside the list, nothing changes.
  HoldMouse(At(calendar, calendar.GetMonthTextRect().Center()));
  ASSERT_TRUE(calendar.IsMonthListShown());
  MoveMouse(At(list, {list.GetWidth() + 20, list.GetHeight() / 2}));
  ReleaseMouse();
  EXPECT_FALSE(calendar.IsMonthListShown());
  EXPECT_EQ(calendar.GetShownMonth(), picked);
}

TEST_F(CalendarTest, TheMonthListLeavesMonthsBeforeTheFirstYearEmpty) {
  auto& calendar = AddCalendar();
  calendar.SetShownMonth(EncodeDate(100, 2, 1));
  TcxMonthListBox& list = *calendar.GetMonthList();
  HoldMouse(At(calendar, calendar.GetMonthTextRect().Center()));
  ASSERT_TRUE(calendar.IsMonthListShown());
  EXPECT_EQ(list.LineText(0), L"") << "November 99";
  EXPECT_EQ(list.LineText(1), L"") << "December 99";
  EXPECT_NE(list.LineText(2), L"");
  EXPECT_NE(list.LineText(2), list.LineText(3)) << "January, then February";
  EXPECT_EQ(list.LineText(3),
            GetCalendarMonthYearText(EncodeDate(100, 2, 1), &calendar.GetCalendarTable()));
  MoveMouse(At(list, {list.GetWidth() + 20, list.GetHeight() / 2}));
  ReleaseMouse();
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(100, 2, 1));
}

TEST_F(CalendarTest, TheWheelStepsOverTheHeaderTexts) {
  auto& calendar = AddCalendar();
  MoveMouse(At(calendar, calendar.GetMonthTextRect().Center()));
  EXPECT_EQ(calendar.GetHotPart(), chpMonth);
  TurnWheel(-1);
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2015, 4, 1));
  MoveMouse(At(calendar, calendar.GetYearTextRect().Center()));
  EXPECT_EQ(calendar.GetHotPart(), chpYear);
  TurnWheel(1);
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2014, 4, 1));
  MoveMouse(At(calendar, CellCenter(calendar, 3, 3)));
  EXPECT_EQ(calendar.GetHotPart(), chpNone);
  TurnWheel(1);
  EXPECT_EQ(calendar.GetShownMonth(), EncodeDate(2014, 4, 1));
}

TEST_F(CalendarTest, AMouseHandlerMayFreeTheCalendar) {
  static constexpr auto free = [](TObject* sender) { sender->Free(); };
  const struct {
    const char* event;
    void (*arm)(TcxCustomCalendar& calendar);
  } cases[] = {
      {"OnMouseEnter", [](TcxCustomCalendar& calendar) { calendar.OnMouseEnter = free; }},
      {"OnMouseMove",
       [](TcxCustomCalendar& calendar) {
         calendar.OnMouseMove = [](TObject* sender, TShiftState, int, int) { free(sender); };
       }},
      {"OnMouseDown",
       [](TcxCustomCalendar& calendar) {
         calendar.OnMouseDown = [](TObject* sender, TMouseButton, TShiftState, int, int) {
           free(sender);
         };
       }},
      {"OnMouseUp",
       [](TcxCustomCalendar& calendar) {
         calendar.OnMouseUp = [](TObject* sender, TMouseButton, TShiftState, int, int) {
           free(sender);
         };
       }},
      {"OnDblClick", [](TcxCustomCalendar& calendar) { calendar.OnDblClick = free; }},
      {"OnMouseWheel",
       [](TcxCustomCalendar& calendar) {
         calendar.OnMouseWheel = [](TObject* sender, TShiftState, int, TPoint, bool&) {
           free(sender);
         };
       }},
      {"OnMouseLeave", [](TcxCustomCalendar& calendar) { calendar.OnMouseLeave = free; }},
  };
  for (const auto& [event, arm] : cases) {
    SCOPED_TRACE(event);
    const ObjectPages pages;
    Link<TcxCustomCalendar> calendar = &AddCalendar();
    calendar->SetKind(ckDateTime);
    Pump();
    const TPoint day = At(*calendar, CellCenter(*calendar, 3, 2));
    const TPoint month = At(*calendar, calendar->GetMonthTextRect().Center());
    const TPoint outside = At(Form(), {Form().GetClientWidth() - 2, Form().GetClientHeight() - 2});
    MoveMouse(outside);
    arm(*calendar);
    // Enough input to raise each of the events, whichever of them frees the calendar.
    MoveMouse(day);
    Click(day);
    DoubleClick(day);
    MoveMouse(month);
    TurnWheel(1);
    MoveMouse(outside);
    EXPECT_FALSE(calendar);
    if (calendar) calendar->Free();
    FreeForm();
  }
}

// Put on a shown form, the calendar gets its window, and so do its buttons, its clock and its time
// editor, which it then lays out: each of them is resized, the calendar first by its window's first
// size message. A resize handler frees the calendar, or its form, at each of those in turn, and the
// making goes no further. The calendar lives on pages of its own, so that any use of it faults.
TEST_F(CalendarTest, AResizeHandlerMayFreeTheCalendarOrTheFormAsTheWindowIsMade) {
  for (const bool freesForm : {false, true}) {
    int freeingEvent = 1;
    for (;; ++freeingEvent) {
      SCOPED_TRACE(testing::Message() << (freesForm ? "freeing the form" : "freeing the calendar")
                                      << " at resize " << freeingEvent);
      const ObjectPages pages;
      auto* calendar = NewIn<TcxCustomCalendar>(&Form());
      calendar->SetKind(ckDateTime);
      calendar->SetBoundsRect({10, 10, 20, 20});
      const Link<TcxCustomCalendar> alive(calendar);
      const Link<TForm> form(&Form());
      int resizes = 0;
      {
        const EventAnswer answer([&, freesForm](const EventBase& event) {
          const auto* control = dynamic_cast<const TControl*>(ObjectPages::ObjectAt(&event));
          if (!alive || !control || &event != &control->OnResize) return;
          if (control != alive.get() && control->GetParent() != alive.get()) return;
          if (++resizes != freeingEvent) return;
          if (freesForm) {
            FreeForm();
          } else {
            alive->Free();
          }
        });
        calendar->SetParent(&Form());
      }
      Pump();
      if (resizes < freeingEvent) {
        if (alive) alive->Free();
        break;
      }
      EXPECT_FALSE(alive);
      EXPECT_EQ(!form, freesForm);
    }
    EXPECT_GT(freeingEvent, 2) << "the calendar and a part of it";
  }
}

TEST_F(CalendarTest, TheDateTimeKindShowsAClockAndKeepsTheTime) {
  auto& calendar = AddCalendar();
  const int dateWidth = calendar.GetWidth();
  calendar.SetKind(ckDateTime);
  calendar.SetDateButtons({btnNow});
  Pump();
  EXPECT_GT(calendar.GetWidth(), dateWidth);
  TcxClock& clock = *calendar.GetClock();
  EXPECT_TRUE(clock.GetVisible());
  EXPECT_GT(clock.GetWidth(), 0);
  EXPECT_GE(clock.GetLeft(), calendar.GetDayArea().Right);
  TcxTimeEdit& time = *calendar.GetTimeEdit();
  EXPECT_TRUE(time.GetVisible());
  EXPECT_TRUE(time.GetTabStop());
  EXPECT_GE(time.GetTop(), clock.GetTop() + clock.GetHeight()) << "the time editor is under it";
  EXPECT_LT(time.GetTop() + time.GetHeight(), calendar.GetButton(btnOk)->GetTop());
  EXPECT_TRUE(calendar.GetButton(btnOk)->GetVisible());
  EXPECT_TRUE(calendar.GetButton(btnNow)->GetVisible());
  EXPECT_FALSE(calendar.GetButton(btnToday)->GetVisible());

  std::vector<TDateTime> chosen;
  calendar.OnDateChosen = [&](TObject*) { chosen.push_back(calendar.GetSelectedDate()); };
  calendar.SetTime(3.5);
  EXPECT_DOUBLE_EQ(clock.GetTime(), 0.5);
  EXPECT_DOUBLE_EQ(time.GetTime(), 0.5);
  Click(At(calendar, CellCenter(calendar, 3, 2)));
  EXPECT_TRUE(chosen.empty()) << "a single click only selects";
  DoubleClick(At(calendar, CellCenter(calendar, 4, 2)));
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], EncodeDate(2015, 3, 13));
  Click(*calendar.GetButton(btnOk));
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_DOUBLE_EQ(chosen[1], EncodeDate(2015, 3, 13) + 0.5);
  Click(*calendar.GetButton(btnNow));
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_DOUBLE_EQ(chosen[2], EncodeDate(2015, 3, 10) + 0.75);
  EXPECT_DOUBLE_EQ(clock.GetTime(), 0.75);
  EXPECT_DOUBLE_EQ(time.GetTime(), 0.75);
  // Stepping the time editor moves the clock.
  time.SetFocus();
  time.SetSelStart(0);
  PressKey(VK_UP);
  EXPECT_NEAR(clock.GetTime(), 0.75 + 1.0 / 24, 1e-6);
  // Clear leaves neither a date nor a time.
  calendar.SetDateButtons({btnNow, btnClear});
  Pump();
  Click(*calendar.GetButton(btnClear));
  ASSERT_EQ(chosen.size(), 4u);
  EXPECT_EQ(chosen[3], NullDate);
  EXPECT_DOUBLE_EQ(clock.GetTime(), 0);
  EXPECT_DOUBLE_EQ(time.GetTime(), 0);
}

}  // namespace
}  // namespace trovana::ui
