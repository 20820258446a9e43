#pragma once

#include <optional>

#include "trovana/platform/controls/input/cursors.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCanvas;
class TcxControl;

// One drag within a TcxControl, from the press to the drop. Points are the control's.
class TcxDragAndDropObject : public TObject {
  TROVANA_CLASS(TcxDragAndDropObject, TObject)

 public:
  virtual void Create(TcxControl* control);
  void Destroy() override;

  TcxControl* GetControl() const { return FControl; }
  TcxCanvas& GetCanvas() const;
  TPoint GetCurMousePos() const { return FCurMousePos; }
  TPoint GetPrevMousePos() const { return FPrevMousePos; }

  // While the object is dirty, what it shows of the drag is off the screen.
  bool GetDirty() const { return FDirty; }
  void SetDirtyFlag(bool value);

  // Whether the drag begins with the press, without waiting for the mouse to move.
  virtual bool GetImmediateStart() const { return false; }

 protected:
  virtual void DirtyStateChanged() {}
  virtual TCursor GetDragAndDropCursor(bool accepted) { return accepted ? crDrag : crNoDrop; }

  virtual void DoBeginDragAndDrop();
  virtual void DoDragAndDrop(TPoint point, bool& accepted);
  virtual void DoEndDragAndDrop(bool accepted);
  virtual void AfterDragAndDrop(bool accepted) {}

 private:
  friend class TcxControl;

  void Begin();
  void Move(TPoint point, bool& accepted);
  void End(bool accepted);
  void RestoreCursor();

  TcxControl* FControl = nullptr;
  TPoint FCurMousePos{-1, -1};
  TPoint FPrevMousePos{-1, -1};
  std::optional<TCursor> FCursorBeforeDrag;
  bool FDirty = false;
};

}  // namespace trovana::ui
