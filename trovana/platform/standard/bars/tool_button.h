#pragma once

#include "trovana/platform/controls/graphic_control.h"

namespace trovana {

class TMenuItem;
class TToolBar;

TROVANA_ENUM(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider);

// A button of the tool bar that is its parent. The bar's window draws it, takes its mouse and gives
// it its bounds.
class TToolButton : public TGraphicControl {
  TROVANA_CLASS(TToolButton, TGraphicControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TToolBar* GetToolBar() const;
  // -1 without a tool bar.
  int GetIndex() const;

  TToolButtonStyle GetStyle() const { return FStyle; }
  void SetStyle(TToolButtonStyle value);
  bool IsSeparator() const { return FStyle == tbsSeparator || FStyle == tbsDivider; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);

  bool GetDown() const { return FDown; }
  void SetDown(bool value) { SetState(FDown, value); }
  bool GetMarked() const { return FMarked; }
  void SetMarked(bool value) { SetState(FMarked, value); }
  bool GetIndeterminate() const { return FIndeterminate; }
  void SetIndeterminate(bool value) { SetState(FIndeterminate, value); }

  // Opens from the arrow of a drop-down button, and from the whole of any other.
  TPopupMenu* GetDropdownMenu() const { return FDropdownMenu; }
  void SetDropdownMenu(TPopupMenu* value);
  // The button takes the item's caption and image, and clicks it or opens its submenu.
  TMenuItem* GetMenuItem() const { return FMenuItem; }
  void SetMenuItem(TMenuItem* value);

  // TControl
  void Click() override;
  void Dispatch(TMessage& message) override;

 protected:
  ClassRef<TControlActionLink> GetActionLinkClass() const override;
  void ActionChange(TObject* sender, bool checkDefaults) override;

 private:
  friend class TToolBar;

  void SetState(bool& field, bool value);
  void StateChanged();
  void LayoutChanged();

  Link<TPopupMenu> FDropdownMenu;
  Link<TMenuItem> FMenuItem;
  int FImageIndex = -1;
  TToolButtonStyle FStyle = tbsButton;
  bool FDown = false;
  bool FMarked = false;
  bool FIndeterminate = false;
};

}  // namespace trovana
