// The tab control of a details site: a tab for each child level that is offered.
#pragma once

#include <string>

#include "trovana/ui/pagecontrol/control/tab_control.h"

namespace trovana::ui {

class TcxCustomGridDetailsSiteTabsViewInfo;
class TcxCustomGridHitTest;
class TcxGridDetailsSiteTabHitTest;
class TcxGridLevel;

// Each tab carries its level as its object. The control never takes the focus; it hands the mouse,
// drags and an unused wheel on to the window it stands in, and leaves accelerators to the grid.
//
// Choosing a tab lays the grid out anew, which frees this control: nothing runs on it afterwards.
class TcxGridLevelTabControl : public TcxTabControl {
  TROVANA_CLASS(TcxGridLevelTabControl, TcxTabControl)

 public:
  virtual void Create(TcxCustomGridDetailsSiteTabsViewInfo* tabsViewInfo);

  TcxCustomGridDetailsSiteTabsViewInfo* GetTabsViewInfo() const { return FTabsViewInfo; }
  bool GetShowAccelChars() const { return FShowAccelChars; }
  void SetShowAccelChars(bool value);
  virtual std::wstring GetTabCaption(const TcxGridLevel& level) const;
  TcxGridLevel* GetTabLevel(int tabIndex) const;
  int IndexOfLevel(const TcxGridLevel* level) const;
  void AddLevelTab(TcxGridLevel* level);
  // Without raising the change event.
  void SelectTabQuietly(int tabIndex);

  // The tab under a point of this control; null where there is none.
  virtual TcxGridDetailsSiteTabHitTest* GetHitTest(TPoint point);
  // An accelerator that the grid passes on; with it the view keeps the focus that it had.
  bool ProcessDialogChar(wchar_t key);

  // TcxCustomTabControl
  void PrepareTabCanvasFont(TcxTab* tab, TcxCanvas& canvas) override;

  // TControl
  void Dispatch(TMessage& message) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;

  // TComponent
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  virtual ClassRef<TcxGridDetailsSiteTabHitTest> GetHitTestClass() const;

  // TcxCustomTabControl
  void DoChange() override;
  void ProcessMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void ProcessMouseMove(TShiftState shift, int x, int y) override;
  void ProcessMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TcxControl* GetParentControl() const;
  TPoint ToParent(int x, int y) const { return {x + GetLeft(), y + GetTop()}; }

  // Cleared when the grid frees the strip, which may be before this control goes: a drawing
  // handler that frees the grid while the tabs paint puts off only the control's own Free.
  Link<TcxCustomGridDetailsSiteTabsViewInfo> FTabsViewInfo;
  bool FShowAccelChars = true;
  bool FFocusViewOnChange = false;
};

}  // namespace trovana::ui
