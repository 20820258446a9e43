#pragma once

#include <windows.h>

#include <cstdint>

#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana::skin {

// The adapter of an up-down control ("msctls_updown32"): two skinned buttons with the skin's
// scroll-arrow images, the one under the mouse hot, the one pressed pressed.
class TacSpinWnd : public TacMainWnd {
  TROVANA_CLASS(TacSpinWnd, TacMainWnd)

 public:
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;
  void AdapterWndProc(TMessage& message) override;

  // The buttons lie above each other, unless the control is horizontal.
  virtual bool IsVertical() const;

  // Where the buttons begin in the vertical layout; the columns before are not painted.
  int GetDrawOffset() const { return FDrawOffset; }
  void SetDrawOffset(int value) { FDrawOffset = value; }
  // 0 normal, 1 hot, 2 pressed: the up or left button, and the down or right one.
  int GetFirstState() const { return FFirstState; }
  int GetSecondState() const { return FSecondState; }

  void RenderCache();

 private:
  void PaintWindow(HDC dc);
  void UpdateStates();
  void PaintButton(const TRect& rect, int state, int glyphIndex, const TacParentCache& parent);

  int FDrawOffset = 0;
  uint8_t FPressed = 0;
  int FFirstState = 0;
  int FSecondState = 0;
};

}  // namespace trovana::skin
