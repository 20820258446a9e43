#pragma once

#include "trovana/ui/pagecontrol/painters/standard_painter.h"

namespace trovana::ui {

// Style 5, "ExtraFlat": flat tabs in shaded rows that run across the control. The main tab is
// outlined and joins the page through a strip in its colour; other tabs are parted by thin lines.
class TcxPCExtraFlatPainter : public TcxPCStandardPainter {
  TROVANA_CLASS(TcxPCExtraFlatPainter, TcxPCStandardPainter)

 public:
  TcxPCStyleID GetStyleID() const override { return kExtraFlatStyle; }
  std::wstring_view GetStyleName() const override { return L"ExtraFlat"; }

  // TcxPCCustomPainter
  int CalculateTabNormalWidth(TcxTab& tab) const override;
  int CalculateTabNormalHeight() const override;
  TcxPCTabsArea CalculateTabsArea(TcxPCNavigatorButtons buttons) override;
  int GetMinTabNormalWidth(int index) const override { return GetTabImageAreaWidth(index); }
  TRect GetTabCorrection(int index) const override;
  TcxPCDistance GetTabsDistance() const override;
  TRect GetClientRectOffset() const override;
  TRect GetFrameRectOffset() const override;
  int GetFrameWidth() const override { return 1; }
  void TabChanged(int index, TcxTabChange change) override;

 protected:
  // TcxPCCustomPainter
  TRect GetTabImageOffsets(int index) const override;
  TRect GetTabTextOffsets(int index) const override;
  TcxPCDistance GetTextDistances(int index) const override;
  TcxPCDistance GetCutTextDistances(int index) const override { return GetTextDistances(index); }
  TColor GetTabBodyColor(int index) const override;
  TColor GetDefaultClientColor() const override;
  void PaintControl() override;
  void PaintFrameAndClient() override;
  void PaintTabs() override;
  void DrawFrame() override;

  // TcxPCStandardPainter
  int GetMinTabNormalHeight() const override { return kMinRowHeight; }
  int GetMinContentHeight() const override;
  int GetTabImageAreaWidth(int index) const override;
  TColor GetControlColor() const override { return clBtnFace; }
  void DrawTabBody(TcxTab& tab, int index) override;
  int GetButtonsDistance(TcxPCNavigatorButton button, TcxPCNavigatorButton next) const override;
  int GetButtonsSideIndent() const override { return 6; }
  int GetButtonsEndIndent() const override;
  int GetButtonHeight() const override { return 13; }
  int GetButtonWidth(TcxPCNavigatorButton button) const override { return 13; }
  TColor GetButtonFaceColor(TcxPCButtonState state) const override;
  TColor GetButtonGlyphColor(TcxPCButtonState state) const override;
  GlyphInfo GetButtonGlyphInfo(TcxPCNavigatorButton button) const override;
  TPoint GetButtonGlyphOffset(TcxPCNavigatorButton button) const override;
  void DrawButtonBorder(TRect& rect, TcxPCButtonState state) override;

  // Own steps.
  virtual int GetRowBottomIndent() const { return 3; }
  virtual TRect GetMainTabOutline() const;
  // From the top or left edge, and from the bottom or right one.
  virtual TcxPCDistance GetSeparatorIndents() const { return {2, 2}; }
  virtual int GetSeparatorWidth() const { return 1; }
  virtual void FillTabBackground(TcxCanvas& canvas, TRect rect, int index);
  virtual void AdjustClientOffset(TRect& margins) const;
  virtual TColor GetMainTabColor() const;
  virtual TRect GetTabsBackgroundRect() const;
  virtual TColor GetTabsBackgroundColor() const;
  virtual bool IsFrameAroundTabs() const { return false; }
  virtual void DrawMainTabBorder(TRect& rect);
  virtual void DrawSeparator(const TRect& rect);
  virtual void DrawRowEdge(TRect rect, int row);
  // The two colours of the main tab's edges: the left and top ones, and the others.
  virtual std::pair<TColor, TColor> GetMainTabEdgeColors() const { return {clWhite, clBlack}; }
  // The left and top colour of the page frame, and the right and bottom one.
  virtual std::pair<TColor, TColor> GetFrameColors() const { return {clBtnHighlight, clBtnShadow}; }

