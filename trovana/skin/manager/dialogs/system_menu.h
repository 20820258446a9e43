#pragma once

#include "trovana/platform/controls/menus/popup_menu.h"

namespace trovana::skin {

class TacDialogWnd;

// The system menu of a skinned standard dialog, which has lost the system's own: its items send
// the dialog window the system commands.
class TacSystemMenu : public TPopupMenu {
  TROVANA_CLASS(TacSystemMenu, TPopupMenu)

 public:
  // Alt+F4.
  static constexpr TShortCut kCloseShortCut = 0x8073;

  void Create(TComponent* owner) override;

  TacDialogWnd* GetDialog() const { return FDialog; }
  void SetDialog(TacDialogWnd* value) { FDialog = value; }
  // Shows and enables the items as the dialog's styles and state allow.
  void UpdateItems();

  TMenuItem* GetItemRestore() const { return FItemRestore; }
  TMenuItem* GetItemMove() const { return FItemMove; }
  TMenuItem* GetItemSize() const { return FItemSize; }
  TMenuItem* GetItemMinimize() const { return FItemMinimize; }
  TMenuItem* GetItemMaximize() const { return FItemMaximize; }
  TMenuItem* GetItemClose() const { return FItemClose; }

  // The dialog can be moved, and sized.
  bool EnabledMove() const;
  bool EnabledSize() const;
  bool VisibleSize() const;

 private:
  TMenuItem* AddCommand(const wchar_t* name, const wchar_t* caption, WPARAM command,
                        bool thenUpdate);
  void SendCommand(WPARAM command) const;

  TacDialogWnd* FDialog = nullptr;
  // A handler may free an item; the menu then leaves it out.
  Link<TMenuItem> FItemRestore;
  Link<TMenuItem> FItemMove;
  Link<TMenuItem> FItemSize;
  Link<TMenuItem> FItemMinimize;
  Link<TMenuItem> FItemMaximize;
  Link<TMenuItem> FItemClose;
};

}  // namespace trovana::skin
