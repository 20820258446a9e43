#pragma once

#include <map>
#include <vector>

#include "trovana/platform/controls/input/cursors.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

class TCustomForm;
class TFont;
class TWinControl;

// One display of the desktop.
class TMonitor {
 public:
  explicit TMonitor(HMONITOR handle) : FHandle(handle) {}

  HMONITOR GetHandle() const { return FHandle; }
  TRect GetBoundsRect() const;
  TRect GetWorkareaRect() const;
  bool IsPrimary() const;
  // The rectangle moved as little as it takes; if it is too large, its top left corner shows.
  TRect FitIntoWorkarea(const TRect& rect) const;

 private:
  MONITORINFO Info() const;

  HMONITOR FHandle;
};

// The displays, the cursors, the system's fonts and the program's forms.
class TScreen : public TComponent {
  TROVANA_CLASS(TScreen, TComponent)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  // Size of the primary monitor, and the area of all of them.
  int GetWidth() const;
  int GetHeight() const;
  TRect GetWorkAreaRect() const;
  TRect GetDesktopRect() const;
  int GetPixelsPerInch() const;
  std::vector<TMonitor> GetMonitors() const;
  // Each answers the nearest monitor.
  TMonitor MonitorFromPoint(TPoint point) const;
  TMonitor MonitorFromRect(const TRect& rect) const;
  TMonitor MonitorFromWindow(HWND window) const;

  // The cursor shown over every control, unless it is crDefault.
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor value);
  // The table of cursors. An unknown number answers the arrow; the table owns what it is given,
  // and null removes an entry.
  HCURSOR GetCursorHandle(TCursor cursor) const;
  void SetCursorHandle(TCursor cursor, HCURSOR handle);

  TFont& GetMenuFont() const { return *FMenuFont; }
  TFont& GetHintFont() const { return *FHintFont; }
  TFont& GetMessageFont() const { return *FMessageFont; }
  void ReadSystemFonts();

  // Every form, the most recently active first.
  const std::vector<TCustomForm*>& GetForms() const { return FForms; }
  TCustomForm* GetActiveForm() const { return FActiveForm; }
  TWinControl* GetActiveControl() const { return FActiveControl.get(); }

 private:
  friend class TCustomForm;

  void InsertForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActive(TCustomForm* form, TWinControl* control);

  std::map<TCursor, HCURSOR> FCursors;
  std::vector<TCustomForm*> FForms;
  Owned<TFont> FMenuFont;
  Owned<TFont> FHintFont;
  Owned<TFont> FMessageFont;
  TCustomForm* FActiveForm = nullptr;
  // The form that was last sent CM_ACTIVATE and is owed CM_DEACTIVATE.
  TCustomForm* FFocusedForm = nullptr;
  Link<TWinControl> FActiveControl;
  // Counts the moves of the focus, so that a move can tell when a handler has made another.
  unsigned FFocusMoves = 0;
  TCursor FCursor = crDefault;
};

// The one screen object; it lives from the library's start-up to its shut-down.
TScreen& Screen();

// Has the window under the mouse choose its cursor again.
void RefreshCursor();

// Whether the system is set up for Arabic or Hebrew.
bool IsMiddleEastLocale();

}  // namespace trovana
