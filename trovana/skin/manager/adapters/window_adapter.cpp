#include "trovana/skin/manager/adapters/window_adapter.h"

#include <vector>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr UINT kFrameChangedFlags =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
constexpr UINT kFullRedrawFlags = RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE;

TRect WindowRectOf(HWND window) {
  RECT rect{};
  if (window) ::GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacMainWnd)

void TacMainWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                        std::wstring_view skinSection, bool repaint) {
  FHandle = handle;
  if (SetWindowThemeProc && TakesVisualStyle(repaint) && skinSection != L"DIALOG") {
    SetWindowThemeProc(handle, L" ", L" ");
  }
  FSkinManager = skinManager;
  FHookRemoved = false;
  if (commonData) {
    FCommonData = commonData;
    if (!FSkinManager) FSkinManager = commonData->GetSkinManager();
  } else {
    FOwnsCommonData = true;
    FOwnCommonData = New<TsCommonData>(nullptr, true);
    // The state paints by the adapter's manager, as the adapter's own painting does.
    if (skinManager) FOwnCommonData->SetSkinManager(skinManager);
    FCommonData = FOwnCommonData.get();
  }
  if (FCommonData->GetSkinSection().empty()) FCommonData->SetSkinSection(skinSection);
  FDialogChild = DialogAdapterMode;
  SaveOwnColors();
  FParamsSet = false;
  FSavedWindowProc = nullptr;
  FSavedWndProc = nullptr;
  if (ReadsCaption()) ReadCaption();
  Attach(handle, repaint);
  if (TControl* owner = FCommonData->GetOwnerControl()) {
    TControlStyle style = owner->GetControlStyle();
    style.Include(csOpaque);
    owner->SetControlStyle(style);
  }
}

void TacMainWnd::Attach(HWND handle, bool /*repaint*/) { HookWindow(handle); }

void TacMainWnd::ReadCaption() {
  const int length = ::GetWindowTextLengthW(FHandle);
  std::wstring text(static_cast<size_t>(MaxOf(length, 0)) + 1, L'\0');
  const int read = ::GetWindowTextW(FHandle, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(MaxOf(read, 0)));
  FCaption = std::move(text);
}

void TacMainWnd::ReadGeometry() {
  ReadWindowGeometry(FHandle, FParentHandle, FWindowRect, FParentRect, FWindowSize, FParentOffset);
}

void TacMainWnd::BecomeHotWindow() {
  if (DefaultManager && !DefaultManager->IsDesigning() && ::IsWindowEnabled(FHandle) &&
      DefaultManager->GetHotWindow() != FHandle) {
    DefaultManager->SetHotWindow(FHandle);
  }
}

TControl* TacMainWnd::HookTarget() const {
  if (!FCommonData) return nullptr;
  if (auto* provider = dynamic_cast<IacFormProvider*>(FCommonData->GetOwnerObject())) {
    return provider->GetProviderForm();
  }
  return FCommonData->GetOwnerControl();
}

void TacMainWnd::HookWindow(HWND handle) {
  FScrollSending = false;
  FHandle = handle;
  ::SetPropW(handle, kAdapterProperty, static_cast<HANDLE>(this));
  if (TControl* target = HookTarget()) {
    FSavedWindowProc = FControlHook.Install(*target, {this, &TacMainWnd::AdapterWndProc});
    return;
  }
  FWndProcInstance.Bind(TWndMethod(this, &TacMainWnd::AdapterWndProc));
  FSavedWndProc = FWndProcInstance.Install(handle);
}

void TacMainWnd::Unhook() {
  // The window gets its visual style back whoever releases it, while the skin goes as well as
  // when the adapter is freed.
  if (SetWindowThemeProc && ::IsWindow(FHandle)) SetWindowThemeProc(FHandle, nullptr, nullptr);
  if (FControlHook.IsInstalled()) {
    FControlHook.Remove(HookTarget());
  } else if (FSavedWndProc) {
    FWndProcInstance.Uninstall(FHandle, FSavedWndProc);
  }
  if (::IsWindow(FHandle)) ::RemovePropW(FHandle, kAdapterProperty);
  RestoreOwnColors();
}

LRESULT TacMainWnd::CallPreviousProc(HWND handle, UINT msg, WPARAM wParam, LPARAM& lParam) {
  TMessage message{msg, wParam, lParam, 0};
  if (FSavedWindowProc) {
    FSavedWindowProc(message);
    lParam = message.LParam;
    return message.Result;
  }
  if (FSavedWndProc) {
    CallWindowProcedure(FSavedWndProc, handle, message);
    return message.Result;
  }
  return 0;
}

