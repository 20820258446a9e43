// The title buttons that the provider draws: their images, places and states, the hit test that
// finds them, and the clicks that turn into the system's commands.
#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/provider/title_button_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kDefaultButtonSize = 21;
constexpr int kSmallButtons = 16;
constexpr int kLowerSmallButtons = 2;
constexpr int kBackgroundMargin = 10;
constexpr int kDefaultChildButton = 16;
constexpr int kUserButtonsGap = 8;
constexpr int kMDIMenuDrop = 4;
constexpr WPARAM kMoveByCaption = 0xF012;
constexpr std::wstring_view kGlobalInfo = L"GLOBALINFO";

// Any hit-test code of a title button answered below.
constexpr bool IsButtonCode(WPARAM code) {
  return code == HTMINBUTTON || code == HTMAXBUTTON || code == HTCLOSE || code == HTHELP;
}

}  // namespace

TTitleButtonState* TsSkinProvider::ButtonOf(int code) {
  switch (code) {
    case HTMINBUTTON:
      return &FButtonMin;
    case HTMAXBUTTON:
      return &FButtonMax;
    case HTCLOSE:
      return &FButtonClose;
    case HTHELP:
      return &FButtonHelp;
    case kHitChildClose:
      return &FChildClose;
    case kHitChildRestore:
      return &FChildRestore;
    case kHitChildMin:
      return &FChildMin;
    default:
      break;
  }
  const int index = code - kHitFirstTitleButton;
  if (index >= 0 && index < FTitleButtons->GetCount()) {
    return &FTitleButtons->GetItem(index)->GetButtonState();
  }
  return nullptr;
}

const TTitleButtonState& TsSkinProvider::GetButton(int code) const {
  static const TTitleButtonState kNone{.State = -1};
  const TTitleButtonState* button = const_cast<TsSkinProvider*>(this)->ButtonOf(code);
  return button ? *button : kNone;
}

void TsSkinProvider::LoadTitleButtonImages() {
  const TsSkinManager* manager = Manager();
  if (!manager) return;
  const int global = manager->FindSection(kGlobalInfo);
  if (global < 0) return;
  const auto image = [&](std::wstring_view name) {
    return manager->FindImage(global, kGlobalInfo, name);
  };
  const auto named = [&](bool large, const wchar_t* what) {
    return image(IfThenStr(large, L"BICON", L"SICON") + what);
  };
  const auto load = [&](bool large) {
    FButtonMin = {.ImageIndex = named(large, L"MIN"), .LargeGlyph = large};
    FButtonMax = {.ImageIndex = named(large, L"MAX"), .LargeGlyph = large};
    FButtonClose = {.ImageIndex = named(large, L"CLOSE"), .LargeGlyph = large};
    FButtonHelp = {.ImageIndex = named(large, L"HELP"), .LargeGlyph = large};
    if (!large && FButtonHelp.ImageIndex < 0) FButtonHelp.ImageIndex = image(L"BICONHELP");
  };
  const auto loadChild = [&](bool large) {
    FChildMin = {.ImageIndex = named(large, L"MIN"), .LargeGlyph = large};
    FChildRestore = {.ImageIndex = named(large, L"MAX"), .LargeGlyph = large};
    FChildClose = {.ImageIndex = named(large, L"CLOSE"), .LargeGlyph = large};
  };
  const bool mdiForm = IsMDIForm() && !IsDesigning();
  load(SingleOrSizeable());
  if (FButtonClose.ImageIndex < 0) {
    load(true);
    if (mdiForm) loadChild(true);
  } else if (mdiForm) {
    loadChild(false);
    if (FChildMin.ImageIndex < 0) {
      FChildMin = {.ImageIndex = FButtonMin.ImageIndex, .LargeGlyph = true};
      FChildRestore = {.ImageIndex = FButtonMax.ImageIndex, .LargeGlyph = true};
      FChildClose = {.ImageIndex = FButtonClose.ImageIndex, .LargeGlyph = true};
    }
  }
  FUserButtonImage = image(L"TITLEBUTTON");
  if (FUserButtonImage < 0) {
    FUserButtonImage =
        manager->FindImage(FSkinData->SkinIndex, FSkinData->GetSkinSection(), L"TITLEBUTTON");
  }
  for (TCollectionItem* item : FTitleButtons->GetItems()) {
    auto& button = static_cast<TsTitleButton&>(*item);
    button.GetButtonState().ImageIndex = button.GetUseSkinData() ? FUserButtonImage : -1;
  }
}

