#include "trovana/skin/manager/adapters/tab_adapters.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr UINT kRemovalRedraw =
    RDW_FRAME | RDW_ERASENOW | RDW_UPDATENOW | RDW_ERASE | RDW_INTERNALPAINT | RDW_INVALIDATE;
constexpr UINT kShrinkRedraw =
    RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_NOCHILDREN | RDW_FRAME;
// The class library's notice that a control's list of children changed.
constexpr UINT kControlListChange = 0xB02C;
// Tab texts are read into a buffer of this many characters, and cut to it.
constexpr int kTabTextCapacity = 4096;
// The escapements of the rotated captions of left and right tabs, in tenths of a degree.
constexpr int kLeftEscapement = -2700;
constexpr int kRightEscapement = -900;
// The strip of the control's picture that a page shows along its tab side.
constexpr int kPageEdgeStrip = 3;

constexpr std::array<std::wstring_view, 4> kFrameSections = {
    L"PAGECONTROL", L"PAGECONTROLBOTTOM", L"PAGECONTROLLEFT", L"PAGECONTROLRIGHT"};
constexpr std::array<std::wstring_view, 4> kTabSections = {L"TABTOP", L"TABBOTTOM", L"TABLEFT",
                                                           L"TABRIGHT"};

int Side(TacTabSide side) { return static_cast<int>(side); }

TacTabSide Opposite(TacTabSide side) {
  constexpr TacTabSide kOpposites[] = {TacTabSide::kBottom, TacTabSide::kTop, TacTabSide::kRight,
                                       TacTabSide::kLeft};
  return kOpposites[Side(side)];
}

// The edge of the rectangle that lies on that side.
int& EdgeOn(TRect& rect, TacTabSide side) {
  switch (side) {
    case TacTabSide::kTop:
      return rect.Top;
    case TacTabSide::kBottom:
      return rect.Bottom;
    case TacTabSide::kLeft:
      return rect.Left;
    case TacTabSide::kRight:
      return rect.Right;
  }
  return rect.Top;
}

bool IsUpDown(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return ::lstrcmpiW(name, UPDOWN_CLASSW) == 0;
}

std::vector<Owned<TacPageWnd>>& PageList() {
  static std::vector<Owned<TacPageWnd>> list;
  return list;
}

// Frees the page adapters that `going` picks. They are taken out of the list first: freeing one
// may reach the list again.
template <class Predicate>
void FreePages(Predicate going) {
  std::vector<Owned<TacPageWnd>>& list = PageList();
  std::vector<Owned<TacPageWnd>> taken;
  for (auto it = list.begin(); it != list.end();) {
    if (going(**it)) {
      taken.push_back(std::move(*it));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
}

// Keeps a canvas's font and gives it back.
class SavedFont {
 public:
  explicit SavedFont(TCanvas& canvas) : FCanvas(canvas) { FFont->Assign(&canvas.GetFont()); }
  SavedFont(const SavedFont&) = delete;
  SavedFont& operator=(const SavedFont&) = delete;
  ~SavedFont() { FCanvas.GetFont().Assign(FFont.get()); }

 private:
  TCanvas& FCanvas;
  Owned<TFont> FFont = New<TFont>();
};

}  // namespace

TROVANA_DEFINE_CLASS(TacTabControlWnd)
TROVANA_DEFINE_CLASS(TacPageControlWnd)
TROVANA_DEFINE_CLASS(TacPageWnd)

TacTabSide TabSideOf(LONG style) {
  if (!(style & TCS_VERTICAL)) return (style & TCS_BOTTOM) ? TacTabSide::kBottom : TacTabSide::kTop;
  return (style & TCS_RIGHT) ? TacTabSide::kRight : TacTabSide::kLeft;
}

TacTabKind TabKindOf(LONG style) {
  if (style & TCS_FLATBUTTONS) return TacTabKind::kFlatButtons;
  return (style & TCS_BUTTONS) ? TacTabKind::kButtons : TacTabKind::kTabs;
}

// Queries

int TacTabControlWnd::TabCount() const {
  return static_cast<int>(::SendMessageW(FHandle, TCM_GETITEMCOUNT, 0, 0));
}

int TacTabControlWnd::SelectedTab() const {
  return static_cast<int>(::SendMessageW(FHandle, TCM_GETCURSEL, 0, 0));
}

int TacTabControlWnd::RowCount() const {
  return static_cast<int>(::SendMessageW(FHandle, TCM_GETROWCOUNT, 0, 0));
}

TacTabSide TacTabControlWnd::TabSide() const {
  return TabSideOf(::GetWindowLongW(FHandle, GWL_STYLE));
}

TacTabKind TacTabControlWnd::TabKind() const {
  return TabKindOf(::GetWindowLongW(FHandle, GWL_STYLE));
}

TRect TacTabControlWnd::TabItemRect(int index) const {
  RECT rect{};
  ::SendMessageW(FHandle, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&rect));
  return rect;
}

