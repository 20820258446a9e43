#include "trovana/skin/manager/menus/skinable_menus.h"

#include <algorithm>
#include <utility>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr wchar_t kDefaultExtraLineSection[] = L"EXTRALINE";
constexpr wchar_t kDefaultExtraLineCaption[] = L"Use OnGetExtraLineData event";
// A popup whose first item has this name lists skins and never shows the extra line.
constexpr wchar_t kSkinSelectItemName[] = L"SkinSelectItem";
constexpr int kExtraLineBottomGap = 12;
constexpr int kExtraLineGlyphGap = 20;
// Text running upwards.
constexpr int kUpwardsEscapement = -2700;
constexpr int kNormalWeight = 400;

struct MenuInfoRecord {
  TacMenuInfo Info;
  Owned<TBitmap> Bitmap;
};

// The backgrounds of the open popups; records are only appended, and go all at once.
std::vector<MenuInfoRecord>& Registry() {
  static std::vector<MenuInfoRecord> records;
  return records;
}

struct ExtraLineValues {
  std::wstring Section;
  std::wstring Caption;
  Owned<TBitmap> Glyph;
  bool Asking = false;
};

ExtraLineValues& ExtraLine() {
  static ExtraLineValues values;
  return values;
}

TMenuItem* FirstItemOf(const TMenuItem& item) {
  const TMenuItem* parent = item.GetParent();
  return parent && parent->GetCount() > 0 ? parent->GetItem(0) : nullptr;
}

LRESULT CALLBACK MenuWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (msg) {
    case WM_DESTROY:
      TsSkinableMenus::ClearMenuInfos();
      break;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
      // The background and the border come from the painter.
      return 1;
    default:
      break;
  }
  return previous ? ::CallWindowProcW(previous, window, msg, wParam, lParam)
                  : ::DefWindowProcW(window, msg, wParam, lParam);
}

bool MessageWaiting(HWND window, UINT msg) {
  MSG waiting{};
  return ::PeekMessageW(&waiting, window, msg, msg, PM_NOREMOVE) != 0;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacMenuSupport)

void TacMenuSupport::Publish(PropertyTable<Self>& table) {
  table.Add("IcoLineSkin", &Self::GetIcoLineSkin, &Self::SetIcoLineSkin);
  table.Add("UseExtraLine", &Self::GetUseExtraLine, &Self::SetUseExtraLine).Default(false);
  table.Add("ExtraLineWidth", &Self::GetExtraLineWidth, &Self::SetExtraLineWidth)
      .Default(kDefaultExtraLineWidth);
  table.Add("ExtraLineFont", &Self::GetExtraLineFont, &Self::SetExtraLineFont);
}

TROVANA_DEFINE_CLASS(TsSkinableMenus)

