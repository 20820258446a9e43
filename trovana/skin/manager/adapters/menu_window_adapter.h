#pragma once

#include <vector>

#include "trovana/skin/manager/adapters/scroll_window.h"

namespace trovana::skin {

// The adapter of the system's popup-menu windows: it paints the window's background and its
// three-pixel border from the skin while the menu painter paints the items.
class TacMnuWnd : public TacScrollWnd {
  TROVANA_CLASS(TacMnuWnd, TacScrollWnd)

 public:
  static constexpr int kBorderWidth = 3;

  void AdapterWndProc(TMessage& message) override;
  // The window's look into the skin state's cache, when its background has changed.
  virtual void RenderCache();

  // The menu painter has given the window its shape since it was last shown.
  bool GetPainted() const { return FPainted; }

 protected:
  void Destroy() override;

 private:
  void PaintBackground(HDC dc);
  void PaintBorder();

  bool FPainted = false;
};

// The adapters made for popup-menu windows, in the order made. An adapter leaves the list when
// it is freed; it frees itself when its window goes.
std::vector<TacMnuWnd*>& MenuAdapters();
// Frees every adapter of the list.
void ReleaseMenuAdapters();

}  // namespace trovana::skin
