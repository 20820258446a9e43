// How menu items keep the system's menus like themselves.
#include <array>
#include <optional>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/menu.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"

namespace trovana {
namespace {

// The items by command. Entry 0 stays empty.
constinit std::array<TMenuItem*, TMenuItem::kMaxCommand + 1> itemsByCommand{};
// Commands are given in turn, so that a click still in the queue cannot reach a newer item.
constinit UINT lastCommand = 0;

// How deep the system's measuring and drawing of entries is, and what waits for its end: menus to
// be filled anew, menus to be destroyed, and the timer that does it once the system is done.
constinit int systemMenuUses = 0;
constinit UINT_PTR putOffTimer = 0;

std::vector<Link<TMenuItem>>& MenusToFill() {
  static std::vector<Link<TMenuItem>> menus;
  return menus;
}

std::vector<HMENU>& MenusToDestroy() {
  static std::vector<HMENU> menus;
  return menus;
}

bool InMenuLoop() {
  GUITHREADINFO info{.cbSize = sizeof info};
  return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE);
}

bool AnyChangePutOff() { return !MenusToFill().empty() || !MenusToDestroy().empty(); }

void DestroyEmptied(HMENU menu) {
  // The items destroy their own submenus.
  while (::RemoveMenu(menu, 0, MF_BYPOSITION)) continue;
  ::DestroyMenu(menu);
}

bool IsItemEntry(HMENU menu, int position) {
  MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_ID};
  return ::GetMenuItemInfoW(menu, position, TRUE, &info) && info.wID >= 1 &&
         info.wID <= TMenuItem::kMaxCommand;
}

}  // namespace

UINT TMenuItem::GetCommand() {
  for (UINT tried = 0; FCommand == 0; ++tried) {
    if (tried == kMaxCommand) throw EInvalidOperation(L"Too many menu items");
    lastCommand = lastCommand % kMaxCommand + 1;
    if (itemsByCommand[lastCommand]) continue;
    FCommand = lastCommand;
    itemsByCommand[FCommand] = this;
  }
  return FCommand;
}

TMenuItem* TMenuItem::FromCommand(UINT command) {
  return command <= kMaxCommand ? itemsByCommand[command] : nullptr;
}

TMenuItem* TMenuItem::FromHandle(HMENU handle) {
  if (!handle) return nullptr;
  const auto found = std::ranges::find_if(
      itemsByCommand, [handle](const TMenuItem* item) { return item && item->FHandle == handle; });
  return found != itemsByCommand.end() ? *found : nullptr;
}

HMENU TMenuItem::GetHandle() {
  // The system destroys a menu, with its submenus, along with the window that has it.
  if (FHandle && ::IsMenu(FHandle)) return FHandle;
  GetCommand();
  FHandle = FMenu && FMenu->IsBar() ? ::CreateMenu() : ::CreatePopupMenu();
  if (!FHandle) throw EOSError();
  FillHandle();
  return FHandle;
}

void TMenuItem::ReleaseHandle() {
  if (const HMENU menu = std::exchange(FHandle, nullptr)) {
    if (systemMenuUses > 0) {
      MenusToDestroy().push_back(menu);
    } else {
      DestroyEmptied(menu);
    }
  }
  itemsByCommand[std::exchange(FCommand, 0)] = nullptr;
}

TMenuItem::SystemMenuUse::SystemMenuUse() { ++systemMenuUses; }

TMenuItem::SystemMenuUse::~SystemMenuUse() {
  --systemMenuUses;
  ApplyPutOffChangesLater();
}

// A timer's message comes when the queue holds nothing else, whichever loop runs: the system's
// menu loop too, which keeps the timer going until it ends.
void TMenuItem::ApplyPutOffChangesLater() {
  if (putOffTimer || systemMenuUses > 0 || !AnyChangePutOff()) return;
  putOffTimer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &ApplyPutOffChanges);
}

void CALLBACK TMenuItem::ApplyPutOffChanges(HWND, UINT, UINT_PTR, DWORD) {
  // Inside the system's measuring again, as when a handler there lets messages through, or in an
  // open menu, whose entries the system would lose track of.
  if (systemMenuUses > 0 || InMenuLoop()) return;
  ::KillTimer(nullptr, std::exchange(putOffTimer, 0));
  // Each fill is guarded apart, so that one that fails leaves no menu undestroyed.
  for (const Link<TMenuItem>& item : std::exchange(MenusToFill(), {})) {
    if (item) CallGuarded(item, [&item] { item->ItemsChanged(); });
  }
  for (const HMENU menu : std::exchange(MenusToDestroy(), {})) DestroyEmptied(menu);
  ApplyPutOffChangesLater();
}

bool TMenuItem::IsOnBar() const { return FParent && FParent->FMenu && FParent->FMenu->IsBar(); }

std::vector<TMenuItem*> TMenuItem::ShownItems() const {
  return FMenu ? FMenu->GetTopItems() : FItems;
}

void TMenuItem::MenuChanged(bool rebuild) {
  TMenuItem* holder = FParent ? FParent : this;
  if (rebuild) {
    holder->ItemsChanged();
  } else if (holder->FMenu) {
    holder->FMenu->TopItemsChanged();
  }
}

void TMenuItem::ItemsChanged() {
  if (FHandle) FillHandle();
  if (FMenu) FMenu->TopItemsChanged();
}

