#include "trovana/ui/data/provider/record_source.h"

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {

TcxProviderRecordSource::~TcxProviderRecordSource() {
  while (!FProviders.empty()) FProviders.back()->SetRecordSource(nullptr);
}

TcxCustomDataProvider* TcxProviderRecordSource::GetCurrentProvider() const {
  return FCurrentProvider || FProviders.empty() ? FCurrentProvider : FProviders.front();
}

void TcxProviderRecordSource::DataChanged() {
  for (const Link<TcxCustomDataProvider>& provider : GetProviders()) {
    if (!provider) continue;
    provider->GetDataController().WithSavedState([&] { provider->DataChanged(dckTotal, -1, -1); });
  }
}

void TcxProviderRecordSource::ChangeRecords(const std::function<void()>& change) {
  std::function<void()> work = [&] {
    change();
    DataChanged();
  };
  for (const Link<TcxCustomDataProvider>& provider : GetProviders()) {
    work = [provider, inner = std::move(work)] {
      if (!provider) return inner();
      provider->GetDataController().WithSavedState(inner);
    };
  }
  work();
}

std::vector<Link<TcxCustomDataProvider>> TcxProviderRecordSource::GetProviders() const {
  return {FProviders.begin(), FProviders.end()};
}

std::wstring TcxProviderRecordSource::GetDisplayText(TcxDataHandle record, TcxDataHandle item) {
  return GetValue(record, item).ToString();
}

int TcxProviderRecordSource::CompareValues(TcxDataHandle record1, TcxDataHandle record2,
                                           TcxDataHandle item) {
  return VarCompareWithArrays(GetValue(record1, item), GetValue(record2, item));
}

}  // namespace trovana::ui
