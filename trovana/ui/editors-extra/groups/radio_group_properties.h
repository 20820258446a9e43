#pragma once

#include "trovana/ui/editors-extra/groups/button_group.h"

namespace trovana::ui {

// A choice of a radio group, with the value that it stands for. Without a value its caption is the
// value.
class TcxRadioGroupItem : public TcxButtonGroupItem {
  TROVANA_CLASS(TcxRadioGroupItem, TcxButtonGroupItem)

 public:
  const Variant& GetValue() const { return FValue; }
  void SetValue(const Variant& value);
  // The value, or else the caption.
  Variant GetEditValue() const;

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsValueStored() const { return !FValue.IsNull(); }

  Variant FValue = Variant::Null();
};

// The items of a radio group.
class TcxRadioGroupItems : public TcxButtonGroupItems {
  TROVANA_CLASS(TcxRadioGroupItems, TcxButtonGroupItems)

 public:
  TcxRadioGroupItem* GetItem(int index) const {
    return static_cast<TcxRadioGroupItem*>(Inherited::GetItem(index));
  }
};

// The settings of a radio group: its items and the value when none is checked. Its properties are
// offered.
class TcxCustomRadioGroupProperties : public TcxCustomButtonGroupProperties {
  TROVANA_CLASS(TcxCustomRadioGroupProperties, TcxCustomButtonGroupProperties)

 public:
  void Create(TPersistent* owner) override;

  TcxRadioGroupItems* GetItems() const {
    return static_cast<TcxRadioGroupItems*>(Inherited::GetItems());
  }
  const std::wstring& GetDefaultCaption() const { return FDefaultCaption; }
  void SetDefaultCaption(std::wstring_view value) { FDefaultCaption = value; }
  const Variant& GetDefaultValue() const { return FDefaultValue; }
  void SetDefaultValue(const Variant& value);

  // The first item that stands for the value; -1 when none does.
  int GetItemIndexOfValue(const Variant& value) const;
  Variant GetValueOfItemIndex(int index) const;

  // TcxCustomButtonGroupProperties. A column may stay partly empty.
  int GetColumnCount() const override;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  bool AreEditValuesEqual(const Variant& a, const Variant& b) const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  TcxEditOperations GetSupportedOperations() const override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  bool SeparatesChangeEvents() const override { return true; }
  bool ComparesEditValueOnSet() const override { return true; }
  bool CanRestoreEditValue() const override { return true; }

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  // TcxCustomButtonGroupProperties
  Owned<TcxButtonGroupItems> CreateItems() override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsDefaultCaptionStored() const;
  bool IsDefaultValueStored() const { return !FDefaultValue.IsNull(); }

  std::wstring FDefaultCaption;
  Variant FDefaultValue = Variant::Null();
};

// The same, published.
class TcxRadioGroupProperties : public TcxCustomRadioGroupProperties {
  TROVANA_CLASS(TcxRadioGroupProperties, TcxCustomRadioGroupProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
