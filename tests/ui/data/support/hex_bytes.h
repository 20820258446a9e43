#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::test {

// Bytes are written as "01 FF 2C".
inline TBytes BytesOf(std::wstring_view hex) {
  TBytes bytes;
  for (const std::wstring& pair : Split(hex, L' ')) {
    bytes.push_back(static_cast<uint8_t>(StrToInt(L"$" + pair)));
  }
  return bytes;
}

inline std::wstring HexOf(const TMemoryStream& stream) {
  std::vector<std::wstring> pairs;
  for (uint8_t byte : stream.GetBytes()) pairs.push_back(IntToHex(byte, 2));
  return Join(pairs, L" ");
}

}  // namespace trovana::test
