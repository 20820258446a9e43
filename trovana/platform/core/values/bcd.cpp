#include "trovana/platform/core/values/bcd.h"

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/decimal.h"
#include "trovana/platform/core/values/number_format.h"

namespace trovana {

int BcdCompare(const TBcd& a, const TBcd& b) { return Compare(Decimal(a), Decimal(b)); }

std::wstring BcdToStr(const TBcd& value) { return BcdToStrF(value, ffGeneral, 0, 0); }

std::optional<TBcd> TryStrToBcd(std::wstring_view text) {
  const auto number = Decimal::Parse(text, FormatSettings().DecimalSeparator);
  return number ? number->ToBcd() : std::nullopt;
}

TBcd StrToBcd(std::wstring_view text) {
  if (const auto value = TryStrToBcd(text)) return *value;
  throw EConvertError(Format(L"'%s' is not a valid BCD value", text));
}

}  // namespace trovana
