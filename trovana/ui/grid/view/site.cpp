#include "trovana/ui/grid/view/site.h"

#include <optional>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

namespace {

// A resize that comes while the scroll bars are being updated is taken up just after.
constexpr int kDeferredResizeInterval = 1;

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridSite)

void TcxGridSite::CreateForViewInfo(TcxCustomGridViewInfo* viewInfo) {
  FViewInfo = viewInfo;
  Inherited::Create(nullptr);
  SetControlStyle(GetControlStyle() + csNoDesignVisible);
  // Tab and the rest are the dialog manager's, so Tab leaves the grid.
  SetWantedKeys({wkArrows, wkChars});
  SetParentColor(false);
}

void TcxGridSite::Destroy() {
  FDeferredResizeTimer.reset();
  Inherited::Destroy();
  FViewInfo = nullptr;
}

TcxCustomGridView* TcxGridSite::GetGridView() const {
  return FViewInfo ? FViewInfo->GetGridView() : nullptr;
}

TcxCustomGrid* TcxGridSite::GetGridControl() const {
  TcxCustomGridView* view = GetGridView();
  return view ? view->GetControl() : nullptr;
}

TcxCustomGridController* TcxGridSite::GetController() const {
  TcxCustomGridView* view = GetGridView();
  return view ? view->GetController() : nullptr;
}

TcxCustomGridController* TcxGridSite::LiveController() const {
  if (IsDestroying()) return nullptr;
  return GetController();
}

void TcxGridSite::ForceScrollBarsUpdate() {
  const ScopedValue forcing(FForcingScrollBarsUpdate, true);
  UpdateScrollBars();
}

TRect TcxGridSite::GetClientBounds() const {
  TRect bounds = Inherited::GetClientBounds();
  if (FViewInfo) FViewInfo->AdjustClientBounds(bounds);
  return bounds;
}

TRect TcxGridSite::GetHScrollBarBounds() const {
  TRect bounds = Inherited::GetHScrollBarBounds();
  if (FViewInfo) FViewInfo->AdjustHScrollBarBounds(bounds);
  return bounds;
}

bool TcxGridSite::IsDesigning() const {
  if (TcxCustomGrid* grid = GetGridControl()) return grid->IsDesigning();
  TcxCustomGridView* view = GetGridView();
  return view && view->IsDesigning();
}

bool TcxGridSite::IsFocused() const {
  if (Inherited::IsFocused()) return true;
  TcxCustomGridController* controller = LiveController();
  return controller && controller->HasFocusedControls();
}

bool TcxGridSite::MayFocus() const {
  if (!Inherited::MayFocus()) return false;
  TcxCustomGridController* controller = LiveController();
  return !GetParent() || !controller || controller->MayFocus();
}

bool TcxGridSite::CanFocusOnClickAt(int x, int y) {
  if (!Inherited::CanFocusOnClickAt(x, y)) return false;
  TcxCustomGridController* controller = LiveController();
  return !controller || controller->CanFocusOnClick(x, y);
}

bool TcxGridSite::CanFocusOnChildClick(TControl* child) const {
  TcxCustomGrid* grid = GetGridControl();
  return Inherited::CanFocusOnChildClick(child) && !(grid && grid->IsFocused());
}

void TcxGridSite::SetFocus() {
  // Posting an edit in the view that loses the focus may lay out the grid and free this site, or
  // hide its view and take the site off the grid; then there is nothing left to focus. A site
  // that could not take the focus to begin with raises as any other control does.
  Link<TcxGridSite> alive(this);
  const bool couldFocus = CanFocus();
  TcxCustomGridView* view = GetGridView();
  TcxCustomGrid* grid = GetGridControl();
  if (view && grid && !view->IsFocusedView()) {
    if (TcxCustomGridView* focused = grid->GetFocusedView()) {
      focused->GetController()->BeforeKillFocus();
    }
  }
  if (!alive || (couldFocus && !CanFocus())) return;
  Inherited::SetFocus();
}

void TcxGridSite::FocusChanged() {
  Link<TcxGridSite> alive(this);
  Inherited::FocusChanged();
  TcxCustomGridView* view = alive ? GetGridView() : nullptr;
  if (!view || view->InDestroyingState()) return;
  Link<TcxCustomGridView> viewAlive(view);
  if (IsFocused()) view->SetFocused(true);
  if (!alive || !viewAlive) return;
  if (TcxCustomGrid* grid = view->GetControl()) grid->SetSiteFocused(view->IsControlFocused());
}

