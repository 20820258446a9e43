#pragma once

#include <windows.h>

#include "trovana/platform/core/object.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana::skin {

// The scroll-window adapter: skins a window that has standard scroll bars. The platform computes
// the window's non-client area without the scroll-bar styles; the adapter then takes the bars'
// room from the client area itself, and paints and operates the bars.
class TacScrollWnd : public TacMainWnd {
  TROVANA_CLASS(TacScrollWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  TacScrollBar* GetHorzBar() const { return FHorzBar.get(); }
  TacScrollBar* GetVertBar() const { return FVertBar.get(); }
  bool GetBarsOnLeft() const { return FBarsOnLeft; }
  bool GetStylesHidden() const { return FStylesHidden; }
  int GetLeftEdge() const { return FLeftEdge; }
  int GetRightEdge() const { return FRightEdge; }
  int GetTopEdge() const { return FTopEdge; }
  int GetBottomEdge() const { return FBottomEdge; }
  bool GetScrollSending() const { return FScrollSending; }

  // Where the bars find the window's own background. A form provider's window is its own cache
  // from the top-left corner; the MDI client's lies inside its form's.
  virtual void PlaceBarBackground(TacBackgroundInfo& info) const;

  Owned<TacScrollBar> FHorzBar;
  Owned<TacScrollBar> FVertBar;
  // A thumb drag is under way.
  bool FDraggingThumb = false;
  // The vertical bar and the corner are on the left (WS_EX_LEFTSCROLLBAR).
  bool FBarsOnLeft = false;
  // Non-client widths of the last size calculation, outside the bars and the client area.
  int FLeftEdge = 0;
  int FRightEdge = 0;
  int FTopEdge = 0;
  int FBottomEdge = 0;
  // The scroll-bar styles are taken off the window while the platform computes its frame.
  bool FStylesHidden = false;
  // Set while a press of the bars is being ended, which gives the mouse capture up.
  bool FEndingPress = false;

 protected:
  friend void ReleaseScrollAdapter(HWND handle, bool freeIt, bool repaint, TacScrollWnd*& adapter);

  void Attach(HWND handle, bool repaint) override;
  void Destroy() override;

  LRESULT NCCalcSize(HWND handle, WPARAM wParam, LPARAM lParam);
  LRESULT NCHitTest(HWND handle, WPARAM wParam, LPARAM lParam);
  LRESULT StyleChanged(HWND handle, WPARAM which, LPARAM styles);

  // The mouse on the bars: hover, presses with repetition, the thumb drag, the release.
  LRESULT NCMouseMove(HWND handle, WPARAM hitCode, LPARAM point);
  LRESULT NCLButtonDown(HWND handle, WPARAM hitCode, LPARAM point);
  LRESULT TrackMouseMove(HWND handle, WPARAM keys, LPARAM point);
  LRESULT TrackLButtonUp(HWND handle, WPARAM keys, LPARAM point);
  LRESULT ScrollTimer(HWND handle, WPARAM timerId, LPARAM param);
  // A press whose capture goes to another window ends as a release would end it.
  void CaptureChanged(HWND handle, HWND newCapture);
  // A drop-down list that owns the mouse capture itself keeps it when a press on its bar ends.
  virtual bool KeepsCaptureAfterBarPress() const { return false; }

  // Frees both bars, telling them first that their owner is gone.
  void FreeBars();

 private:
  void PressArrowOrTrack(HWND handle, TacScrollBar& bar, const TRect& rect, TPoint point);
  // Shows the pressed part pressed while the cursor (screen) is over it.
  void FollowPressedPart(HWND handle, TPoint cursor);
  void DragThumb(HWND handle, TacScrollBar& bar, TPoint cursor);
  // Closes the press of this window's bar: the last scroll messages, the bar at rest, the press
  // forgotten.
  void EndPress(HWND handle);
  void EndHover(HWND handle);
  // Ends a hover or press of this window's bars, which it takes with it when it is released.
  void ForgetTracking();
};

// The adapter for the edit-like windows and the MDI client, which build their own cache.
class TacBaseWnd : public TacScrollWnd {
  TROVANA_CLASS(TacBaseWnd, TacScrollWnd)

 public:
  void AdapterWndProc(TMessage& message) override;
};

// Keeps the scroll adapter of a control that owns `commonData` in step with the skin: made while
// the state is skinned, freed (and the platform's flat bars given back) while it is not.
void UpdateScrollAdapter(TsCommonData& commonData, TacScrollWnd*& scrollAdapter);
// Switches the platform's flat scroll bars of the window on or off.
void SwitchFlatScrollBars(HWND handle, bool on);
// ReleaseAdapter for scroll adapters; it also frees the bars.
void ReleaseScrollAdapter(HWND handle, bool freeIt, bool repaint, TacScrollWnd*& adapter);

}  // namespace trovana::skin
