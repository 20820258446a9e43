// The provider paints the form's whole frame into the cache of its skin state and copies it to the
// window: the border, the title bar with icon, caption and buttons; also the client background
// and the window region cut from the border image's corners.
#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/provider/desktop_composition.h"
#include "trovana/skin/manager/provider/mdi_form.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr UINT kCaptionFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr int kCaptionGap = 4;
constexpr int kCaptionRightGap = 6;
constexpr int kFramelessStrip = 3;
constexpr WPARAM kFramedByOtherCodeProbe = 0x41A2;
constexpr UINT kFramedByOtherCode = 0xBC4D;
constexpr std::wstring_view kDefaultTitleSection = L"FORMTITLE";

void Copy(HDC target, const TBitmap& cache, const TRect& rect) {
  ::BitBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(),
           cache.GetCanvas().GetBareHandle(), rect.Left, rect.Top, SRCCOPY);
}

}  // namespace

std::wstring TsSkinProvider::TitleSection() const {
  return IfThenStr(FTitleSkin.empty(), kDefaultTitleSection, FTitleSkin);
}

int TsSkinProvider::TopAreaHeight() const {
  if (!FForm) return 0;
  const int outer = FForm->GetHeight() - FForm->GetClientHeight();
  int height =
      SystemCaptionHeight() > 0 ? outer - FrameThicknessY() - FForm->GetBorderWidth() : outer;
  height = MaxOf(height, 0);
  if (FormWindow() && ::IsIconic(FormWindow())) height += FrameThicknessY();
  return height - SkinnedBarsSize().cy;
}

bool TsSkinProvider::BorderImageSingle() const {
  const TsSkinManager* manager = Manager();
  if (!manager || !manager->ImageIndexValid(FSkinData->BorderIndex)) return true;
  return manager->GetImages()[FSkinData->BorderIndex].ImageCount <= 1;
}

void TsSkinProvider::RenderFrame() {
  if (!FForm || FForm->GetControlState().Contains(csCreating)) return;
  if (!FSkinData->GetCacheBmp()) {
    FSkinData->InitCacheBmp();
    FSkinData->UpdatePaintState(false);
    if (!skin::IsLoading(*FForm)) {
      TMessage message{
          .Msg = SkinCommandMessage, .WParam = MakeSkinCommand(SKC_CACHE_STATE), .LParam = 1};
      BroadcastToControls(*FForm, message);
    }
  }
  // The maximized child is still being shown; its own paint brings the MDI form's.
  if (const TCustomForm* child = MaximizedActiveChild();
      child && child->GetFormState().Contains(fsShowing) && !FFirstPaint) {
    return;
  }
  TBitmap& cache = *FSkinData->GetCacheBmp();
  const bool iconic = FormWindow() && ::IsIconic(FormWindow());
  const int top = FrameThicknessY() + SystemCaptionHeight();
  const TRect whole(0, 0, OuterWidth(), iconic ? top + 1 : FForm->GetHeight());
  if (FSkinData->BGChanged) {
    if (!FFirstPaint && BorderImageSingle() && FTitlePicture &&
        FTitlePicture->GetWidth() == OuterWidth() && cache.GetHeight() == FForm->GetHeight() &&
        SystemCaptionHeight() > 0 && Manager()) {
      // Only the title changed: it is painted again over the saved frame without it.
      ::BitBlt(cache.GetCanvas().GetBareHandle(), 0, 0, FTitlePicture->GetWidth(),
               FTitlePicture->GetHeight(), FTitlePicture->GetCanvas().GetBareHandle(), 0, 0,
               SRCCOPY);
      RenderTitleOnly({0, 0, FTitlePicture->GetWidth(), FTitlePicture->GetHeight()});
    } else {
      RenderWholeFrame(cache, whole, top, iconic);
    }
    FFramePainted = true;
    FSkinData->BGChanged = false;
  }
  FSkinData->SetUpdating(false);
}

