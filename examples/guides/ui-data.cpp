// Parcels in a data controller: grouped by town, sorted by weight, filtered, and with a total.
#include <cstdio>
#include <vector>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/startup.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/library.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_items.h"

using namespace trovana;
using namespace trovana::ui;

enum Column { kCode, kTown, kWeight };

// A controller stores the records; its owner, usually a view, supplies the items (the columns)
// that the records have values for. Here an item is a named component.
class TParcels : public TcxDataController {
  TROVANA_CLASS(TParcels, TcxDataController)

 public:
  void AddColumn(std::wstring_view name, TcxValueTypeClass valueType) {
    FColumns.push_back(New<TComponent>(nullptr));
    FColumns.back()->SetName(name);
    const int index = AddItem(FColumns.back().get())->GetIndex();
    ChangeValueTypeClass(index, valueType);
  }

  // TcxCustomDataController
  TObject* GetItem(int itemIndex) const override { return FColumns.at(itemIndex).get(); }

 private:
  std::vector<Owned<TComponent>> FColumns;
};

TROVANA_DEFINE_CLASS(TParcels)

int main() {
  Startup startup;
  StartData(startup);

  const Owned<TParcels> parcels = New<TParcels>(nullptr);
  parcels->AddColumn(L"Code", ValueTypeOf<TcxStringValueType>());
  parcels->AddColumn(L"Town", ValueTypeOf<TcxStringValueType>());
  parcels->AddColumn(L"Weight", ValueTypeOf<TcxIntegerValueType>());
  const struct {
    const wchar_t* Code;
    const wchar_t* Town;
    int Weight;
  } kParcels[] = {{L"P-101", L"Ghent", 12}, {L"P-102", L"Tartu", 3},  {L"P-103", L"Ghent", 30},
                  {L"P-104", L"Graz", 7},   {L"P-105", L"Tartu", 18}, {L"P-106", L"Ghent", 1}};
  {
    UpdateLock lock(*parcels);  // The rows are worked out once, when the lock ends.
    for (const auto& parcel : kParcels) {
      const int record = parcels->AppendRecord();
      parcels->SetValue(record, kCode, Variant(parcel.Code));
      parcels->SetValue(record, kTown, Variant(parcel.Town));
      parcels->SetValue(record, kWeight, Variant(parcel.Weight));
    }
    parcels->GetGroups().ChangeItemGroupIndex(kTown, 0);
    parcels->SetItemSortOrder(kWeight, soDescending);
    TcxDataFilterCriteria& filter = parcels->GetFilter();
    filter.AddCondition(nullptr, parcels->GetItem(kWeight), okGreater, Variant(2), L"2");
    filter.SetActive(true);
    TcxDataSummaryItem* total = parcels->GetSummary().GetFooterSummaryItems().Add();
    total->SetItemLink(parcels->GetItem(kWeight));
    total->SetKind(skSum);
  }
  parcels->GetGroups().FullExpand();

  for (int row = 0; row < parcels->GetRowCount(); ++row) {
    const TcxDataRowInfo info = parcels->GetRowInfo(row);
    if (info.Level < parcels->GetGroups().GetGroupedItemCount()) {
      std::printf("%ls\n", parcels->GetRowDisplayText(info, kTown).c_str());
    } else {
      std::printf("  %ls  %ls kg\n", parcels->GetRowDisplayText(info, kCode).c_str(),
                  parcels->GetRowDisplayText(info, kWeight).c_str());
    }
  }
  std::printf("Total: %ls kg\n", parcels->GetSummary().GetFooterSummaryText(0).c_str());
  return 0;
}
