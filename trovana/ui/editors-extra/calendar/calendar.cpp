#include "trovana/ui/editors-extra/calendar/calendar.h"

#include <algorithm>
#include <cmath>

#include "trovana/platform/controls/input/mouse.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors-extra/calendar/clock.h"
#include "trovana/ui/editors-extra/calendar/month_list.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/formats/date_texts.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/foundation/base/geometry.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/foundation/painters/office11_painter.h"
#include "trovana/ui/foundation/painters/themed_painter.h"
#include "trovana/ui/foundation/painters/ultra_flat_painter.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kWeeksShown = 6;
constexpr int kInitialSize = 20;
constexpr int kDayTextIndent = 3;
constexpr TColor kTodayFrameColor = TColor(0x000080);
constexpr int kHeaderThemePart = 2;
constexpr int kHeaderThemeState = 1;
constexpr int kAcceptedReason = 4;

constexpr TcxDrawTextFlags kCentredFlags{cxAlignHCenter, cxAlignVCenter, cxSingleLine};
constexpr TcxDrawTextFlags kRightFlags{cxAlignRight, cxAlignVCenter, cxSingleLine};

// Tab orders of the buttons, by role, and their captions.
constexpr int kButtonTabOrder[] = {3, 2, 1, 4};
const TResourceString* const kButtonCaption[] = {&cxSDatePopupClear, &cxSDatePopupNow,
                                                 &cxSDatePopupToday, &cxSDatePopupOK};

bool IsNull(TDateTime date) { return date == NullDate; }

bool ExactlyCtrl(TShiftState shift) { return shift == TShiftState{ssCtrl}; }
bool ExactlyAlt(TShiftState shift) { return shift == TShiftState{ssAlt}; }

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomCalendar)

void TcxCustomCalendar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents, csDoubleClicks, csSetCaption} +
                  TControlStyle{csCaptureMouse, csOpaque});
  // The days lie on a window's colour; an owner may give another.
  SetColor(clWindow);
  FCalendarTable = CreateCurrentCalendarTable();
  FSelectedDate = Today();
  SetShownMonth(FSelectedDate);
  SetBounds(GetLeft(), GetTop(), kInitialSize, kInitialSize);

  FArrowTimer = New<TcxTimer>(nullptr);
  FArrowTimer->SetEnabled(false);
  FArrowTimer->SetInterval(kArrowRepeatInterval);
  FArrowTimer->OnTimer = {this, &Self::ArrowTimer};

  FMonthList = New<TcxMonthListBox>(this);
  FMonthList->SetCapturesFocus(false);
  FMonthList->SetTopMostMode(true);
  FMonthList->OwnerParent = this;

  SetWantedKeys({wkAll, wkArrows, wkChars, wkTab});
  CreateButtons();
  FKind = ckDate;
  SetDateButtons({btnClear, btnToday});
}

void TcxCustomCalendar::Destroy() {
  FArrowTimer.reset();
  cxStopMouseTracking(this);
  FMonthList.reset();
  Inherited::Destroy();
}

void TcxCustomCalendar::CreateButtons() {
  for (int role = 0; role < kButtonCount; ++role) {
    auto& button = FButtons[role];
    button = NewIn<TcxButton>(this);
    button->SetTag(role);
    button->SetUseSystemPaint(false);
    button->OnClick = {this, &Self::ButtonClick};
  }
  FButtons[Ord(btnOk)]->SetDefault(true);
  FClock = NewIn<TcxClock>(this);
  FClock->SetTabStop(false);
  FTimeEdit = NewIn<TcxTimeEdit>(this);
  FTimeEdit->GetProperties()->SetCircular(true);
  FTimeEdit->SetTabOrder(0);
  FTimeEdit->GetProperties()->OnChange = {this, &Self::TimeChanged};
  // Until an owner gives them its own, the parts take the calendar's look.
  FollowLookAndFeel(GetLookAndFeel());
  UpdateButtonCaptions();
}

void TcxCustomCalendar::FollowLookAndFeel(TcxLookAndFeel* master) {
  for (TcxButton* button : FButtons) button->GetLookAndFeel()->SetMasterLookAndFeel(master);
  FClock->GetLookAndFeel()->SetMasterLookAndFeel(master);
  FTimeEdit->GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(master);
}

void TcxCustomCalendar::UpdateButtonCaptions() {
  for (int role = 0; role < kButtonCount; ++role)
    FButtons[role]->SetCaption(cxGetLocalizedResString(*kButtonCaption[role]));
}

void TcxCustomCalendar::InitControl() {
  Inherited::InitControl();
  for (auto& button : FButtons) button->SetParent(this);
  FClock->SetParent(this);
  FTimeEdit->SetParent(this);
  FontChanged();
}

void TcxCustomCalendar::DoUpdateInternalControls() {
  UpdateButtonCaptions();
  RecalculateMetrics();
}

void TcxCustomCalendar::FontChanged() {
  Inherited::FontChanged();
  RecalculateMetrics();
}

void TcxCustomCalendar::LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) {
  Inherited::LookAndFeelChanged(sender, changed);
  RecalculateMetrics();
}

bool TcxCustomCalendar::HasBackground() const {
  return FButtons[Ord(btnToday)]->GetLookAndFeel()->GetNativeStyle() &&
         !dxThemesAvailable().IsEmpty();
}

// Settings

void TcxCustomCalendar::SetArrowsForYear(bool value) {
  if (value == FArrowsForYear) return;
  FArrowsForYear = value;
  RecalculateMetrics();
}

void TcxCustomCalendar::SetFlat(bool value) {
  if (value == FFlat) return;
  FFlat = value;
  RecalculateMetrics();
}