TsSkinManager* TacTabControlWnd::Manager() const {
  return FCommonData ? FCommonData->GetSkinManager() : nullptr;
}

HIMAGELIST TacTabControlWnd::ImageList() const {
  if (const auto* control =
          dynamic_cast<const TCustomTabControl*>(FCommonData->GetOwnerControl())) {
    if (control->GetImages()) return control->GetImages()->GetHandle();
  }
  return reinterpret_cast<HIMAGELIST>(::SendMessageW(FHandle, TCM_GETIMAGELIST, 0, 0));
}

// Geometry

TRect TacTabControlWnd::DisplayRect() const {
  RECT rect{0, 0, FWindowSize.cx, FWindowSize.cy};
  ::SendMessageW(FHandle, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rect));
  rect.top -= 2;
  return rect;
}

int TacTabControlWnd::FrameEdge() const {
  const TRect display = DisplayRect();
  switch (TabSide()) {
    case TacTabSide::kTop:
      return display.Top - 4;
    case TacTabSide::kBottom:
      return display.Bottom + 1;
    case TacTabSide::kLeft:
      return display.Left - 1;
    case TacTabSide::kRight:
      return display.Right + 1;
  }
  return 0;
}

TRect TacTabControlWnd::PageFrameRect() const {
  TRect frame{0, 0, FWindowSize.cx, FWindowSize.cy};
  if (TabCount() <= 0) return frame;
  EdgeOn(frame, TabSide()) = FrameEdge();
  return frame;
}

TRect TacTabControlWnd::TabsBandRect() const {
  TRect band{0, 0, FWindowSize.cx, FWindowSize.cy};
  if (TabCount() <= 0) return band;
  // The band ends where the frame begins.
  EdgeOn(band, Opposite(TabSide())) = FrameEdge();
  return band;
}

TRect TacTabControlWnd::TabRect(int index, bool active) const {
  const int count = TabCount();
  if (index < 0 || index >= count || SelectedTab() < 0) return {};
  TRect rect = TabItemRect(index);
  if (TabKind() != TacTabKind::kTabs || rect.Width() == 0) return rect;
  if (active) {
    rect.Bottom -= 1;
  } else {
    rect.Bottom += 3;
    rect.Right -= 1;
  }
  const int a = active ? 1 : 0;
  switch (TabSide()) {
    case TacTabSide::kTop:
      rect.Inflate(2 * a, 2 * a);
      rect.Bottom += 1;
      break;
    case TacTabSide::kBottom:
      rect.Inflate(2 * a, a);
      rect.Top -= 2;
      rect.Bottom += active ? 1 : -3;
      break;
    case TacTabSide::kLeft:
      rect.Inflate(0, 1);
      rect.Right += 2;
      if (active) {
        rect.Inflate(1, 1);
      } else {
        rect.Bottom -= 4;
        rect.Right += 2;
      }
      break;
    case TacTabSide::kRight:
      rect.Inflate(1, 0);
      rect.Offset(-1, -1);
      if (active) {
        rect.Inflate(1, 1);
        rect.Bottom += 3;
      } else {
        rect.Bottom -= 2;
      }
      break;
  }
  return rect;
}

