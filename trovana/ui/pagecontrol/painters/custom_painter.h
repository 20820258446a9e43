#pragma once

#include <functional>
#include <optional>
#include <span>

#include "trovana/ui/pagecontrol/painters/parent_info.h"

namespace trovana::ui {

// Measures and draws the tabs of one control in one style.
//
// Margins are given for tabs on top: their top is the outer side of the row. An `index` is a
// visible index. Each step of painting takes what it drew out of the clip region, so what is
// painted first lies on top.
class TcxPCCustomPainter : public TObject {
  TROVANA_CLASS(TcxPCCustomPainter, TObject)

 public:
  // The part and state of the tab theme.
  struct ThemePart {
    int Part = 0;
    int State = 0;
  };

  virtual void Create(TcxCustomTabControl* control);

  // Questions to the class, which need no control.
  virtual TcxPCStyleID GetStyleID() const { return -1; }
  virtual std::wstring_view GetStyleName() const { return {}; }
  virtual TcxPCStandardStyle GetStandardStyleKind() const { return TcxPCStandardStyle::kTabs; }
  virtual bool HasLookAndFeel(const TcxLookAndFeel& look) const { return false; }
  virtual bool IsDefaultForLookAndFeel(const TcxLookAndFeel& look) const { return false; }
  virtual bool AllowRotate() const { return true; }
  virtual bool AllowMultiSelectTabs() const { return false; }
  // Tabs behave as buttons: they are chosen on release, and arrow keys only move the focus.
  virtual bool AllowPressTabs() const { return false; }
  // Tabs grow out of the page, so the main tab's row must lie next to it.
  virtual bool AreTabOffsetsSideDependent() const { return true; }
  virtual bool HasStandardMetrics() const { return false; }

  // Layout.
  virtual void PrepareLayout() {}
  virtual int CalculateTabNormalWidth(TcxTab& tab) const = 0;
  virtual int CalculateTabNormalHeight() const = 0;
  // Also lays the buttons out.
  virtual TcxPCTabsArea CalculateTabsArea(TcxPCNavigatorButtons buttons) = 0;
  // -1 asks for any tab.
  virtual int GetMinTabNormalWidth(int index) const = 0;
  // Added to the four sides of the normal rectangle.
  virtual TRect GetTabCorrection(int index) const { return {}; }
  // Between neighbours and between rows; the control swaps the two for rotated tabs.
  virtual TcxPCDistance GetTabsDistance() const { return {}; }
  virtual TRect GetTabsContainerOffsets() const { return {}; }
  virtual TRect GetFrameRectOffset() const;
  virtual TRect GetClientRectOffset() const;
  virtual int GetFrameWidth() const { return 0; }
  virtual TcxPCDistance GetAuxiliaryOffsets() const = 0;
  TRect GetPageFrameRect() const;
  TRect GetPageClientRect() const;
  // Asked for a point in the tab's visible rectangle.
  virtual bool IsTabHit(int index, int x, int y) const { return true; }

  // The navigator.
  virtual std::optional<TcxPCNavigatorButton> GetNavigatorButtonAt(int x, int y) const = 0;
  // Empty without the button.
  virtual TRect GetGoDialogButtonBounds() const = 0;
  // Where a menu of that size would open towards the page.
  virtual std::optional<TPoint> GetGoDialogPosition(TSize menuSize) const = 0;
  virtual void InvalidateNavigatorButton(TcxPCNavigatorButton button, TcxPCButtonState previous) {}
  virtual void InvalidateNavigatorButtons() {}

  // Painting.
  virtual void Paint() { PaintControl(); }
  virtual void TabChanged(int index, TcxTabChange change) {}
  virtual bool IsNativePainting() const { return false; }
  virtual bool IsHotTrackAlways() const { return IsNativePainting(); }
  virtual bool NeedsRedrawOnResize() const { return IsNativePainting(); }
  virtual TColor GetTabTextColor(int index) const;
  // The background of a page: on the control's canvas, or, themed, in the page's coordinates.
  virtual void DrawSheetBackground() { DrawPageClientBackground(); }
  virtual void DrawNativeTabsBackground(HDC dc, const TControl& sheet) {}
  // Whether a tab's body is more than one colour. FillTabBitmapBackground then puts the part of it
  // that lies under `rect` into the bitmap, which is upright and yet to be turned with the caption.
  virtual bool HasShadedTabs() const { return false; }
  virtual void FillTabBitmapBackground(TBitmap& bitmap, const TRect& rect, int index) {}
  const TcxPCTabContent& GetTabContent() const { return FContent; }

  // Turns a point of a tab on top, given in the rectangle of the real tab, to that tab's side.
  static TPoint MapPointToTabPosition(const TRect& rect, TPoint point, TcxTabPosition side);
  static std::vector<TPoint> MapPolylineToTabPosition(const TRect& rect, std::vector<TPoint> points,
                                                      TcxTabPosition side);

 protected:
  TcxCustomTabControl& Control() const { return *FControl; }
  const TcxPCPainterParentInfo& Info() const { return FInfo; }
  // The work canvas also serves a control that has no window yet, as when it is measured.
  TcxCanvas& Canvas() const { return FControl->GetWorkCanvas(); }
  TcxTab& Tab(int index) const { return FInfo.GetTab(index); }
  TcxTabPosition Side() const { return FControl->GetTabPosition(); }
  bool IsVertical() const { return FControl->HasVerticalRows(); }
  bool IsMain(int index) const { return index >= 0 && index == FInfo->GetMainTabVisibleIndex(); }

