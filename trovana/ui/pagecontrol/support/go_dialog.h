#pragma once

#include "trovana/platform/controls/menus/popup_menu.h"

namespace trovana::ui {

class TcxCustomTabControl;

// The menu that lists the tabs of the control that owns it, so that any of them can be chosen.
class TcxPCGoDialog : public TPopupMenu {
  TROVANA_CLASS(TcxPCGoDialog, TPopupMenu)

 public:
  // Opens under the go button and returns when it has closed.
  void Popup(bool sorted);
  using Inherited::Popup;

  Event<void(int tabIndex)> OnTabChosen;

 private:
  void Fill(TcxCustomTabControl& control, bool sorted);
};

}  // namespace trovana::ui
