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

// Made at first use, or by the grid's start-up, which frees it at shut-down.
TcxGridRegisteredViews& cxGridRegisteredViews();
void cxFreeGridRegisteredViews();

}  // namespace trovana::ui
