#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/menus/owner_draw.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/platform/graphics/font.h"

namespace trovana {
class TBitmap;
class TCanvas;
class TMainMenu;
class TPopupMenu;
}  // namespace trovana

namespace trovana::skin {

class TsSkinManager;
class TsSkinProvider;

// A caption item ("-Files-"), a divider ("-"), an ordinary popup item, an item of a menu bar.
TROVANA_ENUM(TsMenuItemType, smCaption, smDivider, smNormal, smTopLine);

using TsMenuManagerDrawItemEvent = Event<void(TObject* sender, TCanvas& canvas, const TRect& rect,
                                              TOwnerDrawState state, TsMenuItemType itemType)>;
// Asked before a popup's background is built: the section, caption and glyph of its extra line,
// and whether it shows one. The glyph that the handler leaves is the painter's.
using TacGetExtraLineData =
    Event<void(TMenuItem* firstItem, std::wstring& skinSection, std::wstring& caption,
               Owned<TBitmap>& glyph, bool& lineVisible)>;

// The background that the painter keeps for one open popup. The bitmap belongs to the registry.
struct TacMenuInfo {
  TMenuItem* FirstItem = nullptr;  // Item 0 of the popup: the record's key.
  TBitmap* Bitmap = nullptr;       // 24 bits, the whole window, border included.
  HWND Wnd = nullptr;              // The popup's window, when it was known.
  bool LineVisible = false;        // The popup shows the extra line.
};

// The skin manager's settings for popups: the icon column and the extra line.
class TacMenuSupport : public TPersistent {
  TROVANA_CLASS(TacMenuSupport, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);
  static constexpr int kDefaultExtraLineWidth = 32;

  // The section behind the glyph column; empty or naming no section: no column.
  const std::wstring& GetIcoLineSkin() const { return FIcoLineSkin; }
  void SetIcoLineSkin(std::wstring_view value) { FIcoLineSkin = value; }
  bool GetUseExtraLine() const { return FUseExtraLine; }
  void SetUseExtraLine(bool value) { FUseExtraLine = value; }
  int GetExtraLineWidth() const { return FExtraLineWidth; }
  void SetExtraLineWidth(int value) { FExtraLineWidth = value; }
  TFont& GetExtraLineFont() const { return *FExtraLineFont; }
  void SetExtraLineFont(const TFont& value) { FExtraLineFont->Assign(&value); }

