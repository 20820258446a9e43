#pragma once

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

// Check boxes and radio buttons with their mark from the skin's pictures. With a control object
// the skin paints the whole control, caption included; a raw window paints itself, and gets the
// mark drawn over its own.
class TSkinCheckBox : public TSkinControl {
  TROVANA_CLASS(TSkinCheckBox, TSkinControl)

 public:
  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;

  // The frame of the picture that the mark shows now.
  virtual int MarkFrame() const;

 protected:
  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

  // The skin's strip of marks, and how many frames it holds.
  virtual const TBitmap& MarkBitmap() const;
  virtual int MarkFrames() const;
  bool FullPaint() const { return FVariant == 1; }

  bool FTransparent = false;
  // What BM_SETCHECK last set, plus one; 0 before it.
  WPARAM FLastCheck = 0;
};

// A radio button, whose mark follows its check state or its Checked property.
class TSkinRadioButton : public TSkinCheckBox {
  TROVANA_CLASS(TSkinRadioButton, TSkinCheckBox)

 public:
  int MarkFrame() const override;

 protected:
  void AfterMessage(TMessage& message) override;
  const TBitmap& MarkBitmap() const override;
  int MarkFrames() const override;
};

}  // namespace trovana::winskin
