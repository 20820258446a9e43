#include "trovana/platform/controls/screen.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/core/lists.h"

namespace trovana {
namespace {

HCURSOR StandardCursor(TCursor cursor) {
  if (cursor == crNone) return nullptr;
  if (cursor == crDrag || cursor == crMultiDrag) {
    return ::LoadCursorW(::GetModuleHandleW(nullptr), cursor == crDrag ? L"DRAG" : L"MULTI_DRAG");
  }
  const std::pair<TCursor, const wchar_t*> systemCursors[] = {
      {crCross, IDC_CROSS},     {crIBeam, IDC_IBEAM},          {crSizeNESW, IDC_SIZENESW},
      {crSizeNS, IDC_SIZENS},   {crSizeNWSE, IDC_SIZENWSE},    {crSizeWE, IDC_SIZEWE},
      {crUpArrow, IDC_UPARROW}, {crHourGlass, IDC_WAIT},       {crNoDrop, IDC_NO},
      {crHSplit, IDC_SIZEWE},   {crVSplit, IDC_SIZENS},        {crNo, IDC_NO},
      {crHelp, IDC_HELP},       {crAppStart, IDC_APPSTARTING}, {crHandPoint, IDC_HAND},
      {crSizeAll, IDC_SIZEALL},
  };
  for (const auto& [number, name] : systemCursors) {
    if (number == cursor) return ::LoadCursorW(nullptr, name);
  }
  return ::LoadCursorW(nullptr, IDC_ARROW);
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, RECT*, LPARAM list) {
  reinterpret_cast<std::vector<TMonitor>*>(list)->emplace_back(monitor);
  return TRUE;
}

}  // namespace

MONITORINFO TMonitor::Info() const {
  MONITORINFO info{sizeof info};
  ::GetMonitorInfoW(FHandle, &info);
  return info;
}

TRect TMonitor::GetBoundsRect() const { return Info().rcMonitor; }

TRect TMonitor::GetWorkareaRect() const { return Info().rcWork; }

bool TMonitor::IsPrimary() const { return Info().dwFlags & MONITORINFOF_PRIMARY; }

TRect TMonitor::FitIntoWorkarea(const TRect& rect) const {
  const TRect area = GetWorkareaRect();
  return rect.MovedTo({std::max(area.Left, std::min(rect.Left, area.Right - rect.Width())),
                       std::max(area.Top, std::min(rect.Top, area.Bottom - rect.Height()))});
}

TROVANA_DEFINE_CLASS(TScreen)

void TScreen::Create(TComponent* owner) {
  Inherited::Create(owner);
  FMenuFont = New<TFont>();
  FMenuFont->SetColor(clMenuText);
  FHintFont = New<TFont>();
  FHintFont->SetColor(clInfoText);
  FMessageFont = New<TFont>();
  ReadSystemFonts();
}

void TScreen::Destroy() {
  for (const auto& [cursor, handle] : FCursors) ::DestroyCursor(handle);
  Inherited::Destroy();
}

void TScreen::ReadSystemFonts() {
  NONCLIENTMETRICSW metrics{sizeof metrics};
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
  FMenuFont->SetLogFont(metrics.lfMenuFont);
  FHintFont->SetLogFont(metrics.lfStatusFont);
  FMessageFont->SetLogFont(metrics.lfMessageFont);
}

int TScreen::GetWidth() const { return ::GetSystemMetrics(SM_CXSCREEN); }

int TScreen::GetHeight() const { return ::GetSystemMetrics(SM_CYSCREEN); }

TRect TScreen::GetWorkAreaRect() const { return MonitorFromPoint({}).GetWorkareaRect(); }

TRect TScreen::GetDesktopRect() const {
  return TRect::FromBounds(
      ::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
      ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

int TScreen::GetPixelsPerInch() const { return ScreenPixelsPerInch(); }

std::vector<TMonitor> TScreen::GetMonitors() const {
  std::vector<TMonitor> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, ToLParam(&monitors));
  return monitors;
}

TMonitor TScreen::MonitorFromPoint(TPoint point) const {
  return TMonitor(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::MonitorFromRect(const TRect& rect) const {
  return TMonitor(::MonitorFromRect(rect.Native(), MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::MonitorFromWindow(HWND window) const {
  return TMonitor(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

void TScreen::SetCursor(TCursor value) {
  if (std::exchange(FCursor, value) == value) return;
  ::SetCursor(GetCursorHandle(value));
  if (value == crDefault) RefreshCursor();
}

HCURSOR TScreen::GetCursorHandle(TCursor cursor) const {
  const auto own = FCursors.find(cursor);
  return own != FCursors.end() ? own->second : StandardCursor(cursor);
}

void TScreen::SetCursorHandle(TCursor cursor, HCURSOR handle) {
  const auto old = FCursors.extract(cursor);
  if (old && old.mapped() != handle) ::DestroyCursor(old.mapped());
  if (handle) FCursors.emplace(cursor, handle);
}

void TScreen::InsertForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  std::erase(FForms, form);
  if (FActiveForm == form) SetActive(nullptr, nullptr);
  if (FFocusedForm == form) FFocusedForm = nullptr;
}

void TScreen::SetActive(TCustomForm* form, TWinControl* control) {
  FActiveForm = form;
  FActiveControl = control;
  if (const int index = IndexOfItem(FForms, form); index > 0) MoveItemTo(FForms, index, 0);
}

void RefreshCursor() {
  if (::GetCapture()) return;
  const TPoint position = Mouse().GetCursorPos();
  HWND window = ::WindowFromPoint(position);
  if (!window || ::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId()) return;
  const LRESULT area = ::SendMessageW(window, WM_NCHITTEST, 0, PointToLParam(position));
  ::SendMessageW(window, WM_SETCURSOR, ToWParam(window), MAKELPARAM(area, WM_MOUSEMOVE));
}

bool IsMiddleEastLocale() { return ::GetSystemMetrics(SM_MIDEASTENABLED) != 0; }

}  // namespace trovana