void TcxGridSite::DoEnter() {
  Link<TcxGridSite> alive(this);
  Inherited::DoEnter();
  if (!alive) return;
  if (TcxCustomGridController* controller = LiveController()) controller->DoEnter();
}

void TcxGridSite::DoExit() {
  TcxCustomGridView* view = GetGridView();
  if (view && !view->InDestroyingState()) {
    if (TcxCustomGridController* controller = LiveController()) controller->DoExit();
  }
  Inherited::DoExit();
}

void TcxGridSite::KeyDown(WORD& key, TShiftState shift) {
  Link<TcxGridSite> alive(this);
  Inherited::KeyDown(key, shift);
  // A handler of OnKeyDown that clears the key keeps it from the grid.
  if (!alive || key == 0) return;
  if (TcxCustomGridController* controller = LiveController()) controller->KeyDown(key, shift);
}

void TcxGridSite::KeyPress(wchar_t& key) {
  Link<TcxGridSite> alive(this);
  Inherited::KeyPress(key);
  if (!alive || key == 0) return;
  if (TcxCustomGridController* controller = LiveController()) controller->KeyPress(key);
}

void TcxGridSite::KeyUp(WORD& key, TShiftState shift) {
  Link<TcxGridSite> alive(this);
  Inherited::KeyUp(key, shift);
  if (!alive || key == 0) return;
  if (TcxCustomGridController* controller = LiveController()) controller->KeyUp(key, shift);
}

TCursor TcxGridSite::GetCursor(int x, int y) {
  if (TcxCustomGridController* controller = LiveController()) {
    const TCursor cursor = controller->GetCursor(x, y);
    if (cursor != crDefault) return cursor;
  }
  return Inherited::GetCursor(x, y);
}

void TcxGridSite::CancelMouseOperations() {
  Inherited::CancelMouseOperations();
  if (TcxCustomGridController* controller = LiveController()) controller->CancelMouseOperations();
}

void TcxGridSite::MouseLeave(TControl* control) {
  Link<TcxGridSite> alive(this);
  Inherited::MouseLeave(control);
  if (!alive) return;
  if (TcxCustomGridController* controller = LiveController()) controller->MouseLeave();
}

void TcxGridSite::UpdateScrollBars() {
  if (!FViewInfo || FViewInfo->IsCalculating()) return;
  TcxCustomGridView* view = GetGridView();
  TcxCustomGrid* grid = GetGridControl();
  if (!view || !view->GetIsVisible()) return;
  if (!FForcingScrollBarsUpdate && grid && grid->IsChangeLocked()) return;
  Inherited::UpdateScrollBars();
}

void TcxGridSite::InitScrollBarsParameters() {
  if (TcxCustomGridController* controller = LiveController())
    controller->InitScrollBarsParameters();
}

void TcxGridSite::Scroll(TScrollBarKind kind, TScrollCode code, int& pos) {
  if (TcxCustomGridController* controller = LiveController()) controller->Scroll(kind, code, pos);
}

TcxMouseWheelScrollingKind TcxGridSite::GetMouseWheelScrollingKind() const {
  TcxCustomGridController* controller = LiveController();
  return controller ? controller->GetMouseWheelScrollingKind() : mwskNone;
}

bool TcxGridSite::IsScrollBarEndCheckNeeded(TScrollBarKind kind) const {
  TcxCustomGridController* controller = LiveController();
  return controller && controller->IsScrollBarEndCheckNeeded(kind);
}

void TcxGridSite::SetParent(TWinControl* parent) {
  if (parent != GetParent()) {
    TcxCustomGridView* view = GetGridView();
    if (parent && view) {
      GetLookAndFeel()->SetMasterLookAndFeel(view->GetLookAndFeel());
      // Only the sites of top-level views are tab stops.
      if (TcxGridLevel* level = view->GetLevel()) view->SetTabStop(level->IsTop());
    }
    TcxCustomGrid* grid = GetGridControl();
    TWinControl* oldParent = GetParent();
    if (!parent && oldParent && grid && grid->GetFocusedView() == view && HoldsFocus()) {
      // The keyboard focus must not vanish with the site. Focus that has already gone elsewhere,
      // as when leaving the site cancels a record and so hides the view, stays where it went.
      if (!oldParent->IsDestroying() && oldParent->CanFocus()) {
        // A form in the background keeps it for when it is activated again: taking the window
        // focus now would bring that form to the front.
        TCustomForm* form = GetParentForm(this);
        if (form && !form->GetActive()) {
          form->SetActiveControl(oldParent);
        } else {
          oldParent->SetFocus();
        }
      }
    }
  }
  Inherited::SetParent(parent);
}

