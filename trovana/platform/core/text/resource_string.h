#pragma once

namespace trovana {

// A text that the user sees and a translation may replace. Its address is its identity.
struct TResourceString {
  constexpr TResourceString(const wchar_t* name, const wchar_t* text) : Name(name), Text(text) {}
  TResourceString(const TResourceString&) = delete;
  TResourceString& operator=(const TResourceString&) = delete;

  const wchar_t* const Name;
  const wchar_t* const Text;  // As compiled in.
};

}  // namespace trovana

// Declares, in a header, a resource string that knows its own name:
//   TROVANA_RESOURCE_STRING(SNothingFound, L"Nothing was found");
#define TROVANA_RESOURCE_STRING(name, text) \
  inline constexpr ::trovana::TResourceString name(L"" #name, text)