void TcxCustomCalendar::SetWeekNumbers(bool value) {
  if (value == FWeekNumbers) return;
  FWeekNumbers = value;
  RecalculateMetrics();
}

void TcxCustomCalendar::SetKind(TcxCalendarKind value) {
  if (value == FKind) return;
  FKind = value;
  const TControlStyle clicks{csClickEvents, csDoubleClicks};
  SetControlStyle(value == ckDateTime ? GetControlStyle() + clicks : GetControlStyle() - clicks);
  RecalculateMetrics();
}

void TcxCustomCalendar::SetDateButtons(TDateButtons value) {
  if (value == FDateButtons && FButtons[0]->GetVisible() == value.Contains(btnClear)) return;
  FDateButtons = value;
  FButtons[Ord(btnClear)]->SetVisible(value.Contains(btnClear));
  FButtons[Ord(btnNow)]->SetVisible(value.Contains(btnNow));
  FButtons[Ord(btnToday)]->SetVisible(value.Contains(btnToday));
  RecalculateMetrics();
}

TDateTime TcxCustomCalendar::GetTime() const { return FTimeEdit->GetTime(); }

void TcxCustomCalendar::SetTime(TDateTime value) { FTimeEdit->SetTime(ExtractTimePart(value)); }

void TcxCustomCalendar::TimeChanged(TObject*) {
  FClock->SetTime(FTimeEdit->GetTime());
  // The date-time band shows the time.
  TRect band(0, 0, GetWidth(), FHeaderHeight - 1);
  if (!FFlat) band.Inflate(-1, -1);
  if (HandleAllocated()) InvalidateRect(band, false);
}

TcxTimeEditTimeFormat TcxCustomCalendar::GetTimeFormat() const {
  return FTimeEdit->GetProperties()->GetTimeFormat();
}

void TcxCustomCalendar::SetTimeFormat(TcxTimeEditTimeFormat value) {
  FTimeEdit->GetProperties()->SetTimeFormat(value);
  RecalculateMetrics();
}

bool TcxCustomCalendar::GetUse24HourFormat() const {
  return FTimeEdit->GetProperties()->GetUse24HourFormat();
}

void TcxCustomCalendar::SetUse24HourFormat(bool value) {
  FTimeEdit->GetProperties()->SetUse24HourFormat(value);
  RecalculateMetrics();
}

int TcxCustomCalendar::TimeEditWidth() const {
  TcxCanvas& canvas = GetCanvas();
  canvas.SetFont(GetFont());
  const TcxEditSizeProperties oneLine{.MaxLineCount = 1};
  return FTimeEdit->GetProperties()
             ->GetEditSize(canvas, FTimeEdit->GetStyle(), false, Variant(0.0), oneLine)
             .cx +
         canvas.TextWidth(L"0");
}

// Dates

void TcxCustomCalendar::SetShownMonth(TDateTime value) {
  if (!IsDateInSupportedRange(value) || IsNull(value)) return;
  CalendarDateTime date = FCalendarTable->Decompose(value);
  date.Day = 1;
  date.Time = {};
  const TDateTime month = FCalendarTable->Compose(date);
  if (month == FShownMonth) return;
  FShownMonth = month;
  if (HandleAllocated()) {
    CalculateLayout();
    Invalidate();
  }
}

void TcxCustomCalendar::SetSelectedDate(TDateTime value) { ChangeSelectedDate(true, value); }

void TcxCustomCalendar::ChangeSelectedDate(bool scroll, TDateTime value) {
  if (value == FSelectedDate || !IsDateInSupportedRange(value)) return;
  FSelectedDate = value;
  if (scroll && !IsNull(value)) SetShownMonth(ExtractDatePart(value));
  if (!HandleAllocated()) return;
  if (scroll || FKind == ckDateTime)
    Invalidate();
  else
    InvalidateDayRows();
}

void TcxCustomCalendar::InvalidateDayRows() {
  TRect rows = FDayArea;
  rows.Top += FDaysOfWeekHeight;
  InvalidateRect(rows, false);
}

TDateTime TcxCustomCalendar::CellDate(int column, int row) const {
  TDateTime result = FShownMonth - GetDayOfWeekIndex(FShownMonth) + kDaysPerWeek * row + column;
  if (GetDayOfWeekIndex(FShownMonth) == 0 && GetMinSupportedDate() < FShownMonth)
    result -= kDaysPerWeek;
  return result;
}

TDateTime TcxCustomCalendar::FirstCellDate() const {
  const int position = GetDayOfWeekIndex(FShownMonth);
  return FShownMonth - (position == 0 ? kDaysPerWeek : position);
}

TDateTime TcxCustomCalendar::ShownMonthEnd() const {
  CalendarDateTime date = FCalendarTable->Decompose(FShownMonth);
  date.Day = FCalendarTable->MonthLength(date.Year, date.Month, date.Era);
  return FCalendarTable->Compose(date);
}

TDateTime TcxCustomCalendar::LastCellDate() const {
  const TDateTime last = ShownMonthEnd();
  const CalendarDateTime date = FCalendarTable->Decompose(last);
  const int position = GetDayOfWeekIndex(FShownMonth);
  TDateTime result = last + kDaysPerWeek * kWeeksShown -
                     FCalendarTable->MonthLength(date.Year, date.Month, date.Era) - position;
  if (position == 0) result -= kDaysPerWeek;
  return result;
}

