#pragma once

#include "trovana/platform/controls/custom_control.h"

namespace trovana {

// What a control may change, on CM_HINTSHOW, about the hint that is to be shown for it.
struct THintInfo {
  TControl* HintControl = nullptr;
  std::wstring HintStr;
  // Where the window goes, on the screen.
  TPoint HintPos;
  // The mouse, and the area that it may move in before the hint is asked for again; both in the
  // control's client coordinates.
  TPoint CursorPos;
  TRect CursorRect;
  int HintMaxWidth = 0;
  int HideTimeout = 0;
  TColor HintColor = clInfoBk;
};

// The small window that shows a hint. It never takes the focus or the mouse.
class THintWindow : public TCustomControl {
  TROVANA_CLASS(THintWindow, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  // The size of the text plus 6 in width and 2 in height, at the origin.
  virtual TRect CalcHintRect(int maxWidth, std::wstring_view hint);
  // Shows the hint in the screen rectangle, made 4 higher and moved onto the monitor.
  virtual void ActivateHint(const TRect& rect, std::wstring_view hint);
  // Hides the window and keeps it; `ReleaseHandle` destroys it.
  void HideHint();
  void ReleaseHandle() { DestroyHandle(); }
  bool IsHintVisible() const;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;

 private:
  UINT TextFlags() const;
};

}  // namespace trovana
