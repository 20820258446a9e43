// What drops down from a combo box: the window, the list in it, and the data behind the list.
#pragma once

#include "trovana/ui/editors/dropdown/popup/edit_popup_window.h"
#include "trovana/ui/editors/text/edit_list_box.h"
#include "trovana/ui/editors/text/lookup_data.h"

namespace trovana::ui {

class TcxCustomComboBox;

// A popup that is at least as wide as its editor and as high as its rows, until the user sizes it.
class TcxComboBoxPopupWindow : public TcxCustomEditPopupWindow {
  TROVANA_CLASS(TcxComboBoxPopupWindow, TcxCustomEditPopupWindow)

 protected:
  // TcxCustomEditPopupWindow
  TSize ChooseSize(TSize preferred) const override;
};

// The list of a combo box; a click on an item chooses it.
class TcxCustomComboBoxListBox : public TcxCustomEditListBox {
  TROVANA_CLASS(TcxCustomComboBoxListBox, TcxCustomEditListBox)

 public:
  void Create(TComponent* owner) override;

  TcxCustomComboBox* GetEdit() const;
  // The height of the first rows, in a popup of which the client area is limited so.
  virtual int GetRowsHeight(int rowCount, int maxHeight) { return GetHeight(rowCount); }
  // Has the items measured again, which takes a new window when they may differ in height.
  virtual void RecreateWindow();

  // TcxCustomEditListBox
  using Inherited::GetHeight;
  using Inherited::GetItemHeight;
  std::wstring GetItemText(int index) const override;
  int GetItemHeight(int index) const override;
  int GetHeight(int rowCount) const override;

  // TCustomListControl
  void SetItemIndex(int value) override;

  // TControl
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  // The height of an item before OnMeasureItem has its say.
  virtual int MeasureDefaultHeight(int index) const;
  virtual bool HasVariableHeights() const;

  // TcxCustomEditListBox
  bool DoDrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;

  // TControl
  void Resize() override;
};

// The list that a combo box makes.
class TcxComboBoxListBox : public TcxCustomComboBoxListBox {
  TROVANA_CLASS(TcxComboBoxListBox, TcxCustomComboBoxListBox)
};

// Lookup data that shows its items in a list, and sizes that list in whole rows.
class TcxComboBoxLookupData : public TcxCustomTextEditLookupData {
  TROVANA_CLASS(TcxComboBoxLookupData, TcxCustomTextEditLookupData)

 public:
  TcxCustomComboBox* GetEdit() const;
  TcxCustomComboBoxListBox* GetList() const {
    return static_cast<TcxCustomComboBoxListBox*>(Inherited::GetList());
  }

  // IcxTextEditLookupData
  void InitializeVisualArea(TWinControl* parent) override;
  TSize GetVisualAreaPreferredSize(int maxHeight, int maxWidth) override;
  bool CanResizeVisualArea(TSize& size, int maxHeight, int maxWidth) override;

 protected:
  // TcxCustomTextEditLookupData
  ClassRef<TcxCustomEditListBox> GetListBoxClass() const override;
};

}  // namespace trovana::ui
