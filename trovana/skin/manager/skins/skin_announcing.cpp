// How a skin manager tells the windows of the program that its skin has changed.
#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/skin/manager/adapters/menu_window_adapter.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/dialogs/dialog_adapter.h"
#include "trovana/skin/manager/dialogs/dialog_hook.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

std::vector<TCustomForm*>& ProviderFormList() {
  static std::vector<TCustomForm*> forms;
  return forms;
}

bool IsMDIChild(const TCustomForm& form) { return form.GetFormStyle() == fsMDIChild; }

void SendToForm(TCustomForm& form, TMessage& message) {
  if (form.HandleAllocated()) {
    // The form's handling walks its controls, and an OnSkinItem handler may free the form.
    const Link<TCustomForm> alive(&form);
    message.Result = ::SendMessageW(form.GetHandle(), message.Msg, message.WParam, message.LParam);
    if (!alive) return;
  }
  BroadcastToControls(form, message);
  if (form.GetFormStyle() == fsMDIForm && form.GetClientHandle()) {
    ::SendMessageW(form.GetClientHandle(), message.Msg, message.WParam, message.LParam);
  }
}

TMessage SkinMessage(TSkinCommand code, TsSkinManager* manager) {
  return {.Msg = SkinCommandMessage, .WParam = MakeSkinCommand(code), .LParam = ToLParam(manager)};
}

// Without a form designer, the forms being designed are those that are in the designing state.
void BroadcastToDesignedForms(TMessage& message) {
  for (TCustomForm* form : std::vector(Screen().GetForms())) {
    if (!form->GetName().empty() && form->IsDesigning()) BroadcastToControls(*form, message);
  }
  BroadcastToProviderForms(message);
}

void Broadcast(const TsSkinManager& manager, TMessage message) {
  if (manager.IsDesigning()) return BroadcastToDesignedForms(message);
  BroadcastToApp(message);
}

// The forms whose look a manager's skin change may lock.
bool IsLockable(TCustomForm& form, const TsSkinManager& manager) {
  if (form.GetWindowState() == wsMinimized || IsMDIChild(form) || form.GetParent() ||
      !form.GetVisible() || !form.HandleAllocated()) {
    return false;
  }
  const IacFormProvider* provider = ProviderOfWindow(form.GetHandle());
  return provider && provider->GetProviderManager() == &manager;
}

}  // namespace

const std::vector<TCustomForm*>& ProviderForms() { return ProviderFormList(); }

void RegisterProviderForm(TCustomForm* form) { ProviderFormList().push_back(form); }

void UnregisterProviderForm(TCustomForm* form) {
  std::vector<TCustomForm*>& forms = ProviderFormList();
  const auto found = std::ranges::find(forms, form);
  if (found == forms.end()) return;
  *found = forms.back();
  forms.pop_back();
}

void BroadcastToApp(TMessage& message) {
  const std::vector<TComponent*>& components = Application().GetComponents();
  for (size_t i = components.size(); i-- > 0;) {
    if (i >= components.size()) continue;  // A form went while it handled the message.
    auto* form = dynamic_cast<TForm*>(components[i]);
    if (!form || IsMDIChild(*form) || IsDestroying(*form) || IsLoading(*form)) continue;
    if (form->HandleAllocated() && SkinCommandIsOne(form->GetHandle(), SKC_IS_SKINNED)) continue;
    SendToForm(*form, message);
  }
  BroadcastToProviderForms(message);
}

// The windows of the dialogs that the dialog hook skinned and that are showing.
std::vector<HWND> VisibleSkinnedDialogs() {
  std::vector<HWND> windows;
  for (const TacProvider* provider : ProviderList()) {
    const TacDialogWnd* adapter = provider ? provider->GetDialogAdapter() : nullptr;
    if (adapter && !adapter->GetHookRemoved() && ::IsWindowVisible(adapter->GetHandle())) {
      windows.push_back(adapter->GetHandle());
    }
  }
  return windows;
}

void BroadcastToProviderForms(TMessage& message) {
  for (TCustomForm* form : std::vector(ProviderForms())) {
    if (std::ranges::find(ProviderForms(), form) == ProviderForms().end()) continue;
    if (!IsDestroying(*form)) SendToForm(*form, message);
  }
  for (const HWND window : VisibleSkinnedDialogs()) {
    if (::IsWindow(window)) ::SendMessageW(window, message.Msg, message.WParam, message.LParam);
  }
}

void LockForms(TsSkinManager& manager) {
  if (Application().IsMinimized()) return;
  if (DefaultManager == &manager && manager.GetAnimEffects().GetSkinChanging().Active) {
    SkinChangeAnimating = true;
  }
  for (TCustomForm* form : std::vector(ProviderForms())) {
    if (IsLockable(*form, manager)) ::SendMessageW(form->GetHandle(), WM_SETREDRAW, FALSE, 0);
  }
}

