// Skinned scroll bars: the state of one bar of a scroll adapter, its geometry along the bar, the
// part that lies under a point, and what one scroll interaction in the process has touched.
#pragma once

#include <windows.h>

#include <cstdint>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/object.h"
#include "trovana/skin/manager/common/constants.h"

namespace trovana {
class TBitmap;
}

namespace trovana::skin {

class TacScrollWnd;
class TsSkinManager;

// The parts of a bar, numbered as the system's scroll codes.
inline constexpr int kBarPartNone = -1;
inline constexpr int kBarFirstArrow = SB_LINEUP;
inline constexpr int kBarSecondArrow = SB_LINEDOWN;
inline constexpr int kBarTrackBefore = SB_PAGEUP;
inline constexpr int kBarTrackAfter = SB_PAGEDOWN;
inline constexpr int kBarThumb = SB_THUMBTRACK;

// The smallest thumb that adapters set up their bars with.
inline constexpr int kDefaultMinThumb = 10;

// One standard scroll bar of a window, which the system keeps the scroll information of.
class TacScrollBar : public TObject {
  TROVANA_CLASS(TacScrollBar, TObject)

 public:
  // `kind` is SB_HORZ or SB_VERT.
  void Create(TacScrollWnd* owner, uint16_t kind);

  // Reads the window's scroll information for this bar.
  void ReadInfo(HWND handle);

  // 8 while the window's style has this bar.
  uint16_t FStyleFlags = 0;
  // The style has the bar and the window has room for it.
  bool FVisible = false;
  SCROLLINFO FInfo{};
  // 0 or more: pixels. Below 0: minus a factor of the default length.
  int FArrowLength = -1;
  // 0 or more: pixels. Below 0: minus a factor of the system's bar thickness.
  int FBarWidth = -1;
  uint16_t FKind = SB_HORZ;
  int FMinThumb = kDefaultMinThumb;
  TacScrollWnd* FOwner = nullptr;
};

// What one scroll interaction in the process has touched; painting reads it. Only the bars of
// ScrollTrackWindow show hot or pressed parts.
struct TacScrollTracking {
  HWND ScrollTrackWindow = nullptr;
  int HoverBar = -1;
  int HoverPart = kBarPartNone;
  int LastHoverPart = kBarPartNone;
  TRect HoverRect;
  UINT_PTR HoverTimer = 0;
  int PressedBar = -1;
  int PressedPart = kBarPartNone;
  int ShownPressedPart = kBarPartNone;
  UINT_PTR RepeatTimer = 0;
  UINT ScrollMessage = 0;
  int LastThumbPos = -1;
  int DragThumbLength = 0;
  int DragThumbStart = 0;
  TRect DragTrackRect;
  int DragGrabOffset = 0;
};
inline TacScrollTracking ScrollTracking;

inline constexpr int kMetricArrowLength = 0;
inline constexpr int kMetricThickness = 1;
// The arrow length or the thickness. With `fromSkin` the arrows are as long as the skin's arrow
// images where those are longer and the skin asks for it.
int ScrollBarMetric(const TacScrollBar& bar, int which, bool fromSkin);
// The thumb's length and its start along the bar, for the bar's rectangle.
void GetThumbExtent(const TacScrollBar& bar, const TRect& rect, int& thumbLength, int& thumbStart);
bool BarEnabled(const TacScrollBar& bar, HWND handle);
// The part under the point, in the coordinates of `rect`.
int HitTestBar(const TacScrollBar& bar, const TRect& rect, int x, int y);

// The bars' rectangles in screen coordinates, from the window rectangle and the adapter's edges.
TRect HorzBarRect(const TacScrollWnd& adapter, HWND handle);
TRect VertBarRect(const TacScrollWnd& adapter, HWND handle);
// `kind` 0 or 1 picks the bar; false for any other kind.
bool BarRect(const TacScrollWnd& adapter, int kind, HWND handle, TRect& rect);
// The size grip is drawn in the corner between the bars (screen coordinates) only for a window
// placed directly on a top-level window, whose corner meets its parent's client corner.
bool SizeGripApplies(const TacScrollWnd& adapter, HWND handle, const TRect& cornerRect);
inline constexpr int kMinThumbHorz = 0;
inline constexpr int kMinThumbVert = 1;
inline constexpr int kMinThumbBoth = 3;
// Sets the smallest thumb of the bars of the window's adapter; false without an adapter.
bool SetMinThumb(HWND handle, int which, int length);
// The adapter's bar of kind 0 or 1, or null.
TacScrollBar* GetScrollBarOf(HWND handle, int kind);

// Paints one bar from its skin sections at `rect` (window coordinates) of `dc`, composed off
// screen and copied in one transfer: the tracks before and after the thumb's centre, the arrows,
// and the thumb while the bar is enabled and has room for it. Only the bars of ScrollTrackWindow
// show hot and pressed parts. A disabled bar is faded into the window's background. Returns 1, or
// 0 when nothing was painted: during a thumb drag, for a hidden bar, without the skin's track
// section, or for a bar of a pixel or less. `thumbStartOverride` other than -1 places the thumb.
int PaintBar(TacScrollBar& bar, HWND handle, HDC dc, int thumbStartOverride, int pressedPart,
             const TRect& rect);
int PaintHorzBar(TacScrollBar& bar, HWND handle, HDC dc, int thumbStartOverride, int pressedPart,
                 const TRect& rect);
int PaintVertBar(TacScrollBar& bar, HWND handle, HDC dc, int thumbStartOverride, int pressedPart,
                 const TRect& rect);
// The bar while its thumb is dragged: the thumb pressed at `thumbStart` (window coordinates),
// everything else at rest.
void PaintDraggedBar(TacScrollBar& bar, HWND handle, HDC dc, const TRect& rect, int thumbStart,
                     int thumbLength);
// Both bars and the corner between them, with the size grip where it applies, into the window's
// frame; a null `dc` is the window's own. True when the bars were painted.
bool PaintScrollBars(TacScrollWnd* adapter, HWND handle, int thumbStartOverride = -1,
                     HDC dc = nullptr);
// Re-reads both bars' scroll information and, with `repaint`, paints them unless a form's new look
// is being faded in.
void RefreshScrollInfo(TacScrollWnd* adapter, bool repaint);

// The glyph's frame in the state, centred in `area` of `bitmap`; nothing for an index that is not
// a valid image index.
void PaintCenteredGlyph(const TsSkinManager& manager, TBitmap& bitmap, int glyphIndex, int state,
                        const TRect& area);

}  // namespace trovana::skin
