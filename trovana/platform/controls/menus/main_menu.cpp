#include "trovana/platform/controls/menus/main_menu.h"

#include "trovana/platform/core/exceptions.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TMainMenu)

void TMainMenu::Destroy() {
  if (FHost) FHost->Merge(nullptr);
  Merge(nullptr);
  Inherited::Destroy();
}

void TMainMenu::Merge(TMainMenu* menu) {
  if (menu == FGuest) return;
  for (const TMainMenu* host = this; host; host = host->FHost) {
    if (host == menu) throw EInvalidOperation(L"A menu cannot be merged into itself");
  }
  if (menu && menu->FHost) menu->FHost->Merge(nullptr);
  if (FGuest) FGuest->FHost = nullptr;
  FGuest = menu;
  if (FGuest) FGuest->FHost = this;
  GetItems().ItemsChanged();
}

void TMainMenu::Unmerge(TMainMenu* menu) {
  if (menu == FGuest) Merge(nullptr);
}

std::vector<TMenuItem*> TMainMenu::GetTopItems() const {
  std::vector<TMenuItem*> items = Inherited::GetTopItems();
  if (!FGuest) return items;
  std::vector<TMenuItem*> guests = FGuest->GetTopItems();
  std::erase_if(guests, std::not_fn(&TMenuItem::GetVisible));
  std::erase_if(items, [&](const TMenuItem* item) {
    return std::ranges::count(guests, item->GetGroupIndex(), &TMenuItem::GetGroupIndex) > 0;
  });
  items.insert(items.end(), guests.begin(), guests.end());
  std::ranges::stable_sort(items, {}, &TMenuItem::GetGroupIndex);
  return items;
}

void TMainMenu::TopItemsChanged() {
  if (FHost) FHost->GetItems().ItemsChanged();
  const HWND window = GetWindowHandle();
  if (window && !IsDestroying()) ::SendMessageW(window, CM_MENUCHANGED, 0, 0);
}

}  // namespace trovana
