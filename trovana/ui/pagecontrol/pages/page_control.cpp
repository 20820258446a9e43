#include "trovana/ui/pagecontrol/pages/page_control.h"

#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/controls/control_routines.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPageControl)

void TcxPageControl::Publish(PropertyTable<Self>& table) {
  table.Add("ActivePage", &Self::GetActivePage, &Self::SetActivePage);
  table.Add("OnPageChanging", &Self::OnPageChanging);
}

void TcxPageControl::Destroy() {
  // The pages are freed with the other children; by then they must not call back.
  for (TcxTabSheet* page : FPages) {
    page->FPageControl = nullptr;
    page->FTab = nullptr;
  }
  FPages.clear();
  FActivePage = nullptr;
  Inherited::Destroy();
}

TWinControl* TcxPageControl::GetPageOfTab(int tabIndex) const {
  return HasIndex(FPages, tabIndex) ? FPages[tabIndex] : nullptr;
}

void TcxPageControl::SetActivePageIndex(int index) {
  SetActivePage(HasIndex(FPages, index) ? FPages[index] : nullptr);
}

// Pages and their tabs.

void TcxPageControl::InsertPage(TcxTabSheet* page) {
  if (cxCanGetWindowHandle(this)) HandleNeeded();
  FInsertingPage = true;
  {
    const ScopeExit done([this] { FInsertingPage = false; });
    FPages.push_back(page);
    page->FPageControl = this;
    page->SetWindowParent(this);
    GetTabs()->Add(page->GetCaption());
  }
  page->FTab = GetTabs()->GetTab(GetPageCount() - 1);
  UpdateTabFromPage(page);
}

// The page goes whatever OnChange does, even when its handler frees the control.
void TcxPageControl::RemovePage(TcxTabSheet* page) {
  const KeepAlive pin(this);
  const bool check = !IsDesigning();
  TcxTabSheet* replacement = FindNextPage(page, true, check, false);
  if (!replacement) replacement = FindNextPage(page, false, check, false);
  const int index = IndexOfItem(FPages, page);
  const bool wasActive = FActivePage == page;
  if (wasActive) FActivePage = nullptr;
  if (index >= 0) {
    FPages.erase(FPages.begin() + index);
    page->FTab = nullptr;
    GetTabs()->Delete(index);
  }
  ResetTabIndex();
  if (wasActive) {
    // The page goes whatever a handler would say, so its place is taken without asking.
    {
      const ChangeEventsLock lock(*this);
      SetActivePage(replacement);
    }
    if (RaisesChangeEvents()) OnChange(this);
  } else {
    SetActivePage(replacement == page ? nullptr : replacement);
  }
  if (!IsDestroying()) ApplyActivePageToTabIndex();
  page->FPageControl = nullptr;
  page->SetWindowParent(nullptr);
}

void TcxPageControl::MovePage(TcxTabSheet* page, int index) {
  if (!HasIndex(FPages, index)) {
    throw EListError(
        Format(cxGetLocalizedResString(scxPCPageIndexError), index, GetPageCount() - 1));
  }
  const int from = IndexOfItem(FPages, page);
  if (from == index) return;
  MoveItemTo(FPages, from, index);
  GetTabs()->Move(from, index);
  page->FTab = GetTabs()->GetTab(index);
  UpdateTabFromPage(page);
  const ChangeEventsLock lock(*this);
  SetTabIndex(GetActivePageIndex());
}

void TcxPageControl::UpdateTabFromPage(TcxTabSheet* page) {
  if (IsLoading() || !page->FTab) return;
  TcxTab& tab = *page->FTab;
  tab.SetCaption(page->GetCaption());
  tab.SetEnabled(page->GetEnabled());
  tab.SetImageIndex(page->GetImageIndex());
  tab.SetHighlighted(page->GetHighlighted());
  tab.SetVisible(page->GetTabVisible());
  if (page == FActivePage) ApplyActivePageToTabIndex();
}

void TcxPageControl::UpdateTabsFromPages() {
  for (TcxTabSheet* page : FPages) UpdateTabFromPage(page);
}

