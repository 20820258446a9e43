#include "trovana/skin/manager/provider/composition.h"

namespace trovana::skin {
namespace {

constexpr DWORD kNcRenderingPolicy = 2;   // DWMWA_NCRENDERING_POLICY
constexpr DWORD kNcRenderingEnabled = 2;  // DWMNCRP_ENABLED
constexpr DWORD kAllowNcPaint = 4;        // DWMWA_ALLOW_NCPAINT
constexpr DWORD kNewerSystems = 6;
constexpr UINT kFrameOnlyFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER | SWP_FRAMECHANGED;

using IsCompositionEnabledProc = HRESULT(WINAPI*)(BOOL* enabled);
using SetWindowAttributeProc = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

struct Entries {
  IsCompositionEnabledProc IsCompositionEnabled = nullptr;
  SetWindowAttributeProc SetWindowAttribute = nullptr;
};

DWORD MajorVersion() {
  OSVERSIONINFOW info{.dwOSVersionInfoSize = sizeof info};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  ::GetVersionExW(&info);
#pragma GCC diagnostic pop
  return info.dwMajorVersion;
}

// Looked up once; the library stays loaded for the life of the program.
const Entries& Dwm() {
  static const Entries entries = [] {
    Entries found;
    if (const HMODULE library = ::LoadLibraryW(L"DWMAPI.DLL")) {
      found.IsCompositionEnabled = reinterpret_cast<IsCompositionEnabledProc>(
          reinterpret_cast<void*>(::GetProcAddress(library, "DwmIsCompositionEnabled")));
      found.SetWindowAttribute = reinterpret_cast<SetWindowAttributeProc>(
          reinterpret_cast<void*>(::GetProcAddress(library, "DwmSetWindowAttribute")));
    }
    return found;
  }();
  return entries;
}

}  // namespace

bool CompositionEnabled() {
  if (MajorVersion() < kNewerSystems || !Dwm().IsCompositionEnabled) return false;
  BOOL enabled = FALSE;
  return SUCCEEDED(Dwm().IsCompositionEnabled(&enabled)) && enabled;
}

bool CompositionFramingOn() { return UseCompositionFraming && CompositionEnabled(); }

HRESULT DwmSetAttribute(HWND window, DWORD attribute, const void* value, DWORD size) {
  if (!Dwm().SetWindowAttribute) return E_NOTIMPL;
  return Dwm().SetWindowAttribute(window, attribute, value, size);
}

void SetCompositionFrame(HWND window, bool on) {
  if (!UseCompositionFraming && !::IsZoomed(window)) return;
  if (on) {
    const DWORD policy = kNcRenderingEnabled;
    DwmSetAttribute(window, kNcRenderingPolicy, &policy, sizeof policy);
    const BOOL allow = -1;
    DwmSetAttribute(window, kAllowNcPaint, &allow, sizeof allow);
    return;
  }
  const BOOL allow = FALSE;
  DwmSetAttribute(window, kAllowNcPaint, &allow, sizeof allow);
  ::SetWindowPos(window, nullptr, 0, 0, 0, 0, kFrameOnlyFlags);
}

}  // namespace trovana::skin
