#include "trovana/ui/grid/view/controller.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_groups.h"
#include "trovana/ui/data/summary/summary_item.h"
#include "trovana/ui/data/summary/summary_items.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/customization/customization_form.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"
#include "trovana/ui/grid/view/changes/change.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/drag/drag_and_drop_object.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

namespace {

// How often a shown cell hint checks that it may still show.
constexpr int kHintCheckInterval = 100;
// The width of a hint that is not wrapped.
constexpr int kUnlimitedHintWidth = 107374182;
// The room that the hint window's own rectangle adds around the text.
constexpr TSize kHintTextMargins(6, 2);
// The room around the text inside the window's client area.
constexpr int kHintTextInset = 2;
// The hint window adds this to the height that it is given.
constexpr int kHintAddedHeight = 4;

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridController)

void TcxCustomGridController::Destroy() {
  // The form's going must not be reported as the end of customizing.
  FCustomization = false;
  HideCustomizationForm();
  HideHint();
  FHintWindow.reset();
  FDesignController.reset();
  Inherited::Destroy();
}

// Focus.

void TcxCustomGridController::SetFocus(bool notifyMaster) {
  // A focus handler may free the view and this controller: the flag is put back into kept memory.
  const KeepAlive pin(this);
  const ScopedValue focusing(FFocusing, true);
  DoSetFocus(notifyMaster);
}

void TcxCustomGridController::DoSetFocus(bool notifyMaster) {
  TcxCustomGridView* view = GetGridView();
  Link<TcxCustomGridView> alive(view);
  view->SetTabStop(true);
  GetViewInfo()->UpdateVisibility(true);
  if (!alive) return;
  TcxCustomGrid* grid = GetControl();
  TcxGridSite* site = GetSite();
  if (grid && grid->IsFocused() && site->CanTakeFocus()) site->SetFocus();
  if (!alive || !notifyMaster || !view->IsDetail()) return;
  view->GetMasterGridView()->GetController()->DetailFocused(view);
}

void TcxCustomGridController::DoKillFocus() {
  TcxCustomGridView* view = GetGridView();
  Link<TcxCustomGridView> alive(view);
  BeforeKillFocus();
  if (!alive) return;
  view->SetTabStop(false);
  // A hidden view kept its site only while that held the focus.
  if (!view->GetIsVisible()) GetSite()->SetParent(nullptr);
}

void TcxCustomGridController::ControlFocusChanged() { GetViewInfo()->ControlFocusChanged(); }

void TcxCustomGridController::PostControlFocusChange() {
  GetGridView()->PostChange(std::make_unique<TcxGridControlFocusChange>(GetGridView()));
}

// Keys.

void TcxCustomGridController::WndProc(TMessage& message) {
  if (message.Msg == CN_SYSCHAR && ProcessDialogChar(static_cast<wchar_t>(message.WParam))) {
    message.Msg = 0;
  }
}

bool TcxCustomGridController::ProcessDialogChar(wchar_t key) {
  TcxCustomGridView* master = GetGridView()->GetMasterGridView();
  return master && master->GetController()->ProcessDetailDialogChar(GetGridView(), key);
}

// Mouse.

TcxCustomGridCellViewInfo* TcxCustomGridController::GetMouseCaptureViewInfo() const {
  return dynamic_cast<TcxCustomGridCellViewInfo*>(GetSite()->GetMouseCaptureObject());
}

TcxCustomGridCellViewInfo* TcxCustomGridController::MouseTarget(
    const TcxCustomGridHitTest& hitTest) const {
  if (TcxCustomGridCellViewInfo* captured = GetMouseCaptureViewInfo()) return captured;
  return hitTest.GetViewInfo();
}

void TcxCustomGridController::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FDblClick = shift.Contains(ssDouble);
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  if (TcxCustomGridCellViewInfo* cell = hitTest->GetViewInfo()) {
    cell->MouseDown(hitTest, button, shift);
  }
}

