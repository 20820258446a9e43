// The items of a skinned window's menus: drawn by the form skin on the background of the popup-menu
// skin that shows them, with a frame of the skin's MenuItem picture.
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/popup_menu_skin.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

constexpr int kMenuItemFrames = 5;
constexpr int kSelectedFrame = 4;
constexpr int kSeparatorFrame = 2;
constexpr int kGlyphSize = 16;
constexpr int kTextGap = 3;
constexpr int kShortcutGap = 11;
constexpr int kLongestCaption = 80;
constexpr int kLargestCommand = 4095;
constexpr int kMainMenuExtra = 10;
constexpr int kMainMenuNoImagesExtra = 25;
constexpr int kPopupExtra = 12;
constexpr int kPopupNoImagesExtra = 23;
constexpr int kRawTextExtra = 26;
constexpr int kRawHeightExtra = 4;
constexpr int kRawSeparatorHeight = 8;
constexpr int kSeparatorDrop = 4;
// The system's check-mark bitmap, OBM_CHECK.
constexpr WORD kSystemCheckMark = 32760;

// Every item of the menu and of its submenus becomes owner-drawn; the menus changed are noted.
void MakeMenuOwnerDraw(HMENU menu, std::vector<HMENU>& changed) {
  for (int index = 0, count = ::GetMenuItemCount(menu); index < count; ++index) {
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE | MIIM_SUBMENU};
    if (!::GetMenuItemInfoW(menu, index, TRUE, &info)) continue;
    if (!(info.fType & MFT_OWNERDRAW)) {
      info.fMask = MIIM_FTYPE;
      info.fType |= MFT_OWNERDRAW;
      ::SetMenuItemInfoW(menu, index, TRUE, &info);
      if (std::ranges::find(changed, menu) == changed.end()) changed.push_back(menu);
    }
    if (info.hSubMenu) MakeMenuOwnerDraw(info.hSubMenu, changed);
  }
}

void TakeOwnerDrawBack(HMENU menu) {
  for (int index = 0, count = ::GetMenuItemCount(menu); index < count; ++index) {
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE};
    if (!::GetMenuItemInfoW(menu, index, TRUE, &info) || !(info.fType & MFT_OWNERDRAW)) continue;
    info.fType &= ~MFT_OWNERDRAW;
    ::SetMenuItemInfoW(menu, index, TRUE, &info);
  }
}

void VisitItems(TMenuItem& item, int depth, const std::function<void(TMenuItem&, int)>& visit) {
  for (TMenuItem* child : item.GetItems()) {
    visit(*child, depth);
    VisitItems(*child, depth + 1, visit);
  }
}

std::wstring MenuString(HMENU menu, UINT command) {
  // The count that the system takes includes the terminating zero.
  wchar_t text[kLongestCaption + 1] = {};
  ::GetMenuStringW(menu, command, text, kLongestCaption + 1, MF_BYCOMMAND);
  return text;
}

UniqueBrush DitherBrush() {
  const auto pattern = New<TBitmap>(2, 2, pf24bit);
  TCanvas& canvas = pattern->GetCanvas();
  const COLORREF face = ColorToRGB(clBtnFace);
  const COLORREF light = ColorToRGB(clBtnHighlight);
  ::SetPixel(canvas.GetHandle(), 0, 0, face);
  ::SetPixel(canvas.GetHandle(), 1, 1, face);
  ::SetPixel(canvas.GetHandle(), 1, 0, light);
  ::SetPixel(canvas.GetHandle(), 0, 1, light);
  return UniqueBrush(::CreatePatternBrush(pattern->GetHandle()));
}

}  // namespace

void TWinSkinForm::SaveItemHandlers(TMenuItem& item) {
  const auto found = std::ranges::find_if(
      FSavedItems, [&](const SavedItemHandlers& saved) { return saved.Item.get() == &item; });
  if (found == FSavedItems.end())
    FSavedItems.push_back({&item, item.OnDrawItem, item.OnMeasureItem});
}

void TWinSkinForm::SetItemHandlers(TMenuItem& item) {
  const auto set = [this](TMenuItem& each) {
    SaveItemHandlers(each);
    each.OnDrawItem = {this, &Self::DrawMenuItem};
    each.OnMeasureItem = {this, &Self::MeasureMenuItem};
  };
  set(item);
  VisitItems(item, 1, [&](TMenuItem& each, int) { set(each); });
}

