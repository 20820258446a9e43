#include "trovana/skin/manager/provider/desktop_composition.h"

#include <utility>

#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/controls/control_utilities.h"

namespace trovana::skin {
namespace {

constexpr DWORD kNonClientRenderingPolicy = 2;  // DWMWA_NCRENDERING_POLICY
constexpr DWORD kAllowNonClientPaint = 4;       // DWMWA_ALLOW_NCPAINT
constexpr int kRenderingEnabled = 2;            // DWMNCRP_ENABLED
constexpr DWORD kFirstComposingSystem = 6;

using TSetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
using TIsEnabled = HRESULT(WINAPI*)(BOOL*);

HMODULE CompositionLibrary = nullptr;
TSetAttribute SetAttributeEntry = nullptr;
TIsEnabled IsEnabledEntry = nullptr;

// The library stays loaded once loaded, until shut-down.
FARPROC CompositionEntry(const char* name) {
  if (!CompositionLibrary) CompositionLibrary = ::LoadLibraryW(L"DWMAPI.DLL");
  return CompositionLibrary ? ::GetProcAddress(CompositionLibrary, name) : nullptr;
}

}  // namespace

HRESULT DwmSetAttribute(HWND window, DWORD attribute, const void* value, DWORD size) {
  if (!SetAttributeEntry) {
    SetAttributeEntry = reinterpret_cast<TSetAttribute>(
        reinterpret_cast<void*>(CompositionEntry("DwmSetWindowAttribute")));
  }
  return SetAttributeEntry ? SetAttributeEntry(window, attribute, value, size) : E_NOTIMPL;
}

bool CompositionEnabled() {
  if (SystemMajorVersion() < kFirstComposingSystem) return false;
  if (!IsEnabledEntry) {
    IsEnabledEntry = reinterpret_cast<TIsEnabled>(
        reinterpret_cast<void*>(CompositionEntry("DwmIsCompositionEnabled")));
  }
  BOOL enabled = FALSE;
  return IsEnabledEntry && SUCCEEDED(IsEnabledEntry(&enabled)) && enabled;
}

bool CompositionFramingOn() { return UseCompositionFraming && CompositionEnabled(); }

void SetCompositionFrame(HWND window, bool on) {
  if (!window || !UseCompositionFraming || ::IsZoomed(window)) return;
  if (on) {
    const int policy = kRenderingEnabled;
    DwmSetAttribute(window, kNonClientRenderingPolicy, &policy, sizeof policy);
    const BOOL allow = -1;
    DwmSetAttribute(window, kAllowNonClientPaint, &allow, sizeof allow);
    return;
  }
  const BOOL allow = FALSE;
  DwmSetAttribute(window, kAllowNonClientPaint, &allow, sizeof allow);
  ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

void StopDesktopComposition() {
  SetAttributeEntry = nullptr;
  IsEnabledEntry = nullptr;
  if (CompositionLibrary) ::FreeLibrary(std::exchange(CompositionLibrary, nullptr));
}

constinit StartupUnit DesktopCompositionUnit{nullptr, StopDesktopComposition};

}  // namespace trovana::skin