 private:
  std::wstring FIcoLineSkin;
  bool FUseExtraLine = false;
  int FExtraLineWidth = kDefaultExtraLineWidth;
  Owned<TFont> FExtraLineFont = New<TFont>();
};

// The menu painter of a skin manager: it makes the program's menus owner-drawn and paints them
// from the skin. Each popup gets a background picture of its whole window (the "MAINMENU" section
// with its border, an optional icon column and an optional vertical extra line), which its items
// are painted over; the items of a form's menu bar are painted over the menu line of the form's
// skin provider.
class TsSkinableMenus : public TPersistent {
  TROVANA_CLASS(TsSkinableMenus, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  static constexpr int kDefaultBorderWidth = 3;
  static constexpr int kDefaultMargin = 2;
  static constexpr int kDefaultSpacing = 6;
  // The popup's non-client border as the item canvas sees it.
  static constexpr int kWindowBorder = 3;
  // Asks the skin manager's main-window hook to border the popup that holds the item (L), or
  // the popup window (L).
  static constexpr UINT kBorderItemPopup = 48307;
  static constexpr UINT kBorderPopupWindow = 48308;

  void Create(TsSkinManager* owner);

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { FAlignment = value; }
  // Stored only.
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value) { FBevelWidth = value; }
  // The popup frame that the painter fills from the background.
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value) { FBorderWidth = value; }
  TFont& GetCaptionFont() const { return *FCaptionFont; }
  void SetCaptionFont(const TFont& value) { FCaptionFont->Assign(&value); }
  // The skin's popup border; a negative value is read from the skin on the next use.
  int GetSkinBorderWidth();
  void SetSkinBorderWidth(int value) { FSkinBorderWidth = value; }
  int GetMargin() const { return FMargin; }
  void SetMargin(int value) { FMargin = value; }
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int value) { FSpacing = value; }

  TsSkinManager* GetOwnerManager() const { return FOwner; }
  bool GetActive() const { return FActive; }
  void SetActive(bool value);
  // Attaches or detaches the painter's handlers on every menu that the application owns.
  void HookApplicationMenus(bool value);
  // Follows whether the manager's skin is active.
  void UpdateFromSkin();
  void HookMainMenu(TMainMenu& menu, bool value);
  void HookPopupMenu(TPopupMenu& menu, bool value);
  // Every descendant of the item.
  void HookItems(TMenuItem& item, bool value);
  // One item that is about to be shown.
  void HookItem(TMenuItem& item, bool value);
  // A top item of a menu bar.
  static bool IsTopLineItem(const TMenuItem& item);
  // The item carries both of the painter's menu-bar handlers.
  bool IsLineHooked(const TMenuItem& item) const;
  bool IsPopupHooked(const TMenuItem& item) const;

  // The background kept for the popup that holds `item`, or for the window `wnd` when there is no
  // item. With an item and a width it is built when missing. The answer is of no use.
  int GetMenuInfo(TMenuItem* item, int width, TacMenuInfo& info, HWND wnd, int height);
  void BuildMenuBackground(TMenuItem& item, int width, HWND wnd, int height);
  // Gives the popup window the painter's window procedure and, once per show, the region of
  // the background's shape.
  void PrepareMenuWindow(HWND wnd, const TBitmap* bitmap);
  // Frees every kept background.
  static void ClearMenuInfos();
  int ActiveExtraLineWidth(const TacMenuInfo& info) const;
  // The MDI frame's active child is maximized and shows its icon in the menu line.
  static bool MDIChildMaximized();

  // The handlers that hooking attaches: popup items, and the items of a menu bar.
  void MeasureItem(TObject* sender, TCanvas& canvas, int& width, int& height);
  virtual void DrawItem(TObject* sender, TCanvas& canvas, const TRect& rect, TOwnerDrawState state);
  void MeasureLineItem(TObject* sender, TCanvas& canvas, int& width, int& height);
  virtual void DrawLineItem(TObject* sender, TCanvas& canvas, const TRect& rect,
                            TOwnerDrawState state);

  int ItemHeight(TCanvas& canvas, TMenuItem& item);
  int PopupWidth(TCanvas& canvas, TMenuItem& item);
  int PopupHeight(TCanvas& canvas, TMenuItem& item);
  static bool IsCaptionItem(const TMenuItem& item);
  static TsMenuItemType ItemKind(const TMenuItem& item);
  // The symbol font of the glyphs that items of a "SysMenu" show for the system commands ("0",
  // "1", "2" and "r"): "Webdings" where the system has it, else its caption-button font, which
  // holds the same glyphs under the same characters.
  static const std::wstring& SystemCommandFont();

  TsMenuManagerDrawItemEvent OnDrawItem;

 protected:
  void Destroy() override;

 private:
  TMenuMeasureItemEvent PopupMeasurer() const { return {this, &Self::MeasureItem}; }
  TAdvancedMenuDrawItemEvent PopupPainter() const { return {this, &Self::DrawItem}; }
  TMenuMeasureItemEvent LineMeasurer() const { return {this, &Self::MeasureLineItem}; }
  TAdvancedMenuDrawItemEvent LinePainter() const { return {this, &Self::DrawLineItem}; }
  void AttachPopupHandlers(TMenuItem& item);
  void DetachPopupHandlers(TMenuItem& item);
  void AttachLineHandlers(TMenuItem& item);
  void DetachLineHandlers(TMenuItem& item);
  void HookComponent(TComponent& component, bool value);
  bool IsDesigningManager() const;
  bool SkinnedPopups() const;

  // Asks the manager's event for the extra line of the popup that starts with `firstItem`:
  // whether it shows one, or nothing when the handler freed the item or this painter.
  std::optional<bool> AskExtraLineData(TMenuItem& firstItem);
  void PaintExtraLine(TBitmap& background, int height, TMenuItem& firstItem);
  // The popup's frame beside one item, from its background (or, when the popup window is not
  // known, through the application's window). `clientOffset` is where the item canvas lies in
  // the window.
  void PaintPopupBorder(TMenuItem& item, HWND popup, const TacMenuInfo& info, const TRect& rect,
                        TPoint clientOffset);
  void DrawDivider(TCanvas& canvas, const TRect& rect, const TacMenuInfo& info,
                   const TBitmap* background, TMenuItem& item);
  void DrawCaptionItem(TCanvas& canvas, const TRect& rect, const TacMenuInfo& info,
                       const TBitmap* background, TMenuItem& item);
  // Raises OnDrawItem; false when its handler freed the item, this painter or the provider
  // whose menu line is drawn, and then the drawing stops.
  bool RaiseDrawItem(TMenuItem& item, TCanvas& canvas, const TRect& rect, TOwnerDrawState state,
                     TsMenuItemType type, const TsSkinProvider* provider = nullptr);
  void UseMenuFont(TCanvas& canvas, TMenuItem& item) const;
  TSize GlyphSize(TMenuItem& item) const;
  int MeasuredWidth(TCanvas& canvas, TMenuItem& item);

  TsSkinManager* FOwner = nullptr;
  TAlignment FAlignment = taLeftJustify;
  int FBevelWidth = 0;
  int FBorderWidth = kDefaultBorderWidth;
  Owned<TFont> FCaptionFont = New<TFont>();
  int FSkinBorderWidth = 0;
  int FMargin = kDefaultMargin;
  int FSpacing = kDefaultSpacing;
  bool FActive = false;
  std::vector<TRect> FRegionRects;
  bool FBorderDrawing = false;
};

// Shared by all popups.
inline int IconColumnWidth = 0;
inline TsMenuItemType LastItemKind = smNormal;
// A popup item has been measured since the popup-menu window last said otherwise.
inline bool MenuItemsMeasured = false;
// The provider of the application's MDI frame form, or null.
inline TsSkinProvider* MDIParentProvider = nullptr;

// Frees the kept backgrounds and the extra line's values when the library stops.
void StopSkinableMenus();

}  // namespace trovana::skin
