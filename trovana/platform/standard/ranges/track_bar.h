#pragma once

#include "trovana/platform/standard/ranges/range_control.h"

namespace trovana {

TROVANA_ENUM(TTrackBarOrientation, trHorizontal, trVertical);
TROVANA_ENUM(TTickMark, tmBottomRight, tmTopLeft, tmBoth);

// A slider.
class TTrackBar : public TRangeControl {
  TROVANA_CLASS(TTrackBar, TRangeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TTrackBarOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation value) { Turn(FOrientation, value); }
  TTickMark GetTickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMark value) { SetAndRecreate(FTickMarks, value); }
  // The distance from tick to tick, which is also the step of the page keys.
  int GetFrequency() const { return FFrequency; }
  void SetFrequency(int value);

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void ApplyRange() override;
  void ApplyPosition() override;
  void CreateParams(TCreateParams& params) override;

 private:
  int FFrequency = 1;
  TTrackBarOrientation FOrientation = trHorizontal;
  TTickMark FTickMarks = tmBottomRight;
};

}  // namespace trovana
