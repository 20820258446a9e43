// What the user of a form skin provider configures for the title bar (its icon and extra
// buttons), and the popup menu that stands in for the window's system menu while a skin is
// active.
#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana {
class TCustomForm;
class TMenuItem;
}  // namespace trovana

namespace trovana::skin {

class TsSkinProvider;

// The texts of the system menu; they may be translated. Their accelerators are the system's own,
// so that the keys that choose from the window's menu choose from this one.
inline std::wstring SysMenuRestoreText = L"&Restore";
inline std::wstring SysMenuMoveText = L"&Move";
inline std::wstring SysMenuSizeText = L"&Size";
inline std::wstring SysMenuMinimizeText = L"Mi&nimize";
inline std::wstring SysMenuMaximizeText = L"Ma&ximize";
inline std::wstring SysMenuCloseText = L"&Close";
inline std::wstring AvailableSkinsText = L"Available skins";

// One title-bar button. A state of -1 is never drawn.
struct TTitleButtonState {
  int State = 0;  // 0 normal, 1 hot, 2 pressed.
  int ImageIndex = -1;
  TRect Rect;  // In the coordinates of the window.
  bool LargeGlyph = false;
};

// The picture and size of the icon at the left of the title bar. A size of 0 is derived from the
// caption's height.
class TsTitleIcon : public TPersistent {
  TROVANA_CLASS(TsTitleIcon, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create() override;

  TBitmap& GetGlyph() const { return *FGlyph; }
  void SetGlyph(const TBitmap* value) { FGlyph->Assign(value); }
  int GetHeight() const { return FHeight; }
  void SetHeight(int value) { FHeight = value; }
  int GetWidth() const { return FWidth; }
  void SetWidth(int value) { FWidth = value; }

 private:
  Owned<TBitmap> FGlyph;
  int FHeight = 0;
  int FWidth = 0;
};

// An extra button that the provider draws in the title bar beside the standard ones.
class TsTitleButton : public TCollectionItem {
  TROVANA_CLASS(TsTitleButton, TCollectionItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  TBitmap& GetGlyph() const { return *FGlyph; }
  void SetGlyph(const TBitmap* value) { FGlyph->Assign(value); }
  const std::wstring& GetName() const { return FName; }
  void SetName(std::wstring_view value) { FName = value; }
  // Drawn with the skin's title-button image.
  bool GetUseSkinData() const { return FUseSkinData; }
  void SetUseSkinData(bool value) { FUseSkinData = value; }

  // Called by the provider when the button is pressed and released.
  void DoMouseDown(int index, TMouseButton button, TShiftState shift, int x, int y);
  void DoMouseUp(int index, TMouseButton button, TShiftState shift, int x, int y);

  TTitleButtonState& GetButtonState() { return FButtonState; }

  // TCollectionItem
  std::wstring GetDisplayName() const override;

  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

 protected:
  void Create(TCollection* collection) override;

 private:
  bool FUseSkinData = true;
  std::wstring FName;
  Owned<TBitmap> FGlyph;
  bool FEnabled = true;
  TTitleButtonState FButtonState;
};

// The extra title buttons of a provider.
class TsTitleButtons : public TCollection {
  TROVANA_CLASS(TsTitleButtons, TCollection)

 public:
  virtual void Create(TsSkinProvider* owner);

  TsTitleButton* GetItem(int index) const;
  TsTitleButton* Add();

  // TPersistent
  TPersistent* GetOwner() const override;

 protected:
  void Destroy() override;

 private:
  TsSkinProvider* FOwner = nullptr;
};

// Stands in for the window's system menu while the provider has taken the window's system-menu
// style away: restore, move, size, minimize, maximize, close, and optionally the skins that the
// manager offers.
class TsSystemMenu : public TPopupMenu {
  TROVANA_CLASS(TsSystemMenu, TPopupMenu)

 public:
  static constexpr int kSkinsPerColumn = 20;
  static inline const std::wstring kSkinItemName = L"SkinSelectItem";

  virtual void Create(TsSkinProvider* provider);

  TCustomForm* GetForm() const { return FForm; }
  void SetForm(TCustomForm* form) { FForm = form; }

  // Shows and enables each item for the form's state, style and border icons.
  void UpdateItems();
  // Puts the list of the manager's skins first, in columns; choosing one loads it.
  void MakeSkinItems();
  // Called when the menu is about to be used; nothing needs preparing.
  void PrepareForUse() {}

  bool HasSysMenu() const;
  bool VisibleRestore() const;
  bool VisibleSize() const;
  bool VisibleMin() const;
  bool VisibleMax() const;
  bool EnabledRestore() const;
  bool EnabledMove() const;
  bool EnabledSize() const;
  bool EnabledMin() const;
  bool EnabledMax() const;

  // A handler may free an item; the menu then leaves it out.
  Link<TMenuItem> ItemRestore;
  Link<TMenuItem> ItemMove;
  Link<TMenuItem> ItemSize;
  Link<TMenuItem> ItemMinimize;
  Link<TMenuItem> ItemMaximize;
  Link<TMenuItem> ItemClose;

 private:
  bool IsIconic() const;
  bool IsMDIChild() const;
  void Send(WPARAM command) const;
  TMenuItem* AddCommand(std::wstring_view name, std::wstring_view caption, WPARAM command);
  void CommandClick(TObject* sender);
  void SkinClick(TObject* sender);

  TsSkinProvider* FProvider = nullptr;
  TCustomForm* FForm = nullptr;
};

}  // namespace trovana::skin
