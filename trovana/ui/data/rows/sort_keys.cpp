#include "trovana/ui/data/rows/sort_keys.h"

#include <climits>
#include <vector>

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/storage/data_storage.h"

namespace trovana::ui {
namespace {

// The first units of a sequence as one number, the first unit highest.
template <typename Units>
uint64_t PackStart(const Units& units) {
  constexpr size_t kUnitSize = sizeof(typename Units::value_type);
  uint64_t key = 0;
  for (size_t i = 0; i < sizeof key / kUnitSize; ++i) {
    key = key << (kUnitSize * CHAR_BIT) | (i < units.size() ? units[i] : 0);
  }
  return key;
}

uint64_t LocaleKey(std::wstring_view text, bool ignoreCase) {
  if (text.empty()) return 0;
  const DWORD flags = LCMAP_SORTKEY | (ignoreCase ? NORM_IGNORECASE : 0);
  const auto map = [&](std::vector<uint8_t>& bytes) {
    return ::LCMapStringW(LOCALE_USER_DEFAULT, flags, text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<wchar_t*>(bytes.data()), static_cast<int>(bytes.size()));
  };
  std::vector<uint8_t> bytes;
  bytes.resize(map(bytes));
  map(bytes);
  return PackStart(bytes);
}

uint64_t TextKey(std::wstring_view text, TcxDataControllerOptions options) {
  const bool ignoreCase = options.Contains(dcoCaseInsensitive);
  if (options.Contains(dcoAnsiSort)) return LocaleKey(text, ignoreCase);
  const std::wstring_view start = text.substr(0, sizeof(uint64_t) / sizeof(wchar_t));
  return ignoreCase ? PackStart(LocaleUpperCase(start)) : PackStart(start);
}

TSortKeyReader MakeAscendingReader(const TcxCustomDataController& controller,
                                   const TcxCustomDataField& field) {
  const TcxValueDef* valueDef = field.ResolveValueDef();
  if (!valueDef || controller.OnCompare || controller.IsProviderMode()) return {};
  const TcxFieldComparisonMode mode = field.GetComparisonMode();
  if (mode == TcxFieldComparisonMode::kByDisplayText ||
      (mode == TcxFieldComparisonMode::kAsText && valueDef->HoldsText())) {
    return [&controller, &field](int recordIndex) {
      const Variant text = controller.GetComparisonValue(recordIndex, field);
      return TextKey(text.ToSharedText().View(), controller.GetOptions());
    };
  }
  return [&storage = controller.GetDataStorage(), valueDef](int recordIndex) {
    return storage.GetOrderKey(recordIndex, *valueDef);
  };
}

}  // namespace

TSortKeyReader MakeSortKeyReader(const TcxCustomDataController& controller,
                                 const TcxSortingFieldInfo& sortInfo) {
  TSortKeyReader ascending = MakeAscendingReader(controller, *sortInfo.Field);
  if (!ascending || sortInfo.SortOrder != soDescending) return ascending;
  return [ascending = std::move(ascending)](int recordIndex) { return ~ascending(recordIndex); };
}

}  // namespace trovana::ui
