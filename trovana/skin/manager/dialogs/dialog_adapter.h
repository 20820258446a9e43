#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/provider/skin_provider.h"

namespace trovana {
class TFont;
}

namespace trovana::skin {

class TacProvider;
class TacSystemMenu;

// The adapter that skins the frame of a standard dialog ("#32770", or a "TMessageForm"): border,
// title bar with icon, caption and title buttons from the skin, the window cut to the shape of the
// skin's border, its own system menu, and the dialog's client background. Its scroll bars are
// skinned as those of any scroll window.
class TacDialogWnd : public TacScrollWnd {
  TROVANA_CLASS(TacDialogWnd, TacScrollWnd)

 public:
  // The dialog's frame: modal, not yet read, a popup without caption, or sizing (any other).
  static constexpr uint8_t kModalFrame = 0;
  static constexpr uint8_t kFrameUnread = 1;
  static constexpr uint8_t kNoFrame = 2;
  static constexpr uint8_t kSizingFrame = 3;
  // Asked before the window's region is replaced; a window framed by other code answers the
  // probe with itself.
  static constexpr UINT kFramedByOtherCode = 0xBC4D;
  static constexpr WPARAM kFramedByOtherCodeProbe = 0x41A2;
  // The signal that a dialog of the system has made further children.
  static constexpr UINT kChildrenCreated = 0x052E;

  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;
  void AdapterWndProc(TMessage& message) override;
  // Reads the window's styles, icon and caption font, once its children are adapted.
  void InitFrame();

  TacProvider* GetProvider() const { return FProvider; }
  void SetProvider(TacProvider* value) { FProvider = value; }
  TacSystemMenu& GetSystemMenu() const { return *FSystemMenu; }
  uint8_t GetFrameKind() const { return FFrameKind; }
  bool GetWindowActive() const { return FWindowActive; }
  const TTitleButtonState& GetButton(int code) const;

  int FrameWidth() const;
  int FrameHeight() const;
  int CaptionHeight() const;
  int TopHeight() const;
  int ClientOffsetX() const;
  int ClientOffsetY() const;
  int ButtonWidth(const TTitleButtonState& button) const;
  int ButtonHeight(int imageIndex) const;
  int ButtonsWidth() const;
  int TitleBarMaskWidth(int maskIndex) const;

  bool HasSysMenu() const { return FStyle & WS_SYSMENU; }
  bool HasMaxBox() const { return FStyle & WS_MAXIMIZEBOX; }
  bool HasMinBox() const { return FStyle & WS_MINIMIZEBOX; }
  bool HasHelp() const { return FExStyle & WS_EX_CONTEXTHELP; }
  bool CanMaximize() const;
  bool CanMinimize() const;
  bool CanRestore() const;
  bool VisibleRestore() const;
  bool CloseEnabled() const;

  // The frame into the skin state's cache, when its background has changed.
  void RenderFrame();
  void PaintNonClient();
  void PaintDialogClient(HDC dc);
  void LoadTitleButtonImages();
  // The hit-test code of the point of the screen, or 0.
  int TitleHitTest(TPoint screenPoint);
  void SetHotButton(int code, bool repaint);
  void SetPressedButton(int code);
  void RedrawButton(int code);
  void ShowSystemMenu(int x, int y);
  // Where the system shows a window's menu: under the icon.
  void ShowSystemMenuUnderIcon();

  static std::wstring ReadWindowText(HWND handle);
  // To every direct child window; the answers are dropped.
  static void SendToChildWindows(HWND handle, const TMessage& message);

 protected:
  void Destroy() override;

 private:
  TTitleButtonState* ButtonOf(int code);
  bool IsMaximized() const { return ::IsZoomed(FHandle); }
  bool IsMinimized() const { return ::IsIconic(FHandle); }
  int GlobalImage(std::wstring_view name) const;
  void DrawIcon(TBitmap& cache);
  void LayOutButtons(TBitmap& cache);
  void PlaceButton(TTitleButtonState& button, int imageIndex, bool enabled, int& right,
                   TBitmap& cache);
  void DrawCaption(TBitmap& cache);
  void BuildRegionRects();
  void ApplyWindowRegion(bool redraw);
  void CopyFrameStrips(HDC dc);
  void AdaptNewChildren();
  void HandleButtonDown(TMessage& message);
  void HandleButtonUp(TMessage& message);
  void HandleDoubleClick(TMessage& message);
  void HandleSkinCommand(TMessage& message);
  void AnswerBackground(TacBackgroundInfo& info);
  void SendSysCommand(WPARAM command);
  bool CursorIn(const TTitleButtonState& button) const;
  HBRUSH DialogBrush();

  std::vector<TRect> FRegionRects;
  int FHotCode = 0;
  bool FWindowActive = true;
  bool FChildrenAdapted = false;
  bool FPaintedOnce = false;
  TTitleButtonState FButtonMin;
  TTitleButtonState FButtonMax;
  TTitleButtonState FButtonClose;
  TTitleButtonState FButtonHelp;
  HICON FIcon = nullptr;
  Owned<TFont> FCaptionFont;
  DWORD FStyle = 0;
  DWORD FExStyle = 0;
  bool FRegionChanged = true;
  uint8_t FFrameKind = kFrameUnread;
  Owned<TBitmap> FButtonsBackground;
  Owned<TacSystemMenu> FSystemMenu;
  TacProvider* FProvider = nullptr;
  HBRUSH FBrush = nullptr;
  TColor FBrushColor = clNone;
};

// Shared by all dialogs: one is replacing its window region; a title button is held down.
inline bool RegionGuard = false;
inline bool TitleButtonPressed = false;

// Whether a dialog adapter is running its window procedure; such an adapter is not freed.
bool DialogAdapterBusy(const TacDialogWnd* adapter);

}  // namespace trovana::skin
