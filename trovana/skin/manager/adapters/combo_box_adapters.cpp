#include "trovana/skin/manager/adapters/combo_box_adapters.h"

#include <string>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr int kButtonInset = 2;
constexpr int kDefaultComboGlyphHeight = 16;
// The simple combo box's edit strip is this much higher than its list's items.
constexpr int kSimpleStripExtra = 8;
constexpr int kListFrameWidth = 2;
// The platform combo box tells its list that tracking of the open list starts and ends.
constexpr UINT kListTrackingStarts = 0x1AE;
constexpr UINT kListTrackingEnds = 0x1AF;
// Text is laid out in this rectangle only for owner-drawn variable combo boxes; others lay it out
// beside the button.
constexpr LONG kOwnerDrawVariable = CBS_OWNERDRAWVARIABLE;

TRect WindowRectOf(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

bool RightToLeftReading(HWND window) {
  return (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;
}

// The selected item's text, or the window's text without a selection.
std::wstring ComboText(HWND combo) {
  const auto selected = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (selected != CB_ERR) {
    const auto length = ::SendMessageW(combo, CB_GETLBTEXTLEN, selected, 0);
    if (length != CB_ERR && length >= 0) {
      std::wstring text(static_cast<size_t>(length) + 1, L'\0');
      const auto read =
          ::SendMessageW(combo, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(text.data()));
      text.resize(read == CB_ERR ? 0 : static_cast<size_t>(read));
      return text;
    }
  }
  const auto length = ::SendMessageW(combo, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
  const auto read =
      ::SendMessageW(combo, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(std::max<LRESULT>(read, 0)));
  return text;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacComboBoxWnd)
TROVANA_DEFINE_CLASS(TacComboListWnd)
TROVANA_DEFINE_CLASS(TacWWComboBoxWnd)

TRect ComboButtonRect(HWND window, int buttonWidth) {
  const TRect bounds = WindowRectOf(window);
  TRect rect;
  rect.Left =
      RightToLeftReading(window) ? kButtonInset : RectWidth(bounds) - buttonWidth - kButtonInset;
  rect.Top = kButtonInset;
  rect.Right = rect.Left + buttonWidth;
  rect.Bottom = RectHeight(bounds) - kButtonInset;
  return rect;
}

int ComboGlyphHeight(const TsSkinManager& manager) {
  const int glyph = manager.GetStdIndexes().ComboGlyph;
  if (glyph == -1) return kDefaultComboGlyphHeight;
  return manager.ImageFrameSize(glyph).Y;
}

// The combo box.

void TacComboBoxWnd::Destroy() {
  FListAdapter.reset();
  TacEditWnd::Destroy();
}

void TacComboBoxWnd::RestoreOwnColors() {
  // A list adapter is made again at the list's next colour request.
  FListAdapter.reset();
  FListHandle = nullptr;
  FListBrush.reset();
  TacEditWnd::RestoreOwnColors();
}

LONG TacComboBoxWnd::ComboStyle() const { return ::GetWindowLongW(FHandle, GWL_STYLE) & 3; }

TRect TacComboBoxWnd::ButtonRect() const {
  const bool dropsDown = (ComboStyle() & kComboDropDown) != 0;
  return ComboButtonRect(FHandle, dropsDown ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
}

int TacComboBoxWnd::ButtonState() const {
  if (FListHandle && ::IsWindowVisible(FListHandle)) return 2;
  const HWND focus = ::GetFocus();
  if ((FCommonData && FCommonData->ControlIsActive()) || focus == FHandle ||
      (focus && ::IsChild(FHandle, focus)) ||
      (DefaultManager && DefaultManager->GetHotWindow() == FHandle)) {
    return 1;
  }
  return 0;
}

void TacComboBoxWnd::PaintComboButton(HDC dc) {
  TsSkinManager* manager = FCommonData ? FCommonData->GetSkinManager() : nullptr;
  const TBitmap* cache = FCommonData ? FCommonData->GetCacheBmp() : nullptr;
  if (!manager || !cache || cache->GetWidth() <= 0 || cache->GetHeight() <= 0) return;
  const int state = ButtonState();
  const TRect button = ButtonRect();
  if (button.IsEmpty()) return;
  Owned<TBitmap> bitmap = CreateBitmapLike(*cache);
  ::BitBlt(bitmap->GetCanvas().GetBareHandle(), 0, 0, cache->GetWidth(), cache->GetHeight(),
           const_cast<TBitmap*>(cache)->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
  const TacStdIndexes& indexes = manager->GetStdIndexes();
  if (indexes.ComboBtn != -1) {
    PaintSection(indexes.ComboBtn, L"COMBOBTN", MakeParentCache(bitmap.get(), 0, 0),
                 indexes.ComboBtnHotPattern, indexes.ComboBtnPattern, manager, *bitmap, {0, 0},
                 button, state, true);
  }
  if (manager->ImageIndexValid(indexes.ComboGlyph)) {
    const int glyphWidth = manager->ImageFrameSize(indexes.ComboGlyph).X;
    const TPoint at{button.Left + (RectWidth(button) - glyphWidth) / 2,
                    (FWindowSize.cy - ComboGlyphHeight(*manager)) / 2};
    PaintStateGlyph(*bitmap, at, state, MakeParentCache(bitmap.get(), 0, 0),
                    manager->GetImages()[indexes.ComboGlyph], TacGlyphMode::kNormal);
  }
  ::BitBlt(dc, button.Left, button.Top, RectWidth(button), RectHeight(button),
           bitmap->GetCanvas().GetBareHandle(), button.Left, button.Top, SRCCOPY);
}

void TacComboBoxWnd::RepaintComboButton() {
  if (FHookRemoved || !::IsWindowVisible(FHandle)) return;
  WindowDC dc(FHandle);
  PaintComboButton(dc);
}

void TacComboBoxWnd::PaintSimpleComboFrame() {
  TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache) {
    FCommonData->InitCacheBmp();
    cache = FCommonData->GetCacheBmp();
  }
  // The strip reaches down to the list, which begins this far below the items' height.
  const int itemHeight = static_cast<int>(::SendMessageW(FHandle, CB_GETITEMHEIGHT, 0, 0));
  cache->SetSize(FWindowSize.cx, MaxOf(itemHeight, 0) + kSimpleStripExtra);
  const TRect whole{0, 0, cache->GetWidth(), cache->GetHeight()};
  const TColor border = DefaultManager ? DefaultManager->GetSkinData().BorderColor : clFuchsia;
  if (FDialogChild && border != clFuchsia) {
    HDC dc = cache->GetCanvas().GetBareHandle();
    FillRectOnDC(dc, whole, clWindow);
    FillBorderBand(dc, whole, 1, 1, 1, 1, border);
  } else {
    TacParentCache behind;
    FCommonData->GetParentCache(behind);
    PaintControlSection(*FCommonData, behind, {.PaintCenter = true, .UseCache = true}, *cache,
                        {0, 0}, whole, FCommonData->ControlIsActive() ? 1 : 0);
  }
  FCommonData->BGChanged = false;
}

void TacComboBoxWnd::PaintComboText() {
  TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache) return;
  TCanvas& canvas = cache->GetCanvas();
  if (const TControl* owner = FCommonData->GetOwnerControl()) canvas.SetFont(owner->GetFont());
  const TRect button = ButtonRect();
  const int width = FWindowSize.cx;
  const int height = FWindowSize.cy;
  const bool rightToLeft = RightToLeftReading(FHandle);
  const bool ownerDrawVariable = (::GetWindowLongW(FHandle, GWL_STYLE) & kOwnerDrawVariable) != 0;
  TRect text{kComboFrameWidth, kComboFrameWidth, button.Left, height - kComboFrameWidth};
  if (rightToLeft && !ownerDrawVariable) {
    text = {button.Right, kComboFrameWidth, width - kComboFrameWidth, height - kComboFrameWidth};
  }
  const std::wstring caption = ComboText(FHandle);
  const bool list = ComboStyle() == kComboDropDownList;
  const bool focused = list && ::GetFocus() == FHandle;
  if (focused) {
    canvas.GetBrush().SetColor(clHighlight);
    canvas.FillRect(text);
    canvas.GetFont().SetColor(clHighlightText);
  }
  canvas.GetBrush().SetStyle(bsClear);
  if (!caption.empty()) {
    const int shift = list ? 1 : 0;
    canvas.TextRect(text, text.Left + shift, text.Top + shift, caption);
  }
  if (focused) canvas.DrawFocusRect(text);
}

void TacComboBoxWnd::FillGapBesideEdit(HDC dc) {
  // The platform leaves a strip in its own window colour between the edit and the button.
  TControl* owner = FCommonData->GetOwnerControl();
  if (!owner || FDialogChild || ComboStyle() != kComboDropDown) return;
  COMBOBOXINFO info{.cbSize = sizeof info};
  if (!::GetComboBoxInfo(FHandle, &info)) return;
  const TRect button = ButtonRect();
  TRect gap{info.rcItem.right, kComboFrameWidth, button.Left, FWindowSize.cy - kComboFrameWidth};
  if (RightToLeftReading(FHandle)) gap = {button.Right, gap.Top, info.rcItem.left, gap.Bottom};
  if (!gap.IsEmpty()) FillRectOnDC(dc, gap, owner->GetColor());
}

void TacComboBoxWnd::Paint(TMessage& message) {
  // Painting paths take the section's colours first, as the family's own do.
  if (!FParamsSet) SetSkinColors();
  ReadGeometry();
  message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  if (FHookRemoved) return;
  const GivenOrWindowDC dc(reinterpret_cast<HDC>(message.WParam), FHandle);
  FCommonData->SetUpdating(FCommonData->Updating());
  const bool simple = ComboStyle() == kComboSimple;
  if (!FCommonData->GetUpdating()) {
    if (simple) {
      PaintSimpleComboFrame();
    } else {
      FCommonData->BGChanged = true;
      SendSkinCommand(FHandle, SKC_UPDATE_CACHE);
    }
  }
  CopyBorderFromCache(dc, kComboFrameWidth);
  if (!simple) {
    FillGapBesideEdit(dc);
    PaintComboButton(dc);
  }
}

void TacComboBoxWnd::Print(TMessage& message) {
  ReadGeometry();
  FCommonData->SetUpdating(false);
  FCommonData->BGChanged = true;
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  if (!FParamsSet) SetSkinColors();
  if (ComboStyle() == kComboSimple) {
    PaintSimpleComboFrame();
  } else {
    SendSkinCommand(FHandle, SKC_UPDATE_CACHE);
  }
  PrepareAdapterCache(FCommonData, FHandle, FDialogChild);
  PaintComboText();
  PaintBorderCorners(FCommonData, 0, *this);
  if (const TBitmap* cache = FCommonData->GetCacheBmp()) {
    ::BitBlt(dc, 0, 0, cache->GetWidth(), cache->GetHeight(),
             const_cast<TBitmap*>(cache)->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
  }
  PaintComboButton(dc);
}

void TacComboBoxWnd::ListColors(TMessage& message) {
  TacEditWnd::AdapterWndProc(message);
  if (FListHandle) return;
  FListHandle = reinterpret_cast<HWND>(message.LParam);
  if (!FListAdapter) {
    const bool repaint = ::SendMessageW(FHandle, CB_GETCOUNT, 0, 0) > 0;
    const bool raw = !FCommonData->GetOwnerControl();
    if (raw) DialogAdapterMode = FDialogChild;
    FListAdapter =
        New<TacComboListWnd>(FListHandle, nullptr, FCommonData->GetSkinManager(), L"EDIT", repaint);
    if (raw) DialogAdapterMode = false;
  }
  FListAdapter->FSimpleList = ComboStyle() == kComboSimple;
  const LRESULT index = SendSkinCommand(FListHandle, SKC_GET_SKIN_INDEX);
  TsSkinManager* manager = FCommonData->GetSkinManager();
  if (index <= 0 || FDialogChild || !manager || !manager->SectionIndexValid(int(index - 1))) {
    return;
  }
  const TsGeneralData& section = manager->GetSections()[static_cast<size_t>(index - 1)];
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  if (section.FontColor[0] >= 0) {
    ::SetTextColor(dc, ColorToRGB(static_cast<TColor>(section.FontColor[0])));
  }
  const COLORREF background = ColorToRGB(section.Color);
  ::SetBkColor(dc, background);
  FListBrush.reset(::CreateSolidBrush(background));
  message.Result = reinterpret_cast<LRESULT>(FListBrush.get());
}

void TacComboBoxWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacEditWnd::AdapterWndProc(message);
  }
  if (message.Msg == SkinCommandMessage) {
    const TSkinCommand code = SkinCommandOf(message.WParam);
    TacEditWnd::AdapterWndProc(message);
    if (code == SKC_MOUSE_ENTER || code == SKC_MOUSE_LEAVE) RepaintComboButton();
    return;
  }
  switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_LBUTTONUP: {
      // OnEnter, OnExit and the mouse's handlers may free the form, and the adapter with it.
      const Link alive(this);
      TacEditWnd::AdapterWndProc(message);
      if (alive) RepaintComboButton();
      return;
    }
    case WM_PAINT:
      return Paint(message);
    case WM_ERASEBKGND:
    case WM_NCPAINT:
      return;
    case WM_NCCALCSIZE:
      TacEditWnd::AdapterWndProc(message);
      FLeftEdge = kComboFrameWidth;
      return;
    case WM_CTLCOLORLISTBOX:
      return ListColors(message);
    case WM_PRINT:
      return Print(message);
    default:
      return TacEditWnd::AdapterWndProc(message);
  }
}

// The combo box's list.

void TacComboListWnd::Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                             std::wstring_view skinSection, bool repaint) {
  TacEditWnd::Create(handle, commonData, skinManager, skinSection, repaint);
  if (!FCommonData) {
    FSkinManager = skinManager;
    FOwnsCommonData = true;
    FOwnCommonData = New<TsCommonData>(nullptr, true);
    if (skinManager) FOwnCommonData->SetSkinManager(skinManager);
    FCommonData = FOwnCommonData.get();
  }
  FSimpleList = false;
  FListShown = false;
}

