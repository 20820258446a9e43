// The texts that users see, and their replacement by translations.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/text/resource_string.h"

namespace trovana::ui {

// Something that shows resource strings and must hear when they are replaced.
class IdxLocalizerListener {
 public:
  virtual void TranslationChanged() = 0;

 protected:
  ~IdxLocalizerListener() = default;
};

// The resource strings of one library, in the order in which it registered them.
class TdxProductResourceStrings {
 public:
  explicit TdxProductResourceStrings(std::wstring_view key) : FKey(key) {}

  const std::wstring& GetKey() const { return FKey; }
  std::span<const TResourceString* const> GetStrings() const { return FStrings; }

  // The record carries the name.
  void AddResourceString(const TResourceString& string) { FStrings.push_back(&string); }

  // Without regard to case; null when there is none.
  const TResourceString* Find(std::wstring_view name) const;

 private:
  std::wstring FKey;
  std::vector<const TResourceString*> FStrings;
};

// Knows the resource strings of every library and the texts that replace them.
class TdxResourceStringsRepository {
 public:
  using TRegistration = std::function<void(TdxProductResourceStrings&)>;

  // The registration runs at once.
  void AddProduct(std::wstring_view key, const TRegistration& registration);
  void AddProduct(std::wstring_view key, std::span<const TResourceString* const> strings);
  void RemoveProduct(std::wstring_view key);

  // These answer null when there is none. A key must match exactly.
  const TdxProductResourceStrings* FindProduct(std::wstring_view key) const;
  const TResourceString* FindString(std::wstring_view name) const;

  std::wstring GetText(const TResourceString& string) const;

  // These tell the listeners when a text changes.
  void SetReplacement(const TResourceString& string, std::wstring_view text);
  void RemoveReplacement(const TResourceString& string);

  void AddListener(IdxLocalizerListener* listener);
  void RemoveListener(IdxLocalizerListener* listener);

 private:
  void NotifyListeners();

  std::map<std::wstring, TdxProductResourceStrings, std::less<>> FProducts;
  std::map<const TResourceString*, std::wstring> FReplacements;
  std::list<IdxLocalizerListener*> FListeners;
};

TdxResourceStringsRepository& dxGetResourceStringsRepository();

// The replacement when there is one, else the compiled-in text.
std::wstring cxGetLocalizedResString(const TResourceString& string);

}  // namespace trovana::ui
