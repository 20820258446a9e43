#pragma once

#include <vector>

#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/brush.h"

namespace trovana {

// Everything that goes into registering a control's window class and creating its window.
struct TCreateParams {
  std::wstring Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  WNDCLASSW WindowClass{};
  std::wstring WinClassName;
};

using TKeyEvent = Event<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = Event<void(TObject* sender, wchar_t& key)>;
using TDockDropEvent = Event<void(TObject* sender, TDragDockObject* source, int x, int y)>;
using TDockOverEvent = Event<void(TObject* sender, TDragDockObject* source, int x, int y,
                                  TDragState state, bool& accept)>;
using TUnDockEvent =
    Event<void(TObject* sender, TControl* client, TWinControl* newTarget, bool& allow)>;
using TGetSiteInfoEvent = Event<void(TObject* sender, TControl* client, TRect& influenceRect,
                                     TPoint mousePos, bool& canDock)>;

// A control with a window, made when first needed; it can take the focus and hold other controls.
//
// When it is freed, so are those of its children that have an owning component; the others only
// lose their parent.
class TWinControl : public TControl {
  TROVANA_CLASS(TWinControl, TControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // The window. `GetHandle` creates it when there is none; a freed control answers null.
  HWND GetHandle() const;
  HWND GetWindowHandle() const { return FHandle; }
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded();
  void RecreateWnd();
  // Destroys the windows of the control and its children; they keep their state.
  void DestroyHandle();
  // The parent window of a control that has no parent control.
  HWND GetParentWindow() const { return FParentWindow; }
  void SetParentWindow(HWND value);
  WNDPROC GetDefWndProc() const { return FDefWndProc; }
  void SetDefWndProc(WNDPROC value) { FDefWndProc = value; }
  // Whether the window has been shown; a child of a hidden parent keeps its answer.
  bool GetShowing() const { return FShowing; }
  // Creates and shows, or hides, the window as Visible and the parents require.
  void UpdateControlState();

  // Children, from back to front: first the windowless ones, then the windowed.
  int GetControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* GetControl(int index) const;
  const std::vector<TControl*>& GetControls() const { return FControls; }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // True for the control itself too.
  bool ContainsControl(const TControl* control) const;
  TControl* ControlAtPos(TPoint position, bool allowDisabled, bool allowWinControls = false) const;
  // Gives the message to each child until one sets a result.
  void Broadcast(TMessage& message);
  void NotifyControls(UINT msg);
  // Asked by a child's `Show`: brings into view the place where the child is.
  virtual void ShowControl(TControl* control);

  // Layout of the children, which is done only while there is a window.
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  void Realign() { AlignControl(nullptr); }
  // Takes from the client rectangle what aligned children must leave free.
  virtual void AdjustClientRect(TRect& rect);
  void ScaleBy(int multiplier, int divisor);
  void ScaleControls(int multiplier, int divisor);
  virtual void ScrollBy(int deltaX, int deltaY);
  // Mirrors the children from left to right.
  virtual void FlipChildren(bool allLevels);

  // Focus.
  virtual bool CanFocus() const;
  virtual bool Focused() const;
  virtual void SetFocus();
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool value);
  int GetTabOrder() const;
  void SetTabOrder(int value);
  // Appends all windowed descendants in the order that Tab visits them.
  virtual void GetTabOrderList(std::vector<TWinControl*>& list);
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                               bool checkParent);
  void SelectFirst();
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  // When `DoExit` raises, the focus stays where it was.
  virtual void DoEnter();
  virtual void DoExit();

  // Keys; a key set to 0 goes no further.
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyPress(wchar_t& key);
  virtual void KeyUp(WORD& key, TShiftState shift);
  // Offer a key message to the form's preview and then to the methods above; true when it is taken.
  bool DoKeyDown(TMessage& message);
  bool DoKeyPress(TMessage& message);
  bool DoKeyUp(TMessage& message);
  TImeMode GetImeMode() const { return FImeMode; }
  void SetImeMode(TImeMode value) { FImeMode = value; }
  const std::wstring& GetImeName() const { return FImeName; }
  void SetImeName(std::wstring_view value) { FImeName = value; }