int TacTabControlWnd::TabRow(int index) const {
  const int rows = RowCount();
  if (rows < 2) return 1;
  const TRect item = TabItemRect(index);
  const TRect band = TabsBandRect();
  const int rw = MaxOf(item.Width(), 1);
  const int rh = MaxOf(item.Height(), 1);
  switch (TabSide()) {
    case TacTabSide::kTop:
      return (item.Bottom + rh / 2) / rh;
    case TacTabSide::kLeft:
      return (item.Right + rw / 2) / rw;
    case TacTabSide::kRight:
      return rows - (item.Right + rw / 2 - band.Left) / rw + 1;
    case TacTabSide::kBottom:
      return rows - (item.Bottom + rh / 2 - band.Top) / rh + 1;
  }
  return 1;
}

// Messages

void TacTabControlWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  const bool skinned = FCommonData->Skinned();
  if (message.Msg == SkinCommandMessage) {
    const bool ours = message.LParam == ToLParam(FCommonData->GetSkinManager());
    switch (SkinCommandOf(message.WParam)) {
      case SKC_APPLY_SKIN:
        BroadcastToChildWindows(FHandle, message);
        if (ours) FCommonData->CommonWndProc(message);
        return;
      case SKC_REMOVE_SKIN:
        if (ours) {
          FCommonData->CommonWndProc(message);
          // The arrows take their own look back with the control.
          FUpDown.reset();
          BroadcastToChildWindows(FHandle, message);
          ::RedrawWindow(FHandle, nullptr, nullptr, kRemovalRedraw);
        } else {
          BroadcastToChildWindows(FHandle, message);
        }
        return;
      case SKC_REFRESH:
        if (ours) {
          FCommonData->CommonWndProc(message);
          ::InvalidateRect(FHandle, nullptr, TRUE);
          UpdateSpinAdapter();
        }
        BroadcastToChildWindows(FHandle, message);
        return;
      case SKC_REPAINT:
        if (!skinned) return base();
        FCommonData->SetUpdating(false);
        ::InvalidateRect(FHandle, nullptr, TRUE);
        return;
      case SKC_IS_SKINNED:
        message.Result = 1;
        return;
      case SKC_GET_UPDATING:
        if (!skinned) return base();
        message.Result = FCommonData->GetUpdating() ? 1 : 0;
        return;
      case SKC_GET_CONTAINER_INFO:
        message.Result = ToLParam(FCommonData->GetSkinManager());
        return;
      case SKC_GET_BG_INFO:
        if (!skinned) return base();
        FCommonData->CommonWndProc(message);
        return;
      default:
        return base();
    }
  }
  if (!skinned) return base();
  switch (message.Msg) {
    case WM_PAINT: {
      const PaintScope validated(FHandle);
      message.Result = 0;
      return;
    }
    case WM_ERASEBKGND:
      if (!::IsWindowVisible(FHandle)) return base();
      if (!FormAnimating) PaintWindow(nullptr);
      UpdateSpinAdapter();
      message.Result = 0;
      return;
    case WM_NCPAINT:
      return;
    case WM_PRINT:
      UpdateSpinAdapter();
      // A picture of the control is painted where the message asks, always.
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_SIZE: {
      const TSize before = FWindowSize;
      // Sizing raises the OnResize of the control and its pages, whose handlers may free its form
      // and the adapter with it.
      const Link alive(this);
      base();
      if (!alive) return;
      UpdateSpinAdapter();
      RECT now{};
      ::GetWindowRect(FHandle, &now);
      if (now.right - now.left < before.cx || now.bottom - now.top < before.cy) {
        ::RedrawWindow(FHandle, nullptr, nullptr, kShrinkRedraw);
      }
      return;
    }
    case TCM_SETCURSEL:
      base();
      ::RedrawWindow(FHandle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      return;
    case kControlListChange: {
      // The form's provider skins a control that joins, and offers it to the program's OnSkinItem
      // first, whose handler may free the form and the adapter with it.
      const Link alive(this);
      base();
      if (alive) UpdateSpinAdapter();
      return;
    }
    default:
      return base();
  }
}

