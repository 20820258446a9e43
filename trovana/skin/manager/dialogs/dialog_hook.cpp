#include "trovana/skin/manager/dialogs/dialog_hook.h"

#include <algorithm>
#include <cwctype>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/manager/adapters/button_adapters.h"
#include "trovana/skin/manager/adapters/check_box_adapter.h"
#include "trovana/skin/manager/adapters/combo_box_adapters.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/adapters/edit_adapters.h"
#include "trovana/skin/manager/adapters/header_adapters.h"
#include "trovana/skin/manager/adapters/menu_window_adapter.h"
#include "trovana/skin/manager/adapters/spin_adapter.h"
#include "trovana/skin/manager/adapters/static_adapters.h"
#include "trovana/skin/manager/adapters/tab_adapters.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/message_boxes.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/dialogs/dialog_adapter.h"
#include "trovana/skin/manager/provider/desktop_composition.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kClassNameLength = 127;
constexpr UINT kPlaceOnly = SWP_NOSIZE | SWP_NOREDRAW | SWP_NOOWNERZORDER;
// A tab control of exactly this size makes the whole dialog stay as the system paints it.
constexpr TSize kRefusedTabSize{470, 349};
// Button types.
constexpr DWORD kButtonTypeMask = 0xF;
constexpr DWORD kOwnerDrawButton = BS_OWNERDRAW;
// Split buttons (0xC, 0xD) and command links (0xE, 0xF): a drop-down part or a note of their own,
// which neither the push-button nor the check-box adapter draws.
constexpr DWORD kFirstCompoundButton = 0xC;
constexpr DWORD kStaticTypeMask = 0x1F;

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)); }

template <class Adapter>
Owned<TacMainWnd> Make(HWND window, TsSkinManager* manager, std::wstring_view section) {
  return New<Adapter>(window, nullptr, manager, section, true);
}

// Which adapter a child of a dialog gets, by its lower-case class name and style; null for none.
Owned<TacMainWnd> ChooseAdapter(HWND window, const std::wstring& name, TsSkinManager* manager,
                                bool& panel) {
  const DWORD style = StyleOf(window);
  panel = false;
  if (name == L"static") {
    const DWORD type = style & kStaticTypeMask;
    // A simple static draws its own text, which the icon adapter would hide.
    if (type == SS_SIMPLE) return nullptr;
    if ((style & SS_ICON) == SS_ICON || (style & SS_BITMAP) == SS_BITMAP) {
      return Make<TacIconWnd>(window, manager, L"CHECKBOX");
    }
    if ((style & SS_OWNERDRAW) != SS_OWNERDRAW && type != SS_GRAYRECT && type != SS_WHITERECT) {
      return Make<TacStaticWnd>(window, manager, L"CHECKBOX");
    }
    return nullptr;
  }
  if (name == L"#32770") return Make<TacTransPanelWnd>(window, manager, L"CHECKBOX");
  if (name == L"tpanel" || name == L"tsilentpaintpanel") {
    panel = true;
    return Make<TacDlgPanelWnd>(window, manager, L"PANEL");
  }
  if (name == L"button") {
    const DWORD type = style & kButtonTypeMask;
    if (type == BS_GROUPBOX) return Make<TacGroupBoxWnd>(window, manager, L"GROUPBOX");
    // An owner-drawn button draws itself; the compound ones have parts the adapters do not know.
    if (type == kOwnerDrawButton || type >= kFirstCompoundButton) return nullptr;
    if ((style & 6) != 0 || (style & 9) == 9)
      return Make<TacCheckBoxWnd>(window, manager, L"CHECKBOX");
    return Make<TacBtnWnd>(window, manager, L"BUTTON");
  }
  if (name == L"combobox" || name == L"comboboxex32") {
    return Make<TacComboBoxWnd>(window, manager, L"COMBOBOX");
  }
  if (name == L"combolbox") return Make<TacEditWnd>(window, manager, L"COMBOBOX");
  if (name == L"scrollbar") {
    // Only the size grip; a real scroll bar keeps working as the system's.
    if (style & (SBS_SIZEBOX | SBS_SIZEGRIP))
      return Make<TacSizerWnd>(window, manager, L"CHECKBOX");
    return nullptr;
  }
  if (name == L"systabcontrol32") {
    if (style & TCS_OWNERDRAWFIXED) return nullptr;
    return Make<TacTabControlWnd>(window, manager, L"PAGECONTROL");
  }
  if (name == L"syslistview32") return Make<TacListViewWnd>(window, manager, L"EDIT");
  if (name == L"msctls_updown32") {
    Owned<TacMainWnd> spin = Make<TacSpinWnd>(window, manager, L"SPEEDBUTTON_SMALL");
    static_cast<TacSpinWnd&>(*spin).SetDrawOffset(2);
    return spin;
  }
  if (name == L"listbox" || name == L"edit") return Make<TacEditWnd>(window, manager, L"EDIT");
  if (name == L"link window" || name == L"syslink") {
    return Make<TacLinkWnd>(window, manager, L"CHECKBOX");
  }
  if (name == L"toolbarwindow32") {
    return Make<TacToolBarWnd>(window, manager, style & TBSTYLE_WRAPABLE ? L"BAR" : L"CHECKBOX");
  }
  if (name == L"systreeview32") return Make<TacTreeViewWnd>(window, manager, L"EDIT");
  if (name.find(L"shbrowseforfolder") != std::wstring::npos) {
    return Make<TacTransPanelWnd>(window, manager, L"CHECKBOX");
  }
  return nullptr;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacProvider)

