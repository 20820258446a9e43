#include "trovana/platform/controls/input/mouse.h"

#include "trovana/platform/controls/win_control.h"

namespace trovana {
namespace {

constinit TMouse gMouse;

// The windowless control for which its parent's window holds the capture.
constinit Link<TControl> gWindowlessCapture;

}  // namespace

TPoint TMouse::GetCursorPos() const {
  TPoint position;
  ::GetCursorPos(position.Native());
  return position;
}

void TMouse::SetCursorPos(TPoint position) { ::SetCursorPos(position.X, position.Y); }

int TMouse::GetWheelScrollLines() const {
  constexpr int kUsualLines = 3;
  int lines = kUsualLines;
  ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  return lines;
}

TMouse& Mouse() { return gMouse; }

TControl* GetCaptureControl() {
  TWinControl* holder = FindControl(::GetCapture());
  const bool forChild = holder && gWindowlessCapture && gWindowlessCapture->GetParent() == holder;
  return forChild ? gWindowlessCapture.get() : holder;
}

void SetCaptureControl(TControl* control) {
  if (control == GetCaptureControl()) return;
  ::ReleaseCapture();
  gWindowlessCapture = nullptr;
  auto* holder = dynamic_cast<TWinControl*>(control);
  if (control && !holder) {
    gWindowlessCapture = control;
    holder = control->GetParent();
  }
  if (holder) ::SetCapture(holder->GetHandle());
}

}  // namespace trovana
