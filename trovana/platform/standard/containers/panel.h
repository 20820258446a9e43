#pragma once

#include "trovana/platform/controls/custom_control.h"

namespace trovana {

// A plain container with a caption. Its bevels and its border width lie inside the client area.
class TCustomPanel : public TCustomControl {
  TROVANA_CLASS(TCustomPanel, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  // The gap between the two bevels; the window's own border width stays 0.
  int GetBorderWidth() const { return FBevelGap; }
  void SetBorderWidth(int value);

  // TWinControl
  void AdjustClientRect(TRect& rect) override;
  void Dispatch(TMessage& message) override;

 protected:
  void Paint() override;
  void CreateParams(TCreateParams& params) override;

 private:
  void PaintBevel(TRect& rect, TBevelCut cut);

  int FBevelGap = 0;
  TAlignment FAlignment = taCenter;
  TBorderStyle FBorderStyle = bsNone;
};

// A panel with its properties published.
class TPanel : public TCustomPanel {
  TROVANA_CLASS(TPanel, TCustomPanel)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
