// Adapters for scrollable controls that show text or items in a sunken client area: edits, memos,
// list boxes, tree views and grids. They paint a skinned border ring round the client area and the
// skinned scroll bars, and give the control the section's colours.
#pragma once

#include <windows.h>

#include "trovana/platform/core/object.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/adapters/scroll_window.h"

namespace trovana::skin {

// The edit family's shared message handling, for edits, memos and list boxes.
class TacEditWnd : public TacBaseWnd {
  TROVANA_CLASS(TacEditWnd, TacBaseWnd)

 public:
  // Nothing happens for a null handle.
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;

  void SaveOwnColors() override;
  void RestoreOwnColors() override;
  void SetSkinColors() override;
  void AdapterWndProc(TMessage& message) override;

  // The colours of a window without an owner control.
  TColor GetFillColor() const { return FFillColor; }
  TColor GetLineColor() const { return FLineColor; }

 protected:
  // The window's text may be long and is not kept.
  bool ReadsCaption() const override { return false; }
  // Both bars and the corner on `dc`, or on the window's own DC for null.
  LRESULT PaintBars(HDC dc);
  // Reads the bars' scroll information again; with `repaint` paints them too.
  void RefreshBars(bool repaint);
  // The border ring, as wide as the left edge, from the cache onto `dc`.
  void CopyBorderFromCache(HDC dc, int border);
  // Runs `paint` with `dc` moved into the client area, inside the border and a left-hand bar, and
  // clipped to it: where the control prints its own part.
  template <class Paint>
  void InPrintedClientArea(HDC dc, Paint paint) {
    const ScopedDCState state(dc);
    EnterPrintedClientArea(dc);
    paint();
  }
  // WM_PRINT's own part: the client area, painted by the control into `dc` moved by the border.
  void PrintClientArea(HDC dc);
  // Reads the geometry and rebuilds a changed cache, taking the section's colours first; false,
  // with nothing done, while the window is updating.
  bool PrepareFrameCache();
  bool IsVisible() const { return ::IsWindowVisible(FHandle) != FALSE; }

  TColor FFillColor = clWindow;
  TColor FLineColor = clBlack;

 private:
  void EnterPrintedClientArea(HDC dc);
  void PaintFrame();
  void Print(TMessage& message);
};

// Tree views, whose background is the tree's own colour message.
class TacTreeViewWnd : public TacEditWnd {
  TROVANA_CLASS(TacTreeViewWnd, TacEditWnd)

 public:
  void RestoreOwnColors() override;
  void SetSkinColors() override;
  void AdapterWndProc(TMessage& message) override;

 private:
  void SetTreeBackground(TColor color);
  // The owner tree paints its own background through its custom-draw event.
  bool OwnerPaintsBackground() const;
};

// Grids of other component sets, reached through the properties they publish.
class TacGridWnd : public TacEditWnd {
  TROVANA_CLASS(TacGridWnd, TacEditWnd)

 public:
  void SaveOwnColors() override;
  void RestoreOwnColors() override;
  void SetSkinColors() override;
  void AdapterWndProc(TMessage& message) override;

 private:
  // The owner control, which has the grid's published properties, or null.
  TObject* Grid() const;
  // Grids of this class keep their fixed and column fonts.
  bool KeepsFonts() const;

  TColor FSavedFixedColor = clNone;
  TColor FSavedFooterColor = clNone;
  TColor FSavedFooterCellColor = clNone;
  TColor FSavedTitleFontColor = clNone;
  TColor FSavedTitleColor = clNone;
  TColor FSavedIndicatorColor = clNone;
};

// Another maker's grid, handled as the grids above.
class TacGridEhWnd : public TacGridWnd {
  TROVANA_CLASS(TacGridEhWnd, TacGridWnd)
};

}  // namespace trovana::skin
