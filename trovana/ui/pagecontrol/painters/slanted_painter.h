#pragma once

#include "trovana/ui/pagecontrol/painters/standard_painter.h"

namespace trovana::ui {

// Style 9, "Slanted": tabs drawn as polygons whose ends are slanted, cut at the corner or bevelled,
// as TabSlants asks. Slanted neighbours overlap; tabs at rest are shaded, and the hot and main
// tabs carry a highlight bar.
class TcxPCSlantedPainter : public TcxPCStandardPainter {
  TROVANA_CLASS(TcxPCSlantedPainter, TcxPCStandardPainter)

 public:
  // The side or corner of a tab that one segment of its outline lies on.
  enum class TLinePosition { lpL, lpLT, lpT, lpRT, lpR, lpRB, lpB, lpLB };
  // An outline as for a tab on top, open towards the page.
  struct TabFigure {
    std::vector<TPoint> Points;
    std::vector<TLinePosition> Positions;  // One for each segment.
  };

  TcxPCStyleID GetStyleID() const override { return kSlantedStyle; }
  std::wstring_view GetStyleName() const override { return L"Slanted"; }

  // TcxPCCustomPainter
  void PrepareLayout() override { FCutValue = GetCutValue(); }
  int CalculateTabNormalWidth(TcxTab& tab) const override;
  int GetMinTabNormalWidth(int index) const override { return GetTabImageAreaWidth(index); }
  TcxPCDistance GetTabsDistance() const override;
  TRect GetTabsContainerOffsets() const override;
  TRect GetClientRectOffset() const override;
  int GetFrameWidth() const override { return kFrameWidth; }
  bool IsTabHit(int index, int x, int y) const override;
  bool HasShadedTabs() const override { return true; }
  void FillTabBitmapBackground(TBitmap& bitmap, const TRect& rect, int index) override;

 protected:
  // TcxPCCustomPainter
  TRect GetTabImageOffsets(int index) const override;
  TRect GetTabTextOffsets(int index) const override;
  TcxPCDistance GetTextDistances(int index) const override;
  TcxPCDistance GetCutTextDistances(int index) const override { return GetTextDistances(index); }
  int GetImageTextDistance(int index) const override { return 3; }
  bool IsTabPressed(int index) const override { return false; }
  TColor GetTabBodyColor(int index) const override;
  bool IsTabColorFromPage() const override { return true; }
  TColor GetPageClientColor() const override;
  void DrawPageClientBackground() override;
  void DrawFrame() override;
  TcxRegion GetTabClipRegion(int index) const override;
  void PaintTabs() override;

  // TcxPCStandardPainter
  int GetMinTabNormalHeight() const override { return 0; }
  int GetMinContentHeight() const override;
  int GetTabImageAreaWidth(int index) const override;
  TRect GetTabsAreaExtension() const override;
  void DrawTabBody(TcxTab& tab, int index) override;
  int GetButtonsDistance(TcxPCNavigatorButton button, TcxPCNavigatorButton next) const override;
  int GetButtonsToTabsDistance() const override { return 1; }
  int GetButtonsSideIndent() const override { return Control().IsTabsOnlyContainer() ? 2 : 1; }
  int GetButtonsEndIndent() const override { return ContainerIndent(); }
  int GetButtonHeight() const override { return 17; }
  int GetButtonWidth(TcxPCNavigatorButton button) const override;
  TColor GetButtonFaceColor(TcxPCButtonState state) const override;
  TColor GetButtonGlyphColor(TcxPCButtonState state) const override;
  GlyphInfo GetButtonGlyphInfo(TcxPCNavigatorButton button) const override;
  void DrawButtonBorder(TRect& rect, TcxPCButtonState state) override;

  // Own steps.
  virtual bool HotMainTabGradient() const { return false; }
  virtual void FillTabBody(TcxCanvas& canvas, const TRect& rect, bool swap, bool horizontal,
                           int index);
  virtual void DrawTabExtension(int index);
  virtual std::pair<TColor, TColor> GetTabGradientColors(int index) const;
  virtual int GetMinTabContentWidth() const;
  virtual TColor GetBorderColor() const { return clBtnShadow; }
  virtual TcxTabSlantPositions GetSlantPositions() const;
  virtual TSize GetImageBlockSize() const;
  virtual int GetCutValue() const;
  virtual TcxRegion GetTabRegion(int index, bool interior) const;
  virtual void DrawTabFigure(int index, const TRect& rect);
  virtual void DrawHighlightBar(int index);

  TabFigure BuildTabFigure(const TRect& rect, int length, int thickness) const;
  // The length of the tab along its row, and its thickness across it.
  TSize GetOrientedSize(const TRect& rect) const;
  // The band just beyond the main tab on the page side, which joins it to the page.
  TRect GetExtensionStrip(int index) const;
  bool IsGradientTab(int index) const;
  int GetCutValueCached() const { return FCutValue; }

  static constexpr int kFrameWidth = 1;

 private:
  void PaintRowLine(int row, TcxPCIndexRange tabs);

  int FCutValue = 0;
};

// Style 10, "OneNote": notebook dividers with a long slant at the start, small bevels and
// outlines in three shades; its tabs cannot be rotated.
class TcxPCOneNotePainter : public TcxPCSlantedPainter {
  TROVANA_CLASS(TcxPCOneNotePainter, TcxPCSlantedPainter)

 public:
  TcxPCStyleID GetStyleID() const override { return kOneNoteStyle; }
  std::wstring_view GetStyleName() const override { return L"OneNote"; }
  bool AllowRotate() const override { return false; }

  // TcxPCCustomPainter
  TcxPCDistance GetTabsDistance() const override;
  TRect GetTabsContainerOffsets() const override;

 protected:
  // TcxPCCustomPainter
  TRect GetTabImageOffsets(int index) const override { return {0, 3, 0, 1}; }
  TRect GetTabTextOffsets(int index) const override { return {0, 4, 0, 1}; }
  TcxPCDistance GetTextDistances(int index) const override;

  // TcxPCStandardPainter
  TRect GetTabsAreaExtension() const override;
  int GetButtonsSideIndent() const override { return ContainerIndent(); }

  // TcxPCSlantedPainter
  bool HotMainTabGradient() const override { return true; }
  TcxTabSlantPositions GetSlantPositions() const override { return {spLeft}; }
  TColor GetBorderColor() const override;
  int GetCutValue() const override;
  int GetMinTabContentWidth() const override { return GetCutValueCached() + 4; }
  TcxRegion GetTabRegion(int index, bool interior) const override;
  void DrawTabFigure(int index, const TRect& rect) override;
  void DrawTabExtension(int index) override;
  void DrawHighlightBar(int index) override {}

 private:
  // The body colour of the tab at a point turned from a tab on top, or the control's.
  TColor GetColorUnder(TPoint point) const;
};

// The colours of the OneNote style, which follow the gradient look's scheme.
struct TcxPCOneNoteColorSet {
  TColor Border = clBtnShadow;
  TColor NormalOutline = clBtnShadow;
  TColor HotOutline = clBtnShadow;
  TColor InnerTint = clBtnFace;
};
TcxPCOneNoteColorSet OneNoteColorSet();

}  // namespace trovana::ui
