// Adapters that give the fixed elements of standard dialogs the skin's look: static texts, icons
// and pictures, links, and the size grip in a dialog's corner. The section, normally "CHECKBOX",
// gives the background and the text colours.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana::skin {

// A static text. A static with the tab-stop style or a static edge is left as it is.
class TacStaticWnd : public TacMainWnd {
  TROVANA_CLASS(TacStaticWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  // Draws what the static shows over its background in the cache.
  virtual void PaintContent();

 protected:
  void PaintWindow(HDC dc);
  // The text in the system's message font, in the section's text colour.
  void PaintText(std::wstring_view text);
};

// A static that shows an icon or a bitmap, and no text.
class TacIconWnd : public TacStaticWnd {
  TROVANA_CLASS(TacIconWnd, TacStaticWnd)

 public:
  void PaintContent() override;
};

// A link window, whose anchor tags are not shown.
class TacLinkWnd : public TacStaticWnd {
  TROVANA_CLASS(TacLinkWnd, TacStaticWnd)

 public:
  void PaintContent() override;
};

// The caption without its upper-case anchor tags "<A>" and "</A>".
std::wstring StripAnchorTags(std::wstring_view caption);

// The size grip of a dialog, drawn with the skin's "GRIPIMAGE" over the parent's background. It
// answers every hit test with the bottom-right sizing corner.
class TacSizerWnd : public TacMainWnd {
  TROVANA_CLASS(TacSizerWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

 private:
  // Into the device context that came with the message, or the window's own.
  void PaintGrip(HDC dc);
};

}  // namespace trovana::skin
