#pragma once

#include <array>
#include <string_view>

#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana {
class TControl;
class TCustomImageList;
}  // namespace trovana

namespace trovana::ui {

// Measures, colours and draws the elements that controls are made of, in one look.
//
// A painter has no state, and there is one object of each class: take it from a TcxLookAndFeel, or
// from the class's Instance(). A skin painter is a further descendant, registered under the skin's
// name with cxRegisterSkinPainter. Drawing may change the canvas's font, pen and brush, but leaves
// its clipping as it was. A colour argument of clDefault stands for the look's own colour.
class TcxCustomLookAndFeelPainter {
 public:
  TcxCustomLookAndFeelPainter(const TcxCustomLookAndFeelPainter&) = delete;
  TcxCustomLookAndFeelPainter& operator=(const TcxCustomLookAndFeelPainter&) = delete;

  virtual TcxLookAndFeelStyle GetLookAndFeelStyle() const = 0;

  // Default colours of views.
  virtual TColor DefaultContentColor() const { return clWindow; }
  virtual TColor DefaultContentEvenColor() const { return DefaultContentColor(); }
  virtual TColor DefaultContentOddColor() const { return DefaultContentColor(); }
  virtual TColor DefaultContentTextColor() const { return clWindowText; }
  virtual TColor DefaultDateNavigatorHeaderColor() const { return DefaultHeaderColor(); }
  virtual TColor DefaultDateNavigatorSelectionColor() const { return clHighlight; }
  virtual TColor DefaultDateNavigatorSelectionTextColor() const { return clHighlightText; }
  virtual TColor DefaultFilterBoxColor() const { return clBtnShadow; }
  virtual TColor DefaultFilterBoxTextColor() const { return clBtnHighlight; }
  virtual TColor DefaultFixedSeparatorColor() const { return clBtnShadow; }
  virtual TColor DefaultFooterColor() const { return clBtnFace; }
  virtual TColor DefaultFooterTextColor() const { return clBtnText; }
  virtual TColor DefaultGridDetailsSiteColor() const { return clBtnFace; }
  virtual TColor DefaultGridLineColor() const { return clBtnShadow; }
  virtual TColor DefaultGroupByBoxColor() const { return clBtnShadow; }
  virtual TColor DefaultGroupByBoxTextColor() const { return clBtnFace; }
  virtual TColor DefaultGroupColor() const { return clBtnFace; }
  virtual TColor DefaultGroupTextColor() const { return clBtnText; }
  virtual TColor DefaultHeaderColor() const { return clBtnFace; }
  virtual TColor DefaultHeaderTextColor() const { return clBtnText; }
  virtual TColor DefaultInactiveColor() const { return clBtnFace; }
  virtual TColor DefaultInactiveTextColor() const { return clBtnText; }
  virtual TColor DefaultPreviewTextColor() const { return clBlue; }
  virtual TColor DefaultSelectionColor() const { return clHighlight; }
  virtual TColor DefaultSelectionTextColor() const { return clHighlightText; }
  virtual TColor DefaultSeparatorColor() const { return DefaultGridLineColor(); }
  virtual TColor DefaultTabColor() const { return clBtnFace; }
  virtual TColor DefaultTabTextColor() const { return clBtnText; }

  // Arrows. A `size` is the number of rows from base to tip; 0 chooses one to suit the rectangle.
  // The points are the base's two ends and the tip, all of them pixels of the arrow. A proportional
  // arrow has a right angle at its tip; any other is stretched to the rectangle's breadth.
  static std::array<TPoint, 3> CalculateArrowPoints(const TRect& rect, TcxArrowDirection direction,
                                                    bool proportional = true, int size = 0);
  void DrawArrow(TcxCanvas& canvas, const TRect& rect, TColor color, TcxArrowDirection direction,
                 int size = 0) const;
  // An arrow as the symbol of a button in that state.
  virtual void DrawArrowByType(TcxCanvas& canvas, const TRect& rect, TcxArrowDirection direction,
                               TcxButtonState state) const;

