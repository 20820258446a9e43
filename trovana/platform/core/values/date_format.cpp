#include "trovana/platform/core/values/date_format.h"

#include <algorithm>
#include <vector>

#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr std::wstring_view kFieldLetters = L"ymdhnsztcge";
constexpr std::wstring_view kLocaleMark = L"ampm";
constexpr std::wstring_view kHalfDayMarks[] = {kLocaleMark, L"am/pm", L"a/p"};

// How many times a letter is repeated to ask for each form.
enum Length : int { kPadded = 2, kShortName, kLongName, kShortDate };

struct Token {
  static constexpr wchar_t kLiteral = 0;
  static constexpr wchar_t kHalfDayMark = L'a';

  wchar_t Kind;  // One of the above, a field letter in lower case, "/" or ":".
  std::wstring_view Text;
};

Token TakeToken(std::wstring_view& rest) {
  auto take = [&rest](size_t count) {
    const std::wstring_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
  };
  const wchar_t first = LowerCase(rest.substr(0, 1))[0];
  if (first == L'\'' || first == L'"') {
    take(1);
    const Token literal{Token::kLiteral, take(rest.find(first))};
    take(1);
    return literal;
  }
  for (std::wstring_view mark : kHalfDayMarks) {
    if (SameText(rest.substr(0, mark.size()), mark))
      return {Token::kHalfDayMark, take(mark.size())};
  }
  if (kFieldLetters.find(first) != std::wstring_view::npos) {
    return {first, take(rest.find_first_not_of(first + UpperCase(rest.substr(0, 1))))};
  }
  return {first == L'/' || first == L':' ? first : Token::kLiteral, take(1)};
}

std::vector<Token> Tokenize(std::wstring_view picture) {
  std::vector<Token> tokens;
  wchar_t lastField = 0;
  while (!picture.empty()) {
    Token& token = tokens.emplace_back(TakeToken(picture));
    if (token.Kind == L'm' && lastField == L'h' && token.Text.size() <= kPadded) token.Kind = L'n';
    if (kFieldLetters.find(token.Kind) != std::wstring_view::npos) lastField = token.Kind;
  }
  return tokens;
}

std::wstring Padded(int number, int width) {
  std::wstring text = std::to_wstring(number);
  return text.insert(0, std::max(width - static_cast<int>(text.size()), 0), L'0');
}

// Writes one moment by any number of pictures.
class DateWriter {
 public:
  DateWriter(TDateTime value, const TFormatSettings& settings)
      : FValue(value), FDate(DecodeDate(value)), FTime(DecodeTime(value)), FSettings(settings) {}

  std::wstring Write(std::wstring_view picture) {
    // The formats of the settings may name each other.
    if (FDepth == kMaxDepth) return {};
    ++FDepth;
    const std::vector<Token> tokens = Tokenize(picture);
    const bool halfDay = std::ranges::count(tokens, Token::kHalfDayMark, &Token::Kind) > 0;
    std::wstring text;
    for (const Token& token : tokens) text += TextOf(token, halfDay);
    --FDepth;
    return text;
  }

 private:
  static constexpr int kMaxDepth = 3;
  static constexpr int kYearWidth = 4;
  static constexpr int kMSecWidth = 3;

  std::wstring TextOf(const Token& token, bool halfDay) {
    const int length = static_cast<int>(token.Text.size());
    const int width = std::min<int>(length, kPadded);
    switch (token.Kind) {
      case L'y':
        return length > kPadded ? Padded(FDate.Year, kYearWidth)
                                : Padded(FDate.Year % kYearsPerCentury, kPadded);
      case L'g':
        return CurrentEra().Name;
      case L'e':
        return Padded(FDate.Year - CurrentEra().YearOffset, width);
      case L'm':
        return MonthText(length);
      case L'd':
        return DayText(length);
      case L'h':
        return Padded(
            halfDay ? (FTime.Hour + kHoursPerHalfDay - 1) % kHoursPerHalfDay + 1 : FTime.Hour,
            width);
      case L'n':
        return Padded(FTime.Minute, width);
      case L's':
        return Padded(FTime.Second, width);
      case L'z':
        return Padded(FTime.MSec, length > 1 ? kMSecWidth : 1);
      case L't':
        return Write(length > 1 ? FSettings.LongTimeFormat : FSettings.ShortTimeFormat);
      case L'c':
        return DateAndTimeText();
      case L'/':
        return SeparatorText(FSettings.DateSeparator);
      case L':':
        return SeparatorText(FSettings.TimeSeparator);
      case Token::kHalfDayMark:
        return HalfDayText(token.Text);
      default:
        return std::wstring(token.Text);
    }
  }

  static std::wstring SeparatorText(wchar_t separator) {
    return std::wstring(separator ? 1 : 0, separator);
  }

  TEra CurrentEra() const {
    for (const TEra& era : FSettings.Eras) {
      if (era.YearOffset < FDate.Year) return era;
    }
    return {};
  }

  std::wstring MonthText(int length) const {
    if (length <= kPadded) return Padded(FDate.Month, length);
    if (FDate.Month == 0) return {};
    const auto& names = length == kShortName ? FSettings.ShortMonthNames : FSettings.LongMonthNames;
    return names[FDate.Month - 1];
  }

  std::wstring DayText(int length) {
    if (length <= kPadded) return Padded(FDate.Day, length);
    if (length == kShortName) return FSettings.ShortDayNames[DayOfWeek(FValue) - 1];
    if (length == kLongName) return FSettings.LongDayNames[DayOfWeek(FValue) - 1];
    return Write(length == kShortDate ? FSettings.ShortDateFormat : FSettings.LongDateFormat);
  }

  std::wstring DateAndTimeText() {
    const std::wstring date = Write(FSettings.ShortDateFormat);
    return FTime == TTimeParts{} ? date : date + L' ' + Write(FSettings.LongTimeFormat);
  }

  std::wstring HalfDayText(std::wstring_view mark) const {
    const bool morning = FTime.Hour < kHoursPerHalfDay;
    if (SameText(mark, kLocaleMark))
      return morning ? FSettings.TimeAMString : FSettings.TimePMString;
    const size_t slash = mark.find(L'/');
    return std::wstring(morning ? mark.substr(0, slash) : mark.substr(slash + 1));
  }

  TDateTime FValue;
  TDateParts FDate;
  TTimeParts FTime;
  const TFormatSettings& FSettings;
  int FDepth = 0;
};

}  // namespace

std::wstring FormatDateTime(std::wstring_view picture, TDateTime value,
                            const TFormatSettings& settings) {
  return DateWriter(value, settings).Write(picture.empty() ? L"c" : picture);
}

std::wstring DateToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(L"ddddd", value, settings);
}

std::wstring TimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(L"tt", value, settings);
}

std::wstring DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(L"c", value, settings);
}

}  // namespace trovana
