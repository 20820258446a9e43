#pragma once

#include <array>
#include <memory>

#include "trovana/ui/editors-extra/time/time_edit_properties.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/formats/calendar_table.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/controls/mouse_tracking.h"

namespace trovana::ui {

class TcxClock;
class TcxMonthListBox;
class TcxTimeEdit;
class TcxTimer;

TROVANA_ENUM(TcxCalendarKind, ckDate, ckDateTime);
// The buttons of a calendar, in the order of their tags.
TROVANA_ENUM(TCalendarButton, btnClear, btnNow, btnToday, btnOk);
using TDateButtons = Set<TCalendarButton>;
// Which header text the mouse is over.
TROVANA_ENUM(TcxCalendarHotPart, chpNone, chpMonth, chpYear);

// A month calendar: a header with the month and year between arrows, the weekday names, six weeks
// of days, optional week numbers and a band of buttons. The date-time kind adds a band with the
// full date and time, and a clock. All counting goes through the locale's calendar table.
//
// A click on a day chooses it and fires OnDateChosen; pressing the mouse on the month text opens a
// list of months. The owner sets everything: nothing of its own is published.
class TcxCustomCalendar : public TcxControl, public IcxMouseTrackingCaller {
  TROVANA_CLASS(TcxCustomCalendar, TcxControl)

 public:
  static constexpr int kArrowRepeatInterval = 200;
  // The roles of the buttons, which are also their tags.
  static constexpr int kButtonCount = 4;

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Settings.
  bool GetArrowsForYear() const { return FArrowsForYear; }
  void SetArrowsForYear(bool value);
  TDateButtons GetDateButtons() const { return FDateButtons; }
  void SetDateButtons(TDateButtons value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);
  TcxCalendarKind GetKind() const { return FKind; }
  void SetKind(TcxCalendarKind value);
  bool GetWeekNumbers() const { return FWeekNumbers; }
  void SetWeekNumbers(bool value);
  bool GetYearsInMonthList() const { return FYearsInMonthList; }
  void SetYearsInMonthList(bool value) { FYearsInMonthList = value; }

  // The dates. A date outside the supported range is ignored; NullDate selects nothing.
  TDateTime GetShownMonth() const { return FShownMonth; }
  virtual void SetShownMonth(TDateTime value);
  TDateTime GetSelectedDate() const { return FSelectedDate; }
  virtual void SetSelectedDate(TDateTime value);
  // The time of the date-time kind, as its time editor and clock show it.
  TDateTime GetTime() const;
  void SetTime(TDateTime value);
  TcxTimeEditTimeFormat GetTimeFormat() const;
  void SetTimeFormat(TcxTimeEditTimeFormat value);
  bool GetUse24HourFormat() const;
  void SetUse24HourFormat(bool value);
  const TcxCustomCalendarTable& GetCalendarTable() const { return *FCalendarTable; }

  // The six weeks.
  TDateTime CellDate(int column, int row) const;
  virtual TDateTime FirstCellDate() const;
  virtual TDateTime LastCellDate() const;
  virtual TDateTime ShownMonthEnd() const;
  // NullDate unless the client point is on a day.
  virtual TDateTime DateAtPoint(TPoint point) const;

  // Metrics, after RecalculateMetrics.
  int GetColWidth() const { return FColWidth; }
  int GetRowHeight() const { return FRowHeight; }
  int GetHeaderHeight() const { return FHeaderHeight; }
  int GetSideWidth() const { return FSideWidth; }
  const TRect& GetMonthTextRect() const { return FMonthTextRect; }
  const TRect& GetYearTextRect() const { return FYearTextRect; }
  const TRect& GetArrowRect(int index) const { return FArrowRects[index]; }
  int GetArrowCount() const { return FArrowCount + 1; }
  const TRect& GetDayArea() const { return FDayArea; }
  TcxCalendarHotPart GetHotPart() const { return FHotPart; }
  TcxButton* GetButton(TCalendarButton role) const { return FButtons[Ord(role)]; }
  TcxClock* GetClock() const { return FClock; }
  TcxTimeEdit* GetTimeEdit() const { return FTimeEdit; }
  TcxMonthListBox* GetMonthList() const { return FMonthList.get(); }
  bool IsMonthListShown() const;
  bool IsArrowTimerRunning() const;

