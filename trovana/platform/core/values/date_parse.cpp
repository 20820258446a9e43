#include <algorithm>
#include <utility>
#include <vector>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_format.h"

namespace trovana {
namespace {

constexpr size_t kMaxDigits = 4;
constexpr size_t kShortDigits = 2;
constexpr size_t kMSecDigits = 3;
constexpr size_t kDateFields = 3;
// No date or time is nearly as long; it spares trying every blank of a long text.
constexpr size_t kLongestText = 128;

// Reads a text from left to right, passing the blanks between its parts.
class Scanner {
 public:
  explicit Scanner(std::wstring_view text) : FRest(text) { Skip(0); }

  bool AtEnd() const { return FRest.empty(); }

  bool Take(wchar_t character) { return FRest.starts_with(character) && Skip(1); }
  bool Take(std::wstring_view word) {
    return !word.empty() && LocaleSameText(FRest.substr(0, word.size()), word) && Skip(word.size());
  }

  // Empty when there are none.
  std::wstring_view TakeDigits() {
    size_t count = 0;
    while (count < FRest.size() && IsDigit(FRest[count])) ++count;
    const std::wstring_view digits = FRest.substr(0, count);
    Skip(count);
    return digits;
  }

 private:
  bool Skip(size_t count) {
    FRest.remove_prefix(std::min(FRest.find_first_not_of(L" \t", count), FRest.size()));
    return true;
  }