void TsSkinableMenus::Publish(PropertyTable<Self>& table) {
  table.Add("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(taLeftJustify);
  table.Add("BevelWidth", &Self::GetBevelWidth, &Self::SetBevelWidth).Default(0);
  table.Add("BorderWidth", &Self::GetBorderWidth, &Self::SetBorderWidth)
      .Default(kDefaultBorderWidth);
  table.Add("CaptionFont", &Self::GetCaptionFont, &Self::SetCaptionFont);
  table.Add("SkinBorderWidth", &Self::GetSkinBorderWidth, &Self::SetSkinBorderWidth).Default(0);
  table.Add("Margin", &Self::GetMargin, &Self::SetMargin).Default(kDefaultMargin);
  table.Add("Spacing", &Self::GetSpacing, &Self::SetSpacing).Default(kDefaultSpacing);
  table.Add("OnDrawItem", &Self::OnDrawItem);
}

void TsSkinableMenus::Create(TsSkinManager* owner) {
  Inherited::Create();
  FOwner = owner;
}

void TsSkinableMenus::Destroy() {
  FOwner = nullptr;
  Inherited::Destroy();
}

bool TsSkinableMenus::IsDesigningManager() const { return FOwner && FOwner->IsDesigning(); }

bool TsSkinableMenus::SkinnedPopups() const { return FOwner && FOwner->GetSkinnedPopups(); }

void TsSkinableMenus::SetActive(bool value) {
  if (value != FActive) HookApplicationMenus(value);
}

void TsSkinableMenus::HookApplicationMenus(bool value) {
  FActive = value;
  if (IsDesigningManager()) return;
  for (TComponent* component : std::vector(Application().GetComponents())) {
    HookComponent(*component, value);
  }
}

void TsSkinableMenus::HookComponent(TComponent& component, bool value) {
  const bool popups = value && SkinnedPopups();
  if (auto* main = dynamic_cast<TMainMenu*>(&component)) {
    HookMainMenu(*main, value);
    for (TMenuItem* item : main->GetItems().GetItems()) HookItems(*item, popups);
  } else if (auto* popup = dynamic_cast<TPopupMenu*>(&component)) {
    HookPopupMenu(*popup, popups);
  } else if (auto* item = dynamic_cast<TMenuItem*>(&component)) {
    if (!dynamic_cast<TMainMenu*>(item->GetParentMenu())) HookItems(*item, popups);
  }
  for (TComponent* owned : std::vector(component.GetComponents())) HookComponent(*owned, value);
}

void TsSkinableMenus::UpdateFromSkin() {
  if (FOwner) SetActive(FOwner->GetSkinData().Active);
}

bool TsSkinableMenus::IsTopLineItem(const TMenuItem& item) {
  const TMenuItem* parent = item.GetParent();
  return parent && !parent->GetParent() && dynamic_cast<TMainMenu*>(item.GetParentMenu());
}

bool TsSkinableMenus::IsLineHooked(const TMenuItem& item) const {
  return item.OnAdvancedDrawItem.HasSameCode(LinePainter()) &&
         item.OnMeasureItem.HasSameCode(LineMeasurer());
}

bool TsSkinableMenus::IsPopupHooked(const TMenuItem& item) const {
  return item.OnAdvancedDrawItem.HasSameCode(PopupPainter()) &&
         item.OnMeasureItem.HasSameCode(PopupMeasurer());
}

// The application's own handlers stay.
void TsSkinableMenus::AttachPopupHandlers(TMenuItem& item) {
  if (!item.OnAdvancedDrawItem) item.OnAdvancedDrawItem = PopupPainter();
  if (!item.OnMeasureItem) item.OnMeasureItem = PopupMeasurer();
}

void TsSkinableMenus::DetachPopupHandlers(TMenuItem& item) {
  if (item.OnAdvancedDrawItem.HasSameCode(PopupPainter())) item.OnAdvancedDrawItem = nullptr;
  if (item.OnMeasureItem.HasSameCode(PopupMeasurer())) item.OnMeasureItem = nullptr;
}

void TsSkinableMenus::AttachLineHandlers(TMenuItem& item) {
  item.OnAdvancedDrawItem = LinePainter();
  item.OnMeasureItem = LineMeasurer();
}

void TsSkinableMenus::DetachLineHandlers(TMenuItem& item) {
  if (item.OnAdvancedDrawItem.HasSameCode(LinePainter())) item.OnAdvancedDrawItem = nullptr;
  if (item.OnMeasureItem.HasSameCode(LineMeasurer())) item.OnMeasureItem = nullptr;
}

void TsSkinableMenus::HookItems(TMenuItem& item, bool value) {
  for (TMenuItem* child : std::vector(item.GetItems())) {
    if (value) {
      if (!IsTopLineItem(*child)) AttachPopupHandlers(*child);
    } else {
      DetachPopupHandlers(*child);
    }
    HookItems(*child, value);
  }
}

void TsSkinableMenus::HookMainMenu(TMainMenu& menu, bool value) {
  for (TMenuItem* item : std::vector(menu.GetItems().GetItems())) {
    if (value) {
      if (!FOwner || !FOwner->GetSkinData().Active) continue;
      if (!SkinnedPopups()) return;
      AttachLineHandlers(*item);
    } else {
      DetachLineHandlers(*item);
    }
  }
  if (!menu.IsDestroying()) menu.SetOwnerDraw(value);
}

void TsSkinableMenus::HookPopupMenu(TPopupMenu& menu, bool value) {
  menu.SetOwnerDraw(value);
  TMenuAnimation animation = menu.GetMenuAnimation();
  if (value) {
    animation.Include(maNone);
  } else {
    animation.Exclude(maNone);
  }
  menu.SetMenuAnimation(animation);
  HookItems(menu.GetItems(), value);
}

void TsSkinableMenus::HookItem(TMenuItem& item, bool value) {
  if (TMenu* menu = item.GetParentMenu()) menu->SetOwnerDraw(value);
  if (!value) return DetachPopupHandlers(item);
  if (IsTopLineItem(item)) return AttachLineHandlers(item);
  if (SkinnedPopups()) AttachPopupHandlers(item);
}

int TsSkinableMenus::GetMenuInfo(TMenuItem* item, int width, TacMenuInfo& info, HWND wnd,
                                 int height) {
  info = {};
  std::vector<MenuInfoRecord>& registry = Registry();
  if (!item) {
    if (!wnd) return static_cast<int>(registry.size());
    for (const MenuInfoRecord& record : registry) {
      if (record.Info.Wnd == wnd) {
        info = record.Info;
        break;
      }
    }
    return 0;
  }
  TMenuItem* key = FirstItemOf(*item);
  const auto find = [&] {
    for (const MenuInfoRecord& record : registry) {
      if (record.Info.FirstItem == key) {
        info = record.Info;
        return true;
      }
    }
    return false;
  };
  if (!key || find()) return 0;
  if (width == 0) return static_cast<int>(reinterpret_cast<intptr_t>(key));
  BuildMenuBackground(*item, width, wnd, height);
  find();
  return 0;
}

void TsSkinableMenus::ClearMenuInfos() { Registry().clear(); }

int TsSkinableMenus::ActiveExtraLineWidth(const TacMenuInfo& info) const {
  if (!FOwner || !FOwner->GetMenuSupport().GetUseExtraLine() || !info.LineVisible) return 0;
  return FOwner->GetMenuSupport().GetExtraLineWidth();
}

std::optional<bool> TsSkinableMenus::AskExtraLineData(TMenuItem& firstItem) {
  ExtraLineValues& values = ExtraLine();
  if (firstItem.GetName() == kSkinSelectItemName) return false;
  values.Section = kDefaultExtraLineSection;
  values.Glyph.reset();
  values.Caption = kDefaultExtraLineCaption;
  bool visible = true;
  if (FOwner && FOwner->OnGetMenuExtraLineData && !values.Asking) {
    // The handler may free the menu, or the form that owns it and perhaps the manager.
    const KeepAlive itemAlive(&firstItem);
    const KeepAlive painterAlive(this);
    values.Asking = true;
    try {
      FOwner->OnGetMenuExtraLineData(&firstItem, values.Section, values.Caption, values.Glyph,
                                     visible);
    } catch (...) {
      values.Asking = false;
      throw;
    }
    values.Asking = false;
    if (itemAlive.IsFreed() || painterAlive.IsFreed()) {
      values.Glyph.reset();
      return std::nullopt;
    }
  }
  std::erase(values.Caption, L'&');
  if (!visible) values.Glyph.reset();
  return visible;
}

void TsSkinableMenus::BuildMenuBackground(TMenuItem& item, int width, HWND wnd, int height) {
  TMenuItem* first = FirstItemOf(item);
  if (!first || !FOwner) return;
  bool lineVisible = false;
  if (!IsDesigningManager()) {
    const std::optional<bool> asked = AskExtraLineData(*first);
    if (!asked) return;
    lineVisible = *asked;
  }

  Owned<TBitmap> bitmap = CreateBitmap24(width, height);
  const TRect whole(0, 0, width, height);
  IconColumnWidth = FMargin + GlyphSize(*first).cx + FSpacing;
  TsSkinManager& manager = *FOwner;
  const int section = manager.FindSection(L"MAINMENU");
  if (manager.SectionIndexValid(section)) {
    TacParentCache keyed = EmptyParentCache;
    keyed.FillColor = KeyColor;
    PaintSectionBackground(section, L"MAINMENU", keyed, 0, whole, {}, *bitmap, &manager, -1, -1);
    const int skinBorder = GetSkinBorderWidth();
    TacMenuInfo probe{.LineVisible = lineVisible};
    const int extraWidth = ActiveExtraLineWidth(probe);

    const std::wstring& icoLine = manager.GetMenuSupport().GetIcoLineSkin();
    const int icoSection = icoLine.empty() ? -1 : manager.FindSection(icoLine);
    const int columnHeight = height - 2 * skinBorder;
    if (manager.SectionIndexValid(icoSection) && IconColumnWidth > 0 && columnHeight > 0) {
      Owned<TBitmap> column = CreateBitmap24(IconColumnWidth, columnHeight);
      const TPoint at(extraWidth + skinBorder, skinBorder);
      PaintSection(icoSection, icoLine, MakeParentCache(bitmap.get(), at.X, at.Y), -1, -1, &manager,
                   *column, {}, {0, 0, IconColumnWidth, columnHeight}, 0, true);
      ::BitBlt(bitmap->GetCanvas().GetBareHandle(), at.X, at.Y, IconColumnWidth, columnHeight,
               column->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
    }

    const int border = manager.FindImage(section, L"MAINMENU", L"BORDERSMASK");
    const bool hasBorder = manager.ImageIndexValid(border);
    if (hasBorder) {
      PaintNineGrid(*bitmap, whole, {.UseCache = true}, 0, manager.GetImages()[border],
                    MakeParentCache(bitmap.get(), 0, 0));
    }
    if (manager.GetMenuSupport().GetUseExtraLine() && lineVisible) {
      PaintExtraLine(*bitmap, height, *first);
    }
    ExtraLine().Glyph.reset();

    FRegionRects.clear();
    if (hasBorder) {
      const TsMaskData& image = manager.GetImages()[border];
      MaskCornerRects(FRegionRects, width, image, false, 0);
      MaskCornerRects(FRegionRects, width, image, true, height - image.WB);
    }
    if (wnd) {
      // Shaping the window handles what waits, whose handler may free the menu.
      const KeepAlive menuAlive(first);
      PrepareMenuWindow(wnd, bitmap.get());
      if (menuAlive.IsFreed()) return;
    }
  }
  TacMenuInfo info{
      .FirstItem = first, .Bitmap = bitmap.get(), .Wnd = wnd, .LineVisible = lineVisible};
  Registry().push_back({info, std::move(bitmap)});
}

void TsSkinableMenus::PaintExtraLine(TBitmap& background, int height, TMenuItem& firstItem) {
  TsSkinManager& manager = *FOwner;
  ExtraLineValues& values = ExtraLine();
  const int section = manager.FindSection(values.Section);
  const int skinBorder = GetSkinBorderWidth();
  const int lineWidth = manager.GetMenuSupport().GetExtraLineWidth();
  const int lineHeight = height - 2 * skinBorder;
  if (!manager.SectionIndexValid(section) || lineWidth <= 0 || lineHeight <= 0) return;
  Owned<TBitmap> line = CreateBitmap24(lineWidth, lineHeight);
  PaintSection(section, values.Section, MakeParentCache(&background, skinBorder, skinBorder), -1,
               -1, &manager, *line, {}, {0, 0, lineWidth, lineHeight}, 0, true);
  TCanvas& canvas = line->GetCanvas();
  int bottom = kExtraLineBottomGap;
  if (values.Glyph && !values.Glyph->IsEmpty()) {
    canvas.Draw((lineWidth - values.Glyph->GetWidth()) / 2,
                lineHeight - values.Glyph->GetHeight() - kExtraLineBottomGap, values.Glyph.get());
    bottom = values.Glyph->GetHeight() + kExtraLineGlyphGap;
  }
  if (!values.Caption.empty()) {
    const TFont& font = manager.GetMenuSupport().GetExtraLineFont();
    canvas.GetFont().Assign(&font);
    if (TCustomForm* form = OwnerForm(firstItem.GetParentMenu())) {
      canvas.GetFont().SetCharset(form->GetFont().GetCharset());
    }
    LOGFONTW description{};
    description.lfHeight = font.GetSize();
    description.lfEscapement = kUpwardsEscapement;
    description.lfOrientation = kUpwardsEscapement;
    description.lfWeight = kNormalWeight;
    const TFontStyles style = font.GetStyle();
    description.lfItalic = style.Contains(fsItalic);
    description.lfUnderline = style.Contains(fsUnderline);
    description.lfStrikeOut = style.Contains(fsStrikeOut);
    description.lfCharSet = canvas.GetFont().GetCharset();
    const std::wstring name = font.GetName();
    name.copy(description.lfFaceName, LF_FACESIZE - 1);
    canvas.GetFont().SetHandle(::CreateFontIndirectW(&description));
    canvas.GetFont().SetColor(ToColor(manager.GetSections()[section].FontColor[0]));
    canvas.GetBrush().SetStyle(bsClear);
    const int textHeight = canvas.TextHeight(values.Caption);
    TextInRect(canvas, {0, 0, lineWidth, lineHeight}, (lineWidth - textHeight) / 2,
               lineHeight - bottom, values.Caption);
  }
  ::BitBlt(background.GetCanvas().GetBareHandle(), skinBorder, skinBorder, lineWidth, lineHeight,
           line->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

void TsSkinableMenus::PrepareMenuWindow(HWND wnd, const TBitmap* bitmap) {
  if (FBorderDrawing || !wnd) return;
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(wnd, GWLP_WNDPROC)) != &MenuWindowProc) {
    const LONG_PTR previous =
        ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MenuWindowProc));
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, previous);
  }
  if (bitmap && SendSkinCommand(wnd, SKC_SET_UPDATING) == 0) {
    SendSkinCommand(wnd, SKC_MARK_PAINTED);
    FBorderDrawing = true;
    HRGN region = ::CreateRectRgn(0, 0, bitmap->GetWidth(), bitmap->GetHeight());
    const std::vector<TRect> cut =
        FRegionRects.empty() ? std::vector<TRect>{TRect(0, 0, 1, 1)} : FRegionRects;
    for (const TRect& rect : cut) {
      HRGN piece = ::CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
      ::CombineRgn(region, region, piece, RGN_DIFF);
      ::DeleteObject(piece);
    }
    // The window owns the region from here on.
    if (!::SetWindowRgn(wnd, region, TRUE)) ::DeleteObject(region);
    // A handler of what waits may free the form, and with it the manager that owns this painter.
    const KeepAlive alive(this);
    try {
      Application().ProcessMessages();
    } catch (...) {
      FBorderDrawing = false;
      throw;
    }
    if (alive.IsFreed()) return;
  }
  FBorderDrawing = false;
}