TDateTime TcxCustomCalendar::DateAtPoint(TPoint point) const {
  if (!GetClientRect().Contains(point) || FColWidth <= 0 || FRowHeight <= 0) return NullDate;
  const TRect cells(FDayArea.Left + WeekNumberColumnWidth() + FSideWidth,
                    FDayArea.Top + FDaysOfWeekHeight, FDayArea.Right - FSideWidth,
                    FDayArea.Top + FDaysOfWeekHeight + kWeeksShown * FRowHeight);
  if (!cells.Contains(point)) return NullDate;
  return CellDate((point.X - cells.Left) / FColWidth, (point.Y - cells.Top) / FRowHeight);
}

TDateTime TcxCustomCalendar::WithTime(TDateTime date, TDateTime time) const {
  return ExtractDatePart(date) + cxSignOf(date) * ExtractTimePart(time);
}

// Look

const TcxCustomLookAndFeelPainter& TcxCustomCalendar::Painter() const {
  return FButtons[Ord(btnOk)]->GetLookAndFeel()->GetPainter();
}

bool TcxCustomCalendar::IsThemed() const {
  const TcxLookAndFeel& look = *FButtons[Ord(btnOk)]->GetLookAndFeel();
  return look.GetSkinPainter() != nullptr ||
         dynamic_cast<const TcxWinXPLookAndFeelPainter*>(&look.GetPainter()) != nullptr;
}

bool TcxCustomCalendar::IsOffice() const {
  return dynamic_cast<const TcxOffice11LookAndFeelPainter*>(&Painter()) != nullptr;
}

TColor TcxCustomCalendar::HeaderColor() const {
  return IsOffice() ? Painter().DefaultDateNavigatorHeaderColor() : Painter().DefaultHeaderColor();
}

TRect TcxCustomCalendar::HeaderMargins() const {
  if (FKind == ckDate && IsOffice()) return {2, 2, 2, 0};
  return {};
}

int TcxCustomCalendar::FontSize() const { return GetFont().GetSize(); }

int TcxCustomCalendar::Inset() const {
  if (FKind == ckDateTime) return 1;
  return FFlat ? 0 : 1;
}

int TcxCustomCalendar::GetClockOffset() const { return FontSize() / 2; }

int TcxCustomCalendar::GetClockMargins() const { return ::MulDiv(FontSize(), 3, 4); }

int TcxCustomCalendar::WeekNumberColumnWidth() const {
  return FWeekNumbers ? FWeekNumberWidth + 3 + 1 + 1 : 0;
}

int TcxCustomCalendar::ButtonsBandSpacing() const {
  return (FButtonsHeight - FButtonHeight - 1) / 2;
}

int TcxCustomCalendar::ClockSize() const {
  const int b = ButtonsBandSpacing();
  return std::max(0, GetHeight() - FHeaderHeight - GetClockMargins() - FButtonsHeight -
                         FTimeEdit->GetHeight() - 3 * b);
}

bool TcxCustomCalendar::ButtonsShown() const {
  return FKind == ckDateTime || FDateButtons.Contains(btnToday) || FDateButtons.Contains(btnClear);
}

std::vector<TcxButton*> TcxCustomCalendar::VisibleButtons() const {
  std::vector<TcxButton*> result;
  if (FDateButtons.Contains(btnToday)) result.push_back(GetButton(btnToday));
  if (FKind == ckDateTime && FDateButtons.Contains(btnNow)) result.push_back(GetButton(btnNow));
  if (FDateButtons.Contains(btnClear)) result.push_back(GetButton(btnClear));
  if (FKind == ckDateTime) result.push_back(GetButton(btnOk));
  return result;
}

int TcxCustomCalendar::CalculateButtonWidth() const {
  int widest = 0;
  for (TcxButton* button : VisibleButtons())
    widest = std::max(widest, GetCanvas().TextWidth(button->GetCaption()));
  return widest + FColWidth;
}

int TcxCustomCalendar::ButtonsWidth() const {
  return FColWidth + (FButtonWidth + FColWidth) * static_cast<int>(VisibleButtons().size());
}

// Metrics and layout

void TcxCustomCalendar::UpdateTabStops() {
  const bool dateTime = FKind == ckDateTime;
  for (int role = 0; role < kButtonCount; ++role) {
    FButtons[role]->SetTabStop(dateTime);
    FButtons[role]->SetTabOrder(kButtonTabOrder[role]);
  }
  FTimeEdit->SetTabStop(dateTime);
  FTimeEdit->SetTabOrder(0);
  TcxWantedKeys keys = GetWantedKeys();
  SetWantedKeys(dateTime ? keys - wkTab : keys + wkTab);
}

void TcxCustomCalendar::RecalculateMetrics() {
  if (!HandleAllocated()) return;
  UpdateTabStops();
  TcxCanvas& canvas = GetCanvas();
  canvas.SetFont(GetFont());
  canvas.GetFont().SetSize(::MulDiv(FontSize(), 2, 3));
  FWeekNumberWidth = canvas.TextWidth(L"99");
  canvas.SetFont(GetFont());
  const int digitWidth = canvas.TextWidth(L"0");
  const int digitHeight = canvas.TextHeight(L"0");
  FColWidth = 3 * digitWidth;
  FSideWidth = 2 * digitWidth;
  FRowHeight = digitHeight + 2;
  FHeaderHeight = digitHeight + 5 - (FKind == ckDate && IsOffice() ? 1 : 0);
  FDaysOfWeekHeight = FRowHeight + 1;
  FButtonWidth = CalculateButtonWidth();
  FButtonsOffset = FontSize() / 2;
  const int lineHeight = ::MulDiv(canvas.TextHeight(L"Wg"), 20, 13);
  FButtonHeight = lineHeight + 1;
  if (FKind == ckDateTime) {
    const int b = ::MulDiv(FontSize(), 5, 4);
    FButtonsHeight = b + 1 + (b % 2 != 0 ? 1 : 0) + FButtonHeight;
  } else {
    FButtonsHeight = ::MulDiv(FontSize(), 3, 4) + lineHeight + FButtonsOffset;
  }
  AdjustSize();
  CalculateLayout();
  Invalidate();
}