  // The border of a control, and of a popup.
  virtual int BorderSize() const = 0;
  virtual void DrawBorder(TcxCanvas& canvas, const TRect& rect) const = 0;
  virtual TcxPopupBorderStyle PopupBorderStyle() const = 0;
  virtual bool AllowsShadow() const { return true; }

  // Push buttons.
  virtual int ButtonBorderSize(TcxButtonState state = cxbsNormal) const = 0;
  virtual TColor ButtonColor(TcxButtonState state) const;
  virtual TRect ButtonFocusRect(TcxCanvas& canvas, const TRect& rect) const;
  virtual TColor ButtonSymbolColor(TcxButtonState state, TColor defaultColor = clDefault) const;
  // The gap between border and caption.
  virtual int ButtonTextOffset() const;
  // How far the caption of a pressed button moves right and down.
  virtual int ButtonTextShift() const { return 0; }
  virtual bool IsButtonHotTrack() const { return false; }
  virtual void DrawButton(TcxCanvas& canvas, const TRect& rect, std::wstring_view caption,
                          TcxButtonState state, bool drawBorder = true, TColor color = clDefault,
                          TColor textColor = clDefault, bool wordWrap = false) const;
  virtual void DrawButtonBorder(TcxCanvas& canvas, const TRect& rect,
                                TcxButtonState state) const = 0;

  // A row of buttons that touch, as in a navigator.
  virtual TRect AdjustGroupButtonDisplayRect(const TRect& rect, int buttonCount,
                                             int buttonIndex) const;
  virtual TRect ButtonGroupBorderSizes(int buttonCount, int buttonIndex) const;
  virtual void DrawButtonInGroup(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                                 int buttonCount, int buttonIndex, TColor backgroundColor) const;
  virtual void DrawNavigatorBorder(TcxCanvas& canvas, const TRect& rect, bool selected,
                                   bool embedded) const;
  virtual void DrawNavigatorGlyph(TcxCanvas& canvas, TCustomImageList* images, int imageIndex,
                                  int buttonIndex, const TRect& rect, bool enabled,
                                  bool ownImage) const;
  virtual TSize NavigatorGlyphSize() const { return {}; }

  // Check boxes and radio buttons. The check box, border included, fills the rectangle.
  virtual TSize CheckButtonSize() const;
  virtual void DrawCheck(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                         TcxCheckBoxState checkState, TColor color = clDefault) const;
  virtual TSize RadioButtonSize() const;
  // With clNone or clDefault as the background the corners around the glyph stay as they are.
  virtual void DrawRadioButton(TcxCanvas& canvas, int left, int top, TcxButtonState state,
                               bool checked, bool focused, TColor backgroundColor,
                               bool designing = false) const;

  // Column headers.
  virtual TcxBorders HeaderBorders(TcxNeighbors neighbors) const;
  virtual int HeaderBorderSize() const { return 1; }
  virtual int HeaderCellHeight(int textHeight) const;
  virtual bool IsHeaderHotTrack() const { return false; }
  virtual bool PaintsHeaderCellsFirst() const { return true; }
  virtual void DrawHeader(TcxCanvas& canvas, const TcxHeaderCell& cell,
                          const TcxCellContent& content) const;
  // Both go over a header that has been drawn.
  virtual void DrawHeaderPressed(TcxCanvas& canvas, const TRect& rect) const;
  virtual void DrawHeaderSelection(TcxCanvas& canvas, const TRect& rect) const;
  virtual TSize SortingMarkSize() const;
  virtual TSize SortingMarkAreaSize() const;
  virtual void DrawSortingMark(TcxCanvas& canvas, const TRect& rect, bool ascending) const;
  // The height is 0: it is left to the header.
  virtual TSize ColumnFilterButtonSize() const;
  virtual void DrawColumnFilterButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                                      bool active) const;

  // The group-by box and group rows. A null bitmap leaves the filling to the colour.
  virtual bool PaintsGroupByBoxItemsFirst() const { return PaintsHeaderCellsFirst(); }
  virtual void DrawGroupByBox(TcxCanvas& canvas, const TRect& rect, TColor color,
                              TBitmap* bitmap = nullptr) const;
  virtual int ExpandButtonSize() const;
  virtual void DrawExpandButton(TcxCanvas& canvas, const TRect& rect, bool expanded,
                                TColor color = clDefault) const;

