#include "trovana/skin/manager/controls/control_utilities.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana::skin {
namespace {

HMODULE ThemeLibrary = nullptr;
using TIsAppThemed = BOOL(WINAPI*)();
TIsAppThemed IsAppThemedProc = nullptr;

// A function of a library that was loaded by name.
template <class Function>
Function Bound(HMODULE library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

constexpr UINT kAlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};

void BindThemeLibrary() {
  ThemeLibrary = ::LoadLibraryW(L"UXTHEME");
  if (!ThemeLibrary) return;
  SetWindowThemeProc = Bound<TSetWindowTheme>(ThemeLibrary, "SetWindowTheme");
  IsAppThemedProc = Bound<TIsAppThemed>(ThemeLibrary, "IsAppThemed");
}

void FreeThemeLibrary() {
  SetWindowThemeProc = nullptr;
  IsAppThemedProc = nullptr;
  if (ThemeLibrary) ::FreeLibrary(ThemeLibrary);
  ThemeLibrary = nullptr;
}

}  // namespace

constinit StartupUnit sControlUtils{BindThemeLibrary, FreeThemeLibrary};

bool VisualThemesInUse() { return IsAppThemedProc && IsAppThemedProc(); }

DWORD SystemMajorVersion() {
  OSVERSIONINFOW info{.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW)};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  ::GetVersionExW(&info);
#pragma GCC diagnostic pop
  return info.dwMajorVersion;
}

bool IsDestroying(const TComponent& component) {
  return component.GetComponentState().Contains(csDestroying);
}

bool IsLoading(const TComponent& component) {
  return component.GetComponentState().Contains(csLoading);
}

bool IsDesigning(const TComponent& component) { return component.IsDesigning(); }

LRESULT SendSkinCommandToControl(TControl& control, TSkinCommand code, LPARAM lParam) {
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    if (IsDestroying(control) || !windowed->HandleAllocated()) return 0;
    return SendSkinCommand(windowed->GetHandle(), code, lParam);
  }
  return control.Perform(SkinCommandMessage, MakeSkinCommand(code), lParam);
}

void NotifyFormOfControl(TControl& control) {
  if (IsDesigning(control)) return;
  TCustomForm* form = GetParentForm(&control);
  if (!form || !form->HandleAllocated()) return;
  SendSkinCommand(form->GetHandle(), SKC_ADAPT_CONTROL, ToLParam(&control));
}

void RepaintChildControls(TWinControl& control) {
  if (FormAnimating) return;
  for (TControl* child : std::vector(control.GetControls())) {
    if (Is<TGraphicControl>(child) || IsDestroying(*child)) continue;
    if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
      if (windowed->HandleAllocated() && windowed->GetShowing()) {
        SendSkinCommand(windowed->GetHandle(), SKC_REPAINT);
      }
    } else {
      SendSkinCommandToControl(*child, SKC_REPAINT);
    }
  }
}

void RepaintChildWindows(HWND window) {
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetWindowLongW(child, GWL_STYLE) & WS_CHILD) SendSkinCommand(child, SKC_REPAINT);
  }
}

void BroadcastToControls(TWinControl& control, TMessage& message) {
  // A child may be freed or added while it handles the message.
  const std::vector<TControl*> children = control.GetControls();
  for (TControl* child : children) {
    if (!control.ContainsControl(child)) continue;
    if (IsDestroying(*child)) return;
    auto* windowed = dynamic_cast<TWinControl*>(child);
    if (!windowed || !windowed->HandleAllocated()) {
      message.Result = child->Perform(message.Msg, message.WParam, message.LParam);
    } else if (static_cast<uint8_t>(SendSkinCommand(windowed->GetHandle(), SKC_IS_SKINNED))) {
      message.Result =
          ::SendMessageW(windowed->GetHandle(), message.Msg, message.WParam, message.LParam);
    } else {
      BroadcastToControls(*windowed, message);
    }
  }
}

void BroadcastToChildWindows(HWND window, TMessage& message) {
  struct Walk {
    HWND Parent;
    TMessage* Message;
  } walk{window, &message};
  ::EnumChildWindows(
      window,
      +[](HWND child, LPARAM data) -> BOOL CALLBACK {
        auto& [parent, sent] = *reinterpret_cast<Walk*>(data);
        if (::GetParent(child) == parent) {
          sent->Result = ::SendMessageW(child, sent->Msg, sent->WParam, sent->LParam);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
}

TColor ControlBgColor(const TControl* control) {
  if (!control) return KeyColor;
  auto& asked = const_cast<TControl&>(*control);
  if (asked.Perform(SkinCommandMessage, MakeSkinCommand(SKC_IS_SKINNED), 0) != 1) {
    return ResolveColor(control->GetColor());
  }
  const LRESULT answer =
      asked.Perform(SkinCommandMessage, MakeSkinCommand(SKC_GET_BG_COLOR), BitsOf(KeyColor));
  return ResolveColor(ToColor(static_cast<uint32_t>(answer)));
}

TColor WindowBgColor(HWND window) {
  if (!window) return KeyColor;
  return ResolveColor(
      ToColor(static_cast<uint32_t>(SendSkinCommand(window, SKC_GET_BG_COLOR, BitsOf(KeyColor)))));
}

bool ControlIsPaintable(const TControl* control) {
  if (!control) return false;
  const auto* windowed = dynamic_cast<const TWinControl*>(control);
  if (windowed && !windowed->HandleAllocated()) return false;
  const TControlState state = control->GetControlState();
  if (state.Contains(csCreating) || state.Contains(csReadingState)) return false;
  const TComponentState components = control->GetComponentState();
  if (components.Contains(csReading) || components.Contains(csLoading) ||
      components.Contains(csDestroying)) {
    return false;
  }
  return control->GetParent() != nullptr;
}

TCustomForm* OwnerForm(TComponent* component) {
  for (; component; component = component->GetOwner()) {
    if (auto* form = dynamic_cast<TCustomForm*>(component)) return form;
  }
  return nullptr;
}

UINT TextFlags(const TControl& control, TAlignment alignment) {
  return control.DrawTextBiDiModeFlags(kAlignmentFlags[static_cast<int>(alignment)]) | DT_VCENTER |
         DT_EXPANDTABS;
}

TRect ClientRectInWindow(HWND window) {
  RECT client{};
  RECT frame{};
  ::GetClientRect(window, &client);
  ::GetWindowRect(window, &frame);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  return TRect(client).Moved({origin.x - frame.left, origin.y - frame.top});
}

int AlignedSize(const TWinControl& control, TAlign alignment, bool includeGraphic) {
  int size = 0;
  for (const TControl* child : control.GetControls()) {
    if (!child->GetVisible() || child->GetAlign() != alignment) continue;
    if (!includeGraphic && Is<TGraphicControl>(child)) continue;
    switch (alignment) {
      case alTop:
      case alBottom:
        size += child->GetHeight();
        break;
      case alLeft:
      case alRight:
        size += child->GetWidth();
        break;
      default:
        return 0;
    }
  }
  return size;
}

TPoint CursorPosition() {
  POINT point{};
  ::GetCursorPos(&point);
  return {point.x, point.y};
}

TRect GetWorkArea() {
  RECT area{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return TRect(area);
}

}  // namespace trovana::skin
