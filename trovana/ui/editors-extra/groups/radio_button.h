#pragma once

#include <memory>
#include "trovana/platform/core/startup.h"

#include "trovana/platform/controls/windows/control_canvas.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/ui/editors/container/container_types.h"
#include "trovana/ui/foundation/controls/mouse_tracking.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

// What the mouse is doing to a radio button.
TROVANA_ENUM(TcxRadioButtonState, rbsDisabled, rbsHot, rbsNormal, rbsPressed);

// A radio button that paints itself in its look and feel, shows where the mouse is, may let its
// parent show through and may have a popup menu of either kind.
class TcxRadioButton : public TRadioButton,
                       public IcxMouseTrackingCaller,
                       public IcxLookAndFeelContainer {
  TROVANA_CLASS(TcxRadioButton, TRadioButton)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxLookAndFeel* GetLookAndFeel() const { return FLookAndFeel.get(); }
  void SetLookAndFeel(const TcxLookAndFeel* value) { FLookAndFeel->Assign(value); }
  // A TPopupMenu, or a component with IcxPopupMenu; anything else is refused.
  TComponent* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TComponent* value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  TcxRadioButtonState GetButtonState() const { return FButtonState; }
  const TRect& GetButtonRect() const { return FButtonRect; }

  virtual bool IsInplace() const { return false; }
  virtual bool IsNativeStyle() const;
  virtual bool IsNativeBackground() const;
  virtual bool IsTransparent() const { return FTransparent && !IsInplace(); }
  virtual bool IsTransparentBackground() const { return IsNativeBackground() || IsTransparent(); }
  const TcxCustomLookAndFeelPainter& GetPainter() const;

  // IcxMouseTrackingCaller
  void MouseTrackingLeave() override { MouseLeave(); }

  // TWinControl
  bool Focused() const override;
  void DoEnter() override;

  // TControl
  void Invalidate() override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoContextPopup(TPoint mousePos, bool& handled) override;

  // TComponent
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  // The margins of the caption, taken off the rectangle.
  virtual void AdjustTextRect(TRect& rect, bool native) const;
  virtual bool DoShowPopupMenu(TComponent* menu, int x, int y);
  virtual void DrawBackground();
  virtual void DrawCaption(TcxCanvas& canvas, bool native);
  virtual void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed);
  virtual void DrawItem(bool focusOnly);
  virtual void UpdateState(TcxContainerButton button, TShiftState shift, TPoint point);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void EnabledChanged();
  TcxCanvas& GetcxCanvas() const { return *FCanvas; }
  TColor GetCaptionColor() const;

  // TWinControl
  void CreateHandle() override;
  void CreateParams(TCreateParams& params) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void UpdateStateAtCursor();
  void HandleContextMenu(TMessage& message);

  Owned<TControlCanvas> FControlCanvas;
  std::unique_ptr<TcxCanvas> FCanvas;
  Owned<TcxLookAndFeel> FLookAndFeel;
  TComponent* FPopupMenu = nullptr;
  TRect FButtonRect;
  TcxRadioButtonState FButtonState = rbsNormal;
  bool FTransparent = false;
};

void RegisterRadioButton(Startup& startup);

}  // namespace trovana::ui