void TacTabControlWnd::UpdateSpinAdapter() {
  if (!FCommonData || !FCommonData->Skinned()) return;
  HWND arrows = nullptr;
  for (HWND child = ::GetWindow(FHandle, GW_CHILD); child;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (IsUpDown(child)) {
      arrows = child;
      break;
    }
  }
  if (!arrows) {
    FUpDown.reset();
    return;
  }
  // The arrows' adapter is made again only when the arrows are new.
  if (FUpDown && FUpDown->GetHandle() == arrows && !FUpDown->GetHookRemoved()) return;
  FUpDown.reset();
  FUpDown = New<TacSpinWnd>(arrows, nullptr, FCommonData->GetSkinManager(), L"UPDOWNBTN", true);
}

void TacTabControlWnd::Destroy() {
  TacMainWnd::Destroy();
  FUpDown.reset();
}

// Painting

void TacTabControlWnd::PaintWindow(HDC messageDC) {
  ReadGeometry();
  FCommonData->SetUpdating(FCommonData->Updating());
  if (FCommonData->GetUpdating()) return;
  const bool own = !messageDC && !(FormAnimating && AnimationDC);
  const HDC dc = own ? ::GetDC(FHandle) : messageDC ? messageDC : AnimationDC;
  const int saved = ::SaveDC(dc);
  FCommonData->BGChanged = true;
  TsSkinManager* manager = Manager();
  const int count = TabCount();
  std::wstring_view section = FCommonData->GetSkinSection();
  if (count <= 0) {
    section = L"CHECKBOX";
  } else if (section == L"PAGECONTROL") {
    section = kFrameSections[Side(TabSide())];
  }
  const int index = manager ? manager->FindSection(section) : -1;
  FCommonData->SkinIndex = index;
  TacParentCache parent;
  if (FCommonData->GetOwnerControl()) {
    FCommonData->GetParentCache(parent);
  } else {
    GetWindowParentCache(FHandle, parent);
  }
  FCommonData->InitCacheBmp();
  TBitmap& cache = *FCommonData->GetCacheBmp();
  cache.SetSize(FWindowSize.cx, FWindowSize.cy);
  if (count > 0) PaintTabsBand(parent);
  const TRect frame = PageFrameRect();
  PaintSection(index, section, parent, -1, -1, manager, cache, FParentOffset + frame.TopLeft(),
               frame, 0, true);
  FCommonData->BGChanged = false;
  const int selected = SelectedTab();
  const bool active = count > 0 && selected >= 0;
  const int beforeTab = ::SaveDC(dc);
  if (active) {
    const TRect tab = TabRect(selected, true);
    ::ExcludeClipRect(dc, tab.Left, tab.Top, tab.Right, tab.Bottom);
  }
  ::BitBlt(dc, 0, 0, FWindowSize.cx, FWindowSize.cy, cache.GetCanvas().GetBareHandle(), 0, 0,
           SRCCOPY);
  ::RestoreDC(dc, beforeTab);
  if (active) PaintActiveTab(selected, 2, dc);
  ::RestoreDC(dc, saved);
  if (own) ::ReleaseDC(FHandle, dc);
}

void TacTabControlWnd::PaintTabsBand(const TacParentCache& parent) {
  TBitmap& cache = *FCommonData->GetCacheBmp();
  const TRect band = TabsBandRect();
  if (parent.Ready && parent.Bitmap) {
    const TPoint from = TPoint{parent.X, parent.Y} + FParentOffset + band.TopLeft();
    const int width = MinOf(band.Width(), parent.Bitmap->GetWidth());
    const int height = MinOf(band.Height(), parent.Bitmap->GetHeight());
    ::BitBlt(cache.GetCanvas().GetBareHandle(), band.Left, band.Top, width, height,
             parent.Bitmap->GetCanvas().GetBareHandle(), from.X, from.Y, SRCCOPY);
  } else {
    FillRectOnDC(cache.GetCanvas().GetBareHandle(), band, parent.FillColor);
  }
  const int rows = RowCount();
  const int selected = SelectedTab();
  const int count = TabCount();
  for (int row = 1; row <= rows; ++row) {
    for (int i = 0; i < count; ++i) {
      if (i != selected && TabRow(i) == row) PaintTab(i, 0, {}, cache);
    }
  }
}