int TsSkinProvider::ButtonHeight() const {
  const TsSkinManager* manager = Manager();
  if (!manager || !manager->ImageIndexValid(FButtonClose.ImageIndex)) return kDefaultButtonSize;
  const TsMaskData& image = manager->GetImages()[FButtonClose.ImageIndex];
  if (image.Bitmap) return image.Bitmap->GetHeight() / 2;
  return image.MR.Height() / MaxOf(image.MaskType + 1, 1);
}

int TsSkinProvider::ButtonImageWidth(const TTitleButtonState& button) const {
  const TsSkinManager* manager = Manager();
  if (!manager || !manager->ImageIndexValid(button.ImageIndex)) return kDefaultButtonSize;
  const TsMaskData& image = manager->GetImages()[button.ImageIndex];
  const int width = image.Bitmap ? image.Bitmap->GetWidth() : image.MR.Width();
  return width / MaxOf(image.ImageCount, 1);
}

int TsSkinProvider::UserButtonWidth(const TsTitleButton& button) const {
  const TsSkinManager* manager = Manager();
  const int glyph = button.GetGlyph().IsEmpty() ? 0 : button.GetGlyph().GetWidth() + 2;
  int frame = kDefaultButtonSize;
  if (manager && manager->ImageIndexValid(FUserButtonImage)) {
    const TsMaskData& image = manager->GetImages()[FUserButtonImage];
    frame = image.MR.Width() / MaxOf(image.ImageCount, 1);
  }
  return MaxOf(glyph, frame);
}

TSize TsSkinProvider::ChildButtonSize() const {
  const TsSkinManager* manager = Manager();
  if (!manager || !manager->ImageIndexValid(FChildClose.ImageIndex)) {
    return {kDefaultChildButton, kDefaultChildButton};
  }
  const TsMaskData& image = manager->GetImages()[FChildClose.ImageIndex];
  if (image.Bitmap) return {image.Bitmap->GetWidth() / 3, image.Bitmap->GetHeight() / 2};
  return {image.MR.Width() / MaxOf(image.ImageCount, 1),
          image.MR.Height() / MaxOf(image.MaskType + 1, 1)};
}

// From the right: close, maximize, minimize, help.
std::vector<int> TsSkinProvider::ButtonCodes() const {
  std::vector<int> codes;
  if (!HasSysMenu()) return codes;
  codes.push_back(HTCLOSE);
  if (VisibleMax()) codes.push_back(HTMAXBUTTON);
  if (VisibleMin()) codes.push_back(HTMINBUTTON);
  if (FForm->GetBorderIcons().Contains(biHelp)) codes.push_back(HTHELP);
  return codes;
}

int TsSkinProvider::SystemButtonCount() const { return static_cast<int>(ButtonCodes().size()); }

int TsSkinProvider::ButtonsAreaWidth() const {
  const TsSkinManager* manager = Manager();
  int width = manager ? manager->GetSkinData().BIRight : 0;
  const int space = SingleOrSizeable() && manager ? manager->GetSkinData().BISpace : 0;
  for (const int code : ButtonCodes()) width += ButtonImageWidth(GetButton(code)) + space;
  if (FTitleButtons->GetCount() > 0) width += kUserButtonsGap;
  for (TCollectionItem* item : FTitleButtons->GetItems()) {
    width += UserButtonWidth(static_cast<TsTitleButton&>(*item)) + space;
  }
  return width;
}

void TsSkinProvider::SaveButtonsBackground(bool wholeHeight) {
  TBitmap* cache = FSkinData->GetCacheBmp();
  if (!cache || !FButtonsBackground) return;
  const int height = TopAreaHeight();
  SaveTitleButtonsBackground(*FButtonsBackground, *cache,
                             {ButtonsAreaWidth() + FrameThicknessX() + kBackgroundMargin, height},
                             wholeHeight ? height : SystemCaptionHeight() + FrameThicknessY());
}

