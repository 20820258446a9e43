#pragma once

#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"

namespace trovana::ui {

// A combo box that shows the image and description of an item, and has the item's value.
class TcxCustomImageComboBox : public TcxCustomComboBox {
  TROVANA_CLASS(TcxCustomImageComboBox, TcxCustomComboBox)

 public:
  TcxCustomImageComboBoxProperties* GetProperties() const {
    return static_cast<TcxCustomImageComboBoxProperties*>(TcxCustomEdit::GetProperties());
  }
  TcxCustomImageComboBoxProperties* GetActiveProperties() const {
    return static_cast<TcxCustomImageComboBoxProperties*>(TcxCustomEdit::GetActiveProperties());
  }

  // The lookup data's current item, or null.
  TcxImageComboBoxItem* GetCurrentItem() const;

  // TcxCustomDropDownEdit
  TSize GetPopupWindowClientPreferredSize() override;

  // TcxCustomTextEdit
  TObject* GetLookupItemObject() const override { return nullptr; }

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void SynchronizeDisplayValue() override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  bool IsValidChar(wchar_t ch) const override;

 protected:
  // TcxCustomTextEdit
  Variant LookupKeyToEditValue(const Variant& key) override;

  // TcxCustomEdit
  Variant GetValueForValidation() override;
  void RefreshAfterValidation() override;

 private:
  TcxImageComboBoxItem* FindItemByKey(const Variant& key) const;
};

// An image combo box with its properties published.
class TcxImageComboBox : public TcxCustomImageComboBox {
  TROVANA_CLASS(TcxImageComboBox, TcxCustomImageComboBox)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
