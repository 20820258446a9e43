// Adapters that paint push buttons from the skin's "BUTTON" section: a plain push button, raw or
// a control of the class library.
#pragma once

#include <windows.h>

#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana {
class TBitBtn;
}

namespace trovana::skin {

// A push button, raw or of the class library, painted from the "BUTTON" section through a
// cached picture of it.
class TacBtnWnd : public TacMainWnd {
  TROVANA_CLASS(TacBtnWnd, TacMainWnd)

 public:
  void RestoreOwnColors() override { TacMainWnd::RestoreOwnColors(); }
  void SetSkinColors() override { TacMainWnd::SetSkinColors(); }
  void AdapterWndProc(TMessage& message) override;

  // 0 normal, 1 hot (also a default button), 2 pressed.
  int ButtonState() const;
  bool IsPushed() const;

  // Rebuilds the cached picture of the button.
  virtual void RenderCache();

 protected:
  virtual void PaintLabel();
  virtual void PaintGlyph() {}
  virtual TSize GlyphExtent() const { return {}; }
  virtual void PaintLabelText(const TRect& rect, UINT format);
  virtual TRect LabelBounds() const;
  virtual int LabelRoom() const;
  virtual TSize LabelExtent() const;

  void PaintWindow(HDC dc);
  bool Enabled() const { return ::IsWindowEnabled(FHandle) != FALSE; }

 private:
  // Drawing is off while `change` runs; then the button is rebuilt and painted.
  template <typename F>
  void RepaintQuietly(F change);
  void Invalidate();
};

// A bit button of the class library, or a raw button that carries a bitmap.
class TacBitBtnWnd : public TacBtnWnd {
  TROVANA_CLASS(TacBitBtnWnd, TacBtnWnd)

 protected:
  void PaintGlyph() override;
  TSize GlyphExtent() const override;
  TRect LabelBounds() const override;
  int LabelRoom() const override;

 private:
  TBitBtn* BitButton() const;
  TRect GlyphBounds() const;
};

}  // namespace trovana::skin
