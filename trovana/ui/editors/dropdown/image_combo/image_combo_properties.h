#pragma once

#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_items.h"

namespace trovana::ui {

TROVANA_ENUM(TcxImageAlign, iaLeft, iaRight);

// What an image combo box shows for a value.
struct TcxImageComboBoxDisplayValue {
  std::wstring Text;
  int ImageIndex = -1;
};

// The settings of a fixed list whose items have an image, a description and a value.
//
// Its properties are offered, for descendants to expose.
class TcxCustomImageComboBoxProperties : public TcxCustomComboBoxProperties {
  TROVANA_CLASS(TcxCustomImageComboBoxProperties, TcxCustomComboBoxProperties)

 public:
  void Create(TPersistent* owner) override;
  void Destroy() override;

  // These are not the strings of the combo box. The setter copies.
  TcxImageComboBoxItems* GetItems() const { return FItems.get(); }
  void SetItems(const TcxImageComboBoxItems* value);

  // Borrowed, and null once freed. The list shows the large ones if there are any.
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TCustomImageList* GetLargeImages() const { return FLargeImages; }
  void SetLargeImages(TCustomImageList* value);

  // For a value that no item has.
  const std::wstring& GetDefaultDescription() const { return FDefaultDescription; }
  void SetDefaultDescription(std::wstring_view value) { Change(FDefaultDescription, value); }
  int GetDefaultImageIndex() const { return FDefaultImageIndex; }
  void SetDefaultImageIndex(int value) { Change(FDefaultImageIndex, value); }

  TcxImageAlign GetImageAlign() const { return FImageAlign; }
  void SetImageAlign(TcxImageAlign value) { Change(FImageAlign, value); }
  // Whether the list wraps its descriptions.
  bool GetMultiLineText() const { return FMultiLineText; }
  void SetMultiLineText(bool value) { Change(FMultiLineText, value); }
  // Without descriptions an editor or a cell shows only the image, in its middle.
  bool GetShowDescriptions() const { return FShowDescriptions; }
  void SetShowDescriptions(bool value) { Change(FShowDescriptions, value); }

  // The first such item, or null. No text is found while the descriptions are hidden.
  TcxImageComboBoxItem* FindItemByValue(const Variant& value) const;
  TcxImageComboBoxItem* FindItemByText(std::wstring_view text) const;
  // A null item gives the defaults.
  virtual TcxImageComboBoxDisplayValue GetImageComboBoxDisplayValue(
      const TcxImageComboBoxItem* item, bool alwaysShowDescription = false) const;
  TcxImageComboBoxDisplayValue GetDisplayValueInfo(const Variant& editValue) const {
    return GetImageComboBoxDisplayValue(FindItemByValue(editValue));
  }

  // TcxCustomTextEditProperties
  ClassRef<TcxCustomTextEditLookupData> GetLookupDataClass() const override;
  bool IsLookupItem(std::wstring_view text) const override { return FindItemByText(text); }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  TcxEditDataFormatOptions GetDataFormatOptions() const override { return {}; }
  bool IsDisplayFormatDefault(bool editFocused) const override { return false; }
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  bool AreEditValuesEqual(const Variant& a, const Variant& b) const override;
  bool IsValueSupported(const Variant& editValue) const override { return true; }
  bool SeparatesChangeEvents() const override { return false; }
  TcxEditOperations GetSupportedOperations() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  // TcxCustomEditProperties
  void FreeNotification(TComponent* component) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void AssignImageList(TCustomImageList* list, TCustomImageList*& field, TChangeLink& link);
  void ImagesChanged(TObject* sender) { Changed(); }

  Owned<TcxImageComboBoxItems> FItems;
  TCustomImageList* FImages = nullptr;
  TCustomImageList* FLargeImages = nullptr;
  TChangeLink FImagesLink;
  TChangeLink FLargeImagesLink;
  std::wstring FDefaultDescription;
  int FDefaultImageIndex = -1;
  TcxImageAlign FImageAlign = iaLeft;
  bool FMultiLineText = false;
  bool FShowDescriptions = true;
};

// An image combo box's settings, published.
class TcxImageComboBoxProperties : public TcxCustomImageComboBoxProperties {
  TROVANA_CLASS(TcxImageComboBoxProperties, TcxCustomImageComboBoxProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
