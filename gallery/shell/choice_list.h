#pragma once

#include <string>
#include <vector>

#include "trovana/platform/controls/custom_control.h"

namespace trovana::gallery {

// A heading over a column of names, one of which is chosen by mouse or arrow keys.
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

 private:
  // Row -1 is the heading.
  TRect RowBounds(int row) const;
  void PaintRow(int row, std::wstring_view text, TColor textColor, TColor background);

  std::vector<std::wstring> FNames;
  int FChoice = -1;
};

}  // namespace trovana::gallery
