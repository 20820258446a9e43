#include "trovana/platform/standard/text/date_time_picker.h"

#include <commctrl.h>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(121, 21);
constexpr int kFirstSystemYear = 1601;

}  // namespace

TROVANA_DEFINE_CLASS(TDateTimePicker)

void TDateTimePicker::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Redefine("ParentColor").Default(false);
  table.Redefine("TabStop").Default(true);
  table.Add("DateTime", &Self::GetDateTime, &Self::SetDateTime);
  table.Add("Format", &Self::GetFormat, &Self::SetFormat);
  table.Add("Kind", &Self::GetKind, &Self::SetKind).Default(dtkDate);
  table.Add("OnChange", &Self::OnChange);
}

void TDateTimePicker::Create(TComponent* owner) {
  Inherited::Create(owner);
  FDateTime = Now();
  SetControlStyle({csDoubleClicks});
  SetParentColor(false);
  SetTabStop(true);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TDateTimePicker::SetDateTime(TDateTime value) {
  const int year = DecodeDate(value).Year;
  if (year < kFirstSystemYear || year > kMaxYear) throw ERangeError(L"The date cannot be shown");
  FDateTime = value;
  ShowDateTime();
}

void TDateTimePicker::ShowDateTime() {
  const TDateParts date = DecodeDate(FDateTime);
  const TTimeParts time = DecodeTime(FDateTime);
  const auto word = [](int number) { return static_cast<WORD>(number); };
  const SYSTEMTIME value{word(date.Year),   word(date.Month), 0,
                         word(date.Day),    word(time.Hour),  word(time.Minute),
                         word(time.Second), word(time.MSec)};
  Tell(DTM_SETSYSTEMTIME, GDT_VALID, ToLParam(&value));
}

// The half of the value that the box does not show stays as it was.
void TDateTimePicker::ReadDateTime() {
  SYSTEMTIME shown{};
  if (Send(DTM_GETSYSTEMTIME, 0, ToLParam(&shown)) != GDT_VALID) return;
  const bool showsDate = FKind == dtkDate || !FFormat.empty();
  const bool showsTime = FKind == dtkTime || !FFormat.empty();
  const TDateTime value = CombineDateAndTime(
      showsDate ? EncodeDate(shown.wYear, shown.wMonth, shown.wDay) : FDateTime,
      showsTime ? EncodeTime(shown.wHour, shown.wMinute, shown.wSecond) : FDateTime);
  if (std::exchange(FDateTime, value) != value) OnChange(this);
}

void TDateTimePicker::Dispatch(TMessage& message) {
  if (message.Msg == CN_NOTIFY && message.LParamAs<NMHDR*>()->code == DTN_DATETIMECHANGE) {
    return ReadDateTime();
  }
  Inherited::Dispatch(message);
}

void TDateTimePicker::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, DATETIMEPICK_CLASSW, ICC_DATE_CLASSES);
  params.Style |= FKind == dtkTime ? DTS_TIMEFORMAT : DTS_SHORTDATEFORMAT;
}

void TDateTimePicker::CreateWnd() {
  Inherited::CreateWnd();
  if (!FFormat.empty()) Send(DTM_SETFORMATW, 0, ToLParam(FFormat.c_str()));
  ShowDateTime();
}

}  // namespace trovana
