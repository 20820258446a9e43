#pragma once

#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

// A control that shows a position between two limits.
class TRangeControl : public TNativeControl {
  TROVANA_CLASS(TRangeControl, TNativeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  // A limit that passes the other takes it along, and the position stays between the two.
  int GetMin() const { return FMin; }
  void SetMin(int value) { SetParams(FPosition, value, std::max(value, FMax)); }
  int GetMax() const { return FMax; }
  void SetMax(int value) { SetParams(FPosition, std::min(FMin, value), value); }
  int GetPosition() const { return FPosition; }
  void SetPosition(int value) { SetParams(value, FMin, FMax); }
  // Raises EInvalidOperation when the limits are the wrong way round.
  void SetParams(int position, int min, int max);

  // The position has changed, by the user or by the program.
  TNotifyEvent OnChange;

 protected:
  virtual void ApplyRange() = 0;
  virtual void ApplyPosition() = 0;

  // Sets an orientation, and exchanges width and height unless the form is loading.
  template <class Orientation>
  void Turn(Orientation& field, Orientation value) {
    if (field == value) return;
    if (!IsLoading()) SetBounds(GetLeft(), GetTop(), GetHeight(), GetWidth());
    SetAndRecreate(field, value);
  }

  // TWinControl
  void CreateWnd() override;

 private:
  static constexpr int kDefaultMax = 100;

  int FMin = 0;
  int FMax = kDefaultMax;
  int FPosition = 0;
};

}  // namespace trovana
