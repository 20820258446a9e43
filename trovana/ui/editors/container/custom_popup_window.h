#pragma once

#include "trovana/ui/editors/container/container_style.h"
#include "trovana/ui/editors/container/container_view_info.h"
#include "trovana/ui/foundation/controls/popup_window.h"

namespace trovana::ui {

// The window that drops down from a control. It closes when the user clicks elsewhere or its owner
// control disappears, and leaves the caption of the owner's form active.
//
// One that captures the focus is a top-level window, and may be modal; any other never activates.
class TcxCustomPopupWindow : public TcxPopupWindow {
  TROVANA_CLASS(TcxCustomPopupWindow, TcxPopupWindow)

 public:
  // The owner control does not free the popup.
  virtual void Create(TWinControl* ownerControl);
  void Destroy() override;

  // Null once that control has been freed.
  TWinControl* GetOwnerControl() const { return FOwnerControl; }
  bool IsOwnerControlVisible() const;
  TcxContainerStyle* GetStyle() const { return FStyle.get(); }
  TcxContainerViewInfo* GetViewInfo() const { return FViewInfo.get(); }
  virtual ClassRef<TcxContainerStyle> GetStyleClass() const;
  virtual ClassRef<TcxContainerViewInfo> GetViewInfoClass() const;

  // Changing either of the first two closes a shown popup and shows it again.
  bool GetCapturesFocus() const { return FCapturesFocus; }
  void SetCapturesFocus(bool value);
  bool GetTopMostMode() const { return FTopMostMode; }
  void SetTopMostMode(bool value);
  bool GetModal() const { return FModal; }
  void SetModal(bool value) { FModal = value; }
  // The control that was given the focus, and that CXM_POPUPSHOWREQUEST gives it to.
  TWinControl* GetControlToFocus() const { return FControlToFocus; }
  void SetControlToFocus(TWinControl* control) { FControlToFocus = control; }

  // Shows the popup. One that captures the focus and is modal returns only when it has closed.
  virtual void Popup(TWinControl* controlToFocus);
  bool HasMouseCapture() const;
  // While locked, deactivation does not close the popup. Locks nest.
  void LockDeactivate(bool lock);
  bool IsDeactivateLocked() const { return FDeactivateLockCount > 0; }

  // Whether an Alt key may pass while this popup, not being modal, is the newest shown.
  virtual bool IsSysKeyAccepted(WORD key) const;
  // Whether the click on that window, which closes the popup, is to go no further. The point is on
  // the screen.
  virtual bool SwallowsClosingClick(HWND window, UINT msg, TPoint point, TShiftState shift) {
    return false;
  }

  virtual void MouseEnter(TControl* control) {}
  virtual void MouseLeave(TControl* control) {}

  // TcxPopupWindow
  void ClosePopup() override;
  void InheritOwnerFont() override {}
  TRect GetOwnerScreenBounds() const override;

  // TCustomForm
  bool IsShortCut(TMessage& message) override;
  bool SetFocusedControl(TWinControl* control) override;

  // TWinControl
  void AdjustClientRect(TRect& rect) override;
  bool CanFocus() const override { return GetVisible(); }
  bool Focused() const override;
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnPopupShowing;
  TNotifyEvent OnPopupShowed;
  TNotifyEvent OnPopupClosing;
  TNotifyEvent OnPopupClosed;

 protected:
  virtual void DoShowing() { OnPopupShowing(this); }
  virtual void DoShowed() { OnPopupShowed(this); }
  virtual void DoClosing() { OnPopupClosing(this); }
  virtual void DoClosed() { OnPopupClosed(this); }
  // Ends the modal state once there is a modal result.
  virtual void ModalCloseUp() { ClosePopup(); }
  virtual void StyleChanged(TObject* sender) {}
  virtual bool NeedsEraseBackground() const { return false; }
  // Whether FitToWorkArea cuts the popup down to the work area.
  virtual bool FitsInWorkArea() const { return false; }
  virtual void FitToWorkArea(TPoint& position);
  void RecreatePopupWindow();

  // TcxPopupWindow
  void VisibleChanged() override;

  // TCustomForm
  void Deactivate() override;
  void Paint() override;

  // TWinControl
  void CreateHandle() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  TCustomForm* GetOwnerForm() const;
  TWinControl* GetPopupFocusTarget(TWinControl* wanted);
  void ShowAt(TPoint position, TWinControl* controlToFocus);
  void RunModalLoop();
  void HandleCloseRequest();

  Link<TWinControl> FOwnerControl;
  Link<TWinControl> FControlToFocus;
  Owned<TcxContainerStyle> FStyle;
  Owned<TcxContainerViewInfo> FViewInfo;
  int FDeactivateLockCount = 0;
  bool FCapturesFocus = true;
  bool FTopMostMode = false;
  bool FModal = true;
};

// False for null.
bool IsPopupWindowShown(const TcxCustomPopupWindow* popup);
// Closes the popup once the messages now waiting have been handled.
void PostPopupCloseRequest(TcxCustomPopupWindow* popup);

}  // namespace trovana::ui
