#pragma once

#include "trovana/platform/core/values/date_time.h"
#include "trovana/ui/foundation/controls/control.h"

namespace trovana::ui {

// An analogue clock face that shows a time of day in the control's look.
class TcxClock : public TcxControl {
  TROVANA_CLASS(TcxClock, TcxControl)

 public:
  void Create(TComponent* owner) override;

  // Only the fraction of the day is kept.
  TDateTime GetTime() const { return FTime; }
  void SetTime(TDateTime value);
  // Kept for form data; the face does not use it.
  TColor GetMinuteDotColor() const { return FMinuteDotColor; }
  void SetMinuteDotColor(TColor value);

 protected:
  // TCustomControl
  void Paint() override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TDateTime FTime = 0;
  TColor FMinuteDotColor = clWindow;
};

}  // namespace trovana::ui
