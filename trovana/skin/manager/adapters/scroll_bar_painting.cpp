// Painting of the skinned scroll bars and of the corner between them.
#include <algorithm>
#include <optional>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/effects.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr int kNormal = 0;
constexpr int kHot = 1;
constexpr int kPressed = 2;
// A disabled bar keeps this share of itself over the window's picture, or this percentage over
// its colour.
constexpr double kDisabledBarShare = 0.4;
constexpr int kDisabledShadowStrength = 60;

// The indexes that paint one element of a bar.
struct TElement {
  int Section = -1;
  int Border = -1;
  int Pattern = -1;
  int HotPattern = -1;
  int Glyph = -1;
};

struct TBarElements {
  TElement TrackBefore, TrackAfter, FirstArrow, SecondArrow, Thumb;
};

TBarElements ElementsOf(const TacStdIndexes& s, bool horizontal) {
  if (horizontal) {
    return {{s.ScrollBar1H, s.ScrollBar1HBorder, s.ScrollBar1HPattern, s.ScrollBar1HHotPattern},
            {s.ScrollBar2H, s.ScrollBar2HBorder, s.ScrollBar2HPattern, s.ScrollBar2HHotPattern},
            {s.ScrollBtnLeft, s.ScrollBtnLeftBorder, s.ScrollBtnLeftPattern,
             s.ScrollBtnLeftHotPattern, s.ScrollBtnLeftGlyph},
            {s.ScrollBtnRight, s.ScrollBtnRightBorder, s.ScrollBtnRightPattern,
             s.ScrollBtnRightHotPattern, s.ScrollBtnRightGlyph},
            {s.ScrollSliderH, s.ScrollSliderHBorder, s.ScrollSliderHPattern,
             s.ScrollSliderHHotPattern, s.ScrollSliderHGlyph}};
  }
  return {{s.ScrollBar1V, s.ScrollBar1VBorder, s.ScrollBar1VPattern, s.ScrollBar1VHotPattern},
          {s.ScrollBar2V, s.ScrollBar2VBorder, s.ScrollBar2VPattern, s.ScrollBar2VHotPattern},
          {s.ScrollBtnTop, s.ScrollBtnTopBorder, s.ScrollBtnTopPattern, s.ScrollBtnTopHotPattern,
           s.ScrollBtnTopGlyph},
          {s.ScrollBtnBottom, s.ScrollBtnBottomBorder, s.ScrollBtnBottomPattern,
           s.ScrollBtnBottomHotPattern, s.ScrollBtnBottomGlyph},
          {s.ScrollSliderV, s.ScrollSliderVBorder, s.ScrollSliderVPattern,
           s.ScrollSliderVHotPattern, s.ScrollSliderVGlyph}};
}

// What one paint of a bar shows. Positions run along the bar from its start.
struct TBarLook {
  int FirstArrowState = kNormal;
  int SecondArrowState = kNormal;
  int TrackBeforeState = kNormal;
  int TrackAfterState = kNormal;
  bool ShowThumb = false;
  int ThumbStart = 0;
  int ThumbLength = 0;
  int ThumbState = kNormal;
};

enum class TGlyphPlace { kStart, kEnd, kCentre };

class TBarComposer {
 public:
  TBarComposer(const TacScrollBar& bar, TsSkinManager& manager, const TRect& rect)
      : FManager(manager),
        FHorizontal(bar.FKind == SB_HORZ),
        FRect(rect),
        FElements(ElementsOf(manager.GetStdIndexes(), FHorizontal)),
        FImage(CreateBitmap24(rect.Width(), rect.Height())) {}

  int Length() const { return FHorizontal ? FRect.Width() : FRect.Height(); }
  TBitmap& Image() { return *FImage; }