void TsSkinProvider::RestoreButtonsBackground() {
  TBitmap* cache = FSkinData->GetCacheBmp();
  if (cache && FButtonsBackground) RestoreTitleButtonsBackground(*cache, *FButtonsBackground);
}

void TsSkinProvider::PlaceTitleButton(TTitleButtonState& button, int imageIndex,
                                      const TsTitleButton* titleButton, bool enabled, int& right) {
  const TsSkinManager* manager = Manager();
  button.Rect.Right = right;
  button.Rect.Left =
      right - (titleButton ? UserButtonWidth(*titleButton) : ButtonImageWidth(button));
  const int height = ButtonHeight();
  const int centred = (SystemCaptionHeight() + FrameThicknessY() - height) / 2;
  const int align = manager ? manager->GetSkinData().BIVAlign : 0;
  bool placed = true;
  if (button.LargeGlyph && (align == -1 || align == 0)) {
    button.Rect.Top = centred + (height < kSmallButtons ? kLowerSmallButtons : 0);
  } else if (button.LargeGlyph && align == 1) {
    button.Rect.Top = ::IsZoomed(FormWindow()) ? FrameThicknessY() - 1 : 0;
  } else if (button.LargeGlyph) {
    placed = false;
  } else {
    button.Rect.Top =
        centred + (SingleOrSizeable() && height < kSmallButtons ? kLowerSmallButtons : 0);
  }
  if (placed) button.Rect.Bottom = button.Rect.Top + height;
  right = button.Rect.Left;
  if (imageIndex < 0 || !manager || !manager->ImageIndexValid(imageIndex)) return;
  TBitmap& cache = *FSkinData->GetCacheBmp();
  PaintStateGlyph(cache, button.Rect.TopLeft(), button.State, MakeParentCache(&cache, 0, 0),
                  manager->GetImages()[imageIndex],
                  FFormActive && enabled ? TacGlyphMode::kNormal : TacGlyphMode::kFaint);
}

int TsSkinProvider::NormalImage() const {
  const TsSkinManager* manager = Manager();
  if (!manager) return -1;
  const int normal =
      manager->FindImage(manager->FindSection(kGlobalInfo), kGlobalInfo, L"BICONNORM");
  if (normal >= 0) return normal;
  return manager->FindImage(FSkinData->SkinIndex, FSkinData->GetSkinSection(), L"BICONNORM");
}

void TsSkinProvider::LayOutTitleButtons() {
  if (!HasFrame() || !FSkinData->GetCacheBmp()) return;
  const TsSkinManager* manager = Manager();
  const int space = SingleOrSizeable() && manager ? manager->GetSkinData().BISpace : 0;
  int right =
      OuterWidth() - FrameThicknessX() - space - (manager ? manager->GetSkinData().BIRight : 0);
  RestoreButtonsBackground();
  const HWND window = FormWindow();
  if (HasSysMenu()) {
    const int normal = NormalImage();
    const auto place = [&](TTitleButtonState& button, int image, bool enabled) {
      if (!manager || !manager->ImageIndexValid(image)) return;
      PlaceTitleButton(button, image, nullptr, enabled, right);
      right -= space;
    };
    place(FButtonClose, FButtonClose.ImageIndex, true);
    if (VisibleMax()) {
      if (::IsZoomed(window) && normal >= 0) {
        place(FButtonMax, normal, FSystemMenu->EnabledRestore());
      } else {
        place(FButtonMax, FButtonMax.ImageIndex, FSystemMenu->EnabledMax());
      }
    }
    if (VisibleMin()) {
      if (FForm->GetWindowState() == wsMinimized && normal >= 0) {
        place(FButtonMin, normal, FSystemMenu->EnabledRestore());
      } else {
        place(FButtonMin, FButtonMin.ImageIndex, FSystemMenu->EnabledMin());
      }
    }
    if (FForm->GetBorderIcons().Contains(biHelp)) place(FButtonHelp, FButtonHelp.ImageIndex, true);
  }
  LayOutUserButtons(right, space);
  LayOutChildButtons();
}