void TcxCustomGridController::MouseMove(TShiftState shift, int x, int y) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  if (TcxCustomGridCellViewInfo* cell = MouseTarget(*hitTest)) cell->MouseMove(hitTest, shift);
}

void TcxCustomGridController::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  if (TcxCustomGridCellViewInfo* cell = MouseTarget(*hitTest)) {
    cell->MouseUp(hitTest, button, shift);
  }
}

bool TcxCustomGridController::IsOwnHitTest(TcxCustomGridHitTest* hitTest) {
  auto* viewHitTest = dynamic_cast<TcxCustomGridViewHitTest*>(hitTest);
  return !viewHitTest || viewHitTest->GridView.get() == GetGridView();
}

TCursor TcxCustomGridController::GetCursor(int x, int y) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(x, y);
  return IsOwnHitTest(hitTest) ? hitTest->Cursor() : crDefault;
}

// Painting and layout.

void TcxCustomGridController::BeforePaint() {
  if (IsDragAndDropInProcess()) GetDragAndDropObject()->BeforePaint();
}

void TcxCustomGridController::AfterPaint() {
  if (IsDragAndDropInProcess()) GetDragAndDropObject()->AfterPaint();
}

void TcxCustomGridController::CheckCoordinatesNow() {
  const ScopedValue checking(FCheckingCoordinates, true);
  CheckCoordinates();
}

// Scrolling.

void TcxCustomGridController::SetScrollBarInfo(TScrollBarKind kind, int min, int max, int step,
                                               int page, int pos, bool allowShow, bool allowHide) {
  GetSite()->SetScrollBarInfo(kind, min, max, step, page, pos, allowShow, allowHide);
}

void TcxCustomGridController::UpdateScrollBars(bool forced) {
  if (forced) {
    GetSite()->ForceScrollBarsUpdate();
  } else {
    GetSite()->UpdateScrollBars();
  }
}

// Dragging within the site.

bool TcxCustomGridController::IsDragAndDropInProcess() const {
  return GetSite()->GetDragAndDropState() == ddsInProcess;
}

TcxCustomGridDragAndDropObject* TcxCustomGridController::GetDragAndDropObject() const {
  return As<TcxCustomGridDragAndDropObject>(GetSite()->ObtainDragAndDropObject());
}

void TcxCustomGridController::SetDragAndDropObjectClass(
    ClassRef<TcxCustomGridDragAndDropObject> value) {
  GetSite()->SetDragAndDropObjectClass(value);
}

bool TcxCustomGridController::StartDragAndDrop(TPoint point) {
  TcxCustomGridHitTest* hitTest = GetViewInfo()->GetHitTest(point);
  if (!IsOwnHitTest(hitTest)) return false;
  ClassRef<TcxCustomGridDragAndDropObject> dragClass = hitTest->GetDragAndDropObjectClass();
  if (!dragClass) return false;
  HideHint();
  SetDragAndDropObjectClass(dragClass);
  GetDragAndDropObject()->Init(point, hitTest);
  return true;
}

// Cell hints.

ClassRef<THintWindow> TcxCustomGridController::GetHintWindowClass() const {
  return Application().GetHintWindowClass();
}

bool TcxCustomGridController::CanShowHint() {
  TcxGridSite* site = GetSite();
  if (!site || !site->HandleAllocated() || !::IsWindowVisible(site->GetHandle())) return false;
  if (const TCustomForm* form = GetParentForm(site)) {
    const bool formActive = form->GetActive() || form->GetFormStyle() == fsMDIForm;
    if (!Application().GetActive() || !formActive) return false;
  }
  return ::WindowFromPoint(cxCursorPosition()) == site->GetHandle();
}

bool TcxCustomGridController::PtInHintArea(TPoint point) {
  if (FHintCell) return FHintCell->IsHintPoint(point);
  return HintTrackingBounds().Contains(point);
}