void TacTabControlWnd::PaintActiveTab(int index, int state, HDC dc) {
  const TRect tab = TabRect(index, true);
  if (tab.IsEmpty()) return;
  const Owned<TBitmap> picture = CreateBitmap24(tab.Width(), tab.Height());
  PaintTab(index, state, {-tab.Left, -tab.Top}, *picture);
  ::BitBlt(dc, tab.Left, tab.Top, tab.Width(), tab.Height(), picture->GetCanvas().GetBareHandle(),
           0, 0, SRCCOPY);
}

void TacTabControlWnd::PaintTab(int index, int state, TPoint offset, TBitmap& target) {
  if (index < 0) return;
  TsSkinManager* manager = Manager();
  TCanvas& canvas = target.GetCanvas();
  const SavedFont savedFont(canvas);
  if (TControl* owner = FCommonData->GetOwnerControl()) {
    canvas.SetFont(owner->GetFont());
  } else {
    TakeWindowFont(canvas, FHandle);
  }
  const bool active = state == 2 && index == SelectedTab();
  TRect rect = TabRect(index, active);
  if (rect.IsEmpty()) return;

  std::wstring text(kTabTextCapacity, L'\0');
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = text.data();
  item.cchTextMax = kTabTextCapacity;
  ::SendMessageW(FHandle, TCM_GETITEMW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
  // The control may hand back its own buffer in place of ours.
  text = item.pszText ? std::wstring(item.pszText, ::wcsnlen(item.pszText, kTabTextCapacity - 1))
                      : std::wstring();

  int sectionIndex = FCommonData->SkinIndex;
  if (manager && manager->GetStdIndexes().TabTop >= 0) {
    const TacTabKind kind = TabKind();
    const TacStdIndexes& std = manager->GetStdIndexes();
    std::wstring_view name;
    int border = -1;
    if (kind == TacTabKind::kTabs) {
      const int side = Side(TabSide());
      name = kTabSections[side];
      const int16_t borders[] = {std.TabTopBorder, std.TabBottomBorder, std.TabLeftBorder,
                                 std.TabRightBorder};
      border = borders[side];
      sectionIndex = std::array{std.TabTop, std.TabBottom, std.TabLeft, std.TabRight}[side];
    } else {
      name = kind == TacTabKind::kButtons ? L"BUTTON" : L"TOOLBUTTON";
      sectionIndex = manager->FindSection(name);
      border = manager->FindImage(sectionIndex, name, L"BORDERSMASK");
    }
    if (manager->ImageIndexValid(border) && manager->SectionIndexValid(sectionIndex)) {
      const Owned<TBitmap> face = CreateBitmap24(rect.Width(), rect.Height());
      const TBitmap& cache = *FCommonData->GetCacheBmp();
      const TPoint at = rect.TopLeft() + offset;
      if (active) {
        const TRect under = TabRect(index, true);
        ::BitBlt(face->GetCanvas().GetBareHandle(), 0, 0, under.Width(), under.Height(),
                 cache.GetCanvas().GetBareHandle(), under.Left, under.Top, SRCCOPY);
        ::BitBlt(canvas.GetBareHandle(), at.X, at.Y, face->GetWidth(), face->GetHeight(),
                 face->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
        PaintSection(sectionIndex, name, MakeParentCache(face.get(), 0, 0), -1, -1, manager, target,
                     {}, {0, 0, face->GetWidth(), face->GetHeight()}, 2, true);
      } else {
        PaintSection(sectionIndex, name, MakeParentCache(&cache, 0, 0), -1, -1, manager, *face,
                     rect.TopLeft(), face->GetBounds(), 0, true);
        const HDC dc = canvas.GetBareHandle();
        const int saved = ::SaveDC(dc);
        if (TabSide() == TacTabSide::kTop || TabSide() == TacTabSide::kLeft) {
          const TRect frame = PageFrameRect();
          ::ExcludeClipRect(dc, frame.Left, frame.Top, frame.Right, frame.Bottom);
        }
        ::BitBlt(dc, at.X, at.Y, face->GetWidth(), face->GetHeight(),
                 face->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
        ::RestoreDC(dc, saved);
      }
    }
  }
  if (!active) {
    // Where the frame covers a resting tab, its caption would be cut: it is centred in the rest.
    const TRect frame = PageFrameRect();
    if (TabSide() == TacTabSide::kTop) rect.Bottom = MinOf(rect.Bottom, frame.Top);
    if (TabSide() == TacTabSide::kBottom) rect.Top = MaxOf(rect.Top, frame.Bottom);
  }
  rect.Offset(offset.X, offset.Y);
  WriteTabText(target, rect, index, state, text, item.iImage, sectionIndex);
}

void TacTabControlWnd::SelectRotatedFont(TCanvas& canvas, int angle, int state,
                                         int sectionIndex) const {
  const LOGFONTW& current = canvas.GetFont().GetLogFont();
  LOGFONTW font{};
  font.lfHeight = current.lfHeight;
  font.lfItalic = current.lfItalic;
  font.lfUnderline = current.lfUnderline;
  font.lfStrikeOut = current.lfStrikeOut;
  font.lfCharSet = current.lfCharSet;
  font.lfWeight = FW_NORMAL;
  font.lfEscapement = font.lfOrientation = angle;
  ::lstrcpynW(font.lfFaceName, L"Arial", LF_FACESIZE);
  canvas.GetFont().SetLogFont(font);
  const TsSkinManager* manager = Manager();
  if (!manager || !manager->SectionIndexValid(sectionIndex)) return;
  const TsGeneralData& section = manager->GetSections()[sectionIndex];
  canvas.GetFont().SetColor(ToColor((state != 0 ? section.HotFontColor : section.FontColor)[0]));
}

void TacTabControlWnd::WriteTabText(TBitmap& target, TRect rect, int index, int state,
                                    const std::wstring& text, int image, int sectionIndex) {
  TsSkinManager* manager = Manager();
  TCanvas& canvas = target.GetCanvas();
  const auto* control = dynamic_cast<const TCustomTabControl*>(FCommonData->GetOwnerControl());
  TCustomImageList* images = control ? control->GetImages() : nullptr;
  const HIMAGELIST list = ImageList();
  int imageWidth = 0;
  int imageHeight = 0;
  if (images) {
    imageWidth = images->GetWidth();
    imageHeight = images->GetHeight();
  } else if (list) {
    ::ImageList_GetIconSize(list, &imageWidth, &imageHeight);
  }
  const bool hasImage = image >= 0 && (images || list);
  const auto drawImage = [&](int x, int y, UINT style) {
    if (images) {
      images->Draw(canvas, x, y, image, true);
    } else {
      ::ImageList_Draw(list, image, canvas.GetBareHandle(), x, y, style);
    }
  };
  const TacTabSide side = TabSide();
  if (side == TacTabSide::kTop || side == TacTabSide::kBottom) {
    if (hasImage) {
      const int x = (rect.Width() - (TextWidthOf(canvas, text) + imageWidth + 8)) / 2 + rect.Left;
      const int y = (rect.Height() - imageHeight) / 2 + rect.Top;
      drawImage(x, y, ILD_NORMAL);
      rect.Left += imageWidth;
    }
    WriteSectionText(canvas, text, true, manager, state != 0, sectionIndex,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE, rect);
    return;
  }
  // Left and right tabs write upwards and downwards, in a font that can turn.
  SelectRotatedFont(canvas, side == TacTabSide::kLeft ? kLeftEscapement : kRightEscapement, state,
                    sectionIndex);
  canvas.GetBrush().SetStyle(bsClear);
  const TSize size = TextSizeOf(canvas, text);
  const int length = size.cx;
  const int thickness = size.cy;
  if (side == TacTabSide::kLeft) {
    if (hasImage) {
      if (index == SelectedTab()) rect.Offset(2, 0);
      const int y = rect.Bottom - (rect.Height() - (imageHeight + 4 + length)) / 2 - imageHeight;
      drawImage((rect.Width() - imageWidth) / 2 + rect.Left, y, ILD_TRANSPARENT);
      TextInRect(canvas, rect, (rect.Width() - thickness) / 2 + rect.Left, y - 4, text);
    } else {
      TextInRect(canvas, rect, (rect.Width() - thickness) / 2 + rect.Left,
                 rect.Bottom - (rect.Height() - length) / 2, text);
    }
    return;
  }
  // Turned clockwise, the glyphs stand on the left of their cell: a further shift to the left
  // would put the caption off the middle of the tab, against its left neighbour.
  rect.Offset(0, -1);
  if (hasImage) {
    const int y = (rect.Height() - (imageHeight + 4 + length)) / 2 + rect.Top;
    drawImage((rect.Width() - imageWidth) / 2 + rect.Left, y, ILD_TRANSPARENT);
    TextInRect(canvas, rect, (rect.Width() - thickness) / 2 + rect.Left + thickness,
               y + imageHeight + 4, text);
  } else {
    TextInRect(canvas, rect, (rect.Width() - thickness) / 2 + rect.Left + thickness,
               (rect.Height() - length) / 2 + rect.Top, text);
  }
}

// Page control

void TacPageControlWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData || !FCommonData->Skinned() ||
      message.Msg == SkinCommandMessage) {
    return TacTabControlWnd::AdapterWndProc(message);
  }
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (!::IsWindowVisible(FHandle)) return TacTabControlWnd::AdapterWndProc(message);
      if (!FormAnimating) PaintWindow(nullptr);
      message.Result = 1;
      return;
    case WM_NCPAINT:
      EnumeratePages();
      return;
    case WM_PARENTNOTIFY:
      if (LOWORD(message.WParam) == WM_CREATE) EnumeratePages();
      return TacTabControlWnd::AdapterWndProc(message);
    default:
      return TacTabControlWnd::AdapterWndProc(message);
  }
}

