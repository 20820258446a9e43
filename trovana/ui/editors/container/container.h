#pragma once

#include <optional>

#include "trovana/ui/editors/container/container_styles.h"
#include "trovana/ui/editors/container/container_view_info.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/controls/mouse_tracking.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

class TcxScrollBar;

// The colours that a skin gives a container; clDefault where the style decides.
struct TcxPainterColors {
  TColor Background = clDefault;
  TColor Text = clDefault;
};

// The styled control under every editor: it draws a frame by its state, and may host one inner
// control that does the real text or list work.
//
// TabStop and FakeStyleController are published; Style, StyleDisabled, StyleFocused and StyleHot
// are offered.
class TcxContainer : public TcxControl, public IcxMouseTrackingCaller {
  TROVANA_CLASS(TcxContainer, TcxControl)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  // Styles. The setters copy.
  TcxContainerStyles& GetStyles() const { return *FStyles; }
  TcxContainerStyle* GetStyle() const { return FStyles->GetNormalStyle(); }
  void SetStyle(const TcxContainerStyle* value) { FStyles->SetNormalStyle(value); }
  TcxContainerStyle* GetStyleDisabled() const { return FStyles->GetDisabledStyle(); }
  void SetStyleDisabled(const TcxContainerStyle* value) { FStyles->SetDisabledStyle(value); }
  TcxContainerStyle* GetStyleFocused() const { return FStyles->GetFocusedStyle(); }
  void SetStyleFocused(const TcxContainerStyle* value) { FStyles->SetFocusedStyle(value); }
  TcxContainerStyle* GetStyleHot() const { return FStyles->GetHotStyle(); }
  void SetStyleHot(const TcxContainerStyle* value) { FStyles->SetHotStyle(value); }
  // The style of the state that the view info holds.
  virtual TcxContainerStyle* GetActiveStyle() const;
  virtual TcxContainerStyle* GetStyleForState(TcxContainerStateFlags state) const;
  // An extended style is any but the normal one.
  bool IsStylePropertyPublished(std::wstring_view name, bool extendedStyle) const;

  // Questions about the class.
  virtual ClassRef<TcxContainerStyle> GetStyleClass() const;
  virtual ClassRef<TcxContainerStyles> GetStylesClass() const;
  virtual ClassRef<TcxContainerViewInfo> GetViewInfoClass() const;
  virtual TcxContainerStyleValues GetHiddenStyleValues() const { return {}; }
  virtual bool DefaultParentColor() const { return false; }
  // A group container aligns its children, and lets Tab visit them, as any control does.
  virtual bool IsGroupContainer() const { return false; }

  // State.
  TcxContainerViewInfo* GetViewInfo() const { return FViewInfo.get(); }
  virtual bool IsContainerFocused() const { return Focused(); }
  virtual bool IsInplace() const { return false; }
  virtual bool IsNativeStyle() const;
  virtual bool IsReadOnly() const { return false; }
  virtual bool IsTransparentBackground() const { return false; }
  virtual bool HasPopupWindow() const { return false; }
  virtual bool HasShadow() const;
  virtual bool IsMouseTracking() const;
  // The area in which the cursor makes the container hot.
  virtual TRect GetVisibleBounds() const;
  // The distance of each side of BorderArea from that of the control.
  virtual TRect GetBorderExtent() const;

  // Recalculates the view info for the cursor's position; false when that cannot be done now.
  bool RefreshContainerAtCursor(bool isMouseEvent);
  virtual void UpdateContainerState() { RefreshContainerAtCursor(false); }
  // For a data binding: the bound value has changed, or is to be written.
  virtual void DataValueChanged() {}
  virtual void UpdateDataValue() {}

  // Colours and font.
  virtual TColor GetBackgroundColor() const;
  virtual TColor GetBorderColor() const;
  virtual TcxPainterColors GetPainterColors() const;
  virtual TcxEditStateColorKind GetPainterColorKind() const;
  TFont& GetInnerControlFont() const;

  // The inner control, which the container watches but does not own.
  TWinControl* GetInnerControl() const { return FInnerControl; }
  void SetInnerControl(TWinControl* control);
  virtual void SetDragKind(TDragKind value);
  virtual bool HandlesTabKey() const { return true; }
  // While locked, the container does not clip an inner control that moves.
  void LockInnerControlBounds(bool lock);
  // For an inner control whose window is new, and so has no region.
  virtual void ResetInnerControlRegion() { FInnerControlRegion.reset(); }
  // The inner control asks the first from WndProc and the second from DefaultHandler, and goes no
  // further when the answer is true.
  virtual bool HandleInnerControlMessage(TMessage& message);
  bool TryInnerControlDefaultHandler(TMessage& message);
  // MouseDown for a press on the inner control; the point is in the container's coordinates.
  void InnerControlMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  bool IsInnerControlPressed() const { return FInnerControlPressed; }

  // Makes the container's scroll bars mirror the inner control's native ones.
  virtual void UpdateInnerScrollBars(bool rangeOnly = false);
  void PostUpdateScrollBars();
  bool IsUpdatingInnerScrollBars() const { return FUpdatingInnerScrollBars; }

  // IcxMouseTrackingCaller
  void MouseTrackingLeave() override;

  // TcxControl
  TcxLookAndFeel* GetActiveLookAndFeel() const override;
  TRect GetClientBounds() const override;
  bool CanFocusOnClick() const override;
  bool CanFocusOnChildClick(TControl* child) const override { return false; }
  bool MayFocus() const override;
  void FocusChanged() override;
  void MouseEnter(TControl* control) override;
  void MouseLeave(TControl* control) override;
  bool UsesScrollBars() const override { return false; }
  void UpdateScrollBars() override;