  // Footers.
  virtual TcxBorders FooterBorders() const { return cxBordersAll; }
  virtual int FooterBorderSize() const { return 1; }
  virtual int FooterCellBorderWidth() const { return 1; }
  virtual int FooterCellMargin() const { return 1; }
  virtual TColor FooterSeparatorColor() const { return clBtnShadow; }
  virtual int FooterSeparatorSize() const { return 1; }
  virtual bool PaintsFooterCellsFirst() const { return true; }
  virtual void DrawFooterBorder(TcxCanvas& canvas, const TRect& rect) const = 0;
  virtual void DrawFooterCell(TcxCanvas& canvas, const TRect& bounds,
                              const TcxCellContent& content) const;
  virtual void DrawFooterCellBorder(TcxCanvas& canvas, const TRect& rect) const = 0;
  virtual void DrawFooterContent(TcxCanvas& canvas, const TRect& rect,
                                 const TcxPaintParams& params) const;
  virtual void DrawFooterSeparator(TcxCanvas& canvas, const TRect& rect) const;

  // The row indicator.
  virtual bool PaintsIndicatorItemsFirst() const { return true; }
  virtual void DrawIndicatorCustomizationMark(TcxCanvas& canvas, const TRect& rect,
                                              TColor color) const;
  virtual void DrawIndicatorItem(TcxCanvas& canvas, const TRect& rect, TcxIndicatorKind kind,
                                 TColor color,
                                 const TcxDrawBackgroundEvent& onDrawBackground = {}) const;