// Only what skinning put on the items comes off, and what it replaced goes back.
void TWinSkinForm::RestoreItemHandlers() {
  const TMenuDrawItemEvent draw = {this, &Self::DrawMenuItem};
  const TMenuMeasureItemEvent measure = {this, &Self::MeasureMenuItem};
  const TMenuMeasureItemEvent measurePopup = {this, &Self::MeasurePopupItem};
  for (const SavedItemHandlers& saved : FSavedItems) {
    TMenuItem* item = saved.Item.get();
    if (!item) continue;
    if (item->OnDrawItem == draw) item->OnDrawItem = saved.Draw;
    if (item->OnMeasureItem == measure || item->OnMeasureItem == measurePopup)
      item->OnMeasureItem = saved.Measure;
  }
  FSavedItems.clear();
  for (HMENU menu : FOwnerDrawnMenus) {
    if (::IsMenu(menu)) TakeOwnerDrawBack(menu);
  }
  FOwnerDrawnMenus.clear();
}

void TWinSkinForm::SetMainMenusOwnerDraw(bool on) {
  if (!FForm) return;
  for (TComponent* component : FForm->GetComponents()) {
    auto* menu = dynamic_cast<TMainMenu*>(component);
    if (!menu) continue;
    if (on) FMainMenusOwnerDrawn.push_back({menu, menu->GetOwnerDraw()});
    menu->SetOwnerDraw(on);
    if (!on) continue;
    VisitItems(menu->GetItems(), 1, [this](TMenuItem& item, int depth) {
      if (depth < 2 || item.OnDrawItem) return;
      SaveItemHandlers(item);
      item.OnDrawItem = {this, &Self::DrawMenuItem};
      item.OnMeasureItem = {this, &Self::MeasureMenuItem};
    });
  }
}

void TWinSkinForm::SetPopupMenusOwnerDraw(TComponent& component, bool on) {
  if (FForm && FForm->ClassName() == L"TwwRichEditForm") return;
  const TSkinData& data = *FSkinData;
  for (TComponent* owned : component.GetComponents()) {
    // A frame holds its own components as a form inside the form does.
    if (Is<TCustomForm>(owned) || Is<TCustomFrame>(owned)) {
      SetPopupMenusOwnerDraw(*owned, on);
      continue;
    }
    auto* popup = dynamic_cast<TPopupMenu*>(owned);
    if (!popup || !data.GetSkinControls().Contains(xcPopupMenu) ||
        popup->GetTag() == data.GetDisableTag()) {
      continue;
    }
    if (on && std::ranges::none_of(FPopupMenusOwnerDrawn, [&](const OwnerDrawnMenu& each) {
          return each.Menu.get() == popup;
        })) {
      FPopupMenusOwnerDrawn.push_back({popup, popup->GetOwnerDraw()});
    }
    popup->SetOwnerDraw(on);
    if (!on) continue;
    VisitItems(popup->GetItems(), 1, [this](TMenuItem& item, int) {
      SaveItemHandlers(item);
      item.OnDrawItem = {this, &Self::DrawMenuItem};
      if (!item.OnMeasureItem) item.OnMeasureItem = {this, &Self::MeasurePopupItem};
    });
  }
}

// Gives every menu back the owner drawing it had, and its items their handlers.
void TWinSkinForm::UndoMenuOwnerDraw() {
  for (auto* list : {&FMainMenusOwnerDrawn, &FPopupMenusOwnerDrawn}) {
    for (const OwnerDrawnMenu& each : *list) {
      if (TMenu* menu = each.Menu.get()) menu->SetOwnerDraw(each.WasOwnerDrawn);
    }
    list->clear();
  }
  RestoreItemHandlers();
}

void TWinSkinForm::MakeDropDownOwnerDraw(HMENU menu) { MakeMenuOwnerDraw(menu, FOwnerDrawnMenus); }

void TWinSkinForm::MeasureMenuItem(TObject* sender, TCanvas& canvas, int& width, int& height) {
  const auto* item = As<TMenuItem>(sender);
  // This stands in the item's OnMeasureItem, so the item's own size is had without raising it.
  item->MeasurePlain(canvas, width, height);
  const TDataSkinObject& skin = FSkinData->GetSkin().MenuItem;
  if (skin.HasPicture()) width += skin.LeftWidth;
  width += kMainMenuExtra;
  if (!item->GetImageList()) width += kMainMenuNoImagesExtra;
}

void TWinSkinForm::MeasurePopupItem(TObject* sender, TCanvas& canvas, int& width, int& height) {
  const auto* item = As<TMenuItem>(sender);
  const TDataSkinObject& skin = FSkinData->GetSkin().MenuItem;
  if (skin.HasPicture()) width += skin.LeftWidth;
  width += kPopupExtra;
  if (!item->GetImageList()) width += kPopupNoImagesExtra;
}

