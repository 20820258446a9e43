#include "trovana/ui/editors-extra/calendar/month_list.h"

#include <algorithm>

#include "trovana/platform/controls/input/mouse.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors-extra/calendar/calendar.h"
#include "trovana/ui/editors/formats/date_texts.h"
#include "trovana/ui/foundation/controls/timer.h"

namespace trovana::ui {
namespace {

constexpr int kTopOffsetInScrollingMode = -3;
constexpr int kMaxScrollSteps = 3;
// By the number of line heights that the mouse is away from the list.
constexpr int kScrollIntervals[kMaxScrollSteps + 1] = {500, 250, 100, 50};
constexpr TcxDrawTextFlags kLineFlags{cxAlignHCenter, cxAlignVCenter, cxSingleLine};

}  // namespace

TROVANA_DEFINE_CLASS(TcxMonthListBox)

void TcxMonthListBox::Create(TWinControl* ownerControl) {
  Inherited::Create(ownerControl);
  SetControlStyle(GetControlStyle() + TControlStyle{csCaptureMouse, csOpaque});
  FScrollTimer = New<TcxTimer>(nullptr);
  FScrollTimer->SetEnabled(false);
  FScrollTimer->SetInterval(kInitialScrollInterval);
  FScrollTimer->OnTimer = {this, &Self::ScrollTimer};
  SetPopupBorderStyle(pbsFlat);
  // The list sizes itself when it opens.
  Adjustable = false;
}

void TcxMonthListBox::Destroy() {
  FScrollTimer.reset();
  Inherited::Destroy();
}

TcxCustomCalendar& TcxMonthListBox::Calendar() const {
  return static_cast<TcxCustomCalendar&>(*GetOwnerControl());
}

bool TcxMonthListBox::IsScrollingMode() const {
  const TcxCustomCalendar& calendar = Calendar();
  return !calendar.GetArrowsForYear() || calendar.GetYearsInMonthList();
}

void TcxMonthListBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.WindowClass.style |= CS_SAVEBITS;
}

void TcxMonthListBox::Popup(TcxCustomCalendar* calendar) {
  const TcxCustomCalendarTable& table = calendar->GetCalendarTable();
  FBaseDate = table.Decompose(calendar->GetShownMonth());
  FLineCount = IsScrollingMode() ? kScrollingLineCount : table.MonthCount(FBaseDate.Year);
  SetFont(calendar->GetFont());
  UpdateSize();
  FTopOffset = IsScrollingMode() ? kTopOffsetInScrollingMode : 1 - FBaseDate.Month;
  const TRect text = calendar->GetMonthTextRect();
  const TPoint topLeft = calendar->ClientToScreen(text.TopLeft());
  const TPoint bottomRight = calendar->ClientToScreen(text.BottomRight());
  FPosition = {topLeft.X + (text.Width() - GetWidth()) / 2,
               (topLeft.Y + bottomRight.Y) / 2 - GetHeight() / 2};
  FHotLine = -1;
  Inherited::Popup(nullptr);
}

void TcxMonthListBox::UpdateSize() {
  const TcxCustomCalendar& calendar = Calendar();
  FLineHeight = std::max(1, calendar.GetHeaderHeight() - 2);
  SetWidth(6 * calendar.GetColWidth() + 2);
  SetHeight(FLineCount * FLineHeight + 2);
}

TPoint TcxMonthListBox::CalculatePosition() { return FPosition; }

void TcxMonthListBox::DoShowed() {
  Inherited::DoShowed();
  SetCaptureControl(IsScrollingMode() ? this : nullptr);
}

void TcxMonthListBox::Paint() {
  TcxCanvas canvas(GetCanvas());
  const TcxCustomCalendar& calendar = Calendar();
  canvas.SetFont(calendar.GetFont());
  canvas.FrameRect(GetClientRect(), clBlack);
  TRect line(1, 1, GetWidth() - 1, FLineHeight + 1);
  for (int index = 0; index < FLineCount; ++index) {
    const bool hot = index == FHotLine;
    const TColor background = hot ? clWindowText : calendar.GetColor();
    canvas.FillRectByColor(line, background);
    canvas.GetFont().SetColor(hot ? calendar.GetColor() : clWindowText);
    canvas.SetBrushColor(background);
    canvas.DrawText(LineText(index), line, kLineFlags);
    line.Offset(0, FLineHeight);
  }
}

