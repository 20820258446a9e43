// Registries through which libraries offer classes to one another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/object.h"

namespace trovana::ui {

// Classes that a user can choose from, each with a text of the form "name|description".
class TcxRegisteredClasses {
 public:
  // With the flag, its classes are also known to form streaming while they are listed.
  explicit TcxRegisteredClasses(bool registerForStreaming = false)
      : FRegisterForStreaming(registerForStreaming) {}
  TcxRegisteredClasses(const TcxRegisteredClasses&) = delete;
  TcxRegisteredClasses& operator=(const TcxRegisteredClasses&) = delete;
  virtual ~TcxRegisteredClasses();

  // A class that is listed already keeps its text.
  void AddClass(TClass added, std::wstring_view text);
  void RemoveClass(TClass removed);
  TClass FindByClassName(std::wstring_view className) const;

  int GetCount() const { return CountOf(FEntries); }
  TClass GetItem(int index) const { return ItemAt(FEntries, index).Class; }
  std::wstring GetDisplayName(int index) const { return ItemAt(FEntries, index).DisplayName; }
  std::wstring GetDescription(int index) const { return ItemAt(FEntries, index).Description; }

  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);

 protected:
  // By display name, without regard to case.
  virtual int CompareItems(int first, int second) const;

 private:
  struct Entry {
    TClass Class;
    std::wstring DisplayName;
    std::wstring Description;
  };

  void Sort();

  std::vector<Entry> FEntries;
  const bool FRegisterForStreaming;
  bool FSorted = false;
};

// Pairs classes with what serves them, such as a helper; a class that has no pair of its own is
// served like its nearest ancestor that has. `Registered` is a class reference or a pointer.
template <class Registered = TClass>
class TcxRegisteredClassList {
 public:
  int GetCount() const { return CountOf(FPairs); }

  // Of two pairs for one class the later answers.
  void AddPair(TClass itemClass, Registered registered) {
    FPairs.push_back({itemClass, registered});
  }

  void RemovePair(TClass itemClass, Registered registered) {
    std::erase_if(FPairs, [&](const Pair& pair) {
      return pair.ItemClass == itemClass && pair.Value == registered;
    });
  }

  // The index of the pair that answers for the class, or -1.
  int LocateClass(TClass itemClass) const {
    for (; itemClass; itemClass = itemClass.Parent()) {
      for (int index = GetCount() - 1; index >= 0; --index) {
        if (FPairs[index].ItemClass == itemClass) return index;
      }
    }
    return -1;
  }

  Registered LookupRegisteredClass(TClass itemClass) const {
    const int index = LocateClass(itemClass);
    return index < 0 ? Registered() : FPairs[index].Value;
  }

 private:
  struct Pair {
    TClass ItemClass;
    Registered Value;
  };

  std::vector<Pair> FPairs;
};

}  // namespace trovana::ui