void UnlockForms(TsSkinManager& manager, bool animate) {
  if (Application().IsMinimized()) return;
  if (DefaultManager == &manager) SkinChangeAnimating = false;
  for (TCustomForm* form : std::vector(ProviderForms())) {
    // Drawing a form again raises handlers, such as the drawing of its menu line's items, that
    // may free it and the forms it holds: an MDI form's children come later in the list.
    if (std::ranges::find(ProviderForms(), form) == ProviderForms().end()) continue;
    if (!IsLockable(*form, manager)) continue;
    const HWND window = form->GetHandle();
    if (!animate) {
      ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
      continue;
    }
    IacFormProvider* provider = ProviderOfWindow(window);
    const TacSkinChanging& changing =
        provider->GetProviderManager()->GetAnimEffects().GetSkinChanging();
    // A handler of the window that covers the form meanwhile may free the form.
    const Link<TCustomForm> alive(form);
    if (changing.Active) AnimateFormChange(*form, changing.Time);
    if (!alive) continue;
    ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    provider->UpdateRegion();
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}

void TsSkinManager::UpdateSkin(bool repaint) {
  if (IsLoading() || GetComponentState().Contains(csReading)) return;
  if (!IsDesigning() && repaint) LockForms(*this);
  FSkinableMenus->SetSkinBorderWidth(-1);
  FSkinData.Active = false;
  UpdateStdIndexes();
  Broadcast(*this, SkinMessage(SKC_APPLY_SKIN, this));
  FSkinData.Active = true;
  if (DefaultManager == this && !FDialogsHooked) HookDialogs();
  if (repaint) RepaintForms();
}

void TsSkinManager::RepaintForms() {
  if (IsDesigning()) {
    TMessage refresh = SkinMessage(SKC_REFRESH, this);
    return BroadcastToDesignedForms(refresh);
  }
  TMessage changing = SkinMessage(SKC_SKIN_CHANGING, this);
  BroadcastToApp(changing);
  const bool loading = IsLoading();
  if (!loading) LockForms(*this);
  TMessage refresh = SkinMessage(SKC_REFRESH, this);
  BroadcastToApp(refresh);
  if (!loading) UnlockForms(*this, true);
  for (const HWND window : VisibleSkinnedDialogs()) {
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}

// The thread has one hook; a manager that becomes the default takes it over from the one that
// installed it, which then leaves it alone.
void TsSkinManager::HookDialogs() {
  if (IsDesigning() || DefaultManager != this || FDialogsHooked) return;
  FDialogsHooked = true;
  if (DialogHookOwner && DialogHookOwner != this) DialogHookOwner->FDialogsHooked = false;
  DialogHookOwner = this;
  if (!HookHandle) {
    HookHandle = ::SetWindowsHookExW(WH_CBT, &DialogHookProc, nullptr, ::GetCurrentThreadId());
  }
}

// The manager that holds the hook removes it, whichever manager is the default by then.
void TsSkinManager::UnhookDialogs() {
  if (IsDesigning() || !FDialogsHooked) return;
  ReleaseMenuAdapters();
  if (HookHandle) ::UnhookWindowsHookEx(std::exchange(HookHandle, nullptr));
  FreeProviders();
  FDialogsHooked = false;
  DialogHookOwner = nullptr;
}

void TsSkinManager::RemoveSkin() {
  SkinRemoving = true;
  UnhookDialogs();
  FSkinData.Active = false;
  // Without a skin the menus of the application are the system's again.
  FSkinableMenus->UpdateFromSkin();
  Broadcast(*this, SkinMessage(SKC_REMOVE_SKIN, this));
  RemoveSkinTables();
  SkinRemoving = false;
}

std::wstring TsSkinManager::ListSkins(TStrings& list, TacSkinKind kind) const {
  std::wstring first;
  list.Clear();
  // In the order a user looks for them, and a folder and a packed file of one name once.
  const Owned<TStringList> names = New<TStringList>();
  names->SetSorted(true);
  const auto add = [&](const std::wstring& name) {
    if (first.empty()) first = name;
    names->Add(name);
  };
  for (int i = 0; i < FInternalSkins->GetCount(); ++i) add(FInternalSkins->GetItem(i)->Name);
  const std::wstring folder = NormalDir(GetFullSkinDirectory());
  if (DirectoryExists(folder)) {
    if (kind != TacSkinKind::kPacked) {
      for (const std::wstring& name : FindFolders(folder)) {
        if (!name.starts_with(L'.') &&
            FileExists(folder + name + L"\\" + std::wstring(kOptionsFileName))) {
          add(name);
        }
      }
    }
    if (kind != TacSkinKind::kFolders) {
      const std::wstring extension = L"." + std::wstring(kPackedExtension);
      for (const std::wstring& name : FindFiles(folder)) {
        // The extension is compared exactly, and only it is cut off.
        if (!name.starts_with(L'.') && name.size() > extension.size() &&
            name.ends_with(extension)) {
          add(name.substr(0, name.size() - extension.size()));
        }
      }
    }
  }
  for (const std::wstring& name : names->GetLines()) list.Add(name);
  return first;
}

void TsSkinManager::MainWindowHook(TMessage& message, bool& handled) {
  if (!FSkinnedPopups) return;
  HWND popup = nullptr;
  TMenuItem* item = nullptr;
  switch (message.Msg) {
    case WM_THEMECHANGED:
      handled = true;
      return;
    case TsSkinableMenus::kBorderItemPopup: {
      handled = true;
      item = message.LParamAs<TMenuItem*>();
      if (!item || !item->GetParent()) return;
      // The popup is the window under the middle of its first entry.
      const HMENU menu = item->GetParent()->GetHandle();
      RECT entry{};
      if (!::GetMenuItemRect(nullptr, menu, 0, &entry) &&
          !::GetMenuItemRect(TPopupMenu::GetPopupListWindow(), menu, 0, &entry)) {
        return;
      }
      const TPoint middle = TRect(entry).Center();
      popup = ::WindowFromPoint(*middle.Native());
      break;
    }
    case TsSkinableMenus::kBorderPopupWindow:
      handled = true;
      popup = message.LParamAs<HWND>();
      break;
    default:
      return;
  }
  if (!popup) return;
  TacMenuInfo info;
  FSkinableMenus->GetMenuInfo(item, 0, info, popup, 0);
  if (info.Bitmap) FSkinableMenus->PrepareMenuWindow(popup, info.Bitmap);
}

}  // namespace trovana::skin
