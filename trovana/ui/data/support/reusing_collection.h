#pragma once

#include "trovana/platform/core/collection.h"

namespace trovana::ui {

// A collection whose items keep their identity when another collection is assigned to it.
class TcxCollection : public TCollection {
  TROVANA_CLASS(TcxCollection, TCollection)

 public:
  void Assign(const TPersistent* source) override;
};

}  // namespace trovana::ui
