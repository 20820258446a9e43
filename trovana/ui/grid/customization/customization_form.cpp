#include "trovana/ui/grid/customization/customization_form.h"

#include "trovana/platform/controls/application.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"
#include "trovana/ui/pagecontrol/pages/tab_sheet.h"

namespace trovana::ui {

namespace {

// How often a shown form checks that its view can still be seen.
constexpr int kStateCheckInterval = 100;
// The margin around the pages, as a part of the font's height.
constexpr int kOffsetDivisor = 6;

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridCustomizationForm)

void TcxCustomGridCustomizationForm::CreateForController(TcxCustomGridController* controller) {
  FController = controller;
  CreateNew(nullptr);
  SetCaption(cxGetLocalizedResString(scxGridCustomizationFormCaption));
  SetBorderStyle(bsSizeToolWin);
  if (TcxCustomGrid* grid = GetGridView()->GetControl()) SetFont(grid->GetFont());
  CalculateConsts();
  CreateControls();
}

void TcxCustomGridCustomizationForm::Destroy() {
  FStateTimer.reset();
  if (FController) {
    // The form opens where it was last time.
    if (HandleAllocated()) FController->SetCustomizationFormBounds(GetBoundsRect());
    FController->SetCustomization(false);
  }
  Inherited::Destroy();
}

TcxCustomGridView* TcxCustomGridCustomizationForm::GetGridView() const {
  return FController->GetGridView();
}

void TcxCustomGridCustomizationForm::CalculateConsts() {
  GetCanvas().SetFont(GetFont());
  FOffset = GetCanvas().TextHeight(L"Qq") / kOffsetDivisor;
}

TRect TcxCustomGridCustomizationForm::GetContentBounds() {
  return GetClientRect().Inflated(-FOffset, -FOffset);
}

void TcxCustomGridCustomizationForm::CreateControls() {
  FPageControl = NewIn<TcxPageControl>(this);
  FPageControl->SetAnchors({akLeft, akTop, akRight, akBottom});
  FPageControl->SetBoundsRect(GetPageControlBounds());
  FPageControl->SetFocusOnClick(false);
  FPageControl->SetTabStop(false);
  FPageControl->SetHotTrack(true);
  FPageControl->GetLookAndFeel()->SetMasterLookAndFeel(GetGridView()->GetLookAndFeel());
  FPageControl->SetParent(this);
  CreatePages();
}

TcxTabSheet* TcxCustomGridCustomizationForm::CreatePage(std::wstring_view caption,
                                                        bool tabVisible) {
  auto* page = NewIn<TcxTabSheet>(this);
  page->SetCaption(caption);
  page->SetTabVisible(tabVisible);
  page->SetPageControl(FPageControl);
  return page;
}

void TcxCustomGridCustomizationForm::ActivatePage(TcxTabSheet* page) {
  if (page->GetTabVisible()) FPageControl->SetActivePage(page);
}

void TcxCustomGridCustomizationForm::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= WS_POPUP;
  // Above the grid's form, and without a button of its own in the task bar.
  if (TcxGridSite* site = GetGridView()->GetSite()) params.WndParent = site->GetHandle();
}

void TcxCustomGridCustomizationForm::DoShow() {
  if (!FStateTimer) {
    FStateTimer = cxStartTimer(kStateCheckInterval, {this, &Self::CheckState});
  }
  Inherited::DoShow();
}

void TcxCustomGridCustomizationForm::DoClose(TCloseAction& action) {
  FStateTimer.reset();
  Inherited::DoClose(action);
  action = caFree;
}

void TcxCustomGridCustomizationForm::CheckState(TObject* /*sender*/) {
  const TCustomForm* mainForm = Application().GetMainForm();
  if (mainForm && mainForm->HandleAllocated() && ::IsIconic(mainForm->GetHandle())) {
    // Out of sight for a while, and still open.
    ::ShowWindow(GetHandle(), SW_HIDE);
    return;
  }
  TcxGridSite* site = GetGridView()->GetSite();
  if (!GetGridView()->GetIsVisible() || !site || !site->HandleAllocated() ||
      !::IsWindowVisible(site->GetHandle())) {
    // The form goes once this tick is over; that ends customizing.
    Close();
    return;
  }
  if (!::IsWindowVisible(GetHandle())) ::ShowWindow(GetHandle(), SW_SHOWNOACTIVATE);
}

}  // namespace trovana::ui
