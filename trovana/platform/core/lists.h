// Checked operations on the vectors that serve as lists. Indexes are ints, and -1 means none.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace trovana {

// Raises EListError.
[[noreturn]] void RaiseListIndexError(int index);

inline void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) RaiseListIndexError(index);
}

template <class List>
constexpr int CountOf(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
constexpr bool HasIndex(const List& list, int index) {
  return index >= 0 && index < CountOf(list);
}

template <class List>
decltype(auto) ItemAt(List& list, int index) {
  CheckIndex(index, CountOf(list));
  return list[index];
}

// A list of owning pointers is searched by plain pointer.
template <class List, class Value>
int IndexOfItem(const List& list, const Value& value) {
  int index = 0;
  for (const auto& item : list) {
    if constexpr (requires { item.get_deleter(); }) {
      if (item.get() == value) return index;
    } else {
      if (item == value) return index;
    }
    ++index;
  }
  return -1;
}

template <class List, class Value>
bool HasItem(const List& list, const Value& value) {
  return IndexOfItem(list, value) >= 0;
}

template <class Item, class Value>
void InsertItem(std::vector<Item>& list, int index, Value&& value) {
  CheckIndex(index, CountOf(list) + 1);
  list.insert(list.begin() + index, std::forward<Value>(value));
}

// Takes the item out and returns it, so that an owned one dies with the list already in order.
template <class Item>
Item TakeItem(std::vector<Item>& list, int index) {
  Item item = std::move(ItemAt(list, index));
  list.erase(list.begin() + index);
  return item;
}

// Removes the first equal item and returns the index it had.
template <class Item, class Value>
int RemoveItemFrom(std::vector<Item>& list, const Value& value) {
  const int index = IndexOfItem(list, value);
  if (index >= 0) TakeItem(list, index);
  return index;
}

template <class Item>
void MoveItemTo(std::vector<Item>& list, int from, int to) {
  CheckIndex(to, CountOf(list));
  InsertItem(list, to, TakeItem(list, from));
}

}  // namespace trovana