void TcxPageControl::Loaded() {
  Inherited::Loaded();
  UpdateTabsFromPages();
  if (!IsDesigning() && FActivePage && !FActivePage->GetEnabled()) SetActivePage(nullptr);
}

TcxTabSheet* TcxPageControl::FindNextPage(TcxTabSheet* current, bool goForward,
                                          bool checkTabVisible, bool wrap) const {
  const int count = GetPageCount();
  if (count == 0) return nullptr;
  const int step = goForward ? 1 : -1;
  int index = IndexOfItem(FPages, current);
  int visits = count - 1;
  if (index < 0) {
    index = goForward ? 0 : count - 1;
    visits = count;
  } else {
    index += step;
  }
  for (; visits > 0; --visits) {
    if (index < 0 || index >= count) {
      if (!wrap) return nullptr;
      index = goForward ? 0 : count - 1;
    }
    TcxTabSheet* page = FPages[index];
    if (!checkTabVisible || (page->GetTabVisible() && page->GetEnabled())) return page;
    index += step;
  }
  return nullptr;
}

void TcxPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
  TcxTabSheet* page = FindNextPage(FActivePage, goForward, checkTabVisible);
  if (page && page != FActivePage) SetActivePage(page);
}

// The active page.

void TcxPageControl::SetActivePage(TcxTabSheet* page) {
  if (FApplyingActivePage || (page && page->FPageControl != this)) return;
  const KeepAlive pin(this);
  ChangeActivePage(page);
  if (!pin.IsFreed() && page == FActivePage) ApplyActivePageToTabIndex();
}

void TcxPageControl::ApplyActivePageToTabIndex() {
  const ChangeEventsLock lock(*this);
  const ScopedValue applying(FApplyingActivePage, true);
  SetTabIndex(FActivePage && FActivePage->GetTabVisible() ? FActivePage->GetPageIndex() : -1);
}

bool TcxPageControl::CanChangePage(TcxTabSheet* page) {
  bool allow = true;
  if (RaisesChangeEvents()) OnPageChanging(this, page, allow);
  return allow;
}

bool TcxPageControl::PageHoldsFocus() const {
  const TCustomForm* form = GetParentForm(this);
  return form && FActivePage && form->GetActiveControl() &&
         FActivePage->ContainsControl(form->GetActiveControl());
}

// Each handler raised here may free the control or any page. When OnPageChanging frees the page
// chosen, nothing changes; a later handler's Free of it waits until it has become the active page,
// so that removing it then chooses what follows, as it does for any active page.
void TcxPageControl::ChangeActivePage(TcxTabSheet* page) {
  if (page == FActivePage) return;
  const KeepAlive pin(this);
  const Link<TcxTabSheet> chosen = page;
  if (!CanChangePage(page) || pin.IsFreed() || chosen != page) return;
  TCustomForm* form = GetParentForm(this);
  {
    const DeferFree hold(page);
    if (PageHoldsFocus()) {
      form->SetActiveControl(FActivePage);
      if (pin.IsFreed()) return;
      if (form->GetActiveControl() != FActivePage) {
        // The focus cannot leave the page, so the page stays.
        ApplyActivePageToTabIndex();
        return;
      }
    }
    TWinControl* focusTarget = nullptr;
    if (page && form && FActivePage && form->GetActiveControl() == FActivePage) {
      const bool pageCanTakeIt = page->GetEnabled() && GetVisible() && GetEnabled();
      focusTarget = pageCanTakeIt && GetParent() && GetParent()->CanFocus()
                        ? static_cast<TWinControl*>(page)
                        : this;
    }
    const Link<TcxTabSheet> left = FActivePage;
    if (left) left->SetVisible(false);
    if (pin.IsFreed()) return;
    // OnHide may have turned to another page, or freed the page left, whose neighbour then took
    // its place; that one is hidden too, so that only the page chosen here stays shown.
    if (FActivePage != left && FActivePage && FActivePage != page) {
      FActivePage->SetVisible(false);
      if (pin.IsFreed()) return;
    }
    if (page) {
      page->BringToFront();
      page->SetVisible(true);
      if (pin.IsFreed()) return;
      page->Invalidate();
    }
    if (focusTarget) form->SetActiveControl(focusTarget);
    if (pin.IsFreed()) return;
    FActivePage = page;
  }
  if (pin.IsFreed() || chosen != page) return;
  if (RaisesChangeEvents()) OnChange(this);
  if (pin.IsFreed()) return;
  if (form && FActivePage && form->GetActiveControl() == FActivePage) FActivePage->SelectFirst();
  if (IsDesigning()) DesignerModified();
}

