#include "trovana/ui/foundation/base/registered_classes.h"

#include <algorithm>

#include "trovana/platform/core/class_registry.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::ui {

TcxRegisteredClasses::~TcxRegisteredClasses() {
  while (!FEntries.empty()) RemoveClass(FEntries.back().Class);
}

void TcxRegisteredClasses::AddClass(TClass added, std::wstring_view text) {
  if (std::ranges::count(FEntries, added, &Entry::Class) > 0) return;
  const size_t bar = text.find(L'|');
  FEntries.push_back({added, std::wstring(text.substr(0, bar)),
                      bar == text.npos ? L"" : std::wstring(text.substr(bar + 1))});
  if (FSorted) Sort();
  if (FRegisterForStreaming) ClassRegistry::Add(added);
}

void TcxRegisteredClasses::RemoveClass(TClass removed) {
  const bool wasListed =
      std::erase_if(FEntries, [removed](const Entry& entry) { return entry.Class == removed; }) > 0;
  if (wasListed && FRegisterForStreaming) ClassRegistry::Remove(removed);
}

TClass TcxRegisteredClasses::FindByClassName(std::wstring_view className) const {
  for (const Entry& entry : FEntries) {
    if (entry.Class.Name() == className) return entry.Class;
  }
  return nullptr;
}

void TcxRegisteredClasses::SetSorted(bool value) {
  FSorted = value;
  if (FSorted) Sort();
}

int TcxRegisteredClasses::CompareItems(int first, int second) const {
  return LocaleCompareText(GetDisplayName(first), GetDisplayName(second));
}

// By insertion, since CompareItems looks entries up by index and the list is nearly in order.
void TcxRegisteredClasses::Sort() {
  for (int next = 1; next < GetCount(); ++next) {
    for (int index = next; index > 0 && CompareItems(index - 1, index) > 0; --index) {
      std::swap(FEntries[index - 1], FEntries[index]);
    }
  }
}

}  // namespace trovana::ui
