#pragma once

#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

// Says which of an editor's properties are set explicitly, and so override the data source's.
//
// ReadOnly is published; MaxValue and MinValue are offered.
class TcxCustomEditPropertiesValues : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxCustomEditPropertiesValues, TcxInterfacedPersistent)

 public:
  TcxCustomEditProperties* GetOwnerProperties() const;

  bool GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(bool value) { SetFlag(FMaxValue, value); }
  bool GetMinValue() const { return FMinValue; }
  void SetMinValue(bool value) { SetFlag(FMinValue, value); }
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { SetFlag(FReadOnly, value); }

  // These three go to the properties.
  void BeginUpdate();
  void EndUpdate();
  void Changed();

  virtual void RestoreDefaults();

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  void SetFlag(bool& flag, bool value);
  bool IsOwnerPropertyPublished(std::wstring_view name) const;

 private:
  friend class TcxCustomEditProperties;

  static void Publish(PropertyTable<Self>& table);

  bool IsMaxValueStored() const;
  bool IsMinValueStored() const;

  bool FMaxValue = false;
  bool FMinValue = false;
  bool FReadOnly = false;
};

}  // namespace trovana::ui