// What the tab control asks.

// OnChanging may free the control, or the page it asks about.
bool TcxPageControl::CanChange(int newTabIndex) {
  const KeepAlive pin(this);
  const Link<TcxTabSheet> page = HasIndex(FPages, newTabIndex) ? FPages[newTabIndex] : nullptr;
  if (!Inherited::CanChange(newTabIndex) || pin.IsFreed()) return false;
  return newTabIndex == -1 || (page && CanChangePage(page));
}

void TcxPageControl::DoChange() {
  TcxTabSheet* wanted = HasIndex(FPages, GetTabIndex()) ? FPages[GetTabIndex()] : nullptr;
  const KeepAlive pin(this);
  {
    const ChangeEventsLock lock(*this);
    SetActivePage(wanted);
  }
  if (!pin.IsFreed() && FActivePage == wanted && RaisesChangeEvents()) OnChange(this);
}

void TcxPageControl::LayoutChanged() {
  const KeepAlive pin(this);
  Inherited::LayoutChanged();
  if (!pin.IsFreed() && FActivePage) FActivePage->Invalidate();
}

void TcxPageControl::CloseMainTab() {
  if (!FActivePage) return;
  const KeepAlive pin(this);
  FActivePage->Free();
  if (!pin.IsFreed() && RaisesChangeEvents()) OnChange(this);
}

void TcxPageControl::ImagesChanged() {
  if (!FInsertingPage) {
    for (TcxTabSheet* page : FPages) {
      if (page->FTab) page->FTab->SetImageIndex(page->GetImageIndex());
    }
  }
  Inherited::ImagesChanged();
}

bool TcxPageControl::CanFocusOnClickAt(int x, int y) {
  return Inherited::CanFocusOnClickAt(x, y) && FActivePage &&
         GetTabIndexAtPoint(x, y) == FActivePage->GetTabVisibleIndex();
}

// Children.

void TcxPageControl::AlignControls(TControl* control, TRect& rect) {
  Inherited::AlignControls(control, rect);
  if (FActivePage && FActivePage->HandleAllocated() && FActivePage->GetBorderWidth() > 0 &&
      GetPainter().IsNativePainting()) {
    SendMessageW(FActivePage->GetHandle(), WM_NCPAINT, 1, 0);
  }
}

void TcxPageControl::ShowControl(TControl* control) {
  const KeepAlive pin(this);
  if (auto* page = dynamic_cast<TcxTabSheet*>(control); page && page->FPageControl == this) {
    SetActivePage(page);
  }
  if (!pin.IsFreed()) Inherited::ShowControl(control);
}

std::vector<TComponent*> TcxPageControl::GetChildren(TComponent* root) {
  return {FPages.begin(), FPages.end()};
}

void TcxPageControl::SetChildOrder(TComponent* child, int order) {
  if (auto* page = dynamic_cast<TcxTabSheet*>(child)) page->SetPageIndex(order);
}

// Docking.

TcxTabSheet* TcxPageControl::FindPageOf(const TControl* client) const {
  if (!client) return nullptr;
  for (TcxTabSheet* page : FPages) {
    if (client->GetParent() == page) return page;
  }
  return nullptr;
}

TControl* TcxPageControl::FindDockClientAt(TPoint point) const {
  const int index = GetTabIndexAtPoint(point.X, point.Y);
  if (index == -1) return nullptr;
  auto* page = dynamic_cast<TcxTabSheet*>(GetPageOfTab(GetVisibleTabs().GetTab(index).GetIndex()));
  if (!page || page->GetControlCount() == 0) return nullptr;
  TControl* client = page->GetControl(0);
  return client->GetHostDockSite() == this ? client : nullptr;
}

