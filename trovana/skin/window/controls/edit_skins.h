#pragma once

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

class TSkinUpDown;

// The frame of an edit, and the arrows of a spin edit. The control draws its text itself.
class TSkinEdit : public TSkinControl {
  TROVANA_CLASS(TSkinEdit, TSkinControl)

 protected:
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  void PaintPrinted(HDC dc) const;

  TSkinUpDown* FUpDown = nullptr;
};

// The frame and the drop-down button of a combo box.
class TSkinComBox : public TSkinControl {
  TROVANA_CLASS(TSkinComBox, TSkinControl)

 public:
  // Extended combo boxes get the flat look.
  bool Flat = false;

  // The frame of the ComboButton picture that the button shows now.
  int ButtonFrame() const;

 protected:
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  TRect FButtonRect;
  bool FDroppedDown = false;
};

// The frame of a control that has a border: a shadow line, then white lines inward.
void PaintSunkenFrame(HDC dc, HWND window, const TSkinData& skinData, int whiteLines);

}  // namespace trovana::winskin