// The window focus is in the site or a window inside it (the in-place editor, a detail's site);
// in a form in the background, the control that the form gives the focus back to is.
bool TcxGridSite::HoldsFocus() const {
  if (TCustomForm* form = GetParentForm(this); form && !form->GetActive()) {
    return ContainsControl(form->GetActiveControl());
  }
  return HandleAllocated() && cxIsSameOrChildWindow(GetHandle(), ::GetFocus());
}

void TcxGridSite::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != GetWidth() || height != GetHeight();
  Inherited::SetBounds(left, top, width, height);
  if (resized) FLastClientCorner = GetClientBounds().BottomRight();
}

// A handler that frees the form while the view is laid out or measured, whose Free waits for that
// work, takes the site's window with it: the work measures on as the screen does, and draws
// nothing.
HDC TcxGridSite::GetDeviceContext(HWND& window) {
  const TcxCustomGrid* grid = GetGridControl();
  if (HandleAllocated() || !(IsDestroying() || (grid && grid->IsDestroying()))) {
    return Inherited::GetDeviceContext(window);
  }
  window = nullptr;
  const HDC screen = GdiCheck(::GetDC(nullptr));
  ::IntersectClipRect(screen, 0, 0, 0, 0);
  return screen;
}

void TcxGridSite::WndProc(TMessage& message) {
  // A custom-draw handler may free the grid or the view; the paint, the platform's part of it
  // included, finishes first. A change that it makes waits for the paint, too, so that no cell
  // is calculated again under the painter.
  std::optional<DeferViewFreeing> paintDeferral;
  std::optional<UpdateLock<TcxCustomGrid>> paintLock;
  if (message.Msg == WM_PAINT || message.Msg == WM_PRINTCLIENT) {
    paintDeferral.emplace(GetGridView());
    if (TcxCustomGrid* grid = GetGridControl()) paintLock.emplace(*grid);
  }
  if (TcxCustomGridController* controller = LiveController()) {
    Link<TcxGridSite> alive(this);
    controller->WndProc(message);
    if (!alive) return;
  }
  Inherited::WndProc(message);
}

bool TcxGridSite::CanReactToResize() const {
  TcxCustomGridView* view = GetGridView();
  for (; view; view = view->GetMasterGridView()) {
    TcxCustomGridViewInfo* viewInfo = view->GetViewInfo();
    if (viewInfo && !viewInfo->CanReactToResize()) return false;
  }
  return true;
}

void TcxGridSite::BoundsChanged() {
  if (GetControlState().Contains(csCreating) || !FViewInfo) return;
  const TPoint oldCorner = FLastClientCorner;
  FLastClientCorner = GetClientBounds().BottomRight();
  if (FViewInfo->IsCalculating()) return;
  if (oldCorner != TPoint() && oldCorner != FLastClientCorner) {
    if (CanReactToResize()) {
      Link<TcxGridSite> alive(this);
      GetGridView()->BoundsChanged(true, false);
      if (!alive) return;
    } else if (IsUpdatingScrollBars() && !FDeferredResizeTimer) {
      FDeferredResizeTimer =
          cxStartTimer(kDeferredResizeInterval, {this, &Self::HandleDeferredResize});
    }
  }
  Inherited::BoundsChanged();
}

void TcxGridSite::HandleDeferredResize(TObject* /*sender*/) {
  FDeferredResizeTimer.reset();
  if (TcxCustomGridView* view = GetGridView()) view->BoundsChanged(false, false);
}

void TcxGridSite::Paint() {
  if (!FViewInfo || FViewInfo->IsCalculating() || IsParked()) return;
  Inherited::Paint();
  if (TcxCustomGridPainter* painter = GetGridView()->GetPainter()) painter->Paint();
}

void TcxGridSite::BeforeMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::BeforeMouseDown(button, shift, x, y);
  if (!HandleAllocated()) return;
  if (TcxCustomGridController* controller = LiveController()) {
    controller->MouseDown(button, shift, x, y);
  }
}

void TcxGridSite::MouseMove(TShiftState shift, int x, int y) {
  Link<TcxGridSite> alive(this);
  Inherited::MouseMove(shift, x, y);
  if (!alive || GetDragAndDropState() == ddsInProcess) return;
  if (TcxCustomGridController* controller = LiveController()) controller->MouseMove(shift, x, y);
}

