#pragma once

#include <windows.h>

#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana::skin {

// Whether a button of this style shows the radio images rather than the box images.
bool UsesRadioImages(LONG style);

// The adapter that paints check boxes, three-state boxes and radio buttons from the skin: the box
// or circle from the skin's global images, the background from the button's own section.
class TacCheckBoxWnd : public TacMainWnd {
  TROVANA_CLASS(TacCheckBoxWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  // 0 off, 1 on, 2 indeterminate.
  int CheckState() const;
  // 0 normal, 1 focused or hot, 2 pressed.
  int GlyphState() const;
  // The global image of the box or circle for the check state, or -1.
  int GlyphImageIndex(int checkState) const;
  void RenderCache();

 private:
  void PaintWindow(HDC dc);
  TRect GlyphBounds(int image) const;
  void PaintGlyph(int image);
  void PaintLabel();
  bool Enabled() const { return ::IsWindowEnabled(FHandle) != FALSE; }

  // The style of the button being painted, read once for each paint.
  LONG FPaintStyle = 0;
};

}  // namespace trovana::skin