void TcxCustomCalendar::MeasureSize(int& width, int& height) {
  height = FDaysOfWeekHeight + kWeeksShown * FRowHeight + FHeaderHeight + 1;
  if (ButtonsShown()) height += FButtonsHeight;
  if (FKind == ckDateTime)
    height += GetClockMargins() + FHeaderHeight + GetClockOffset();
  else
    height += 1;
  height += HeaderMargins().Top;

  FCalendarWidth = WeekNumberColumnWidth() + 2 * FSideWidth + kDaysPerWeek * FColWidth;
  width = FCalendarWidth;
  if (FKind == ckDateTime) {
    // The clock is as tall as the height just measured leaves it.
    const int b = ButtonsBandSpacing();
    const int clock = std::max(0, height - FHeaderHeight - GetClockMargins() - FButtonsHeight -
                                      FTimeEdit->GetHeight() - 3 * b);
    width = 2 * GetClockMargins() + FCalendarWidth + FColWidth + 2 * b +
            std::max(clock, TimeEditWidth());
  }
  const int buttonsWidth = ButtonsWidth();
  FLeftOffset = 0;
  if (width < buttonsWidth) {
    FLeftOffset = (buttonsWidth - width) / 2;
    if (FKind == ckDateTime) FLeftOffset /= 2;
    width = buttonsWidth;
  }
}

void TcxCustomCalendar::AdjustSize() {
  int width = 0;
  int height = 0;
  MeasureSize(width, height);
  Inherited::SetBounds(GetLeft(), GetTop(), width, height);
  UpdateChildBounds();
}

bool TcxCustomCalendar::CanResize(int& width, int& height) {
  if (FColWidth > 0) MeasureSize(width, height);
  return true;
}

void TcxCustomCalendar::CalculateLayout() {
  if (!HandleAllocated()) return;
  const int inset = Inset();
  const TRect margins = HeaderMargins();
  const int clockMargin = GetClockMargins();
  FDateTimeHeaderRect = {};
  if (FKind == ckDateTime) {
    FDateTimeHeaderRect = {0, 0, GetWidth(), FHeaderHeight};
    if (IsOffice()) {
      FDateTimeHeaderRect.Left += 2;
      FDateTimeHeaderRect.Top += 2;
      FDateTimeHeaderRect.Right -= 2;
    }
  }
  const int top = margins.Top;
  FArrowRects[0] = {margins.Left + inset, top + inset, margins.Left + inset + FColWidth - 2,
                    top + FHeaderHeight - 1};
  const TRect lastArrow(FCalendarWidth - FColWidth - inset - margins.Right + 2, top + inset,
                        FCalendarWidth - inset - margins.Right, top + FHeaderHeight - 1);
  FYearTextRect = {};
  if (FArrowsForYear) {
    FArrowCount = 3;
    TcxCanvas& canvas = GetCanvas();
    canvas.SetFont(GetFont());
    const int months = FCalendarTable->MonthCount(FCalendarTable->Decompose(FShownMonth).Year);
    int widestMonth = 0;
    int widestYear = 0;
    for (int step = 1; step <= months; ++step) {
      widestMonth = std::max(widestMonth,
                             canvas.TextWidth(GetCalendarMonthName(
                                 FCalendarTable->ShiftMonths(FShownMonth, step), *FCalendarTable)));
      widestYear = std::max(
          widestYear, canvas.TextWidth(GetCalendarYearText(
                          FCalendarTable->ShiftYears(FShownMonth, step), FCalendarTable.get())));
    }
    const int spare = FCalendarWidth - 2 * inset - margins.Left - margins.Right - widestMonth -
                      widestYear - 4 * (FColWidth - 2);
    FArrowRects[3] = lastArrow;
    const int x =
        FArrowRects[0].Right + widestMonth +
        (widestMonth + widestYear > 0 ? spare * widestMonth / (widestMonth + widestYear) : 0);
    FArrowRects[1] = {x, FArrowRects[0].Top, x + FColWidth - 2, FArrowRects[0].Bottom};
    FArrowRects[2] = FArrowRects[1].Moved(FColWidth - 2, 0);
    FMonthTextRect = {FArrowRects[0].Right, top, FArrowRects[1].Left, top + FHeaderHeight};
    FYearTextRect = {FArrowRects[2].Right, top, FArrowRects[3].Left, top + FHeaderHeight};
  } else {
    FArrowCount = 1;
    FArrowRects[1] = lastArrow;
    FArrowRects[2] = FArrowRects[3] = {};
    FMonthTextRect = {FArrowRects[0].Right, top, FArrowRects[1].Left, top + FHeaderHeight};
  }
  FMonthHeaderRect = {0, FMonthTextRect.Top, FKind == ckDate ? GetWidth() : FCalendarWidth,
                      FMonthTextRect.Bottom};
  FDayArea = {0, FMonthTextRect.Bottom + 1, FCalendarWidth,
              FMonthTextRect.Bottom + 1 + FDaysOfWeekHeight + kWeeksShown * FRowHeight + 1};

  TPoint origin = FKind == ckDateTime
                      ? TPoint{clockMargin, clockMargin + FDateTimeHeaderRect.Bottom}
                      : TPoint{0, 0};
  origin.X += FLeftOffset;
  for (int index = 0; index <= FArrowCount; ++index) FArrowRects[index].Offset(origin);
  FDayArea.Offset(origin);
  FMonthTextRect.Offset(origin);
  if (FArrowsForYear) FYearTextRect.Offset(origin);
  if (FKind == ckDateTime) FMonthHeaderRect.Offset(origin);
}