void TsSkinProvider::LayOutUserButtons(int& right, int space) {
  if (FTitleButtons->GetCount() == 0) return;
  const TsSkinManager* manager = Manager();
  right -= kUserButtonsGap;
  for (TCollectionItem* item : FTitleButtons->GetItems()) {
    auto& button = static_cast<TsTitleButton&>(*item);
    TTitleButtonState& state = button.GetButtonState();
    state.ImageIndex =
        button.GetUseSkinData() && manager && manager->ImageIndexValid(FUserButtonImage)
            ? FUserButtonImage
            : -1;
    PlaceTitleButton(state, state.ImageIndex, &button, button.GetEnabled(), right);
    DrawUserGlyph(button, false);
    right -= space;
  }
}

// The glyph centred in its button; a 32-bit one keeps its alpha, any other leaves out the colour
// of its bottom-left pixel.
void TsSkinProvider::DrawUserGlyph(TsTitleButton& button, bool pressed) {
  TBitmap& glyph = button.GetGlyph();
  TBitmap* cache = FSkinData->GetCacheBmp();
  if (glyph.IsEmpty() || !cache) return;
  const TTitleButtonState& state = button.GetButtonState();
  TPoint at(state.Rect.Left + (UserButtonWidth(button) - glyph.GetWidth()) / 2,
            state.Rect.Top + (ButtonHeight() - glyph.GetHeight()) / 2);
  if (pressed) at += TPoint{1, 1};
  if (glyph.GetPixelFormat() == pf32bit) {
    DrawMaskedPicture(TRect::FromBounds(at, glyph.GetSize()),
                      {0, 0, glyph.GetWidth(), glyph.GetHeight()}, *cache, false, EmptyParentCache,
                      glyph);
    return;
  }
  Owned<TBitmap> copy = New<TBitmap>();
  copy->Assign(&glyph);
  copy->SetPixelFormat(pf24bit);
  const TColor key = copy->GetCanvas().GetPixel(0, copy->GetHeight() - 1);
  CopyNonKeyPixels(*cache, *copy, at, key);
}

// The buttons of a maximized MDI child, at the right end of the menu line.
void TsSkinProvider::LayOutChildButtons() {
  if (!ChildButtonsShown()) return;
  TsSkinManager* manager = Manager();
  TBitmap& cache = *FSkinData->GetCacheBmp();
  const TSize size = ChildButtonSize();
  const int y = TopAreaHeight() - (MenuRowHeight() - size.cy) / 2 - size.cy - 1;
  const TsSystemMenu* child = ActiveChildProvider->FSystemMenu.get();
  const bool restoreEnabled = child && child->EnabledRestore();
  const bool minEnabled = child && child->EnabledMin();
  const int width = FForm->GetWidth();
  const auto place = [&](TTitleButtonState& button, int image, int x, bool enabled) {
    button.Rect = TRect::FromBounds({x, y}, size);
    if (!manager->ImageIndexValid(image)) return;
    PaintStateGlyph(cache, button.Rect.TopLeft(), button.State, MakeParentCache(&cache, 0, 0),
                    manager->GetImages()[image],
                    FFormActive && enabled ? TacGlyphMode::kNormal : TacGlyphMode::kFaint);
  };
  place(FChildMin, FChildMin.ImageIndex, OuterWidth() - FrameThicknessX() - 3 * size.cx - 3,
        minEnabled);
  place(FChildRestore, ChildRestoreImage(), width - FrameThicknessX() - 2 * size.cx - 2,
        restoreEnabled);
  place(FChildClose, FChildClose.ImageIndex, width - FrameThicknessX() - size.cx - 1, true);
}

int TsSkinProvider::ChildRestoreImage() const {
  const TsSkinManager* manager = Manager();
  if (!manager || !MaximizedActiveChild()) return FChildRestore.ImageIndex;
  const int normal =
      manager->FindImage(manager->FindSection(kGlobalInfo), kGlobalInfo, L"SICONNORM");
  if (normal >= 0) return normal;
  return manager->FindImage(FSkinData->SkinIndex, FSkinData->GetSkinSection(), L"BICONNORM");
}

