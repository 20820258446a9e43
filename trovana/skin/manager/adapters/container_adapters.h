// Adapters that paint containers from the skin: group boxes, panels of the class library, panels
// inside standard dialogs, and windows that only take their parent's look (a nested dialog, the
// folder browser's inner window).
#pragma once

#include <windows.h>

#include "trovana/platform/controls/control_types.h"
#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana {
class TWinControl;
}

namespace trovana::skin {

// A group box, raw or of the class library, painted from "GROUPBOX": the frame starts at half the
// caption's height, and the caption strip shows the parent's background. Inside a standard dialog
// only the frame is painted; the dialog paints the inside.
class TacGroupBoxWnd : public TacMainWnd {
  TROVANA_CLASS(TacGroupBoxWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  // Where the caption goes, in window coordinates, for the font selected into the cache.
  TRect CaptionRect() const;
  void RenderCache();

 private:
  // `printing` takes the device context that the message brought.
  void PaintWindow(HDC dc, bool printing);
  void PaintCaption(const TRect& caption);
  // What the parent shows behind the box.
  TacBackgroundInfo Behind() const;
};

// A panel of the class library that holds controls. Its section follows its bevels: "PANEL",
// "PANEL_LOW", "GROUPBOX", or the see-through "CHECKBOX" for a panel without bevel or border. The
// client area is painted on erasing, the window's border ring on non-client painting.
class TacPanelWnd : public TacMainWnd {
  TROVANA_CLASS(TacPanelWnd, TacMainWnd)

 public:
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;
  void AdapterWndProc(TMessage& message) override;

  virtual void RenderCache();

 private:
  // Null when the owner is not a windowed control that accepts controls.
  TWinControl* Container() const;
  void PaintClient(HDC dc);
  void PaintBorder(HDC dc);
  void PaintPanelCaption(const TRect& rect);
};

// The section of a panel with these bevels and border (bvNone ... as the class library numbers
// them); `bordered` is a border style other than none.
std::wstring_view PanelSectionFor(TBevelCut outer, TBevelCut inner, bool bordered);

// A panel window inside a standard dialog ("tpanel", "tsilentpaintpanel"). A "TPanel" of the class
// library takes the skin's global colour and the see-through "CHECKBOX"; others use "GROUPBOX".
class TacDlgPanelWnd : public TacMainWnd {
  TROVANA_CLASS(TacDlgPanelWnd, TacMainWnd)

 public:
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;
  void SetSkinColors() override;
  void AdapterWndProc(TMessage& message) override;

  virtual void RenderCache();

  // The control of the class library that the window belongs to, or null.
  TWinControl* GetPanelControl() const { return FPanelControl; }

 private:
  void TakeGlobalColor();
  void PaintClient(HDC dc);
  void PaintBorder(HDC dc);

  TWinControl* FPanelControl = nullptr;
};

// A window that shows what lies behind it and nothing of its own.
class TacTransPanelWnd : public TacMainWnd {
  TROVANA_CLASS(TacTransPanelWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  virtual void PaintTransparent();

 private:
  void PaintTransparentInto(HDC dc);
};

}  // namespace trovana::skin
