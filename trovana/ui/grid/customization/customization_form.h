// The window in which a view offers the items that it does not show, to be dragged into it.
#pragma once

#include <string_view>

#include "trovana/platform/controls/form.h"

namespace trovana::ui {

class TcxCustomGridController;
class TcxCustomGridView;
class TcxPageControl;
class TcxTabSheet;
class TcxTimer;

// A tool window of pages, which descendants add, above the grid's form. The view's controller
// opens it; it closes itself when the view can no longer be seen, and customizing ends with it.
class TcxCustomGridCustomizationForm : public TForm {
  TROVANA_CLASS(TcxCustomGridCustomizationForm, TForm)

 public:
  virtual void CreateForController(TcxCustomGridController* controller);
  void Destroy() override;

  TcxCustomGridController* GetController() const { return FController; }
  TcxCustomGridView* GetGridView() const;
  TcxPageControl* GetPageControl() const { return FPageControl; }

  // A new page, and the page to show when its tab is visible.
  TcxTabSheet* CreatePage(std::wstring_view caption, bool tabVisible);
  void ActivatePage(TcxTabSheet* page);

  // The controller's refresh hooks.
  virtual void RefreshData() {}
  virtual void RefreshItemLists() {}

 protected:
  virtual void CalculateConsts();
  virtual void CreateControls();
  virtual void CreatePages() {}
  // The client area less the margin.
  virtual TRect GetContentBounds();
  virtual TRect GetPageControlBounds() { return GetContentBounds(); }

  // TCustomForm
  void DoShow() override;
  void DoClose(TCloseAction& action) override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;

 private:
  void CheckState(TObject* sender);

  TcxCustomGridController* FController = nullptr;
  Owned<TcxTimer> FStateTimer;
  int FOffset = 0;
  TcxPageControl* FPageControl = nullptr;
};

}  // namespace trovana::ui
