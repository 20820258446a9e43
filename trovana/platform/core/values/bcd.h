#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trovana {

// An exact decimal number of up to 64 digits, two to a byte. All-zero bytes are the number 0.
struct TBcd {
  static constexpr int kMaxDigits = 64;
  static constexpr int kMaxPlaces = 63;
  static constexpr uint8_t kPlacesMask = 0x3F;
  static constexpr uint8_t kSignBit = 0x80;

  uint8_t Precision = 0;          // Digits in use.
  uint8_t SignSpecialPlaces = 0;  // The sign, and how many of the digits are decimals.
  uint8_t Fraction[kMaxDigits / 2] = {};
};

// -1, 0 or 1.
int BcdCompare(const TBcd& a, const TBcd& b);

// Texts use the decimal separator of the format settings. BcdToStrF is in number_format.h.
std::wstring BcdToStr(const TBcd& value);
std::optional<TBcd> TryStrToBcd(std::wstring_view text);
TBcd StrToBcd(std::wstring_view text);  // Raises EConvertError.

}  // namespace trovana
