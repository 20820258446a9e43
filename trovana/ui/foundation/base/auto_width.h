#pragma once

#include <vector>

namespace trovana::ui {

// One of the things that share a width, such as a column.
struct TcxAutoWidthItem {
  static constexpr int kUndecided = -1;

  int Width = 0;
  int MinWidth = 0;
  bool Fixed = false;
  int AutoWidth = kUndecided;  // The result.
};

// Shares a width among items in proportion to their own widths.
class TcxAutoWidthObject {
 public:
  explicit TcxAutoWidthObject(int capacity = 0) { FItems.reserve(capacity); }

  // The reference holds until the next item is appended.
  TcxAutoWidthItem& AppendItem() { return FItems.emplace_back(); }
  TcxAutoWidthItem& GetItem(int index) { return FItems[index]; }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  int GetTotalWidth() const;

  int GetAvailableWidth() const { return FAvailableWidth; }
  void SetAvailableWidth(int value) { FAvailableWidth = value; }

  // Fixed items keep their width and none gets less than its minimum, so the results may add up to
  // more than is available; otherwise they fill it exactly.
  void DistributeWidths();

 private:
  std::vector<TcxAutoWidthItem> FItems;
  int FAvailableWidth = 0;
};

}  // namespace trovana::ui