  // The content of a tab. Distances lie before and after the caption, as it reads.
  virtual TRect GetTabImageOffsets(int index) const = 0;
  virtual TRect GetTabTextOffsets(int index) const = 0;
  virtual TcxPCDistance GetImageOnlyTabOffsets(int index) const = 0;
  virtual TcxPCDistance GetTextDistances(int index) const = 0;
  // For a caption that does not fit.
  virtual TcxPCDistance GetCutTextDistances(int index) const = 0;
  virtual int GetImageTextDistance(int index) const = 0;
  virtual bool IsTabPressed(int index) const = 0;
  virtual void SetTabImageAndTextRects(int index, const TRect& image, const TRect& text) = 0;
  virtual void DrawTabImageAndText(TcxTab& tab, int index);
  virtual void DrawTabText(TCanvas& canvas, std::wstring_view text, int index, const TRect& rect);
  virtual bool HasDisabledTextShadow() const { return true; }
  void CalculateTabImageAndTextRects(int index);
  void ExcludeTabContent(int index);
  bool HasImages() const { return GetImageSize().cx > 0; }
  bool TabHasImage(int index) const;
  // Rotated tabs all keep room for an image when any may have one; -1 asks for any tab.
  bool HasImageRoom(int index) const;
  TSize GetImageSize() const;
  int GetCaptionWidth(TcxTab& tab) const;
  int GetMaxCaptionHeight() const;

  // Colours. GetTabColor may answer clDefault.
  virtual TColor GetTabColor(int index) const;
  virtual TColor GetTabBodyColor(int index) const = 0;
  virtual bool IsTabColorFromPage() const { return false; }
  virtual TColor GetPageClientColor() const;
  virtual TColor GetDefaultClientColor() const { return FControl->GetColor(); }
  TColor GetHighlightedTextColor(int index, TColor fallback) const;
  static TColor GetHotTextColor() { return clHotLight; }
  static TColor GetHighlightColor() { return clHighlight; }

  // Themes.
  virtual TRect GetNativeContentOffset() const;
  virtual ThemePart GetNativeTabPartAndState(int index) const { return {}; }
  int GetNativeTabState(int index) const;

  // The navigator's measures.
  virtual int GetButtonsDistance(TcxPCNavigatorButton button, TcxPCNavigatorButton next) const {
    return 0;
  }
  virtual int GetButtonsToTabsDistance() const { return 0; }
  virtual int GetButtonsSideIndent() const { return 0; }
  virtual int GetButtonsEndIndent() const { return 0; }

  // The steps of painting.
  virtual void PaintControl();
  virtual void PaintNavigatorButtons() = 0;
  virtual void PaintTabs() = 0;
  virtual void PaintFrameAndClient();
  virtual bool IsFrameVisible() const { return FControl->GetShowFrame(); }
  virtual void DrawFrame() = 0;
  virtual void DrawPageClientBackground();
  virtual TcxRegion GetTabClipRegion(int index) const;
  virtual TcxRegionOperation GetTabClipOperation(int index) const { return roIntersect; }
  // Whether the row's background, painted later, shows through the tab.
  virtual bool IsTabBackgroundShared(int index) const { return false; }
  virtual void DoAfterPaintTab(int index);
  bool IsOwnerDrawing() const { return FControl->GetOwnerDraw() && FControl->OnDrawTab; }
  // True when the handler has drawn the tab.
  bool DoDrawTab(int index);

  // Both include the last point.
  void DrawPolyline(const std::vector<TPoint>& points, TColor color) const;
  void DrawTabPolyline(const TRect& rect, std::vector<TPoint> points, TColor color,
                       TcxTabPosition side) const;
  void FillAndExclude(const TRect& rect, TColor color) const;
  // For FillTabBitmapBackground: lets `paint` draw into the bitmap as if on the control at `rect`.
  void PaintUnderContent(TBitmap& bitmap, const TRect& rect,
                         const std::function<void(TcxCanvas&)>& paint) const;

  virtual void InvalidateTab(int index) { InvalidateRect(Tab(index).GetVisibleRect()); }
  void InvalidateTabArea(int index);
  void InvalidateRect(const TRect& rect) { FControl->InvalidateRect(rect, false); }

  TcxPCTabContent FContent;

 private:
  // Where something lies along or across a caption.
  struct Span {
    int Start = 0;
    int Length = 0;
  };
  struct ContentSpans {
    Span Image;
    Span Text;
  };

  TcxTabTextDirection GetContentDirection() const;
  TRect GetContentRect(int index) const;
  Span PlaceAcross(int index, TRect margins, int size) const;
  TcxPCDistance AdjustDistances(int index, TcxPCDistance distances) const;
  Span PlaceLoneImage(int index) const;
  ContentSpans PlaceImageAndCaption(int index, int room) const;
  int GetAlignmentOffset(int room, int content) const;
  Owned<TBitmap> RenderCaption(int index, TSize size);
  void DrawCaptionText(TCanvas& canvas, int index, const TRect& rect);
  void DrawCaption(TcxTab& tab, int index);

  TcxCustomTabControl* FControl = nullptr;
  TcxPCPainterParentInfo FInfo;
};

using TcxPCPainterClass = ClassRef<TcxPCCustomPainter>;

}  // namespace trovana::ui
