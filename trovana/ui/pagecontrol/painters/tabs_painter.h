#pragma once

#include "trovana/ui/pagecontrol/painters/standard_painter.h"

namespace trovana::ui {

// Style 1, "Tabs": raised 3D tabs whose main tab joins the page, or, with the native look and a
// theme, the theme's tabs and pane.
class TcxPCTabsPainter : public TcxPCStandardPainter {
  TROVANA_CLASS(TcxPCTabsPainter, TcxPCStandardPainter)

 public:
  // Class queries.
  TcxPCStyleID GetStyleID() const override { return kTabsStyle; }
  std::wstring_view GetStyleName() const override { return L"Tabs"; }
  bool HasLookAndFeel(const TcxLookAndFeel& look) const override;
  bool IsDefaultForLookAndFeel(const TcxLookAndFeel& look) const override;

  // TcxPCCustomPainter
  bool IsNativePainting() const override;
  TRect GetTabCorrection(int index) const override;
  TRect GetClientRectOffset() const override;
  TRect GetFrameRectOffset() const override;
  TRect GetTabsContainerOffsets() const override { return {2, 2, 2, 0}; }
  TcxPCTabsArea CalculateTabsArea(TcxPCNavigatorButtons buttons) override;
  void DrawNativeTabsBackground(HDC dc, const TControl& sheet) override;
  void TabChanged(int index, TcxTabChange change) override;

 protected:
  // TcxPCCustomPainter
  TRect GetTabImageOffsets(int index) const override;
  TRect GetTabTextOffsets(int index) const override;
  TcxPCDistance GetImageOnlyTabOffsets(int index) const override;
  TcxPCDistance GetTextDistances(int index) const override;
  TcxPCDistance GetCutTextDistances(int index) const override { return GetTextDistances(index); }
  TColor GetTabBodyColor(int index) const override;
  TcxRegion GetTabClipRegion(int index) const override;
  TcxRegionOperation GetTabClipOperation(int index) const override;
  ThemePart GetNativeTabPartAndState(int index) const override;
  void SetTabImageAndTextRects(int index, const TRect& image, const TRect& text) override;
  void InvalidateTab(int index) override;
  bool IsFrameVisible() const override { return true; }
  void PaintFrameAndClient() override;
  void DrawFrame() override;
  void PaintTabs() override;

  // TcxPCStandardPainter
  int GetMinFrameSize() const override;
  int GetMinContentHeight() const override;
  void DrawTabBody(TcxTab& tab, int index) override;
  void DrawNativeTab(TcxTab& tab, int index) override;
  int GetButtonsSideIndent() const override { return ContainerIndent(); }
  int GetButtonsEndIndent() const override { return ContainerIndent(); }
  int GetButtonHeight() const override;
  int GetButtonWidth(TcxPCNavigatorButton button) const override;
  TPoint GetButtonGlyphOffset(TcxPCNavigatorButton button) const override;
  void DrawNavigatorButton(TcxPCNavigatorButton button, const TRect& rect) override;

  // Own steps.
  virtual void DrawTabBorder(int index);
  virtual void GetEdgeJoinColors(int index, TColor& first, TColor& second) const;
  void DrawEdgeJoins(int index);
  void DrawThemedFrame(TcxCanvas& canvas);
  void DrawThemedTabBody(TcxTab& tab, int index);
  // The colour that the outline of a tab is drawn against.
  TColor GetOutlineBodyColor(int index) const;
  // The tab's rectangle, and for the main tab the pixel beyond it towards the page too.
  TRect GetTabRectWithJoin(int index) const;
};

// Style 7, "Flat": the tabs of style 1 with thinner outlines, never themed.
class TcxPCFlatPainter : public TcxPCTabsPainter {
  TROVANA_CLASS(TcxPCFlatPainter, TcxPCTabsPainter)

 public:
  TcxPCStyleID GetStyleID() const override { return kFlatStyle; }
  std::wstring_view GetStyleName() const override { return L"Flat"; }
  bool HasLookAndFeel(const TcxLookAndFeel& look) const override;
  bool IsDefaultForLookAndFeel(const TcxLookAndFeel& look) const override { return false; }

  // TcxPCCustomPainter
  bool IsNativePainting() const override { return false; }
  int GetFrameWidth() const override { return 1; }

 protected:
  // TcxPCCustomPainter
  TcxRegion GetTabClipRegion(int index) const override;
  TcxRegionOperation GetTabClipOperation(int index) const override { return roIntersect; }

  // TcxPCStandardPainter
  void DrawFrameBorder(const TRect& rect) override;
  int GetButtonHeight() const override { return 18; }
  int GetButtonWidth(TcxPCNavigatorButton button) const override;
  TPoint GetButtonGlyphOffset(TcxPCNavigatorButton button) const override;
  void DrawButtonBorder(TRect& rect, TcxPCButtonState state) override;

  // TcxPCTabsPainter
  void DrawTabBorder(int index) override;
};

}  // namespace trovana::ui
