#pragma once

#include "trovana/ui/editors/container/custom_popup_window.h"
#include "trovana/ui/editors/formats/calendar_table.h"

namespace trovana::ui {

class TcxCustomCalendar;
class TcxTimer;

// The list of months that opens over a calendar's month text.
//
// In the scrolling mode it shows seven months with their years around the shown one; the user
// drags over it with the button held, holding the mouse above or below scrolls, and releasing
// picks the line under the mouse. In the plain mode it lists the months of the shown year and is
// clicked like a menu.
class TcxMonthListBox : public TcxCustomPopupWindow {
  TROVANA_CLASS(TcxMonthListBox, TcxCustomPopupWindow)

 public:
  static constexpr int kScrollingLineCount = 7;
  static constexpr int kInitialScrollInterval = 200;

  void Create(TWinControl* ownerControl) override;
  void Destroy() override;

  void Popup(TcxCustomCalendar* calendar);
  void StopScrolling();
  bool IsScrollingMode() const;

  int GetLineCount() const { return FLineCount; }
  int GetLineHeight() const { return FLineHeight; }
  int GetHotLine() const { return FHotLine; }
  int GetTopOffset() const { return FTopOffset; }
  // NullDate with no hot line.
  TDateTime GetHotLineDate() const;
  // Empty for a month of a year that the calendar table does not support.
  std::wstring LineText(int line) const;
  // The interval of the scroll timer; 0 while it is stopped.
  int GetScrollInterval() const;
  // One step of the scroll timer.
  void ScrollTimer(TObject* sender);

  // TcxCustomPopupWindow
  void ClosePopup() override;
  TPoint CalculatePosition() override;

 protected:
  // TcxCustomPopupWindow
  void DoShowed() override;

  // TCustomForm
  void Paint() override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;

  // TControl
  void Click() override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TcxCustomCalendar& Calendar() const;
  void UpdateSize();
  void SetHotLine(int value);
  void InvalidateLine(int line);
  void SetTopOffset(int value);

  Owned<TcxTimer> FScrollTimer;
  CalendarDateTime FBaseDate;
  int FTopOffset = 0;
  int FLineCount = 0;
  int FLineHeight = 1;
  int FHotLine = -1;
  int FScrollDirection = 1;
  TPoint FPosition;
};

}  // namespace trovana::ui
