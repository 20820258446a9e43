// How the menu painter measures and paints single items: popup items over their popup's
// background, the items of a menu bar over the form provider's menu line.
#include <cmath>
#include <cwchar>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kDefaultGlyphSize = 16;
constexpr double kLineHeightFactor = 1.25;
constexpr int kDividerHeight = 2;
constexpr int kColumnGap = 4;
constexpr int kColumnSlack = 12;
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE;
constexpr UINT kShortCutMeasureFlags = DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE;
constexpr UINT kLineItemFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP;
constexpr int kShortCutRightGap = 8;
constexpr int kShortCutLeftGap = 6;
constexpr double kDisabledFactor = 0.4;
constexpr int kDisabledLineWeight = 102;
constexpr int kLineGlyphGap = 3;
constexpr int kLineImageGap = 6;
// A caption that starts with a backspace is shown at the right, with this room after it.
constexpr wchar_t kRightAlignMark = L'\b';
constexpr wchar_t kRightAlignPadding[] = L"      ";
constexpr wchar_t kSysMenuName[] = L"SysMenu";
constexpr wchar_t kSysMenuGlyphFont[] = L"Webdings";
constexpr wchar_t kCaptionButtonFont[] = L"Marlett";
constexpr int kSysMenuGlyphSize = 10;
constexpr int kSysMenuGlyphLeft = 4;
constexpr int kSysMenuGlyphRoom = 16;
constexpr int kSysMenuGlyphExtra = 10;
// Where the popup's client area lies in its window when the window is not known.
constexpr TPoint kAssumedClientOffset{TsSkinableMenus::kWindowBorder,
                                      TsSkinableMenus::kWindowBorder};

constexpr UINT kAlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};

const wchar_t* SysMenuGlyph(intptr_t command) {
  switch (command) {
    case SC_MINIMIZE:
      return L"0";
    case SC_MAXIMIZE:
      return L"1";
    case SC_RESTORE:
      return L"2";
    case SC_CLOSE:
      return L"r";
    default:
      return nullptr;
  }
}

int CALLBACK CountFontFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  ++*reinterpret_cast<int*>(found);
  return 0;
}

// Whether the system has a font of this face; it would otherwise stand in another one for it.
bool FontFaceInstalled(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  int found = 0;
  ::EnumFontFamiliesExW(ScreenDC(), &wanted, &CountFontFace, reinterpret_cast<LPARAM>(&found), 0);
  return found > 0;
}

bool RightToLeft(const TMenuItem& item) {
  const TMenu* menu = item.GetParentMenu();
  return ::GetSystemMetrics(SM_MIDEASTENABLED) && menu && menu->GetBiDiMode() == bdRightToLeft;
}

bool InFirstColumn(const TMenuItem& item) {
  const TMenuItem* parent = item.GetParent();
  if (!parent) return true;
  for (const TMenuItem* child : parent->GetItems()) {
    if (child->GetBreak() != mbNone) return false;
    if (child == &item) break;
  }
  return true;
}

std::vector<TMenuItem*> VisibleItems(const TMenuItem& parent) {
  std::vector<TMenuItem*> items;
  for (TMenuItem* child : parent.GetItems()) {
    if (child->GetVisible()) items.push_back(child);
  }
  return items;
}

TMenuItem* NextOf(const TMenuItem& item) {
  const TMenuItem* parent = item.GetParent();
  const int index = parent->IndexOf(&item);
  return index + 1 < parent->GetCount() ? parent->GetItem(index + 1) : nullptr;
}

// Where the client area, on which the items are drawn, lies in the popup's window.
TPoint ClientOffsetOf(HWND popup) {
  if (!popup) return kAssumedClientOffset;
  RECT frame{};
  ::GetWindowRect(popup, &frame);
  POINT origin{};
  ::ClientToScreen(popup, &origin);
  return {origin.x - frame.left, origin.y - frame.top};
}

