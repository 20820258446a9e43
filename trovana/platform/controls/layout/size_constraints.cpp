#include "trovana/platform/controls/layout/size_constraints.h"

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

int Limit(int value, int lower, int upper) {
  if (upper > 0) value = std::min(value, upper);
  return lower > 0 ? std::max(value, lower) : value;
}

}  // namespace

TROVANA_DEFINE_CLASS(TSizeConstraints)

void TSizeConstraints::Publish(PropertyTable<Self>& table) {
  table.Add("MaxHeight", &Self::GetMaxHeight, &Self::SetMaxHeight).Default(0);
  table.Add("MaxWidth", &Self::GetMaxWidth, &Self::SetMaxWidth).Default(0);
  table.Add("MinHeight", &Self::GetMinHeight, &Self::SetMinHeight).Default(0);
  table.Add("MinWidth", &Self::GetMinWidth, &Self::SetMinWidth).Default(0);
}

void TSizeConstraints::SetLowerLimit(int& lower, int& upper, int value) {
  value = std::max(value, 0);
  if (std::exchange(lower, value) == value) return;
  if (upper > 0) upper = std::max(upper, value);
  OnChange(this);
}

void TSizeConstraints::SetUpperLimit(int& lower, int& upper, int value) {
  value = std::max(value, 0);
  if (std::exchange(upper, value) == value) return;
  if (value > 0) lower = std::min(lower, value);
  OnChange(this);
}

void TSizeConstraints::Constrain(int& width, int& height) const {
  width = Limit(width, FMinWidth, FMaxWidth);
  height = Limit(height, FMinHeight, FMaxHeight);
}

void TSizeConstraints::Scale(int multiplier, int divisor) {
  for (int* limit : {&FMinWidth, &FMinHeight, &FMaxWidth, &FMaxHeight}) {
    *limit = ::MulDiv(*limit, multiplier, divisor);
  }
}

void TSizeConstraints::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TSizeConstraints*>(source);
  if (!other) return Inherited::Assign(source);
  FMinWidth = other->FMinWidth;
  FMinHeight = other->FMinHeight;
  FMaxWidth = other->FMaxWidth;
  FMaxHeight = other->FMaxHeight;
  OnChange(this);
}

}  // namespace trovana
