#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/controls/input/cursors.h"
#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/controls/layout/size_constraints.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/platform/graphics/font.h"

namespace trovana {

class TControlActionLink;
class TCustomForm;
class TDragDockObject;
class TDragImageList;
class TDragObject;
class TPopupMenu;
class TWinControl;

using TMouseEvent =
    Event<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = Event<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent =
    Event<void(TObject* sender, TShiftState shift, int wheelDelta, TPoint mousePos, bool& handled)>;
using TMouseWheelUpDownEvent =
    Event<void(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled)>;
using TContextPopupEvent = Event<void(TObject* sender, TPoint mousePos, bool& handled)>;
using TStartDragEvent = Event<void(TObject* sender, Owned<TDragObject>& dragObject)>;
using TDragOverEvent =
    Event<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = Event<void(TObject* sender, TObject* source, int x, int y)>;
using TEndDragEvent = Event<void(TObject* sender, TObject* target, int x, int y)>;
using TStartDockEvent = Event<void(TObject* sender, Owned<TDragDockObject>& dragObject)>;

// A rectangle on a parent control that has a look, takes the mouse and can be dragged.
//
// A message passes through `WindowProc`, `WndProc`, `Dispatch` and `DefaultHandler`, in that order.
// A handler may free the control: its memory stays until the message has been handled, and
// `IsDestroying` tells the code that runs after the handler.
//
// Bounds, Cursor and Hint are published. The other properties and events are offered, for
// descendants to expose singly or by the lists of property_groups.h.
class TControl : public TComponent {
  TROVANA_CLASS(TControl, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Place in the tree of controls.
  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  void BringToFront() { SetZOrder(true); }
  void SendToBack() { SetZOrder(false); }

  // Bounds, in the parent's client coordinates.
  int GetLeft() const { return FLeft; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  int GetTop() const { return FTop; }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  int GetWidth() const { return FWidth; }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  int GetHeight() const { return FHeight; }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  TRect GetBoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  void SetBoundsRect(const TRect& bounds);
  virtual void SetBounds(int left, int top, int width, int height);

  // The client area. Asking for its size never creates a window; mapping a point does.
  virtual TRect GetClientRect() const;
  int GetClientWidth() const { return GetClientRect().Right; }
  void SetClientWidth(int value) { SetClientSize({value, GetClientHeight()}); }
  int GetClientHeight() const { return GetClientRect().Bottom; }
  void SetClientHeight(int value) { SetClientSize({GetClientWidth(), value}); }
  virtual void SetClientSize(TSize size);
  virtual TPoint GetClientOrigin() const;
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  // Layout.
  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign value);
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);
  TSizeConstraints& GetConstraints() const { return *FConstraints; }
  void SetConstraints(const TSizeConstraints& value) { FConstraints->Assign(&value); }
  bool GetAutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool value);
  // Applies the size rules (auto-size, constraints, `CanResize`) to the present size.
  virtual void AdjustSize();
  virtual void RequestAlign();
  // Multiplies the parts of the control that the scaling flags name.
  virtual void ChangeScale(int multiplier, int divisor);
  TScalingFlags GetScalingFlags() const { return FScalingFlags; }
  void SetScalingFlags(TScalingFlags value) { FScalingFlags = value; }

