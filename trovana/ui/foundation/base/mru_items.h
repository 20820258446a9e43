#pragma once

#include <memory>
#include <vector>

namespace trovana::ui {

// An entry of a list of recently used things.
class TcxMRUItem {
 public:
  virtual ~TcxMRUItem() = default;

  // The other entry belongs to the same list, and so is of the same class.
  virtual bool Equals(const TcxMRUItem& other) const = 0;
};

// Recently used things, the newest first.
class TcxMRUItems {
 public:
  virtual ~TcxMRUItems() = default;

  int GetCount() const { return static_cast<int>(FItems.size()); }
  TcxMRUItem& GetItem(int index) const;

  // 0 sets no limit.
  int GetMaxCount() const { return FMaxCount; }
  void SetMaxCount(int value);

  // Puts the entry in front; if an equal one is listed, that one moves there instead.
  void AddOrPromote(std::unique_ptr<TcxMRUItem> item);
  void DeleteItem(int index);
  void ClearItems() { KeepNewest(0); }

 private:
  void KeepNewest(int count);

  std::vector<std::unique_ptr<TcxMRUItem>> FItems;
  int FMaxCount = 0;
};

}  // namespace trovana::ui
