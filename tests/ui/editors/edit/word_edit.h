#pragma once

#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

// The properties of the tests' editor: a value is valid unless a handler says otherwise.
class TWordEditProperties : public TcxCustomEditProperties {
  TROVANA_CLASS(TWordEditProperties, TcxCustomEditProperties)

 public:
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  bool CanRestoreEditValue() const override { return true; }
  bool CanValidate() const override { return true; }
  bool ComparesEditValueOnSet() const override { return true; }

 private:
  static void Publish(PropertyTable<Self>& table);
};

// The least editor that can be typed into: it appends each character to a text that it never shows.
class TWordEdit : public TcxCustomEdit {
  TROVANA_CLASS(TWordEdit, TcxCustomEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override {
    return ClassOf<TWordEditProperties>();
  }
  std::wstring GetDisplayValue() const override { return FText; }
  void SetInnerEditDisplayValue(const Variant& value) override { FText = value.ToString(); }
  void SynchronizeDisplayValue() override { SetInnerEditDisplayValue(GetEditValue()); }

 protected:
  void Initialize() override;
  void DoEditKeyPress(wchar_t& key) override;
  void InternalSetDisplayValue(const Variant& value) override { SetEditValueDirect(value); }
  bool IsValueChangingChar(wchar_t ch) const override { return ch >= L' '; }

 private:
  static void Publish(PropertyTable<Self>& table);

  std::wstring FText;
};

class TcxEditRepositoryWordItem : public TcxEditRepositoryItem {
  TROVANA_CLASS(TcxEditRepositoryWordItem, TcxEditRepositoryItem)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override {
    return ClassOf<TWordEditProperties>();
  }
};

}  // namespace trovana::ui
