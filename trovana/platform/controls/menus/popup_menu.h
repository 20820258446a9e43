#pragma once

#include "trovana/platform/controls/menus/menu.h"

namespace trovana {

// Which side of the menu lies at the point where it pops up.
TROVANA_ENUM(TPopupAlignment, paLeft, paRight, paCenter);

TROVANA_ENUM(TMenuAnimations, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop, maNone);
using TMenuAnimation = Set<TMenuAnimations>;

// A menu that opens at a point, as a control's context menu does.
class TPopupMenu : public TMenu {
  TROVANA_CLASS(TPopupMenu, TMenu)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Shows the menu at a screen point and returns when it has closed. The chosen item is clicked
  // afterwards, from the message loop.
  virtual void Popup(int x, int y);
  // The same for the items of any menu item.
  void PopupItemsOf(TMenuItem& parent, int x, int y);

  // Where, and for which component, the menu was last opened.
  TPoint GetPopupPoint() const { return FPopupPoint; }
  TComponent* GetPopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* value) { FPopupComponent = value; }

  TPopupAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment value) { FAlignment = value; }
  // Whether a right click on a control that has this menu opens it.
  bool GetAutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool value) { FAutoPopup = value; }
  TMenuAnimation GetMenuAnimation() const { return FMenuAnimation; }
  void SetMenuAnimation(TMenuAnimation value) { FMenuAnimation = value; }

  // The hidden window that receives the messages of all popup menus; null while there is no menu.
  static HWND GetPopupListWindow();

  TNotifyEvent OnPopup;

 protected:
  virtual void DoPopup() { OnPopup(this); }

 private:
  Link<TComponent> FPopupComponent;
  TPoint FPopupPoint;
  TMenuAnimation FMenuAnimation;
  TPopupAlignment FAlignment = paLeft;
  bool FAutoPopup = true;
  bool FUsesWindow = false;
};

}  // namespace trovana
