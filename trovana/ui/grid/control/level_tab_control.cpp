#include "trovana/ui/grid/control/level_tab_control.h"

#include "trovana/platform/controls/messages.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/grid/control/details_site.h"
#include "trovana/ui/grid/control/details_site_tabs.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridLevelTabControl)

void TcxGridLevelTabControl::Create(TcxCustomGridDetailsSiteTabsViewInfo* tabsViewInfo) {
  Inherited::Create(nullptr);
  FTabsViewInfo = tabsViewInfo;
  SetFocusable(false);
  SetTabsOnlyContainer(true);
  SetOptions(GetOptions() + pcoFixedTabWidthWhenRotated);
  SetParentBackground(false);
}

void TcxGridLevelTabControl::SetShowAccelChars(bool value) {
  if (value == FShowAccelChars) return;
  FShowAccelChars = value;
  for (int i = 0; i < GetTabs()->GetCount(); ++i) {
    if (TcxGridLevel* level = GetTabLevel(i))
      GetTabs()->GetTab(i)->SetCaption(GetTabCaption(*level));
  }
}

// Where accelerators are not shown, an ampersand stands for itself.
std::wstring TcxGridLevelTabControl::GetTabCaption(const TcxGridLevel& level) const {
  if (FShowAccelChars) return level.GetCaption();
  std::wstring caption;
  for (const wchar_t character : cxStripHotkeyPrefixes(level.GetCaption())) {
    caption += character;
    if (character == L'&') caption += L'&';
  }
  return caption;
}

TcxGridLevel* TcxGridLevelTabControl::GetTabLevel(int tabIndex) const {
  if (tabIndex < 0 || tabIndex >= GetTabs()->GetCount()) return nullptr;
  return static_cast<TcxGridLevel*>(GetTabs()->GetObject(tabIndex));
}

int TcxGridLevelTabControl::IndexOfLevel(const TcxGridLevel* level) const {
  for (int i = 0; i < GetTabs()->GetCount(); ++i) {
    if (GetTabLevel(i) == level) return i;
  }
  return -1;
}

void TcxGridLevelTabControl::AddLevelTab(TcxGridLevel* level) {
  const int index = GetTabs()->AddObject(GetTabCaption(*level), level);
  GetTabs()->GetTab(index)->SetImageIndex(level->GetImageIndex());
  level->FreeNotification(this);
}

void TcxGridLevelTabControl::SelectTabQuietly(int tabIndex) {
  const ChangeEventsLock lock(*this);
  SetTabIndex(tabIndex);
}

ClassRef<TcxGridDetailsSiteTabHitTest> TcxGridLevelTabControl::GetHitTestClass() const {
  return ClassOf<TcxGridDetailsSiteTabHitTest>();
}

TcxGridDetailsSiteTabHitTest* TcxGridLevelTabControl::GetHitTest(TPoint point) {
  const int visibleIndex = GetTabIndexAtPoint(point.X, point.Y);
  if (visibleIndex == -1) return nullptr;
  auto* hitTest =
      static_cast<TcxGridDetailsSiteTabHitTest*>(cxGridGetHitTest(GetHitTestClass(), point));
  hitTest->SetViewInfo(nullptr);
  hitTest->TabLevel = GetTabLevel(GetTabs()->GetVisibleTab(visibleIndex)->GetIndex());
  return hitTest;
}

bool TcxGridLevelTabControl::ProcessDialogChar(wchar_t key) {
  TcxCustomGridDetailsSiteViewInfo* site = FTabsViewInfo->GetDetailsSite();
  TcxCustomGrid* grid = site->GetControl();
  TcxCustomGridView* shown = site->GetShownView();
  const KeepAlive pin(this);
  FFocusViewOnChange = shown && grid && shown == grid->GetFocusedView();
  const bool handled = HandleAccelKey(key);
  if (!pin.IsFreed()) FFocusViewOnChange = false;
  return handled;
}

// The site lays the grid out anew, which frees this control and its view info.
void TcxGridLevelTabControl::DoChange() {
  const KeepAlive pin(this);
  Inherited::DoChange();
  if (pin.IsFreed()) return;
  TcxGridLevel* level = GetTabLevel(GetTabIndex());
  if (level) FTabsViewInfo->GetDetailsSite()->ChangeActiveTab(level, FFocusViewOnChange);
}

void TcxGridLevelTabControl::PrepareTabCanvasFont(TcxTab* tab, TcxCanvas& canvas) {
  Inherited::PrepareTabCanvasFont(tab, canvas);
  if (!FTabsViewInfo || GetLookAndFeel()->GetSkinPainter()) return;
  TcxGridLevel* level = GetTabLevel(tab->GetIndex());
  if (!level) return;
  const TcxPaintParams params = FTabsViewInfo->GetDetailsSite()->GetTabParams(level);
  if (params.Font) canvas.SetFont(*params.Font);
  if (params.TextColor != clDefault) canvas.GetFont().SetColor(params.TextColor);
}

TcxControl* TcxGridLevelTabControl::GetParentControl() const {
  return dynamic_cast<TcxControl*>(GetParent());
}

void TcxGridLevelTabControl::ProcessMouseDown(TMouseButton button, TShiftState shift, int x,
                                              int y) {
  const Link<TcxControl> parent(GetParentControl());
  const TPoint point = ToParent(x, y);
  Inherited::ProcessMouseDown(button, shift, x, y);
  if (parent) parent->MouseDown(button, shift, point.X, point.Y);
}

void TcxGridLevelTabControl::ProcessMouseMove(TShiftState shift, int x, int y) {
  const Link<TcxControl> parent(GetParentControl());
  const TPoint point = ToParent(x, y);
  Inherited::ProcessMouseMove(shift, x, y);
  if (parent) parent->MouseMove(shift, point.X, point.Y);
}

void TcxGridLevelTabControl::ProcessMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const Link<TcxControl> parent(GetParentControl());
  const TPoint point = ToParent(x, y);
  Inherited::ProcessMouseUp(button, shift, x, y);
  if (parent) parent->MouseUp(button, shift, point.X, point.Y);
}

bool TcxGridLevelTabControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos) {
  const Link<TcxControl> parent(GetParentControl());
  if (Inherited::DoMouseWheelDown(shift, mousePos)) return true;
  return parent && parent->DoMouseWheelDown(shift, mousePos);
}

bool TcxGridLevelTabControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos) {
  const Link<TcxControl> parent(GetParentControl());
  if (Inherited::DoMouseWheelUp(shift, mousePos)) return true;
  return parent && parent->DoMouseWheelUp(shift, mousePos);
}

void TcxGridLevelTabControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      return;  // The grid asks through ProcessDialogChar.
    case CM_DRAG: {
      const Link<TWinControl> parent(GetParent());
      Inherited::Dispatch(message);
      // The parent decides, so that a drag that rests on a tab reaches the grid's drag opening.
      if (parent) message.Result = parent->Perform(CM_DRAG, message.WParam, message.LParam);
      return;
    }
  }
  Inherited::Dispatch(message);
}

void TcxGridLevelTabControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // Without its strip the control waits only for its own Free, which a paint under way put off:
  // its tabs stay as the paint knows them.
  if (operation != opRemove || !FTabsViewInfo) return;
  const auto* level = dynamic_cast<TcxGridLevel*>(component);
  const int index = level ? IndexOfLevel(level) : -1;
  if (index != -1) GetTabs()->Delete(index);
}

}  // namespace trovana::ui
