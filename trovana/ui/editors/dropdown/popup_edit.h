// The drop-down editor whose popup shows a control of the program's own.
#pragma once

#include "trovana/ui/editors/dropdown/dropdown_edit.h"

namespace trovana::ui {

// A popup's look whose 3D frame is the same with a client edge and without.
class TcxPopupEditPopupWindowViewInfo : public TcxCustomEditPopupWindowViewInfo {
  TROVANA_CLASS(TcxPopupEditPopupWindowViewInfo, TcxCustomEditPopupWindowViewInfo)

 protected:
  // TcxCustomEditPopupWindowViewInfo
  void DrawFrame3D(TcxCanvas& canvas, const TRect& rect) override { DrawWindowFrame(canvas, rect); }
};

// The popup of a popup edit.
class TcxPopupEditPopupWindow : public TcxCustomEditPopupWindow {
  TROVANA_CLASS(TcxPopupEditPopupWindow, TcxCustomEditPopupWindow)

 public:
  // TcxCustomPopupWindow
  ClassRef<TcxContainerViewInfo> GetViewInfoClass() const override;
};

// The settings of a popup edit. PopupControl is offered.
class TcxCustomPopupEditProperties : public TcxCustomDropDownEditProperties {
  TROVANA_CLASS(TcxCustomPopupEditProperties, TcxCustomDropDownEditProperties)

 public:
  static constexpr int kDefaultPopupWidth = 250;
  static constexpr int kDefaultPopupHeight = 200;
  static constexpr int kDefaultPopupMinSize = 100;

  void Create(TPersistent* owner) override;

  // Borrowed; null once it is freed.
  TControl* GetPopupControl() const { return FPopupControl; }
  void SetPopupControl(TControl* control) { FPopupControl = control; }

  // TcxCustomDropDownEditProperties
  ClassRef<TcxCustomEditPopupWindow> GetPopupWindowClass() const override;
  bool PopupCapturesFocus() const override { return true; }

  // TcxCustomTextEditProperties
  bool IsLookupListInPopup() const override { return false; }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  Link<TControl> FPopupControl;
};

// A popup edit's settings, published. In place, the editor opens as it is activated.
class TcxPopupEditProperties : public TcxCustomPopupEditProperties {
  TROVANA_CLASS(TcxPopupEditProperties, TcxCustomPopupEditProperties)

 public:
  void Create(TPersistent* owner) override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Borrows PopupControl from its parent for as long as the popup is open.
class TcxCustomPopupEdit : public TcxCustomDropDownEdit {
  TROVANA_CLASS(TcxCustomPopupEdit, TcxCustomDropDownEdit)

 public:
  void Destroy() override;

  TcxCustomPopupEditProperties* GetProperties() const {
    return static_cast<TcxCustomPopupEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomPopupEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomPopupEditProperties*>(Inherited::GetActiveProperties());
  }

  // Closes the popup once the messages now waiting have been handled, so a control in the popup
  // may call it from its own handler.
  virtual void ClosePopup(TcxEditCloseReason reason);

  // TcxCustomDropDownEdit
  bool CanDropDown() const override { return GetActiveProperties()->GetPopupControl(); }
  TSize GetPopupWindowClientPreferredSize() override;
  void PositionPopupWindowChilds(const TRect& clientRect) override;
  void DoFinalizePopup() override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 protected:
  virtual void SavePopupControlData();
  virtual void RestorePopupControlData();

  // TcxCustomDropDownEdit
  void DoInitPopup() override;
  void SetupPopupWindow() override;
  TWinControl* GetPopupFocusedControl() const override;
  void PopupWindowClosed(TObject* sender) override;

 private:
  // The control that is in the popup, and where it came from.
  struct Placement {
    Link<TControl> Control;
    Link<TWinControl> Parent;
    TRect Bounds;
    TAlign Align = alNone;
    TFormBorderStyle BorderStyle = bsNone;
    bool Visible = false;
  };

  Placement FBorrowed;
};

// A popup edit with its properties published.
class TcxPopupEdit : public TcxCustomPopupEdit {
  TROVANA_CLASS(TcxPopupEdit, TcxCustomPopupEdit)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
