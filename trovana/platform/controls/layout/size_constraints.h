#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/persistent.h"

namespace trovana {

// The least and greatest size of a control; 0 sets no limit.
class TSizeConstraints : public TPersistent {
  TROVANA_CLASS(TSizeConstraints, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  int GetMinWidth() const { return FMinWidth; }
  void SetMinWidth(int value) { SetLowerLimit(FMinWidth, FMaxWidth, value); }
  int GetMinHeight() const { return FMinHeight; }
  void SetMinHeight(int value) { SetLowerLimit(FMinHeight, FMaxHeight, value); }
  int GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int value) { SetUpperLimit(FMinWidth, FMaxWidth, value); }
  int GetMaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int value) { SetUpperLimit(FMinHeight, FMaxHeight, value); }

  void Constrain(int& width, int& height) const;
  // Multiplies every limit without reporting a change.
  void Scale(int multiplier, int divisor);

  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChange;

 private:
  void SetLowerLimit(int& lower, int& upper, int value);
  void SetUpperLimit(int& lower, int& upper, int value);

  int FMinWidth = 0;
  int FMinHeight = 0;
  int FMaxWidth = 0;
  int FMaxHeight = 0;
};

}  // namespace trovana