TRect TcxCustomGridController::HintTrackingBounds() const {
  // A hint given no area of its own holds over the whole site.
  return FHintArea.IsEmpty() ? GetSite()->GetClientRect() : FHintArea;
}

void TcxCustomGridController::ShowHint(const TRect& hintArea, TcxCustomGridViewCellViewInfo* cell,
                                       const TFont& font, const TcxGridCellHint& hint) {
  if (!CanShowHint()) return;
  ClassRef<THintWindow> windowClass = GetHintWindowClass();
  if (!FHintWindow || ClassOf(*FHintWindow) != windowClass) {
    FHintWindow = windowClass.New(nullptr);
    FHintWindow->SetColor(Application().HintColor);
  } else if (FHintWindow->IsHintVisible()) {
    if (FHintText == hint.Text && FHintTextRect == hint.TextRect) return;
    cxStopMouseTracking(this);
  }
  FHintTextRect = hint.TextRect;
  FHintText = hint.Text;
  FHintWindow->SetFont(font);
  FHintWindow->ActivateHint(CalculateHintBounds(hint), hint.Text);
  FHintArea = hintArea;
  FHintCell = cell;
  cxStartMouseTracking(GetSite(), HintTrackingBounds(), this);
  if (!FHintChecker) FHintChecker = cxStartTimer(kHintCheckInterval, {this, &Self::CheckHint});
}

TRect TcxCustomGridController::CalculateHintBounds(const TcxGridCellHint& hint) const {
  const int maxWidth = hint.IsMultiLine ? hint.TextRect.Width() : kUnlimitedHintWidth;
  TRect r = FHintWindow->CalcHintRect(maxWidth, hint.Text);
  r.Right -= kHintTextMargins.cx;
  r.Bottom -= kHintTextMargins.cy;
  r.Offset(GetSite()->ClientToScreen(hint.TextRect.TopLeft()));
  // The text stands where the cell shows it: the window's frame and inset go around it.
  const TRect window = cxSafeGetWindowRect(FHintWindow->GetHandle());
  const TPoint client = FHintWindow->ClientToScreen({});
  r.Inflate(client.X - window.Left + kHintTextInset, client.Y - window.Top + kHintTextInset);
  r = cxFitRectIntoWorkArea(r, r.TopLeft());
  r.Bottom -= kHintAddedHeight;
  return r;
}

void TcxCustomGridController::CheckHint(TObject* /*sender*/) {
  if (!CanShowHint()) HideHint();
}

void TcxCustomGridController::StopHintChecker() { FHintChecker.reset(); }

void TcxCustomGridController::HideHint() {
  StopHintChecker();
  cxStopMouseTracking(this);
  FHintCell = nullptr;
  FHintArea = {};
  if (FHintWindow) FHintWindow->HideHint();
}

// Customization form.

void TcxCustomGridController::SetCustomization(bool value) {
  if (value == FCustomization) return;
  if (value && (GetGridView()->IsPattern() || !GetSite()->HandleAllocated())) return;
  FCustomization = value;
  CustomizationChanged();
}

void TcxCustomGridController::EndCustomization(bool value) {
  if (!value) SetCustomization(false);
}

void TcxCustomGridController::CustomizationChanged() {
  Link<TcxCustomGridController> alive(this);
  if (FCustomization) {
    ShowCustomizationForm();
  } else {
    HideCustomizationForm();
  }
  if (alive) GetGridView()->DoCustomization();
}

ClassRef<TcxCustomGridCustomizationForm> TcxCustomGridController::GetCustomizationFormClass()
    const {
  return ClassOf<TcxCustomGridCustomizationForm>();
}

void TcxCustomGridController::ShowCustomizationForm() {
  // The form frees itself when it is closed; the link tells.
  FCustomizationForm = GetCustomizationFormClass()
                           .NewWith(&TcxCustomGridCustomizationForm::CreateForController, this)
                           .release();
  FCustomizationForm->SetBoundsRect(GetCustomizationFormBounds());
  FCustomizationForm->Show();
}

