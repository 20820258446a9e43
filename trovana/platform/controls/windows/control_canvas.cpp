#include "trovana/platform/controls/windows/control_canvas.h"

#include <utility>

#include "trovana/platform/controls/control.h"

namespace trovana {
namespace {

// The chain of canvases that hold a device context.
TControlCanvas* gFirstHolder = nullptr;

}  // namespace

TROVANA_DEFINE_CLASS(TControlCanvas)

void TControlCanvas::Destroy() {
  FreeHandle();
  Inherited::Destroy();
}

TControl* TControlCanvas::GetControl() const { return FControl; }

void TControlCanvas::SetControl(TControl* control) {
  if (control == FControl) return;
  FreeHandle();
  FControl = control;
}

void TControlCanvas::CreateHandle() {
  if (!FControl) return;
  if (!FDeviceContext) {
    FDeviceContext = FControl->GetDeviceContext(FWindow);
    FNextHolder = std::exchange(gFirstHolder, this);
  }
  SetHandle(FDeviceContext);
}

void TControlCanvas::FreeHandle() {
  if (!FDeviceContext) return;
  if (HandleAllocated() && GetBareHandle() == FDeviceContext) SetHandle(nullptr);
  ::ReleaseDC(FWindow, std::exchange(FDeviceContext, nullptr));
  TControlCanvas** link = &gFirstHolder;
  while (*link != this) link = &(*link)->FNextHolder;
  *link = FNextHolder;
}

void TControlCanvas::FreeDeviceContexts() {
  for (TControlCanvas* next = gFirstHolder; next;) {
    TControlCanvas* canvas = std::exchange(next, next->FNextHolder);
    if (!canvas->IsLocked()) canvas->FreeHandle();
  }
}

void TControlCanvas::FreeDeviceContextsOf(HWND window) {
  for (TControlCanvas* next = gFirstHolder; next;) {
    TControlCanvas* canvas = std::exchange(next, next->FNextHolder);
    if (canvas->FWindow == window) canvas->FreeHandle();
  }
  // A window destroyed while it paints takes its paint context back into the system's cache, where
  // a font still selected in it, or a clip region kept by a state saved in it, could not be
  // deleted; nothing can use that context once the window has gone.
  for (const Painting* painting = Painting::FInnermost; painting; painting = painting->FOuter) {
    TControlCanvas& canvas = painting->FCanvas;
    if (canvas.HandleAllocated() && ::WindowFromDC(canvas.GetBareHandle()) == window) {
      canvas.Refresh();
      ::RestoreDC(canvas.GetBareHandle(), 1);
    }
  }
}

TControlCanvas::Painting::Painting(TControlCanvas& canvas)
    : FCanvas(canvas), FOuter(std::exchange(FInnermost, this)) {}

TControlCanvas::Painting::~Painting() { FInnermost = FOuter; }

}  // namespace trovana
