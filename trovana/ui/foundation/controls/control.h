#pragma once

#include <array>
#include <vector>

#include "trovana/platform/controls/custom_control.h"
#include "trovana/ui/foundation/base/geometry.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui {

class TcxControl;
class TcxControlChildComponent;
class TcxControlScrollBar;
class TcxDragAndDropObject;
class TcxSizeGrip;

TROVANA_ENUM(TcxControlBorderStyle, cxcbsNone, cxcbsDefault);
TROVANA_ENUM(TcxMouseWheelScrollingKind, mwskNone, mwskHorizontal, mwskVertical);
TROVANA_ENUM(TcxDragAndDropState, ddsNone, ddsStarting, ddsInProcess);

// The keys that a control handles itself rather than leave to its form.
TROVANA_ENUM(TcxWantedKey, wkAll, wkArrows, wkChars, wkTab);
using TcxWantedKeys = Set<TcxWantedKey>;

// Something that measures with a control's font.
class IcxFontListener {
 public:
  virtual void FontChanged(TcxControl* sender, TFont& font) = 0;

 protected:
  ~IcxFontListener() = default;
};

// A part of a control that can hold the mouse capture, and must hear when it loses it.
class IcxMouseCaptureObject {
 public:
  virtual void CancelMode() = 0;

 protected:
  ~IcxMouseCaptureObject() = default;
};

// The base of the custom-drawn controls: it adds a look and feel, a border, scroll bars in that
// look, and dragging within the control.
//
// A descendant that scrolls describes its content in InitScrollBarsParameters, moves it in Scroll,
// and calls UpdateScrollBars when the content changes.
class TcxControl : public TCustomControl, public IdxLocalizerListener {
  TROVANA_CLASS(TcxControl, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  // Look.
  TcxLookAndFeel* GetLookAndFeel() const { return FLookAndFeel.get(); }
  void SetLookAndFeel(const TcxLookAndFeel* value);
  // The one that the control, and its scroll bars, paint with.
  virtual TcxLookAndFeel* GetActiveLookAndFeel() const { return GetLookAndFeel(); }
  const TcxCustomLookAndFeelPainter& LookAndFeelPainter() const;
  TcxControlBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TcxControlBorderStyle value);
  virtual int GetBorderSize() const;
  void AddFontListener(IcxFontListener* listener);
  void RemoveFontListener(IcxFontListener* listener);

  // Geometry, in client coordinates. The client bounds leave out the border and the scroll bars.
  TRect GetBounds() const { return HandleAllocated() ? GetClientRect() : GetOwnRect(); }
  virtual TRect GetClientBounds() const;
  // The area over which the mouse counts as being on the control.
  virtual TRect GetTrackingBounds() const { return GetBounds(); }

  // Painting. The work canvas serves for measuring also before there is a window.
  TcxCanvas& GetCanvas() const { return FCanvas; }
  TcxCanvas& GetWorkCanvas() const;
  void InvalidateRect(const TRect& rect, bool erase);
  void InvalidateRgn(const TcxRegion& region, bool erase);
  void InvalidateWithChildren();
  void UpdateWithChildren();
  // Moves the pixels of the rectangle and invalidates the band that they uncover.
  void ScrollWindow(int dx, int dy, const TRect& rect);

  // Focus and keys.
  bool GetFocusOnClick() const { return FFocusOnClick; }
  void SetFocusOnClick(bool value) { FFocusOnClick = value; }
  // Whether the control and its form are in a state to take the focus.
  bool CanTakeFocus() const;
  virtual bool IsFocused() const { return Focused(); }
  virtual bool MayFocus() const { return true; }
  virtual bool CanFocusOnClick() const;
  virtual bool CanFocusOnClickAt(int x, int y) { return CanFocusOnClick(); }
  virtual bool CanFocusOnChildClick(TControl* child) const { return CanFocusOnClick(); }
  // Runs when the control, or an inner control of it, gains or loses the focus.
  virtual void FocusChanged();
  TcxWantedKeys GetWantedKeys() const { return FWantedKeys; }
  void SetWantedKeys(TcxWantedKeys keys) { FWantedKeys = keys; }

