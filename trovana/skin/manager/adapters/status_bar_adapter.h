#pragma once

#include <windows.h>

#include <string>

#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana {
class TStatusBar;
}

namespace trovana::skin {

// The adapter of a status bar of the class library: the whole bar, border included, from the
// "STATUSBAR" section, each panel with the section's panel image or, without one, a divider
// after it, and the panel texts in the section's text colours.
class TacStatusBarWnd : public TacMainWnd {
  TROVANA_CLASS(TacStatusBarWnd, TacMainWnd)

 public:
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;
  void AdapterWndProc(TMessage& message) override;

  void RenderCache();
  // The text of a part; -1 in simple mode.
  std::wstring PanelText(int index) const;
  bool IsSimple() const;

 private:
  void PaintClient(HDC dc);
  void PaintNonClient(HDC dc);
  void PaintPanels();
  void PaintPanel(int index, const TRect& rect);
  int PartCount() const;

  TStatusBar* FStatusBar = nullptr;
};

}  // namespace trovana::skin
