#pragma once

#include "trovana/platform/controls/layout/scrolling_win_control.h"
#include "trovana/platform/controls/windows/control_canvas.h"

namespace trovana {

class TIcon;
class TMainMenu;
class TMonitor;

TROVANA_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
TROVANA_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized);
TROVANA_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
             poDesktopCenter, poMainFormCenter, poOwnerFormCenter);
TROVANA_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
using TBorderIcons = Set<TBorderIcon>;
TROVANA_ENUM(TPopupMode, pmNone, pmAuto, pmExplicit);
TROVANA_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize);
TROVANA_ENUM(TTileMode, tbHorizontal, tbVertical);
TROVANA_ENUM(TFormStateFlag, fsCreating, fsShowing, fsModal, fsCreatedMDIChild);
using TFormState = Set<TFormStateFlag>;

using TCloseEvent = Event<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = Event<void(TObject* sender, bool& canClose)>;
using TShortCutEvent = Event<void(TMessage& message, bool& handled)>;

// A top-level window that holds controls and keeps track of which of them has the focus.
//
// `Create` loads the form resource that has the name of the class, where there is one; `CreateNew`
// is the part of it that comes before the loading.
class TCustomForm : public TScrollingWinControl {
  TROVANA_CLASS(TCustomForm, TScrollingWinControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Showing and closing.
  void Show();
  virtual TModalResult ShowModal();
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the messages now waiting have been handled. Like caFree, it is not for a
  // form that an `Owned` holds.
  void Release();
  // Setting a value other than mrNone ends the modal state.
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value);
  TFormState GetFormState() const { return FFormState; }

