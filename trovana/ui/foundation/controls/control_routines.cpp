#include "trovana/ui/foundation/controls/control_routines.h"

#include <cstdlib>
#include <optional>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/input/mouse.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {
namespace {

constinit std::optional<THiddenWindow> sharedWindow;

}  // namespace

bool cxCanGetWindowHandle(const TWinControl* control) {
  if (!control || control->IsDestroying()) return false;
  if (control->HandleAllocated() || control->GetParentWindow()) return true;
  return control->GetParent() ? cxCanGetWindowHandle(control->GetParent())
                              : Is<TCustomForm>(control);
}

TRect cxGetControlWindowRect(const TWinControl* control) {
  return cxSafeGetWindowRect(control->GetWindowHandle());
}

HWND cxSharedMessageWindow() {
  if (!sharedWindow) {
    sharedWindow.emplace([](TMessage& message) {
      if (sharedWindow) sharedWindow->DefaultHandler(message);
    });
  }
  return sharedWindow->GetHandle();
}

void cxReleaseSharedMessageWindow() { sharedWindow.reset(); }

WPARAM cxShiftStateToMouseKeys(TShiftState shift) {
  constexpr std::pair<TShiftKey, WPARAM> kFlags[] = {{ssShift, MK_SHIFT},
                                                     {ssCtrl, MK_CONTROL},
                                                     {ssLeft, MK_LBUTTON},
                                                     {ssRight, MK_RBUTTON},
                                                     {ssMiddle, MK_MBUTTON}};
  WPARAM keys = 0;
  for (const auto& [key, flag] : kFlags) {
    if (shift.Contains(key)) keys |= flag;
  }
  return keys;
}

bool cxWithinDragThreshold(TPoint mouseDownPos, int x, int y) {
  return std::abs(x - mouseDownPos.X) < Mouse().DragThreshold &&
         std::abs(y - mouseDownPos.Y) < Mouse().DragThreshold;
}

void cxSetFormFontScaled(TCustomForm& form, const TFont& font) {
  const int oldHeight = cxScreenCanvas().FontHeight(form.GetFont());
  const int newHeight = cxScreenCanvas().FontHeight(font);
  const TSize client = form.GetClientRect().Size();
  form.SetFont(font);
  if (newHeight == oldHeight) return;
  const AlignLock lock(form);
  form.ScaleControls(newHeight, oldHeight);
  form.SetClientSize(
      {::MulDiv(client.cx, newHeight, oldHeight), ::MulDiv(client.cy, newHeight, oldHeight)});
}

}  // namespace trovana::ui