void TacMainWnd::AdapterWndProc(TMessage& message) {
  const auto passOn = [&] {
    message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  };
  switch (message.Msg) {
    case WM_DESTROY:
    case WM_NCDESTROY:
      if (FSavedWindowProc || FSavedWndProc) {
        // Unhooked, not freed: the saved handling still answers this message.
        TacMainWnd* self = this;
        ReleaseAdapter(FHandle, false, false, self);
      }
      passOn();
      return;
    case WM_UPDATEUISTATE:
      return;
    case WM_SIZE:
      if (FCommonData) FCommonData->BGChanged = true;
      break;
    case WM_SETTEXT:
      passOn();
      ReadCaption();
      return;
    case WM_MOUSEMOVE:
      BecomeHotWindow();
      break;
    case WM_PRINT:
      message.Result = ::SendMessageW(FHandle, WM_PAINT, message.WParam, message.LParam);
      return;
    default:
      break;
  }

  TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  if (!manager || !manager->GetActive() || message.Msg != SkinCommandMessage) return passOn();
  const bool ours = message.LParam == ToLParam(manager);
  switch (SkinCommandOf(message.WParam)) {
    case SKC_APPLY_SKIN:
      if (ours) {
        FCommonData->UpdateIndexes();
        FCommonData->BGChanged = true;
      }
      return passOn();
    case SKC_REMOVE_SKIN:
      if (ours) RestoreOwnColors();
      return passOn();
    case SKC_REFRESH:
      if (!ours) return passOn();
      FCommonData->UpdateIndexes();
      FCommonData->BGChanged = true;
      FCommonData->SetUpdating(false);
      ::SendMessageW(FHandle, WM_PAINT, 0, 0);
      return;
    case SKC_REPAINT:
      if (!FCommonData->Updating()) return passOn();
      FCommonData->SetUpdating(false);
      ::RedrawWindow(FHandle, nullptr, nullptr, kFullRedrawFlags);
      return;
    case SKC_IS_SKINNED:
      message.Result = 1;
      return;
    case SKC_GET_UPDATING:
      message.Result = FCommonData->GetUpdating() ? 1 : 0;
      return;
    case SKC_GET_GRAPHIC_BG:
      if (FCommonData->GetOwnerControl()) {
        if (!FCommonData->HandleSkinCommand(message)) passOn();
        return;
      }
      return passOn();
    case SKC_GET_BG_COLOR:
      message.Result = 0;
      passOn();
      if (message.Result == 0) {
        message.Result = static_cast<LRESULT>(ColorToRGB(FCommonData->GetBGColor(0, FHandle)));
      }
      return;
    case SKC_UPDATE_CACHE:
      PrepareAdapterCache(FCommonData, FHandle, false);
      return passOn();
    case SKC_GET_BG_INFO:
      if (auto* info = message.LParamAs<TacBackgroundInfo*>()) {
        FCommonData->FillBGInfo(*info, 0, FHandle);
      }
      return;
    case SKC_GET_APPLICATION:
      message.Result = ToLParam(&Application());
      return;
    default:
      return passOn();
  }
}

void TacMainWnd::Destroy() {
  // The window keeps its own handling whenever it outlives the adapter, whoever frees it.
  if (!FHookRemoved) Unhook();
  FSavedWindowProc = nullptr;
  FSavedWndProc = nullptr;
  FHookRemoved = true;
  FOwnCommonData.reset();
  FCommonData = nullptr;
  FSkinManager = nullptr;
  TObject::Destroy();
}

void ReleaseAdapter(HWND handle, bool freeIt, bool repaint, TacMainWnd*& adapter) {
  if (!adapter) return;
  if (!adapter->FHookRemoved) {
    adapter->Unhook();
    if (::IsWindowVisible(handle)) RefreshWindowFrame(handle, repaint);
    adapter->FHookRemoved = true;
  }
  if (!freeIt) return;
  adapter->FSavedWindowProc = nullptr;
  adapter->FSavedWndProc = nullptr;
  adapter->Free();
  adapter = nullptr;
}

void RefreshWindowFrame(HWND handle, bool repaint) {
  if (repaint) {
    ::SetWindowPos(handle, nullptr, 0, 0, 0, 0, kFrameChangedFlags);
  } else {
    ::SendMessageW(handle, WM_NCPAINT, 1, 0);
  }
}

TacMainWnd* GetAdapterOf(HWND handle) {
  if (!handle) return nullptr;
  return static_cast<TacMainWnd*>(::GetPropW(handle, kAdapterProperty));
}

