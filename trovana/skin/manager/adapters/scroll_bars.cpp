#include "trovana/skin/manager/adapters/scroll_bars.h"

#include <algorithm>

#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr UINT kInfoMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

bool Horizontal(const TacScrollBar& bar) { return bar.FKind == SB_HORZ; }

// The length of the skin's first arrow image along the bar, where the skin asks for it; 0 else.
int SkinArrowLength(const TacScrollBar& bar) {
  const TsSkinManager* manager = bar.FOwner ? bar.FOwner->GetSkinManager() : nullptr;
  if (!manager) return 0;
  const TacStdIndexes& indexes = manager->GetStdIndexes();
  const int section = Horizontal(bar) ? indexes.ScrollBtnLeft : indexes.ScrollBtnTop;
  const int border = Horizontal(bar) ? indexes.ScrollBtnLeftBorder : indexes.ScrollBtnTopBorder;
  if (!manager->SectionIndexValid(section) || !manager->GetSections()[section].ReservedBoolean) {
    return 0;
  }
  const TPoint frame = manager->ImageFrameSize(border);
  return Horizontal(bar) ? frame.X : frame.Y;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacScrollBar)

void TacScrollBar::Create(TacScrollWnd* owner, uint16_t kind) {
  FOwner = owner;
  FKind = kind;
  FInfo.cbSize = sizeof FInfo;
  FInfo.fMask = kInfoMask;
}

void TacScrollBar::ReadInfo(HWND handle) {
  FInfo.cbSize = sizeof FInfo;
  FInfo.fMask = kInfoMask;
  if (!::GetScrollInfo(handle, FKind, &FInfo)) {
    FInfo.nMin = FInfo.nMax = FInfo.nPos = FInfo.nTrackPos = 0;
    FInfo.nPage = 0;
  }
}

int ScrollBarMetric(const TacScrollBar& bar, int which, bool fromSkin) {
  if (bar.FKind != SB_HORZ && bar.FKind != SB_VERT) return 0;
  if (which == kMetricThickness) {
    if (bar.FBarWidth >= 0) return bar.FBarWidth;
    return -bar.FBarWidth * ::GetSystemMetrics(Horizontal(bar) ? SM_CYHSCROLL : SM_CXVSCROLL);
  }
  if (which != kMetricArrowLength) return 0;
  if (bar.FArrowLength >= 0) return bar.FArrowLength;
  int unit = DefaultArrowLength;
  if (fromSkin) unit = MaxOf(unit, SkinArrowLength(bar));
  return -bar.FArrowLength * unit;
}

void GetThumbExtent(const TacScrollBar& bar, const TRect& rect, int& thumbLength, int& thumbStart) {
  const int arrow = ScrollBarMetric(bar, kMetricArrowLength, false);
  const int along = Horizontal(bar) ? rect.Width() : rect.Height();
  const SCROLLINFO& info = bar.FInfo;
  const int range = info.nMax - info.nMin + 1;
  const int track = along - 2 * arrow;
  const int page = static_cast<int>(info.nPage);
  if (page == 0) {
    thumbLength = arrow;
  } else if (range > 0) {
    thumbLength = MaxOf(::MulDiv(page, track, range), bar.FMinThumb);
  } else {
    thumbLength = 0;
  }
  int offset = 0;
  if (range > 0) {
    offset = ::MulDiv(info.nPos - info.nMin, track - thumbLength, range - MaxOf(page, 1));
    offset = std::clamp(offset, 0, MaxOf(track - thumbLength, 0));
  }
  thumbStart = (Horizontal(bar) ? rect.Left : rect.Top) + arrow + offset;
}

bool BarEnabled(const TacScrollBar& bar, HWND handle) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  const LONG object = Horizontal(bar) ? OBJID_HSCROLL : OBJID_VSCROLL;
  if (!::GetScrollBarInfo(handle, object, &info)) return false;
  // Some systems mark only the two arrows of a bar that is disabled as a whole.
  constexpr DWORD kUnavailable = STATE_SYSTEM_UNAVAILABLE;
  const bool arrowsOff = (info.rgstate[1] & kUnavailable) && (info.rgstate[5] & kUnavailable);
  return (info.rgstate[0] & kUnavailable) == 0 && !arrowsOff;
}

int HitTestBar(const TacScrollBar& bar, const TRect& rect, int x, int y) {
  const bool horizontal = Horizontal(bar);
  if (horizontal ? !(y >= rect.Top && y < rect.Bottom) : !(x >= rect.Left && x < rect.Right)) {
    return kBarPartNone;
  }
  const int start = horizontal ? rect.Left : rect.Top;
  const int end = horizontal ? rect.Right : rect.Bottom;
  const int p = horizontal ? x : y;
  const int length = end - start;
  const int arrow = ScrollBarMetric(bar, kMetricArrowLength, false);
  const int arrowArea = 2 * arrow < length ? arrow : length / 2;
  if (p >= start && p < start + arrowArea) return kBarFirstArrow;
  if (p >= end - arrowArea && p < end) return kBarSecondArrow;
  int thumbLength = 0;
  int thumbStart = 0;
  GetThumbExtent(bar, rect, thumbLength, thumbStart);
  if (thumbLength >= length - 2 * arrow) return kBarPartNone;
  if (p >= thumbStart && p < thumbStart + thumbLength) return kBarThumb;
  if (p >= start + arrowArea && p < thumbStart) return kBarTrackBefore;
  if (p >= thumbStart + thumbLength && p < end - arrowArea) return kBarTrackAfter;
  return kBarPartNone;
}

