#pragma once

#include "trovana/platform/standard/containers/tab_control.h"

namespace trovana {

class TPageControl;

// A page of the page control that is its parent.
class TTabSheet : public TWinControl {
  TROVANA_CLASS(TTabSheet, TWinControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TPageControl* GetPageControl() const;
  void SetPageControl(TPageControl* value);
  // -1 without a page control.
  int GetPageIndex() const;
  void SetPageIndex(int value);

  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  bool GetTabVisible() const { return FTabVisible; }
  void SetTabVisible(bool value);

  // TControl
  void Dispatch(TMessage& message) override;

 private:
  void TabChanged();

  int FImageIndex = -1;
  bool FTabVisible = true;
};

// Shows one of its pages at a time, with a tab for each.
class TPageControl : public TCustomTabControl {
  TROVANA_CLASS(TPageControl, TCustomTabControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  int GetPageCount() const { return static_cast<int>(FPages.size()); }
  TTabSheet* GetPage(int index) const;
  // Makes a page that belongs to the control's owner, or else to the control.
  TTabSheet* AddPage(std::wstring_view caption);

  // A page of another control is ignored.
  TTabSheet* GetActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* page);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int value);

  // TCustomTabControl
  void SetTabIndex(int value) override;

  // TWinControl
  void ShowControl(TControl* control) override;
  void Dispatch(TMessage& message) override;

 protected:
  std::vector<TComponent*> GetChildren(TComponent* root) override;

 private:
  friend class TTabSheet;

  std::vector<TTabSheet*> PagesWithTabs() const;
  TTabSheet* NearestPageWithTab(int index) const;
  void UpdateTabs();
  void PageInserted(TTabSheet* page);
  void PageRemoved(TTabSheet* page);
  bool MoveFocusToPage(TTabSheet* page);

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
};

}  // namespace trovana