void Copy(HDC target, const TRect& to, const TBitmap& source, TPoint from) {
  if (to.Width() <= 0 || to.Height() <= 0) return;
  ::BitBlt(target, to.Left, to.Top, to.Width(), to.Height(), source.GetCanvas().GetBareHandle(),
           from.X, from.Y, SRCCOPY);
}

int TextWidthBy(TCanvas& canvas, const std::wstring& text, UINT flags) {
  TRect rect(0, 0, 1, 0);
  DrawTextOnDC(canvas.GetHandle(), text, rect, flags);
  return rect.Width();
}

}  // namespace

const std::wstring& TsSkinableMenus::SystemCommandFont() {
  static const std::wstring face =
      FontFaceInstalled(kSysMenuGlyphFont) ? kSysMenuGlyphFont : kCaptionButtonFont;
  return face;
}

bool TsSkinableMenus::IsCaptionItem(const TMenuItem& item) {
  const std::wstring& caption = item.GetCaption();
  return caption.size() > 1 && caption.front() == L'-' && caption.back() == L'-';
}

TsMenuItemType TsSkinableMenus::ItemKind(const TMenuItem& item) {
  if (IsTopLineItem(item)) return smTopLine;
  if (item.IsLine()) return smDivider;
  if (IsCaptionItem(item)) return smCaption;
  return smNormal;
}

void TsSkinableMenus::UseMenuFont(TCanvas& canvas, TMenuItem& item) const {
  canvas.GetFont().Assign(&Screen().GetMenuFont());
  if (TCustomForm* form = OwnerForm(item.GetParentMenu())) {
    canvas.GetFont().SetCharset(form->GetFont().GetCharset());
  }
}

TSize TsSkinableMenus::GlyphSize(TMenuItem& item) const {
  if (item.HasBitmap()) return {item.GetBitmap().GetWidth(), item.GetBitmap().GetHeight()};
  const TMenu* menu = item.GetParentMenu();
  if (const TCustomImageList* images = menu ? menu->GetImages() : nullptr) {
    return {images->GetWidth(), images->GetHeight()};
  }
  return {kDefaultGlyphSize, kDefaultGlyphSize};
}

int TsSkinableMenus::ItemHeight(TCanvas& canvas, TMenuItem& item) {
  UseMenuFont(canvas, item);
  if (item.IsLine()) return kDividerHeight;
  const int text = static_cast<int>(std::lrint(canvas.TextHeight(L"W") * kLineHeightFactor));
  if (IsCaptionItem(item)) return text + 2 * FMargin;
  return MaxOf(text, static_cast<int>(GlyphSize(item).cy)) + 2 * FMargin;
}

int TsSkinableMenus::MeasuredWidth(TCanvas& canvas, TMenuItem& item) {
  int width = 0;
  int height = 0;
  MeasureItem(&item, canvas, width, height);
  return width;
}

void TsSkinableMenus::MeasureItem(TObject* sender, TCanvas& canvas, int& width, int& height) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!item || item->IsDestroying()) return;
  MenuItemsMeasured = true;
  TacMenuInfo info;
  GetMenuInfo(item, 0, info, nullptr, 0);
  LastItemKind = ItemKind(*item);
  bool lineVisible = info.LineVisible;
  if (!info.FirstItem) {
    TMenuItem* first = item->GetParent() ? item->GetParent()->GetItem(0) : item;
    const KeepAlive itemAlive(item);
    const std::optional<bool> asked = IsDesigningManager() ? false : AskExtraLineData(*first);
    if (!asked || itemAlive.IsFreed()) return;
    lineVisible = *asked;
  }

  UseMenuFont(canvas, *item);
  if (item->GetDefault()) canvas.GetFont().SetStyle(canvas.GetFont().GetStyle() + fsBold);
  std::wstring text;
  if (IsCaptionItem(*item)) {
    text = L"-" + item->GetCaption() + L"-";
  } else if (!item->IsLine()) {
    text = item->GetCaption() + ShortCutToText(item->GetShortCut());
  }
  const TSize glyph = GlyphSize(*item);
  width = 2 * glyph.cx + TextWidthBy(canvas, text, kMeasureFlags) + 3 * FMargin + FSpacing;
  const TacMenuInfo shown{.LineVisible = lineVisible};
  if (InFirstColumn(*item)) width += ActiveExtraLineWidth(shown);
  height = ItemHeight(canvas, *item);
}