void TsSkinProvider::RedrawButton(int code) {
  TTitleButtonState* button = ButtonOf(code);
  TBitmap* cache = FSkinData->GetCacheBmp();
  const TsSkinManager* manager = Manager();
  if (!button || button->State < 0 || !cache || !manager || !FButtonsBackground) return;
  if (button->Rect.Left <= IconRect().Right) return;
  const bool user = code >= kHitFirstTitleButton;
  const bool child = code == kHitChildClose || code == kHitChildRestore || code == kHitChildMin;
  const TsSystemMenu* childMenu =
      ActiveChildProvider ? ActiveChildProvider->FSystemMenu.get() : nullptr;
  const TRect place =
      TRect::FromBounds(button->Rect.TopLeft(),
                        child ? ChildButtonSize() : TSize{button->Rect.Width(), ButtonHeight()});
  int image = button->ImageIndex;
  bool disabled = false;
  const HWND window = FormWindow();
  if (code == HTMAXBUTTON && ::IsZoomed(window)) {
    if (NormalImage() >= 0) image = NormalImage();
  } else if (code == kHitChildRestore) {
    image = ChildRestoreImage();
    disabled = !(childMenu && childMenu->EnabledRestore());
  } else if (code == kHitChildMin) {
    disabled = !(childMenu && childMenu->EnabledMin());
    if (disabled) image = -1;
  } else if (::IsIconic(window)) {
    if (code == HTMINBUTTON && NormalImage() >= 0) image = NormalImage();
    if (code == HTMAXBUTTON) disabled = !(FSystemMenu && FSystemMenu->EnabledMax());
  }
  // An extra button shows the skin's image only when it asks for it.
  if (user && !FTitleButtons->GetItem(code - kHitFirstTitleButton)->GetUseSkinData()) image = -1;
  const bool faint = button->State < 1 && !FFormActive;
  RepaintTitleButton(*cache, *FButtonsBackground, place,
                     manager->ImageIndexValid(image) ? &manager->GetImages()[image] : nullptr,
                     button->State,
                     disabled || faint ? TacGlyphMode::kFaint : TacGlyphMode::kNormal);
  if (user) {
    DrawUserGlyph(*FTitleButtons->GetItem(code - kHitFirstTitleButton), button->State == 2);
  }
  ShowFramePart(window, *cache, place);
}

void TsSkinProvider::SetHotButton(int code, bool repaint) {
  if (code == FHotCode) return;
  if (TTitleButtonState* old = ButtonOf(FHotCode)) {
    old->State = 0;
    if (repaint) RedrawButton(FHotCode);
  }
  FHotCode = code;
  if (TTitleButtonState* hot = ButtonOf(code)) hot->State = 1;
  ButtonPressed = false;
  if (repaint) RedrawButton(code);
}

void TsSkinProvider::SetPressedButton(int code) {
  if (code != FHotCode) {
    if (TTitleButtonState* old = ButtonOf(FHotCode)) {
      old->State = 0;
      RedrawButton(FHotCode);
    }
  }
  FHotCode = code;
  if (code == HTMAXBUTTON && FSystemMenu &&
      !(FSystemMenu->EnabledMax() || (::IsZoomed(FormWindow()) && FSystemMenu->EnabledRestore()))) {
    FHotCode = 0;
    return;
  }
  TTitleButtonState* pressed = ButtonOf(code);
  if (pressed && (code != kHitChildRestore || (FSystemMenu && FSystemMenu->EnabledMax()))) {
    pressed->State = 2;
  }
  ButtonPressed = true;
  RedrawButton(code);
}

TPoint TsSkinProvider::ScreenToWindowPoint(TPoint point) const {
  const TPoint origin = WindowOrigin();
  return {point.X - origin.X, point.Y - origin.Y};
}