void TWinSkinForm::DrawMenuItemText(const TMenuItem& item, HDC dc, UINT flags, bool selected,
                                    TRect& rect, std::wstring text) const {
  if ((flags & DT_CALCRECT) && (text.empty() || text == L"&")) text += L' ';
  if (text == kMenuLineCaption) {
    if (flags & DT_CALCRECT) return;
    TRect line = rect.Moved(0, kSeparatorDrop);
    ::DrawEdge(dc, line.Native(), EDGE_ETCHED, BF_TOP);
    return;
  }
  const SkinColors& colors = FSkinData->GetSkin().Colors;
  TColor color = colors[SkinColor::MenuText];
  if (item.GetEnabled() && selected) color = colors[SkinColor::HilightText];
  if (!item.GetEnabled()) {
    color = colors[SkinColor::ButtonShadow] == colors[SkinColor::MenuText]
                ? clBtnShadow
                : colors[SkinColor::ButtonShadow];
  }
  const TMenu* menu = MenuOfItem(item);
  const bool bold = item.GetDefault() && menu;
  LOGFONTW font{};
  ::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
  if (bold) font.lfWeight = FW_BOLD;
  const UniqueFont shown(::CreateFontIndirectW(&font));
  const HGDIOBJ old = ::SelectObject(dc, shown.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ColorToRGB(color));
  DrawTextWide(dc, text, rect, flags);
  ::SelectObject(dc, old);
}

const TMenu* TWinSkinForm::MenuOfItem(const TMenuItem& item) const {
  if (const TMenu* menu = item.GetParentMenu()) return menu;
  return FMenuBar ? FMenuBar->GetMenu() : nullptr;
}

// The glyph, the caption and the shortcut of an item, in an item-local rectangle.
void TWinSkinForm::DrawItemContent(TMenuItem& item, TCanvas& canvas, const TRect& rect,
                                   bool selected) {
  const HDC dc = canvas.GetHandle();
  const TDataSkinObject& skin = FSkinData->GetSkin().MenuItem;
  const int inset = skin.HasPicture() ? skin.LeftWidth : 0;
  TCustomImageList* images = item.GetImageList();
  int glyph = images ? images->GetWidth() : kGlyphSize;
  if (item.GetChecked()) glyph = std::max(glyph, kGlyphSize);
  const TMenu* menu = MenuOfItem(item);
  const bool rightToLeft = menu && menu->IsRightToLeft();
  const std::wstring caption = item.GetCaption();
  TRect box =
      rightToLeft
          ? TRect::FromBounds({rect.Right - 1 - inset - glyph, rect.Top + 1}, {glyph, glyph})
          : TRect::FromBounds({rect.Left + 1 + inset, rect.Top + 1}, {glyph, glyph});
  if (caption != kMenuLineCaption) {
    const int index = item.GetImageIndex();
    if (images && index >= 0 && index < images->GetCount()) {
      if (item.GetChecked()) {
        box.Bottom = box.Top + kGlyphSize;
        const UniqueBrush dither = DitherBrush();
        ::FillRect(dc, box.Native(), dither.get());
        TRect edge = box;
        ::DrawEdge(dc, edge.Native(), BDR_SUNKENOUTER, BF_RECT);
      } else {
        box.Bottom = box.Top + images->GetHeight();
      }
      images->Draw(canvas, box.Left, box.Top, index, item.GetEnabled());
    } else if (item.GetChecked()) {
      const UniqueBitmap check(::LoadBitmapW(nullptr, MAKEINTRESOURCEW(kSystemCheckMark)));
      BITMAP info{};
      ::GetObjectW(check.get(), sizeof info, &info);
      const HDC source = ::CreateCompatibleDC(dc);
      const HGDIOBJ old = ::SelectObject(source, check.get());
      ::SetTextColor(dc, ColorToRGB(clBtnText));
      ::SetBkColor(dc, ColorToRGB(clWhite));
      const int left = box.Left + (box.Width() - info.bmWidth) / 2 + 1;
      const int top = rightToLeft ? box.Top + (box.Height() - info.bmHeight) / 2 + 1 : box.Top + 1;
      ::BitBlt(dc, left, top, info.bmWidth, info.bmHeight, source, 0, 0, SRCAND);
      ::SelectObject(source, old);
      ::DeleteDC(source);
    }
  } else {
    box = rightToLeft ? TRect(rect.Right, rect.Top, rect.Right, rect.Top)
                      : TRect(rect.Left, rect.Top, rect.Left, rect.Top);
  }
  const UINT direction = rightToLeft ? DT_RIGHT | DT_RTLREADING : 0;
  TRect text = rightToLeft ? TRect(rect.Left + 1, rect.Top, box.Left - kTextGap, rect.Bottom)
                           : TRect(box.Right + kTextGap, rect.Top, rect.Right - 1, rect.Bottom);
  TRect measured = text;
  DrawMenuItemText(item, dc, DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE | direction,
                   selected, measured, caption);
  text.Top += (text.Height() - measured.Height()) / 2;
  TRect shown = text;
  DrawMenuItemText(item, dc, DT_EXPANDTABS | DT_SINGLELINE | direction, selected, shown, caption);
  if (item.GetShortCut() == scNone || caption == kMenuLineCaption) return;
  const std::wstring shortcut = ShortCutToText(item.GetShortCut());
  TRect place = rightToLeft
                    ? TRect(rect.Left + kShortcutGap, text.Top, measured.Left, rect.Bottom)
                    : TRect(measured.Right, text.Top, rect.Right - kShortcutGap, rect.Bottom);
  DrawMenuItemText(item, dc, DT_EXPANDTABS | DT_SINGLELINE | (rightToLeft ? DT_LEFT : DT_RIGHT),
                   selected, place, shortcut);
}

