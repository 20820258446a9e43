#pragma once

#include "trovana/platform/controls/layout/scrolling_win_control.h"

namespace trovana {

// A piece of a form that is made once and placed on many. Like a form it owns its controls, and
// loads the resource that has the name of its class where there is one.
class TCustomFrame : public TScrollingWinControl {
  TROVANA_CLASS(TCustomFrame, TScrollingWinControl)

 public:
  void Create(TComponent* owner) override;

 protected:
  std::vector<TComponent*> GetChildren(TComponent* root) override;
};

// A frame with its properties published.
class TFrame : public TCustomFrame {
  TROVANA_CLASS(TFrame, TCustomFrame)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
