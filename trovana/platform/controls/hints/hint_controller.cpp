#include "trovana/platform/controls/hints/hint_controller.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/controls/screen.h"

namespace trovana {
namespace {

// The pause before a hint that follows another one directly.
constexpr int kShortPause = 50;

// How far below the hot spot the usual arrow ends, in the square of a cursor.
int CursorHeight() { return ::GetSystemMetrics(SM_CYCURSOR) * 5 / 8; }

// A control without a hint of its own has its parent's.
std::wstring HintOf(const TControl* control) {
  while (control && control->GetHint().empty()) control = control->GetParent();
  return control ? control->GetHint() : std::wstring();
}

TControl* HintControlOf(TControl* control) {
  while (control && !control->GetShowHint()) control = control->GetParent();
  return control && !control->IsDesigning() ? control : nullptr;
}

TRect OnScreen(const TControl& control, const TRect& rect) {
  return rect.Moved(control.GetClientOrigin());
}

}  // namespace

TROVANA_DEFINE_CLASS(THintController)

void THintController::Create() {
  FTimer = New<TTimer>(nullptr);
  FTimer->SetEnabled(false);
  FTimer->OnTimer = {this, &Self::TimeIsUp};
}

void THintController::MouseMessage(TControl& control, const TMessage& message) {
  if (message.Msg == WM_MOUSEMOVE) {
    MouseMoved(control, Mouse().GetCursorPos());
  } else if (message.Msg == CM_MOUSELEAVE) {
    // Where the mouse has entered another control, that one's move decides.
    if (FindControlAtPoint(Mouse().GetCursorPos())) return;
    Cancel();
    Application().SetHint(L"");
  } else {
    Hide();
  }
}

void THintController::MouseMoved(TControl& control, TPoint cursorPos) {
  const Link<TControl> hintControl = HintControlOf(&control);
  Application().SetHint(GetLongHint(HintOf(&control)));
  if (hintControl && hintControl == FControl && FCursorRect.Contains(cursorPos)) return;
  const bool wasShowing = FWindow != nullptr;
  Cancel();
  if (!hintControl || ::GetCapture()) return;
  FControl = hintControl;
  FCursorRect = Screen().GetDesktopRect();
  Wait(wasShowing ? kShortPause : Application().HintPause);
}

void THintController::Activate(TPoint cursorPos) {
  Hide();
  FControl = HintControlOf(FindDragTarget(cursorPos, true));
  if (!FControl || !Application().ShowHint) return;
  THintInfo info{.HintControl = FControl,
                 .HintStr = GetShortHint(HintOf(FControl)),
                 .HintPos = cursorPos + TPoint(0, CursorHeight()),
                 .CursorPos = FControl->ScreenToClient(cursorPos),
                 .CursorRect = FControl->GetClientRect(),
                 .HintMaxWidth = Screen().GetWidth(),
                 .HideTimeout = Application().HintHidePause,
                 .HintColor = Application().HintColor};
  const bool suppressed = FControl->Perform(CM_HINTSHOW, 0, ToLParam(&info)) != 0;
  if (!FControl) return;
  FCursorRect = OnScreen(*FControl, info.CursorRect);
  if (!suppressed && !info.HintStr.empty()) Show(info);
}

void THintController::Show(const THintInfo& info) {
  FWindow = WindowClass.New(nullptr);
  FWindow->SetBiDiMode(FControl->GetBiDiMode());
  FWindow->SetColor(info.HintColor);
  const TRect rect = FWindow->CalcHintRect(info.HintMaxWidth, info.HintStr);
  FWindow->ActivateHint(rect.Moved(info.HintPos), info.HintStr);
  Wait(info.HideTimeout);
}

void THintController::Hide() {
  FTimer->SetEnabled(false);
  FWindow.reset();
}

void THintController::Cancel() {
  Hide();
  FControl = nullptr;
}

void THintController::Wait(int milliseconds) {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(std::max(milliseconds, 1));
  FTimer->SetEnabled(true);
}

void THintController::TimeIsUp(TObject*) {
  if (FWindow || !Application().GetActive()) return Hide();
  Activate(Mouse().GetCursorPos());
}

}  // namespace trovana