void TcxCustomCalendar::UpdateChildBounds() {
  if (!HandleAllocated()) return;
  const bool dateTime = FKind == ckDateTime;
  GetButton(btnClear)->SetVisible(FDateButtons.Contains(btnClear));
  GetButton(btnNow)->SetVisible(dateTime && FDateButtons.Contains(btnNow));
  GetButton(btnOk)->SetVisible(dateTime);
  GetButton(btnToday)->SetVisible(FDateButtons.Contains(btnToday));
  FClock->SetVisible(dateTime);
  FTimeEdit->SetVisible(dateTime);

  const int bw = FButtonWidth;
  if (!dateTime) {
    const int c = FDateButtons.Contains(btnClear) ? 1 : 0;
    const int t = FDateButtons.Contains(btnToday) ? 1 : 0;
    const int top = GetClientHeight() + FButtonsOffset - FButtonsHeight;
    const int width = GetWidth();
    GetButton(btnToday)->SetBounds((width - bw - bw * c) / (3 - (1 - c)), top, bw + 1,
                                   FButtonHeight);
    GetButton(btnClear)->SetBounds(width - bw - (width - bw * t - bw) / (3 - (1 - t)), top, bw + 1,
                                   FButtonHeight);
    return;
  }
  const int b = ButtonsBandSpacing();
  const int top = GetHeight() + b - FButtonsHeight + 1;
  const int spacing = ::MulDiv(FontSize(), 5, 4);
  const std::vector<TcxButton*> buttons = VisibleButtons();
  const int okLeft = GetWidth() - spacing - bw - 1;
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    int left = spacing + static_cast<int>(index) * (spacing + bw + 1);
    if (index + 1 == buttons.size())
      left = okLeft;
    else if (buttons.size() == 2)
      left = okLeft - spacing - bw - 1;
    buttons[index]->SetBounds(left, top, bw + 1, FButtonHeight);
  }
  const int clock = ClockSize();
  const int timeWidth = TimeEditWidth();
  FTimeEdit->SetBounds(
      GetWidth() - (GetClockMargins() + clock + 2 * b) / 2 - timeWidth / 2 - FLeftOffset,
      GetHeight() - FButtonsHeight - FTimeEdit->GetHeight() - b, timeWidth, FTimeEdit->GetHeight());
  FTimeEdit->SetSelStart(0);
  FClock->SetBounds(GetWidth() - GetClockMargins() - b - clock - FLeftOffset,
                    GetClockMargins() + FHeaderHeight + b, clock, clock);
}

// Painting

void TcxCustomCalendar::Paint() {
  TcxCanvas& canvas = GetCanvas();
  canvas.SetFont(GetFont());
  {
    ScopedClipRegion clip(canvas);
    if (FKind == ckDateTime) PaintDateTimeHeader(canvas);
    PaintHeader(canvas);
    PaintDays(canvas);
    if (FWeekNumbers) PaintWeekNumbers(canvas);
    canvas.ExcludeClipRect(FDayArea);
    if (FKind == ckDate && ButtonsShown()) {
      const int y = GetClientHeight() - FButtonsHeight - 1;
      canvas.ExcludeClipRect(
          {FSideWidth + FLeftOffset, y, FCalendarWidth - FSideWidth + FLeftOffset, y + 1});
    }
    if (FKind == ckDateTime) PaintButtonsBand(canvas);
    canvas.FillRectByColor(GetClientRect(), GetColor());
  }
  if (FKind == ckDateTime) PaintClockSeparator(canvas);
}

void TcxCustomCalendar::PaintDateTimeHeader(TcxCanvas& canvas) {
  TRect band = FDateTimeHeaderRect;
  const bool themed = IsThemed();
  if (themed) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totHeader), canvas.GetHandle(), kHeaderThemePart,
                          kHeaderThemeState, band);
  } else if (!IsOffice()) {
    if (FFlat) {
      canvas.FillRectByColor({band.Left, band.Bottom - 1, band.Right, band.Bottom}, clBtnText);
      band.Bottom -= 1;
    } else {
      canvas.DrawEdge(band, false, false);
      band.Inflate(-1, -1);
    }
  }
  if (!themed) canvas.FillRectByColor(band, HeaderColor());
  canvas.GetFont().SetColor(Painter().DefaultHeaderTextColor());
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(DateTimeToLocaleText(WithTime(FSelectedDate, GetTime())), band, kCentredFlags);
  canvas.GetBrush().SetStyle(bsSolid);
  canvas.ExcludeClipRect(FDateTimeHeaderRect);
}

