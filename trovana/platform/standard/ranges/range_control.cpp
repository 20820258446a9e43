#include "trovana/platform/standard/ranges/range_control.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TRangeControl)

void TRangeControl::Publish(PropertyTable<Self>& table) {
  table.Expose("Align");
  ExposeWinControlBasics(table);
  table.Add("Min", &Self::GetMin, &Self::SetMin).Default(0);
  table.Add("Max", &Self::GetMax, &Self::SetMax).Default(kDefaultMax);
  table.Add("Position", &Self::GetPosition, &Self::SetPosition).Default(0);
  table.Add("OnChange", &Self::OnChange);
}

void TRangeControl::SetParams(int position, int min, int max) {
  if (max < min) throw EInvalidOperation(L"The maximum must not be less than the minimum");
  position = std::clamp(position, min, max);
  const bool resized = min != FMin || max != FMax;
  const bool moved = position != FPosition;
  FMin = min;
  FMax = max;
  FPosition = position;
  // Showing the position may raise a handler of another control, which may free this one.
  const Link alive(this);
  if (HandleAllocated() && resized) ApplyRange();
  if (HandleAllocated() && (resized || moved)) ApplyPosition();
  if (alive && moved && !IsLoading()) OnChange(this);
}

void TRangeControl::CreateWnd() {
  Inherited::CreateWnd();
  ApplyRange();
  ApplyPosition();
}

}  // namespace trovana