  // TWinControl
  void AdjustClientRect(TRect& rect) override;
  bool Focused() const override;
  void SetFocus() override;
  void GetTabOrderList(std::vector<TWinControl*>& list) override;
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void ChangeScale(int multiplier, int divisor) override;
  void Invalidate() override;
  void Update() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoContextPopup(TPoint mousePos, bool& handled) override;
  void SetDragMode(TDragMode value) override;
  void BeginAutoDrag() override { TControl::BeginAutoDrag(); }
  void DragCanceled() override;
  TDragImageList* GetDragImages() override;

  // TComponent
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  bool IsCreating() const { return FCreating; }
  // True while Color or Font is being copied from the style into the control.
  bool IsApplyingStyle() const { return FApplyingStyle; }
  bool IsAdjustingInnerControlBounds() const { return FAdjustingInnerBounds; }
  // The keys and buttons of the last press or release on any container that the mouse is still on.
  static TShiftState& LastShiftState();

  // Refreshing, in the order of its steps. The point is (-1, -1) when the cursor is elsewhere.
  virtual bool DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                                  bool isMouseEvent);
  virtual void CalculateViewInfo(TPoint point, bool hotTrackAllowed);
  virtual void AdjustInnerControlBounds();
  virtual void ApplyStyleToInnerControl();
  virtual void UpdateWindowRegion();
  // Refreshes unless that has been done once. An override of DoRefreshContainer that does not call
  // the inherited one calls MarkStateCalculated.
  void EnsureStateCalculated();
  void MarkStateCalculated() { FStateCalculated = true; }
  void StartMouseTracking();

  virtual void ContainerStyleChanged(TObject* style);
  virtual void EnabledChanged();

  // The theme's class, part and state.
  virtual TdxThemedObjectType GetThemedObjectType() const { return totEdit; }
  virtual int GetNativePart() const;
  virtual int GetNativeState() const;

  // The shape of the window. The outer bounds are those in which the border is painted.
  virtual TRect GetOuterBounds() const;
  virtual TRect GetRegionBoundsCorrection() const { return {}; }
  virtual bool HasNonNativeBorder() const;
  virtual void ClipCanvasToRegion();
  void DrawPainterBorderBackground();

  // The part of the control, in its own coordinates, that lies in the client rectangle; nothing
  // when it needs no clipping.
  virtual std::optional<TRect> CalculateInnerControlBounds(const TRect& clientRect,
                                                           const TControl* control) const;
  bool NeedsInnerControlRegionUpdate(const std::optional<TRect>& bounds) const {
    return bounds != FInnerControlRegion;
  }
  virtual void FocusInnerControl();
  virtual bool InnerControlDefaultHandler(TMessage& message);
  virtual bool CanShowContextPopupAt(TPoint point) const { return true; }

  // The mirrored scroll bars.
  virtual std::optional<SCROLLBARINFO> GetInnerScrollBarInfo(TScrollBarKind kind) const;
  virtual bool IsNativeScrollBarVisible(const SCROLLBARINFO& info) const;
  virtual bool IsScrollBarEnabled(const TcxScrollBar& scrollBar, const SCROLLBARINFO& info) const;
  virtual TRect GetScrollBarBounds(const TRect& screenRect) const;
  virtual void SetScrollBarVisible(TcxScrollBar& scrollBar, bool visible);
  virtual void UpdateScrollBarPlacement(TcxScrollBar& scrollBar);

  // TcxControl
  bool CanAutoDragAtDesignTime(int x, int y, TShiftState shift) override { return false; }
  void ColorChanged() override;
  void CursorChanged() override;
  void DoUpdateInternalControls() override;
  void Paint() override;

  // TWinControl
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateHandle() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWindowHandle(const TCreateParams& params) override;

  // TControl
  void Resize() override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxContainerStateFlags CalculateStateFlags(TPoint point, bool hotTrackAllowed) const;
  void CalculateState(TPoint point, bool hotTrackAllowed);
  void CopyStyleFont();
  bool InnerControlHasFocus() const;
  HWND GetInnerWindow() const;
  void UpdateSizeGrip();

  bool ShowFrameCursor(TMessage& message) const;
  void HandleSetFocus(TMessage& message);
  void HandlePosChanging(TMessage& message);
  void HandleFontChanged(TMessage& message);
  void HandleParentColorChanged(TMessage& message);
  void HandleParentFontChanged(TMessage& message);

  Owned<TcxContainerStyles> FStyles;
  Owned<TcxContainerViewInfo> FViewInfo;
  Owned<TFont> FSkinnedFont;
  TWinControl* FInnerControl = nullptr;
  std::optional<TRect> FInnerControlRegion;
  TRect FSizeGripBounds;
  int FInnerBoundsLockCount = 0;
  bool FCreating = true;
  bool FApplyingStyle = false;
  bool FAdjustingInnerBounds = false;
  bool FInnerControlPressed = false;
  bool FRefreshing = false;
  bool FStateCalculated = false;
  bool FUpdatingInnerScrollBars = false;
};

// The control itself when it is a container, else the container that hosts it, else null.
TcxContainer* FindContainerOfControl(TControl* control);
bool HasContainerPopupWindow(TControl* control);

}  // namespace trovana::ui