  // Focus.
  bool GetActive() const { return FActive; }
  TWinControl* GetActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* control);
  // Makes the control the active one and the form the active window.
  void FocusControl(TWinControl* control);
  void DefocusControl(TWinControl* control, bool removing);
  // Called when a control's window gets the focus: sends the exit and enter messages, and answers
  // false when one of their handlers moved the focus elsewhere.
  virtual bool SetFocusedControl(TWinControl* control);

  // Keys.
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }
  // Runs the menu item or action whose shortcut the key message is.
  virtual bool IsShortCut(TMessage& message);

  // The window.
  TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle GetFormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value);
  TWindowState GetWindowState() const { return FWindowState; }
  void SetWindowState(TWindowState value);
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition value);
  TIcon& GetIcon() const { return *FIcon; }
  void SetIcon(const TIcon& value);
  TMainMenu* GetMenu() const { return FMenu; }
  void SetMenu(TMainMenu* value);
  TCanvas& GetCanvas() const { return *FCanvas; }
  TMonitor GetMonitor() const;
  // The form that this one stays above; without one, the active form (pmAuto, and every modal
  // form) or else the main form.
  TCustomForm* GetPopupParent() const { return FPopupParent.get(); }
  void SetPopupParent(TCustomForm* value);
  TPopupMode GetPopupMode() const { return FPopupMode; }
  void SetPopupMode(TPopupMode value);

  // Translucency.
  bool GetAlphaBlend() const { return FAlphaBlend; }
  void SetAlphaBlend(bool value);
  BYTE GetAlphaBlendValue() const { return FAlphaBlendValue; }
  void SetAlphaBlendValue(BYTE value);
  bool GetTransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(bool value);
  TColor GetTransparentColorValue() const { return FTransparentColorValue; }
  void SetTransparentColorValue(TColor value);

  // As an MDI frame. A child belongs to the frame that owns it, or else to the main form.
  HWND GetClientHandle() const { return FClientHandle; }
  TCustomForm* GetActiveMDIChild() const;
  // The most recently active child comes first.
  std::vector<TCustomForm*> GetMDIChildren() const;
  int GetMDIChildCount() const { return static_cast<int>(GetMDIChildren().size()); }
  void Cascade();
  void Tile(TTileMode mode = tbHorizontal);
  void Next();
  void Previous();
  // As an MDI child that has a window: its frame.
  TCustomForm* GetMDIFrame() const { return FMDIFrame; }

  // Lets the actions of the form's menu and controls bring themselves up to date.
  virtual void UpdateActions();

  // TWinControl
  void SetFocus() override;

  // TControl
  void SetParent(TWinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  TRect GetClientRect() const override;
  void SetClientSize(TSize size) override;
  void ChangeScale(int multiplier, int divisor) override;
  bool GetFloating() const override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

  // TComponent
  void Notification(TComponent* component, TOperation operation) override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;
  void Loaded() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TShortCutEvent OnShortCut;

 protected:
  virtual void CreateNew(TComponent* owner);
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);
  virtual void Activate();
  virtual void Deactivate();
  virtual void ActiveChanged() {}
  virtual void Paint();

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void CreateWindowHandle(const TCreateParams& params) override;
  void DestroyWindowHandle() override;
  bool IsReadyToShow() const override;
  void AlignControls(TControl* control, TRect& rect) override;
  void PaintWindow(HDC dc) override;

  // TControl
  void FloatAt(const TRect& screenBounds) override;

  // TObject
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  friend class TWinControl;

  static constexpr BYTE kOpaque = 255;

  struct TFrameStyle {
    DWORD Style = 0;
    DWORD ExStyle = 0;
  };

  bool IsTopLevel() const { return !GetParent() && !GetParentWindow(); }
  TFrameStyle FrameStyle() const;
  TSize FrameSize() const;
  HWND ChooseOwnerWindow() const;
  void UpdateOwnerWindow();
  void ReleaseOwnedWindows();
  void ApplyRequestedClientSize();
  void UpdateLayering();
  void UpdateIcon();
  void AttachMenu();
  void DetachMenu();
  void HandleActivate(TMessage& message);
  void RecreateForChange();
  void MoveToPosition();
  void ShowFormWindow();
  void HideFormWindow();
  void HandleFormShowingChanged();
  void LimitTracking(MINMAXINFO& info) const;
  bool StartDockByCaption(const TMessage& message);
  void HandleSizeState(const TMessage& message);
  void RunSystemCommand(TMessage& message);
  void RunModalLoop();
  void CloseModal();

  void SetActive(bool value);
  void SetWindowFocus();
  static bool SendFocusMessage(TWinControl* control, UINT msg);
  bool BecomeFocusedForm();
  bool RedirectFocus();
  bool MoveFocusTo(TWinControl* control);
  void KeepFocusAfterFailedExit(TWinControl* control);
  bool HandleDialogKey(const TMessage& message);
  void HandleNextDialogControl(const TMessage& message);

  TCustomForm& ChooseMDIFrame() const;
  void CreateMDIClient();
  void DestroyMDIChildWindows();
  void CreateMDIChildWindow(const TCreateParams& params);
  void HandleMDIActivate(const TMessage& message);
  void MergeMDIMenu(TCustomForm* child);
  void SendToMDIClient(UINT msg, WPARAM wParam, LPARAM lParam);
  void ActivateMDIChild();

  Owned<TControlCanvas> FCanvas;
  Owned<TIcon> FIcon;
  TMainMenu* FMenu = nullptr;
  Link<TCustomForm> FPopupParent;
  Link<TWinControl> FActiveControl;
  // The innermost control that has been entered and not yet left.
  Link<TWinControl> FFocusedControl;
  // Where the focus returns when an exit handler raises.
  Link<TWinControl> FLastFocusedControl;
  std::optional<TSize> FRequestedClientSize;
  HWND FClientHandle = nullptr;
  // The frame in whose client window this form's window is.
  Link<TCustomForm> FMDIFrame;
  TModalResult FModalResult = mrNone;
  TColor FTransparentColorValue = clBlack;
  TFormState FFormState;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TFormBorderStyle FBorderStyle = bsSizeable;
  TFormStyle FFormStyle = fsNormal;
  TWindowState FWindowState = wsNormal;
  TPosition FPosition = poDesigned;
  TPopupMode FPopupMode = pmNone;
  BYTE FAlphaBlendValue = kOpaque;
  bool FActive = false;
  bool FKeyPreview = false;
  bool FAlphaBlend = false;
  bool FTransparentColor = false;
  bool FPositioned = false;
};

// A form with its properties published.
class TForm : public TCustomForm {
  TROVANA_CLASS(TForm, TCustomForm)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
