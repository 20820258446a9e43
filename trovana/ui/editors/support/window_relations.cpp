#include "trovana/ui/editors/support/window_relations.h"

#include "trovana/platform/controls/application.h"
#include "trovana/ui/editors/container/custom_popup_window.h"
#include "trovana/ui/editors/container/shown_popups.h"
#include "trovana/ui/foundation/base/system.h"

namespace trovana::ui {

bool IsControlWindow(const TWinControl* control, HWND window) {
  return control && window && control->GetWindowHandle() == window;
}

bool IsChildOfControl(const TWinControl* control, HWND window) {
  return control && control->HandleAllocated() && ::IsChild(control->GetHandle(), window);
}

bool IsRelatedWindow(const TWinControl* control, HWND window) {
  if (!control || !window || IsControlWindow(control, window)) return false;
  return IsChildOfControl(control, window) || IsWindowInControlPopups(control, window);
}

bool IsControlRelatedWindow(const TWinControl* control, HWND window, bool alsoRelated) {
  return IsControlWindow(control, window) || (alsoRelated && IsRelatedWindow(control, window));
}

bool IsWindowInControlPopups(const TWinControl* control, HWND window) {
  if (!control) return false;
  for (const TControl* child : control->GetControls()) {
    if (IsControlRelatedWindow(dynamic_cast<const TWinControl*>(child), window)) return true;
  }
  return std::ranges::any_of(ShownPopups(), [&](const TcxCustomPopupWindow* popup) {
    return popup->GetOwnerControl() == control && IsControlRelatedWindow(popup, window);
  });
}

bool IsWindowInControlForm(const TWinControl* control, HWND window) {
  const TCustomForm* form = control ? GetParentForm(control) : nullptr;
  if (!form || !form->HandleAllocated()) return false;
  return IsControlRelatedWindow(form, window) ||
         cxIsSameOrChildWindow(::GetAncestor(form->GetHandle(), GA_ROOT), window);
}

HWND GetNonChildAncestorWindow(HWND window) {
  while (cxHasChildStyle(window) && ::GetParent(window)) window = ::GetParent(window);
  return window;
}

HWND GetFormRootWindow(HWND window) {
  while (cxHasChildStyle(window) && ::GetParent(window)) {
    window = ::GetParent(window);
    const auto* form = dynamic_cast<TCustomForm*>(FindControl(window));
    if (form && form->GetFormStyle() == fsMDIChild) break;
  }
  return window;
}

bool IsControlVisibleOnScreen(const TWinControl* control) {
  return control && control->HandleAllocated() && ::IsWindowVisible(control->GetHandle());
}

bool CanHotTrackControl(const TWinControl* control) {
  if (!Application().GetActive() || !IsControlVisibleOnScreen(control)) return false;
  if (FindControlAtPoint(cxCursorPosition()) != control) return false;
  const HWND root = GetFormRootWindow(control->GetHandle());
  const auto* form = dynamic_cast<TCustomForm*>(FindControl(root));
  if (!form || form->GetActive() || form->GetFormStyle() == fsMDIForm) return true;
  const TWinControl* owner = ShownPopups().empty() ? nullptr : ShownPopups()[0]->GetOwnerControl();
  return owner && cxIsSameOrChildWindow(root, owner->GetWindowHandle());
}

}  // namespace trovana::ui