void TWinSkinForm::DrawItemBackground(TCanvas& canvas, HMENU menu, const TRect& rect) const {
  const TBitmap* background = SkinManager() ? SkinManager()->GetPopupBackground(menu) : nullptr;
  const HDC dc = canvas.GetHandle();
  if (background && !background->IsEmpty()) {
    const int frame = TWinSkinPopMenu::kFrameWidth;
    ::BitBlt(dc, 0, 0, rect.Width(), rect.Height(), background->GetCanvas().GetHandle(),
             rect.Left + frame, rect.Top + frame, SRCCOPY);
    return;
  }
  canvas.GetBrush().SetColor(FSkinData->GetSkin().Colors[SkinColor::Menu]);
  canvas.FillRect(TRect(0, 0, rect.Width(), rect.Height()));
}

// A strip of the MenuItem picture's second frame, its bottom rows when the item is lower.
void TWinSkinForm::DrawSeparator(HDC dc, const TRect& rect) const {
  const TDataSkinObject& skin = FSkinData->GetSkin().MenuItem;
  const TBitmap& picture = *skin.Bitmap;
  const TRect frame = SkinFrame{picture, kMenuItemFrames, kSeparatorFrame}.Bounds();
  const int top = rect.Height() < frame.Height() ? frame.Bottom - rect.Height() : frame.Top;
  const TRect source(frame.Left, top, frame.Right, frame.Bottom);
  auto strip = New<TBitmap>(rect.Width(), rect.Height(), pf24bit);
  const auto piece = New<TBitmap>(source.Width(), source.Height(), pf24bit);
  piece->GetCanvas().CopyRect(piece->GetBounds(), picture.GetCanvas(), source);
  DrawThreePartDirect(strip->GetCanvas().GetHandle(), strip->GetBounds(), {*piece, 1, 1},
                      {skin.LeftWidth, 0, skin.RightWidth, 0});
  TransparentDraw(dc, rect, *strip);
}

void TWinSkinForm::PaintMenuItem(TMenuItem& item, TCanvas& canvas, const TRect& rect, bool selected,
                                 HMENU menu, bool always) {
  const TDataSkinObject& skin = FSkinData->GetSkin().MenuItem;
  auto bitmap = New<TBitmap>(rect.Width(), rect.Height(), pf24bit);
  TCanvas& work = bitmap->GetCanvas();
  work.SetFont(Screen().GetMenuFont());
  const TRect local = bitmap->GetBounds();
  if (!skin.HasPicture()) {
    const SkinColors& colors = FSkinData->GetSkin().Colors;
    work.GetBrush().SetColor(colors[selected ? SkinColor::Hilight : SkinColor::Menu]);
    work.FillRect(local);
    DrawItemContent(item, work, local, selected);
    ::BitBlt(canvas.GetHandle(), rect.Left, rect.Top, rect.Width(), rect.Height(), work.GetHandle(),
             0, 0, SRCCOPY);
    return;
  }
  DrawItemBackground(work, menu, rect);
  const bool line = item.GetCaption() == kMenuLineCaption;
  if (!line || always) {
    DrawSkinRect(work.GetHandle(), local,
                 {*skin.Bitmap, kMenuItemFrames, selected ? kSelectedFrame : 1}, skin.Margins(),
                 skin.Tile, skin.Trans);
    DrawItemContent(item, work, local, selected);
  }
  ::BitBlt(canvas.GetHandle(), rect.Left, rect.Top, rect.Width(), rect.Height(), work.GetHandle(),
           0, 0, SRCCOPY);
  if (line && !always) DrawSeparator(canvas.GetHandle(), rect);
}

