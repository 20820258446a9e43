#include "trovana/ui/pagecontrol/tabs/tabs.h"

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxTabs)

void TcxTabs::Destroy() {
  FreeTabs();
  Inherited::Destroy();
}

TPersistent* TcxTabs::GetOwner() const { return FControl; }

void TcxTabs::Error(std::wstring_view operation, int index) {
  RaiseTabError(Format(L"TcxTabs.%s", operation), scxPCTabIndexError, index);
}

TcxTab& TcxTabs::CheckedTab(std::wstring_view operation, int index) const {
  if (!HasIndex(FTabs, index)) Error(operation, index);
  return *FTabs[index];
}

TcxTab* TcxTabs::GetTab(int index) const { return &CheckedTab(L"GetTab", index); }

TcxTab* TcxTabs::GetVisibleTab(int visibleIndex) const {
  if (visibleIndex < 0 || visibleIndex >= GetVisibleCount()) {
    RaiseTabError(L"TcxTabs.GetVisibleTab", scxPCTabVisibleIndexOutsOfBounds, visibleIndex,
                  GetVisibleCount() - 1);
  }
  return &FControl->GetVisibleTabs().GetTab(visibleIndex);
}

int TcxTabs::GetVisibleCount() const { return FControl->GetVisibleTabs().GetCount(); }

bool TcxTabs::HasSelectedTab() const {
  return std::ranges::any_of(FTabs, [](const auto& tab) { return tab->GetSelected(); });
}

std::wstring TcxTabs::Get(int index) const { return CheckedTab(L"Get", index).GetCaption(); }

void TcxTabs::Put(int index, std::wstring_view text) { CheckedTab(L"Put", index).SetCaption(text); }

TObject* TcxTabs::GetObject(int index) const { return CheckedTab(L"GetObject", index).GetObject(); }

void TcxTabs::PutObject(int index, TObject* object) {
  CheckedTab(L"PutObject", index).SetObject(object);
}

void TcxTabs::Insert(int index, std::wstring_view text) {
  if (index < 0 || index > GetCount()) Error(L"Insert", index);
  const TcxTab* focused = KeyboardFocusTab();
  InsertItem(FTabs, index, New<TcxTab>(this, index, text));
  if (!FControl->IsLoading() && FControl->FTabIndex == -1 && GetCount() == 1) {
    FControl->FTabIndex = 0;
  }
  ListChanged(focused);
}

void TcxTabs::Delete(int index) { CheckedTab(L"Delete", index).Free(); }

void TcxTabs::Clear() {
  FreeTabs();
  ListChanged(nullptr);
}

void TcxTabs::Move(int from, int to) {
  CheckedTab(L"Move", from);
  CheckedTab(L"Move", to);
  if (from == to) return;
  const TcxTab* focused = KeyboardFocusTab();
  MoveItemTo(FTabs, from, to);
  ListChanged(focused);
}

// The tab is being freed already, so the list lets go of it without freeing it.
void TcxTabs::Release(TcxTab& tab) {
  const TcxTab* focused = tab.HasKeyboardFocus() ? nullptr : KeyboardFocusTab();
  std::ignore = TakeItem(FTabs, tab.FIndex).release();
  ListChanged(focused);
}

void TcxTabs::FreeTabs() {
  for (const auto& tab : FTabs) tab->FTabs = nullptr;
  FTabs.clear();
}

// The keyboard focus mark is a place among the visible tabs, so it is read before the list changes
// and put back on the same tab after.
TcxTab* TcxTabs::KeyboardFocusTab() const {
  const int mark = FControl->FKeyboardFocusTab;
  return mark >= 0 && mark < GetVisibleCount() ? &FControl->GetVisibleTabs().GetTab(mark) : nullptr;
}

void TcxTabs::ListChanged(const TcxTab* focused) {
  for (int i = 0; i < GetCount(); ++i) FTabs[i]->FIndex = i;
  FControl->FVisibleTabs.Rebuild();
  FControl->FKeyboardFocusTab = focused ? focused->GetVisibleIndex() : -1;
  TabChanged(-1, TcxTabChange::kSize);
}

void TcxTabs::TabChanged(int visibleIndex, TcxTabChange change) {
  if (FControl->IsLoading() || FControl->IsDestroying()) return;
  if (visibleIndex == -1 || change == TcxTabChange::kSize) return FControl->LayoutChanged();
  FControl->GetPainter().TabChanged(visibleIndex, change);
}

// Moves one of the control's marks to another tab and repaints both; false when it is there.
bool TcxTabs::MoveMark(int& mark, int visibleIndex, TcxTabChange change) {
  const auto existing = [this](int index) { return index < GetVisibleCount() ? index : -1; };
  const int old = existing(mark);
  mark = existing(std::max(visibleIndex, -1));
  if (mark == old) return false;
  if (old != -1) TabChanged(old, change);
  if (mark != -1) TabChanged(mark, change);
  return true;
}

void TcxTabs::SetHotTab(int visibleIndex) {
  MoveMark(FControl->FHotTab, visibleIndex, TcxTabChange::kHot);
}

void TcxTabs::SetKeyboardFocusTab(int visibleIndex) {
  int& mark = FControl->FKeyboardFocusTab;
  if (!MoveMark(mark, visibleIndex, TcxTabChange::kKeyboardFocus)) return;
  if (mark == -1 || FControl->GetMultiLine()) return;
  FControl->MakeTabVisible(mark);
  FControl->LayoutChanged();
}

// The place of a hidden tab goes to the visible tab after it, or else to the last.
int TcxTabs::FindMainTab() const {
  if (FControl->GetTabIndex() < 0) return -1;
  int position = 0;
  FControl->GetVisibleTabs().Find(FControl->GetTabIndex(), position);
  return std::min(position, GetVisibleCount() - 1);
}

void TcxTabs::UpdateMainTab() {
  if (MoveMark(FControl->FMainTab, FindMainTab(), TcxTabChange::kMainTab)) {
    FControl->UpdateNavigatorButtonStates();
  }
}

void TcxTabs::DropVerticalTextBitmaps() {
  for (const auto& tab : FTabs) tab->VerticalTextBitmap.reset();
}

void TcxTabs::RefreshImageTabs() {
  for (const auto& tab : FTabs) {
    if (tab->GetImageIndex() != -1) tab->ChangedIfShown(TcxTabChange::kContent);
  }
}

}  // namespace trovana::ui
