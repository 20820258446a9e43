#pragma once

#include "trovana/platform/graphics/canvas.h"

namespace trovana {

class TControl;

// A canvas on a control's client area. It takes a device context when it is drawn on, and gives it
// back when the message being handled is done.
class TControlCanvas : public TCanvas {
  TROVANA_CLASS(TControlCanvas, TCanvas)

 public:
  void Destroy() override;

  TControl* GetControl() const;
  void SetControl(TControl* control);
  void FreeHandle();

  // Runs `paint` with the canvas on the device context of a paint message.
  template <class Paint>
  void PaintOn(HDC dc, Paint&& paint) {
    if (!IsLocked()) FreeHandle();
    const CanvasLock lock(*this);
    const ScopedCanvasHandle handle(*this, dc);
    const Painting painting(*this);
    paint();
  }

  // Gives back the device context of every canvas that is not locked.
  static void FreeDeviceContexts();
  // Gives back those taken for the window, which is about to be destroyed, and takes the canvases'
  // objects and the saved states out of the one it is painted with: the system keeps that for other
  // windows.
  static void FreeDeviceContextsOf(HWND window);

 protected:
  void CreateHandle() override;

 private:
  // Marks the canvas as painting on a paint message's device context for the length of a scope.
  class Painting {
   public:
    explicit Painting(TControlCanvas& canvas);
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting();

   private:
    friend class TControlCanvas;
    // The canvases painting, the innermost first.
    static inline Painting* FInnermost = nullptr;
    TControlCanvas& FCanvas;
    Painting* FOuter;
  };

  Link<TControl> FControl;
  HWND FWindow = nullptr;
  HDC FDeviceContext = nullptr;
  TControlCanvas* FNextHolder = nullptr;
};

}  // namespace trovana
