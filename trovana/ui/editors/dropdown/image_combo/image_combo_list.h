// The list that drops down from an image combo box, and the data behind it.
#pragma once

#include "trovana/ui/editors/dropdown/combo/combo_list.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"

namespace trovana::ui {

// Shows each item's image and description.
class TcxImageComboBoxListBox : public TcxComboBoxListBox {
  TROVANA_CLASS(TcxImageComboBoxListBox, TcxComboBoxListBox)

 public:
  // The width that shows every item whole, with the scroll bar if one is due.
  virtual int GetMaxItemWidth() const;

  // TcxCustomComboBoxListBox
  int GetRowsHeight(int rowCount, int maxHeight) override;

  // TcxCustomEditListBox
  int GetItemWidth(int index) const override;

 protected:
  // TcxCustomComboBoxListBox
  int MeasureDefaultHeight(int index) const override;
  bool HasVariableHeights() const override;

  // TCustomListControl
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

 private:
  const TcxCustomImageComboBoxProperties& GetProperties() const;
  TCustomImageList* GetImages() const;
  int GetImageAreaWidth() const;
  void DrawImage(int imageIndex, TRect& textRect);

  // The width within which descriptions are wrapped.
  int FWrapWidth = 0;
};

// Lookup data over the descriptions, whose current item is the one with the editor's value.
class TcxImageComboBoxLookupData : public TcxComboBoxLookupData {
  TROVANA_CLASS(TcxImageComboBoxLookupData, TcxComboBoxLookupData)

 public:
  // TcxCustomTextEditLookupData
  int GetItemCount() const override;
  std::wstring GetItemText(int index) const override;

  // IcxTextEditLookupData
  void TextChanged() override;

 protected:
  // TcxCustomTextEditLookupData
  ClassRef<TcxCustomEditListBox> GetListBoxClass() const override;

 private:
  const TcxCustomImageComboBoxProperties& GetProperties() const;
};

}  // namespace trovana::ui
