#pragma once

#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

class TcxCustomButton;

// Makes its owner, a button, behave as on a tool bar: without the focus, or staying down as one of
// a group. The buttons of a group have one parent, and share all options but Down.
class TcxSpeedButtonOptions : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxSpeedButtonOptions, TcxInterfacedPersistent)

 public:
  // 0 is no group.
  int GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value);
  bool GetCanBeFocused() const { return FCanBeFocused; }
  void SetCanBeFocused(bool value) { Change(FCanBeFocused, value); }
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value) { Change(FAllowAllUp, value); }
  // Only a button of a group stays down, and without AllowAllUp only another one releases it.
  bool GetDown() const { return FDown; }
  void SetDown(bool value);
  // These two count only while CanBeFocused is off.
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value) { Change(FFlat, value); }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value) { Change(FTransparent, value); }

  bool IsSpeedButtonMode() const { return !FCanBeFocused || FGroupIndex != 0; }
  // Follows another button of the group, which has announced a change.
  void FollowGroup(const TcxSpeedButtonOptions& announcer);

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxCustomButton& GetButton() const;
  void Change(bool& option, bool value);
  void AnnounceToGroup() const;

  int FGroupIndex = 0;
  bool FCanBeFocused = true;
  bool FAllowAllUp = false;
  bool FDown = false;
  bool FFlat = false;
  bool FTransparent = false;
};

}  // namespace trovana::ui
