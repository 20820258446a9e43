#include "trovana/ui/foundation/controls/popup_menus.h"

#include "trovana/platform/controls/menus/popup_menu.h"

namespace trovana::ui {

bool cxIsPopupMenu(const TComponent* component) {
  return Is<TPopupMenu>(component) || Is<IcxPopupMenu>(component);
}

bool cxShowPopupMenu(TComponent* caller, TComponent* menu, int x, int y) {
  if (auto* custom = dynamic_cast<IcxPopupMenu*>(menu)) {
    custom->Popup(x, y);
    return true;
  }
  auto* popup = dynamic_cast<TPopupMenu*>(menu);
  if (!popup || !popup->GetAutoPopup()) return false;
  popup->SetPopupComponent(caller);
  popup->Popup(x, y);
  return true;
}

bool cxIsPopupMenuShortCut(TComponent* menu, TMessage& message) {
  if (auto* custom = dynamic_cast<IcxPopupMenu*>(menu)) return custom->IsShortCutKey(message);
  auto* popup = dynamic_cast<TPopupMenu*>(menu);
  return popup && popup->IsShortCut(message);
}

int cxEstimatePopupMenuHeight(const TComponent* menu) {
  const auto* popup = dynamic_cast<const TPopupMenu*>(menu);
  if (!popup) return 0;
  const int itemHeight = ::GetSystemMetrics(SM_CYMENU);
  int height = 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
  for (const TMenuItem* item : popup->GetItems().GetItems()) {
    if (item->GetVisible()) height += item->IsLine() ? itemHeight / 2 : itemHeight;
  }
  return height;
}

}  // namespace trovana::ui