void TacPageControlWnd::EnumeratePages() {
  // Pages that have gone since take their released adapters with them.
  FreePages([this](const TacPageWnd& page) {
    return page.GetPageControl() == this && page.GetHookRemoved();
  });
  ::EnumChildWindows(FHandle, AdoptPage, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK TacPageControlWnd::AdoptPage(HWND child, LPARAM data) {
  auto& self = *reinterpret_cast<TacPageControlWnd*>(data);
  if (::GetParent(child) != self.FHandle || IsUpDown(child)) return TRUE;
  auto* manager =
      reinterpret_cast<TsSkinManager*>(SendSkinCommand(self.FHandle, SKC_GET_CONTAINER_INFO));
  if (!manager || SkinCommandIsOne(child, SKC_IS_SKINNED)) return TRUE;
  Owned<TacPageWnd> page = New<TacPageWnd>(child, nullptr, manager, L"CHECKBOX", true);
  page->SetPageControl(&self);
  PageList().push_back(std::move(page));
  return TRUE;
}

void TacPageControlWnd::Destroy() {
  ReleasePageAdapters(this);
  TacTabControlWnd::Destroy();
}

// Pages

void TacPageWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  if (message.Msg == SkinCommandMessage) {
    const bool ours = message.LParam == ToLParam(FCommonData->GetSkinManager());
    switch (SkinCommandOf(message.WParam)) {
      case SKC_APPLY_SKIN:
        BroadcastToChildWindows(FHandle, message);
        if (ours) FCommonData->CommonWndProc(message);
        return;
      case SKC_REMOVE_SKIN:
      case SKC_REFRESH: {
        const bool removal = SkinCommandOf(message.WParam) == SKC_REMOVE_SKIN;
        if (ours) {
          FCommonData->CommonWndProc(message);
          ::InvalidateRect(FHandle, nullptr, TRUE);
        }
        BroadcastToChildWindows(FHandle, message);
        if (removal) base();
        return;
      }
      case SKC_REPAINT:
        if (!FCommonData->Updating()) return base();
        FCommonData->SetUpdating(false);
        ::InvalidateRect(FHandle, nullptr, TRUE);
        return;
      case SKC_IS_SKINNED:
        message.Result = 1;
        return;
      case SKC_GET_UPDATING:
        message.Result = FCommonData->GetUpdating() ? 1 : 0;
        return;
      case SKC_GET_BG_INFO:
        if (auto* info = message.LParamAs<TacBackgroundInfo*>()) {
          ReadGeometry();
          const TPoint position = FWindowRect.TopLeft() - FParentRect.TopLeft();
          // A parent that paints at once must find the asker's place in its own picture.
          if (info->PaintNow) {
            info->Offset += position;
            GetWindowBackground(*info, FParentHandle, true);
          } else {
            GetWindowBackground(*info, FParentHandle, false);
            info->Offset += position;
          }
        }
        return;
      default:
        return base();
    }
  }
  const bool skinned = FCommonData->Skinned();
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (!skinned || !::IsWindowVisible(FHandle)) return base();
      PaintPage(reinterpret_cast<HDC>(message.WParam));
      message.Result = 1;
      return;
    case WM_NCPAINT:
      if (!skinned) return base();
      return;
    case WM_PRINT:
      if (!skinned) return base();
      PaintPage(reinterpret_cast<HDC>(message.WParam));
      message.Result = ::SendMessageW(FHandle, WM_PAINT, message.WParam, message.LParam);
      return;
    case WM_PARENTNOTIFY:
      base();
      if (LOWORD(message.WParam) == WM_CREATE) NotifyTopWindow(FHandle);
      return;
    default:
      return base();
  }
}

