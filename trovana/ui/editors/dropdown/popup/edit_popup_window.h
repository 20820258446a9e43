#pragma once

#include "trovana/ui/editors/container/custom_popup_window.h"
#include "trovana/ui/editors/dropdown/popup/popup_view_info.h"

namespace trovana::ui {

class TcxCustomDropDownEdit;
class TcxSizeFrame;

// The window that a drop-down editor opens next to itself, and that the user may resize.
//
// The editor copies its settings in at each opening.
class TcxCustomEditPopupWindow : public TcxCustomPopupWindow {
  TROVANA_CLASS(TcxCustomEditPopupWindow, TcxCustomPopupWindow)

 public:
  void Destroy() override;

  TcxCustomDropDownEdit* GetEdit() const;
  TcxCustomEditPopupWindowViewInfo* GetViewInfo() const {
    return static_cast<TcxCustomEditPopupWindowViewInfo*>(Inherited::GetViewInfo());
  }

  // Settings that the view info holds.
  void SetEditPopupBorderStyle(TcxEditPopupBorderStyle value) {
    GetViewInfo()->PopupBorderStyle = value;
  }
  void SetClientEdge(bool value) { GetViewInfo()->ClientEdge = value; }
  void SetCloseButton(bool value) { GetViewInfo()->CloseButton = value; }
  void SetNativeStyle(bool value) { GetViewInfo()->NativeStyle = value; }
  void SetShadow(bool value) { GetViewInfo()->Shadow = value; }
  bool GetSizeable() const { return GetViewInfo()->Sizeable; }
  void SetSizeable(bool value) { GetViewInfo()->Sizeable = value; }
  void SetSysPanelStyle(bool value) { GetViewInfo()->SysPanelStyle = value; }
  int GetMinSysPanelHeight() const { return GetViewInfo()->MinSysPanelHeight; }
  void SetMinSysPanelHeight(int value) { GetViewInfo()->MinSysPanelHeight = value; }

  // Gives the window its size and its place next to the editor, and lays it out.
  void PlaceAtEdit();
  // Recalculates the view info, and has the editor put its content into the client area.
  void LayOut();
  virtual void CalculateViewInfo();

  // What the frame and the system panel need.
  virtual TSize GetMinSize() const { return GetViewInfo()->GetMinSize(); }
  // The largest client area that fits between the editor and the edge of the work area.
  TSize GetMaxClientSize();
  // What the window has beyond its client area.
  TSize GetNonClientSize() const;

  virtual void SendCharToFocused(wchar_t ch);

  // TcxCustomPopupWindow
  ClassRef<TcxContainerViewInfo> GetViewInfoClass() const override;
  void Popup(TWinControl* controlToFocus) override;
  void MouseLeave(TControl* control) override;

  // TcxPopupWindow
  void CalculateSize() override;
  TPoint CalculatePosition() override;

  // TWinControl
  void AdjustClientRect(TRect& rect) override;

  // TControl
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  // Whether the size follows the content's preferred size.
  bool PopupAutoSize = true;
  // The size otherwise; a width of 0 is the editor's.
  int PopupWidth = 0;
  int PopupHeight = 0;
  // The limits of a sizeable window.
  int MinWidth = 0;
  int MinHeight = 0;

 protected:
  // The size of the window, before the lower limits, for the size that fits the content.
  virtual TSize ChooseSize(TSize preferred) const;

  // TcxCustomPopupWindow
  void DoClosing() override;
  void DoClosed() override;
  void ModalCloseUp() override;
  bool FitsInWorkArea() const override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;

  // TControl
  bool CanResize(int& newWidth, int& newHeight) override;
  void Resize() override;

 private:
  // A drag of the grip or of an edge.
  struct Sizing {
    TcxSizingDirection Direction;
    // From the mouse to the dragged edges.
    TPoint Distance;
    // The outline, on the screen.
    TRect Bounds;
  };

  void RefreshFromEdit();
  void UpdateWindowRegion();
  TSize LimitSize(TSize size) const;
  TSize CheckSize(TSize size);

  void SetCloseButtonState(TcxButtonState state);
  void ClickCloseButton();
  void ShowSizingCursor(TPoint point);
  void BeginSizing(TcxSizingDirection direction, TPoint point);
  TSize GetDraggedSize(TPoint point) const;
  void ContinueSizing(TPoint point);
  void EndSizing();

  Owned<TcxSizeFrame> FSizeFrame;
  std::optional<Sizing> FSizing;
  bool FSizeCheckLocked = false;
};

}  // namespace trovana::ui
