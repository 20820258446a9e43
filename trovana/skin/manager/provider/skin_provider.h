#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/windows/window_proc_hook.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/event.h"
#include "trovana/skin/manager/provider/control_adapter.h"
#include "trovana/skin/manager/provider/title_items.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana {
class TBitmap;
class TCustomForm;
class TForm;
}  // namespace trovana

namespace trovana::skin {

class TacScrollWnd;

// Asked whether a control of the form may be skinned, and with which section.
using TAddItemEvent = Event<void(TComponent* item, bool& canBeAdded, std::wstring& skinSection)>;
class TsMDIForm;

TROVANA_ENUM(TsGripMode, gmNone, gmRightBottom);
TROVANA_ENUM(TsResizeMode, rmStandard, rmBorder);

// Hit-test codes of the buttons of a maximized MDI child, which an MDI form shows in its menu
// line, and of the extra title buttons (the first one's; the others follow).
inline constexpr int kHitChildClose = 101;
inline constexpr int kHitChildRestore = 102;
inline constexpr int kHitChildMin = 103;
inline constexpr int kHitFirstTitleButton = 1000;

// Skins one form: placed on it, it takes over the form's window procedure and paints the whole
// frame from the skin (border, title bar with icon, caption and title buttons), answers the hit
// tests and clicks of its title buttons, paints the client background, keeps the form's colour in
// line with the skin, and shapes the window with the cut corners of the skin's border image.
class TsSkinProvider : public TComponent, public IacFormProvider {
  TROVANA_CLASS(TsSkinProvider, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  static constexpr int kSkinControlKind = 224;
  static constexpr int kDefaultSnapBuffer = 10;

  TAlignment GetCaptionAlignment() const { return FCaptionAlignment; }
  void SetCaptionAlignment(TAlignment value);
  TsCommonData& GetSkinData() const { return *FSkinData; }
  TsGripMode GetGripMode() const { return FGripMode; }
  void SetGripMode(TsGripMode value) { FGripMode = value; }
  bool GetMakeSkinMenu() const { return FMakeSkinMenu; }
  void SetMakeSkinMenu(bool value) { FMakeSkinMenu = value; }
  // Empty means "MENULINE".
  const std::wstring& GetMenuLineSkin() const { return FMenuLineSkin; }
  void SetMenuLineSkin(std::wstring_view value);
  TsResizeMode GetResizeMode() const { return FResizeMode; }
  void SetResizeMode(TsResizeMode value) { FResizeMode = value; }
  bool GetScreenSnap() const { return FScreenSnap; }
  void SetScreenSnap(bool value) { FScreenSnap = value; }
  int GetSnapBuffer() const { return FSnapBuffer; }
  void SetSnapBuffer(int value) { FSnapBuffer = value; }
  bool GetShowAppIcon() const { return FShowAppIcon; }
  void SetShowAppIcon(bool value);
  // Empty means "FORMTITLE".
  const std::wstring& GetTitleSkin() const { return FTitleSkin; }
  void SetTitleSkin(std::wstring_view value);
  // While skinned, the form's colour follows the skin's global colour.
  bool GetUseGlobalColor() const { return FUseGlobalColor; }
  void SetUseGlobalColor(bool value);
  TsTitleButtons& GetTitleButtons() const { return *FTitleButtons; }
  void SetTitleButtons(const TsTitleButtons* value) { FTitleButtons->Assign(value); }
  TsTitleIcon& GetTitleIcon() const { return *FTitleIcon; }

  // The window's system-menu style was taken away while the skin is active.
  bool GetSysMenuTaken() const { return FSysMenuTaken; }
  // The menu that stands in for the system menu; made when the skin is first applied.
  TsSystemMenu* GetSystemMenu() const { return FSystemMenu.get(); }

  TAddItemEvent OnSkinItem;

  // The form that the provider skins; null for a second provider on one form, which stays idle.
  TCustomForm* GetForm() const { return FForm; }
  // The frame and the client area are painted anew.
  void RequestFullRepaint();
  // The client area's colour as RGB.
  TColor ClientColor() const;
  // Prepares the form for an active skin.
  void SetUpFrame();
  // The menu line as painted without its items, which the menu painter draws over it.
  const TBitmap& GetMenuLineBitmap() const { return *FMenuLineBitmap; }
  // Hands the form's menus to the default manager's menu painter, or takes them back.
  void ApplyMenuSkinning(bool on);
  // The system fills the form's menu bar anew; false while it runs or without items.
  bool RebuildMainMenu();
  bool GetFormActive() const { return FFormActive; }
  // Paints the frame into the skin state's cache, when its background is marked changed.
  void RenderFrame();
  // Paints the frame at once; a maximized MDI child paints its MDI form's.
  void PaintNonClientNow();
  // The form is being shown with the manager's show animation.
  bool GetAnimating() const { return FAnimating; }
  // The next frame paint is a full one.
  void SetFirstPaint() { FFirstPaint = true; }

  // MDI: the support object of an MDI form, made when the skin is first active.
  TsMDIForm* GetMDIForm() const { return FMDIForm.get(); }
  void EnableMDISupport(bool on);
  // The MDI form repaints its frame and client window, as after a change of its active child.
  void RefreshMDIParent();
  // The form is an MDI form whose active child is maximized and shows that child's buttons.
  bool ChildButtonsShown() const;
  // Where the window's top-left corner lies on the screen.
  TPoint WindowOrigin() const;

  // Makes the control adapter, which gives the form's controls their window adapters, and lets it
  // walk the form; nothing while unskinned.
  virtual void CreateControlAdapter();
  // Null while the form's controls have no adapters.
  TacCtrlAdapter* GetControlAdapter() const { return FControlAdapter.get(); }
  // The form's own scroll bars are skinned while the form scrolls and the skin is on.
  void UpdateFormScrollBars();
  TacScrollWnd* GetScrollAdapter() const { return FScrollAdapter; }

  // The frame's geometry, from the system's metrics and the form's properties.
  bool HasFrame() const;
  bool SingleOrSizeable() const;
  int FrameThicknessX() const;
  int FrameThicknessY() const;
  int EdgeWidth() const;
  int SystemCaptionHeight() const;
  int OuterWidth() const;
  int ClientShiftX() const;
  int ClientShiftY() const;
  TRect IconRect() const;
  bool IconShown() const;
  // The buttons that the title bar shows, and their hit-test codes.
  bool HasSysMenu() const;
  bool VisibleMin() const;
  bool VisibleMax() const;
  int SystemButtonCount() const;
  int ButtonsAreaWidth() const;
  int ButtonHeight() const;
  // The width of an extra title button.
  int UserButtonWidth(const TsTitleButton& button) const;
  TSize ChildButtonSize() const;
  const TTitleButtonState& GetButton(int code) const;
  // The button under a point of the screen, as a hit-test code, or 0.
  int TitleHitTest(TPoint screenPoint);
  // The skin's size grip in the bottom-right corner: shown, its image, its frame's size and where
  // it lies in the window.
  bool GripShown() const;
  int GripImage() const;
  TSize GripSize() const;
  TPoint GripPosition() const;

  // IacFormProvider
  TCustomForm* GetProviderForm() const override { return FForm; }
  TsSkinManager* GetProviderManager() const override { return FSkinData->GetSkinManager(); }
  void FreeTitlePicture() override;
  void UpdateRegion() override;
  HRGN CreateFormRegion() const override;

  // TComponent
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void Create(TComponent* owner) override;
  void AfterConstruction() override;
  void Destroy() override;

 private:
  // The MDI client's adapter paints from the provider's frame picture and asks for its repaints.
  friend class TacMDIWnd;

  bool IsSkinned() const;
  // The thickness of the form's own skinned bars that show: the vertical bar's width and the
  // horizontal bar's height.
  TSize SkinnedBarsSize() const;
  TsSkinManager* Manager() const { return FSkinData->GetSkinManager(); }
  HWND FormWindow() const;
  bool FormShowing() const;
  bool IsMDIChild() const;
  bool IsMDIForm() const;
  // The active child of the form as an MDI form, when it is maximized.
  TCustomForm* MaximizedActiveChild() const;
  // An MDI child that another, maximized child of its MDI form hides paints nothing.
  bool HiddenBehindMaximizedChild() const;
  void SetSysMenuTaken(bool take);
  void FollowGlobalColor();
  // The control adapter walks the form again, made first when there is none.
  void AdaptAllControls();
  void RemoveControlAdapter(TsSkinManager* manager);
  // Exceptions that the control adapter raises go no further.
  void PassToAdapter(TMessage& message);
  void FreeScrollAdapter();
  void UpdateSystemMenu();
  void SuspendRedraw(bool alsoParent);
  void ResumeRedraw(bool alsoParent);

  // The window procedure, in provider_window_proc.cpp.
  void FormWindowProc(TMessage& message);
  void PassOn(TMessage& message) { FSavedWindowProc(message); }
  // Passes the message on to the form's handling, whose handlers may free the form and the
  // provider with it; false when they did, and then nothing of the provider may be touched.
  [[nodiscard]] bool SurvivesPassingOn(TMessage& message);
  bool HandleEarlyCommand(TMessage& message);
  void HandleSkinnedCommand(TMessage& message);
  void HandleSkinnedMessage(TMessage& message);
  void ApplySkin(TsSkinManager* manager);
  void RemoveSkin(TMessage& message);
  void Refresh();
  void HandleNcActivate(TMessage& message);
  void HandleParentNotify(TMessage& message);
  void HandleControlListChange(TMessage& message);
  void HandleNcButtonDown(TMessage& message);
  void HandleNcButtonUp(TMessage& message);
  void HandleSize(TMessage& message);
  void HandleSysCommand(TMessage& message);
  void HandleMDIChildSysCommand(TMessage& message);
  void HandleActivate(TMessage& message);
  void HandleSetText(TMessage& message);
  void HandleShowingChanged(TMessage& message);
  void HandleMDIActivate(TMessage& message);
  void HandleNcDoubleClick(TMessage& message);
  void HandlePaint(TMessage& message);
  // WM_PAINT while the form's background is a picture.
  void PaintClient(HDC given);
  // An MDI form gets its support object and connects its client adapter.
  void ConnectMDISupport();
  // The form's edges snap to those of the work area within SnapBuffer.
  void SnapToWorkArea(WINDOWPOS& position) const;
  void AnswerBackground(TacBackgroundInfo& info);

  // Painting, in frame_painting.cpp.
  int TopAreaHeight() const;
  TPoint IconSize() const;
  std::wstring TitleSection() const;
  // Only the title bar, over the saved picture of the frame without it.
  void RenderTitleOnly(const TRect& target);
  void SaveTitlePicture();
  void PaintTitle(int top);
  void PaintTitleBar(TBitmap& cache, int right, int bottom);
  void RenderWholeFrame(TBitmap& cache, const TRect& whole, int top, bool iconic);
  // The border image is missing or has one frame only, so the frame looks the same either way.
  bool BorderImageSingle() const;
  void PaintMDIArea(TBitmap& cache);
  // The rows of the window's menu bar, and their height together; 0 without a menu.
  int MenuLineHeight() const;
  // One row of a menu bar as the system sizes it; 0 without a main menu.
  int MenuRowHeight() const;
  void PaintMenuLine(TBitmap& cache, int top);
  void DrawChildIcon(TBitmap& cache, int top);
  void DrawFormIcon(TBitmap& cache);
  void DrawCaption(TBitmap& cache, int top = 0, int right = -1);
  void CopyFrameToWindow(HDC dc);
  // The frame on a DC of the whole window, as the window's style asks for it.
  void PaintFrameOn(HDC dc);
  void DrawGrip(HDC dc);
  void PaintNonClient();
  void PaintPrinted(HDC dc);
  void PaintClientArea(HDC dc);
  void PaintLoneControl(HDC dc, TControl& control);
  void PaintClientOnErase(HDC dc);
  void BuildRegionRects();
  void ApplyWindowRegion(bool redraw);

  // Title buttons, in title_buttons.cpp.
  TTitleButtonState* ButtonOf(int code);
  void LoadTitleButtonImages();
  void LayOutTitleButtons();
  void PlaceTitleButton(TTitleButtonState& button, int imageIndex, const TsTitleButton* titleButton,
                        bool enabled, int& right);
  // "BICONNORM", the restore glyph, of the skin or of the form's section.
  int NormalImage() const;
  int ChildRestoreImage() const;
  int ButtonImageWidth(const TTitleButtonState& button) const;
  void LayOutUserButtons(int& right, int space);
  void LayOutChildButtons();
  void DrawUserGlyph(TsTitleButton& button, bool pressed);
  void SaveButtonsBackground(bool wholeHeight = true);
  void RestoreButtonsBackground();
  void RedrawButton(int code);
  void SetHotButton(int code, bool repaint = true);
  void SetPressedButton(int code);
  TPoint ScreenToWindowPoint(TPoint point) const;
  // False when the form's handlers freed the provider meanwhile, as for SurvivesPassingOn.
  bool SendSysCommand(WPARAM command);
  // The form's system menu, at a point of the screen.
  void ShowSystemMenuAt(TPoint screenPoint);
  std::vector<int> ButtonCodes() const;
  int ButtonAtX(int x) const;
  bool InScrollCorner(TPoint screenPoint) const;
  void HandleUserButtonDown(int code, const TMessage& message);
  void HandleUserButtonUp(int code, const TMessage& message);
  void HandleChildButtonUp(int code);

  // The cover form, the MDI icons window and outline dragging, in covering_windows.cpp.
  void ShowCoverForm();
  void HideCoverForm();
  void PaintCoverForm(TObject* sender);
  void CoverFormWindowProc(TMessage& message);
  void ShowIconsWindow();
  void PaintIconsWindow(TObject* sender);
  void HideIconsWindow();
  // SC_MOVE or SC_SIZE in rmBorder, sent by a press on the frame: the mouse is captured and the
  // drag waits for its start. False for any other, which the system tracks.
  bool PrepareOutlineDrag(bool move);
  // A press on the caption or a border in rmBorder starts an outline drag.
  void StartOutlineDrag(TMessage& message);
  // The hit-test code that the next outline drag sizes by.
  static void RecordDragCode(LRESULT code);
  void BeginOutlineDrag(TPoint point);
  void EndOutlineDrag();
  void DrawOutline(int x, int y);
  void TrackOutline(TPoint point);

  TAlignment FCaptionAlignment = taLeftJustify;
  Owned<TsCommonData> FSkinData;
  TsGripMode FGripMode = gmNone;
  bool FMakeSkinMenu = false;
  std::wstring FMenuLineSkin;
  TsResizeMode FResizeMode = rmStandard;
  bool FScreenSnap = false;
  int FSnapBuffer = kDefaultSnapBuffer;
  bool FShowAppIcon = true;
  std::wstring FTitleSkin;
  bool FUseGlobalColor = true;

  std::vector<TRect> FRegionRects;
  TRect FClientRect;
  bool FRegionChanged = true;
  int FHotCode = 0;
  Owned<TBitmap> FButtonsBackground;
  bool FSysMenuTaken = false;
  bool FFramePainted = false;
  bool FFirstPaint = true;
  bool FSizing = false;
  bool FFormActive = true;
  bool FCompositionSet = false;
  bool FMDISetupPending = false;
  bool FNoRegionUpdate = false;
  bool FAnimating = false;
  // How the form was last shown: 0 not recorded, 1 normal, 2 iconic, 3 zoomed.
  int FShowState = 0;
  int FUserButtonImage = -1;
  TTitleButtonState FButtonMin;
  TTitleButtonState FButtonMax;
  TTitleButtonState FButtonClose;
  TTitleButtonState FButtonHelp;
  TTitleButtonState FChildMin;
  TTitleButtonState FChildRestore;
  TTitleButtonState FChildClose;
  Owned<TsTitleIcon> FTitleIcon;
  Owned<TsTitleButtons> FTitleButtons;
  Owned<TsSystemMenu> FSystemMenu;
  Owned<TsMDIForm> FMDIForm;
  TWndMethod FSavedWindowProc;
  TWindowProcHook FFormHook;
  TCustomForm* FForm = nullptr;
  Owned<TBitmap> FTitlePicture;
  Owned<TBitmap> FMenuLineBitmap;
  bool FMenuRebuilt = false;
  Owned<TacCtrlAdapter> FControlAdapter;
  // Owned; a raw pointer, as the scroll adapters' helpers keep them.
  TacScrollWnd* FScrollAdapter = nullptr;
  Owned<TForm> FCoverForm;
  TWndMethod FCoverSavedProc;
};

// The size of the title icon that a caption of the height holds: 0, 8, 16 or 32.
int TitleIconSize(int captionHeight);

// An outline drag of rmBorder runs.
bool OutlineDragActive();

// Whether a title button is pressed and not yet released or left.
inline bool ButtonPressed = false;
// The provider of the MDI child whose buttons the MDI form shows in its menu line.
inline TsSkinProvider* ActiveChildProvider = nullptr;
// An MDI child was created while the MDI form's active child was maximized.
inline bool OpenMaximized = false;

}  // namespace trovana::skin