// An open submenu must not be filled anew, so these two states are changed in place.
void TMenuItem::StateChanged() {
  if (IsOnBar()) return MenuChanged(true);
  if (!FParent || !FParent->FHandle || FCommand == 0) return;
  ::EnableMenuItem(FParent->FHandle, FCommand, FEnabled ? MF_ENABLED : MF_GRAYED);
  ::CheckMenuItem(FParent->FHandle, FCommand, FChecked ? MF_CHECKED : MF_UNCHECKED);
}

// Leaves what the system added for a maximized MDI child, and answers where the items belong.
int TMenuItem::EmptyHandle() {
  for (int position = ::GetMenuItemCount(FHandle) - 1; position >= 0; --position) {
    if (IsItemEntry(FHandle, position)) ::RemoveMenu(FHandle, position, MF_BYPOSITION);
  }
  const bool startsWithSystemMenu = ::GetSubMenu(FHandle, 0) != nullptr;
  return startsWithSystemMenu ? 1 : 0;
}

void TMenuItem::FillHandle() {
  const std::vector<TMenuItem*> items = ShownItems();
  const bool anyBitmap = std::ranges::any_of(items, &TMenuItem::HasBitmap);
  std::vector<TMenuItem*> visible;
  std::ranges::copy_if(items, std::back_inserter(visible), &TMenuItem::GetVisible);
  const auto ownerDrawn = [anyBitmap](const TMenuItem& item) {
    const TMenu* menu = item.GetParentMenu();
    // Within a submenu either all items leave room for a picture or none does.
    const bool pictured = item.IsOnBar() ? item.HasImage() : anyBitmap || item.GetImageList();
    return pictured || (menu && menu->GetOwnerDraw());
  };
  // The system may be measuring or showing this menu, and would lose track of entries taken out
  // and put back, so entries that stay are changed where they are.
  if (const std::optional<std::vector<int>> positions = EntryPositions(visible)) {
    for (size_t i = 0; i < visible.size(); ++i) {
      visible[i]->UpdateIn(FHandle, (*positions)[i], ownerDrawn(*visible[i]));
    }
    return;
  }
  // A menu with no entries yet is new to the system, which goes through none of them.
  if (systemMenuUses > 0 && ::GetMenuItemCount(FHandle) > 0) {
    if (!HasItem(MenusToFill(), this)) MenusToFill().emplace_back(this);
    return;
  }
  int position = EmptyHandle();
  for (TMenuItem* item : visible) item->InsertInto(FHandle, position++, ownerDrawn(*item));
}

// The positions of the items' entries, when the menu holds exactly these entries in this order.
std::optional<std::vector<int>> TMenuItem::EntryPositions(
    const std::vector<TMenuItem*>& items) const {
  std::vector<int> positions;
  for (int position = 0; position < ::GetMenuItemCount(FHandle); ++position) {
    if (!IsItemEntry(FHandle, position)) continue;
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_ID | MIIM_FTYPE};
    ::GetMenuItemInfoW(FHandle, position, TRUE, &info);
    const size_t next = positions.size();
    if (next == items.size() || items[next]->FCommand != info.wID ||
        items[next]->IsLine() != ((info.fType & MFT_SEPARATOR) != 0)) {
      return std::nullopt;
    }
    positions.push_back(position);
  }
  if (positions.size() != items.size()) return std::nullopt;
  return positions;
}

// What the system's entry for this item holds; its text is kept in `text`.
MENUITEMINFOW TMenuItem::EntryInfo(std::wstring& text, bool ownerDrawn) {
  static constexpr UINT kBreakTypes[] = {0, MFT_MENUBREAK, MFT_MENUBARBREAK};
  text = FCaption;
  if (FShortCut != scNone && !IsOnBar()) text += L'\t' + ShortCutToText(FShortCut);

  MENUITEMINFOW info{.cbSize = sizeof info,
                     .fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU,
                     .fType = kBreakTypes[Ord(FBreak)],
                     .wID = GetCommand()};
  if (IsLine()) {
    info.fType |= MFT_SEPARATOR;
  } else {
    info.fMask |= MIIM_STRING;
    info.dwTypeData = text.data();
  }
  if (ownerDrawn) info.fType |= MFT_OWNERDRAW;
  if (FRadioItem) info.fType |= MFT_RADIOCHECK;
  if (const TMenu* parentMenu = GetParentMenu(); parentMenu && parentMenu->IsRightToLeft()) {
    info.fType |= MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
  }
  if (FChecked) info.fState |= MFS_CHECKED;
  if (FDefault) info.fState |= MFS_DEFAULT;
  if (!FEnabled) info.fState |= MFS_GRAYED;
  if (!FItems.empty()) info.hSubMenu = GetHandle();
  return info;
}

void TMenuItem::InsertInto(HMENU menu, int position, bool ownerDrawn) {
  std::wstring text;
  const MENUITEMINFOW info = EntryInfo(text, ownerDrawn);
  ::InsertMenuItemW(menu, position, TRUE, &info);
}

void TMenuItem::UpdateIn(HMENU menu, int position, bool ownerDrawn) {
  std::wstring text;
  MENUITEMINFOW info = EntryInfo(text, ownerDrawn);
  // The entry that the user has selected stays selected.
  MENUITEMINFOW current{.cbSize = sizeof current, .fMask = MIIM_STATE};
  ::GetMenuItemInfoW(menu, position, TRUE, &current);
  info.fState |= current.fState & MFS_HILITE;
  ::SetMenuItemInfoW(menu, position, TRUE, &info);
}

}  // namespace trovana