  // The look of the buttons and the clock, which the calendar paints with too.
  void FollowLookAndFeel(TcxLookAndFeel* master);

  virtual void RecalculateMetrics();
  virtual void MeasureSize(int& width, int& height);
  void AdjustSize() override;
  virtual void UpdateHotArea();
  // Ends what the mouse started; `reason` is the editors' close reason.
  virtual void FinishInput(TObject* sender, int reason);
  void DoDateChosen();

  // TControl
  bool CanResize(int& width, int& height) override;

  // IcxMouseTrackingCaller
  void MouseTrackingLeave() override;

  TNotifyEvent OnDateChosen;

 protected:
  virtual int GetClockOffset() const;
  virtual int GetClockMargins() const;
  void ChangeSelectedDate(bool scroll, TDateTime value);
  void StepByArrow(int index);
  void SetHotPart(TcxCalendarHotPart value);
  void InvalidateDayRows();

  // TcxControl
  void InitControl() override;
  void DoUpdateInternalControls() override;
  void FontChanged() override;
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;
  bool HasBackground() const override;
  void MouseEnter(TControl* control) override;
  void MouseLeave(TControl* control) override;

  // TCustomControl
  void Paint() override;

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void DblClick() override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  // Margins of the month header inside the control.
  TRect HeaderMargins() const;
  bool IsOffice() const;
  bool IsThemed() const;
  const TcxCustomLookAndFeelPainter& Painter() const;
  TColor HeaderColor() const;
  int FontSize() const;
  int Inset() const;
  int WeekNumberColumnWidth() const;
  int ButtonsBandSpacing() const;
  int ClockSize() const;
  int TimeEditWidth() const;
  void TimeChanged(TObject* sender);
  bool ButtonsShown() const;
  std::vector<TcxButton*> VisibleButtons() const;
  int ButtonsWidth() const;
  int CalculateButtonWidth() const;
  void CalculateLayout();
  void UpdateChildBounds();
  void UpdateTabStops();
  void UpdateButtonCaptions();
  void CreateButtons();
  TDateTime WithTime(TDateTime date, TDateTime time) const;
  void SelectByKey(TDateTime date);

  void PaintDateTimeHeader(TcxCanvas& canvas);
  void PaintHeader(TcxCanvas& canvas);
  void PaintArrows(TcxCanvas& canvas);
  void PaintDays(TcxCanvas& canvas);
  void PaintWeekNumbers(TcxCanvas& canvas);
  void PaintButtonsBand(TcxCanvas& canvas);
  void PaintClockSeparator(TcxCanvas& canvas);

  void ButtonClick(TObject* sender);
  void ArrowTimer(TObject* sender);

  // Settings.
  bool FArrowsForYear = true;
  TDateButtons FDateButtons{btnClear, btnToday};
  bool FFlat = true;
  TcxCalendarKind FKind = ckDate;
  bool FWeekNumbers = false;
  bool FYearsInMonthList = true;

  TDateTime FShownMonth = 0;
  TDateTime FSelectedDate = 0;
  std::unique_ptr<TcxCustomCalendarTable> FCalendarTable;
  TcxCalendarHotPart FHotPart = chpNone;

  // Metrics.
  int FColWidth = 0;
  int FSideWidth = 0;
  int FRowHeight = 0;
  int FHeaderHeight = 0;
  int FDaysOfWeekHeight = 0;
  int FWeekNumberWidth = 0;
  int FButtonWidth = 0;
  int FButtonHeight = 0;
  int FButtonsOffset = 0;
  int FButtonsHeight = 0;
  int FCalendarWidth = 0;
  int FLeftOffset = 0;

  // Layout, in client coordinates.
  std::array<TRect, 4> FArrowRects;
  TRect FDayArea;
  TRect FDateTimeHeaderRect;
  TRect FMonthHeaderRect;
  TRect FMonthTextRect;
  TRect FYearTextRect;
  int FArrowCount = 3;

  Owned<TcxTimer> FArrowTimer;
  Owned<TcxMonthListBox> FMonthList;
  // Owned as components.
  std::array<TcxButton*, kButtonCount> FButtons{};
  TcxClock* FClock = nullptr;
  TcxTimeEdit* FTimeEdit = nullptr;
};

}  // namespace trovana::ui