void TcxPageControl::ProcessMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::ProcessMouseDown(button, shift, x, y);
  if (pin.IsFreed() || button != mbLeft || IsDesigning()) return;
  TControl* client = FindDockClientAt({x, y});
  if (!client) return;
  if (shift.Contains(ssDouble)) {
    client->ManualFloat(
        TRect::FromBounds(client->ClientToScreen({}), client->GetBoundsRect().Size()));
  } else {
    client->BeginDrag(false);
  }
}

void TcxPageControl::GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos,
                                 bool& canDock) {
  if (FindPageOf(client)) canDock = false;
  Inherited::GetSiteInfo(client, influenceRect, mousePos, canDock);
}

void TcxPageControl::DockOver(TDragDockObject* source, int x, int y, TDragState state,
                              bool& accept) {
  if (HandleAllocated()) GetWindowRect(GetHandle(), source->DockRect.Native());
  Inherited::DockOver(source, x, y, state, accept);
}

void TcxPageControl::DockDrop(TDragDockObject* source, int x, int y) {
  const KeepAlive pin(this);
  DockAsPage(*source->GetControl(), source->DockRect);
  if (!pin.IsFreed() && !IsDestroying()) OnDockDrop(this, source, x, y);
}

void TcxPageControl::DockAsPage(TControl& client, const TRect& bounds) {
  if (TcxTabSheet* page = FindPageOf(&client)) return page->SetPageIndex(GetPageCount() - 1);
  // The handlers of the page's turn may free the control, or the page and the window with it; then
  // the dock ends.
  const KeepAlive pin(this);
  const Link<TcxTabSheet> page = NewIn<TcxTabSheet>(this);
  const Link<TControl> docked = &client;
  const auto gone = [&] { return pin.IsFreed() || !page || !docked; };
  FNewDockPage = page;
  const ScopeExit done([this] { FNewDockPage = nullptr; });
  if (const auto* form = dynamic_cast<const TCustomForm*>(&client)) {
    page->SetCaption(form->GetCaption());
  }
  page->SetPageControl(this);
  if (gone()) return;
  try {
    client.Dock(this, bounds);
  } catch (...) {
    if (page) page->Free();
    throw;
  }
  page->SetTabVisible(client.GetVisible());
  if (gone()) return;
  if (client.GetVisible()) SetActivePage(page);
  if (!gone()) client.SetAlign(alClient);
}

void TcxPageControl::DoAddDockClient(TControl* client, const TRect& bounds) {
  if (!FNewDockPage) return Inherited::DoAddDockClient(client, bounds);
  client->SetParent(FNewDockPage.get());
}

bool TcxPageControl::DoUnDock(TWinControl* newTarget, TControl* client) {
  if (!Inherited::DoUnDock(newTarget, client)) return false;
  FUndockingPage = FindPageOf(client);
  client->SetAlign(alNone);
  return true;
}

void TcxPageControl::DoRemoveDockClient(TControl* client) {
  Inherited::DoRemoveDockClient(client);
  if (!FUndockingPage || IsDestroying()) return;
  // The handlers of the page's turn may free the control, or the page that is left.
  const KeepAlive pin(this);
  SelectNextPage(true);
  if (pin.IsFreed()) return;
  TcxTabSheet* page = FUndockingPage.get();
  FUndockingPage = nullptr;
  if (page) page->Free();
}

void TcxPageControl::FollowDockClient(TControl* client, const TMessage& notice) {
  TcxTabSheet* page = FindPageOf(client);
  if (!page) return;
  if (notice.Msg == WM_SETTEXT) {
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(notice.LParam));
    page->SetCaption(text.substr(0, text.find_first_of(L"\r\n")));
  } else if (notice.Msg == CM_VISIBLECHANGED) {
    page->SetTabVisible(notice.WParam != 0);
  }
}

void TcxPageControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_DOCKNOTIFICATION) {
    FollowDockClient(message.WParamAs<TControl*>(), *reinterpret_cast<TMessage*>(message.LParam));
  }
  Inherited::Dispatch(message);
}

}  // namespace trovana::ui