  // State.
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  void Show();
  void Hide() { SetVisible(false); }
  virtual bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool value);
  TControlStyle GetControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle value) { FControlStyle = value; }
  TControlState GetControlState() const { return FControlState; }
  void SetControlState(TControlState value) { FControlState = value; }

  // Text and Caption are two names for one thing.
  std::wstring GetText() const;
  void SetText(std::wstring_view value);
  std::wstring GetCaption() const { return GetText(); }
  void SetCaption(std::wstring_view value) { SetText(value); }

  // Look. Setting a value turns its Parent... flag off.
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  TFont& GetFont() const { return *FFont; }
  void SetFont(const TFont& value) { FFont->Assign(&value); }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor value);
  const std::wstring& GetHint() const { return FHint; }
  void SetHint(std::wstring_view value) { FHint = value; }
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);

  // Reading direction.
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  virtual void SetBiDiMode(TBiDiMode value);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool value);
  bool IsRightToLeft() const { return FBiDiMode != bdLeftToRight; }
  bool UseRightToLeftReading() const { return IsRightToLeft(); }
  virtual bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
  bool UseRightToLeftScrollBar() const;
  // The DT_ flags adapted to the reading direction.
  UINT DrawTextBiDiModeFlags(UINT flags) const;
  UINT DrawTextBiDiModeFlagsReadingOnly() const;

  // Menu and action.
  TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* value);
  TBasicAction* GetAction() const;
  void SetAction(TBasicAction* value);
  virtual void InitiateAction();

  // Painting.
  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  // A device context with the control's origin and clipping, to be released for `window`.
  virtual HDC GetDeviceContext(HWND& window);

  // Messages.
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual void WndProc(TMessage& message);
  // Each class switches on the messages it knows and leaves the others to `Inherited::Dispatch`.
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  // Mouse. The wheel position is on the screen; a menu asked for by key has the position (-1, -1).
  bool GetMouseCapture() const;
  void SetMouseCapture(bool value);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
  virtual bool DoMouseWheelDown(TShiftState shift, TPoint mousePos);
  virtual bool DoMouseWheelUp(TShiftState shift, TPoint mousePos);
  virtual void DoContextPopup(TPoint mousePos, bool& handled);

  // Drag and drop.
  TDragMode GetDragMode() const { return FDragMode; }
  virtual void SetDragMode(TDragMode value) { FDragMode = value; }
  TDragKind GetDragKind() const { return FDragKind; }
  void SetDragKind(TDragKind value) { FDragKind = value; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor value) { FDragCursor = value; }
  // Starts at once, or when the mouse has moved by the threshold (the mouse's own when negative).
  void BeginDrag(bool immediate, int threshold = -1);
  void EndDrag(bool drop);
  bool Dragging() const;
  virtual void BeginAutoDrag();
  virtual TDragImageList* GetDragImages() { return nullptr; }
  virtual void DoStartDrag(Owned<TDragObject>& dragObject);
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);
  virtual void DragCanceled() {}
  virtual void DoEndDrag(TObject* target, int x, int y);

  // Docking. A control floats when it is in no site and is, or fills, a window of its own.
  TWinControl* GetHostDockSite() const { return FHostDockSite; }
  virtual bool GetFloating() const;
  // Docks as a drop would, asking the present site first; without a site the control floats.
  bool ManualDock(TWinControl* newDockSite);
  bool ManualFloat(const TRect& screenBounds);
  // Moves the control into the site, or out of any, without asking.
  virtual void Dock(TWinControl* newDockSite, const TRect& bounds);
  // The size that the control had when it was last outside any site.
  TSize GetUndockSize() const;
  virtual void DoStartDock(Owned<TDragDockObject>& dragObject);
  virtual void DoEndDock(TObject* target, int x, int y);

  // TComponent
  void SetName(std::wstring_view value) override;
  bool HasParent() const override { return FParent != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void Notification(TComponent* component, TOperation operation) override;
  void ReadState(TReader& reader) override;
  void Loaded() override;

  // Receives every message first. To hook a control, keep the old value and call it.
  TWndMethod WindowProc;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseWheelEvent OnMouseWheel;
  TMouseWheelUpDownEvent OnMouseWheelDown;
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TContextPopupEvent OnContextPopup;
  TNotifyEvent OnResize;
  TStartDragEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TStartDockEvent OnStartDock;
  TEndDragEvent OnEndDock;

 protected:
  // May change the size that is about to be set, or refuse it.
  virtual bool CanResize(int& newWidth, int& newHeight);
  // Gives the size that fits the content; asked while AutoSize is on.
  virtual bool CanAutoSize(int& newWidth, int& newHeight);
  virtual void Resize();
  virtual void VisibleChanging() {}
  virtual void SetZOrder(bool topMost);
  // Raise OnMouseEnter and OnMouseLeave; a class that raises them itself overrides these.
  virtual void PointerEntered();
  virtual void PointerLeft();
  // Puts the control, which has left its site, into a window of its own at these screen bounds.
  virtual void FloatAt(const TRect& screenBounds);

  virtual ClassRef<TControlActionLink> GetActionLinkClass() const;
  TControlActionLink* GetActionLink() const { return FActionLink.get(); }
  // Takes over the action's values; with `checkDefaults` only those that are not set here.
  virtual void ActionChange(TObject* sender, bool checkDefaults);

  // Records new bounds without moving anything.
  void UpdateBoundsRect(const TRect& bounds);
  void SendCancelMode(TControl* sender);

  // Stored-tests, for descendants that publish the property anew.
  bool IsColorStored() const { return !FParentColor; }
  bool IsFontStored() const { return !FParentFont; }
  bool IsShowHintStored() const { return !FParentShowHint; }
  bool IsBiDiModeStored() const { return !FParentBiDiMode; }

 private:
  friend class TWinControl;
  friend class TCustomForm;
  friend class TDragSession;

  // The bounds from which anchors measure, and the parent's client size at that time.
  struct TAnchorOrigin {
    TRect Bounds;
    TSize ParentSize;
    bool IsEstimate = false;  // The parent had no window yet.
  };

  bool CheckNewSize(int& newWidth, int& newHeight);
  void UpdateAnchorOrigin();
  TRect AnchoredBounds(TSize parentSize) const;
  void PlaceByParent(const TRect& bounds);
  void InvalidateControl(bool visible, bool opaque);
  bool IsShownOnParent() const;

  void FontChangedHere(TObject* sender);
  void ConstraintsChanged(TObject* sender);
  void FollowParent(UINT msg);
  void FollowParentInAll();
  void HandleText(TMessage& message);
  void SetInherited(bool& flag, bool value, UINT msg);

  bool PreprocessMouseMessage(TMessage& message);
  void HandleLeftButtonDown(TMessage& message);
  void HandleLeftButtonUp(TMessage& message);
  void RaiseMouseDown(const TMessage& message, TMouseButton button);
  void RaiseMouseUp(const TMessage& message, TMouseButton button);
  void HandleMouseCrossing(TMessage& message);
  void HandleMouseWheel(TMessage& message);
  void HandleContextMenu(TMessage& message);
  void HandleCancelMode(TMessage& message);

  void HandleDrag(TMessage& message);
  bool DockAsDropped(TWinControl* newDockSite, TDragDockObject& source);
  void LeaveDockSite();
  void ReleaseAction();
  void NotifyDockSite(TMessage& message);

  TWinControl* FParent = nullptr;
  TWinControl* FHostDockSite = nullptr;
  TPopupMenu* FPopupMenu = nullptr;
  Owned<TFont> FFont;
  Owned<TSizeConstraints> FConstraints;
  Owned<TControlActionLink> FActionLink;
  std::wstring FText;
  std::wstring FHint;
  std::optional<TAnchorOrigin> FAnchorOrigin;
  std::optional<TSize> FUndockSize;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  int FWheelRemainder = 0;
  TColor FColor = clWindow;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState FControlState;
  TScalingFlags FScalingFlags{sfLeft, sfTop, sfWidth, sfHeight, sfFont};
  TAnchors FAnchors{akLeft, akTop};
  TAlign FAlign = alNone;
  TBiDiMode FBiDiMode = bdLeftToRight;
  TDragMode FDragMode = dmManual;
  TDragKind FDragKind = dkDrag;
  TCursor FCursor = crDefault;
  TCursor FDragCursor = crDrag;
  bool FVisible = true;
  bool FEnabled = true;
  bool FAutoSize = false;
  bool FShowHint = false;
  bool FParentColor = true;
  bool FParentFont = true;
  bool FParentShowHint = true;
  bool FParentBiDiMode = true;
  bool FPlacedByParent = false;
};

// The outermost form that holds the control or is the control; without `topForm` the nearest one.
TCustomForm* GetParentForm(const TControl* control, bool topForm = true);

// The control, windowless ones included, that is at the screen point.
TControl* FindDragTarget(TPoint screenPos, bool allowDisabled);

// The two halves of a hint written as "short|long"; a hint without a bar is both.
std::wstring GetShortHint(std::wstring_view hint);
std::wstring GetLongHint(std::wstring_view hint);

}  // namespace trovana
