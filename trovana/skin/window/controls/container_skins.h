#pragma once

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

// A group box with a rounded outline and its caption on the skin's face colour.
class TSkinGroupBox : public TSkinControl {
  TROVANA_CLASS(TSkinGroupBox, TSkinControl)

 public:
  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;

 protected:
  bool BeforeMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;
};

// A panel, tool bar or inner form, which keeps painting itself in the skin's face colour.
class TSkinBox : public TSkinControl {
  TROVANA_CLASS(TSkinBox, TSkinControl)

 public:
  // Hooks nothing: only the colour changes.
  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;
};

// A status bar drawn wholly by the skin: its panels in the StatusBarEdges frames, their texts and
// the size grip.
class TSkinStatusBar : public TSkinControl {
  TROVANA_CLASS(TSkinStatusBar, TSkinControl)

 protected:
  bool BeforeMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  void PaintPanel(TCanvas& canvas, const TRect& rect, int frame, const std::wstring& text,
                  UINT alignment);
};

}  // namespace trovana::winskin
