#include "trovana/ui/editors/formats/locale_info.h"

#include "trovana/platform/core/text/text.h"

namespace trovana::ui {
namespace {

constexpr int kBufferLength = 256;

}  // namespace

std::wstring LocaleInfo(LCTYPE type) {
  wchar_t text[kBufferLength];
  return ::GetLocaleInfoW(::GetThreadLocale(), type, text, kBufferLength) ? text : L"";
}

std::wstring CalendarInfo(CALID calendar, CALTYPE type) {
  wchar_t text[kBufferLength];
  return ::GetCalendarInfoW(::GetThreadLocale(), calendar, type, text, kBufferLength, nullptr)
             ? text
             : L"";
}

CALID LocaleCalendarId() { return StrToIntDef(LocaleInfo(LOCALE_ICALENDARTYPE), CAL_GREGORIAN); }

std::optional<std::wstring> LocaleDateText(TDateTime date, const std::wstring& picture) {
  const auto [year, month, day] = DecodeDate(date);
  const SYSTEMTIME moment{.wYear = static_cast<WORD>(year),
                          .wMonth = static_cast<WORD>(month),
                          .wDay = static_cast<WORD>(day)};
  const std::wstring given = DatePictureForTheSystem(picture);
  wchar_t text[kBufferLength];
  if (!::GetDateFormatW(::GetThreadLocale(), 0, &moment, picture.empty() ? nullptr : given.c_str(),
                        text, kBufferLength)) {
    return std::nullopt;
  }
  return text;
}

std::wstring DatePictureForTheSystem(std::wstring_view picture) {
  // A run of the same letter is never longer than the picture, so no step can pass these nulls.
  std::wstring given(picture);
  given.append(picture.size(), L'\0');
  return given;
}

}  // namespace trovana::ui
