#pragma once

#include "trovana/platform/standard/ranges/range_control.h"

namespace trovana {

TROVANA_ENUM(TProgressBarOrientation, pbHorizontal, pbVertical);

// Shows how far a job has got.
class TProgressBar : public TRangeControl {
  TROVANA_CLASS(TProgressBar, TRangeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TProgressBarOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TProgressBarOrientation value) { Turn(FOrientation, value); }
  // One bar in place of blocks, where no theme decides it.
  bool GetSmooth() const { return FSmooth; }
  void SetSmooth(bool value) { SetAndRecreate(FSmooth, value); }

 protected:
  void ApplyRange() override;
  void ApplyPosition() override;
  void CreateParams(TCreateParams& params) override;

 private:
  TProgressBarOrientation FOrientation = pbHorizontal;
  bool FSmooth = false;
};

}  // namespace trovana
