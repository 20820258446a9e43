#pragma once

#include "trovana/skin/window/controls/button_skin.h"

namespace trovana::winskin {

// A push button with a glyph beside its caption, laid out as the class library lays out bit
// buttons. With a picture-property name, the glyph is that property's graphic, drawn whole.
class TSkinBitButton : public TSkinButton {
  TROVANA_CLASS(TSkinBitButton, TSkinButton)

 public:
  std::wstring PictureProperty;

 protected:
  void PaintSkin(HDC dc, const TRect& rect) override;

  // Draws the glyph and the caption of a button in the state's frame.
  void PaintGlyphAndCaption(TCanvas& canvas, const TRect& rect, int frame, bool speedButton);
};

// A button with a drop-down arrow at its right, beside its glyph and caption.
class TSkinMenuButton : public TSkinButton {
  TROVANA_CLASS(TSkinMenuButton, TSkinButton)

 public:
  // Frames as a push button's, but with no default look.
  int MenuFrame() const;

 protected:
  void PaintSkin(HDC dc, const TRect& rect) override;
};

// A speed button, which has no window: it is painted on the device context that its parent
// hands it.
class TSkinSpeedButton : public TSkinBitButton {
  TROVANA_CLASS(TSkinSpeedButton, TSkinBitButton)

 public:
  void AttachSpeedButton(TWinSkinForm& formSkin, TSkinData& skinData);
  void Destroy() override;

  // The frame of the Buttons picture that the button shows now.
  int SpeedFrame() const;

 private:
  void SpeedWndProc(TMessage& message);
  // Passes the message on; false when a handler freed the button, and so this skin.
  [[nodiscard]] bool SurvivesSpeedProc(TMessage& message);
  void PaintOn(HDC dc);

  TWndMethod FOldSpeedProc;
  TWindowProcHook FSpeedHook;
  bool FPainting = false;
};

// The embossed look of a glyph that has no disabled frame.
Owned<TBitmap> CreateDisabledGlyph(const TBitmap& glyph);

}  // namespace trovana::winskin