void TcxCustomCalendar::PaintHeader(TcxCanvas& canvas) {
  const bool themed = IsThemed();
  const TColor headerColor = HeaderColor();
  if (themed) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totHeader), canvas.GetHandle(), kHeaderThemePart,
                          kHeaderThemeState, FMonthHeaderRect);
  } else {
    canvas.FillRectByColor(FMonthHeaderRect, headerColor);
  }
  PaintArrows(canvas);

  const auto drawText = [&](std::wstring_view text, TRect rect, bool hot) {
    rect.Top += Inset();
    rect.Bottom -= 1;
    canvas.GetFont().SetColor(hot ? GetHotLightColor() : Painter().DefaultHeaderTextColor());
    if (themed) {
      canvas.GetBrush().SetStyle(bsClear);
    } else {
      canvas.SetBrushColor(headerColor);
      canvas.FillRect(rect);
    }
    canvas.DrawText(text, rect, kCentredFlags);
    canvas.GetBrush().SetStyle(bsSolid);
  };
  if (FArrowsForYear) {
    drawText(GetCalendarMonthName(FShownMonth, *FCalendarTable), FMonthTextRect,
             FHotPart == chpMonth);
    drawText(GetCalendarYearText(FShownMonth, FCalendarTable.get()), FYearTextRect,
             FHotPart == chpYear);
  } else {
    drawText(GetCalendarMonthYearText(FShownMonth, FCalendarTable.get()), FMonthTextRect,
             FHotPart == chpMonth);
  }

  if (!themed) {
    if (FFlat && FKind == ckDateTime) {
      canvas.FrameRect(FMonthHeaderRect, IsOffice() ? GetColor() : clBtnShadow);
    } else if (FFlat && IsOffice()) {
      TRect frame = FMonthHeaderRect;
      frame.Top -= 2;
      frame.Bottom += 1;
      canvas.FrameRect(frame, GetColor(), 2);
    } else if (FFlat) {
      canvas.FillRectByColor({FMonthHeaderRect.Left, FMonthHeaderRect.Bottom - 1,
                              FMonthHeaderRect.Right, FMonthHeaderRect.Bottom},
                             clBtnText);
    } else {
      canvas.DrawEdge(FMonthHeaderRect, false, false);
    }
  }
  TRect excluded = FMonthHeaderRect;
  if (!themed && FFlat && FKind == ckDate && IsOffice()) excluded.Top = 0;
  canvas.ExcludeClipRect(excluded);
}

void TcxCustomCalendar::PaintArrows(TcxCanvas& canvas) {
  const bool themed = IsThemed();
  for (int index = 0; index <= FArrowCount; ++index) {
    TRect rect = FArrowRects[index];
    if (!themed) {
      canvas.FillRectByColor(rect, HeaderColor());
      if (FFlat && FKind == ckDate && !IsOffice()) rect.Top += 1;
    }
    rect.Bottom -= 1;
    const auto points =
        TcxCustomLookAndFeelPainter::CalculateArrowPoints(rect, index % 2 == 0 ? adLeft : adRight);
    canvas.SetBrushColor(clBtnText);
    canvas.GetPen().SetColor(clBtnText);
    canvas.Polygon(points);
    canvas.ExcludeClipRect(FArrowRects[index]);
  }
}

void TcxCustomCalendar::PaintDays(TcxCanvas& canvas) {
  const TRect area = FDayArea;
  const int weekColumn = WeekNumberColumnWidth();
  const int gridLeft = area.Left + weekColumn + FSideWidth;
  const int gridRight = area.Right - FSideWidth;
  const TRect weekdays(gridLeft, area.Top, gridRight, area.Top + FRowHeight - 1);
  canvas.FillRectByColor({area.Left, area.Top, gridLeft, area.Bottom}, GetColor());
  canvas.FillRectByColor({gridRight, area.Top, area.Right, area.Bottom}, GetColor());
  canvas.FillRectByColor(weekdays, GetColor());
  canvas.FillRectByColor({gridLeft, weekdays.Bottom, gridRight, weekdays.Bottom + 1}, clBtnShadow);
  canvas.FillRectByColor({gridLeft, weekdays.Bottom + 1, gridRight, weekdays.Bottom + 2}, clWindow);
  if (FKind == ckDate && ButtonsShown()) {
    const int y = GetClientHeight() - FButtonsHeight - 1;
    canvas.FillRectByColor(
        {FSideWidth + FLeftOffset, y, FCalendarWidth - FSideWidth + FLeftOffset, y + 1},
        clBtnShadow);
  }
  if (FWeekNumbers) {
    const int right = area.Left + FSideWidth + FWeekNumberWidth + 3;
    canvas.FillRectByColor({area.Left, area.Top, right, area.Bottom}, GetColor());
    canvas.FillRectByColor({right, weekdays.Bottom, right + 1, area.Bottom}, clBtnShadow);
  }

  // Weekday names, from the first day of the week.
  canvas.GetFont().SetColor(clBtnText);
  canvas.SetBrushColor(GetColor());
  const int firstDay = GetFormatController().WeekStartDay;
  for (int column = 0; column < kDaysPerWeek; ++column) {
    const int sunday0 = (firstDay + column) % kDaysPerWeek;
    const int monday1 = sunday0 == 0 ? 7 : sunday0;
    TRect cell = TRect::FromBounds(gridLeft + column * FColWidth, weekdays.Top, FColWidth,
                                   weekdays.Height());
    cell.Right -= kDayTextIndent;
    canvas.DrawText(GetWeekDayName(monday1, GetFont().GetCharset()), cell, kRightFlags);
  }

  // The days.
  const TDateTime today = Today();
  const TDateTime monthEnd = ShownMonthEnd();
  const int gridTop = area.Top + FDaysOfWeekHeight;
  for (int row = 0; row < kWeeksShown; ++row) {
    for (int column = 0; column < kDaysPerWeek; ++column) {
      TRect cell = TRect::FromBounds(gridLeft + column * FColWidth, gridTop + row * FRowHeight,
                                     FColWidth, FRowHeight);
      const TDateTime date = CellDate(column, row);
      const bool selected =
          date == ExtractDatePart(FSelectedDate) || (IsNull(FSelectedDate) && date == today);
      if (date == today) {
        canvas.FrameRect(cell, kTodayFrameColor);
        cell.Inflate(-1, -1);
      }
      const TColor background =
          selected ? Painter().DefaultDateNavigatorSelectionColor() : GetColor();
      TColor text = clWindowText;
      if (selected)
        text = Painter().DefaultDateNavigatorSelectionTextColor();
      else if (date < FShownMonth || date > monthEnd)
        text = clGrayText;
      canvas.FillRectByColor(cell, background);
      canvas.SetBrushColor(background);
      canvas.GetFont().SetColor(text);
      const std::wstring day = IsDateInSupportedRange(date) && FCalendarTable->AcceptsDate(date)
                                   ? DateToDayText(date)
                                   : std::wstring();
      TRect textRect = cell;
      textRect.Right -= kDayTextIndent - (date == today ? 1 : 0);
      canvas.DrawText(day, textRect, kRightFlags);
    }
  }
}