int TsSkinableMenus::PopupWidth(TCanvas& canvas, TMenuItem& item) {
  int total = 0;
  int column = 0;
  for (TMenuItem* child : VisibleItems(*item.GetParent())) {
    if (child->GetBreak() != mbNone) {
      total += column + kColumnGap;
      column = 0;
    }
    column = MaxOf(column, MeasuredWidth(canvas, *child) + kColumnSlack);
  }
  return column + total;
}

int TsSkinableMenus::PopupHeight(TCanvas& canvas, TMenuItem& item) {
  int tallest = 0;
  int column = 0;
  for (TMenuItem* child : VisibleItems(*item.GetParent())) {
    if (child->GetBreak() != mbNone) {
      tallest = MaxOf(tallest, column);
      column = ItemHeight(canvas, *child);
    } else {
      column += ItemHeight(canvas, *child);
    }
  }
  return MaxOf(tallest, column);
}

void TsSkinableMenus::DrawItem(TObject* sender, TCanvas& canvas, const TRect& rect,
                               TOwnerDrawState state) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!FOwner || !item || !item->GetParent()) return;
  TsSkinManager& manager = *FOwner;
  const HDC dc = canvas.GetHandle();
  HWND popup = ::WindowFromDC(dc);
  TSize size;
  if (popup) {
    RECT frame{};
    ::GetWindowRect(popup, &frame);
    size = {frame.right - frame.left, frame.bottom - frame.top};
  } else {
    size = {PopupWidth(canvas, *item) + 2 * FBorderWidth,
            PopupHeight(canvas, *item) + 2 * FBorderWidth};
  }
  TacMenuInfo info;
  {
    // Building the background shapes the popup window, which handles what waits; a handler of
    // that may free the form, and with it the item or this painter's manager.
    const KeepAlive itemAlive(item);
    const KeepAlive painterAlive(this);
    GetMenuInfo(item, size.cx, info, popup, size.cy);
    if (itemAlive.IsFreed() || painterAlive.IsFreed()) return;
  }
  const TBitmap* background = info.Bitmap;
  const TPoint offset = ClientOffsetOf(popup);
  PaintPopupBorder(*item, popup, info, rect, offset);

  if (item->IsLine()) return DrawDivider(canvas, rect, info, background, *item);
  if (IsCaptionItem(*item)) return DrawCaptionItem(canvas, rect, info, background, *item);
  LastItemKind = smNormal;
  if (!background) return;

  const int extra = ActiveExtraLineWidth(info);
  const int firstColumn = InFirstColumn(*item) ? 1 : 0;
  const int backgroundHeight = background->GetHeight();
  const std::vector<TMenuItem*> shown = VisibleItems(*item->GetParent());
  const TMenuItem* next = NextOf(*item);
  const int below = backgroundHeight - 2 * offset.Y - rect.Bottom;
  if ((next && next->GetBreak() != mbNone) || (shown.back() == item && below > 0)) {
    Copy(dc, {rect.Left, rect.Bottom, rect.Right, rect.Bottom + below}, *background,
         {rect.Left + offset.X, rect.Bottom + offset.Y});
  }
  if (item->GetBreak() != mbNone) {
    Copy(dc,
         {rect.Left - kColumnGap, rect.Top, rect.Left, rect.Top + backgroundHeight - 2 * offset.Y},
         *background, {rect.Left - kColumnGap + offset.X, rect.Top + offset.Y});
  }

  const int pictureWidth = rect.Width() - extra * firstColumn;
  const int height = rect.Height();
  if (pictureWidth <= 0 || height <= 0) return;
  Owned<TBitmap> picture = CreateBitmap24(pictureWidth, height);
  TCanvas& target = picture->GetCanvas();
  const TPoint place(extra * firstColumn + rect.Left, rect.Top);
  const bool enabled = item->GetEnabled();
  const bool selected = enabled && state.Contains(odSelected);
  const bool textHot = enabled && state.ContainsAny({odSelected, odHotLight});
  const int section = manager.FindSection(L"MENUITEM");
  if (manager.SectionIndexValid(section)) {
    PaintSectionToDC(section, L"MENUITEM", MakeParentCache(background, offset.X, offset.Y),
                     &manager, target.GetBareHandle(), place, {0, 0, pictureWidth, height},
                     selected ? 1 : 0, true);
  }

  if (state.Contains(odChecked)) {
    int mark =
        manager.FindImageByName(L"GLOBALINFO", item->GetRadioItem() ? L"RADIOCHECKED" : L"CHECK");
    if (!manager.ImageIndexValid(mark))
      mark = manager.FindImageByName(L"GLOBALINFO", L"BOXCHECKED");
    if (manager.ImageIndexValid(mark)) {
      const TPoint frame = manager.ImageFrameSize(mark);
      PaintStateGlyph(*picture, {FMargin, (height - frame.Y) / 2}, selected ? 1 : 0,
                      MakeParentCache(picture.get(), 0, 0), manager.GetImages()[mark],
                      TacGlyphMode::kNormal);
    }
  }

  const bool rightToLeft = RightToLeft(*item);
  const TMenu* menu = item->GetParentMenu();
  TCustomImageList* images = menu ? menu->GetImages() : nullptr;
  if (item->HasBitmap()) {
    const TBitmap& glyph = item->GetBitmap();
    const int top = (height - glyph.GetHeight()) / 2;
    const int left = rightToLeft ? rect.Right - top - glyph.GetWidth() : top;
    const TRect to(left, top, left + glyph.GetWidth(), top + glyph.GetHeight());
    if (glyph.GetPixelFormat() == pf32bit) {
      DrawMaskedPicture(to, {0, 0, glyph.GetWidth(), glyph.GetHeight()}, *picture, false,
                        EmptyParentCache, glyph);
    } else {
      target.Draw(left, top, &glyph);
    }
  } else if (images && item->GetImageIndex() >= 0) {
    const int top = (height - images->GetHeight()) / 2;
    const int left = rightToLeft ? rect.Right - top - images->GetWidth() : top;
    images->Draw(target, left, top, item->GetImageIndex(), true);
  } else if (menu && menu->GetName() == kSysMenuName) {
    if (const wchar_t* glyph = SysMenuGlyph(item->GetTag())) {
      target.GetFont().SetName(SystemCommandFont());
      target.GetFont().SetCharset(SYMBOL_CHARSET);
      target.GetFont().SetSize(kSysMenuGlyphSize);
      target.GetFont().SetStyle({});
      const int glyphHeight = target.TextHeight(glyph);
      const int top = (height - glyphHeight) / 2;
      const int left = rightToLeft ? rect.Right - top - kSysMenuGlyphRoom : kSysMenuGlyphLeft;
      WriteSectionText(target, glyph, enabled, &manager, textHot, section, 0,
                       {left, top, left + glyphHeight + kSysMenuGlyphExtra, top + glyphHeight});
    }
  }

  UseMenuFont(target, *item);
  if (state.Contains(odDefault)) target.GetFont().SetStyle({fsBold});
  const TSize glyph = GlyphSize(*item);
  const int textIndent = glyph.cx + 2 * FMargin + FSpacing;
  TRect textRect(0, 0, rect.Width(), height);
  if (rightToLeft) {
    textRect.Right -= textIndent;
  } else {
    textRect.Left += textIndent;
  }
  std::wstring caption = item->GetCaption();
  UINT alignment = kAlignmentFlags[Ord(FAlignment)];
  if (!caption.empty() && caption.front() == kRightAlignMark) {
    caption = caption.substr(1) + kRightAlignPadding;
    alignment = DT_RIGHT;
  }
  UINT format = alignment | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
  if (rightToLeft) format |= DT_RIGHT;
  if (state.Contains(odNoAccel)) format |= DT_HIDEPREFIX;
  WriteSectionText(target, caption, enabled, &manager, textHot, section, format, textRect);

  const std::wstring shortCut = ShortCutToText(item->GetShortCut());
  if (!shortCut.empty()) {
    const int width = TextWidthBy(target, shortCut, kShortCutMeasureFlags);
    TRect shortCutRect(0, 0, rect.Width(), height);
    // From the item's own right edge: in a later column the item's right in the popup lies
    // beyond its picture.
    shortCutRect.Left = rightToLeft ? kShortCutLeftGap : rect.Width() - width - kShortCutRightGap;
    shortCutRect.Right -= kShortCutRightGap;
    shortCutRect = shortCutRect.Moved(-extra, 0);
    WriteSectionText(target, shortCut, enabled, &manager, textHot, section,
                     DT_VCENTER | DT_SINGLELINE, shortCutRect);
  }

  if (!RaiseDrawItem(*item, target, {0, 0, pictureWidth, height}, state, LastItemKind)) return;
  if (!enabled) {
    const TPoint from = place + offset;
    BlendImageOver(*picture, {0, 0}, KeyColor, kDisabledFactor,
                   {from.X, from.Y, from.X + pictureWidth - 1, from.Y + height - 1}, *background);
  }
  Copy(dc, {place.X, place.Y, place.X + pictureWidth, place.Y + height}, *picture, {0, 0});
  if (item->GetParent()->GetItem(0) == item && extra > 0) {
    Copy(dc, {0, 0, extra * firstColumn + offset.X, backgroundHeight}, *background, offset);
  }
}