void TcxGridSite::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Link<TcxGridSite> alive(this);
  // A drag ends before the controller sees the release.
  if (GetDragAndDropState() == ddsInProcess) {
    Inherited::MouseUp(button, shift, x, y);
    if (!alive) return;
    if (TcxCustomGridController* controller = LiveController()) {
      controller->MouseUp(button, shift, x, y);
    }
    return;
  }
  if (TcxCustomGridController* controller = LiveController()) {
    controller->MouseUp(button, shift, x, y);
  }
  if (alive) Inherited::MouseUp(button, shift, x, y);
}

bool TcxGridSite::GetDesignHitTest(int x, int y, TShiftState shift) {
  if (Inherited::GetDesignHitTest(x, y, shift)) return true;
  TcxCustomGrid* grid = GetGridControl();
  const bool rightButton =
      shift.Contains(ssRight) || (shift.IsEmpty() && (::GetAsyncKeyState(VK_RBUTTON) & 0x8000));
  if (rightButton || (grid && grid->IsChangeLocked())) return false;
  TcxCustomGridController* controller = LiveController();
  return controller && controller->GetDesignHitTest(FViewInfo->GetHitTest(x, y));
}

bool TcxGridSite::StartDragAndDrop(TPoint point) {
  TcxCustomGridController* controller = LiveController();
  return controller && controller->StartDragAndDrop(point);
}

void TcxGridSite::BeginDragAndDrop() {
  // The picture of what is dragged is painted by the view, whose handlers may free it.
  const DeferViewFreeing deferral(GetGridView());
  if (TcxCustomGridController* controller = LiveController()) controller->BeginDragAndDrop();
  Inherited::BeginDragAndDrop();
}

void TcxGridSite::DragAndDrop(TPoint point, bool& accepted) {
  Inherited::DragAndDrop(point, accepted);
  if (TcxCustomGridController* controller = LiveController()) {
    controller->DragAndDrop(point, accepted);
  }
}

void TcxGridSite::EndDragAndDrop(bool accepted) {
  if (TcxCustomGridController* controller = LiveController()) {
    controller->EndDragAndDrop(accepted);
  }
  Inherited::EndDragAndDrop(accepted);
}

bool TcxGridSite::CanDrag(int x, int y) {
  if (!Inherited::CanDrag(x, y)) return false;
  TcxCustomGridController* controller = LiveController();
  return !controller || controller->CanDrag(x, y);
}

bool TcxGridSite::HasDragImages() const {
  TcxCustomGridController* controller = LiveController();
  return controller && controller->HasDragImages();
}

TSize TcxGridSite::GetDragImagesSize() const {
  TcxCustomGridController* controller = LiveController();
  return controller ? controller->GetDragImagesSize() : TSize();
}

void TcxGridSite::DrawDragImage(TcxCanvas& canvas, const TRect& rect) {
  if (TcxCustomGridController* controller = LiveController()) {
    controller->DrawDragImage(canvas, rect);
  }
}

void TcxGridSite::DoStartDrag(Owned<TDragObject>& dragObject) {
  if (TcxCustomGridController* controller = LiveController()) controller->BeforeStartDrag();
  Inherited::DoStartDrag(dragObject);
  if (TcxCustomGridController* controller = LiveController()) controller->StartDrag(dragObject);
}

void TcxGridSite::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  Inherited::DragOver(source, x, y, state, accept);
  if (TcxCustomGridController* controller = LiveController()) {
    controller->DragOver(source, x, y, state, accept);
  }
}

void TcxGridSite::DragDrop(TObject* source, int x, int y) {
  Link<TcxGridSite> alive(this);
  if (TcxCustomGridController* controller = LiveController()) controller->DragDrop(source, x, y);
  if (alive) Inherited::DragDrop(source, x, y);
}

void TcxGridSite::DoEndDrag(TObject* target, int x, int y) {
  if (TcxCustomGridController* controller = LiveController()) controller->DoEndDrag(target, x, y);
  Inherited::DoEndDrag(target, x, y);
}

void TcxGridSite::DesignerModified() {
  if (TcxCustomGrid* grid = GetGridControl()) grid->DesignerModified();
}

bool TcxGridSite::ExecuteAction(TBasicAction* action) {
  if (Inherited::ExecuteAction(action)) return true;
  TcxCustomGridView* view = GetGridView();
  return view && view->IsFocusedView() && view->GetDataController()->ExecuteAction(action);
}

bool TcxGridSite::UpdateAction(TBasicAction* action) {
  if (Inherited::UpdateAction(action)) return true;
  TcxCustomGridView* view = GetGridView();
  return view && view->IsFocusedView() && view->GetDataController()->UpdateAction(action);
}

}  // namespace trovana::ui
