#pragma once

#include <functional>
#include <vector>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana {

// A tree of menu items, shown through a menu of the system.
class TMenu : public TComponent {
  TROVANA_CLASS(TMenu, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // The root of the tree, which is not shown itself.
  TMenuItem& GetItems() const { return *FItems; }
  // The items of the top level in the order shown, those of a merged menu included.
  virtual std::vector<TMenuItem*> GetTopItems() const { return FItems->GetItems(); }

  // These search all levels, and answer null when there is no such item.
  TMenuItem* FindItemByCommand(UINT command) const;
  TMenuItem* FindItemByHandle(HMENU handle) const;
  TMenuItem* FindItemByShortCut(TShortCut shortCut) const;

  TCustomImageList* GetImages() const { return FImagesLink.GetSender(); }
  void SetImages(TCustomImageList* value);
  // Whether the items are measured and drawn through their events.
  bool GetOwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool value);
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode value);
  bool IsRightToLeft() const { return FBiDiMode != bdLeftToRight; }

  HMENU GetHandle() const { return FItems->GetHandle(); }
  // The window that the menu belongs to; a menu bar sends it CM_MENUCHANGED.
  HWND GetWindowHandle() const { return FWindowHandle; }
  void SetWindowHandle(HWND value) { FWindowHandle = value; }

  // Clicks the enabled item whose shortcut the key message is; false when there is none.
  virtual bool IsShortCut(const TMessage& message);
  // Lets the actions of the top level bring themselves up to date.
  void UpdateActions();

  // For the window that shows a menu: answers what the system asks about menu items (WM_COMMAND,
  // WM_INITMENUPOPUP, WM_MEASUREITEM...). False when the message needs its default handling.
  static bool HandleMessage(TMessage& message);

  // TComponent
  std::vector<TComponent*> GetChildren(TComponent* root) override;

 protected:
  virtual bool IsBar() const { return false; }
  virtual void TopItemsChanged() {}

 private:
  friend class TMenuItem;

  using ItemTest = std::function<bool(const TMenuItem&)>;

  static TMenuItem* FindItem(const TMenuItem& parent, const ItemTest& test);
  static void Rebuild(TMenuItem& parent);
  static void UpdateActionsIn(const TMenuItem& parent);
  static bool Open(TMenuItem* item);
  static bool Measure(MEASUREITEMSTRUCT& request);
  static bool Draw(const DRAWITEMSTRUCT& request);
  static bool FindAccelerator(TMessage& message);
  static void ShowHint(const TMessage& message);
  void ImagesChanged(TObject* sender);

  Owned<TMenuItem> FItems;
  TChangeLink FImagesLink;
  HWND FWindowHandle = nullptr;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FOwnerDraw = false;
};

}  // namespace trovana