void TsSkinableMenus::DrawDivider(TCanvas& canvas, const TRect& rect, const TacMenuInfo& info,
                                  const TBitmap* background, TMenuItem& item) {
  TsSkinManager& manager = *FOwner;
  const HDC dc = canvas.GetHandle();
  const int section = manager.FindSection(L"DIVIDERV");
  const int mask = manager.FindImage(section, L"DIVIDERV", L"BORDERSMASK");
  if (!manager.ImageIndexValid(mask)) {
    TRect frame = rect;
    int width = 1;
    DrawFrame3D(dc, frame, ToColor(ColorToRGB(clGray)), width, ToColor(ColorToRGB(clWhite)));
    return;
  }
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const TPoint offset = ClientOffsetOf(::WindowFromDC(dc));
  Owned<TBitmap> picture = CreateBitmap24(rect.Width(), rect.Height());
  if (background) {
    Copy(picture->GetCanvas().GetBareHandle(), {0, 0, rect.Width(), rect.Height()}, *background,
         rect.TopLeft() + offset);
  }
  const int extra = ActiveExtraLineWidth(info);
  const int left = extra + FMargin + FSpacing;
  TRect line(left, 0, left + rect.Width() - (extra + 2 * FMargin + FSpacing), rect.Height());
  if (line.Left < extra + IconColumnWidth) line.Left = extra + IconColumnWidth + 2;
  PaintNineGrid(*picture, line, {.PaintCenter = true, .UseCache = true}, 0,
                manager.GetImages()[mask], MakeParentCache(picture.get(), 0, 0));
  Copy(dc, rect, *picture, {0, 0});
}

