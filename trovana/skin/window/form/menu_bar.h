#pragma once

#include <memory>
#include <string>
#include <vector>

#include "trovana/platform/core/object.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/skin/window/form/caption_buttons.h"

namespace trovana {
class TMenu;
class TMenuItem;
}  // namespace trovana

namespace trovana::winskin {

class TSkinData;

// One top-level item of a skinned menu bar.
class TMenuBtn : public TNCObject {
 public:
  using TNCObject::TNCObject;

  void Paint() override;

  int Index = 0;
  std::wstring Caption;
  UINT Command = 0;
  HMENU SubMenu = nullptr;
  Link<TMenuItem> Item;
};

// The menu bar of a skinned window, drawn in the strip below the caption. The window keeps no
// menu of its own meanwhile; each button opens its drop-down under itself.
class TWinSkinMenu {
 public:
  TWinSkinMenu(TWinSkinForm& form, TSkinData& skinData, TMenu* menu);

  // From the window's menu, which is then taken off the window. A menu without items stays.
  void Build();
  // After an MDI child merged its menu: the platform's texts first, the items' for the rest.
  void Resync();
  // Into the window-relative rectangle of the device context.
  void Paint(HDC dc, const TRect& rect);
  // Places the buttons as painting would.
  void Layout();
  // The first button with a caption at the window-relative point.
  TMenuBtn* ButtonAt(TPoint point) const;
  // The first visible, enabled button whose caption has the key as its accelerator.
  TMenuBtn* AcceleratorButton(wchar_t key) const;

  const std::vector<std::unique_ptr<TMenuBtn>>& GetButtons() const { return FButtons; }
  // The form's menu, which the buttons stand for; none for a window without a form object.
  TMenu* GetMenu() const { return FMenu; }
  HMENU GetMenuHandle() const { return FMenuHandle; }
  void SetMenuHandle(HMENU handle) { FMenuHandle = handle; }

 private:
  friend class TMenuBtn;

  // The window's menu and the form's; false when there is none to build from.
  bool TakeMenus();
  void BuildButtons(bool itemsOnlyWhereTextless);
  // Where the first button starts.
  int StartOffset(int stripWidth) const;
  int ButtonWidth(HDC dc, const TMenuBtn& button) const;
  void DrawCaption(HDC dc, const TMenuBtn& button, const TRect& rect) const;
  void KeepLeftOf(const std::vector<TWinSysButton*>& childButtons, const TRect& strip);

  TWinSkinForm& FForm;
  TSkinData& FSkinData;
  Link<TMenu> FMenu;
  HMENU FMenuHandle = nullptr;
  std::vector<std::unique_ptr<TMenuBtn>> FButtons;
  TRect FBarRect;
  Owned<TBitmap> FBackground = New<TBitmap>();
};

// Lets the arrow keys and the mouse move from one drop-down of a menu bar to the next.
void InstallMenuHook(TWinSkinForm& form, int openIndex);
void RemoveMenuHook();
// The entry that the open drop-down selected. The window hears of it; the hook may not.
void MenuEntrySelected(TWinSkinForm& form, WPARAM wParam, LPARAM lParam);

}  // namespace trovana::winskin