  // A TPopupMenu or a component with IcxPopupMenu; anything else counts as none.
  TComponent* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TComponent* menu);
  // Runs the item of this control's or a parent's popup menu whose shortcut the key message is.
  bool HandlePopupMenuKey(TMessage& message);

  // Mouse.
  using Inherited::GetCursor;
  virtual TCursor GetCursor(int x, int y) { return GetCursor(); }
  TPoint GetMouseDownPos() const { return FMouseDownPos; }
  bool IsMouseButtonPressed() const { return FMouseButtonPressed; }
  bool IsMouseInPressedArea(int x, int y) const;
  // The control keeps the capture for as long as there is such an object.
  TObject* GetMouseCaptureObject() const { return FMouseCaptureObject; }
  void AssignMouseCaptureObject(TObject* object);
  // Lets hot tracking follow content that has moved under a resting mouse.
  void PostMouseMove();
  virtual void CancelMouseOperations();
  // The control is this one, or the child that the mouse has entered or left.
  virtual void MouseEnter(TControl* control);
  virtual void MouseLeave(TControl* control);

  // Scroll bars. The two bars are null while the control uses none.
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  virtual bool UsesScrollBars() const { return true; }
  TcxControlScrollBar* GetScrollBar(TScrollBarKind kind) const;
  TcxControlScrollBar* GetHScrollBar() const { return GetScrollBar(sbHorizontal); }
  TcxControlScrollBar* GetVScrollBar() const { return GetScrollBar(sbVertical); }
  bool IsHScrollBarVisible() const { return IsScrollBarVisible(sbHorizontal); }
  bool IsVScrollBarVisible() const { return IsScrollBarVisible(sbVertical); }
  // Makes or frees the bars as UsesScrollBars now answers.
  void InitScrollBars();
  // For InitScrollBarsParameters. A bar that has nothing to scroll is hidden or, without
  // `allowHide`, disabled.
  void SetScrollBarInfo(TScrollBarKind kind, int min, int max, int step, int page, int pos,
                        bool allowShow, bool allowHide);
  virtual void UpdateScrollBars();
  bool IsUpdatingScrollBars() const { return FUpdatingScrollBars; }
  // Updates asked for between the two are done as one, by the outermost End.
  void BeginScrollBarsUpdate();
  void EndScrollBarsUpdate();
  // Scrolls one line and repaints at once.
  void ScrollContent(TcxDirection direction);
  virtual bool IsInternalControl(const TControl* control) const;

  // Dragging within the control, such as moving or sizing a column. The object, of the class last
  // set, is made on demand and lives until FinishDragAndDrop.
  TcxDragAndDropState GetDragAndDropState() const { return FDragAndDropState; }
  ClassRef<TcxDragAndDropObject> GetDragAndDropObjectClass() const { return FDragAndDropClass; }
  void SetDragAndDropObjectClass(ClassRef<TcxDragAndDropObject> value);
  TcxDragAndDropObject* ObtainDragAndDropObject();
  virtual void BeginDragAndDrop();
  virtual void DragAndDrop(TPoint point, bool& accepted);
  // Ends a drag that is in process and drops one that is pending.
  void FinishDragAndDrop(bool accepted);

  // Components that belong to the control without being controls, such as a grid's views.
  virtual void AddChildComponent(TcxControlChildComponent* child);
  virtual void RemoveChildComponent(TcxControlChildComponent* child);

  virtual bool IsDesigning() const { return Inherited::IsDesigning(); }
  bool InDestroyingState() const { return IsDestroying(); }
  // Where a form designer would be told of a change. The libraries bring none.
  virtual void DesignerModified() {}

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;
  void SetParentBackground(bool value) override;

  // TControl
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;
  void DoContextPopup(TPoint mousePos, bool& handled) override;
  // The drag waits until the mouse has left the pressed area, so that a click stays a click.
  void BeginAutoDrag() override {}
  TDragImageList* GetDragImages() override;
  void DoEndDrag(TObject* target, int x, int y) override;

  // IdxLocalizerListener
  void TranslationChanged() override {}

  TNotifyEvent OnFocusChanged;

 protected:
  // Changes to react to.
  virtual void BoundsChanged();
  virtual void ColorChanged() {}
  virtual void CursorChanged() {}
  virtual void FontChanged();
  virtual void TextChanged() {}
  virtual void ParentBackgroundChanged() {}
  virtual void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) {}
  // Runs whenever the window has been made.
  virtual void InitControl();
  // Runs after the look and feel has changed, for a control that holds others in its look.
  virtual void DoUpdateInternalControls() {}
  // Whether the background is erased before Paint; a control that paints all of itself needs none.
  virtual bool HasBackground() const { return false; }

  // Mouse.
  virtual bool AllowMouseDownWithoutFocus() const { return false; }
  virtual void BeforeMouseDown(TMouseButton button, TShiftState shift, int x, int y) {}
  // Whether the control takes the mouse at this point although it is being designed.
  virtual bool GetDesignHitTest(int x, int y, TShiftState shift);

  // Scrolling.
  virtual void InitScrollBarsParameters() {}
  virtual void Scroll(TScrollBarKind kind, TScrollCode code, int& pos) {}
  virtual TcxMouseWheelScrollingKind GetMouseWheelScrollingKind() const;
  virtual bool CanScrollWithoutScrollBars(TcxDirection direction) const { return false; }
  // True has BoundsChanged run when the bar's page reaches past the end of its range.
  virtual bool IsScrollBarEndCheckNeeded(TScrollBarKind kind) const { return false; }
  virtual TRect GetHScrollBarBounds() const;
  virtual TRect GetVScrollBarBounds() const;

  // Dragging within the control. StartDragAndDrop is asked when the left button goes down; after a
  // yes the drag begins once the mouse has left the pressed area.
  virtual bool StartDragAndDrop(TPoint point) { return false; }
  virtual void EndDragAndDrop(bool accepted);

  // Dragging to other controls, with the drag mode dmAutomatic.
  virtual bool CanDrag(int x, int y) { return FDragAndDropState == ddsNone; }
  virtual bool CanAutoDragAtDesignTime(int x, int y, TShiftState shift) { return true; }
  virtual bool HasDragImages() const { return false; }
  virtual TSize GetDragImagesSize() const { return {}; }
  virtual void DrawDragImage(TcxCanvas& canvas, const TRect& rect) {}

  // TCustomControl
  void Paint() override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

  // TControl
  void Resize() override;
  void PointerEntered() override {}
  void PointerLeft() override {}

 private:
  // What InitScrollBarsParameters asked of one bar.
  struct ScrollBarInfo {
    int Min = 0;
    int Max = 0;
    int Step = 1;
    int Page = 1;
    int Pos = 0;
    bool Enabled = false;
    bool Visible = false;
  };

  static void Publish(PropertyTable<Self>& table);

  TRect GetOwnRect() const { return {0, 0, GetWidth(), GetHeight()}; }
  void HandleLookAndFeelChange(TcxLookAndFeel* sender, TcxLookAndFeelValues changed);
  void Relayout();

  bool DispatchInput(TMessage& message);
  bool ShowOwnCursor(const TMessage& message);
  void HandleCaptureLost();
  bool TakeFocusOnClick(TPoint& point);
  void PrepareDrag(TShiftState shift, TPoint point);
  bool ScrollByWheel(bool down);

  bool IsScrollBarVisible(TScrollBarKind kind) const;
  void ParentScrollBars();
  void DestroyScrollBars();
  void CalculateScrollBars();
  bool ApplyScrollBarInfo(TScrollBarKind kind);
  void PlaceScrollBars();
  void ScrollStep(TScrollBarKind kind, TScrollCode code);
  void HandleScroll(TObject* sender, TScrollCode code, int& pos);

  mutable TcxCanvas FCanvas;
  Owned<TcxLookAndFeel> FLookAndFeel;
  std::vector<IcxFontListener*> FFontListeners;
  Link<TComponent> FPopupMenu;
  TcxControlBorderStyle FBorderStyle = cxcbsNone;
  TcxWantedKeys FWantedKeys;
  bool FFocusOnClick = true;

  Link<TObject> FMouseCaptureObject;
  TPoint FMouseDownPos;
  bool FMouseButtonPressed = false;
  bool FReleasingButton = false;

  std::array<Owned<TcxControlScrollBar>, 2> FBars;
  std::array<ScrollBarInfo, 2> FBarInfo;
  Owned<TcxSizeGrip> FSizeGrip;
  TScrollStyle FScrollBars = ssBoth;
  int FScrollBarsLockCount = 0;
  bool FScrollBarsUpdateDue = false;
  bool FUpdatingScrollBars = false;
  bool FCalculatingScrollBars = false;

  ClassRef<TcxDragAndDropObject> FDragAndDropClass;
  Owned<TcxDragAndDropObject> FDragAndDropObject;
  Owned<TDragImageList> FDragImages;
  TcxDragAndDropState FDragAndDropState = ddsNone;
  bool FFinishingDragAndDrop = false;
  bool FAutoDragPending = false;
};

}  // namespace trovana::ui