// Counting from the right: the system buttons the form shows, then the extra buttons in their
// order; 0 for none.
int TsSkinProvider::ButtonAtX(int x) const {
  std::vector<int> codes = ButtonCodes();
  for (int i = 0; i < FTitleButtons->GetCount(); ++i) codes.push_back(kHitFirstTitleButton + i);
  for (size_t i = 0; i < codes.size(); ++i) {
    const TRect& rect = GetButton(codes[i]).Rect;
    if (InRange(x, rect.Left, rect.Right)) return static_cast<int>(i) + 1;
  }
  return 0;
}

int TsSkinProvider::TitleHitTest(TPoint screenPoint) {
  const TPoint point = ScreenToWindowPoint(screenPoint);
  const int height = ButtonHeight();
  const int band = (FrameThicknessY() + SystemCaptionHeight() - height) / 2;
  const HWND window = FormWindow();
  const bool iconic = ::IsIconic(window);
  if (InRange(point.Y, band, band + height)) {
    if (InRange(point.X, FrameThicknessX(), FrameThicknessX() + IconRect().Width())) {
      SetHotButton(HTSYSMENU);
      return HTSYSMENU;
    }
    const std::vector<int> codes = ButtonCodes();
    const int shown = static_cast<int>(codes.size());
    const int at = ButtonAtX(point.X);
    if (!InRange(at, 1, shown)) {
      const int index = at - shown - 1;
      if (at > shown && index < FTitleButtons->GetCount() &&
          FTitleButtons->GetItem(index)->GetEnabled()) {
        SetHotButton(kHitFirstTitleButton + index);
        return kHitFirstTitleButton + index;
      }
      return HTCAPTION;
    }
    // Each button answers its own code, and a disabled one lets the form be dragged by it.
    int code = codes[at - 1];
    if (code == HTMAXBUTTON &&
        !(FSystemMenu->EnabledMax() || (FSystemMenu->EnabledRestore() && !iconic))) {
      code = HTCAPTION;
    } else if (code == HTMINBUTTON && !(iconic || FSystemMenu->EnabledMin())) {
      code = HTCAPTION;
    }
    SetHotButton(code);
    return code;
  }
  if ((FGripMode == gmRightBottom || InScrollCorner(screenPoint)) && GripImage() >= 0) {
    const TPoint grip = GripPosition();
    if (point.X > grip.X && point.Y > grip.Y) return HTBOTTOMRIGHT;
  }
  if (ChildButtonsShown()) {
    for (const int code : {kHitChildClose, kHitChildRestore, kHitChildMin}) {
      if (!GetButton(code).Rect.Contains(point)) continue;
      SetHotButton(code);
      return code;
    }
  } else {
    SetHotButton(0);
  }
  if (::IsZoomed(window) &&
      !TRect(2, 2, FForm->GetWidth() - 4, FForm->GetHeight() - 4).Contains(point)) {
    SetHotButton(0);
    return HTERROR;
  }
  return HTNOWHERE;
}

// The square between the form's own skinned bars, where their corner shows the grip.
bool TsSkinProvider::InScrollCorner(TPoint screenPoint) const {
  const TacScrollWnd* scroll = FScrollAdapter;
  const HWND window = FormWindow();
  if (!scroll || !window || !scroll->GetHorzBar() || !scroll->GetVertBar() ||
      !scroll->GetHorzBar()->FVisible || !scroll->GetVertBar()->FVisible) {
    return false;
  }
  const TRect horizontal = HorzBarRect(*scroll, window);
  const TRect vertical = VertBarRect(*scroll, window);
  const TRect corner(horizontal.Right, horizontal.Top, vertical.Right, horizontal.Bottom);
  return corner.Contains(screenPoint);
}

bool TsSkinProvider::SendSysCommand(WPARAM command) {
  const Link alive(this);
  ::SendMessageW(FormWindow(), WM_SYSCOMMAND, command, 0);
  return alive;
}