  // The filter box.
  virtual TSize FilterBoxCheckButtonSize() const { return CheckButtonSize(); }
  virtual TSize FilterBoxCloseButtonSize() const;
  virtual TSize FilterBoxDropDownButtonSize() const { return FilterBoxCloseButtonSize(); }
  virtual void DrawFilterBoxCheckButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                                        bool checked) const;
  virtual void DrawFilterBoxCloseButton(TcxCanvas& canvas, const TRect& rect,
                                        TcxButtonState state) const;
  virtual void DrawFilterBoxDropDownButton(TcxCanvas& canvas, const TRect& rect,
                                           TcxButtonState state) const;
  virtual void DrawFilterBoxPanel(TcxCanvas& canvas, const TRect& rect, TColor color,
                                  TBitmap* bitmap = nullptr) const;

  // Scroll bars and the corner between them.
  virtual int ScrollBarMinimalThumbSize() const;
  virtual void DrawScrollBarPart(TcxCanvas& canvas, const TRect& rect, bool horizontal,
                                 TcxScrollBarPart part, TcxButtonState state) const;
  virtual TColor SizeGripColor() const { return clBtnFace; }
  // Fills the rectangle (not with clNone) and draws the grip in its bottom-right corner.
  virtual void PaintSizeGrip(TcxCanvas& canvas, const TRect& rect, TColor color = clDefault) const;

  // Editors and their popups.
  virtual void PaintClockFace(TcxCanvas& canvas, const TRect& rect, double time,
                              TColor backgroundColor) const;
  virtual void PaintCloseButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state) const;
  virtual void PaintEditorButton(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                                 TcxEditorButtonKind kind) const;
  // clDefault shows the control's parent; a `gradientEnd` of clDefault asks for a solid colour.
  virtual void PaintPanelBackground(TcxCanvas& canvas, TControl& control, const TRect& rect,
                                    TColor color, TColor gradientEnd = clDefault) const;
  virtual void PaintWindowBackground(TcxCanvas& canvas, const TRect& rect) const;

  // What only a skin has an opinion on. The built-in looks answer clDefault or no widths and draw
  // nothing, and the control then goes by its own style.
  virtual TColor ContainerFrameColor(bool /*highlighted*/) const { return clDefault; }
  virtual TColor GetBorderColor(bool /*highlighted*/) const { return clDefault; }
  virtual TColor DefaultEditorBackgroundColor(TcxEditStateColorKind) const { return clDefault; }
  virtual TColor DefaultEditorTextColor(TcxEditStateColorKind) const { return clDefault; }
  TColor DefaultEditorTextColorByState(bool disabled) const;
  virtual TColor DefaultFilterControlColor() const { return clDefault; }
  virtual TColor DefaultPanelColor() const { return clDefault; }
  virtual TColor EditorButtonColor() const { return clDefault; }
  virtual TColor EditorButtonTextColor() const { return clDefault; }
  virtual TSize SpinButtonSize() const { return {}; }
  virtual TRect GetGroupBoxBorderWidths(bool /*captionBand*/, TcxGroupBoxCaptionSide) const {
    return {};
  }
  virtual TColor GetGroupBoxCaptionColor(TcxGroupBoxCaptionSide) const { return clDefault; }
  virtual TRect GetPanelBorderWidths() const { return {}; }
  virtual TRect GetProgressFrameExtents(bool /*vertical*/) const { return {}; }
  virtual TColor GetProgressTextColor() const { return clDefault; }
  virtual void DrawGroupBoxBackground(TcxCanvas&, const TRect& /*rect*/,
                                      const TRect& /*clip*/) const {}
  virtual void DrawGroupBoxCaptionBand(TcxCanvas&, const TRect&, TcxGroupBoxCaptionSide) const {}
  virtual void DrawGroupBoxFrame(TcxCanvas&, const TRect&, TcxBorders /*edges*/,
                                 TcxGroupBoxCaptionSide) const {}
  virtual void DrawPanelContent(TcxCanvas& canvas, const TRect& rect, bool drawFrame) const;
  virtual void PaintProgressChunk(TcxCanvas&, const TRect&, bool /*vertical*/) const {}
  virtual void PaintProgressFrame(TcxCanvas&, const TRect&, bool /*vertical*/) const {}

 protected:
  constexpr TcxCustomLookAndFeelPainter() = default;
  ~TcxCustomLookAndFeelPainter() = default;

  // The pieces that the operations above are put together from; the looks differ mostly in these.
  virtual void DrawButtonFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                              TColor color) const;
  // A button too small for a push button's border, without its symbol.
  virtual void DrawSmallButton(TcxCanvas& canvas, const TRect& rect,
                               TcxButtonState state) const = 0;
  // Gives the rectangle left inside the border.
  virtual TRect DrawCheckBorder(TcxCanvas& canvas, const TRect& rect,
                                TcxButtonState state) const = 0;
  virtual void DrawCheckFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                             TColor color) const;
  virtual void DrawHeaderBorder(TcxCanvas& canvas, const TcxHeaderCell& cell) const = 0;
  virtual void DrawHeaderFace(TcxCanvas& canvas, const TRect& rect, TcxButtonState state,
                              TColor color) const;
  virtual void DrawScrollBarThumb(TcxCanvas& canvas, const TRect& rect, bool horizontal,
                                  TcxButtonState state) const;
  virtual void DrawSizeGripMark(TcxCanvas& canvas, const TRect& rect) const;
  virtual TColor ScrollBarTrackColor(TcxButtonState state) const;
  virtual TColor ClockAccentColor() const { return clHighlight; }
  virtual TcxBorders IndicatorBorders() const { return cxBordersAll; }
  // Whether disabled text and symbols are engraved rather than grey.
  virtual bool EngravesDisabled() const { return false; }

  // Runs `draw` with the place and the colour, or colours, that a symbol has in the state.
  void DrawSymbol(const TRect& rect, TcxButtonState state, TColor color,
                  const std::function<void(const TRect&, TColor)>& draw) const;
  void DrawButtonCaption(TcxCanvas& canvas, const TRect& rect, std::wstring_view caption,
                         TcxButtonState state, TColor textColor, bool wordWrap) const;
  static void DrawExpandSign(TcxCanvas& canvas, const TRect& rect, bool expanded);
  static void DrawCellText(TcxCanvas& canvas, const TRect& rect, const TcxCellContent& content,
                           TColor defaultTextColor);
};

}  // namespace trovana::ui
