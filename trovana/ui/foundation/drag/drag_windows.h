// The windows that show a drag: the picture under the mouse, insertion arrows and a sizing outline.
#pragma once

#include <optional>

#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/object.h"
#include "trovana/ui/foundation/painters/drag_arrow.h"

namespace trovana {
class TControl;
}

namespace trovana::ui {

class TcxBitmap;

// A window above all others that takes neither the focus nor the mouse.
class TcxCustomDragImage : public TObject {
  TROVANA_CLASS(TcxCustomDragImage, TObject)

 public:
  void Destroy() override;

  // Takes the size of the dragged thing, and remembers where in it the mouse is.
  void Init(const TRect& sourceBounds, TPoint sourcePoint);
  // Puts that spot under the screen point.
  void MoveTo(TPoint point);
  const TRect& GetBoundsRect() const { return FBounds; }
  TRect GetClientRect() const { return FBounds.MovedTo({}); }

  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  virtual bool GetAlphaBlended() const { return false; }

 protected:
  virtual void Paint(TcxCanvas& canvas) = 0;
  virtual void SetBoundsRect(const TRect& bounds);
  // Cuts the window to a region in its client coordinates.
  void SetShape(TcxRegion region);

 private:
  HWND GetHandle();
  void WndProc(TMessage& message);
  void HandlePaint();

  std::optional<THiddenWindow> FWindow;
  TRect FBounds;
  TPoint FMouseOffset;
  bool FVisible = false;
};

// A translucent picture of the dragged thing; draw it on the canvas after Init.
class TcxDragImage : public TcxCustomDragImage {
  TROVANA_CLASS(TcxDragImage, TcxCustomDragImage)

 public:
  void Create() override;

  TcxCanvas& GetCanvas() const;
  bool GetAlphaBlended() const override { return true; }

 protected:
  void Paint(TcxCanvas& canvas) override;
  void SetBoundsRect(const TRect& bounds) override;

 private:
  Owned<TcxBitmap> FPicture;
};

// An arrow that points at the place of a drop.
class TcxDragAndDropArrow : public TcxCustomDragImage {
  TROVANA_CLASS(TcxDragAndDropArrow, TcxCustomDragImage)

 public:
  // The rectangles are in the control's client coordinates, or without one on the screen. The
  // arrow stands at one side of the target, which is first kept inside the area.
  void Init(const TControl* control, const TRect& area, const TRect& target, TcxArrowPlace place);

 protected:
  void Paint(TcxCanvas& canvas) override;

 private:
  TcxArrowPlace FPlace = apTop;
};

// The outline of a window that is being sized.
class TcxSizeFrame : public TcxCustomDragImage {
  TROVANA_CLASS(TcxSizeFrame, TcxCustomDragImage)

 public:
  void Create(int frameWidth);

  void DrawSizeFrame(const TRect& screenBounds);

 protected:
  void Paint(TcxCanvas& canvas) override;

 private:
  int FFrameWidth = 0;
};

}  // namespace trovana::ui
