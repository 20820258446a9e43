#pragma once

#include <vector>

#include "trovana/ui/pagecontrol/painters/custom_painter.h"

namespace trovana::ui {

// clBtnFace with 20 added to each channel, as it was when the styles were registered.
TColor cxPCLightBtnFaceColor();
void UpdateLightBtnFaceColor();

// The colour brighter by `percent` in the hue, saturation and brightness model.
TColor LightenColor(TColor color, int percent);

// What the nine styles share: tab metrics by standard style kind, the order of painting, the page
// frame, and the navigator buttons, of which each style changes only measures and colours.
class TcxPCStandardPainter : public TcxPCCustomPainter {
  TROVANA_CLASS(TcxPCStandardPainter, TcxPCCustomPainter)

 public:
  // A laid-out navigator button.
  struct ButtonPosition {
    TcxPCNavigatorButton Button = nbTopLeft;
    TRect Bounds;
  };
  // How a button's glyph is drawn. Without the enabled look it is embossed.
  struct GlyphInfo {
    TColor BrushColor = clBtnText;
    TColor PenColor = clBtnText;
    bool EnabledLook = true;
    bool ThinCross = false;
  };
  enum class ArrowDirection { kUp, kDown, kLeft, kRight };

  // Class queries.
  bool AreTabOffsetsSideDependent() const override { return Kind() == TcxPCStandardStyle::kTabs; }
  bool AllowMultiSelectTabs() const override { return Kind() != TcxPCStandardStyle::kTabs; }
  bool AllowPressTabs() const override { return Kind() != TcxPCStandardStyle::kTabs; }
  bool HasStandardMetrics() const override { return true; }

  // TcxPCCustomPainter
  int CalculateTabNormalWidth(TcxTab& tab) const override;
  int CalculateTabNormalHeight() const override;
  TcxPCTabsArea CalculateTabsArea(TcxPCNavigatorButtons buttons) override;
  int GetMinTabNormalWidth(int index) const override;
  TcxPCDistance GetTabsDistance() const override;
  int GetFrameWidth() const override { return 2; }
  TcxPCDistance GetAuxiliaryOffsets() const override { return {4, 4}; }
  std::optional<TcxPCNavigatorButton> GetNavigatorButtonAt(int x, int y) const override;
  TRect GetGoDialogButtonBounds() const override;
  std::optional<TPoint> GetGoDialogPosition(TSize menuSize) const override;
  void InvalidateNavigatorButton(TcxPCNavigatorButton button, TcxPCButtonState previous) override;
  void InvalidateNavigatorButtons() override;
  void Paint() override;
  void TabChanged(int index, TcxTabChange change) override;

  const std::vector<ButtonPosition>& GetButtonPositions() const { return FButtons; }

 protected:
  TcxPCStandardStyle Kind() const { return GetStandardStyleKind(); }

  // TcxPCCustomPainter
  TRect GetTabImageOffsets(int index) const override;
  TRect GetTabTextOffsets(int index) const override;
  TcxPCDistance GetImageOnlyTabOffsets(int index) const override { return {}; }
  TcxPCDistance GetTextDistances(int index) const override;
  TcxPCDistance GetCutTextDistances(int index) const override;
  int GetImageTextDistance(int index) const override { return 6; }
  bool IsTabPressed(int index) const override { return IsMain(index); }
  void SetTabImageAndTextRects(int index, const TRect& image, const TRect& text) override;
  void PaintNavigatorButtons() override;
  void PaintTabs() override;
  void DrawFrame() override;

  // The steps of a tab.
  virtual void PaintTab(int index);
  virtual void DrawTabBody(TcxTab& tab, int index) = 0;
  virtual void DrawNativeTab(TcxTab& tab, int index) {}
  virtual void DrawTabFocusRect(int index, const TRect& rect);

  // Measures.
  virtual int GetMinTabNormalHeight() const;
  virtual int GetMinTabWidth() const { return kMinTabWidth; }
  virtual int GetMinContentHeight() const;
  // -1 asks for any tab.
  virtual int GetTabImageAreaWidth(int index) const;
  // What the tab rows keep away from the control's edges, on the control's own sides.
  virtual TRect GetTabsAreaExtension() const { return {}; }
  virtual TColor GetControlColor() const { return Control().GetColor(); }
  virtual int GetMinFrameSize() const { return 2 * GetFrameWidth(); }
  virtual void DrawFrameBorder(const TRect& rect);

  // The navigator buttons.
  virtual std::vector<ButtonPosition> GetOrderedNavigatorButtons(
      TcxPCNavigatorButtons buttons) const;
  virtual void CalculateButtonPositions(TcxPCNavigatorButtons buttons);
  virtual int GetButtonsRegionWidth(TcxPCNavigatorButtons buttons) const;
  virtual int GetButtonHeight() const { return kButtonSize; }
  virtual int GetButtonWidth(TcxPCNavigatorButton button) const;
  virtual TColor GetButtonFaceColor(TcxPCButtonState state) const { return clBtnFace; }
  virtual TColor GetButtonGlyphColor(TcxPCButtonState state) const;
  virtual GlyphInfo GetButtonGlyphInfo(TcxPCNavigatorButton button) const;
  virtual TPoint GetButtonGlyphOffset(TcxPCNavigatorButton button) const;
  virtual void DrawNavigatorButton(TcxPCNavigatorButton button, const TRect& rect);
  // Draws the border and takes it off the rectangle.
  virtual void DrawButtonBorder(TRect& rect, TcxPCButtonState state);
  virtual void DrawButtonFace(const TRect& rect, TcxPCButtonState state);

  // Parts for the styles.
  TcxPCButtonState ButtonState(TcxPCNavigatorButton button) const {
    return Control().GetNavigatorButtonState(button);
  }
  ArrowDirection GetNavigatorArrowDirection(TcxPCNavigatorButton button) const;
  TPoint GetCentredGlyphOffset(TcxPCNavigatorButton button) const;
  TPoint GetFixedGlyphOffset(TcxPCNavigatorButton button) const;
  // The navigator's indent in a tabs-only container.
  int ContainerIndent() const { return Control().IsTabsOnlyContainer() ? 2 : 0; }
  void DrawButtonFrame3D(const TRect& rect, bool pressed, bool flat);
  void DrawGlyph(TcxPCNavigatorButton button, TPoint origin, const GlyphInfo& info);
  // The rest of the control, behind everything that was painted.
  void FillControlBackground();

  static constexpr int kMinTabWidth = 42;
  static constexpr int kButtonSize = 20;

 private:
  int GetGroupLength(const std::vector<ButtonPosition>& buttons) const;
  void DrawGlyphShape(TcxPCNavigatorButton button, TPoint origin, bool thinCross);

  std::vector<ButtonPosition> FButtons;
  TRect FButtonsRect;
};

}  // namespace trovana::ui