void TsSkinProvider::RenderWholeFrame(TBitmap& cache, const TRect& whole, int top, bool iconic) {
  FRegionChanged = true;
  cache.SetSize(OuterWidth(), FForm->GetHeight());
  TsSkinManager* manager = Manager();
  if (manager && FSkinData->GetSection()) {
    const int state = FFormActive ? 1 : 0;
    if (FSkinData->PaintState & kPlainBackground) {
      FillRectOnDC(
          cache.GetCanvas().GetBareHandle(),
          {0, 0, cache.GetWidth(), SystemCaptionHeight() + EdgeWidth() + MenuLineHeight() + 1},
          ClientColor());
      TRect client = whole;
      PaintControlBorder(cache.GetCanvas().GetBareHandle(), whole, EdgeWidth(), client, state,
                         *FSkinData);
    } else if (HasFrame()) {
      PaintControlSection(*FSkinData, EmptyParentCache, {.PaintCenter = true}, cache, {}, whole,
                          state);
    } else {
      PaintSectionBackground(FSkinData->SkinIndex, FSkinData->GetSkinSection(), EmptyParentCache,
                             state, whole, {}, cache, manager, FSkinData->Texture,
                             FSkinData->HotTexture);
    }
    if (GripShown() && FSkinData->DependsOnParent()) DrawGrip(cache.GetCanvas().GetBareHandle());
    if (BorderImageSingle() && !(FTitlePicture && FTitlePicture->GetWidth() == OuterWidth())) {
      SaveTitlePicture();
    }
    if (SystemCaptionHeight() > 0) PaintTitle(iconic ? top + 1 : top);
    if (!iconic) PaintMenuLine(cache, top);
    if (SystemCaptionHeight() > 0) {
      SaveButtonsBackground();
      LayOutTitleButtons();
      DrawCaption(cache);
    }
    if (IsMDIForm() && FMDIForm) PaintMDIArea(cache);
  }
  FFirstPaint = false;
  if (FForm->OnPaint && FSkinData->DependsOnParent()) {
    TCanvas& canvas = FForm->GetCanvas();
    const HDC dc = cache.GetCanvas().GetBareHandle();
    ScopedDCState saved(dc);
    ::OffsetViewportOrgEx(dc, ClientShiftX(), ClientShiftY(), nullptr);
    ScopedCanvasHandle pointed(canvas, dc);
    CanvasLock lock(canvas);
    FForm->OnPaint(FForm);
  }
}

void TsSkinProvider::RenderTitleOnly(const TRect& target) {
  TsSkinManager& manager = *Manager();
  TBitmap& cache = *FSkinData->GetCacheBmp();
  const std::wstring title = TitleSection();
  const int state = FFormActive ? 1 : 0;
  PaintSection(manager.FindSection(title), title, MakeParentCache(FTitlePicture.get(), 0, 0), -1,
               -1, &manager, cache, {}, {0, 0, target.Right, target.Bottom}, state, true);
  DrawFormIcon(cache);
  PaintTitleBar(cache, target.Right, target.Bottom);
  SaveButtonsBackground(false);
  LayOutTitleButtons();
  DrawCaption(cache, target.Top, target.Right);
}