void TacComboListWnd::PrepareListCache() {
  ReadGeometry();
  if (FSimpleList) {
    SendSkinCommand(FHandle, SKC_UPDATE_CACHE);
    return;
  }
  FCommonData->UpdateIndexes();
  SetSkinColors();
  if (!FCommonData->GetCacheBmp()) FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  const TRect whole{0, 0, FWindowSize.cx, FWindowSize.cy};
  HDC dc = cache.GetCanvas().GetBareHandle();
  FillRectOnDC(dc, whole, FFillColor);
  FillBorderBand(dc, whole, 1, 1, 1, 1, FLineColor);
  FCommonData->BGChanged = false;
}

void TacComboListWnd::PaintBelowSimpleList() {
  const HWND combo = ::GetParent(FHandle);
  if (!combo) return;
  TacBackgroundInfo info;
  if (!GetWindowBackground(info, FHandle, false) || info.Kind != TacBackgroundKind::kPicture ||
      !info.Bitmap) {
    return;
  }
  const TRect comboRect = WindowRectOf(combo);
  const TRect listRect = WindowRectOf(FHandle);
  const TRect parentRect = WindowRectOf(::GetParent(combo));
  const int top = RectHeight(comboRect) - (comboRect.Bottom - listRect.Bottom);
  WindowDC dc(combo);
  ::BitBlt(dc, 0, top, RectWidth(comboRect), RectHeight(comboRect),
           const_cast<TBitmap*>(info.Bitmap)->GetCanvas().GetBareHandle(),
           comboRect.Left - parentRect.Left + info.Offset.X,
           comboRect.Top - parentRect.Top + RectHeight(listRect) + info.Offset.Y, SRCCOPY);
}