void TWinSkinForm::DrawMenuItem(TObject* sender, TCanvas& canvas, const TRect& rect,
                                bool selected) {
  auto* item = As<TMenuItem>(sender);
  HMENU menu = nullptr;
  if (TMenuItem* parent = item->GetParent()) {
    menu = parent->GetHandle();
    if (TSkinManage* manager = SkinManager()) manager->AttachMenuHandle(menu);
  }
  PaintMenuItem(*item, canvas, rect, selected, menu, false);
}

// A window's items that the class library does not know, measured from the system's menu.
bool TWinSkinForm::HandleMeasureItem(TMessage& message) {
  auto& request = *reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
  if (request.CtlType != ODT_MENU || !FMenu) return false;
  const TMenu* barMenu = FMenuBar ? FMenuBar->GetMenu() : nullptr;
  if (FForm) {
    if (TMenuItem* item = barMenu ? barMenu->FindItemByCommand(request.itemID) : nullptr) {
      const WindowDC dc(FHandle);
      const auto canvas = New<TCanvas>();
      canvas->SetHandle(dc);
      canvas->SetFont(Screen().GetMenuFont());
      int width = static_cast<int>(request.itemWidth);
      int height = static_cast<int>(request.itemHeight);
      MeasureMenuItem(item, *canvas, width, height);
      request.itemWidth = width;
      request.itemHeight = height;
      canvas->SetHandle(nullptr);
      message.Result = 1;
      return true;
    }
    if (request.itemID >= 1 && request.itemID <= kLargestCommand) return false;
  }
  const std::wstring text = MenuString(TrackedDropDown, request.itemID);
  const auto measure = New<TBitmap>(1, 1, pf24bit);
  measure->GetCanvas().SetFont(Screen().GetMenuFont());
  const int width = measure->GetCanvas().TextWidth(text);
  const TDataSkinObject& skin = FSkinData->GetSkin().MenuItem;
  request.itemWidth = width + kRawTextExtra + (skin.HasPicture() ? skin.LeftWidth : 0);
  // The height the system asks for is the line's; the item's frame needs a little more.
  request.itemHeight = text.empty() ? kRawSeparatorHeight : request.itemHeight + kRawHeightExtra;
  message.Result = 1;
  return true;
}

bool TWinSkinForm::HandleDrawItem(TMessage& message) {
  const auto& request = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
  if (request.CtlType != ODT_MENU || !FMenu) return false;
  const auto menu = reinterpret_cast<HMENU>(request.hwndItem);
  if (TSkinManage* manager = SkinManager()) manager->AttachMenuHandle(menu);
  const bool selected = request.itemState & ODS_SELECTED;
  const TRect rect(request.rcItem);
  const auto canvas = New<TCanvas>();
  canvas->SetHandle(request.hDC);
  canvas->SetFont(Screen().GetMenuFont());
  const TMenu* barMenu = FMenuBar ? FMenuBar->GetMenu() : nullptr;
  if (FForm) {
    if (TMenuItem* item = barMenu ? barMenu->FindItemByCommand(request.itemID) : nullptr) {
      DrawMenuItem(item, *canvas, rect, selected);
      canvas->SetHandle(nullptr);
      message.Result = 1;
      return true;
    }
    if (request.itemID >= 1 && request.itemID <= kLargestCommand) {
      canvas->SetHandle(nullptr);
      return false;
    }
  }
  // A stand-in for the entry of the system's menu.
  const auto item = New<TMenuItem>(nullptr);
  MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_STATE};
  ::GetMenuItemInfoW(menu, request.itemID, FALSE, &info);
  const std::wstring text = MenuString(menu, request.itemID);
  item->SetCaption(text.empty() ? std::wstring(kMenuLineCaption) : text);
  item->SetEnabled(!(info.fState & (MFS_GRAYED | MFS_DISABLED)));
  item->SetChecked(info.fState & MFS_CHECKED);
  PaintMenuItem(*item, *canvas, rect, selected, menu, true);
  canvas->SetHandle(nullptr);
  message.Result = 1;
  return true;
}

}  // namespace trovana::winskin
