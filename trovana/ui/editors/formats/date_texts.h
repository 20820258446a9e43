// Dates as the editors show them and as users type them, in the locale's calendar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trovana/ui/editors/formats/calendar_table.h"

namespace trovana::ui {

// A date, with or without a time, or a date word; NullDate for anything else.
TDateTime TextToDate(std::wstring_view text);
std::optional<TDateTime> TryConvertTextToDate(std::wstring_view text);
// Knows no date words, but takes a time alone, and leaves the year unchecked. The editors read by
// the variant conversion, with the locale's separators; without it the text is read by the
// application's format settings.
std::optional<TDateTime> TryConvertStrToDateTime(std::wstring_view text, bool variantConversion);
// A date in the locale's calendar: by the short date format in a calendar of eras or months of
// its own, else as any typed date.
std::optional<TDateTime> CalendarTextToDate(std::wstring_view text);
// A date written in the order of the short date format, read in the table's calendar.
std::optional<TDateTime> ParseCalendarDateText(std::wstring_view text,
                                               const TcxCustomCalendarTable& table);

// A masked text fills the format controller's standard mask. NullDate gives an empty text.
std::wstring FormatDateForEditor(TDateTime date, bool masked, bool withTime, bool fourDigitYear);
// The short date, and the time unless it is midnight.
std::wstring DateToEditText(TDateTime date, bool fourDigitYear);
std::wstring DateTimeToLocaleText(TDateTime date);
// As the locale writes the date in the table's calendar; where the system cannot write it (it
// formats no date before 1601), CalendarDateText by the short date format.
std::wstring DateTimeToLocaleText(TDateTime date, const TcxCustomCalendarTable& table);
// The era, year, month and day of the date in the table's calendar, in the order and with the
// separators of a short date picture, so that ParseCalendarDateText reads the text back. Empty
// for a date that the calendar does not have.
std::wstring CalendarDateText(TDateTime date, const TcxCustomCalendarTable& table,
                              std::wstring_view picture);
std::wstring EditDateFormat(bool fourDigitYear);

// The captions of a calendar. Without a table the locale's is used.
std::wstring DateToDayText(TDateTime date);
std::wstring GetCalendarMonthName(TDateTime date, const TcxCustomCalendarTable& table);
std::wstring CalendarMonthText(int year, int month, const TcxCustomCalendarTable& table);
// How the locale writes day number n of the table's calendar; the number itself where the locale
// shows another calendar.
std::wstring DayNumberText(int day, const TcxCustomCalendarTable& table);
std::wstring GetCalendarMonthYearText(TDateTime date,
                                      const TcxCustomCalendarTable* table = nullptr);
std::wstring GetCalendarYearText(TDateTime date, const TcxCustomCalendarTable* table = nullptr);
// One character for the days 1 (Monday) to 7 (Sunday).
std::wstring GetWeekDayName(int day, int charSet);

}  // namespace trovana::ui
