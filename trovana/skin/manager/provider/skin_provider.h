// Skins one form: placed on it, it takes over the form's window procedure and paints the whole
// frame from the skin (border, title bar with icon, caption and title buttons), answers the hit
// tests and clicks of its title buttons, paints the client background, keeps the form's colour in
// line with the skin, and shapes the window with the cut corners of the skin's border image.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/event.h"
#include "trovana/skin/manager/provider/control_adapter.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana {
class TBitmap;
class TCustomForm;
}  // namespace trovana

namespace trovana::skin {

class TacScrollWnd;

// Asked whether a control of the form may be skinned, and with which section.
using TAddItemEvent = Event<void(TComponent* item, bool& canBeAdded, std::wstring& skinSection)>;

TROVANA_ENUM(TsGripMode, gmNone, gmRightBottom);
TROVANA_ENUM(TsResizeMode, rmStandard, rmBorder);

// One title-bar button. A state of -1 is never drawn.
struct TTitleButtonState {
  int State = 0;  // 0 normal, 1 hot, 2 pressed.
  int ImageIndex = -1;
  TRect Rect;  // In the coordinates of the window.
  bool LargeGlyph = false;
};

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
  int ButtonsAreaWidth() const;
  int ButtonHeight() const;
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
  TsSkinManager* Manager() const { return FSkinData->GetSkinManager(); }
  HWND FormWindow() const;
  bool FormShowing() const;
  void SetSysMenuTaken(bool take);
  void FollowGlobalColor();
  // The control adapter walks the form again, made first when there is none.
  void AdaptAllControls();
  void RemoveControlAdapter(TsSkinManager* manager);
  // Exceptions that the control adapter raises go no further.
  void PassToAdapter(TMessage& message);
  void FreeScrollAdapter();

  // The window procedure, in provider_window_proc.cpp.
  void FormWindowProc(TMessage& message);
  void PassOn(TMessage& message) { FSavedWindowProc(message); }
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
  // The form's edges snap to those of the work area within SnapBuffer.
  void SnapToWorkArea(WINDOWPOS& position) const;
  void AnswerBackground(TacBackgroundInfo& info);

  // Painting, in frame_painting.cpp.
  int TopAreaHeight() const;
  TPoint IconSize() const;
  std::wstring TitleSection() const;
  void RenderFrame();
  void PaintTitle(int top);
  // The rows of the window's menu bar, and their height together; 0 without a menu.
  int MenuLineHeight() const;
  void PaintMenuLine(TBitmap& cache, int top);
  void DrawFormIcon(TBitmap& cache);
  void DrawCaption(TBitmap& cache);
  void CopyFrameToWindow(HDC dc);
  void DrawGrip(HDC dc);
  void PaintNonClient();
  void PaintPrinted(HDC dc);
  void PaintClientArea(HDC dc);
  void PaintClientOnErase(HDC dc);
  void BuildRegionRects();
  void ApplyWindowRegion(bool redraw);

  // Title buttons, in title_buttons.cpp.
  TTitleButtonState* ButtonOf(int code);
  void LoadTitleButtonImages();
  void LayOutTitleButtons();
  void PlaceTitleButton(TTitleButtonState& button, int imageIndex, bool enabled, int& right);
  int ButtonImageWidth(const TTitleButtonState& button) const;
  void SaveButtonsBackground();
  void RestoreButtonsBackground();
  void RedrawButton(int code);
  void SetHotButton(int code, bool repaint = true);
  void SetPressedButton(int code);
  TPoint ScreenToWindowPoint(TPoint point) const;
  void SendSysCommand(WPARAM command);
  // The form's system menu, at a point of the screen.
  void ShowSystemMenuAt(TPoint screenPoint);
  std::vector<int> ButtonCodes() const;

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
  bool FSetUp = false;
  bool FFormActive = true;
  TTitleButtonState FButtonMin;
  TTitleButtonState FButtonMax;
  TTitleButtonState FButtonClose;
  TTitleButtonState FButtonHelp;
  TWndMethod FSavedWindowProc;
  TCustomForm* FForm = nullptr;
  Owned<TBitmap> FTitlePicture;
  Owned<TBitmap> FMenuLineBitmap;
  bool FMenuRebuilt = false;
  Owned<TacCtrlAdapter> FControlAdapter;
  // Owned; a raw pointer, as the scroll adapters' helpers keep them.
  TacScrollWnd* FScrollAdapter = nullptr;
};

// Whether a title button is pressed and not yet released or left.
inline bool ButtonPressed = false;

}  // namespace trovana::skin