  // `background` lies behind the tracks; it is the window's own, in window coordinates.
  void Compose(const TacParentCache& background, int arrowLength, const TBarLook& look) {
    const int length = Length();
    if (2 * arrowLength < length) {
      const int split = std::clamp(look.ThumbStart + look.ThumbLength / 2, 0, length);
      PaintTrack(FElements.TrackBefore, 0, split, look.TrackBeforeState, background);
      PaintTrack(FElements.TrackAfter, split, length, look.TrackAfterState, background);
      PaintElement(FElements.FirstArrow, 0, arrowLength, look.FirstArrowState, TGlyphPlace::kStart);
      PaintElement(FElements.SecondArrow, length - arrowLength, length, look.SecondArrowState,
                   TGlyphPlace::kEnd);
      if (look.ShowThumb) {
        PaintElement(FElements.Thumb, look.ThumbStart, look.ThumbStart + look.ThumbLength,
                     look.ThumbState, TGlyphPlace::kCentre);
      }
      return;
    }
    // Too short for two arrows: each arrow takes half the bar, and there is no thumb.
    const int half = length / 2;
    PaintTrack(FElements.TrackBefore, 0, half, kNormal, background);
    PaintTrack(FElements.TrackAfter, half, length, kNormal, background);
    PaintElement(FElements.FirstArrow, 0, half, look.FirstArrowState, TGlyphPlace::kStart);
    PaintElement(FElements.SecondArrow, half, length, look.SecondArrowState, TGlyphPlace::kEnd);
  }

