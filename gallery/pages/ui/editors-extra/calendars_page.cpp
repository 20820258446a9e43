// Month calendars of both kinds and in their settings, and date editors, with the month list and a
// date editor's calendar open in scenes.
#include "gallery/catalog.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors-extra/calendar/calendar.h"
#include "trovana/ui/editors-extra/calendar/date_edit.h"
#include "trovana/ui/editors-extra/calendar/month_list.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kMargin = 12;
constexpr int kColumnWidth = 300;
constexpr int kHeadingHeight = 22;
constexpr int kRowGap = 24;

class TCalendarsPage : public TFrame {
  TROVANA_CLASS(TCalendarsPage, TFrame)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    int top = kMargin;
    FPlain = &AddCalendar(0, top, L"Date");
    auto& weeks = AddCalendar(1, top, L"Week numbers, one pair of arrows");
    weeks.SetWeekNumbers(true);
    weeks.SetArrowsForYear(false);
    weeks.SetDateButtons({btnToday});
    auto& raised = AddCalendar(2, top, L"Not flat, no date selected");
    raised.SetFlat(false);
    raised.SetSelectedDate(NullDate);
    top = 250;
    auto& dateTime = AddCalendar(0, top, L"Date and time");
    dateTime.SetKind(ckDateTime);
    dateTime.SetDateButtons({btnClear, btnNow});
    dateTime.SetTime(EncodeTime(14, 25, 0, 0));
    auto& large = AddCalendar(1, top, L"A larger font");
    large.GetFont().SetSize(12);
    AddDateEdits(2, top);
  }

  TcxCustomCalendar& Plain() const { return *FPlain; }
  TcxDateEdit& DateEdit() const { return *FDateEdit; }

 private:
  TcxCustomCalendar& AddCalendar(int column, int top, std::wstring_view caption) {
    const int left = kMargin + column * kColumnWidth;
    auto* label = NewIn<TLabel>(this);
    label->SetCaption(caption);
    label->GetFont().SetStyle(fsBold);
    label->SetBounds(left, top, kColumnWidth - kRowGap, kHeadingHeight);
    label->SetParent(this);
    auto* calendar = NewIn<TcxCustomCalendar>(this);
    calendar->SetLeft(left);
    calendar->SetTop(top + kHeadingHeight);
    calendar->SetParent(this);
    calendar->SetSelectedDate(EncodeDate(2015, 3, 12));
    return *calendar;
  }

  TcxDateEdit& AddDateEdit(int left, int& top, std::wstring_view caption, const Variant& value) {
    auto* label = NewIn<TLabel>(this);
    label->SetCaption(caption);
    label->SetBounds(left, top, kColumnWidth - kRowGap, kHeadingHeight);
    label->SetParent(this);
    auto* edit = NewIn<TcxDateEdit>(this);
    edit->SetBounds(left, top + kHeadingHeight - 4, 200, 21);
    edit->SetParent(this);
    edit->SetEditValue(value);
    top += kHeadingHeight + 28;
    return *edit;
  }

  void AddDateEdits(int column, int top) {
    const int left = kMargin + column * kColumnWidth;
    auto* heading = NewIn<TLabel>(this);
    heading->SetCaption(L"Date editors");
    heading->GetFont().SetStyle(fsBold);
    heading->SetBounds(left, top, kColumnWidth - kRowGap, kHeadingHeight);
    heading->SetParent(this);
    top += kHeadingHeight;
    const TDateTime afternoon = EncodeDate(2015, 3, 12) + EncodeTime(14, 25, 0, 0);
    FDateEdit = &AddDateEdit(left, top, L"A date, its time kept", Variant::Date(afternoon));
    auto& dateTime = AddDateEdit(left, top, L"Date and time", Variant::Date(afternoon));
    dateTime.GetProperties()->SetKind(ckDateTime);
    AddDateEdit(left, top, L"No date", Variant::Null());
    auto& disabled = AddDateEdit(left, top, L"Disabled", Variant::Date(afternoon));
    disabled.SetEnabled(false);
  }

  TcxCustomCalendar* FPlain = nullptr;
  TcxDateEdit* FDateEdit = nullptr;
};

TROVANA_DEFINE_CLASS(TCalendarsPage)

void OpenMonthList(TWinControl& page) {
  auto& calendar = static_cast<TCalendarsPage&>(page).Plain();
  calendar.GetMonthList()->Popup(&calendar);
}

void OpenDateEdit(TWinControl& page) {
  auto& edit = static_cast<TCalendarsPage&>(page).DateEdit();
  edit.SetFocus();
  edit.DropDown();
}

const Registration kPage(Page{
    .Title = L"Calendars",
    .Order = 42,
    .Create = MakePage<TCalendarsPage>,
    .FollowsLook = true,
    .Scenes = {{L"month list", OpenMonthList}, {L"date edit open", OpenDateEdit}}});

}  // namespace
}  // namespace trovana::gallery
