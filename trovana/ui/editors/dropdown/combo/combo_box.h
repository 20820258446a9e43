#pragma once

#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/dropdown/dropdown_edit.h"

namespace trovana::ui {

// The inner edit of a combo box, where a click of the mouse is no click of the editor.
class TcxCustomComboBoxInnerEdit : public TcxCustomDropDownInnerEdit {
  TROVANA_CLASS(TcxCustomComboBoxInnerEdit, TcxCustomDropDownInnerEdit)

 public:
  // TControl
  void Dispatch(TMessage& message) override;
};

// A drop-down editor with a list of strings. OnClick is raised when another item is chosen.
class TcxCustomComboBox : public TcxCustomDropDownEdit {
  TROVANA_CLASS(TcxCustomComboBox, TcxCustomDropDownEdit)

 public:
  TcxCustomComboBoxProperties* GetProperties() const {
    return static_cast<TcxCustomComboBoxProperties*>(Inherited::GetProperties());
  }
  TcxCustomComboBoxProperties* GetActiveProperties() const {
    return static_cast<TcxCustomComboBoxProperties*>(Inherited::GetActiveProperties());
  }

  // Owner drawing, by the handlers of the own properties and then those of the repository item.
  bool HasItemDrawing() const;
  bool HasItemMeasuring() const;
  void DoDrawItem(TcxCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);
  void DoMeasureItem(int index, TcxCanvas& canvas, int& height);

  // TcxCustomDropDownEdit
  bool CanDropDown() const override;
  TSize GetPopupWindowClientPreferredSize() override;

  // TcxCustomTextEdit
  bool CanCheckSpelling() const override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void ChangeHandler(TObject* sender) override;
  void Activate(Owned<TcxCustomEditData>& editData) override;

  // TControl
  void Dispatch(TMessage& message) override;
  void DblClick() override;
  void MouseMove(TShiftState shift, int x, int y) override;

  // A list that appears or scrolls under a still mouse gets a mouse move that the user never made.
  bool IgnoreNextListMouseMove = false;

 protected:
  // TcxCustomDropDownEdit
  void SetupPopupWindow() override;
  void InitializePopupWindow() override;
  void PopupWindowShowed(TObject* sender) override;

  // TcxCustomEdit
  void Initialize() override;
  ClassRef<TWinControl> GetInnerEditClass() const override;

 private:
  bool LookupFollowsText() const;
};

// A combo box with its properties published.
class TcxComboBox : public TcxCustomComboBox {
  TROVANA_CLASS(TcxComboBox, TcxCustomComboBox)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