void ReadWindowGeometry(HWND handle, HWND& parentHandle, TRect& windowRect, TRect& parentRect,
                        TSize& size, TPoint& parentOffset) {
  windowRect = WindowRectOf(handle);
  parentHandle = ::GetParent(handle);
  parentRect = WindowRectOf(parentHandle);
  size = {windowRect.Width(), windowRect.Height()};
  parentOffset = {windowRect.Left - parentRect.Left, windowRect.Top - parentRect.Top};
  if (!parentHandle) return;
  const auto shift = static_cast<DWORD>(SendSkinCommand(parentHandle, SKC_GET_CLIENT_OFFSET));
  if (shift == 0) return;
  parentOffset.X -= LOWORD(shift);
  parentOffset.Y -= HIWORD(shift);
}

TWinControl* FindControlByHandle(HWND handle, const TComponent* root) {
  if (!root || !handle) return nullptr;
  for (TComponent* component : root->GetComponents()) {
    if (auto* control = dynamic_cast<TWinControl*>(component);
        control && control->HandleAllocated() && control->GetHandle() == handle) {
      return control;
    }
    if (TWinControl* found = FindControlByHandle(handle, component)) return found;
  }
  return nullptr;
}

void NotifyTopWindow(HWND handle) {
  // The root, not the parent chain: the parent of a pop-up window is its owner, another window.
  if (const HWND top = handle ? ::GetAncestor(handle, GA_ROOT) : nullptr) {
    SendSkinCommand(top, SKC_ADAPT_CONTROL, 0);
  }
}

void PrepareAdapterCache(TsCommonData* commonData, HWND handle, bool dialogLook) {
  if (!commonData || !commonData->BGChanged || !handle) return;
  const TRect windowRect = WindowRectOf(handle);
  TacParentCache parent;
  GetWindowParentCache(handle, parent);
  commonData->InitCacheBmp();
  TBitmap& cache = *commonData->GetCacheBmp();
  cache.SetSize(windowRect.Width(), windowRect.Height());
  const TRect whole{0, 0, windowRect.Width(), windowRect.Height()};

  const TsSkinManager* global = DefaultManager;
  const TColor borderColor = global ? global->GetSkinData().BorderColor : KeyColor;
  if (dialogLook && global && borderColor != KeyColor) {
    const HDC dc = cache.GetCanvas().GetBareHandle();
    FillSolidRect(dc, whole, clWindow);
    const HBRUSH frame = ::CreateSolidBrush(ColorToRGB(borderColor));
    const RECT native = whole;
    ::FrameRect(dc, &native, frame);
    ::DeleteObject(frame);
  } else {
    // Where the window lies in its parent; the parent's answer adds where that lies in the
    // picture, which for a see-through parent is one from further up.
    HWND parentWindow = nullptr;
    TRect rect, parentRect;
    TSize size;
    TPoint offset;
    ReadWindowGeometry(handle, parentWindow, rect, parentRect, size, offset);
    if (!parentWindow) return;
    const TsSkinManager* manager = commonData->GetSkinManager();
    if (manager && manager->SectionIndexValid(commonData->SkinIndex)) {
      PaintControlSection(*commonData, parent, {.UseCache = !dialogLook}, cache, offset, whole, 0);
    }
  }
  commonData->BGChanged = false;
}

void PaintBorderCorners(TsCommonData* commonData, int state, const TacMainWnd& adapter) {
  if (!commonData || adapter.GetDialogChild() || commonData->BorderIndex < 0) return;
  const TsSkinManager* manager = commonData->GetSkinManager();
  TBitmap* cache = commonData->GetCacheBmp();
  if (!manager || !cache) return;
  TacParentCache parent;
  GetWindowParentCache(adapter.GetHandle(), parent);
  const TBitmap* behind = parent.Ready ? parent.Bitmap : nullptr;
  const TPoint offset = TPoint{parent.X, parent.Y} + adapter.GetParentOffset();
  MergeKeyedCorners(*manager, commonData->BorderIndex, *cache, adapter.GetWindowSize(), behind,
                    offset, ResolveColor(parent.FillColor), state, kAllCorners);
}

bool TakeWindowFont(TCanvas& canvas, HWND window) {
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
  LOGFONTW description{};
  if (!font || ::GetObjectW(font, sizeof(description), &description) != sizeof(description)) {
    return false;
  }
  canvas.GetFont().SetLogFont(description);
  return true;
}

}  // namespace trovana::skin