void TsSkinableMenus::DrawCaptionItem(TCanvas& canvas, const TRect& rect, const TacMenuInfo& info,
                                      const TBitmap* background, TMenuItem& item) {
  TsSkinManager& manager = *FOwner;
  const HDC dc = canvas.GetHandle();
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const TPoint offset = ClientOffsetOf(::WindowFromDC(dc));
  Owned<TBitmap> picture = CreateBitmap24(rect.Width(), rect.Height());
  const HDC pictureDC = picture->GetCanvas().GetBareHandle();
  const int extra = ActiveExtraLineWidth(info);
  const TPoint from = rect.TopLeft() + offset;
  if (background) {
    if (extra > 0) Copy(pictureDC, {0, 0, extra + 1, rect.Height()}, *background, from);
    CopyBorderRing(pictureDC, 0, 0, rect.Width(), rect.Height(),
                   background->GetCanvas().GetBareHandle(), from.X, from.Y, 1);
  }
  const int section = manager.FindSection(L"TOOLBAR");
  if (manager.SectionIndexValid(section)) {
    PaintSectionToDC(section, L"TOOLBAR", MakeParentCache(background, offset.X, offset.Y), &manager,
                     pictureDC, {extra + rect.Left, rect.Top},
                     {extra + 1, 1, rect.Width() - 1, rect.Height() - 1}, 0, true);
  }
  TCanvas& target = picture->GetCanvas();
  target.GetFont().Assign(FCaptionFont.get());
  const std::wstring& caption = item.GetCaption();
  const size_t start = caption.find_first_not_of(L'-');
  std::wstring text;
  if (start != std::wstring::npos) {
    text = caption.substr(start, caption.find(L'-', start) - start);
  }
  // The section is the painter's skin's, so are the colours.
  WriteSectionText(target, text, true, &manager, false, section,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE, {extra, 0, rect.Width(), rect.Height()});
  Copy(dc, rect, *picture, {0, 0});
}

