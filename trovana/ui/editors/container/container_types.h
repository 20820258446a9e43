#pragma once

#include "trovana/platform/core/set.h"

namespace trovana {
class TWinControl;
}

namespace trovana::ui {

class TcxContainer;

TROVANA_ENUM(TcxContainerBorderStyle, cbsNone, cbsSingle, cbsThick, cbsFlat, cbs3D, cbsUltraFlat,
             cbsOffice11);

// What a container is in the middle of; also names the style that serves that state.
TROVANA_ENUM(TcxContainerState, cstNormal, cstFocused, cstDisabled, cstHot);
using TcxContainerStateFlags = Set<TcxContainerState>;

TROVANA_ENUM(TcxContainerHotTrackState, chtsOff, chtsNormal, chtsHighlighted);

// The mouse button that caused a refresh, if any did.
TROVANA_ENUM(TcxContainerButton, cmbNone, cmbLeft, cmbRight, cmbMiddle);

// The room that a container keeps for its frame, and the depth of its shadow.
inline constexpr int kContainerMaxBorderWidth = 2;
inline constexpr int kContainerShadowWidth = 3;

// Implemented by a control that does the real text or list work inside a container.
class IcxContainerInnerControl {
 public:
  virtual TWinControl* GetHostedControl() = 0;
  virtual TcxContainer* GetContainer() const = 0;

 protected:
  ~IcxContainerInnerControl() = default;
};

}  // namespace trovana::ui