void TcxCustomCalendar::PaintWeekNumbers(TcxCanvas& canvas) {
  canvas.GetFont().SetSize(::MulDiv(FontSize(), 2, 3));
  canvas.GetFont().SetColor(clBtnText);
  canvas.SetBrushColor(GetColor());
  const TcxFormatController& formats = GetFormatController();
  const int gridTop = FDayArea.Top + FDaysOfWeekHeight;
  for (int row = 0; row < kWeeksShown; ++row) {
    const TDateTime date = CellDate(0, row);
    if (!IsDateInSupportedRange(date) || !FCalendarTable->AcceptsDate(date)) continue;
    const int week =
        FCalendarTable->WeekNumberOf(date, formats.WeekStartDay, formats.YearFirstWeekRule);
    const TRect rect = TRect::FromBounds(FDayArea.Left + FSideWidth, gridTop + row * FRowHeight,
                                         FWeekNumberWidth, FRowHeight);
    canvas.DrawText(std::to_wstring(week), rect, kRightFlags);
  }
  canvas.SetFont(GetFont());
}

void TcxCustomCalendar::PaintButtonsBand(TcxCanvas& canvas) {
  TRect band(0, GetHeight() - FButtonsHeight, GetWidth(), GetHeight());
  canvas.FillRectByColor({band.Left, band.Top, band.Right, band.Top + 1}, clBtnText);
  band.Top += 1;
  if (!FFlat) {
    canvas.DrawEdge(band, false, false);
    band.Inflate(-1, -1);
  }
  canvas.FillRectByColor(band, GetColor());
  canvas.ExcludeClipRect({0, GetHeight() - FButtonsHeight, GetWidth(), GetHeight()});
}

void TcxCustomCalendar::PaintClockSeparator(TcxCanvas& canvas) {
  const int x = FDayArea.Right + FColWidth / 2 + FLeftOffset;
  const int bottom = FTimeEdit->GetTop() + FTimeEdit->GetHeight();
  canvas.FillRectByColor({x, FDayArea.Top, x + 1, bottom}, clBtnShadow);
}

// Input

void TcxCustomCalendar::ButtonClick(TObject* sender) {
  const auto* button = dynamic_cast<TcxButton*>(sender);
  if (!button) return;
  TDateTime date = NullDate;
  switch (static_cast<TCalendarButton>(button->GetTag())) {
    case btnClear:
      date = NullDate;
      break;
    case btnNow:
      date = Now();
      break;
    case btnToday:
      date = WithTime(Today(), GetTime());
      break;
    case btnOk:
      date = IsNull(FSelectedDate) ? NullDate : WithTime(FSelectedDate, GetTime());
      break;
  }
  FClock->SetTime(IsNull(date) ? 0 : ExtractTimePart(date));
  FTimeEdit->SetTime(FClock->GetTime());
  SetSelectedDate(date);
  // The button is the sender on the stack; the owner's handler may free the calendar with it.
  const KeepAlive pin(this);
  DoDateChosen();
  if (!pin.IsFreed()) FinishInput(this, kAcceptedReason);
}

void TcxCustomCalendar::DoDateChosen() { OnDateChosen(this); }

void TcxCustomCalendar::FinishInput(TObject* sender, int reason) {
  FArrowTimer->SetEnabled(false);
  FMonthList->StopScrolling();
  if (IsMonthListShown()) FMonthList->ClosePopup();
}

bool TcxCustomCalendar::IsMonthListShown() const {
  return FMonthList && IsPopupWindowShown(FMonthList.get());
}

bool TcxCustomCalendar::IsArrowTimerRunning() const { return FArrowTimer->GetEnabled(); }

void TcxCustomCalendar::StepByArrow(int index) {
  switch (index) {
    case 0:
      SetShownMonth(FCalendarTable->ShiftMonths(FShownMonth, -1));
      break;
    case 1:
      SetShownMonth(FCalendarTable->ShiftMonths(FShownMonth, 1));
      break;
    case 2:
      SetShownMonth(FCalendarTable->ShiftYears(FShownMonth, -1));
      break;
    case 3:
      SetShownMonth(FCalendarTable->ShiftYears(FShownMonth, 1));
      break;
  }
}

void TcxCustomCalendar::ArrowTimer(TObject*) {
  const TPoint point = ScreenToClient(Mouse().GetCursorPos());
  for (int index = 0; index <= FArrowCount; ++index) {
    if (FArrowRects[index].Contains(point)) {
      StepByArrow(index);
      return;
    }
  }
}

void TcxCustomCalendar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (pin.IsFreed()) return;
  UpdateHotArea();
  if (button != mbLeft) return;
  const TPoint point{x, y};
  const TDateTime date = DateAtPoint(point);
  if (!IsNull(date)) {
    ChangeSelectedDate(false, date);
    return;
  }
  for (int index = 0; index <= FArrowCount; ++index) {
    if (FArrowRects[index].Contains(point)) {
      StepByArrow(index);
      FArrowTimer->SetEnabled(true);
      return;
    }
  }
  TRect monthText = FMonthTextRect;
  monthText.Top += Inset();
  monthText.Bottom -= 1;
  if (monthText.Contains(point)) FMonthList->Popup(this);
}