void TsSkinableMenus::MeasureLineItem(TObject* sender, TCanvas& canvas, int& width, int& height) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!item) return;
  height = ::GetSystemMetrics(SM_CYMENU) - 1;
  UseMenuFont(canvas, *item);
  width = canvas.TextWidth(RemoveChar(item->GetCaption(), L'&'));
  const TMenu* menu = item->GetParentMenu();
  if (const TCustomImageList* images = menu ? menu->GetImages() : nullptr;
      images && item->GetImageIndex() >= 0) {
    width += images->GetWidth() + kLineImageGap;
  }
}

bool TsSkinableMenus::RaiseDrawItem(TMenuItem& item, TCanvas& canvas, const TRect& rect,
                                    TOwnerDrawState state, TsMenuItemType type,
                                    const TsSkinProvider* provider) {
  const KeepAlive itemAlive(&item);
  const KeepAlive painterAlive(this);
  const KeepAlive providerAlive(provider);
  OnDrawItem(&item, canvas, rect, state, type);
  return !itemAlive.IsFreed() && !painterAlive.IsFreed() && (!provider || !providerAlive.IsFreed());
}

void TsSkinableMenus::DrawLineItem(TObject* sender, TCanvas& canvas, const TRect& rect,
                                   TOwnerDrawState state) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!FOwner || !item) return;
  // The bar belongs to the menu's own form; an MDI child's menu shows on its frame's bar.
  TsSkinProvider* provider = nullptr;
  try {
    const TMenu* menu = item->GetParentMenu();
    if (menu && menu->GetWindowHandle()) {
      provider = dynamic_cast<TsSkinProvider*>(ProviderOfWindow(menu->GetWindowHandle()));
    }
  } catch (...) {
    provider = nullptr;
  }
  const TCustomForm* form = provider ? provider->GetForm() : nullptr;
  if (MDIParentProvider && (!form || form->GetFormStyle() == fsMDIChild)) {
    provider = MDIParentProvider;
  }
  if (!provider || !provider->GetForm()) return;
  TsSkinManager& manager = *FOwner;
  const TBitmap& menuLine = provider->GetMenuLineBitmap();
  const bool enabled = item->GetEnabled();
  const bool hot = enabled && state.ContainsAny({odSelected, odHotLight});
  const int titleOffset = provider->SystemCaptionHeight() + provider->FrameThicknessY();
  const TacParentCache parent = MakeParentCache(&menuLine, 0, 0);

  Owned<TBitmap> picture;
  if (!enabled) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    picture = CreateBitmap24(rect.Width(), rect.Height());
  }
  TCanvas& target = picture ? picture->GetCanvas() : canvas;
  const TRect work = picture ? TRect(0, 0, rect.Width(), rect.Height()) : rect;
  const TPoint inLine(rect.Left, rect.Top - titleOffset);
  const int itemSection = manager.FindSection(L"MENUITEM");
  if (manager.SectionIndexValid(itemSection)) {
    if (picture) {
      PaintSection(itemSection, L"MENUITEM", parent, -1, -1, &manager, *picture, inLine, work,
                   hot ? 1 : 0, true);
    } else {
      PaintSectionToDC(itemSection, L"MENUITEM", parent, &manager, canvas.GetHandle(), inLine, work,
                       hot ? 1 : 0, true);
    }
  }

  const bool rightToLeft = RightToLeft(*item);
  const TMenu* menu = item->GetParentMenu();
  TCustomImageList* images = menu ? menu->GetImages() : nullptr;
  TRect glyph;
  if (item->HasBitmap()) {
    const TBitmap& bitmap = item->GetBitmap();
    glyph.Top = rect.Top + (rect.Height() - bitmap.GetHeight()) / 2;
    glyph.Left =
        rightToLeft ? rect.Right - bitmap.GetWidth() - kLineGlyphGap : rect.Left + kLineGlyphGap;
    glyph.Right = glyph.Left + bitmap.GetWidth() - 1;
    const TPoint at = glyph.TopLeft() - (picture ? rect.TopLeft() : TPoint());
    target.Draw(at.X, at.Y, &bitmap);
  } else if (images && item->GetImageIndex() >= 0) {
    glyph.Top = rect.Top + (rect.Height() - images->GetHeight()) / 2;
    glyph.Left =
        rightToLeft ? rect.Right - images->GetWidth() - kLineGlyphGap : rect.Left + kLineGlyphGap;
    glyph.Right = glyph.Left + images->GetWidth() + kLineGlyphGap;
    const TPoint at = glyph.TopLeft() - (picture ? rect.TopLeft() : TPoint());
    images->Draw(target, at.X, at.Y, item->GetImageIndex(), true);
  }

  UseMenuFont(target, *item);
  target.GetFont().SetStyle(state.Contains(odDefault) ? TFontStyles{fsBold} : TFontStyles{});
  TRect text = rect.Inset({FMargin, 0, FMargin, 0});
  if (rightToLeft) {
    text.Right -= glyph.Width();
  } else {
    text.Left += glyph.Width();
  }
  // A disabled item is drawn in a picture of its own, where the text lies at the same place.
  if (picture) text = text.Moved(-rect.Left, -rect.Top);
  UINT format = kLineItemFlags | kAlignmentFlags[Ord(FAlignment)];
  if (state.Contains(odNoAccel)) format |= DT_HIDEPREFIX;
  DrawSectionText(target, item->GetCaption(), enabled, &manager, hot,
                  manager.FindSection(L"MENULINE"), format, text);
  if (!RaiseDrawItem(*item, target, glyph, state, smTopLine, provider)) return;
  if (picture) {
    BlendBitmapRect(*picture, menuLine, kDisabledLineWeight, {0, 0}, rect.Moved(0, -titleOffset));
    Copy(canvas.GetHandle(), rect, *picture, {0, 0});
  }
}

}  // namespace trovana::skin
