#include "trovana/skin/window/manager/skin_manager.h"
#include "trovana/skin/window/data/system_calls.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/popup_menu_skin.h"

namespace trovana::winskin {
namespace {

constexpr int kFirstInterval = 100;

std::unique_ptr<TSkinManage>& TheManager() {
  static std::unique_ptr<TSkinManage> manager;
  return manager;
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

TCustomForm* FormOfWindow(HWND handle) {
  for (TCustomForm* form : Screen().GetForms()) {
    if (form->HandleAllocated() && form->GetHandle() == handle) return form;
  }
  return nullptr;
}

// While it is set, the hook only passes every call on: the manager is going.
bool SkinHookFinished = false;

LRESULT CALLBACK SkinHookProc(int code, WPARAM wParam, LPARAM lParam) noexcept;

}  // namespace

bool IsWindowsVersion6() {
  constexpr DWORD kVersion6 = 6;
  static const bool six = LOBYTE(LOWORD(::GetVersion())) == kVersion6;
  return six;
}

TSkinManage* SkinManager() { return TheManager().get(); }

TSkinManage& EnsureSkinManager() {
  std::unique_ptr<TSkinManage>& manager = TheManager();
  if (!manager) manager = std::make_unique<TSkinManage>();
  return *manager;
}

void FreeSkinManager() { TheManager().reset(); }

TSkinManage::TSkinManage() {
  FTimer = New<TTimer>(nullptr);
  FTimer->SetEnabled(false);
  FTimer->SetInterval(kFirstInterval);
  FTimer->OnTimer = {this, &TSkinManage::DoTimer};
}

TSkinManage::~TSkinManage() {
  FState = kDestroying;
  FEnabled = false;
  SkinHookFinished = true;
  FTimer.reset();
  while (!FForms.empty()) {
    TWinSkinForm* formSkin = FForms.back();
    FForms.pop_back();
    if (formSkin->GetLife() != TWinSkinForm::TLife::WindowDestroyed) formSkin->UnhookForDestroy();
    formSkin->Free();
  }
  for (const auto& popup : FPopups) popup->Unhook();
  FPopups.clear();
  if (FHook) ::UnhookWindowsHookEx(FHook);
}

void TSkinManage::InstallHook() {
  if (FHook) return;
  SkinHookFinished = false;
  FHook = ::SetWindowsHookExW(WH_CBT, &SkinHookProc, nullptr, ::GetCurrentThreadId());
}

void TSkinManage::SetMDIWindows(HWND client, TCustomForm* mainForm) {
  FMDIClient = client;
  FMDIMainForm = mainForm;
}

void TSkinManage::AddSkinData(TSkinData* skinData) {
  if (std::ranges::find(FSkinDatas, skinData) != FSkinDatas.end()) return;
  FSkinDatas.push_back(skinData);
  if (!FMainSkinData && skinData->GetSkinFormtype() == sfMainform) FMainSkinData = skinData;
}

// A skin data that goes takes its windows with it, and is forgotten everywhere.
void TSkinManage::RemoveSkinData(TSkinData* skinData) {
  std::erase(FSkinDatas, skinData);
  if (FMainSkinData == skinData) FMainSkinData = nullptr;
  if (FPendingSkinData == skinData) FPendingSkinData = nullptr;
  if (FState == kDestroying) return;
  UnskinAll(skinData);
  // A popup menu that is still open goes back to the system's painting.
  std::erase_if(FPopups, [skinData](const std::unique_ptr<TWinSkinPopMenu>& popup) {
    if (popup->GetSkinData() != skinData) return false;
    popup->Unhook();
    return true;
  });
  if (FPopups.empty()) FMenuKind = 0;
}

void TSkinManage::RequestUpdate(int action, int delayMs) {
  FPendingAction = action;
  FTimer->SetInterval(delayMs);
  if (FState == kIdle) {
    if (action == kSkin) FEnabled = true;
    if (action == kUnskin) FEnabled = false;
    return;
  }
  FTimer->SetEnabled(true);
}

namespace {

LRESULT CALLBACK SkinHookProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
  TSkinManage* manager = SkinManager();
  if (SkinHookFinished || !manager || code < 0)
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  try {
    const auto window = reinterpret_cast<HWND>(wParam);
    switch (code) {
      case HCBT_CREATEWND: {
        const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
        // A size grip that appears while a form runs takes the form's face colour.
        if ((create.style & SBS_SIZEGRIP) && ClassNameOf(window) == L"ScrollBar") {
          if (TWinSkinForm* formSkin = manager->FindFormSkin(create.hwndParent))
            formSkin->SkinChildWindow(window);
        }
        if (!(create.style & WS_CHILD) && ClassNameOf(window) == L"#32768")
          manager->SkinPopupMenu(window);
        if (create.dwExStyle & WS_EX_MDICHILD) manager->SkinWindow(window);
        break;
      }
      case HCBT_DESTROYWND:
        manager->ReleasePopupSkin(window);
        break;
      case HCBT_ACTIVATE:
        if (manager->GetState() == TSkinManage::kIdle) manager->SetState(TSkinManage::kRunning);
        manager->SkinWindow(window);
        break;
    }
  } catch (...) {
    TApplication::HandleException(nullptr);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool TSkinManage::SkinForm(TCustomForm& form) {
  if (!form.HandleAllocated() || !form.GetVisible() || form.GetParent()) return false;
  return SkinWindow(form.GetHandle());
}

bool TSkinManage::SkinWindow(HWND handle) {
  if (!FEnabled || !handle) return false;
  PurgeFormSkins();
  if (FindFormSkin(handle) || ::SendMessageW(handle, WM_SKINQUERY, 0, 0) == 1) return false;

  TControl* control = FormOfWindow(handle);
  if (!control) control = FindControlObject(handle);
  const auto style = ::GetWindowLongPtrW(handle, GWL_STYLE);
  const auto exStyle = ::GetWindowLongPtrW(handle, GWL_EXSTYLE);
  const std::wstring className = ClassNameOf(handle);
  if (!FBulkSkinning && (style & WS_CHILD) && !(exStyle & WS_EX_MDICHILD) &&
      LowerCase(ClassNameOf(::GetParent(handle))) != L"mdiclient") {
    return false;
  }
  const auto module = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(handle, GWLP_HINSTANCE));
  if (!control && module != ::GetModuleHandleW(nullptr) && className != L"#32770") return false;
  TRect bounds;
  ::GetWindowRect(handle, bounds.Native());
  if (bounds.IsEmpty() && !(exStyle & WS_EX_MDICHILD)) return false;
  if (control && control->GetTag() == kUnskinnedFormTag) return false;
  if (className.find(L"TcxPopupEditPopupWindow") != className.npos ||
      className.find(L"TTERenderWindow") != className.npos || className == L"TApplication") {
    return false;
  }
  if (!CanSkinWindow(handle, className)) return false;
  TSkinData* skinData = FindSkinData(handle, className);
  if (!skinData || !skinData->IsReady()) return false;

  auto* form = dynamic_cast<TCustomForm*>(control);
  auto formSkin = New<TWinSkinForm>(nullptr);
  if (form) {
    if (!formSkin->AttachForm(*skinData, *form, handle)) return false;
  } else {
    formSkin->AttachWindow(*skinData, handle);
  }
  FForms.push_back(formSkin.release());
  ::PostMessageW(handle, WM_SKINFORMSTART, 0, kFormStartParam);
  return true;
}

bool TSkinManage::CanSkinWindow(HWND handle, const std::wstring& className) const {
  if (!FMainSkinData) return true;
  bool result = true;
  const std::wstring lower = LowerCase(className);
  if (!FMainSkinData->GetOptions().Contains(xoPreview) && lower.find(L"preview") != lower.npos)
    result = false;
  if (className == L"#32770" && (::GetWindowLongPtrW(handle, GWL_STYLE) & DS_SETFOREGROUND))
    result = false;
  if (lower == L"tpopupdbtreeview") result = false;
  FMainSkinData->CanSkinForm(handle, className, result);
  return result;
}

TSkinData* TSkinManage::FindSkinData(HWND handle, const std::wstring& className) const {
  const auto last = [&](auto&& suits) -> TSkinData* {
    const auto found = std::ranges::find_if(FSkinDatas.rbegin(), FSkinDatas.rend(), suits);
    return found == FSkinDatas.rend() ? nullptr : *found;
  };
  if (TSkinData* own = last([handle](TSkinData* each) {
        auto* owner = dynamic_cast<TWinControl*>(each->GetOwner());
        return each->GetSkinFormtype() == sfOnlyThisForm && owner && owner->HandleAllocated() &&
               owner->GetHandle() == handle;
      })) {
    return own;
  }
  const std::wstring lower = LowerCase(className);
  if (lower == L"tmessageform" || lower == L"#32770") {
    if (TSkinData* dialogs =
            last([](TSkinData* each) { return each->GetSkinFormtype() == sfDialog; }))
      return dialogs;
  }
  if (TSkinData* main = last([](TSkinData* each) { return each->GetSkinFormtype() == sfMainform; }))
    return main;
  return FSkinDatas.empty() ? nullptr : FSkinDatas.front();
}

TWinSkinForm* TSkinManage::FindFormSkin(HWND handle) const {
  const auto found = std::ranges::find(FForms, handle, &TWinSkinForm::GetHandle);
  return found == FForms.end() ? nullptr : *found;
}

void TSkinManage::RemoveFormSkin(const TWinSkinForm* formSkin) {
  if (FState == kDestroying) return;
  std::erase(FForms, formSkin);
}

void TSkinManage::RefreshFormSkins() {
  for (TWinSkinForm* formSkin : FForms) {
    if (&formSkin->GetSkinData() == FPendingSkinData) formSkin->FreeSysButtons();
  }
}

void TSkinManage::SkinPopupMenu(HWND handle) {
  if (!FEnabled || ::SendMessageW(handle, WM_SKINQUERY, 0, 0) == 1) return;
  if (std::ranges::find(FPopups, handle, &TWinSkinPopMenu::GetHandle) != FPopups.end()) return;
  TSkinData* skinData = FindSkinData(handle, L"#32768");
  if (!skinData || !skinData->IsReady()) return;
  const TSkinControlTypes kinds = skinData->GetSkinControls();
  const bool wanted = FMenuKind == 0   ? kinds.Contains(xcPopupMenu)
                      : FMenuKind == 1 ? kinds.Contains(xcMainMenu) || kinds.Contains(xcMenuItem)
                                       : kinds.Contains(xcSystemMenu);
  if (!wanted) return;
  auto popup = std::make_unique<TWinSkinPopMenu>();
  popup->Hook(handle, *skinData, nullptr);
  FPopups.push_back(std::move(popup));
}

bool TSkinManage::ReleasePopupSkin(HWND handle) {
  const auto found = std::ranges::find(FPopups, handle, &TWinSkinPopMenu::GetHandle);
  const bool had = found != FPopups.end();
  if (had) {
    (*found)->Unhook();
    FPopups.erase(found);
  }
  if (FPopups.empty()) FMenuKind = 0;
  return had;
}

void TSkinManage::AttachMenuHandle(HMENU menu) {
  for (auto popup = FPopups.rbegin(); popup != FPopups.rend(); ++popup) {
    if ((*popup)->GetMenu() == menu) return;
    if (!(*popup)->GetMenu()) return (*popup)->SetMenu(menu);
  }
}

const TBitmap* TSkinManage::GetPopupBackground(HMENU menu) const {
  const auto found = std::ranges::find(FPopups, menu, &TWinSkinPopMenu::GetMenu);
  return found == FPopups.end() ? nullptr : &(*found)->GetBackground();
}

void TSkinManage::PurgeFormSkins() {
  if (FState == kDestroying) return;
  std::vector<TWinSkinForm*> dead;
  for (TWinSkinForm* formSkin : FForms) {
    if (formSkin->GetLife() == TWinSkinForm::TLife::WindowDestroyed) dead.push_back(formSkin);
  }
  for (TWinSkinForm* formSkin : dead) formSkin->Free();  // Each takes itself off the list.
}

void TSkinManage::FreeFormSkin(TWinSkinForm* formSkin) {
  // The form's handlers that the unskinning and the repainting raise may free the form, or the
  // skin data and the form skin with it.
  const Link alive(formSkin);
  formSkin->Unskin();
  if (!alive) return;
  ::InvalidateRect(formSkin->GetHandle(), nullptr, TRUE);
  ::UpdateWindow(formSkin->GetHandle());
  if (alive) formSkin->Free();
}

void TSkinManage::DoTimer(TObject*) {
  FTimer->SetEnabled(false);
  TSkinData* skinData = std::exchange(FPendingSkinData, nullptr);
  if (!skinData) return;
  // The program's handlers that the recolouring raises may free the skin data.
  const Link<TSkinData> alive(skinData);
  const bool onlyOwner = skinData->GetSkinFormtype() == sfOnlyThisForm;
  switch (FPendingAction) {
    case kSkin: {
      FEnabled = true;
      FBulkSkinning = true;
      PurgeFormSkins();
      const auto forms = Screen().GetForms();
      for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        if (!onlyOwner || *form == skinData->GetOwner()) SkinForm(**form);
      }
      FBulkSkinning = false;
      break;
    }
    case kUnskin:
      FEnabled = false;
      PurgeFormSkins();
      UnskinAll(onlyOwner ? skinData : nullptr);
      break;
    case kSkinChanged:
      PurgeFormSkins();
      Recolour(skinData);
      break;
  }
  if (alive) skinData->DoSkinChanged();
}

void TSkinManage::UnskinAll(TSkinData* only) {
  // A form's handler may free other forms, or skin data and the skins of their forms with them.
  for (TWinSkinForm* formSkin : std::vector<Link<TWinSkinForm>>(FForms.begin(), FForms.end())) {
    if (formSkin && (!only || &formSkin->GetSkinData() == only)) FreeFormSkin(formSkin);
  }
}

void TSkinManage::Recolour(TSkinData* skinData) {
  std::vector<TWinSkinForm*> changed;
  for (TWinSkinForm* formSkin : FForms) {
    if (&formSkin->GetSkinData() != skinData) continue;
    formSkin->FreeSysButtons();
    formSkin->RecomputeFrame();
    changed.push_back(formSkin);
  }
  // A form's handler may free the skin data, and the skins of its forms with it.
  for (TWinSkinForm* formSkin : std::vector<Link<TWinSkinForm>>(changed.begin(), changed.end())) {
    if (formSkin) formSkin->Recolour();
  }
}

}  // namespace trovana::winskin
