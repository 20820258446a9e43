// A control's popup menu may be a TPopupMenu or any component that implements IcxPopupMenu. These
// routines take either, and null.
#pragma once

#include "trovana/platform/controls/messages.h"

namespace trovana {
class TComponent;
}  // namespace trovana

namespace trovana::ui {

// A component that can serve as a control's popup menu.
class IcxPopupMenu {
 public:
  // Runs the item whose shortcut the key message is.
  virtual bool IsShortCutKey(TMessage& message) = 0;
  virtual void Popup(int x, int y) = 0;

 protected:
  ~IcxPopupMenu() = default;
};

bool cxIsPopupMenu(const TComponent* component);

// Shows the menu for the control at a screen point; false when there is none to show.
bool cxShowPopupMenu(TComponent* caller, TComponent* menu, int x, int y);

// Runs the item whose shortcut the key message is.
bool cxIsPopupMenuShortCut(TComponent* menu, TMessage& message);

// In pixels; 0 unless the menu is a TPopupMenu.
int cxEstimatePopupMenuHeight(const TComponent* menu);

}  // namespace trovana::ui
