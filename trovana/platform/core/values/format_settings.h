#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "trovana/platform/core/values/date_time.h"

namespace trovana {

// An era of the locale's calendar: its year 1 is the Gregorian year YearOffset + 1.
struct TEra {
  std::wstring Name;
  int YearOffset = 0;
};

// How numbers and dates are written. A default-constructed value holds fixed US English formats.
struct TFormatSettings {
  static TFormatSettings FromThreadLocale();

  wchar_t DecimalSeparator = L'.';
  wchar_t ThousandSeparator = L',';  // 0 for none.
  wchar_t ListSeparator = L',';

  std::wstring CurrencyString = L"$";
  int CurrencyFormat = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
  int NegCurrFormat = 0;   // The system's codes 0 to 15.
  int CurrencyDecimals = 2;

  wchar_t DateSeparator = L'/';
  wchar_t TimeSeparator = L':';
  std::wstring ShortDateFormat = L"M/d/yyyy";
  std::wstring LongDateFormat = L"dddd, MMMM d, yyyy";
  std::wstring ShortTimeFormat = L"h:mm AMPM";
  std::wstring LongTimeFormat = L"h:mm:ss AMPM";
  std::wstring TimeAMString = L"AM";
  std::wstring TimePMString = L"PM";

  // Index 0 is January.
  std::array<std::wstring, kMonthsPerYear> ShortMonthNames = {L"Jan", L"Feb", L"Mar", L"Apr",
                                                              L"May", L"Jun", L"Jul", L"Aug",
                                                              L"Sep", L"Oct", L"Nov", L"Dec"};
  std::array<std::wstring, kMonthsPerYear> LongMonthNames = {
      L"January", L"February", L"March",     L"April",   L"May",      L"June",
      L"July",    L"August",   L"September", L"October", L"November", L"December"};

  // Index 0 is Sunday.
  std::array<std::wstring, kDaysPerWeek> ShortDayNames = {L"Sun", L"Mon", L"Tue", L"Wed",
                                                          L"Thu", L"Fri", L"Sat"};
  std::array<std::wstring, kDaysPerWeek> LongDayNames = {
      L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday"};

  // Newest first; empty for the Gregorian calendar.
  std::vector<TEra> Eras;

  // A year of two digits means one of the hundred that start this many years ago.
  int TwoDigitYearCenturyWindow = 50;

  // 0 is Sunday. Without a value GetFirstDayOfWeek asks the thread's locale each time.
  std::optional<int> FirstDayOfWeek = 0;
};

// The settings that every conversion uses unless given others; read from the locale on first use.
TFormatSettings& FormatSettings();

// Reads FormatSettings from the locale again.
void ReloadFormatSettings();

// 0 is Sunday and 6 Saturday.
int GetFirstDayOfWeek();

}  // namespace trovana
