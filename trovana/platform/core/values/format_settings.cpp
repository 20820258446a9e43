#include "trovana/platform/core/values/format_settings.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/win32.h"

namespace trovana {
namespace {

constexpr int kLongestLocaleText = 128;

std::wstring LocaleText(LCTYPE type, const std::wstring& fallback) {
  wchar_t buffer[kLongestLocaleText];
  return ::GetLocaleInfoW(::GetThreadLocale(), type, buffer, kLongestLocaleText) ? buffer
                                                                                 : fallback;
}

int LocaleNumber(LCTYPE type) { return StrToIntDef(LocaleText(type, {}), 0); }

void Read(LCTYPE type, std::wstring& setting) { setting = LocaleText(type, setting); }
void Read(LCTYPE type, wchar_t& setting) { setting = LocaleText(type, {setting})[0]; }
void Read(LCTYPE type, int& setting) { setting = StrToIntDef(LocaleText(type, {}), setting); }

void ReadNames(TFormatSettings& settings) {
  for (int month = 0; month < kMonthsPerYear; ++month) {
    Read(LOCALE_SABBREVMONTHNAME1 + month, settings.ShortMonthNames[month]);
    Read(LOCALE_SMONTHNAME1 + month, settings.LongMonthNames[month]);
  }
  for (int sinceMonday = 0; sinceMonday < kDaysPerWeek; ++sinceMonday) {
    const int day = (sinceMonday + 1) % kDaysPerWeek;
    Read(LOCALE_SABBREVDAYNAME1 + sinceMonday, settings.ShortDayNames[day]);
    Read(LOCALE_SDAYNAME1 + sinceMonday, settings.LongDayNames[day]);
  }
}

std::wstring TimeFormat(const std::wstring& afterHour) {
  const std::wstring clock = (LocaleNumber(LOCALE_ITLZERO) ? L"hh" : L"h") + afterHour;
  const bool hasFullDayClock = LocaleNumber(LOCALE_ITIME);
  if (hasFullDayClock) return clock;
  return LocaleNumber(LOCALE_ITIMEMARKPOSN) ? L"AMPM " + clock : clock + L" AMPM";
}

std::vector<std::wstring> CalendarTexts(CALID calendar, CALTYPE type) {
  // The system's enumeration passes no context to its callback.
  static thread_local std::vector<std::wstring>* collected;
  struct Collector {
    static BOOL CALLBACK Add(wchar_t* text) {
      collected->emplace_back(text);
      return TRUE;
    }
  };
  std::vector<std::wstring> texts;
  collected = &texts;
  ::EnumCalendarInfoW(Collector::Add, ::GetThreadLocale(), calendar, type);
  collected = nullptr;
  return texts;
}

std::vector<TEra> ReadEras() {
  const CALID calendar = LocaleNumber(LOCALE_ICALENDARTYPE);
  // Of the first two the system gives an era's first year, of the others how far it is ahead.
  const bool givesFirstYear = calendar == CAL_JAPAN || calendar == CAL_TAIWAN;
  if (!givesFirstYear && calendar != CAL_KOREA && calendar != CAL_THAI) return {};

  const auto names = CalendarTexts(calendar, CAL_SERASTRING);
  const auto years = CalendarTexts(calendar, CAL_IYEAROFFSETRANGE);
  std::vector<TEra> eras;
  for (size_t i = 0; i < std::min(names.size(), years.size()); ++i) {
    const int year = StrToIntDef(years[i], 0);
    eras.push_back({names[i], givesFirstYear ? year - 1 : -year});
  }
  std::ranges::sort(eras, std::greater(), &TEra::YearOffset);
  return eras;
}

}  // namespace

TFormatSettings TFormatSettings::FromThreadLocale() {
  TFormatSettings settings;
  Read(LOCALE_SDECIMAL, settings.DecimalSeparator);
  Read(LOCALE_STHOUSAND, settings.ThousandSeparator);
  Read(LOCALE_SLIST, settings.ListSeparator);
  Read(LOCALE_SCURRENCY, settings.CurrencyString);
  Read(LOCALE_ICURRENCY, settings.CurrencyFormat);
  Read(LOCALE_INEGCURR, settings.NegCurrFormat);
  Read(LOCALE_ICURRDIGITS, settings.CurrencyDecimals);
  Read(LOCALE_SDATE, settings.DateSeparator);
  Read(LOCALE_STIME, settings.TimeSeparator);
  Read(LOCALE_SSHORTDATE, settings.ShortDateFormat);
  Read(LOCALE_SLONGDATE, settings.LongDateFormat);
  Read(LOCALE_S1159, settings.TimeAMString);
  Read(LOCALE_S2359, settings.TimePMString);
  settings.ShortTimeFormat = TimeFormat(L":mm");
  settings.LongTimeFormat = TimeFormat(L":mm:ss");
  ReadNames(settings);
  settings.Eras = ReadEras();
  settings.FirstDayOfWeek.reset();
  return settings;
}

TFormatSettings& FormatSettings() {
  static TFormatSettings settings = TFormatSettings::FromThreadLocale();
  return settings;
}

void ReloadFormatSettings() { FormatSettings() = TFormatSettings::FromThreadLocale(); }

int GetFirstDayOfWeek() {
  if (const auto day = FormatSettings().FirstDayOfWeek) return *day;
  const int sinceMonday = LocaleNumber(LOCALE_IFIRSTDAYOFWEEK);
  return (sinceMonday + 1) % kDaysPerWeek;
}

}  // namespace trovana
