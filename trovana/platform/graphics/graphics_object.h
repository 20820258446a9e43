#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/persistent.h"

namespace trovana {

// What fonts, pens and brushes share: they report their changes.
class TGraphicsObject : public TPersistent {
  TROVANA_CLASS(TGraphicsObject, TPersistent)

 public:
  // Grows with every change. A canvas compares it, and so leaves OnChange free for others.
  unsigned GetRevision() const { return FRevision; }

  TNotifyEvent OnChange;

 protected:
  virtual void Changed() {
    ++FRevision;
    OnChange(this);
  }

 private:
  unsigned FRevision = 1;
};

}  // namespace trovana