std::wstring TcxMonthListBox::LineText(int line) const {
  const TcxCustomCalendarTable& table = Calendar().GetCalendarTable();
  CalendarDateTime record = table.ShiftRecordMonths(FBaseDate, FTopOffset + line);
  if (!table.AcceptsYear(record.Year)) return {};
  record.Day = 1;
  const TDateTime date = table.Compose(record);
  return IsScrollingMode() ? GetCalendarMonthYearText(date, &table)
                           : GetCalendarMonthName(date, table);
}

void TcxMonthListBox::InvalidateLine(int line) {
  if (line < 0 || !HandleAllocated()) return;
  const TRect rect(GetFrameWidth(bLeft), GetFrameWidth(bTop) + line * FLineHeight,
                   GetWidth() - GetFrameWidth(bRight),
                   GetFrameWidth(bTop) + (line + 1) * FLineHeight);
  const RECT area = rect;
  ::InvalidateRect(GetHandle(), &area, FALSE);
}

void TcxMonthListBox::SetHotLine(int value) {
  if (!HandleAllocated() || value == FHotLine) return;
  InvalidateLine(FHotLine);
  FHotLine = value;
  InvalidateLine(FHotLine);
}

void TcxMonthListBox::SetTopOffset(int value) {
  if (value == FTopOffset) return;
  FTopOffset = value;
  if (HandleAllocated()) Invalidate();
}

int TcxMonthListBox::GetScrollInterval() const {
  return FScrollTimer->GetEnabled() ? FScrollTimer->GetInterval() : 0;
}

void TcxMonthListBox::StopScrolling() { FScrollTimer->SetEnabled(false); }

void TcxMonthListBox::ScrollTimer(TObject*) { SetTopOffset(FTopOffset + FScrollDirection); }

void TcxMonthListBox::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  const TRect client = GetClientRect();
  if (client.Contains({x, y})) {
    StopScrolling();
    // The bottom rows of the frame belong to the last line.
    SetHotLine(std::min(y / FLineHeight, FLineCount - 1));
    return;
  }
  SetHotLine(-1);
  if (y >= 0 && y < client.Height()) {
    StopScrolling();
    return;
  }
  const int distance = y < 0 ? -y : y + 1 - client.Height();
  FScrollDirection = y < 0 ? -1 : 1;
  const int steps = std::min(distance / FLineHeight, kMaxScrollSteps);
  const int interval = kScrollIntervals[steps];
  if (FScrollTimer->GetEnabled() && FScrollTimer->GetInterval() == interval) return;
  FScrollTimer->SetInterval(interval);
  FScrollTimer->SetEnabled(true);
}

void TcxMonthListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  if (IsScrollingMode()) ClosePopup();
}

TDateTime TcxMonthListBox::GetHotLineDate() const {
  if (FHotLine < 0) return NullDate;
  const TcxCustomCalendarTable& table = Calendar().GetCalendarTable();
  CalendarDateTime date = table.Decompose(table.ShiftMonths(FBaseDate, FTopOffset + FHotLine));
  date.Day = 1;
  date.Time = {};
  return table.Compose(date);
}

void TcxMonthListBox::ClosePopup() {
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
  if (!GetVisible()) return;
  Inherited::ClosePopup();
  StopScrolling();
  if (!IsScrollingMode()) return;
  const TDateTime date = GetHotLineDate();
  if (date != NullDate) Calendar().SetShownMonth(date);
}

void TcxMonthListBox::Click() {
  Inherited::Click();
  if (IsScrollingMode()) return;
  const int hotLine = FHotLine;
  ClosePopup();
  if (hotLine < 0) return;
  const TcxCustomCalendarTable& table = Calendar().GetCalendarTable();
  CalendarDateTime first = FBaseDate;
  first.Month = 1;
  first.Day = 1;
  first.Time = {};
  Calendar().SetShownMonth(table.ShiftMonths(table.Compose(first), hotLine));
}

}  // namespace trovana::ui
