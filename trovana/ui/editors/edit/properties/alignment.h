#pragma once

#include "trovana/platform/controls/control_types.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

// Where an editor puts its text. Until Horz is set, the data source decides it.
class TcxEditAlignment : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxEditAlignment, TcxInterfacedPersistent)

 public:
  TAlignment GetHorz() const { return FHorz; }
  void SetHorz(TAlignment value);
  TcxEditVertAlignment GetVert() const { return FVert; }
  void SetVert(TcxEditVertAlignment value);

  bool IsHorzStored() const { return FHorzAssigned; }
  bool IsVertStored() const { return FVert != taTopJustify; }
  // Leaves Horz to the data source again.
  void Reset();

  // TPersistent
  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChanged;

 private:
  friend class TcxCustomEditProperties;

  static void Publish(PropertyTable<Self>& table);

  void CopyFrom(const TcxEditAlignment& source);

  TAlignment FHorz = taLeftJustify;
  TcxEditVertAlignment FVert = taTopJustify;
  bool FHorzAssigned = false;
};

}  // namespace trovana::ui