std::vector<TacProvider*>& ProviderList() {
  static std::vector<TacProvider*> providers;
  return providers;
}

void TacProvider::Destroy() {
  if (FSkinProvider) {
    std::ranges::replace(ProviderList(), this, nullptr);
  } else {
    for (TacMainWnd* adapter : std::exchange(FAdapters, {})) {
      ReleaseAdapter(adapter->GetHandle(), true, false, adapter);
    }
    if (FDialogAdapter) {
      TacMainWnd* adapter = std::exchange(FDialogAdapter, nullptr);
      ReleaseAdapter(adapter->GetHandle(), true, false, adapter);
    }
    std::ranges::replace(ProviderList(), this, nullptr);
  }
  Inherited::Destroy();
}

void TacProvider::AttachFormProvider(TCustomForm& form) {
  FDialogHandle = form.GetHandle();
  FSkinProvider = NewIn<TsSkinProvider>(&form);
  FSkinProvider->SetMakeSkinMenu(false);
}

bool TacProvider::InitDialog(HWND window) {
  FDialogHandle = window;
  FAdapters.clear();
  if (FDialogAdapter || !DefaultManager || !DefaultManager->GetActive()) return true;
  const std::wstring name = WindowClassName(window);
  if (name != L"#32770" && name != L"TMessageForm") return true;
  CreateDialogAdapter(window, FDialogAdapter);
  if (!FDialogAdapter) return true;
  FDialogAdapter->SetProvider(this);
  if (DialogPosX != -1 || DialogPosY != -1) {
    ::SetWindowPos(window, nullptr, DialogPosX, DialogPosY, 0, 0, kPlaceOnly);
  }
  if (!AdaptChildren(window)) {
    std::ranges::replace(ProviderList(), this, nullptr);
    return false;
  }
  FDialogAdapter->InitFrame();
  SendSkinCommand(window, SKC_APPLY_SKIN, ToLParam(DefaultManager));
  return true;
}

void TacProvider::CreateDialogAdapter(HWND window, TacDialogWnd*& adapter) {
  if (DefaultManager && DefaultManager->GetActive()) {
    SwitchFlatScrollBars(window, false);
    if (adapter && adapter->GetHookRemoved()) {
      TacMainWnd* old = std::exchange(adapter, nullptr);
      ReleaseAdapter(window, true, false, old);
    }
    if (!adapter) {
      adapter = New<TacDialogWnd>(window, nullptr, DefaultManager, L"DIALOG", false).release();
    }
    return;
  }
  if (adapter) {
    TacMainWnd* old = std::exchange(adapter, nullptr);
    ReleaseAdapter(window, true, false, old);
  }
  SwitchFlatScrollBars(window, true);
}

bool TacProvider::AdaptChildren(HWND window) {
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!AdaptChildren(child)) return false;
    if ((StyleOf(child) & WS_CHILD) && !AdaptWindow(child)) return false;
  }
  return true;
}

bool TacProvider::AdaptWindow(HWND window) {
  if (!window || SkinCommandIsOne(window, SKC_IS_SKINNED)) return true;
  const std::wstring name = Lower(WindowClassName(window));
  if (name == L"systabcontrol32") {
    RECT frame{};
    ::GetWindowRect(window, &frame);
    if (frame.right - frame.left == kRefusedTabSize.cx &&
        frame.bottom - frame.top == kRefusedTabSize.cy) {
      return false;
    }
  }
  TsSkinManager* manager = FDialogAdapter && FDialogAdapter->GetCommonData()
                               ? FDialogAdapter->GetCommonData()->GetSkinManager()
                               : DefaultManager;
  DialogAdapterMode = true;
  bool panel = false;
  Owned<TacMainWnd> adapter;
  try {
    adapter = ChooseAdapter(window, name, manager, panel);
  } catch (...) {
    DialogAdapterMode = false;
    throw;
  }
  DialogAdapterMode = false;
  if (!adapter) return true;
  if (!panel) adapter->ReadGeometry();
  FAdapters.push_back(adapter.release());
  return true;
}

TacProvider* FindProvider(HWND window) {
  for (TacProvider* provider : ProviderList()) {
    if (!provider || provider->GetDialogHandle() != window) continue;
    // A provider whose dialog has gone does not count for a window that reuses its handle.
    if (provider->GetDialogAdapter() && provider->GetDialogAdapter()->GetHookRemoved()) continue;
    return provider;
  }
  return nullptr;
}

