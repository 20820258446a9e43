#pragma once

#include <string>
#include <vector>

#include "trovana/platform/controls/custom_control.h"

namespace trovana::gallery {

// A heading over a column of names, one of which is chosen by mouse or arrow keys. When the names
// don't fit, a scroll bar shows that there are more, and the column scrolls by it or by the wheel
// and keeps the chosen name in view.
class TChoiceList : public TCustomControl {
  TROVANA_CLASS(TChoiceList, TCustomControl)

 public:
  // Also sets the height that the names need.
  void SetNames(std::vector<std::wstring> names);

  int GetChoice() const { return FChoice; }
  void SetChoice(int index);

  // TControl
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  void Resize() override;
  void CreateWnd() override;

 private:
  // Row -1 is the heading, which stays in place while the names scroll.
  TRect RowBounds(int row) const;
  int FittingRows() const;
  int VisibleRows() const;
  void KeepChoiceInView();
  void ScrollTo(int topRow);
  void Scrolled(WORD request);
  void UpdateScrollBar();
  void PaintRow(int row, std::wstring_view text, TColor textColor, TColor background);

  std::vector<std::wstring> FNames;
  int FChoice = -1;
  int FTopRow = 0;
};

}  // namespace trovana::gallery