void TsSkinProvider::SaveTitlePicture() {
  const TBitmap* cache = FSkinData->GetCacheBmp();
  if (!cache) return;
  FTitlePicture = CreateBitmap24(cache->GetWidth(), SystemCaptionHeight() + FrameThicknessY());
  ::BitBlt(FTitlePicture->GetCanvas().GetBareHandle(), 0, 0, FTitlePicture->GetWidth(),
           FTitlePicture->GetHeight(), cache->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

// The skin's "MDIAREA" section where the MDI form's client window lies.
void TsSkinProvider::PaintMDIArea(TBitmap& cache) {
  TsSkinManager* manager = Manager();
  const int section = manager->FindSection(L"MDIAREA");
  if (section < 0) return;
  const int edge = EdgeWidth();
  const TRect area(AlignedSize(*FForm, alLeft, false) + edge,
                   2 * FrameThicknessY() + SystemCaptionHeight() + MenuLineHeight() +
                       FForm->GetBorderWidth() - 2,
                   FForm->GetWidth() - edge - AlignedSize(*FForm, alRight, false),
                   FForm->GetHeight() - edge - AlignedSize(*FForm, alBottom, false));
  if (area.IsEmpty()) return;
  PaintSectionToDC(section, L"MDIAREA", MakeParentCache(&cache, area.Left, area.Top), manager,
                   cache.GetCanvas().GetBareHandle(), {}, area, 0, true);
}

void TsSkinProvider::PaintTitle(int bottom) {
  TsSkinManager& manager = *Manager();
  TBitmap& cache = *FSkinData->GetCacheBmp();
  const std::wstring title = TitleSection();
  const int section = manager.FindSection(title);
  const int state = FFormActive ? 1 : 0;
  // The title lies at the top of the cache, over what the form's section painted there.
  PaintSection(section, title, MakeParentCache(&cache, 0, 0), -1, -1, &manager, cache, {},
               {0, 0, OuterWidth(), bottom}, state, true);
  DrawFormIcon(cache);
  PaintTitleBar(cache, cache.GetWidth(), FrameThicknessY() + SystemCaptionHeight());
}

// The "TITLEBAR" strip under the title buttons, ending at `right`.
void TsSkinProvider::PaintTitleBar(TBitmap& cache, int right, int bottom) {
  if (SystemButtonCount() == 0) return;
  TsSkinManager& manager = *Manager();
  const int bar = manager.FindImage(FSkinData->SkinIndex, FSkinData->GetSkinSection(), L"TITLEBAR");
  if (!manager.ImageIndexValid(bar)) return;
  const TsMaskData& image = manager.GetImages()[bar];
  const int ends = image.Bitmap ? 2 * (image.Bitmap->GetWidth() / 9)
                                : 2 * (image.MR.Width() / MaxOf(image.ImageCount * 3, 1));
  const int strip = ButtonsAreaWidth() + ends;
  PaintNineGrid(cache, {OuterWidth() - strip, 0, right, bottom},
                {.PaintCenter = true, .UseCache = true}, FFormActive ? 1 : 0, image,
                MakeParentCache(&cache, 0, 0));
}

int TsSkinProvider::MenuLineHeight() const {
  const HWND window = FormWindow();
  if (!window || !::GetMenu(window) || FForm->GetBorderStyle() == bsDialog ||
      FForm->GetFormStyle() == fsMDIChild) {
    return 0;
  }
  MENUBARINFO bar{.cbSize = sizeof(MENUBARINFO)};
  if (!::GetMenuBarInfo(window, OBJID_MENU, 0, &bar)) return 0;
  return bar.rcBar.bottom - bar.rcBar.top;
}

int TsSkinProvider::MenuRowHeight() const {
  return FForm && FForm->GetMenu() ? ::GetSystemMetrics(SM_CYMENU) - 1 : 0;
}

// The menu line's section, kept without its items; the menu painter draws the items that it has
// hooked over it, at the system's item rectangles. Items that it has not hooked show their
// captions in the section's text colours. The system still tracks and opens the menus.
void TsSkinProvider::PaintMenuLine(TBitmap& cache, int top) {
  const int height = MenuLineHeight();
  if (height <= 0) return;
  TsSkinManager& manager = *Manager();
  const std::wstring name =
      manager.FindSection(FMenuLineSkin) >= 0 ? FMenuLineSkin : std::wstring(L"MENULINE");
  const int section = manager.FindSection(name);
  const TRect line(0, top, OuterWidth(), top + height);
  PaintSection(section, name, MakeParentCache(&cache, 0, 0), -1, -1, &manager, cache, {}, line, 0,
               true);
  FMenuLineBitmap->SetSize(OuterWidth(), height);
  ::BitBlt(FMenuLineBitmap->GetCanvas().GetBareHandle(), 0, 0, OuterWidth(), height,
           cache.GetCanvas().GetBareHandle(), 0, top, SRCCOPY);
  DrawChildIcon(cache, top);
  const HWND window = FormWindow();
  const HMENU menu = ::GetMenu(window);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  TCanvas& canvas = cache.GetCanvas();
  const TMainMenu* mainMenu = FForm->GetMenu();
  const TCustomForm* activeChild = IsMDIForm() ? FForm->GetActiveMDIChild() : nullptr;
  const TMainMenu* childMenu = activeChild ? activeChild->GetMenu() : nullptr;
  const TsSkinableMenus& painter = manager.GetSkinableMenus();
  // The state the system gives items of a bar that is not being tracked.
  const TOwnerDrawState resting = TOwnerDrawState::FromBits(0x500);
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    RECT item{};
    if (!::GetMenuItemRect(window, menu, i, &item)) continue;
    const TRect area = TRect(item).Moved(-frame.left, -frame.top);
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_ID};
    ::GetMenuItemInfoW(menu, i, TRUE, &info);
    TMenuItem* menuItem = mainMenu ? mainMenu->FindItemByCommand(info.wID) : nullptr;
    // Items merged from the active MDI child belong to the child's menu.
    if (!menuItem && childMenu) menuItem = childMenu->FindItemByCommand(info.wID);
    if (menuItem && painter.IsLineHooked(*menuItem)) {
      if (!menuItem->GetVisible()) continue;
      const CanvasLock lock(canvas);
      menuItem->OnAdvancedDrawItem(menuItem, canvas, area, resting);
      continue;
    }
    NONCLIENTMETRICSW metrics{.cbSize = sizeof(NONCLIENTMETRICSW)};
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    canvas.GetFont().SetName(metrics.lfMenuFont.lfFaceName);
    canvas.GetFont().SetHeight(metrics.lfMenuFont.lfHeight);
    canvas.GetFont().SetStyle({});
    const int length = ::GetMenuStringW(menu, i, nullptr, 0, MF_BYPOSITION);
    std::wstring text(static_cast<size_t>(MaxOf(length, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(MaxOf(
        ::GetMenuStringW(menu, i, text.data(), static_cast<int>(text.size()), MF_BYPOSITION), 0)));
    const bool enabled = !(::GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
    DrawSectionText(canvas, text, enabled, &manager, false, section,
                    DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_HIDEPREFIX, area);
  }
}

// A maximized MDI child's icon at the start of its MDI form's menu line, where the system keeps
// that child's system menu.
void TsSkinProvider::DrawChildIcon(TBitmap& cache, int top) {
  const TCustomForm* child = MDIParentProvider == this ? MaximizedActiveChild() : nullptr;
  if (!child) return;
  // The system puts the child's system menu there only for a child that has the style for it.
  MENUITEMINFOW first{.cbSize = sizeof first, .fMask = MIIM_FTYPE | MIIM_BITMAP};
  if (!::GetMenuItemInfoW(::GetMenu(FormWindow()), 0, TRUE, &first) ||
      !((first.fType & MFT_BITMAP) || first.hbmpItem)) {
    return;
  }
  const int size = MenuRowHeight() - 2;
  HICON icon = child->GetIcon().GetHandle();
  if (!icon && AppSmallIcon && !AppSmallIcon->IsEmpty()) icon = AppSmallIcon->GetHandle();
  if (!icon) icon = ::LoadIconW(nullptr, IDI_APPLICATION);
  ::DrawIconEx(cache.GetCanvas().GetBareHandle(), FrameThicknessX() + 1, top + 1, icon, size, size,
               0, nullptr, DI_NORMAL);
}

void TsSkinProvider::DrawFormIcon(TBitmap& cache) {
  if (!IconShown()) return;
  const TRect rect = IconRect();
  const HDC dc = cache.GetCanvas().GetBareHandle();
  if (TBitmap& glyph = FTitleIcon->GetGlyph(); !glyph.IsEmpty()) {
    glyph.SetTransparentColor(ToColor(0xFF00FF));
    glyph.SetTransparent(true);
    if (glyph.GetPixelFormat() == pf32bit) {
      DrawMaskedPicture(TRect::FromBounds(rect.TopLeft(), glyph.GetSize()),
                        {0, 0, glyph.GetWidth(), glyph.GetHeight()}, cache, false, EmptyParentCache,
                        glyph);
      return;
    }
    const int fallback = TitleIconSize(TopAreaHeight() - 2);
    const int width = FTitleIcon->GetWidth() ? FTitleIcon->GetWidth() : fallback;
    const int height = FTitleIcon->GetHeight() ? FTitleIcon->GetHeight() : fallback;
    cache.GetCanvas().StretchDraw(TRect::FromBounds(rect.TopLeft(), {width, height}), &glyph);
    return;
  }
  HICON icon = FForm->GetIcon().GetHandle();
  if (!icon && !Application().GetIcon().IsEmpty()) icon = Application().GetIcon().GetHandle();
  if (icon) {
    ::DrawIconEx(dc, rect.Left, rect.Top, icon, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
    return;
  }
  // The program file's own icon, in the size of the title bar.
  const int size = SystemCaptionHeight() - rect.Top;
  const TIcon* own = size > 16 && AppLargeIcon ? AppLargeIcon.get() : AppSmallIcon.get();
  if (own && !own->IsEmpty()) {
    ::DrawIconEx(dc, rect.Left, rect.Top, own->GetHandle(), size, size, 0, nullptr, DI_NORMAL);
    return;
  }
  ::DrawIconEx(dc, rect.Left, rect.Top, ::LoadIconW(nullptr, IDI_APPLICATION), rect.Width(),
               rect.Height(), 0, nullptr, DI_NORMAL);
}

void TsSkinProvider::DrawCaption(TBitmap& cache, int top, int right) {
  const std::wstring caption = FForm->GetCaption();
  if (caption.empty()) return;
  TCanvas& canvas = cache.GetCanvas();
  canvas.GetFont().Assign(&FForm->GetFont());
  TFontStyles style = canvas.GetFont().GetStyle();
  style.Include(fsBold);
  canvas.GetFont().SetStyle(style);
  canvas.GetFont().SetHeight(CaptionFontHeight());
  const TsSkinManager* manager = Manager();
  TRect rect(IconShown() ? IconRect().Width() : 0, FrameThicknessY() + top, 0,
             SystemCaptionHeight());
  rect.Left += FrameThicknessX() + manager->GetSkinData().BILeft + kCaptionGap;
  rect.Right = (right < 0 ? OuterWidth() : right) - ButtonsAreaWidth() - kCaptionRightGap;
  // The caption band reaches from the frame to the foot of the title bar.
  rect.Bottom = FrameThicknessY() + top + SystemCaptionHeight();
  if (rect.IsEmpty()) return;
  const int textHeight = canvas.TextHeight(caption);
  const int spare = (rect.Height() - textHeight) / 2;
  rect.Top += spare;
  rect.Bottom = rect.Top + textHeight;
  WriteSectionText(canvas, caption, FForm->GetEnabled(), Manager(), FFormActive,
                   Manager()->FindSection(TitleSection()),
                   TextFlags(*FForm, FCaptionAlignment) | kCaptionFlags, rect);
}

void TsSkinProvider::CopyFrameToWindow(HDC dc) {
  if (FSkinData->BGChanged || !FSkinData->DependsOnParent()) {
    RenderFrame();
    FSkinData->BGChanged = false;
    FSkinData->SetUpdating(false);
  }
  const TBitmap* cache = FSkinData->GetCacheBmp();
  if (!cache || cache->IsEmpty()) return;
  const bool iconic = ::IsIconic(FormWindow());
  const int border = FForm->GetBorderWidth();
  const int sideX = FrameThicknessX() + border;
  const int sideY = FrameThicknessY() + border;
  const int width = FForm->GetWidth();
  const int height = cache->GetHeight();
  const int y0 = FrameThicknessY() + SystemCaptionHeight() + (iconic ? 1 : 0) + border;
  Copy(dc, *cache, {0, 0, width, TopAreaHeight()});
  Copy(dc, *cache, {0, y0, sideX, height});
  Copy(dc, *cache, {sideX, height - sideY, width, height});
  Copy(dc, *cache, {width - sideX, y0, width, height});
}

void TsSkinProvider::PaintNonClient() {
  const HWND window = FormWindow();
  if (!window || OpenMaximized) return;
  if (FResizeMode == rmBorder && CompositionEnabled()) FResizeMode = rmStandard;
  if (HiddenBehindMaximizedChild()) return;
  if (!FMenuRebuilt && RebuildMainMenu()) FMenuRebuilt = true;
  const bool iconic = ::IsIconic(window);
  const bool thick = ::GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME;
  if (!FSizing && FRegionChanged && (HasFrame() || thick || iconic)) {
    BuildRegionRects();
    FRegionChanged = false;
    const bool showing = FForm->GetFormState().Contains(fsShowing);
    if (!showing || FForm->GetPosition() == poDefault || ::IsZoomed(window)) {
      // The new region brings the next paint of the frame.
      ApplyWindowRegion(true);
      return;
    }
    ApplyWindowRegion(false);
  }
  FSkinData->SetUpdating(false);
  {
    const WindowDC dc(window);
    const ScopedDCState saved(dc);
    PaintFrameOn(dc);
  }
  FSizing = false;
}

// A frameless form that the system lets size has only a thin edge of the picture around it.
void TsSkinProvider::PaintFrameOn(HDC dc) {
  const HWND window = FormWindow();
  const bool thick = ::GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME;
  if (HasFrame() || !thick || ::IsIconic(window)) return CopyFrameToWindow(dc);
  if (FSkinData->BGChanged) RenderFrame();
  const TBitmap* cache = FSkinData->GetCacheBmp();
  if (!cache || cache->IsEmpty()) return;
  const int strip = FForm->GetBorderWidth() + kFramelessStrip;
  const int width = FForm->GetWidth();
  const int height = FForm->GetHeight();
  Copy(dc, *cache, {0, 0, width, strip});
  Copy(dc, *cache, {0, strip, strip, height});
  Copy(dc, *cache, {strip, height - strip, width, height});
  Copy(dc, *cache, {width - strip, strip, width, height - strip});
}

void TsSkinProvider::PaintNonClientNow() {
  if (FormAnimating) return;
  TsSkinProvider* owner = this;
  if (IsMDIChild() && ::IsZoomed(FormWindow()) && MDIParentProvider) owner = MDIParentProvider;
  const HWND window = owner->FormWindow();
  if (!window) return;
  owner->FSkinData->BGChanged = true;
  owner->CopyFrameToWindow(WindowDC(window));
}

void TsSkinProvider::PaintPrinted(HDC dc) {
  if (!dc || !FForm->GetVisible() || skin::IsLoading(*this) || skin::IsDestroying(*FForm) ||
      FForm->GetControlState().Contains(csCreating) || HiddenBehindMaximizedChild()) {
    return;
  }
  if (!FMenuRebuilt && RebuildMainMenu()) FMenuRebuilt = true;
  FSkinData->SetUpdating(false);
  {
    ScopedDCState saved(dc);
    PaintFrameOn(dc);
  }
  ScopedDCState saved(dc);
  ::OffsetViewportOrgEx(dc, ClientShiftX(), ClientShiftY(), nullptr);
  ::IntersectClipRect(dc, 0, 0, FForm->GetClientWidth(), FForm->GetClientHeight());
  if (FSkinData->PaintState & kPlainBackground) {
    {
      ScopedDCState inner(dc);
      ExcludeGraphicControls(dc, *FForm, 0, 0);
      PaintClientArea(dc);
    }
    if (!IsMDIForm()) PaintGraphicControls(dc, *FForm, {});
  } else {
    PaintClientArea(dc);
  }
  if (IsMDIForm() && FForm->GetClientHandle()) {
    ::SendMessageW(FForm->GetClientHandle(), WM_PRINT, reinterpret_cast<WPARAM>(dc),
                   PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN);
  }
  if (FForm->OnPaint) {
    ScopedCanvasHandle pointed(FForm->GetCanvas(), dc);
    FForm->OnPaint(FForm);
  }
}

void TsSkinProvider::PaintClientArea(HDC dc) {
  if (FSkinData->PaintState & kPlainBackground) {
    FillRectOnDC(dc, FForm->GetClientRect(), ClientColor());
    return;
  }
  if (FSkinData->GraphControl) return PaintLoneControl(dc, *FSkinData->GraphControl);
  if (!FSkinData->GetCacheLocked()) RenderFrame();
  if (FForm->GetFormStyle() != fsMDIForm && FSkinData->GetCacheBmp()) {
    const int left = FrameThicknessX() + FForm->GetBorderWidth();
    PaintCacheExcludingControls(*FForm, *FSkinData, {left, ClientShiftY(), 0, 0},
                                {0, 0, FForm->GetWidth(), FForm->GetHeight()}, dc, false);
    PaintGraphicControls(dc, *FForm, {});
  }
  RepaintChildControls(*FForm);
  TMessage repaint{.Msg = SkinCommandMessage, .WParam = MakeSkinCommand(SKC_REPAINT)};
  PassToAdapter(repaint);
}

// Only the non-windowed child that asked for it, over the form's picture at its place.
void TsSkinProvider::PaintLoneControl(HDC dc, TControl& control) {
  bool ours = false;
  for (int i = 0; i < FForm->GetControlCount(); ++i)
    ours = ours || FForm->GetControl(i) == &control;
  if (!ours) return;
  const TRect bounds = control.GetBoundsRect();
  const TControlState state = control.GetControlState();
  TControlState painting = state;
  if (FForm->GetControlState().Contains(csPaintCopy)) painting.Include(csPaintCopy);
  control.SetControlState(painting);
  {
    ScopedDCState saved(dc);
    ::OffsetViewportOrgEx(dc, bounds.Left, bounds.Top, nullptr);
    ::IntersectClipRect(dc, 0, 0, bounds.Width(), bounds.Height());
    if (control.GetControlStyle().Contains(csOpaque)) {
      control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    } else if (const TBitmap* cache = FSkinData->GetCacheBmp()) {
      Owned<TBitmap> picture = CreateBitmap24(bounds.Width(), bounds.Height());
      const HDC pictureDC = picture->GetCanvas().GetBareHandle();
      ::BitBlt(pictureDC, 0, 0, bounds.Width(), bounds.Height(), cache->GetCanvas().GetBareHandle(),
               bounds.Left + ClientShiftX(), bounds.Top + ClientShiftY(), SRCCOPY);
      control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(pictureDC), 0);
      ::BitBlt(dc, 0, 0, bounds.Width(), bounds.Height(), pictureDC, 0, 0, SRCCOPY);
    }
  }
  control.SetControlState(state);
}

void TsSkinProvider::PaintClientOnErase(HDC given) {
  FSkinData->SetUpdating(false);
  if (FAnimating || skin::IsDestroying(*FForm) ||
      (HiddenBehindMaximizedChild() && !OpenMaximized)) {
    return;
  }
  const HWND window = FormWindow();
  const GivenOrClientDC dc(given, window);
  {
    ScopedDCState saved(dc);
    ExcludeGraphicControls(dc, *FForm, 0, 0);
    PaintClientArea(dc);
  }
  if (GripShown()) {
    ScopedDCState saved(dc);
    ::OffsetViewportOrgEx(dc, -ClientShiftX(), -ClientShiftY(), nullptr);
    DrawGrip(dc);
  }
  PaintGraphicControls(dc, *FForm, {});
}

bool TsSkinProvider::GripShown() const {
  return FGripMode == gmRightBottom && FForm && !(FormWindow() && ::IsZoomed(FormWindow()));
}

int TsSkinProvider::GripImage() const {
  const TsSkinManager* manager = Manager();
  if (!manager) return -1;
  return manager->FindImage(manager->FindSection(L"GLOBALINFO"), L"GLOBALINFO", L"GRIPIMAGE");
}

TSize TsSkinProvider::GripSize() const {
  const TsSkinManager* manager = Manager();
  const int index = GripImage();
  if (!manager || !manager->ImageIndexValid(index)) return {};
  const TsMaskData& image = manager->GetImages()[index];
  const TSize whole = image.Bitmap ? image.Bitmap->GetSize() : image.MR.Size();
  return {whole.cx / MaxOf(image.ImageCount, 1), whole.cy / MaxOf(image.MaskType + 1, 1)};
}

TPoint TsSkinProvider::GripPosition() const {
  const TSize size = GripSize();
  return {OuterWidth() - size.cx - FrameThicknessX(),
          FForm->GetHeight() - size.cy - FrameThicknessY()};
}

// The grip over the form's own background at its place, in the window's coordinates of `dc`.
void TsSkinProvider::DrawGrip(HDC dc) {
  TsSkinManager* manager = Manager();
  const int index = GripImage();
  const TSize size = GripSize();
  TBitmap* cache = FSkinData->GetCacheBmp();
  if (!manager || !manager->ImageIndexValid(index) || size.cx <= 0 || size.cy <= 0 || !cache) {
    return;
  }
  const TPoint at = GripPosition();
  Owned<TBitmap> work = CreateBitmap24(size.cx, size.cy);
  const HDC workDC = work->GetCanvas().GetBareHandle();
  TacBackgroundInfo info{.Offset = {at.X - ClientShiftX(), at.Y - ClientShiftY()},
                         .Rect = {0, 0, size.cx, size.cy},
                         .PaintNow = true,
                         .DC = workDC};
  {
    CanvasLock lock(cache->GetCanvas());
    GetParentBackground(info, *FForm, true);
  }
  if (info.Kind == TacBackgroundKind::kColor) {
    const HDC cacheDC = cache->GetCanvas().GetBareHandle();
    const int rightBorder = manager->BorderWidthRight(FSkinData->BorderIndex);
    const int bottomBorder = manager->BorderWidthBottom(FSkinData->BorderIndex);
    const int right = rightBorder - FrameThicknessX();
    const int bottom = bottomBorder - FrameThicknessY();
    if (right > 0 && bottom > 0) {
      ::BitBlt(workDC, size.cx - right, 0, right, size.cy, cacheDC, cache->GetWidth() - rightBorder,
               cache->GetHeight() - FrameThicknessY() - size.cy, SRCCOPY);
    }
    if (bottom > 0) {
      ::BitBlt(workDC, 0, size.cy - bottom, size.cx, bottom, cacheDC,
               cache->GetWidth() - FrameThicknessX() - size.cx, cache->GetHeight() - bottomBorder,
               SRCCOPY);
    }
  }
  PaintStateGlyph(*work, {0, 0}, 0, MakeParentCache(work.get(), 0, 0), manager->GetImages()[index],
                  TacGlyphMode::kNormal);
  ::BitBlt(dc, at.X, at.Y, size.cx, size.cy, workDC, 0, 0, SRCCOPY);
}

void TsSkinProvider::BuildRegionRects() {
  FRegionRects.clear();
  const TsSkinManager* manager = Manager();
  if (!manager) return;
  if (manager->ImageIndexValid(FSkinData->BorderIndex)) {
    const TsMaskData& border = manager->GetImages()[FSkinData->BorderIndex];
    MaskCornerRects(FRegionRects, OuterWidth(), border, false, 0);
    MaskCornerRects(FRegionRects, OuterWidth(), border, true, FForm->GetHeight() - border.WB);
  }
  const std::wstring title = TitleSection();
  const int titleSection = manager->FindSection(title);
  const int titleBorder = manager->FindImage(titleSection, title, L"BORDERSMASK");
  if (manager->ImageIndexValid(titleBorder)) {
    MaskCornerRects(FRegionRects, OuterWidth(), manager->GetImages()[titleBorder], false, 0);
  }
}

HRGN TsSkinProvider::CreateFormRegion() const {
  if (!FForm) return nullptr;
  HRGN region = ::CreateRectRgn(0, 0, OuterWidth(), FForm->GetHeight());
  for (const TRect& rect : FRegionRects) {
    HRGN hole = ::CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
    ::CombineRgn(region, region, hole, RGN_DIFF);
    ::DeleteObject(hole);
  }
  return region;
}

void TsSkinProvider::ApplyWindowRegion(bool redraw) {
  const HWND window = FormWindow();
  if (!window || FNoRegionUpdate || (!HasFrame() && !::IsIconic(window))) return;
  if (!FFramePainted && ::SendMessageW(window, kFramedByOtherCode, kFramedByOtherCodeProbe, 0) ==
                            static_cast<LRESULT>(kFramedByOtherCodeProbe)) {
    return;
  }
  if (FForm->GetParent() && FForm->GetDragKind() == dkDock) {
    ::SetWindowRgn(window, nullptr, FALSE);
    return;
  }
  FSizing = true;
  HRGN region = nullptr;
  if (::IsZoomed(window)) {
    region =
        ::CreateRectRgn(FrameThicknessX(), FrameThicknessY(), FForm->GetWidth() - FrameThicknessX(),
                        FForm->GetHeight() - FrameThicknessY());
  } else {
    region = CreateFormRegion();
  }
  FRegionChanged = true;
  ::SetWindowRgn(window, region, redraw);
  // The guard covers the region change and the paint it brings; a region given without a redraw
  // brings none, and the form must move and size again afterwards.
  FSizing = false;
}

void TsSkinProvider::UpdateRegion() {
  BuildRegionRects();
  ApplyWindowRegion(false);
}

}  // namespace trovana::skin
