#pragma once

#include "trovana/ui/pagecontrol/painters/standard_painter.h"

namespace trovana::ui {

// What the two push-button styles share: selected tabs look pressed, and the page frame shows only
// with ShowFrame.
class TcxPCButtonedPainter : public TcxPCStandardPainter {
  TROVANA_CLASS(TcxPCButtonedPainter, TcxPCStandardPainter)

 public:
  // TcxPCCustomPainter
  TRect GetFrameRectOffset() const override;
  TRect GetTabsContainerOffsets() const override { return {2, 2, 2, 0}; }

 protected:
  // TcxPCCustomPainter
  TColor GetTabBodyColor(int index) const override;
  TcxPCDistance GetTextDistances(int index) const override;
  TcxPCDistance GetCutTextDistances(int index) const override { return GetTextDistances(index); }
  bool IsTabPressed(int index) const override;

  // TcxPCStandardPainter
  int GetButtonsSideIndent() const override { return ContainerIndent(); }
  int GetButtonsEndIndent() const override { return ContainerIndent(); }
  TPoint GetButtonGlyphOffset(TcxPCNavigatorButton button) const override {
    return GetFixedGlyphOffset(button);
  }

  // Chosen, pressed with the mouse, or selected with Ctrl.
  bool IsTabDown(int index) const;
};

// Style 2, "Buttons": each tab is a raised push button, pressed while chosen or focused.
class TcxPCButtonsPainter : public TcxPCButtonedPainter {
  TROVANA_CLASS(TcxPCButtonsPainter, TcxPCButtonedPainter)

 public:
  TcxPCStyleID GetStyleID() const override { return kButtonsStyle; }
  std::wstring_view GetStyleName() const override { return L"Buttons"; }
  TcxPCStandardStyle GetStandardStyleKind() const override { return TcxPCStandardStyle::kButtons; }

 protected:
  bool IsTabPressed(int index) const override;
  void DrawTabBody(TcxTab& tab, int index) override;
};

// Style 3, "FlatButtons": flat buttons that rise under the mouse, with separators between them.
class TcxPCFlatButtonsPainter : public TcxPCButtonedPainter {
  TROVANA_CLASS(TcxPCFlatButtonsPainter, TcxPCButtonedPainter)

 public:
  TcxPCStyleID GetStyleID() const override { return kFlatButtonsStyle; }
  std::wstring_view GetStyleName() const override { return L"FlatButtons"; }
  TcxPCStandardStyle GetStandardStyleKind() const override {
    return TcxPCStandardStyle::kFlatButtons;
  }

 protected:
  void PaintTab(int index) override;
  void DrawTabBody(TcxTab& tab, int index) override;

 private:
  bool HasSeparatorAfter(int index) const;
  void DrawSeparator(int index);
};

}  // namespace trovana::ui