  // Painting.
  TBrush& GetBrush() const { return *FBrush; }
  bool GetDoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
  bool GetParentBackground() const;
  virtual void SetParentBackground(bool value);
  // Paints the windowless children, from `first` on (null: all of them).
  void PaintControls(HDC dc, TControl* first = nullptr);
  // Paints the control with its border and children into a foreign device context.
  void PaintTo(HDC dc, int x, int y);
  // Lets the parent paint what lies behind the client area.
  void PaintParentBackground(HDC dc);

  // Border; bevel and border width lie outside the client area.
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  TBevelEdges GetBevelEdges() const { return FBevelEdges; }
  void SetBevelEdges(TBevelEdges value);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  TBevelKind GetBevelKind() const { return FBevelKind; }
  void SetBevelKind(TBevelKind value);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);
  bool GetCtl3D() const { return FCtl3D; }
  void SetCtl3D(bool value);
  bool GetParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool value);

  // As a dock site. Dock rectangles and `GetSiteInfo` are in screen coordinates.
  bool GetDockSite() const { return FDockSite; }
  void SetDockSite(bool value) { FDockSite = value; }
  const std::vector<TControl*>& GetDockClients() const { return FDockClients; }
  virtual void GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos, bool& canDock);
  virtual void DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DockDrop(TDragDockObject* source, int x, int y);
  // Whether the client may leave for the new target, which is null when it is to float.
  virtual bool DoUnDock(TWinControl* newTarget, TControl* client);

  // TControl
  void SetBounds(int left, int top, int width, int height) override;
  TRect GetClientRect() const override;
  TPoint GetClientOrigin() const override;
  void AdjustSize() override;
  void ChangeScale(int multiplier, int divisor) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  HDC GetDeviceContext(HWND& window) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  // TComponent
  std::vector<TComponent*> GetChildren(TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  void ReadState(TReader& reader) override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TDockDropEvent OnDockDrop;
  TDockOverEvent OnDockOver;
  TUnDockEvent OnUnDock;
  TGetSiteInfoEvent OnGetSiteInfo;

 protected:
  // `CreateHandle` calls `CreateWnd`, which calls `CreateParams` and `CreateWindowHandle`.
  virtual void CreateHandle();
  virtual void CreateWnd();
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWindowHandle(const TCreateParams& params);
  // Bases the window on a system class such as "EDIT"; for use in `CreateParams`.
  static void CreateSubClass(TCreateParams& params, const wchar_t* systemClassName);
  // The place to save what the window holds; not called when the control itself is freed.
  virtual void DestroyWnd();
  virtual void DestroyWindowHandle();

  // False holds the window back although the control is visible.
  virtual bool IsReadyToShow() const;

  // Places the aligned and anchored children in `rect`; `control` is the one that asked, or null.
  virtual void AlignControls(TControl* control, TRect& rect);

  // Handles WM_PAINT: `PaintWindow`, then the windowless children.
  void PaintHandler(TMessage& message);
  virtual void PaintWindow(HDC dc);

  // Takes the focus out of the control, which is being hidden, disabled or removed.
  void RemoveFocus(bool removing);
  // Whether the key is a shortcut of a popup menu above the control or of its form, and has run.
  bool IsMenuKey(TMessage& message);
  // Sends a mouse message on to the windowless child that it is for.
  bool IsControlMouseMsg(TMessage& message);

  // Gives the new dock client its parent, and hears that a client has left.
  virtual void DoAddDockClient(TControl* client, const TRect& bounds);
  virtual void DoRemoveDockClient(TControl* client);

  // TControl
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  void SetZOrder(bool topMost) override;
  ClassRef<TControlActionLink> GetActionLinkClass() const override;

 private:
  friend class TControl;
  friend class TCustomForm;

  void MainWndProc(TMessage& message);
  static LRESULT CALLBACK FirstWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static void RegisterWindowClass(const TCreateParams& params);
  void HandleRecreate();
  void HandleWindowGone(TMessage& message);
  // Passes the message to the system's procedure of a stock control's window. Such a procedure
  // keeps data of its own for the window and goes on with it after the messages that it sends,
  // whose handlers (of the focus it takes, of a notice reflected to the control) may free the
  // control, a parent or the form: a window destroyed meanwhile waits until the procedure returns.
  void CallNativeProcedure(TMessage& message);
  // Before the window `doomed` goes, lets go of those windows, itself or inside it, whose system
  // procedure is running, and keeps them out of its way until their procedure returns.
  static void SpareRunningWindows(HWND doomed);
  // Leaves the window to its system procedure; the control, and whatever hooks its messages, hear
  // that it has gone.
  void LetGoOfWindow();
  void UpdateShowing();
  void HandleShowingChanged();
  void HandleEnabledChanged();
  void HandleFontChanged(TMessage& message);
  void ChangeWindowStyle(DWORD flags, bool set);
  bool ReflectToChild(TMessage& message);
  void AnswerControlColor(TMessage& message);

  void MoveChild(TControl* control, int position);
  void RestackWindow();
  void FreeChildren();
  int WindowlessCount() const;
  bool IsCtl3DStored() const { return !FParentCtl3D; }
  void FollowParentCtl3D();
  std::vector<Link<TControl>> LinkChildren() const;

  void AlignControl(TControl* control);
  void AlignSide(TAlign side, TControl* first, TRect& rect);
  void CorrectAnchorOrigins(TSize outerEstimate, TSize clientEstimate);
  void ReadWindowBounds();
  void HandlePosChanging(TMessage& message);
  void HandlePosChanged(TMessage& message);
  void HandleSize(TMessage& message);

  void HandlePaint(TMessage& message);
  void HandleInvalidate();
  void HandleBorderChanged();
  void PaintBuffered();
  void HandlePrintClient(TMessage& message);
  void HandleEraseBackground(TMessage& message);
  TRect BorderInsets() const;
  void PaintBorder(HDC dc, TRect bounds);
  void HandleNonClientPaint(TMessage& message);
  template <class T>
  void ChangeBorder(T& field, T value);

  bool AcceptFocus();
  void ApplyTabOrder(int value);
  void ApplyLoadedTabOrders();
  void ApplyIme();
  bool PreviewKey(bool (TWinControl::*handler)(TMessage&), TMessage& message);
  bool RaiseKeyEvent(void (TWinControl::*handler)(WORD&, TShiftState), TMessage& message);
  bool TakesKeyBeforeDispatch(TMessage& message);
  bool TakesDialogKey(TMessage& message);
  bool TakesDialogChar(TMessage& message);

  TControl* MouseTarget(TPoint position) const;
  void HandleHitTest(TMessage& message);
  void TrackPointer(TPoint position);
  void HandlePointerGone();
  bool HandleSetCursor(TMessage& message);
  bool ForwardContextMenu(TMessage& message);

  HWND FHandle = nullptr;
  HWND FParentWindow = nullptr;
  WNDPROC FDefWndProc = nullptr;
  TWindowProcThunk FThunk;
  Owned<TBrush> FBrush;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  std::vector<TControl*> FDockClients;
  std::wstring FImeName;
  int FAlignLevel = 0;
  int FLoadedTabOrder = -1;
  int FBorderWidth = 0;
  int FBevelWidth = 1;
  TBevelEdges FBevelEdges{beLeft, beTop, beRight, beBottom};
  TBevelCut FBevelInner = bvRaised;
  TBevelCut FBevelOuter = bvLowered;
  TBevelKind FBevelKind = bkNone;
  TImeMode FImeMode = imDontCare;
  bool FShowing = false;
  bool FTabStop = false;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  bool FDoubleBuffered = false;
  bool FDockSite = false;
};

// Holds back the layout of a control's children until the end of the scope.
class [[nodiscard]] AlignLock {
 public:
  explicit AlignLock(TWinControl& control) : FRelease(Release{&control}) { control.DisableAlign(); }

 private:
  struct Release {
    void operator()() const {
      if (Control) Control->EnableAlign();
    }
    Link<TWinControl> Control;
  };

  ScopeExit<Release> FRelease;
};

// The control whose window this is; null for any other window.
TWinControl* FindControl(HWND window);
// The control whose window is the given one or the nearest above it.
TWinControl* FindOwningControl(HWND window);
// The windowed control that is at the screen point.
TWinControl* FindControlAtPoint(TPoint screenPos);

}  // namespace trovana
