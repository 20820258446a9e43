#pragma once

#include "trovana/platform/standard/ranges/range_control.h"

namespace trovana {

TROVANA_ENUM(TUDOrientation, udHorizontal, udVertical);

// A pair of arrows that step a number, which an associated edit box may show.
class TUpDown : public TRangeControl {
  TROVANA_CLASS(TUpDown, TRangeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // The control whose text is the position, and whose Up and Down keys step it.
  TWinControl* GetAssociate() const { return FAssociate; }
  void SetAssociate(TWinControl* value);
  int GetIncrement() const { return FIncrement; }
  void SetIncrement(int value) { FIncrement = value; }
  // Whether a step past one limit leads to the other.
  bool GetWrap() const { return FWrap; }
  void SetWrap(bool value) { FWrap = value; }
  TUDOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TUDOrientation value) { Turn(FOrientation, value); }

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void ApplyRange() override;
  void ApplyPosition() override;
  void CreateParams(TCreateParams& params) override;

 private:
  void Step(int direction);
  void ReadAssociate();
  bool ShowInAssociate(int position);
  bool TakesAssociateMessage(const TMessage& message);

  Link<TWinControl> FAssociate;
  // The hook on the associate works while this lives.
  std::shared_ptr<TUpDown*> FAssociation;
  int FIncrement = 1;
  TUDOrientation FOrientation = udVertical;
  bool FWrap = false;
};

}  // namespace trovana
