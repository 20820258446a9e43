#include "trovana/platform/standard/containers/page_control.h"

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TTabSheet)

void TTabSheet::Publish(PropertyTable<Self>& table) {
  for (const char* name : {"Left", "Top", "Width", "Height"}) table.Redefine(name).Stored(false);
  table.Expose({"BorderWidth", "Caption", "Enabled", "PopupMenu", "OnResize"});
  table.Expose(kColorProperties);
  table.Expose(kFontProperties);
  table.Expose(kFocusEvents);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("TabVisible", &Self::GetTabVisible, &Self::SetTabVisible).Default(true);
}

void TTabSheet::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + csAcceptsControls + csNoDesignVisible);
  SetAlign(alClient);
  SetVisible(false);
}

TPageControl* TTabSheet::GetPageControl() const { return dynamic_cast<TPageControl*>(GetParent()); }

void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

int TTabSheet::GetPageIndex() const {
  return GetPageControl() ? IndexOfItem(GetPageControl()->FPages, this) : -1;
}

void TTabSheet::SetPageIndex(int value) {
  if (!GetPageControl()) return;
  MoveItemTo(GetPageControl()->FPages, GetPageIndex(), value);
  TabChanged();
}

void TTabSheet::SetImageIndex(int value) {
  if (std::exchange(FImageIndex, value) != value) TabChanged();
}

void TTabSheet::SetTabVisible(bool value) {
  if (std::exchange(FTabVisible, value) == value) return;
  TabChanged();
  TPageControl* pages = GetPageControl();
  if (pages && (pages->FActivePage == this || !pages->FActivePage)) {
    pages->SetActivePage(pages->NearestPageWithTab(GetPageIndex()));
  }
}

void TTabSheet::TabChanged() {
  if (GetPageControl()) GetPageControl()->UpdateTabs();
}

void TTabSheet::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == CM_TEXTCHANGED) TabChanged();
}

TROVANA_DEFINE_CLASS(TPageControl)

void TPageControl::Publish(PropertyTable<Self>& table) {
  table.Include(PublishTabProperties);
  table.Add("ActivePage", &Self::GetActivePage, &Self::SetActivePage);
}

TTabSheet* TPageControl::GetPage(int index) const { return ItemAt(FPages, index); }

TTabSheet* TPageControl::AddPage(std::wstring_view caption) {
  auto* page = NewIn<TTabSheet>(GetOwner() ? GetOwner() : this);
  page->SetCaption(caption);
  page->SetParent(this);
  return page;
}

int TPageControl::GetActivePageIndex() const { return IndexOfItem(FPages, FActivePage); }

void TPageControl::SetActivePageIndex(int value) {
  SetActivePage(value == -1 ? nullptr : GetPage(value));
}

void TPageControl::SetTabIndex(int value) {
  const std::vector<TTabSheet*> pages = PagesWithTabs();
  SetActivePage(HasIndex(pages, value) ? pages[value] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && !HasItem(FPages, page)) return;
  const KeepAlive pin(this);
  const Link next(page);
  if (page != FActivePage) {
    if (page) page->SetVisible(true);
    if (pin.IsFreed()) return;
    const bool allowed = MoveFocusToPage(next);
    if (pin.IsFreed()) return;
    TTabSheet* hidden = allowed ? std::exchange(FActivePage, next) : next.get();
    if (hidden) hidden->SetVisible(false);
  }
  Inherited::SetTabIndex(IndexOfItem(PagesWithTabs(), FActivePage));
}

// False when the control that has the focus on the active page will not let it go.
bool TPageControl::MoveFocusToPage(TTabSheet* page) {
  const Link form(GetParentForm(this));
  const auto holdsFocus = [&] {
    return form && FActivePage && FActivePage->ContainsControl(form->GetActiveControl());
  };
  if (!holdsFocus() || !CanFocus()) return true;
  TWinControl* first = page ? page->FindNextControl(nullptr, true, true, false) : nullptr;
  form->SetActiveControl(first ? first : this);
  return !holdsFocus();
}

std::vector<TTabSheet*> TPageControl::PagesWithTabs() const {
  std::vector<TTabSheet*> pages;
  std::ranges::copy_if(FPages, std::back_inserter(pages), &TTabSheet::GetTabVisible);
  return pages;
}

TTabSheet* TPageControl::NearestPageWithTab(int index) const {
  const std::vector<TTabSheet*> pages = PagesWithTabs();
  for (TTabSheet* page : pages) {
    if (page->GetPageIndex() >= index) return page;
  }
  return pages.empty() ? nullptr : pages.back();
}

void TPageControl::UpdateTabs() {
  const std::vector<TTabSheet*> pages = PagesWithTabs();
  std::vector<TTab> tabs;
  for (const TTabSheet* page : pages) tabs.push_back({page->GetCaption(), page->GetImageIndex()});
  ShowTabs(std::move(tabs), IndexOfItem(pages, FActivePage));
}

void TPageControl::PageInserted(TTabSheet* page) {
  FPages.push_back(page);
  page->SetVisible(false);
  UpdateTabs();
  if (!FActivePage && page->GetTabVisible()) SetActivePage(page);
}

void TPageControl::PageRemoved(TTabSheet* page) {
  const int index = RemoveItemFrom(FPages, page);
  const bool wasActive = page == FActivePage;
  if (wasActive) FActivePage = nullptr;
  if (IsDestroying()) return;
  UpdateTabs();
  if (wasActive) SetActivePage(NearestPageWithTab(index));
}

void TPageControl::ShowControl(TControl* control) {
  if (auto* page = dynamic_cast<TTabSheet*>(control)) SetActivePage(page);
  Inherited::ShowControl(control);
}

void TPageControl::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg != CM_CONTROLCHANGE) return;
  if (auto* page = dynamic_cast<TTabSheet*>(message.WParamAs<TControl*>())) {
    message.LParam ? PageInserted(page) : PageRemoved(page);
  }
}

std::vector<TComponent*> TPageControl::GetChildren(TComponent* root) {
  std::vector<TComponent*> children = Inherited::GetChildren(root);
  std::ranges::stable_sort(children, {},
                           [this](const TComponent* child) { return IndexOfItem(FPages, child); });
  return children;
}

}  // namespace trovana
