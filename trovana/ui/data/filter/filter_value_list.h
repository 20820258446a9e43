#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/filter/filter_types.h"

namespace trovana::ui {

// A descendant of the list may use further numbers; their entries are placed like vkAll.
enum class TcxFilterValueItemKind : uint8_t {
  vkAll = 0,
  vkCustom = 1,
  vkBlanks = 2,
  vkNonBlanks = 3,
  vkValue = 5,
  vkTop = 6,
  vkSeparator = 7,
};
using enum TcxFilterValueItemKind;

// One entry of a filter drop-down: its kind, the value it filters by and its text.
struct TcxFilterValueItem {
  TcxFilterValueItemKind ItemKind = vkValue;
  Variant ItemValue;
  std::wstring ItemText;
};

// What a filter drop-down offers for one column: the top entries with a separator after them, then
// the special entries, then the distinct values in order.
class TcxFilterValueList : public TObject {
  TROVANA_CLASS(TcxFilterValueList, TObject)

 public:
  virtual void Create(TcxFilterCriteria* criteria);

  TcxFilterCriteria* GetCriteria() const { return FCriteria; }
  bool GetSortByText() const { return FSortByText; }
  void SetSortByText(bool value) { FSortByText = value; }

  int GetCount() const { return static_cast<int>(FItems.size()); }
  const TcxFilterValueItem& GetItem(int index) const;
  TcxFilterValueItem& GetItem(int index);
  int GetValuesStartIndex() const;

  // A value goes to its sorted place, unless it is there already or the list is full; with `append`
  // it goes to the end in any case.
  virtual void AddValueItem(TcxFilterValueItemKind kind, const Variant& value, bool append,
                            const std::wstring& text);
  void Delete(int index);
  virtual void ClearItems() { FItems.clear(); }

  // `index` is that of the entry found, or else the place where it belongs.
  virtual bool FindValue(const Variant& value, const std::wstring& text, int& index) const;

  // These answer -1 when there is no such entry. A Null value matches any entry of the kind.
  int FindItemOfKind(TcxFilterValueItemKind kind) const;
  int FindItemByKindAndValue(TcxFilterValueItemKind kind, const Variant& value) const;
  int IndexOfValue(const Variant& value) const;
  // The entry that stands for a condition, or for having none.
  virtual int IndexOfCriteriaItem(const TcxFilterCriteriaItem* condition) const;

 protected:
  // Negative when the entry comes before the value.
  virtual int CompareWithItem(int index, const Variant& value, const std::wstring& text) const;

 private:
  int CountTopItems() const;

  TcxFilterCriteria* FCriteria = nullptr;
  std::vector<TcxFilterValueItem> FItems;
  bool FSortByText = false;
};

}  // namespace trovana::ui