void TsSkinableMenus::PaintPopupBorder(TMenuItem& item, HWND popup, const TacMenuInfo& info,
                                       const TRect& rect, TPoint clientOffset) {
  if (!popup) {
    const HWND application = Application().GetHandle();
    if (application && !MessageWaiting(application, kBorderItemPopup) &&
        !MessageWaiting(application, kBorderPopupWindow)) {
      ::PostMessageW(application, kBorderItemPopup, 0, reinterpret_cast<LPARAM>(&item));
    }
    return;
  }
  const TBitmap* background = info.Bitmap;
  if (!background) return;
  const TMenuItem* parent = item.GetParent();
  std::vector<const TMenuItem*> shown;
  for (const TMenuItem* child : parent->GetItems()) {
    if (child->GetVisible()) shown.push_back(child);
  }
  const WindowDC dc(popup);
  const HDC source = background->GetCanvas().GetBareHandle();
  const int width = background->GetWidth();
  const int height = background->GetHeight();
  const int border = FBorderWidth;
  if (!shown.empty() && shown.front() == &item) {
    ::BitBlt(dc, 0, 0, width, border, source, 0, 0, SRCCOPY);
  }
  if (!shown.empty() && shown.back() == &item) {
    ::BitBlt(dc, 0, height - border, width, border, source, 0, height - border, SRCCOPY);
  }
  bool firstColumn = true;
  for (const TMenuItem* child : parent->GetItems()) {
    if (child->GetBreak() != mbNone) firstColumn = false;
    if (child == &item) break;
  }
  const int top = clientOffset.Y + rect.Top;
  const int left =
      (firstColumn ? ActiveExtraLineWidth(info) : 0) + MaxOf(GetSkinBorderWidth(), border);
  ::BitBlt(dc, 0, top, left, rect.Height(), source, 0, top, SRCCOPY);
  ::BitBlt(dc, width - border, top, border, rect.Height(), source, width - border, top, SRCCOPY);
}

int TsSkinableMenus::GetSkinBorderWidth() {
  if (FSkinBorderWidth >= 0) return FSkinBorderWidth;
  const int image = FOwner ? FOwner->FindImageByName(L"MAINMENU", L"BORDERSMASK") : -1;
  if (!FOwner || !FOwner->ImageIndexValid(image)) {
    FSkinBorderWidth = 0;
  } else {
    const int width = FOwner->GetImages()[image].BorderWidth;
    FSkinBorderWidth = width > 0 ? width : kDefaultBorderWidth;
  }
  return FSkinBorderWidth;
}

bool TsSkinableMenus::MDIChildMaximized() {
  if (!MDIParentProvider) return false;
  const TCustomForm* form = MDIParentProvider->GetForm();
  if (!form || form->GetFormStyle() != fsMDIForm) return false;
  const TCustomForm* child = form->GetActiveMDIChild();
  return child && child->GetWindowState() == wsMaximized;
}

void StopSkinableMenus() {
  TsSkinableMenus::ClearMenuInfos();
  ExtraLine().Caption.clear();
  ExtraLine().Section.clear();
  ExtraLine().Glyph.reset();
}

}  // namespace trovana::skin
