#pragma once

#include <memory>
#include <vector>

#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/controls/windows/window_proc_hook.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/base/custom_draw.h"
#include "trovana/skin/window/form/caption_buttons.h"
#include "trovana/skin/window/form/menu_bar.h"

namespace trovana {
class TControl;
class TCustomForm;
class TCanvas;
class TMenu;
class TPopupMenu;
class TToolBar;
class TToolButton;
}  // namespace trovana

namespace trovana::winskin {

class TSkinControl;
class TSkinData;

// The point of a mouse message, whose coordinates are signed 16-bit values.
inline TPoint LParamToPoint(LPARAM lParam) {
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Whether task-bar windows keep WS_SYSMENU under a skinned frame on the system of this version
// (as GetVersion reports it): only NT versions from 5 on whose minor number is 0 do.
bool KeepsSystemMenuStyleOn(DWORD version);

// The skin of one top-level window: it takes over the window's procedure and its frame, which it
// paints from the skin, with the caption buttons and the system menu. Switching it off gives the
// window back its procedure, its frame, its colour and its client size.
class TWinSkinForm : public TComponent {
  TROVANA_CLASS(TWinSkinForm, TComponent)

 public:
  enum class TKind { Plain, MDIMain, MDIChild };
  enum class TBorder { Sizeable, Fixed, NoCaption, Dialog };
  enum class TWindowState { Normal, Maximized, Minimized };
  // The life of a form skin. Recolouring and Resizing are passing states of a running one.
  enum class TLife { Created, Running, Recolouring, Destroying, Resizing, WindowDestroyed };

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Skin a window of the class library, or any other window. False when the program's handler
  // freed the form, or the skin data, before it was skinned.
  [[nodiscard]] bool AttachForm(TSkinData& skinData, TCustomForm& form, HWND handle);
  void AttachWindow(TSkinData& skinData, HWND handle);

  // Gives the window back as it was.
  void Unskin();
  // Gives the window back its procedure only, as when it or the program ends.
  void UnhookForDestroy();
  // After a new skin: the frame, the buttons and the colours again.
  void RecomputeFrame();
  void Recolour();
  void FreeSysButtons() { FSysButtons.clear(); }

  HWND GetHandle() const { return FHandle; }
  TCustomForm* GetForm() const { return FForm; }
  TSkinData& GetSkinData() const { return *FSkinData; }
  TLife GetLife() const { return FLife; }
  TKind GetKind() const { return FKind; }
  TBorder GetBorder() const { return FBorder; }
  TWindowState GetWindowState() const { return FWindowState; }
  bool IsActive() const { return FActive; }
  bool IsFrameSkinned() const { return FFrameSkinned; }
  // The thickness of the skinned frame at each side, the caption at the top.
  TRect GetFrameWidths() const { return FFrame; }
  int GetMenuBarHeight() const { return FMenuBarHeight; }
  const std::vector<std::unique_ptr<TWinSysButton>>& GetSysButtons() const { return FSysButtons; }

  // Paints the whole frame into the device context, or into the window's own when it is null.
  void PaintFrame(HDC dc = nullptr);
  // A screen point relative to the window's top-left corner.
  TPoint ScreenToFrame(TPoint screen) const;

  // The control skins, each listed once. True when it was listed already.
  bool RegisterControlSkin(TSkinControl* skin);
  void UnregisterControlSkin(const TSkinControl* skin);
  const std::vector<TSkinControl*>& GetControlSkins() const { return FControlSkins; }
  void FreeControlSkins();
  void FreeDeadControlSkins();
  TSkinControl* FindSkinByHandle(HWND handle) const;
  // Skins a window of the form that has no control object, by its class and style.
  void SkinChildWindow(HWND handle);

  // The caption button or menu-bar button under the mouse, which shows its hot look.
  TNCObject* HotObject = nullptr;
  void ForgetObject(const TNCObject* object);

  // A child's part in a change of the maximized state of the MDI children.
  void MDIMaximizedChanged(bool maximized);
  // Whether the active child of an MDI main window is maximized.
  bool ActiveMDIChildMaximized() const;

  // The skinned menu bar, if the window has a menu.
  TWinSkinMenu* GetMenuBar() const { return FMenuBar.get(); }
  // Posts the button's command and opens its drop-down, returning when that closes. False when
  // there is nothing to open. A handler raised while it is open may free the form and this skin.
  bool OpenMenuButton(TMenuBtn* button);
  // Has the button opened by a click, once the drop-down that is open has closed.
  void ClickMenuButton(const TMenuBtn& button) const;
  void EndMenuTracking() { FMenuTracking = false; }
  // The drop-down being shown, if any.
  HMENU TrackedDropDown = nullptr;

  // The handlers that draw and measure the items of skinned menus.
  void DrawMenuItem(TObject* sender, TCanvas& canvas, const TRect& rect, bool selected);
  void MeasureMenuItem(TObject* sender, TCanvas& canvas, int& width, int& height);
  void MeasurePopupItem(TObject* sender, TCanvas& canvas, int& width, int& height);
  // The item and all below it are drawn by the skin, as the menus of tool bars are.
  void SetItemHandlers(TMenuItem& item);

 private:
  friend class TWinSysButton;

  void Init(TSkinData& skinData, HWND handle);
  void ReadWindowFacts();
  void Start();
  // Tells the window and the program that the window is skinned; false when the program's
  // handler freed this skin meanwhile.
  [[nodiscard]] bool AfterSkin();
  // Undoes the skinning of a form whose frame the platform draws.
  void UnskinPlain();
  void HookFormWindowProc(TCustomForm& form);
  void RestoreWindowProc();

  // The window procedure and the hooked method of the form object.
  void WndProc(TMessage& message);
  void FormWindowProc(TMessage& message);
  void CallDefault(TMessage& message);
  // Passes the message on to the window's own procedure, whose handlers may free the form, its
  // window and the skin data that made this skin, and this skin with them; false when they did,
  // and then nothing of the skin may be touched.
  [[nodiscard]] bool SurvivesDefault(TMessage& message);
  bool HandleFrameMessage(TMessage& message);
  bool HandleNonClientMessage(TMessage& message);

  // Which skin each control gets.
  void SkinAllControls(TCustomForm& form);
  void SkinOwnedComponents(TComponent& owner);
  void SkinChildren(TControl& control);
  void SkinControl(TControl& control, TControl* parent);
  bool IsControlSkinned(TControl& control) const;
  void PropagateDisableTag(TControl& control) const;
  bool SkinByKind(const std::wstring& upperClassName, TControl& control);
  void SkinEditWithBorder(TControl& control);
  // A scroll-bar or list-view skin whose control made a new window is made anew.
  void ReskinControl(HWND oldHandle);
  void SkinChildWindows(HWND handle);
  template <class Skin>
  Skin* AttachSkin(TControl& control, bool recolour = false);
  template <class Skin>
  Skin* AttachRawSkin(HWND handle);
  void ToolbarCustomDraw(TToolBar* sender, const TRect& rect, bool& defaultDraw);
  void ToolbarButtonCustomDraw(TToolBar* sender, TToolButton* button, TCustomDrawState state,
                               bool& defaultDraw);

  // MDI.
  void HookMDIClient();
  void UnhookMDIClient();
  void MDIClientProc(TMessage& message);

  // Owner-drawn menu items.
  void SetMainMenusOwnerDraw(bool on);
  void SetPopupMenusOwnerDraw(TComponent& component, bool on);
  void MakeDropDownOwnerDraw(HMENU menu);
  void UndoMenuOwnerDraw();
  void SaveItemHandlers(TMenuItem& item);
  void RestoreItemHandlers();
  bool HandleMeasureItem(TMessage& message);
  bool HandleDrawItem(TMessage& message);
  void PaintMenuItem(TMenuItem& item, TCanvas& canvas, const TRect& rect, bool selected, HMENU menu,
                     bool always);
  void DrawItemBackground(TCanvas& canvas, HMENU menu, const TRect& rect) const;
  void DrawItemContent(TMenuItem& item, TCanvas& canvas, const TRect& rect, bool selected);
  // The item's own menu, or the menu bar's for an item that stands in for a system entry.
  const TMenu* MenuOfItem(const TMenuItem& item) const;
  void DrawMenuItemText(const TMenuItem& item, HDC dc, UINT flags, bool selected, TRect& rect,
                        std::wstring text) const;
  void DrawSeparator(HDC dc, const TRect& rect) const;

  // Frame layout and painting.
  void PaintBorder(int index, const TRect& rect, HDC dc) const;
  void PaintCaption(HDC dc);
  void BuildRegion();
  void DropRegion();
  void AdjustWindowSize(bool useClientRect);
  void RefreshFrame() const;
  void HandleNCCalcSize(TMessage& message);
  void HandleNCHitTest(TMessage& message);
  void HandleNCPaint(TMessage& message);
  void HandleNCActivate(TMessage& message);
  void HandleSize(TMessage& message);
  void ReadWindowState();

  // Caption buttons and the system menu.
  void BuildSysButtons();
  bool ButtonVisible(const TWinSysButton& button) const;
  void LayoutSysButtons();
  void DrawSysButtons(HDC dc) const;
  TWinSysButton* SysButtonAt(TPoint point) const;
  // The caption button there, else the menu-bar button there.
  TNCObject* ObjectAt(TPoint point) const;
  bool HandleMenuKey(TMessage& message);
  void HandleDialogChar(TMessage& message);
  void DoSysButtonAction(const TWinSysButton& button, TPoint screen);
  void ToggleMaximize();
  void ToggleMinimize();
  void RestoreWindow();
  void CommandActiveMDIChild(WPARAM command) const;
  void HandleNCMouseMove(TMessage& message);
  void HandleNCLButtonDown(TMessage& message);
  void HandleNCLButtonUp(TMessage& message);
  void HandleNCLButtonDblClk(TMessage& message);
  void HandleNCRButtonDown(TMessage& message);
  void HandleSysCommand(TMessage& message);
  void OpenSystemMenu(TPoint screen);
  void BuildSystemMenu();
  void HoverTimer(TObject* sender);
  void MakeIconBitmap();
  void DrawAppIcon(HDC dc, const TRect& rect) const;
  void PostSysCommand(WPARAM command) const;

  HWND FHandle = nullptr;
  TCustomForm* FForm = nullptr;
  TSkinData* FSkinData = nullptr;
  std::wstring FClassName;
  HWND FOwnerWindow = nullptr;
  TWindowProcThunk FThunk;
  WNDPROC FOldWndProc = nullptr;
  TWndMethod FOldFormWindowProc;
  TWindowProcHook FFormHook;
  HMENU FMenu = nullptr;
  HMENU FSystemMenu = nullptr;

  TKind FKind = TKind::Plain;
  TBorder FBorder = TBorder::Fixed;
  bool FDialog = false;
  bool FMaximizeBox = false;
  bool FMinimizeBox = false;
  bool FHelpBox = false;
  bool FHasSystemMenu = false;
  bool FKeepsSystemMenuStyle = false;
  bool FChild = false;
  TWindowState FWindowState = TWindowState::Normal;
  bool FActive = true;
  bool FFrameSkinned = false;
  TLife FLife = TLife::Created;
  bool FStarted = false;

  TRect FFrame;
  int FMenuBarHeight = 0;
  TSize FStandardExtents;
  TSize FRegionSize;
  bool FOwnsRegion = false;

  Owned<TBitmap> FCaptionBitmap = New<TBitmap>();
  Owned<TBitmap> FIconBitmap = New<TBitmap>();
  std::vector<std::unique_ptr<TWinSysButton>> FSysButtons;
  Owned<TTimer> FHoverTimer;
  Owned<TPopupMenu> FSystemPopup;
  std::unique_ptr<TWinSkinMenu> FMenuBar;
  std::vector<TSkinControl*> FControlSkins;
  HWND FMDIClient = nullptr;
  TWindowProcThunk FMDIThunk;
  WNDPROC FOldMDIProc = nullptr;
  bool FSavedMenuUpdate = true;

  struct SavedItemHandlers {
    Link<TMenuItem> Item;
    TMenuDrawItemEvent Draw;
    TMenuMeasureItemEvent Measure;
  };
  struct OwnerDrawnMenu {
    Link<TMenu> Menu;
    bool WasOwnerDrawn = false;
  };
  std::vector<SavedItemHandlers> FSavedItems;
  std::vector<OwnerDrawnMenu> FMainMenusOwnerDrawn;
  std::vector<OwnerDrawnMenu> FPopupMenusOwnerDrawn;
  // The system's menus whose items were made owner-drawn here.
  std::vector<HMENU> FOwnerDrawnMenus;
  bool FMenuTracking = false;
  DWORD FLastSystemMenuTime = 0;
  bool FSystemMenuOpen = false;
  TColor FSavedColor = clNone;
};

}  // namespace trovana::winskin
