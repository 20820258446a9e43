#include "trovana/ui/foundation/base/resource_strings.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"

namespace trovana::ui {

const TResourceString* TdxProductResourceStrings::Find(std::wstring_view name) const {
  const auto found = std::ranges::find_if(
      FStrings, [name](const TResourceString* string) { return SameText(string->Name, name); });
  return found == FStrings.end() ? nullptr : *found;
}

void TdxResourceStringsRepository::AddProduct(std::wstring_view key,
                                              const TRegistration& registration) {
  TdxProductResourceStrings product(key);
  registration(product);
  FProducts.insert_or_assign(std::wstring(key), std::move(product));
}

void TdxResourceStringsRepository::AddProduct(std::wstring_view key,
                                              std::span<const TResourceString* const> strings) {
  AddProduct(key, [strings](TdxProductResourceStrings& product) {
    for (const TResourceString* string : strings) product.AddResourceString(*string);
  });
}

void TdxResourceStringsRepository::RemoveProduct(std::wstring_view key) {
  if (const auto found = FProducts.find(key); found != FProducts.end()) FProducts.erase(found);
}

const TdxProductResourceStrings* TdxResourceStringsRepository::FindProduct(
    std::wstring_view key) const {
  const auto found = FProducts.find(key);
  return found == FProducts.end() ? nullptr : &found->second;
}

const TResourceString* TdxResourceStringsRepository::FindString(std::wstring_view name) const {
  for (const auto& [key, product] : FProducts) {
    if (const TResourceString* string = product.Find(name)) return string;
  }
  return nullptr;
}

std::wstring TdxResourceStringsRepository::GetText(const TResourceString& string) const {
  const auto found = FReplacements.find(&string);
  return found == FReplacements.end() ? string.Text : found->second;
}

void TdxResourceStringsRepository::SetReplacement(const TResourceString& string,
                                                  std::wstring_view text) {
  if (text == GetText(string)) return;
  FReplacements[&string] = text;
  NotifyListeners();
}

void TdxResourceStringsRepository::RemoveReplacement(const TResourceString& string) {
  if (FReplacements.erase(&string) > 0) NotifyListeners();
}

void TdxResourceStringsRepository::AddListener(IdxLocalizerListener* listener) {
  if (std::ranges::count(FListeners, listener) == 0) FListeners.push_back(listener);
}

void TdxResourceStringsRepository::RemoveListener(IdxLocalizerListener* listener) {
  FListeners.remove(listener);
}

void TdxResourceStringsRepository::NotifyListeners() {
  // A listener may rebuild its controls, and so remove other listeners.
  for (IdxLocalizerListener* listener : std::vector(FListeners.begin(), FListeners.end())) {
    if (std::ranges::count(FListeners, listener) > 0) listener->TranslationChanged();
  }
}

TdxResourceStringsRepository& dxGetResourceStringsRepository() {
  static TdxResourceStringsRepository repository;
  return repository;
}

std::wstring cxGetLocalizedResString(const TResourceString& string) {
  return dxGetResourceStringsRepository().GetText(string);
}

}  // namespace trovana::ui
