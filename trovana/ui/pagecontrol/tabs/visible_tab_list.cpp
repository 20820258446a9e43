#include "trovana/ui/pagecontrol/tabs/visible_tab_list.h"

#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {

TcxTab& TcxVisibleTabList::GetTab(int visibleIndex) const {
  constexpr wchar_t kOperation[] = L"TcxVisibleTabList.GetTab";
  if (FIndexes.empty()) RaiseTabError(kOperation, scxPCVisibleTabListEmpty);
  if (!HasIndex(FIndexes, visibleIndex)) {
    RaiseTabError(kOperation, scxPCTabVisibleIndexOutsOfBounds, visibleIndex, GetCount() - 1);
  }
  return *FControl->GetTabs()->GetTab(FIndexes[visibleIndex]);
}

bool TcxVisibleTabList::Find(int tabIndex, int& position) const {
  const auto found = std::ranges::lower_bound(FIndexes, tabIndex);
  position = static_cast<int>(found - FIndexes.begin());
  return found != FIndexes.end() && *found == tabIndex;
}

int TcxVisibleTabList::IndexOf(int tabIndex) const {
  int position = 0;
  return Find(tabIndex, position) ? position : -1;
}

void TcxVisibleTabList::Add(int tabIndex) {
  int position = 0;
  if (!Find(tabIndex, position)) InsertItem(FIndexes, position, tabIndex);
}

void TcxVisibleTabList::Rebuild() {
  const TcxTabs& tabs = *FControl->GetTabs();
  FIndexes.clear();
  for (int i = 0; i < tabs.GetCount(); ++i) {
    if (tabs.GetTab(i)->GetVisible()) FIndexes.push_back(i);
  }
}

}  // namespace trovana::ui