// The provider's stand-in for the system menu, since the window has no system-menu style while
// skinned.
void TsSkinProvider::ShowSystemMenuAt(TPoint screenPoint) {
  if (!FSystemMenu) return;
  if (FMakeSkinMenu) {
    TMenuItem& items = FSystemMenu->GetItems();
    if (items.GetCount() > 0 && items.GetItem(0)->GetName() == TsSystemMenu::kSkinItemName) {
      items.GetItem(0)->Free();
      // The line that followed the list goes with it, or each opening would add one.
      if (items.GetCount() > 0 && items.GetItem(0)->IsLine()) items.GetItem(0)->Free();
    }
    FSystemMenu->MakeSkinItems();
    if (TsSkinManager* manager = Manager(); manager && manager->GetSkinnedPopups()) {
      manager->GetSkinableMenus().HookPopupMenu(*FSystemMenu, true);
    }
  }
  FSystemMenu->UpdateItems();
  FSystemMenu->SetWindowHandle(FormWindow());
  FSystemMenu->Popup(screenPoint.X, screenPoint.Y);
}

void TsSkinProvider::HandleUserButtonDown(int code, const TMessage& message) {
  const int index = code - kHitFirstTitleButton;
  SetPressedButton(code);
  const TPoint point = message.Pos();
  FTitleButtons->GetItem(index)->DoMouseDown(index, mbLeft, {}, point.X, point.Y);
}

void TsSkinProvider::HandleUserButtonUp(int code, const TMessage& message) {
  const int index = code - kHitFirstTitleButton;
  if (ButtonPressed) {
    const Link alive(this);
    const TPoint point = message.Pos();
    FTitleButtons->GetItem(index)->DoMouseUp(index, mbLeft, {}, point.X, point.Y);
    if (!alive) return;
  }
  SetHotButton(0);
}

void TsSkinProvider::HandleChildButtonUp(int code) {
  TCustomForm* child = FForm->GetActiveMDIChild();
  if (ButtonPressed && child && child->HandleAllocated()) {
    if (code == kHitChildMin && MDIParentProvider) MDIParentProvider->FSkinData->BeginUpdate();
    const WPARAM command = code == kHitChildClose     ? SC_CLOSE
                           : code == kHitChildRestore ? SC_RESTORE
                                                      : SC_MINIMIZE;
    ::SendMessageW(child->GetHandle(), WM_SYSCOMMAND, command, 0);
    if (code == kHitChildClose) SetHotButton(0, false);
  }
  if (code == kHitChildRestore) SetHotButton(0, false);
  if (code == kHitChildMin) SetHotButton(0, true);
}

void TsSkinProvider::HandleNcButtonDown(TMessage& message) {
  const auto code = static_cast<int>(message.WParam);
  if (code == HTSYSMENU) {
    SetHotButton(0);
    const TPoint origin = WindowOrigin();
    if (!IsMDIChild()) {
      return ShowSystemMenuAt(
          {origin.X + FrameThicknessX(), origin.Y + EdgeWidth() + IconRect().Height()});
    }
    if (MDIParentProvider) {
      ShowSystemMenuAt({origin.X, origin.Y + SystemCaptionHeight() + kMDIMenuDrop});
    }
    return;
  }
  if (IsButtonCode(code) || code == kHitChildClose || code == kHitChildRestore ||
      code == kHitChildMin) {
    const TsSystemMenu* child =
        ActiveChildProvider ? ActiveChildProvider->FSystemMenu.get() : nullptr;
    if (child && code == kHitChildMin && !child->EnabledMin()) return;
    if (child && code == kHitChildRestore && !child->EnabledRestore()) return;
    return SetPressedButton(code);
  }
  if (code >= kHitFirstTitleButton && code - kHitFirstTitleButton < FTitleButtons->GetCount()) {
    return HandleUserButtonDown(code, message);
  }
  const HWND window = FormWindow();
  if (::IsIconic(window)) {
    FForm->Perform(WM_SYSCOMMAND, kMoveByCaption, 0);
    return;
  }
  SetHotButton(0);
  if (::IsZoomed(window) &&
      ScreenToWindowPoint(message.Pos()).Y <= FrameThicknessY() + SystemCaptionHeight()) {
    if (!FForm->GetActive()) FForm->SetFocus();
    return;
  }
  if (FResizeMode == rmStandard || code == HTMENU) return PassOn(message);
  StartOutlineDrag(message);
}

