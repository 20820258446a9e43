#pragma once

#include <string>

#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

// A value of an image combo box, with the image and the description that stand for it.
class TcxImageComboBoxItem : public TCollectionItem {
  TROVANA_CLASS(TcxImageComboBoxItem, TCollectionItem)

 public:
  const std::wstring& GetDescription() const { return FDescription; }
  void SetDescription(std::wstring_view value);
  // A new item has the image of its own index, if the properties' Images reach that far.
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }
  const Variant& GetValue() const { return FValue; }
  void SetValue(const Variant& value);

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  void Create(TCollection* collection) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsImageIndexStored() const;
  bool IsValueStored() const { return !FValue.IsNull(); }

  std::wstring FDescription;
  Variant FValue = Variant::Null();
  int FImageIndex = -1;
  int FTag = 0;
};

// The items of an image combo box. Their owner is its properties, which hear of every change.
class TcxImageComboBoxItems : public TOwnedCollection {
  TROVANA_CLASS(TcxImageComboBoxItems, TOwnedCollection)

 public:
  TcxImageComboBoxItem* Add() { return static_cast<TcxImageComboBoxItem*>(Inherited::Add()); }
  TcxImageComboBoxItem* GetItem(int index) const {
    return static_cast<TcxImageComboBoxItem*>(Inherited::GetItem(index));
  }

 protected:
  // TCollection
  void Update(TCollectionItem* item) override;
};

}  // namespace trovana::ui
