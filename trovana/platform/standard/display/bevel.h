#pragma once

#include "trovana/platform/controls/graphic_control.h"

namespace trovana {

TROVANA_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine,
             bsSpacer);
TROVANA_ENUM(TBevelStyle, bsLowered, bsRaised);

// A line or a frame that sets parts of a form apart.
class TBevel : public TGraphicControl {
  TROVANA_CLASS(TBevel, TGraphicControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TBevelShape GetShape() const { return FShape; }
  void SetShape(TBevelShape value);
  TBevelStyle GetStyle() const { return FStyle; }
  void SetStyle(TBevelStyle value);

 protected:
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

}  // namespace trovana