TCustomForm* FindForm(HWND window) {
  for (TCustomForm* form : Screen().GetForms()) {
    if (form->HandleAllocated() && form->GetHandle() == window) return form;
  }
  for (TCustomForm* form : Screen().GetForms()) {
    if (form->GetFormStyle() != fsMDIForm) continue;
    for (TCustomForm* child : form->GetMDIChildren()) {
      if (child->HandleAllocated() && child->GetHandle() == window) return child;
    }
  }
  return nullptr;
}

int VisibleDialogCount() {
  return static_cast<int>(std::ranges::count_if(ProviderList(), [](const TacProvider* provider) {
    return provider && provider->GetDialogAdapter() &&
           ::IsWindowVisible(provider->GetDialogAdapter()->GetHandle());
  }));
}

bool HasDescendantClass(HWND window, std::wstring_view name) {
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (Lower(WindowClassName(child)) == name || HasDescendantClass(child, name)) return true;
  }
  return false;
}

std::wstring WindowClassName(HWND window) {
  wchar_t name[kClassNameLength + 1] = {};
  const int length = ::GetClassNameW(window, name, kClassNameLength + 1);
  return std::wstring(name, static_cast<size_t>(MaxOf(length, 0)));
}

void OnActivateWindow(HWND window) {
  if (SkinCommandIsOne(window, SKC_IS_SKINNED) || !DefaultManager || FindProvider(window)) return;
  TCustomForm* form = FindForm(window);
  const std::wstring name = WindowClassName(window);
  if (name == L"TApplication" || name == L"TQRStandardPreview") return;
  const TacSkinningRules rules = DefaultManager->GetSkinningRules();
  if (form) {
    if (form->ClassName() == L"TMessageForm") {
      if (!rules.Contains(srStdDialogs)) return;
    } else if (!rules.Contains(srStdForms) || form->GetTag() == kNeverSkinnedTag) {
      return;
    }
    auto* provider = NewIn<TacProvider>(form);
    ProviderList().push_back(provider);
    provider->AttachFormProvider(*form);
    return;
  }
  if (!rules.Contains(srStdDialogs)) return;
  // A second dialog over a skinned one is skinned only when it holds a tool bar.
  if (VisibleDialogCount() > 0 && !HasDescendantClass(window, L"toolbarwindow32")) return;
  Owned<TacProvider> provider = New<TacProvider>(nullptr);
  ProviderList().push_back(provider.get());
  if (provider->InitDialog(window)) {
    provider.release();
  } else {
    std::ranges::replace(ProviderList(), provider.get(), nullptr);
  }
}

void OnActivateMDIChild(HWND child) {
  if (!HookHandle || !child) return;
  const TCustomForm* form = FindForm(child);
  // A child whose window is still being made has no controls yet; its showing activates it again.
  if (!form || form->GetFormStyle() != fsMDIChild || !form->GetShowing()) return;
  if (FindProvider(child)) return;
  OnActivateWindow(child);
  // A form skinned at its activation adapts its controls on the frame activation that follows;
  // the child's came before it had a provider.
  const TacProvider* made = FindProvider(child);
  TsSkinProvider* provider = made ? made->GetSkinProvider() : nullptr;
  if (provider && !provider->GetControlAdapter()) provider->CreateControlAdapter();
}

// Freeing an adapter sends its window messages, which may reach the hook again; the list is
// walked by index and tidied only by the outermost call.
void FreeGoneProviders() {
  static int depth = 0;
  ++depth;
  std::vector<TacProvider*>& providers = ProviderList();
  for (size_t i = 0; i < providers.size(); ++i) {
    TacProvider* provider = providers[i];
    if (!provider || provider->GetSkinProvider()) continue;
    TacDialogWnd* adapter = provider->GetDialogAdapter();
    const bool gone =
        adapter ? adapter->GetHookRemoved() : !::IsWindow(provider->GetDialogHandle());
    if (!gone || (adapter && DialogAdapterBusy(adapter))) continue;
    providers[i] = nullptr;
    provider->Free();
  }
  if (--depth == 0) std::erase(providers, nullptr);
}

LRESULT CALLBACK DialogHookProc(int code, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = ::CallNextHookEx(HookHandle, code, wParam, lParam);
  try {
    switch (code) {
      case HCBT_CREATEWND: {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (CompositionEnabled() || WindowClassName(window) != L"#32768" ||
            SkinCommandIsOne(window, SKC_IS_SKINNED) || !DefaultManager) {
          break;
        }
        Owned<TacMnuWnd> adapter =
            New<TacMnuWnd>(window, nullptr, DefaultManager, L"MAINMENU", false);
        MenuAdapters().push_back(adapter.release());
        break;
      }
      case HCBT_DESTROYWND:
        FreeGoneProviders();
        break;
      case HCBT_ACTIVATE:
        OnActivateWindow(reinterpret_cast<HWND>(wParam));
        break;
      default:
        break;
    }
  } catch (...) {
    TApplication::HandleException(nullptr);
  }
  return result;
}

void FreeProviders() {
  for (TacProvider* provider : std::exchange(ProviderList(), {})) {
    if (provider) provider->Free();
  }
}

void StopDialogHook() {
  ReleaseMenuAdapters();
  FreeProviders();
}

}  // namespace trovana::skin
