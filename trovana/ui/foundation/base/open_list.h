#pragma once

#include <vector>

#include "trovana/platform/core/lists.h"

namespace trovana::ui {

// A list of borrowed objects that grows, with null entries, when it is written past its end.
template <class T>
class TcxOpenList {
 public:
  int GetCount() const { return CountOf(FItems); }
  T* GetItem(int index) const { return ItemAt(FItems, index); }

  void SetItem(int index, T* item) {
    if (index >= GetCount()) FItems.resize(static_cast<size_t>(index) + 1);
    ItemAt(FItems, index) = item;
  }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  std::vector<T*> FItems;
};

}  // namespace trovana::ui
