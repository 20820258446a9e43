// The host side of a navigator: the control or view info that shows it.
#pragma once

#include "trovana/platform/core/geometry.h"

namespace trovana {
class TComponent;
class TWinControl;
}  // namespace trovana

namespace trovana::ui {

class TcxCanvas;
class TcxCustomNavigatorButtons;
class TcxLookAndFeel;

// What a navigator changed: a setting without visible effect, the set of visible buttons, or the
// look of the buttons.
enum TcxNavigatorChangeKind : int { nckProperty, nckLayout, nckAppearance };

// Shows a navigator, and answers what its buttons need to know.
class IcxNavigatorOwner {
 public:
  virtual void NavigatorChanged(int changeKind) = 0;
  virtual TRect GetNavigatorBounds() = 0;
  virtual TcxCustomNavigatorButtons* GetNavigatorButtons() = 0;
  virtual TcxCanvas* GetNavigatorCanvas() = 0;
  virtual TWinControl* GetNavigatorControl() = 0;
  virtual bool GetNavigatorFocused() = 0;
  virtual TcxLookAndFeel* GetNavigatorLookAndFeel() = 0;
  // The component that owns the buttons, for streaming and free notifications.
  virtual TComponent* GetNavigatorOwner() = 0;
  virtual bool GetNavigatorShowHint() = 0;
  virtual bool GetNavigatorTabStop() = 0;
  // Has the buttons' enabled states worked out again.
  virtual void RefreshNavigator() = 0;
  // The buttons' layout must be worked out again.
  virtual void NavigatorButtonsStateChanged() = 0;

 protected:
  ~IcxNavigatorOwner() = default;
};

}  // namespace trovana::ui
