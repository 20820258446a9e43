#pragma once

#include <vector>

#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/pages/tab_sheet.h"

namespace trovana::ui {

using TcxPageChangingEvent = Event<void(TObject* sender, TcxTabSheet* newPage, bool& allowChange)>;

// A tab control with a page for each tab, of which it shows the active one. As a dock site it turns
// each docked window into a page.
//
//   auto* page = NewIn<TcxTabSheet>(form);
//   page->SetCaption(L"&General");
//   page->SetPageControl(pageControl);
class TcxPageControl : public TcxCustomTabControl {
  TROVANA_CLASS(TcxPageControl, TcxCustomTabControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Destroy() override;

  int GetPageCount() const { return CountOf(FPages); }
  TcxTabSheet* GetPage(int index) const { return ItemAt(FPages, index); }
  // The focus moves with the page; when it cannot leave the active page, that page stays.
  TcxTabSheet* GetActivePage() const { return FActivePage; }
  void SetActivePage(TcxTabSheet* page);
  int GetActivePageIndex() const { return IndexOfItem(FPages, FActivePage); }
  void SetActivePageIndex(int index);

  // With `checkTabVisible`, disabled pages and those with hidden tabs are passed over.
  TcxTabSheet* FindNextPage(TcxTabSheet* current, bool goForward, bool checkTabVisible,
                            bool wrap = true) const;
  void SelectNextPage(bool goForward, bool checkTabVisible = true);

  // TcxCustomTabControl
  TWinControl* GetColorSourcePage() const override { return FActivePage; }
  TWinControl* GetPageOfTab(int tabIndex) const override;
  void LayoutChanged() override;

  // TcxControl
  bool CanFocusOnClickAt(int x, int y) override;

  // TWinControl
  void ShowControl(TControl* control) override;
  void GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos, bool& canDock) override;
  void DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept) override;
  void DockDrop(TDragDockObject* source, int x, int y) override;
  bool DoUnDock(TWinControl* newTarget, TControl* client) override;

  // TControl
  void Dispatch(TMessage& message) override;

  // TComponent
  std::vector<TComponent*> GetChildren(TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  void Loaded() override;

  TcxPageChangingEvent OnPageChanging;

 protected:
  // TcxCustomTabControl
  bool CanChange(int newTabIndex) override;
  void DoChange() override;
  void CloseMainTab() override;
  void ImagesChanged() override;
  bool IsSelectionLinkedToVisibility() const override { return true; }
  void ProcessMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

  // TWinControl
  void AlignControls(TControl* control, TRect& rect) override;
  void DoAddDockClient(TControl* client, const TRect& bounds) override;
  void DoRemoveDockClient(TControl* client) override;

 private:
  friend class TcxTabSheet;

  void InsertPage(TcxTabSheet* page);
  void RemovePage(TcxTabSheet* page);
  void MovePage(TcxTabSheet* page, int index);
  void UpdateTabFromPage(TcxTabSheet* page);
  void UpdateTabsFromPages();

  bool CanChangePage(TcxTabSheet* page);
  void ChangeActivePage(TcxTabSheet* page);
  bool PageHoldsFocus() const;
  void ApplyActivePageToTabIndex();

  TcxTabSheet* FindPageOf(const TControl* client) const;
  TControl* FindDockClientAt(TPoint point) const;
  void DockAsPage(TControl& client, const TRect& bounds);
  void FollowDockClient(TControl* client, const TMessage& notice);

  std::vector<TcxTabSheet*> FPages;
  TcxTabSheet* FActivePage = nullptr;
  Link<TcxTabSheet> FNewDockPage;
  Link<TcxTabSheet> FUndockingPage;
  bool FApplyingActivePage = false;
  bool FInsertingPage = false;
};

}  // namespace trovana::ui
