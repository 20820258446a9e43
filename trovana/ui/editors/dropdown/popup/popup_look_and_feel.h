#pragma once

#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui {

// The master of the controls in an editor's popup: it has the look in which the editor is drawn.
// Its owner is the editor.
class TcxEditPopupControlLookAndFeel : public TcxLookAndFeel {
  TROVANA_CLASS(TcxEditPopupControlLookAndFeel, TcxLookAndFeel)

 public:
  // Takes the editor's values, and reports those that have changed.
  void FollowEdit();
};

}  // namespace trovana::ui
