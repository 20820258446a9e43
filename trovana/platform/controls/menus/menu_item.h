#pragma once

#include <optional>
#include <string>
#include <vector>

#include "trovana/platform/controls/menus/owner_draw.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/geometry.h"

namespace trovana {

class TBitmap;
class TCanvas;
class TCustomImageList;
class TMenu;
class TMenuActionLink;

// Whether an item starts a new column, and whether a line divides it from the one before.
TROVANA_ENUM(TMenuBreak, mbNone, mbBreak, mbBarBreak);

using TMenuDrawItemEvent =
    Event<void(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected)>;
using TAdvancedMenuDrawItemEvent =
    Event<void(TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state)>;
using TMenuMeasureItemEvent =
    Event<void(TObject* sender, TCanvas& canvas, int& width, int& height)>;

// The caption that makes an item a separator.
inline constexpr wchar_t kMenuLineCaption[] = L"-";

// An entry of a menu: a command, a separator, or a submenu of further items.
//
// When it is freed or cleared, so are those of its items that have an owning component; the others
// only lose their parent.
class TMenuItem : public TComponent {
  TROVANA_CLASS(TMenuItem, TComponent)

 public:
  // Commands run from 1 to this number.
  static constexpr UINT kMaxCommand = 4095;

  static void Publish(PropertyTable<Self>& table);

  // The tree. An item that has a parent cannot be added to another.
  TMenuItem* GetParent() const { return FParent; }
  TMenu* GetParentMenu() const;
  const std::vector<TMenuItem*>& GetItems() const { return FItems; }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  TMenuItem* GetItem(int index) const;
  int IndexOf(const TMenuItem* item) const;
  void Add(TMenuItem* item) { Insert(GetCount(), item); }
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  void Clear();
  // Make an item that this one owns, and add it.
  TMenuItem* AddItem(std::wstring_view caption, TNotifyEvent onClick = nullptr);
  TMenuItem* AddSeparator() { return AddItem(kMenuLineCaption); }

  // What it shows.
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  bool IsLine() const { return FCaption == kMenuLineCaption; }
  const std::wstring& GetHint() const { return FHint; }
  void SetHint(std::wstring_view value) { FHint = value; }
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value);
  TMenuBreak GetBreak() const { return FBreak; }
  void SetBreak(TMenuBreak value);
  // An image of the menu's list comes before the bitmap.
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  TCustomImageList* GetImageList() const;
  TBitmap& GetBitmap() const;
  void SetBitmap(const TBitmap* value);
  bool HasBitmap() const;

  // State.
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  // One item of a submenu may be its default, which is shown in bold.
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool value);
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool value);
  bool GetAutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool value) { FAutoCheck = value; }
  // Checking a radio item unchecks the radio items beside it that have its group index. On a menu
  // bar the group index says where the items of a merged menu go.
  bool GetRadioItem() const { return FRadioItem; }
  void SetRadioItem(bool value);
  uint8_t GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(uint8_t value);

  TBasicAction* GetAction() const;
  void SetAction(TBasicAction* value);
  // Lets the action, if any, bring itself up to date.
  virtual void InitiateAction();

  // Raises OnClick, or without a handler runs the action. A submenu is clicked as it opens.
  virtual void Click();

  // The system's menu of this item's items, and this item's identifier; both are made on demand.
  HMENU GetHandle();
  UINT GetCommand();
  // Says that the item has changed; with `rebuild` the system's menu that shows it is filled anew.
  virtual void MenuChanged(bool rebuild);

  // Owner drawing: each raises its events, or without a handler does the work itself.
  virtual void MeasureItem(TCanvas& canvas, int& width, int& height);
  virtual void DrawItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state);
  // The size that MeasureItem offers OnMeasureItem: the item's own, with no event raised.
  void MeasurePlain(TCanvas& canvas, int& width, int& height) const;

  // TComponent
  bool HasParent() const override { return FParent != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;

  TNotifyEvent OnClick;
  TMenuDrawItemEvent OnDrawItem;
  TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;
  TMenuMeasureItemEvent OnMeasureItem;

 protected:
  void Destroy() override;

 private:
  friend class TMainMenu;
  friend class TMenu;

  template <class Field, class Value>
  void Change(Field& field, const Value& value);
  void StateChanged();
  void UncheckGroup();
  void TakeFromAction();

  // Held while the system measures or draws an entry. The system goes on through the menu's
  // entries when the handler returns, so meanwhile entries are changed only in place: menus with
  // entries that would lose or gain some are filled, and menus destroyed, once it is done.
  class SystemMenuUse {
   public:
    SystemMenuUse();
    ~SystemMenuUse();
    SystemMenuUse(const SystemMenuUse&) = delete;
    SystemMenuUse& operator=(const SystemMenuUse&) = delete;
  };

  static TMenuItem* FromCommand(UINT command);
  static TMenuItem* FromHandle(HMENU handle);
  static void ApplyPutOffChangesLater();
  static void CALLBACK ApplyPutOffChanges(HWND, UINT, UINT_PTR, DWORD);
  bool IsOnBar() const;
  std::vector<TMenuItem*> ShownItems() const;
  void ItemsChanged();
  void FillHandle();
  std::optional<std::vector<int>> EntryPositions(const std::vector<TMenuItem*>& items) const;
  int EmptyHandle();
  MENUITEMINFOW EntryInfo(std::wstring& text, bool ownerDrawn);
  void InsertInto(HMENU menu, int position, bool ownerDrawn);
  void UpdateIn(HMENU menu, int position, bool ownerDrawn);
  void ReleaseHandle();

  bool HasImage() const;
  int GlyphColumnWidth() const;
  void DrawGlyph(TCanvas& canvas, const TRect& column) const;
  void DrawPlain(TCanvas& canvas, const TRect& rect, TOwnerDrawState state) const;

  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // Set in a menu's root item only.
  std::vector<TMenuItem*> FItems;
  Owned<TMenuActionLink> FActionLink;
  mutable Owned<TBitmap> FBitmap;
  std::wstring FCaption;
  std::wstring FHint;
  HMENU FHandle = nullptr;
  UINT FCommand = 0;
  int FImageIndex = -1;
  TMenuBreak FBreak = mbNone;
  TShortCut FShortCut = scNone;
  uint8_t FGroupIndex = 0;
  bool FEnabled = true;
  bool FVisible = true;
  bool FDefault = false;
  bool FChecked = false;
  bool FAutoCheck = false;
  bool FRadioItem = false;
};

}  // namespace trovana
