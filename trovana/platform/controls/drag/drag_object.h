#pragma once

#include "trovana/platform/controls/control.h"

namespace trovana {

// What CM_DRAG asks of the control under the mouse. It answers whether it accepts, and for
// dmFindTarget the TControl that is the target at the position.
enum class TDragMessage {
  dmDragEnter,
  dmDragLeave,
  dmDragMove,
  dmDragDrop,
  dmDragCancel,
  dmFindTarget
};
using enum TDragMessage;

// The LParam of CM_DRAG.
struct TDragRec {
  TPoint Pos;  // On the screen.
  TDragObject* Source = nullptr;
  TControl* Target = nullptr;
  bool Docking = false;
};

// One drag operation. Targets are given the dragged control as the source, unless that control
// supplied a drag object of its own, which they then get instead.
class TDragObject : public TObject {
  TROVANA_CLASS(TDragObject, TObject)

 public:
  virtual TCursor GetDragCursor(bool accepted, int x, int y);
  virtual TDragImageList* GetDragImages() { return nullptr; }
  // Take the drag image off the screen while something is painted under it, and put it back.
  void HideDragImage();
  void ShowDragImage();
  // The drag is over; the target is null unless the drop was accepted.
  virtual void Finished(TObject* target, int x, int y, bool accepted);

  // Kept up to date during the drag: the window and the control under the mouse, and the mouse on
  // the screen and in that control.
  HWND DragHandle = nullptr;
  Link<TControl> DragTarget;
  TPoint DragPos;
  TPoint DragTargetPos;
  bool Cancelling = false;
};

// The drag of a control, with that control's cursor and images.
class TDragControlObject : public TDragObject {
  TROVANA_CLASS(TDragControlObject, TDragObject)

 public:
  void Create(TControl* control);

  TControl* GetControl() const { return FControl.get(); }

  TCursor GetDragCursor(bool accepted, int x, int y) override;
  TDragImageList* GetDragImages() override;

 private:
  Link<TControl> FControl;
};

// The drag of a control that is looking for a dock site.
class TDragDockObject : public TDragControlObject {
  TROVANA_CLASS(TDragDockObject, TDragControlObject)

 public:
  TCursor GetDragCursor(bool accepted, int x, int y) override;
  TDragImageList* GetDragImages() override { return nullptr; }

  // Where the control would land, on the screen; shown as an outline.
  TRect DockRect;
};

// The drag object of the drag in progress, or null.
TDragObject* GetActiveDragObject();
// Ends the drag in progress without a drop.
void CancelDrag();

}  // namespace trovana