void TcxCustomGridController::HideCustomizationForm() {
  TcxCustomGridCustomizationForm* form = FCustomizationForm;
  FCustomizationForm = nullptr;
  if (form && !form->IsDestroying()) form->Free();
}

TRect TcxCustomGridController::GetCustomizationFormBounds() {
  if (!FCustomizationFormBounds.IsEmpty()) return FCustomizationFormBounds;
  TcxGridSite* site = GetSite();
  const TPoint corner = site->ClientToScreen(site->GetClientRect().BottomRight());
  TRect bounds(corner.X - GetCustomizationFormDefaultWidth(),
               corner.Y - GetCustomizationFormDefaultHeight(), corner.X, corner.Y);
  CalculateCustomizationFormBoundsHook(bounds);
  return bounds;
}

void TcxCustomGridController::RefreshCustomizationForm() {
  if (FCustomizationForm) FCustomizationForm->RefreshData();
}

void TcxCustomGridController::UpdateCustomizationFormItems() {
  if (FCustomizationForm) FCustomizationForm->RefreshItemLists();
}

// Designing.

TcxGridViewDesignController* TcxCustomGridController::GetDesignController() {
  if (!FDesignController && GetGridView()->IsDesigning()) {
    FDesignController =
        GetDesignControllerClass().NewWith(&TcxGridViewDesignController::Create, this);
  }
  return FDesignController.get();
}

ClassRef<TcxGridViewDesignController> TcxCustomGridController::GetDesignControllerClass() const {
  return ClassOf<TcxGridViewDesignController>();
}

bool TcxCustomGridController::GetDesignHitTest(TcxCustomGridHitTest* hitTest) {
  return hitTest->GetDragAndDropObjectClass() || hitTest->GetHitTestCode() == htDesignSelector;
}

TObject* TcxCustomGridController::GetDesignObject(TObject* object) {
  if (auto* view = dynamic_cast<TcxCustomGridView*>(object)) return view->GetPatternGridView();
  if (auto* item = dynamic_cast<TcxDataSummaryItem*>(object)) {
    if (TcxDataSummaryItem* patternItem = FindPatternSummaryItem(*item)) return patternItem;
  }
  return object;
}

TcxDataSummaryItem* TcxCustomGridController::FindPatternSummaryItem(
    const TcxDataSummaryItem& item) const {
  TcxDataSummaryItems* items = item.GetSummaryItemsOwner();
  if (!items) return nullptr;
  const TcxDataSummary& own = items->GetSummary();
  const TcxDataSummary& pattern =
      GetGridView()->GetPatternGridView()->GetDataController()->GetSummary();
  // The collection of the pattern's summary that stands where the item's own stands.
  TcxDataSummaryItems* match = nullptr;
  if (items == &own.GetFooterSummaryItems()) {
    match = &pattern.GetFooterSummaryItems();
  } else if (items == &own.GetDefaultGroupSummaryItems()) {
    match = &pattern.GetDefaultGroupSummaryItems();
  } else {
    const TcxDataSummaryGroups& groups = own.GetSummaryGroups();
    for (int i = 0; i < groups.GetCount(); ++i) {
      if (items != &groups.GetItem(i)->GetSummaryItems()) continue;
      if (i < pattern.GetSummaryGroups().GetCount()) {
        match = &pattern.GetSummaryGroups().GetItem(i)->GetSummaryItems();
      }
      break;
    }
  }
  if (!match || item.GetIndex() >= match->GetCount()) return nullptr;
  return match->GetItem(item.GetIndex());
}

void TcxCustomGridController::DesignerModified() {
  if (GetGridView()->IsDesigning()) GetSite()->DesignerModified();
}

}  // namespace trovana::ui
