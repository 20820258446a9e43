#pragma once

#include "trovana/ui/pagecontrol/control/tab_control.h"

namespace trovana::ui {

// A painter's read-only view of its control, whose getters it reaches through `->`.
class TcxPCPainterParentInfo {
 public:
  explicit TcxPCPainterParentInfo(const TcxCustomTabControl* control = nullptr)
      : FControl(control) {}

  const TcxCustomTabControl* operator->() const { return FControl; }

  TRect GetBounds() const { return {0, 0, FControl->GetWidth(), FControl->GetHeight()}; }
  TcxTab& GetTab(int visibleIndex) const { return FControl->GetVisibleTabs().GetTab(visibleIndex); }
  TWinControl* GetPage(int visibleIndex) const {
    return FControl->GetPageOfTab(GetTab(visibleIndex).GetIndex());
  }
  bool IsTextVertical() const { return TabTextIsVertical(*FControl); }
  bool ShowsRows() const { return !FControl->GetHideTabs() && FControl->GetRowCount() > 0; }
  // Whether some rows lie across the page from TabPosition.
  bool HasOppositeRows() const {
    const int allNear = IsNearSide(FControl->GetTabPosition()) ? FControl->GetRowCount() : 0;
    return FControl->GetNearRowCount() != allNear;
  }
  // Whether the navigator is at the right, or bottom, end of the row.
  bool IsNavigatorAtEnd() const {
    const TcxPCNavigatorPosition position = FControl->GetNavigatorPosition();
    return position == npRightBottom ||
           position == (FControl->HasVerticalRows() ? npLeftBottom : npRightTop);
  }

 private:
  const TcxCustomTabControl* FControl;
};

}  // namespace trovana::ui
