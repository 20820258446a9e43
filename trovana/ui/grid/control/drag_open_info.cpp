#include "trovana/ui/grid/control/drag_open_info.h"

#include <typeinfo>

#include "trovana/ui/grid/control/level.h"

namespace trovana::ui {

bool TcxCustomGridDragOpenInfo::IsSameTarget(const TcxCustomGridDragOpenInfo& other) const {
  return typeid(*this) == typeid(other);
}

TcxGridDragOpenInfoTab::TcxGridDragOpenInfoTab(TcxGridLevel* level) : FTabLevel(level) {}

bool TcxGridDragOpenInfoTab::IsSameTarget(const TcxCustomGridDragOpenInfo& other) const {
  return TcxCustomGridDragOpenInfo::IsSameTarget(other) &&
         static_cast<const TcxGridDragOpenInfoTab&>(other).FTabLevel == FTabLevel;
}

// The level may have gone while the drag rested.
void TcxGridDragOpenInfoTab::OpenTarget() {
  if (FTabLevel) FTabLevel->SetActive(true);
}

}  // namespace trovana::ui