  void CopyTo(HDC dc) const {
    ::BitBlt(dc, FRect.Left, FRect.Top, FRect.Width(), FRect.Height(),
             FImage->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
  }

 private:
  // The part of the image from `from` to `to` along the bar, across its whole thickness.
  TRect Span(int from, int to) const {
    return FHorizontal ? TRect(from, 0, to, FImage->GetHeight())
                       : TRect(0, from, FImage->GetWidth(), to);
  }

  void PaintTrack(const TElement& track, int from, int to, int state,
                  const TacParentCache& background) {
    const TRect span = Span(from, to);
    PaintSectionPart(track.Section, track.Border, track.Pattern, &FManager, *FImage,
                     FRect.TopLeft(), span, state, true, background, track.HotPattern);
  }

  // An arrow or the thumb, painted in a picture of its own over the bar image, its glyph in the
  // square of the default arrow length at the arrow's outer end, or in the thumb's middle.
  void PaintElement(const TElement& element, int from, int to, int state, TGlyphPlace place) {
    const TRect span = Span(from, to).Intersection(FImage->GetBounds());
    // A skin without the element's section leaves the track showing.
    if (span.IsEmpty() || !FManager.SectionIndexValid(element.Section)) return;
    const Owned<TBitmap> work = CreateBitmap24(span.Width(), span.Height());
    const TacParentCache behind = MakeParentCache(FImage.get(), span.Left, span.Top);
    PaintSectionPart(element.Section, element.Border, element.Pattern, &FManager, *work, {},
                     work->GetBounds(), state, true, behind, element.HotPattern);
    const int width = work->GetWidth();
    const int height = work->GetHeight();
    const int square = DefaultArrowLength;
    TRect area = work->GetBounds();
    if (place == TGlyphPlace::kStart) {
      area = FHorizontal ? TRect(0, 0, square, height) : TRect(0, 0, width, square);
    } else if (place == TGlyphPlace::kEnd) {
      area = FHorizontal ? TRect(width - square, 0, width, height)
                         : TRect(0, height - square, width, height);
    }
    PaintCenteredGlyph(FManager, *work, element.Glyph, state, area);
    ::BitBlt(FImage->GetCanvas().GetBareHandle(), span.Left, span.Top, width, height,
             work->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
  }

  TsSkinManager& FManager;
  const bool FHorizontal;
  const TRect FRect;
  const TBarElements FElements;
  Owned<TBitmap> FImage;
};

// The adapter's manager, or, for one made without, its skin state's.
TsSkinManager* BarManager(const TacScrollWnd& adapter) {
  if (TsSkinManager* manager = adapter.GetSkinManager()) return manager;
  return adapter.GetCommonData() ? adapter.GetCommonData()->GetSkinManager() : nullptr;
}

// The window's own background, as its bars see it.
TacBackgroundInfo BarBackground(const TacScrollWnd& adapter, HWND handle) {
  TacBackgroundInfo info;
  GetWindowBackground(info, handle, false);
  adapter.PlaceBarBackground(info);
  return info;
}

TacParentCache BarBackgroundCache(const TacScrollWnd& adapter, HWND handle) {
  TacParentCache cache;
  BackgroundToParentCache(BarBackground(adapter, handle), cache);
  return cache;
}

// Lets the window's background show through a disabled bar.
void FadeDisabledBar(TBitmap& image, const TacScrollWnd& adapter, HWND handle, const TRect& rect,
                     TColor fadeColor) {
  const TacBackgroundInfo info = BarBackground(adapter, handle);
  if (info.Kind == TacBackgroundKind::kPicture && info.Bitmap) {
    const TRect under = rect.Moved(info.Offset);
    BlendImageOver(image, {}, kNoKeyColor, kDisabledBarShare,
                   {under.Left, under.Top, under.Right - 1, under.Bottom - 1}, *info.Bitmap);
    return;
  }
  if (fadeColor == clNone) fadeColor = info.Color;
  PaintRoundShadow(image, {0, 0, image.GetWidth() + 1, image.GetHeight() + 1},
                   kDisabledShadowStrength, 0, 0, ResolveColor(fadeColor));
}

bool OwnerAllowsPainting(const TsCommonData& data) {
  const TControl* owner = data.GetOwnerControl();
  if (!owner) return true;
  if (owner->GetControlState().Contains(csCreating)) return false;
  if (const auto* windowed = dynamic_cast<const TWinControl*>(owner)) return windowed->GetShowing();
  return owner->GetVisible();
}

int GripImageIndex(const TsSkinManager& manager) {
  return manager.FindImage(manager.GetStdIndexes().GlobalInfo, L"GLOBALINFO", L"GRIPIMAGE");
}

// The corner between the two bars, in window coordinates, over the window's background.
void PaintCorner(TacScrollWnd& adapter, HWND handle, HDC dc, TSize windowSize) {
  const int bottom = windowSize.cy - adapter.FBottomEdge;
  const int top = bottom - ScrollBarMetric(*adapter.FHorzBar, kMetricThickness, false);
  const int vertThickness = ScrollBarMetric(*adapter.FVertBar, kMetricThickness, false);
  const int left =
      adapter.FBarsOnLeft ? adapter.FLeftEdge : windowSize.cx - adapter.FRightEdge - vertThickness;
  const TRect corner(left, top, left + vertThickness, bottom);
  if (corner.IsEmpty()) return;
  const Owned<TBitmap> work = CreateBitmap24(corner.Width(), corner.Height());
  const HDC workDC = work->GetCanvas().GetBareHandle();
  const TacBackgroundInfo info = BarBackground(adapter, handle);
  if (info.Kind == TacBackgroundKind::kPicture && info.Bitmap) {
    ::BitBlt(workDC, 0, 0, corner.Width(), corner.Height(),
             info.Bitmap->GetCanvas().GetBareHandle(), corner.Left + info.Offset.X,
             corner.Top + info.Offset.Y, SRCCOPY);
  } else {
    FillRectOnDC(workDC, work->GetBounds(), info.Color);
  }
  RECT window{};
  ::GetWindowRect(handle, &window);
  const TsSkinManager* manager = BarManager(adapter);
  if (manager && SizeGripApplies(adapter, handle, corner.Moved(window.left, window.top))) {
    const int grip = GripImageIndex(*manager);
    if (manager->ImageIndexValid(grip)) {
      const TPoint frame = manager->ImageFrameSize(grip);
      PaintStateGlyph(*work, {corner.Width() - frame.X, corner.Height() - frame.Y}, kNormal,
                      MakeParentCache(work.get(), 0, 0), manager->GetImages()[grip],
                      TacGlyphMode::kNormal);
    }
  }
  ::BitBlt(dc, corner.Left, corner.Top, corner.Width(), corner.Height(), workDC, 0, 0, SRCCOPY);
}

int PaintBarOfKind(TacScrollBar& bar, HWND handle, HDC dc, int thumbStartOverride, int pressedPart,
                   const TRect& rect) {
  TacScrollWnd* adapter = bar.FOwner;
  const bool horizontal = bar.FKind == SB_HORZ;
  if (!adapter || adapter->FDraggingThumb || !bar.FVisible) return 0;
  if (!horizontal && adapter->GetScrollSending()) return 0;
  TsSkinManager* manager = BarManager(*adapter);
  const TacStdIndexes* indexes = manager ? &manager->GetStdIndexes() : nullptr;
  if (!indexes ||
      !manager->SectionIndexValid(horizontal ? indexes->ScrollBar1H : indexes->ScrollBar1V)) {
    return 0;
  }
  const int length = horizontal ? rect.Width() : rect.Height();
  if (length <= 1 || rect.IsEmpty()) return 0;

  bar.ReadInfo(handle);
  const int arrow = ScrollBarMetric(bar, kMetricArrowLength, true);
  const int track = length - 2 * arrow;
  const TControl* owner =
      adapter->GetCommonData() ? adapter->GetCommonData()->GetOwnerControl() : nullptr;
  const bool enabled = BarEnabled(bar, handle) && (!owner || owner->GetEnabled());

  const TacScrollTracking& tracking = ScrollTracking;
  const bool tracked = handle == tracking.ScrollTrackWindow;
  if (!tracked) pressedPart = kBarPartNone;
  const auto hot = [&](int part) {
    return tracked && enabled && tracking.HoverPart == part && tracking.HoverBar == bar.FKind;
  };
  const auto stateOf = [&](int part) {
    if (pressedPart == part) return kPressed;
    return hot(part) ? kHot : kNormal;
  };

  int thumbLength = 0;
  int thumbStart = 0;
  GetThumbExtent(bar, rect, thumbLength, thumbStart);
  if (thumbStartOverride != -1) thumbStart = thumbStartOverride;
  const SCROLLINFO& info = bar.FInfo;
  const int wanted =
      MaxOf(::MulDiv(static_cast<int>(info.nPage), track, info.nMax - info.nMin), bar.FMinThumb);

  TBarLook look;
  look.FirstArrowState = stateOf(kBarFirstArrow);
  look.SecondArrowState = stateOf(kBarSecondArrow);
  look.TrackBeforeState = pressedPart == kBarTrackBefore ? kPressed : kNormal;
  look.TrackAfterState = pressedPart == kBarTrackAfter ? kPressed : kNormal;
  look.ThumbStart = thumbStart - (horizontal ? rect.Left : rect.Top);
  look.ThumbLength = thumbLength;
  look.ThumbState = hot(kBarThumb) ? kHot : kNormal;
  look.ShowThumb =
      enabled && (horizontal ? wanted > 0 && wanted <= track : thumbLength > 0 && track >= wanted);

  TBarComposer composer(bar, *manager, rect);
  composer.Compose(BarBackgroundCache(*adapter, handle), arrow, look);
  if (!enabled) {
    // The vertical bar fades towards the horizontal track's colour, the horizontal one towards
    // the window's.
    const bool ownColour = !horizontal && manager->SectionIndexValid(indexes->ScrollBar1H);
    const TColor fade = ownColour ? manager->GetSections()[indexes->ScrollBar1H].Color : clNone;
    FadeDisabledBar(composer.Image(), *adapter, handle, rect, fade);
  }
  composer.CopyTo(dc);
  return 1;
}

}  // namespace

int PaintHorzBar(TacScrollBar& bar, HWND handle, HDC dc, int thumbStartOverride, int pressedPart,
                 const TRect& rect) {
  if (bar.FKind != SB_HORZ) return 0;
  return PaintBarOfKind(bar, handle, dc, thumbStartOverride, pressedPart, rect);
}

int PaintVertBar(TacScrollBar& bar, HWND handle, HDC dc, int thumbStartOverride, int pressedPart,
                 const TRect& rect) {
  if (bar.FKind != SB_VERT) return 0;
  return PaintBarOfKind(bar, handle, dc, thumbStartOverride, pressedPart, rect);
}

int PaintBar(TacScrollBar& bar, HWND handle, HDC dc, int thumbStartOverride, int pressedPart,
             const TRect& rect) {
  return bar.FKind == SB_HORZ
             ? PaintHorzBar(bar, handle, dc, thumbStartOverride, pressedPart, rect)
             : PaintVertBar(bar, handle, dc, thumbStartOverride, pressedPart, rect);
}

void PaintDraggedBar(TacScrollBar& bar, HWND handle, HDC dc, const TRect& rect, int thumbStart,
                     int thumbLength) {
  TacScrollWnd* adapter = bar.FOwner;
  TsSkinManager* manager = adapter ? BarManager(*adapter) : nullptr;
  if (!manager || rect.IsEmpty()) return;
  const bool horizontal = bar.FKind == SB_HORZ;
  TBarLook look;
  look.ShowThumb = true;
  look.ThumbStart = thumbStart - (horizontal ? rect.Left : rect.Top);
  look.ThumbLength = thumbLength;
  look.ThumbState = kPressed;
  TBarComposer composer(bar, *manager, rect);
  composer.Compose(BarBackgroundCache(*adapter, handle),
                   ScrollBarMetric(bar, kMetricArrowLength, true), look);
  composer.CopyTo(dc);
}

bool PaintScrollBars(TacScrollWnd* adapter, HWND handle, int thumbStartOverride, HDC dc) {
  if (!adapter || !adapter->FHorzBar || !adapter->FVertBar) return false;
  // A window without bars (a menu, most dialogs) needs no cache for them.
  if (!adapter->FHorzBar->FVisible && !adapter->FVertBar->FVisible) return false;
  if (TsCommonData* data = adapter->GetCommonData()) {
    data->SetUpdating(data->Updating());
    if (data->GetUpdating() || !OwnerAllowsPainting(*data)) return false;
    if (data->BGChanged) SendSkinCommand(handle, SKC_UPDATE_CACHE);
  }
  std::optional<WindowDC> own;
  if (!dc) {
    own.emplace(handle);
    dc = *own;
  }
  RECT window{};
  ::GetWindowRect(handle, &window);
  const TPoint origin(window.left, window.top);
  const TacScrollTracking& tracking = ScrollTracking;
  TacScrollBar& horz = *adapter->FHorzBar;
  TacScrollBar& vert = *adapter->FVertBar;
  if (horz.FVisible) {
    PaintBar(horz, handle, dc, thumbStartOverride,
             tracking.PressedBar == SB_HORZ ? tracking.ShownPressedPart : kBarPartNone,
             HorzBarRect(*adapter, handle).Moved(-origin));
  }
  if (vert.FVisible) {
    PaintBar(vert, handle, dc, thumbStartOverride,
             tracking.PressedBar == SB_VERT ? tracking.ShownPressedPart : kBarPartNone,
             VertBarRect(*adapter, handle).Moved(-origin));
  }
  if (horz.FVisible && vert.FVisible) {
    PaintCorner(*adapter, handle, dc, {window.right - window.left, window.bottom - window.top});
  }
  return true;
}

void RefreshScrollInfo(TacScrollWnd* adapter, bool repaint) {
  if (!adapter || !adapter->FHorzBar || !adapter->FVertBar) return;
  const HWND handle = adapter->GetHandle();
  adapter->FHorzBar->ReadInfo(handle);
  adapter->FVertBar->ReadInfo(handle);
  if (repaint && !FormAnimating) PaintScrollBars(adapter, handle);
}

}  // namespace trovana::skin