void TsSkinProvider::HandleNcButtonUp(TMessage& message) {
  const auto code = static_cast<int>(message.WParam);
  const HWND window = FormWindow();
  switch (code) {
    case HTMINBUTTON: {
      if (!ButtonPressed) {
        SetHotButton(0);
        return PassOn(message);
      }
      // The system gives a release in the title bar in screen coordinates, another in client ones.
      const TPoint screen =
          message.Msg == WM_NCLBUTTONUP ? message.Pos() : FForm->ClientToScreen(message.Pos());
      const TPoint inWindow = ScreenToWindowPoint(screen);
      if (!FButtonMin.Rect.Contains(inWindow)) return PassOn(message);
      SetHotButton(0);
      const bool mainForm = FForm == Application().GetMainForm();
      if (SendSysCommand(!mainForm && ::IsIconic(window) ? SC_RESTORE : SC_MINIMIZE)) {
        FSkinData->BGChanged = true;
      }
      return;
    }
    case HTMAXBUTTON:
      if (!FSystemMenu ||
          !(FSystemMenu->EnabledMax() || (::IsZoomed(window) && FSystemMenu->EnabledRestore()))) {
        return;
      }
      if (!ButtonPressed) {
        SetHotButton(0);
        return PassOn(message);
      }
      if (IsMDIChild() && MDIParentProvider) MDIParentProvider->FSkinData->BeginUpdate();
      SetHotButton(0);
      if (::IsZoomed(window)) {
        const Link alive(this);
        if (IsMDIChild()) {
          ActiveChildProvider = nullptr;
        } else {
          FForm->SetWindowState(wsNormal);
        }
        if (!alive || !SendSysCommand(SC_RESTORE)) return;
        FForm->Repaint();
      } else {
        if (IsMDIChild()) ActiveChildProvider = nullptr;
        if (!SendSysCommand(SC_MAXIMIZE)) return;
      }
      UpdateSystemMenu();
      return;
    case HTCLOSE:
      if (ButtonPressed) {
        FButtonClose.State = 0;
        ButtonPressed = false;
        FHotCode = 0;
        SendSysCommand(SC_CLOSE);
      }
      return;
    case HTHELP:
      if (ButtonPressed) {
        if (!SendSysCommand(SC_CONTEXTHELP)) return;
        SetHotButton(0);
        UpdateSystemMenu();
        FForm->Perform(WM_NCPAINT);
      } else {
        SetHotButton(0);
      }
      return;
    case kHitChildClose:
    case kHitChildRestore:
    case kHitChildMin:
      return HandleChildButtonUp(code);
    default:
      break;
  }
  if (code >= kHitFirstTitleButton && code - kHitFirstTitleButton < FTitleButtons->GetCount()) {
    return HandleUserButtonUp(code, message);
  }
  if (::IsIconic(window)) {
    if (!MDIParentProvider) return PassOn(message);
    // At the cursor: both the window's position and the cursor's are on the screen.
    return ShowSystemMenuAt(CursorPosition());
  }
  if (FResizeMode == rmBorder && !::IsZoomed(window) && OutlineDragActive()) {
    EndOutlineDrag();
    ::ReleaseCapture();
    return;
  }
  PassOn(message);
}

void TsSkinProvider::HandleNcDoubleClick(TMessage& message) {
  if (OutlineDragActive()) {
    EndOutlineDrag();
    ::ReleaseCapture();
  }
  const HWND window = FormWindow();
  if (message.WParam == HTCAPTION) {
    const bool iconic = ::IsIconic(window);
    if ((HasSysMenu() && (FSystemMenu->EnabledMax() || FSystemMenu->EnabledRestore())) ||
        (!HasFrame() && iconic)) {
      if (SendSysCommand(::IsZoomed(window) || iconic ? SC_RESTORE : SC_MAXIMIZE)) {
        UpdateSystemMenu();
      }
    }
    message.WParam = 0;
  } else if (message.WParam == HTSYSMENU) {
    FForm->Close();
  }
}

}  // namespace trovana::skin
