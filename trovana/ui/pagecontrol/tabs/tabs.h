#pragma once

#include <vector>

#include "trovana/platform/core/text/string_list.h"
#include "trovana/ui/pagecontrol/tabs/tab.h"

namespace trovana::ui {

// The tabs of a control, as a list of their captions. A bad index raises EdxException.
// Inserting, deleting and moving leave the control's TabIndex at the same number.
class TcxTabs : public TStrings {
  TROVANA_CLASS(TcxTabs, TStrings)

 public:
  void Create(TcxCustomTabControl* control) { FControl = control; }
  void Destroy() override;

  TcxCustomTabControl& GetControl() const { return *FControl; }
  TcxTab* GetTab(int index) const;
  TcxTab* GetVisibleTab(int visibleIndex) const;
  int GetVisibleCount() const;
  bool HasSelectedTab() const;
  // The size of a tab across its caption.
  int GetTabNormalHeight() const { return FTabNormalHeight; }

  // Repaints the tab; lays all tabs out anew for a change of size or the index -1.
  void TabChanged(int visibleIndex, TcxTabChange change);
  void SetHotTab(int visibleIndex);
  void SetKeyboardFocusTab(int visibleIndex);
  // Makes the main tab follow the control's TabIndex.
  void UpdateMainTab();
  void DropVerticalTextBitmaps();
  void RefreshImageTabs();

  // TStrings
  int GetCount() const override { return CountOf(FTabs); }
  std::wstring Get(int index) const override;
  void Put(int index, std::wstring_view text) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  void Insert(int index, std::wstring_view text) override;
  void Delete(int index) override;
  void Clear() override;
  void Move(int from, int to) override;

  // TPersistent
  TPersistent* GetOwner() const override;

 private:
  friend class TcxCustomTabControl;
  friend class TcxTab;

  [[noreturn]] static void Error(std::wstring_view operation, int index);
  TcxTab& CheckedTab(std::wstring_view operation, int index) const;
  int FindMainTab() const;
  bool MoveMark(int& mark, int visibleIndex, TcxTabChange change);
  void Release(TcxTab& tab);
  void FreeTabs();
  TcxTab* KeyboardFocusTab() const;
  // Numbers the tabs anew; the keyboard focus mark goes to the focused tab, or nowhere.
  void ListChanged(const TcxTab* focused);

  TcxCustomTabControl* FControl = nullptr;
  std::vector<Owned<TcxTab>> FTabs;
  int FTabNormalHeight = 0;
};

}  // namespace trovana::ui