void TacPageWnd::PaintPage(HDC dc) {
  ReadGeometry();
  if (!dc || !FParentHandle) return;
  TacBackgroundInfo behind;
  GetWindowBackground(behind, FParentHandle, false);
  const TPoint position = FWindowRect.TopLeft() - FParentRect.TopLeft();
  const int w = FWindowSize.cx;
  const int h = FWindowSize.cy;
  if (behind.Kind == TacBackgroundKind::kPicture && behind.Bitmap) {
    const TPoint from = position + behind.Offset;
    ::BitBlt(dc, 0, 0, w, h, behind.Bitmap->GetCanvas().GetBareHandle(), from.X, from.Y, SRCCOPY);
    return;
  }
  FillRectOnDC(
      dc, {0, 0, w, h},
      behind.Kind == TacBackgroundKind::kNoAnswer ? FCommonData->GetBGColor(0) : behind.Color);
  if (!behind.Bitmap) return;
  TRect strip;
  switch (TabSideOf(::GetWindowLongW(FParentHandle, GWL_STYLE))) {
    case TacTabSide::kTop:
      strip = {0, 0, w, kPageEdgeStrip};
      break;
    case TacTabSide::kBottom:
      strip = {0, h - kPageEdgeStrip, w, h};
      break;
    case TacTabSide::kLeft:
      strip = {0, 0, kPageEdgeStrip, h};
      break;
    case TacTabSide::kRight:
      strip = {w - kPageEdgeStrip, 0, w, h};
      break;
  }
  ::BitBlt(dc, strip.Left, strip.Top, strip.Width(), strip.Height(),
           behind.Bitmap->GetCanvas().GetBareHandle(), strip.Left + position.X,
           strip.Top + position.Y, SRCCOPY);
}

// The page list

const std::vector<Owned<TacPageWnd>>& PageAdapters() { return PageList(); }

void ReleasePageAdapters(const TacPageControlWnd* pageControl) {
  FreePages([pageControl](const TacPageWnd& page) {
    return page.GetPageControl() == pageControl || page.GetHookRemoved();
  });
}

void StartPageAdapters(Startup& startup) {
  startup.OnShutdown([] {
    std::vector<Owned<TacPageWnd>> going = std::move(PageList());
    PageList().clear();
  });
}

}  // namespace trovana::skin
