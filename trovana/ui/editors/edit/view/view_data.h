#pragma once

#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/editors/edit/view/view_info.h"

namespace trovana {
class TControl;
}

namespace trovana::ui {

class TcxEditButton;
class TcxLookAndFeel;

// What the buttons and the frame of an editor take, and the least that they leave to the content.
struct TcxEditFixedSize {
  TSize NonClientSize;
  TSize MinContentSize;
};

// Measures an editor or a cell, and fills its view info. It reads the properties when it is made,
// so it serves any number of calculations until they change.
//
// Its owner sets the public fields before a calculation. Points are in the coordinates of the
// bounds.
class TcxCustomEditViewData : public TPersistent {
  TROVANA_CLASS(TcxCustomEditViewData, TPersistent)

 public:
  virtual void Create(TcxCustomEditProperties* properties, TcxCustomEditStyle* style,
                      bool isInplace);

  TcxCustomEditStyle* GetEditStyle() const { return Style; }
  void SetEditStyle(TcxCustomEditStyle* style) { Style = style; }

  // Filling a view info: first what it shows, then where.
  virtual void EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                                    TcxCustomEditViewInfo& viewInfo) {}
  virtual void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                         TcxContainerButton button, TShiftState shift,
                         TcxCustomEditViewInfo& viewInfo, bool isMouseEvent);
  // The same without the mouse.
  void CalculateAtRest(TcxCanvas& canvas, const TRect& bounds, TcxCustomEditViewInfo& viewInfo) {
    Calculate(canvas, bounds, kNoMousePoint, cmbNone, {}, viewInfo, false);
  }
  void CalculateBordersAndColors(TcxCustomEditViewInfo& viewInfo);

  // Sizes. A view info that is given has been calculated; without one a temporary one is.
  TSize CalculateEditSize(TcxCanvas& canvas, const Variant& editValue,
                          const TcxEditSizeProperties& limits = {},
                          TcxCustomEditViewInfo* viewInfo = nullptr);
  virtual TcxEditFixedSize CalculateNonClientSize(TcxCanvas& canvas,
                                                  const TcxEditSizeProperties& limits,
                                                  TcxCustomEditViewInfo* viewInfo);
  virtual TSize CalculateContentSize(TcxCanvas& canvas, const Variant& editValue,
                                     const TcxEditSizeProperties& limits);
  virtual TSize GetEditContentSizeCorrection() const;

  // Extents: the distance of each side from the bounds, to the border's inside, to the room for
  // buttons and content, and to the room for the content alone.
  virtual TRect CalculateBorderExtent() const;
  virtual TRect GetClientExtent(TcxCanvas& canvas) const;
  virtual TRect GetEditClientExtent(TcxCanvas& canvas, const TcxCustomEditViewInfo& viewInfo) const;

  // Look.
  virtual TColor GetBorderColor() const;
  virtual TcxEditBorderStyle GetEffectiveBorderStyle() const;
  TcxEditButtonStyle GetButtonsStyle() const;
  virtual bool HasShadow() const;
  virtual bool IsNativeStyleAvailable(const TcxLookAndFeel* lookAndFeel) const;

  // Text.
  std::wstring ValueToDisplayText(const Variant& editValue);
  bool UsesFocusedConversion() const;

  TcxCustomEditProperties* Properties = nullptr;
  // With an editor, each calculation takes the style of the editor's state.
  TcxCustomEditStyle* Style = nullptr;
  bool IsInplace = false;
  bool PreviewMode = false;

  // Taken from the properties.
  TAlignment HorzAlignment = taLeftJustify;
  TcxEditVertAlignment VertAlignment = taTopJustify;
  int VisibleButtonCount = 0;
  bool IsNotDefaultDisplayFormat = false;
  bool NativeStyle = false;
  TcxEditContentParams EditContentParams;

  // Set by an editor; null for a cell.
  TcxCustomEdit* Edit = nullptr;
  HWND EditWindow = nullptr;
  IcxCustomInnerEdit* InnerEdit = nullptr;
  TControl* HorzScrollBarRef = nullptr;
  TControl* VertScrollBarRef = nullptr;

  // Set by an editor or for a cell.
  bool Enabled = true;
  bool Focused = false;
  bool IsDesigning = false;
  bool IsSelected = false;
  TcxInplaceEditPosition InplacePosition;
  TRect InplaceBorderExtent;
  TcxEditPaintFlags PaintFlags;
  int MaxLineCount = 0;
  int SelStart = 0;
  int SelLength = 0;
  TColor SelectionTextColor = clDefault;
  TColor SelectionBackColor = clDefault;

  // Left by the last calculation. The indexes are visible ones, and -1 for a side without buttons.
  TRect EditBounds;
  TcxContainerStateFlags ContainerStateSet;
  bool ActiveOrHot = false;
  bool FillButtonsMode = false;
  int OuterLeftButtonIndex = -1;
  int InnerLeftButtonIndex = -1;
  int InnerRightButtonIndex = -1;
  int OuterRightButtonIndex = -1;

  Event<void(TObject* sender, std::wstring& text)> OnPrepareDisplayText;
  Event<void(TObject* sender, int buttonIndex, int& width)> OnQueryDefaultButtonWidth;

 protected:
  virtual void InitDefaults() {}
  virtual void InitializeFromProperties();
  virtual void InitEditContentParams(TcxEditContentParams& params);
  virtual TRect GetEditContentDefaultOffsets() const;

  // The value.
  virtual std::wstring GetRawDisplayText(const Variant& editValue) { return {}; }
  virtual TSize GetEditContentSize(TcxCanvas& canvas, const Variant& editValue,
                                   const TcxEditSizeProperties& limits) {
    return {};
  }
  virtual TcxEditFixedSize CalculateButtonsHeightCorrection(TcxCanvas& canvas,
                                                            TcxCustomEditViewInfo& viewInfo,
                                                            const TcxEditSizeProperties& limits);
  TSize ApplySizeConstraints(TSize size) const;

  // The state and the border.
  virtual TcxContainerStateFlags GetContainerState(const TRect& bounds, TPoint point,
                                                   TcxContainerButton button, TShiftState shift,
                                                   bool isMouseEvent) const;
  // An ETS_ state of the edit theme.
  virtual int GetEditStateCode() const;
  virtual bool HasThickBorder() const;
  virtual TRect BorderExtentFromEdges(int borderWidth) const;
  virtual TRect GetSkinBorderExtent() const;
  TcxEditPaintFlags CollectPaintOptions() const;

  // The buttons. Each takes its room out of the content rectangle.
  virtual void CalculateButtons(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                TcxContainerButton button, TShiftState shift,
                                TcxCustomEditViewInfo& viewInfo, bool isMouseEvent);
  virtual void CalculateButtonViewInfo(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo,
                                       TRect& contentRect, int visibleIndex);
  virtual void CalculateButtonBounds(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo,
                                     TRect& contentRect, int visibleIndex);
  virtual void CalculateButtonNativeInfo(TcxEditButtonViewInfo& button);
  virtual void StretchButtons(TcxCustomEditViewInfo& viewInfo, int buttonsWidth, int freeWidth);
  virtual bool IsButtonNotStretchable(int visibleIndex) const { return false; }
  virtual bool IsButtonPressable(const TcxCustomEditViewInfo& viewInfo, int visibleIndex) const {
    return true;
  }
  virtual bool IsButtonForcedPressed(const TcxCustomEditViewInfo& viewInfo,
                                     int visibleIndex) const {
    return false;
  }
  int GetCaptureButtonIndex() const;
  int QueryDefaultButtonWidth(int buttonIndex);
  void FireButtonStateEvent(TcxCustomEditViewInfo& viewInfo, int visibleIndex);

 private:
  struct MouseState;

  void CalculateState(const TRect& bounds, TPoint point, TcxContainerButton button,
                      TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent);
  void CopySettingsTo(TcxCustomEditViewInfo& viewInfo) const;
  TColor GetDefaultBackgroundColor(int themeState) const;
  TcxEditPopupBorderStyle GetPopupBorderStyle(const TcxCustomEditViewInfo& viewInfo) const;
  bool AreButtonsShown() const;
  void LayOutButtons(TcxCanvas& canvas, const TRect& bounds, TcxCustomEditViewInfo& viewInfo);
  TcxEditButtonState CalculateButtonState(TcxCustomEditViewInfo& viewInfo, int visibleIndex,
                                          const MouseState& mouse) const;
  void MarkOutermostButtons(TcxCustomEditViewInfo& viewInfo) const;
  void SelectCaptionFont(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo) const;
};

}  // namespace trovana::ui