  std::wstring_view FRest;
};

// -1, which no field accepts, unless there are one to four digits.
int ValueOf(std::wstring_view digits) {
  return digits.size() <= kMaxDigits ? StrToIntDef(digits, -1) : -1;
}

// The numbers of a date as they are written, and its month if that is a name.
struct DateFields {
  std::vector<std::wstring_view> Numbers;
  int NamedMonth = 0;
};

template <typename Names>
int TakeName(Scanner& scanner, const Names& longNames, const Names& shortNames) {
  for (const Names* names : {&longNames, &shortNames}) {
    for (size_t i = 0; i < names->size(); ++i) {
      if (scanner.Take((*names)[i])) return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

std::optional<DateFields> ScanDate(std::wstring_view text, const TFormatSettings& settings) {
  Scanner scanner(text);
  DateFields fields;
  bool separated = true;
  bool allSeparated = true;
  bool anySeparator = false;
  while (!scanner.AtEnd()) {
    if (const std::wstring_view digits = scanner.TakeDigits(); !digits.empty()) {
      fields.Numbers.push_back(digits);
      allSeparated = allSeparated && separated;
    } else if (const int month =
                   TakeName(scanner, settings.LongMonthNames, settings.ShortMonthNames)) {
      if (std::exchange(fields.NamedMonth, month)) return std::nullopt;
    } else if (!TakeName(scanner, settings.LongDayNames, settings.ShortDayNames)) {
      return std::nullopt;
    }
    separated = scanner.Take(settings.DateSeparator) || scanner.Take(L'-');
    anySeparator = anySeparator || separated;
    if (!separated) scanner.Take(L',');
  }
  // Blanks alone may divide a whole date, but "3/4 5" is a day and something else.
  const bool dividedByBlanks = !anySeparator && fields.Numbers.size() == kDateFields;
  if (!allSeparated && !fields.NamedMonth && !dividedByBlanks) return std::nullopt;
  return fields;
}

// The letters d, m and y in the order of the short date format.
std::wstring FieldOrder(const TFormatSettings& settings) {
  const std::wstring format = LowerCase(settings.ShortDateFormat);
  std::wstring order = L"mdy";
  std::ranges::stable_sort(order, {}, [&](wchar_t letter) { return format.find(letter); });
  return order;
}

int YearOf(std::wstring_view digits, const TFormatSettings& settings) {
  const int year = ValueOf(digits);
  if (digits.size() > kShortDigits) return year;
  const int earliest = DecodeDate(Today()).Year - settings.TwoDigitYearCenturyWindow;
  const int candidate = earliest - earliest % kYearsPerCentury + year;
  const bool tooEarly = settings.TwoDigitYearCenturyWindow > 0 && candidate < earliest;
  return tooEarly ? candidate + kYearsPerCentury : candidate;
}

// Answers the hours to add: 0 or 12.
std::optional<int> TakeHalfDayMark(Scanner& scanner, const TFormatSettings& settings) {
  if (scanner.Take(settings.TimeAMString) || scanner.Take(L"AM")) return 0;
  if (scanner.Take(settings.TimePMString) || scanner.Take(L"PM")) return kHoursPerHalfDay;
  return std::nullopt;
}

int MSecsOf(std::wstring_view fraction) {
  if (fraction.empty()) return -1;
  std::wstring digits(fraction);
  digits.resize(kMSecDigits, L'0');
  return ValueOf(digits);
}

TDateTime OrRaise(std::optional<TDateTime> value, std::wstring_view text, const wchar_t* kind) {
  if (!value) throw EConvertError(Format(L"'%s' is not a valid %s", text, kind));
  return *value;
}

}  // namespace

std::optional<TDateTime> TryStrToDate(std::wstring_view text, const TFormatSettings& settings) {
  const std::optional<DateFields> fields = ScanDate(text, settings);
  if (!fields || fields->Numbers.empty()) return std::nullopt;
  const auto& numbers = fields->Numbers;

  std::wstring order = numbers.front().size() > kShortDigits ? L"ymd" : FieldOrder(settings);
  if (numbers.size() + (fields->NamedMonth != 0) < kDateFields) std::erase(order, L'y');
  if (fields->NamedMonth) std::erase(order, L'm');
  if (order.size() != numbers.size()) return std::nullopt;

  const size_t yearIndex = order.find(L'y');
  return TryEncodeDate(
      yearIndex < order.size() ? YearOf(numbers[yearIndex], settings) : DecodeDate(Today()).Year,
      fields->NamedMonth ? fields->NamedMonth : ValueOf(numbers[order.find(L'm')]),
      ValueOf(numbers[order.find(L'd')]));
}

std::optional<TDateTime> TryStrToTime(std::wstring_view text, const TFormatSettings& settings) {
  Scanner scanner(text);
  std::optional<int> halfDay = TakeHalfDayMark(scanner, settings);
  TTimeParts time{.Hour = ValueOf(scanner.TakeDigits())};
  if (scanner.Take(settings.TimeSeparator)) time.Minute = ValueOf(scanner.TakeDigits());
  if (scanner.Take(settings.TimeSeparator)) {
    time.Second = ValueOf(scanner.TakeDigits());
    if (scanner.Take(settings.DecimalSeparator) || scanner.Take(L'.')) {
      time.MSec = MSecsOf(scanner.TakeDigits());
    }
  }
  if (!halfDay) halfDay = TakeHalfDayMark(scanner, settings);
  if (!scanner.AtEnd() || time.Hour < 0) return std::nullopt;
  if (halfDay) {
    if (time.Hour > kHoursPerHalfDay) return std::nullopt;
    time.Hour = time.Hour % kHoursPerHalfDay + *halfDay;
  }
  return TryEncodeTime(time.Hour, time.Minute, time.Second, time.MSec);
}

std::optional<TDateTime> TryStrToDateTime(std::wstring_view text, const TFormatSettings& settings) {
  // A bare number is not taken for an hour here.
  if (text.size() > kLongestText || std::ranges::all_of(Trim(text), IsDigit)) return std::nullopt;
  if (const auto date = TryStrToDate(text, settings)) return date;
  if (const auto time = TryStrToTime(text, settings)) return time;
  for (size_t split = text.find(L' '); split != text.npos; split = text.find(L' ', split + 1)) {
    const auto date = TryStrToDate(text.substr(0, split), settings);
    const auto time = date ? TryStrToTime(text.substr(split), settings) : std::nullopt;
    if (time) return CombineDateAndTime(*date, *time);
  }
  return std::nullopt;
}

TDateTime StrToDate(std::wstring_view text) { return OrRaise(TryStrToDate(text), text, L"date"); }

TDateTime StrToTime(std::wstring_view text) { return OrRaise(TryStrToTime(text), text, L"time"); }

TDateTime StrToDateTime(std::wstring_view text) {
  return OrRaise(TryStrToDateTime(text), text, L"date and time");
}

}  // namespace trovana
