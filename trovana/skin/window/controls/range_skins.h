#pragma once

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

// A track bar whose channel and thumb come from the skin, through its custom-draw notices.
class TSkinTrackBar : public TSkinControl {
  TROVANA_CLASS(TSkinTrackBar, TSkinControl)

 public:
  void SkinChanged() override;

 protected:
  bool BeforeMessage(TMessage& message) override;

 private:
  LRESULT CustomDraw(const NMCUSTOMDRAW& draw);
  void DrawChannel(HDC dc);
  void DrawThumb(HDC dc);
};

// The two arrow buttons of an up-down control.
class TSkinUpDown : public TSkinControl {
  TROVANA_CLASS(TSkinUpDown, TSkinControl)

 public:
  // Set for the arrows inside a spin edit, which stay 3 pixels inside the edit's edges.
  bool InsideEdit = false;
  // The arrows lie side by side even without UDS_HORZ.
  bool Horizontal = false;

 protected:
  bool BeforeMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  Owned<TBitmap> FBitmap = New<TBitmap>();
};

// A progress bar drawn from the skin's Progress pictures: a bar, or a row of chunks.
class TSkinProgress : public TSkinControl {
  TROVANA_CLASS(TSkinProgress, TSkinControl)

 protected:
  bool BeforeMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;
};

}  // namespace trovana::winskin
