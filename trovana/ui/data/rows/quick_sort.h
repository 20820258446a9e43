#pragma once

#include <utility>
#include <vector>

namespace trovana::ui {

// Sorts list[left..right] by a comparison that answers negative, zero or positive. Unlike
// std::sort it ends, and stays within the range, even if the comparison is no order at all, as
// that of an application's handler or of incomparable variants may be. It is not stable.
template <typename List, typename Compare>
void QuickSortPointerList(List& list, int left, int right, Compare&& compare) {
  std::vector<std::pair<int, int>> postponed;
  for (;;) {
    while (left < right) {
      const auto pivot = list[left + (right - left) / 2];
      int i = left;
      int j = right;
      while (i <= j) {
        while (i < right && compare(list[i], pivot) < 0) ++i;
        while (j > left && compare(list[j], pivot) > 0) --j;
        if (i <= j) std::swap(list[i++], list[j--]);
      }
      if (i < right) postponed.emplace_back(i, right);
      right = j;
    }
    if (postponed.empty()) return;
    left = postponed.back().first;
    right = postponed.back().second;
    postponed.pop_back();
  }
}

}  // namespace trovana::ui
