#pragma once

#include <cstdint>
#include <functional>

#include "trovana/ui/data/rows/sorting_field_list.h"

namespace trovana::ui {

class TcxCustomDataController;

// Gives a record a number. Records with different numbers compare as their numbers do.
using TSortKeyReader = std::function<uint64_t(int recordIndex)>;

// The keys that foretell the controller's built-in comparison by a field whose comparison mode has
// been decided; empty when there are none.
TSortKeyReader MakeSortKeyReader(const TcxCustomDataController& controller,
                                 const TcxSortingFieldInfo& sortInfo);

}  // namespace trovana::ui
