// Adapters of tool bars: a raw tool-bar window of a standard dialog, painted wholly by the
// adapter, and a tool bar of the class library, whose two custom-draw events the adapter takes
// over while it lives. Buttons come from the skin's "TOOLBUTTON" section, drop-down arrows from
// the scroll-down arrow image.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana::skin {

// The point at which a caption of more than two words is split into two lines: the number of
// words on the first line, or 0 to write it as one line. `widths` holds the width of the text
// before each word and that of the whole caption last.
size_t CaptionSplit(const std::vector<int>& widths, int room);

// A raw tool-bar window of a standard dialog, which the adapter paints wholly.
class TacToolBarWnd : public TacMainWnd {
  TROVANA_CLASS(TacToolBarWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  void RenderCache();
  // 0 normal (also disabled), 1 under the mouse, 2 pressed.
  int ToolButtonState(BYTE state, const TRect& rect) const;

 private:
  // Also tells the skin state.
  bool IsUpdating();
  void PaintFrame();
  void PaintWindow(HDC dc);
  void PaintButtons(TBitmap& target);
  void PaintToolButton(int index, const TRect& rect, TBitmap& target);
  void PaintButtonText(TBitmap& face, const TBBUTTON& button, int state, int pressed,
                       int imageHeight);

  TRect FClientRect;
  int FBorderWidth = 0;
};

// A tool bar of the class library, whose two custom-draw events the adapter takes over while it
// lives.
class TacToolBarControlWnd : public TacMainWnd {
  TROVANA_CLASS(TacToolBarControlWnd, TacMainWnd)

 public:
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;
  void AdapterWndProc(TMessage& message) override;

  // The bar's two custom-draw events while the adapter lives.
  void DrawToolBar(TToolBar* bar, const TRect& rect, TCustomDrawStage stage, bool& defaultDraw);
  void DrawToolButton(TToolBar* bar, TToolButton* button, TCustomDrawState state,
                      TCustomDrawStage stage, TTBCustomDrawFlags& flags, bool& defaultDraw);

  int GetHotIndex() const { return FHotIndex; }
  TToolButton* GetDroppedButton() const { return FDroppedButton; }
  // 0 normal, 2 pressed (checked, marked or indeterminate too), 1 otherwise.
  static int ToolButtonPaintState(TCustomDrawState state, const TToolButton& button);

  void RenderCache();

 protected:
  void Destroy() override;

 private:
  bool Skinned() const;
  // Of the button under the point, or -1.
  int ButtonAt(TPoint point) const;
  void TrackHotButton(TPoint point);
  void RepaintButton(int index);
  void PaintNonClient(HDC dc);
  void CopyStrips(HDC dc, const TRect& client);
  int ArrowWidth(const TToolButton& button) const;
  void PaintButtonCaption(TBitmap& face, const TToolButton& button, int state);
  void PaintButtonGlyph(TBitmap& face, const TToolButton& button, TCustomDrawState state);
  void PaintDropDownArrow(TBitmap& face, const TToolButton& button, TCustomDrawState state,
                          TRect frame, const TacParentCache& parent);

  // The bar goes before the adapter when the form that holds both is freed.
  Link<TToolBar> FToolBar;
  TToolButton* FDroppedButton = nullptr;
  int FHotIndex = -1;
  // What the application had in the two events.
  TTBAdvancedCustomDrawEvent FOwnDrawBar;
  TTBAdvancedCustomDrawBtnEvent FOwnDrawButton;
};

}  // namespace trovana::skin