  TRect GetTabRowRect(int index, bool wholeRow) const;
  // The band of a visible row across the whole control.
  TRect GetRowBoundsRect(int row) const;
  int GetMainRow() const;
  // The side that a visible row lies on.
  TcxTabPosition GetRowSide(int row) const;
  void FillTabsBackground();

  static constexpr int kMinRowHeight = 17;
};

// Style 6, "UltraFlat": the rows of style 5 with darker edges and flat navigator buttons.
class TcxPCUltraFlatPainter : public TcxPCExtraFlatPainter {
  TROVANA_CLASS(TcxPCUltraFlatPainter, TcxPCExtraFlatPainter)

 public:
  TcxPCStyleID GetStyleID() const override { return kUltraFlatStyle; }
  std::wstring_view GetStyleName() const override { return L"UltraFlat"; }
  bool HasLookAndFeel(const TcxLookAndFeel& look) const override;

 protected:
  // TcxPCStandardPainter
  int GetButtonsDistance(TcxPCNavigatorButton button, TcxPCNavigatorButton next) const override;
  int GetButtonsSideIndent() const override { return 3; }
  int GetButtonHeight() const override { return 15; }
  int GetButtonWidth(TcxPCNavigatorButton button) const override;
  TColor GetButtonFaceColor(TcxPCButtonState state) const override;
  GlyphInfo GetButtonGlyphInfo(TcxPCNavigatorButton button) const override;
  TPoint GetButtonGlyphOffset(TcxPCNavigatorButton button) const override {
    return GetCentredGlyphOffset(button);
  }
  void DrawButtonBorder(TRect& rect, TcxPCButtonState state) override;

  // TcxPCExtraFlatPainter
  TRect GetMainTabOutline() const override;
  void DrawRowEdge(TRect rect, int row) override;
  std::pair<TColor, TColor> GetMainTabEdgeColors() const override { return {clBlack, clBlack}; }
  std::pair<TColor, TColor> GetFrameColors() const override { return {clBtnShadow, clBtnShadow}; }
};

// Style 8, "Office11": the rows of style 6 shaded with the gradients of the active scheme.
class TcxPCOffice11Painter : public TcxPCUltraFlatPainter {
  TROVANA_CLASS(TcxPCOffice11Painter, TcxPCUltraFlatPainter)

 public:
  TcxPCStyleID GetStyleID() const override { return kOffice11Style; }
  std::wstring_view GetStyleName() const override { return L"Office11"; }
  bool HasLookAndFeel(const TcxLookAndFeel& look) const override;

  // TcxPCCustomPainter
  bool NeedsRedrawOnResize() const override;
  bool HasShadedTabs() const override { return true; }
  void FillTabBitmapBackground(TBitmap& bitmap, const TRect& rect, int index) override;

 protected:
  virtual TColor GetBorderColor() const;

  // TcxPCCustomPainter
  TColor GetTabBodyColor(int index) const override;
  bool IsTabBackgroundShared(int index) const override;
  void PaintFrameAndClient() override;
  void DrawPageClientBackground() override;
  void DrawFrame() override;

  // TcxPCStandardPainter
  TColor GetControlColor() const override { return GetBorderColor(); }
  TColor GetButtonGlyphColor(TcxPCButtonState state) const override;
  void DrawButtonBorder(TRect& rect, TcxPCButtonState state) override;
  void DrawButtonFace(const TRect& rect, TcxPCButtonState state) override;

  // TcxPCExtraFlatPainter
  int GetRowBottomIndent() const override { return 1; }
  TcxPCDistance GetSeparatorIndents() const override;
  int GetSeparatorWidth() const override { return 2; }
  bool IsFrameAroundTabs() const override { return IsFrameVisible(); }
  void FillTabBackground(TcxCanvas& canvas, TRect rect, int index) override;
  void AdjustClientOffset(TRect& margins) const override;
  TColor GetMainTabColor() const override;
  TRect GetTabsBackgroundRect() const override;
  void DrawSeparator(const TRect& rect) override;
  void DrawRowEdge(TRect rect, int row) override;
  std::pair<TColor, TColor> GetMainTabEdgeColors() const override {
    return {GetBorderColor(), GetBorderColor()};
  }

 private:
  // A gradient pair, or its mix twice without pcoGradient.
  std::pair<TColor, TColor> GetGradient(TColor first, TColor second) const;
  bool HasRowGapLine() const;
};

}  // namespace trovana::ui
