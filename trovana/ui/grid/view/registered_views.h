#pragma once

#include "trovana/ui/foundation/base/registered_classes.h"

namespace trovana::ui {

// The kinds of view that a user can choose from, by name, with those named "DB..." last.
class TcxGridRegisteredViews : public TcxRegisteredClasses {
 public:
  TcxGridRegisteredViews() : TcxRegisteredClasses(true) { SetSorted(true); }

 protected:
  int CompareItems(int first, int second) const override;
};

TcxGridRegisteredViews& cxGridRegisteredViews();

}  // namespace trovana::ui
