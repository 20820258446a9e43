// What a records controller has selected, in a form that tests compare.
#pragma once

#include <algorithm>
#include <vector>

#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/data/record.h"

namespace trovana::ui {

// The indexes of the selected records, smallest first.
inline std::vector<int> SelectedRecordIndexes(const TcxCustomGridTableController& controller) {
  std::vector<int> indexes;
  for (int index = 0; index < controller.GetSelectedRecordCount(); ++index) {
    indexes.push_back(controller.GetSelectedRecord(index)->GetIndex());
  }
  std::ranges::sort(indexes);
  return indexes;
}

}  // namespace trovana::ui
