#pragma once

#include "trovana/platform/controls/layout/scrolling_win_control.h"

namespace trovana {

// A bordered container that scrolls its children.
class TScrollBox : public TScrollingWinControl {
  TROVANA_CLASS(TScrollBox, TScrollingWinControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  TBorderStyle FBorderStyle = bsSingle;
};

}  // namespace trovana
