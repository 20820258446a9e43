#pragma once

#include "trovana/platform/core/object.h"

namespace trovana::ui {

// A place inside a container of items, such as a header, where a dragged item would go.
class TcxGridItemContainerZone : public TObject {
  TROVANA_CLASS(TcxGridItemContainerZone, TObject)

 public:
  virtual void Create(int insertIndex) { FInsertIndex = insertIndex; }

  // The place among the container's items; their count stands for after the last one.
  int GetInsertIndex() const { return FInsertIndex; }
  bool IsEqual(const TcxGridItemContainerZone* zone) const {
    return zone && zone->FInsertIndex == FInsertIndex;
  }

 private:
  int FInsertIndex = 0;
};

}  // namespace trovana::ui
