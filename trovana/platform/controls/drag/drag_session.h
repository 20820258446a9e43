#pragma once

#include <memory>

#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/windows/window_proc.h"

namespace trovana {

// The drag in progress. It holds the mouse capture with a window of its own, looks for the target
// at each move, and ends with the button's release or the Esc key.
class TDragSession {
 public:
  static void Begin(TControl& control, bool immediate, int threshold);
  static void End(bool drop);
  // Null while nothing is dragged.
  static TDragSession* Current();

  TControl* GetControl() const { return FControl; }
  TDragObject* GetDragObject() const { return FObject.get(); }

 private:
  bool IsCurrent() const { return Current() == this; }
  TDragDockObject* Docking() const { return dynamic_cast<TDragDockObject*>(FObject.get()); }
  void CreateDragObject();
  void WndProc(TMessage& message);
  void MoveTo(TPoint position);
  TControl* FindTarget(TPoint position);
  TWinControl* FindDockSite(TPoint position) const;
  LRESULT Tell(TControl* target, TDragMessage what);
  void ShowImage();
  void ShowOutline();
  void Finish(bool drop);

  Link<TControl> FControl;
  Owned<TDragObject> FObject;
  Link<TDragImageList> FImages;
  std::unique_ptr<THiddenWindow> FCapture;
  std::unique_ptr<THiddenWindow> FOutline;
  TPoint FStart;
  // Where the dragged control would float, seen from the mouse.
  TRect FFloatBounds;
  int FThreshold = 0;
  bool FMoving = false;
  bool FAccepted = false;
};

}  // namespace trovana
