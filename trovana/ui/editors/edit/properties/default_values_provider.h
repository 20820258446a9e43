#pragma once

#include <string>

#include "trovana/platform/controls/control_types.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

// What the data source says of a blob's content, and of the type of a number.
TROVANA_ENUM(TcxEditBlobKind, eblUnknown, eblBinary, eblPicture, eblMemo, eblOle);
TROVANA_ENUM(TcxEditNumberType, entInteger, entFloat);

// Through this a data source lends an editor's properties the values that they do not assign.
class IcxEditDefaultValuesProvider {
 public:
  virtual TObject* GetInstance() = 0;
  // Makes all properties that use the provider drop it.
  virtual void ClearUsages() = 0;

  virtual TAlignment DefaultAlignment() const = 0;
  virtual TcxEditBlobKind DefaultBlobKind() const = 0;
  virtual std::wstring DefaultDisplayFormat() const = 0;
  virtual std::wstring DefaultEditFormat() const = 0;
  virtual std::wstring DefaultEditMask() const = 0;
  virtual int DefaultMaxLength() const = 0;
  virtual double DefaultMaxValue() const = 0;
  virtual double DefaultMinValue() const = 0;
  virtual int DefaultPrecision() const = 0;
  virtual bool DefaultReadOnly() const = 0;
  virtual bool DefaultRequired() const = 0;
  virtual TcxEditNumberType DefaultValueType() const = 0;

  virtual bool AcceptsAnyChar() const = 0;
  virtual bool AcceptsChar(wchar_t ch) const = 0;
  virtual bool CanEnterEditMode() const = 0;
  virtual bool HasOwnTextConversion() const = 0;
  virtual bool IsBlob() const = 0;
  virtual bool IsDataAvailable() const = 0;
  virtual bool IsDataEditable() const = 0;
  virtual bool IsDataStorage() const = 0;
  virtual bool IsDisplayFormatDefined(bool forDisplayOnly) const = 0;
  virtual bool UsesDefaultEditFormat() const = 0;

 protected:
  ~IcxEditDefaultValuesProvider() = default;
};

// The answers of an editor that has no data source, and the base of the providers that have one.
class TcxCustomEditDefaultValuesProvider : public TcxInterfacedPersistent,
                                           public IcxEditDefaultValuesProvider {
  TROVANA_CLASS(TcxCustomEditDefaultValuesProvider, TcxInterfacedPersistent)

 public:
  static constexpr int kDefaultPrecision = 15;

  void Destroy() override;

  // IcxEditDefaultValuesProvider
  TObject* GetInstance() override { return this; }
  void ClearUsages() override;
  TAlignment DefaultAlignment() const override { return taLeftJustify; }
  TcxEditBlobKind DefaultBlobKind() const override { return eblMemo; }
  std::wstring DefaultDisplayFormat() const override { return {}; }
  std::wstring DefaultEditFormat() const override { return {}; }
  std::wstring DefaultEditMask() const override { return {}; }
  int DefaultMaxLength() const override { return 0; }
  double DefaultMaxValue() const override { return 0; }
  double DefaultMinValue() const override { return 0; }
  int DefaultPrecision() const override { return kDefaultPrecision; }
  bool DefaultReadOnly() const override { return false; }
  bool DefaultRequired() const override { return false; }
  TcxEditNumberType DefaultValueType() const override { return entInteger; }
  bool AcceptsAnyChar() const override { return false; }
  bool AcceptsChar(wchar_t ch) const override { return true; }
  bool CanEnterEditMode() const override { return true; }
  bool HasOwnTextConversion() const override { return false; }
  bool IsBlob() const override { return false; }
  bool IsDataAvailable() const override { return true; }
  bool IsDataEditable() const override { return true; }
  bool IsDataStorage() const override { return false; }
  bool IsDisplayFormatDefined(bool forDisplayOnly) const override { return false; }
  bool UsesDefaultEditFormat() const override { return false; }
};

}  // namespace trovana::ui