void PaintCenteredGlyph(const TsSkinManager& manager, TBitmap& bitmap, int glyphIndex, int state,
                        const TRect& area) {
  if (!manager.ImageIndexValid(glyphIndex)) return;
  const TPoint frame = manager.ImageFrameSize(glyphIndex);
  const TPoint at{area.Left + (area.Width() - frame.X) / 2,
                  area.Top + (area.Height() - frame.Y) / 2};
  PaintStateGlyph(bitmap, at, state, MakeParentCache(&bitmap, 0, 0),
                  manager.GetImages()[glyphIndex], TacGlyphMode::kNormal);
}

TRect HorzBarRect(const TacScrollWnd& adapter, HWND handle) {
  RECT window{};
  ::GetWindowRect(handle, &window);
  const TacScrollBar* horz = adapter.GetHorzBar();
  const TacScrollBar* vert = adapter.GetVertBar();
  const int vertWidth =
      vert && vert->FVisible ? ScrollBarMetric(*vert, kMetricThickness, false) : 0;
  const int thickness =
      horz && horz->FVisible ? ScrollBarMetric(*horz, kMetricThickness, false) : 0;
  TRect rect;
  rect.Left = window.left + adapter.FLeftEdge + (adapter.FBarsOnLeft ? vertWidth : 0);
  rect.Right = window.right - adapter.FRightEdge - (adapter.FBarsOnLeft ? 0 : vertWidth);
  rect.Bottom = window.bottom - adapter.FBottomEdge;
  rect.Top = rect.Bottom - thickness;
  return rect;
}

TRect VertBarRect(const TacScrollWnd& adapter, HWND handle) {
  RECT window{};
  ::GetWindowRect(handle, &window);
  const TacScrollBar* horz = adapter.GetHorzBar();
  const TacScrollBar* vert = adapter.GetVertBar();
  const int horzHeight =
      horz && horz->FVisible ? ScrollBarMetric(*horz, kMetricThickness, false) : 0;
  const int thickness =
      vert && vert->FVisible ? ScrollBarMetric(*vert, kMetricThickness, false) : 0;
  TRect rect;
  rect.Top = window.top + adapter.FTopEdge;
  rect.Bottom = window.bottom - adapter.FBottomEdge - horzHeight;
  if (adapter.FBarsOnLeft) {
    rect.Left = window.left + adapter.FLeftEdge;
    rect.Right = rect.Left + thickness;
  } else {
    rect.Right = window.right - adapter.FRightEdge;
    rect.Left = rect.Right - thickness;
  }
  return rect;
}

bool BarRect(const TacScrollWnd& adapter, int kind, HWND handle, TRect& rect) {
  if (kind == SB_HORZ) {
    rect = HorzBarRect(adapter, handle);
  } else if (kind == SB_VERT) {
    rect = VertBarRect(adapter, handle);
  } else {
    return false;
  }
  return true;
}

bool SizeGripApplies(const TacScrollWnd& adapter, HWND handle, const TRect& cornerRect) {
  const HWND parent = ::GetParent(handle);
  if (!parent || ::GetParent(parent)) return false;
  RECT client{};
  ::GetClientRect(parent, &client);
  ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
  if (cornerRect.Bottom + adapter.FBottomEdge != client.bottom) return false;
  if (adapter.FBarsOnLeft) return cornerRect.Left - adapter.FLeftEdge == client.left;
  return cornerRect.Right + adapter.FRightEdge == client.right;
}

bool SetMinThumb(HWND handle, int which, int length) {
  auto* adapter = dynamic_cast<TacScrollWnd*>(GetAdapterOf(handle));
  if (!adapter) return false;
  if ((which == kMinThumbHorz || which == kMinThumbBoth) && adapter->GetHorzBar()) {
    adapter->GetHorzBar()->FMinThumb = length;
  }
  if ((which == kMinThumbVert || which == kMinThumbBoth) && adapter->GetVertBar()) {
    adapter->GetVertBar()->FMinThumb = length;
  }
  return true;
}

TacScrollBar* GetScrollBarOf(HWND handle, int kind) {
  auto* adapter = dynamic_cast<TacScrollWnd*>(GetAdapterOf(handle));
  if (!adapter) return nullptr;
  if (kind == SB_HORZ) return adapter->GetHorzBar();
  if (kind == SB_VERT) return adapter->GetVertBar();
  return nullptr;
}

}  // namespace trovana::skin