void TcxCustomCalendar::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (pin.IsFreed()) return;
  UpdateHotArea();
  if (HandleAllocated()) cxStartMouseTracking(this, GetClientRect(), this);
  if (IsArrowTimerRunning() || !shift.Contains(ssLeft)) return;
  const TDateTime date = DateAtPoint({x, y});
  if (!IsNull(date)) ChangeSelectedDate(false, date);
}

void TcxCustomCalendar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseUp(button, shift, x, y);
  if (pin.IsFreed()) return;
  UpdateHotArea();
  if (IsArrowTimerRunning()) {
    FArrowTimer->SetEnabled(false);
    return;
  }
  const TPoint point{x, y};
  if (FKind == ckDate) {
    if (GetClientRect().Contains(point) && !FMonthTextRect.Contains(point) &&
        !FYearTextRect.Contains(point)) {
      if (!IsNull(DateAtPoint(point))) DoDateChosen();
      if (!pin.IsFreed()) FinishInput(this, kAcceptedReason);
    }
  } else if (!IsNull(FSelectedDate)) {
    SetShownMonth(ExtractDatePart(FSelectedDate));
  }
}

void TcxCustomCalendar::DblClick() {
  const KeepAlive pin(this);
  Inherited::DblClick();
  if (pin.IsFreed() || FKind != ckDateTime) return;
  const TDateTime date = DateAtPoint(ScreenToClient(Mouse().GetCursorPos()));
  if (IsNull(date)) return;
  SetSelectedDate(date);
  DoDateChosen();
  if (!pin.IsFreed()) FinishInput(this, kAcceptedReason);
}

bool TcxCustomCalendar::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  const KeepAlive pin(this);
  if (Inherited::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  if (pin.IsFreed() || IsMonthListShown()) return false;
  const TPoint point = ScreenToClient(mousePos);
  const bool inYear = FArrowsForYear && FYearTextRect.Contains(point);
  if (!inYear && !FMonthTextRect.Contains(point)) return false;
  // Upwards is the month or year before.
  StepByArrow(2 * (inYear ? 1 : 0) + (wheelDelta < 0 ? 1 : 0));
  return true;
}

void TcxCustomCalendar::UpdateHotArea() {
  if (IsMonthListShown() || GetCaptureControl() != nullptr || !HandleAllocated()) {
    SetHotPart(chpNone);
    return;
  }
  const TPoint point = ScreenToClient(Mouse().GetCursorPos());
  if (FMonthTextRect.Contains(point))
    SetHotPart(chpMonth);
  else if (FArrowsForYear && FYearTextRect.Contains(point))
    SetHotPart(chpYear);
  else
    SetHotPart(chpNone);
}

void TcxCustomCalendar::SetHotPart(TcxCalendarHotPart value) {
  if (value == FHotPart) return;
  const auto textRect = [this](TcxCalendarHotPart part) {
    return part == chpMonth ? FMonthTextRect : part == chpYear ? FYearTextRect : TRect();
  };
  if (HandleAllocated()) InvalidateRect(textRect(FHotPart), false);
  FHotPart = value;
  if (HandleAllocated()) InvalidateRect(textRect(FHotPart), false);
}

void TcxCustomCalendar::MouseEnter(TControl* control) {
  const KeepAlive pin(this);
  Inherited::MouseEnter(control);
  if (pin.IsFreed()) return;
  UpdateHotArea();
  if (HandleAllocated()) cxStartMouseTracking(this, GetClientRect(), this);
}

void TcxCustomCalendar::MouseLeave(TControl* control) {
  const KeepAlive pin(this);
  Inherited::MouseLeave(control);
  if (pin.IsFreed()) return;
  UpdateHotArea();
  cxStopMouseTracking(this);
}

void TcxCustomCalendar::MouseTrackingLeave() {
  UpdateHotArea();
  cxStopMouseTracking(this);
}

void TcxCustomCalendar::SelectByKey(TDateTime date) { SetSelectedDate(date); }

void TcxCustomCalendar::KeyDown(WORD& key, TShiftState shift) {
  const TDateTime selected = FSelectedDate;
  if (!IsNull(selected)) {
    const int position = GetDayOfWeekIndex(selected);
    switch (key) {
      case VK_PRIOR:
        SelectByKey(FCalendarTable->ShiftMonths(selected, -1));
        break;
      case VK_NEXT:
        SelectByKey(FCalendarTable->ShiftMonths(selected, 1));
        break;
      case VK_END:
        if (ExactlyCtrl(shift)) {
          CalendarDateTime date = FCalendarTable->Decompose(selected);
          date.Day = FCalendarTable->MonthLength(date.Year, date.Month, date.Era);
          SelectByKey(FCalendarTable->Compose(date));
        } else {
          SelectByKey(FCalendarTable->ShiftDays(selected, 6 - position));
        }
        break;
      case VK_HOME:
        if (ExactlyCtrl(shift)) {
          CalendarDateTime date = FCalendarTable->Decompose(selected);
          date.Day = 1;
          SelectByKey(FCalendarTable->Compose(date));
        } else {
          SelectByKey(FCalendarTable->ShiftDays(selected, -position));
        }
        break;
      case VK_LEFT:
        SelectByKey(FCalendarTable->ShiftDays(selected, -1));
        break;
      case VK_RIGHT:
        SelectByKey(FCalendarTable->ShiftDays(selected, 1));
        break;
      case VK_UP:
        if (!ExactlyAlt(shift)) SelectByKey(FCalendarTable->ShiftDays(selected, -kDaysPerWeek));
        break;
      case VK_DOWN:
        if (!ExactlyAlt(shift)) SelectByKey(FCalendarTable->ShiftDays(selected, kDaysPerWeek));
        break;
    }
  }
  Inherited::KeyDown(key, shift);
}

}  // namespace trovana::ui
