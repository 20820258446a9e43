#pragma once

#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/controls/windows/timer.h"

namespace trovana {

// Decides, for the application, when the hint of the control under the mouse shows and goes.
class THintController : public TObject {
  TROVANA_CLASS(THintController, TObject)

 public:
  void Create() override;

  void MouseMessage(TControl& control, const TMessage& message);
  void Activate(TPoint cursorPos);
  void Hide();
  void Cancel();

  ClassRef<THintWindow> WindowClass = ClassOf<THintWindow>();

 private:
  void MouseMoved(TControl& control, TPoint cursorPos);
  void Show(const THintInfo& info);
  void Wait(int milliseconds);
  void TimeIsUp(TObject* sender);

  Owned<TTimer> FTimer;
  // Exists only while a hint shows.
  Owned<THintWindow> FWindow;
  Link<TControl> FControl;
  // The part of the screen in which the mouse may move without a new hint.
  TRect FCursorRect;
};

}  // namespace trovana
