// A date-time picture taken apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/set.h"

namespace trovana::ui {

TROVANA_ENUM(TcxDateTimeFormatItemKind, dtikString, dtikYear, dtikMonth, dtikDay, dtikHour, dtikMin,
             dtikSec, dtikMSec, dtikTimeSuffix, dtikDateSeparator, dtikTimeSeparator);

// "A/P", "AM/PM", or the locale's two strings.
TROVANA_ENUM(TcxTimeSuffixKind, tskAP, tskAMPM, tskAMPMString);

// One item of a date and time format: a literal, or a part of the date or time.
struct TcxDateTimeFormatItem {
  // How many characters the item takes in a masked text.
  int GetDateTimeFormatItemLength() const;
  TcxTimeSuffixKind GetAmPmItemStyle() const;
  bool IsTwelveHour() const { return Kind == dtikHour && Text.starts_with(L"12"); }

  TcxDateTimeFormatItemKind Kind = dtikString;
  // A literal's characters, or the letters of the picture in capitals. An hour's come after "12"
  // or "24".
  std::wstring Text;
};

// A format taken apart into its items, and which kinds of part it has.
struct TcxDateTimeFormatInfo {
  Set<TcxDateTimeFormatItemKind> Defined;
  std::vector<TcxDateTimeFormatItem> Items;
};

// Where an item lies in a masked text; positions count from 1.
struct TcxDateTimeFormatItemPlace {
  TcxDateTimeFormatItemKind Kind = dtikString;
  int Start = 0;
  int Length = 0;
  TcxTimeSuffixKind TimeSuffixKind = tskAP;
};

// Each field counts once. A picture that names the era gives no items.
TcxDateTimeFormatInfo ParseDateTimeFormat(std::wstring_view format);

int GetDateTimeFormatLength(const TcxDateTimeFormatInfo& info);
std::optional<TcxDateTimeFormatItemPlace> FindDateTimeFormatItem(const TcxDateTimeFormatInfo& info,
                                                                 int position);

}  // namespace trovana::ui
