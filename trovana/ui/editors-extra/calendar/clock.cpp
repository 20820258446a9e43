#include "trovana/ui/editors-extra/calendar/clock.h"

#include <cmath>

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxClock)

void TcxClock::Publish(PropertyTable<Self>& table) {
  table.Expose("Color").Default(clWindow);
  table.Add("MinuteDotColor", &Self::GetMinuteDotColor, &Self::SetMinuteDotColor).Default(clWindow);
  table.Add("Time", &Self::GetTime, &Self::SetTime).Default(0.0);
}

void TcxClock::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetColor(clWindow);
  SetControlStyle(GetControlStyle() + csOpaque);
}

void TcxClock::SetTime(TDateTime value) {
  const TDateTime time = value - std::floor(value);
  if (time == FTime) return;
  FTime = time;
  Invalidate();
}

void TcxClock::SetMinuteDotColor(TColor value) {
  if (value == FMinuteDotColor) return;
  FMinuteDotColor = value;
  Invalidate();
}

void TcxClock::Paint() {
  LookAndFeelPainter().PaintClockFace(GetCanvas(), GetClientRect(), FTime, GetColor());
}

}  // namespace trovana::ui