void TacComboListWnd::PaintListFrame() {
  PrepareListCache();
  if (!FDialogChild) PaintBorderCorners(FCommonData, 0, *this);
  {
    WindowDC dc(FHandle);
    ScopedDCState state(dc);
    CopyBorderFromCache(dc, kListFrameWidth);
    PaintBars(dc);
  }
  if (FSimpleList) PaintBelowSimpleList();
}

void TacComboListWnd::Print(TMessage& message) {
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  PrepareListCache();
  message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
  if (message.Msg != WM_PRINT || ::SendMessageW(FHandle, LB_GETCOUNT, 0, 0) <= 0) return;
  if (ScrollTracking.PressedPart == kBarPartNone && !FListShown) {
    CopyBorderFromCache(dc, kComboFrameWidth);
  }
  message.Result = PaintBars(dc);
}

void TacComboListWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned(false)) {
    return TacEditWnd::AdapterWndProc(message);
  }
  switch (message.Msg) {
    case WM_ERASEBKGND:
    case WM_HSCROLL:
    case WM_VSCROLL:
      message.Result = CallPreviousProc(FHandle, message.Msg, message.WParam, message.LParam);
      return;
    case WM_NCCALCSIZE:
      message.Result = NCCalcSize(FHandle, message.WParam, message.LParam);
      return;
    case WM_NCPAINT:
      if (FScrollSending) break;
      PaintListFrame();
      return;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      message.WParam = static_cast<WPARAM>(NCHitTest(FHandle, message.WParam, message.LParam));
      if (message.WParam == HTHSCROLL || message.WParam == HTVSCROLL) {
        message.Result = NCLButtonDown(FHandle, message.WParam, message.LParam);
      }
      return;
    case kListTrackingStarts:
      FListShown = true;
      break;
    case kListTrackingEnds:
      FListShown = false;
      FCommonData->BGChanged = true;
      break;
    case WM_LBUTTONUP: {
      // Ends a press on a bar, or passes the release on to the list, whose pick raises the combo
      // box's OnChange; that may free the combo box and this adapter with it.
      const Link alive(this);
      message.Result = TrackLButtonUp(FHandle, message.WParam, message.LParam);
      if (alive && FSimpleList) ::ReleaseCapture();
      return;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT:
      if (!message.WParam || !::IsWindowVisible(FHandle)) break;
      return Print(message);
    default:
      break;
  }
  TacEditWnd::AdapterWndProc(message);
  if (message.Msg == WM_WINDOWPOSCHANGED && !FHookRemoved) RefreshBars(true);
}

// Another maker's combo boxes.

void TacWWComboBoxWnd::Create(TWinControl& control, TsCommonData* commonData,
                              TsSkinManager* skinManager, std::wstring_view skinSection,
                              bool repaint) {
  const auto* combo = dynamic_cast<const TCustomComboBox*>(&control);
  FShowButton = !(control.ClassName() == L"TComboBox" && combo && combo->GetStyle() != csDropDown &&
                  combo->GetStyle() != csDropDownList);
  TacComboBoxWnd::Create(control.GetHandle(), commonData, skinManager, skinSection, repaint);
}

TRect TacWWComboBoxWnd::ButtonRect() const {
  return ComboButtonRect(FHandle, FShowButton ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
}

}  // namespace trovana::skin
