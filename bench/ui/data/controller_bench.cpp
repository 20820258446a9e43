// The data controller against the same work on a vector of structs.
#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <numeric>
#include <random>

#include "bench/bench.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {
namespace {

constexpr int kRecordCount = 1'000'000;
constexpr int kTextLength = 12;
constexpr int kGroupCount = 1000;

struct Record {
  std::array<std::wstring, 3> Texts;
  std::array<int, 4> Integers;
  std::array<double, 3> Floats;
};

enum Item { kText = 0, kInteger = 3, kGroup, kAmount, kOrdered, kFloat, kItemCount = 10 };

const std::vector<Record>& Records() {
  static const std::vector<Record> records = [] {
    std::mt19937 random(1);
    std::vector<Record> result(kRecordCount);
    for (Record& record : result) {
      for (std::wstring& text : record.Texts) {
        text.resize(kTextLength);
        for (wchar_t& letter : text) letter = static_cast<wchar_t>(L'a' + random() % 26);
      }
      record.Integers = {static_cast<int>(random()), static_cast<int>(random() % kGroupCount),
                         static_cast<int>(random() % 100), 0};
      for (double& number : record.Floats) number = random() / 7.0;
    }
    return result;
  }();
  return records;
}

class Table : public TcxDataController {
  TROVANA_CLASS(Table, TcxDataController)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    for (int item = 0; item < kItemCount; ++item) {
      FItems[item] = New<TComponent>(nullptr);
      AddItem(GetItem(item));
      ChangeValueTypeClass(item, item < kInteger ? ValueTypeOf<TcxStringValueType>()
                                 : item < kFloat ? ValueTypeOf<TcxIntegerValueType>()
                                                 : ValueTypeOf<TcxFloatValueType>());
    }
  }

  void Fill() {
    UpdateLock lock(*this);
    SetRecordCount(kRecordCount);
    int index = 0;
    for (const Record& record : Records()) {
      int item = 0;
      for (const std::wstring& text : record.Texts) SetValue(index, item++, text);
      for (int number : record.Integers) SetValue(index, item++, number);
      for (double number : record.Floats) SetValue(index, item++, number);
      ++index;
    }
  }

  TObject* GetItem(int itemIndex) const override { return FItems[itemIndex].get(); }

 private:
  std::array<Owned<TComponent>, kItemCount> FItems;
};

TROVANA_DEFINE_CLASS(Table)

Owned<Table> FilledTable() {
  Owned<Table> table = New<Table>(nullptr);
  table->Fill();
  return table;
}

bench::Work SortingBy(Table& table, int item) {
  return {[&table, item] { table.SetItemSortOrder(item, soAscending); },
          [&table] { table.ClearSorting(false); }};
}

template <typename KeyOf>
std::vector<int> SortedIndexes(KeyOf keyOf) {
  const std::vector<Record>& records = Records();
  std::vector<int> indexes(kRecordCount);
  std::iota(indexes.begin(), indexes.end(), 0);
  std::stable_sort(indexes.begin(), indexes.end(),
                   [&](int a, int b) { return keyOf(records[a]) < keyOf(records[b]); });
  return indexes;
}

double BestSeconds(const bench::Work& work) {
  double best = std::numeric_limits<double>::max();
  for (int round = 0; round < 3; ++round) {
    work.Prepare();
    const auto start = std::chrono::steady_clock::now();
    work.Run();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    best = std::min(best, taken.count());
  }
  return best;
}

// First, because walking a heap that the others have churned takes minutes.
TROVANA_BENCHMARK(Memory) {
  bench::KeepResult(Records());
  const size_t before = bench::HeapBytesInUse();
  const Owned<Table> table = FilledTable();
  bench::Report("data.memory", static_cast<double>(bench::HeapBytesInUse() - before) / kRecordCount,
                400);
}

TROVANA_BENCHMARK(Fill) {
  const std::vector<Record>& records = Records();
  Owned<Table> table;
  std::vector<Record> copy;
  bench::Compare("data.fill", 3, {[&] { table->Fill(); }, [&] { table = New<Table>(nullptr); }},
                 {[&] { copy = records; }, [&] { copy = std::vector<Record>(); }});
}

TROVANA_BENCHMARK(Sort) {
  const Owned<Table> table = FilledTable();
  bench::Compare("data.sort-integer", 2, SortingBy(*table, kInteger), {[] {
                   bench::KeepResult(SortedIndexes([](const Record& r) { return r.Integers[0]; }));
                 }});
  bench::Compare(
      "data.sort-text", 2, SortingBy(*table, kText), {[] {
        bench::KeepResult(SortedIndexes([](const Record& r) -> const auto& { return r.Texts[0]; }));
      }});
}

TROVANA_BENCHMARK(Filter) {
  const Owned<Table> table = FilledTable();
  TcxDataFilterCriteria& filter = table->GetFilter();
  filter.AddCondition(nullptr, table->GetItem(kText), okLike, L"%ab%", L"%ab%");
  const auto find = [&records = Records()] {
    std::vector<int> found;
    for (int i = 0; i < kRecordCount; ++i) {
      if (records[i].Texts[0].find(L"ab") != std::wstring::npos) found.push_back(i);
    }
    bench::KeepResult(found);
  };
  bench::Compare("data.filter", 5,
                 {[&] { filter.SetActive(true); }, [&] { filter.SetActive(false); }}, {find});
}

TROVANA_BENCHMARK(Group) {
  const Owned<Table> table = FilledTable();
  TcxDataGroupSummaryItems& items = table->GetSummary().GetDefaultGroupSummaryItems();
  items.AddFor(table->GetItem(kAmount), spGroup, L"", skSum);
  items.AddFor(table->GetItem(kAmount), spGroup, L"", skCount);
  const auto sortAndSum = [&records = Records()] {
    struct Group {
      int Value;
      int Count = 0;
      int64_t Sum = 0;
    };
    std::vector<Group> groups;
    for (int index : SortedIndexes([](const Record& r) { return r.Integers[1]; })) {
      const auto& integers = records[index].Integers;
      if (groups.empty() || groups.back().Value != integers[1]) groups.push_back({integers[1]});
      ++groups.back().Count;
      groups.back().Sum += integers[2];
    }
    bench::KeepResult(groups);
  };
  bench::Compare("data.group", 3,
                 {[&] { table->GetGroups().ChangeItemGroupIndex(kGroup, 0); },
                  [&] { table->GetGroups().ClearGrouping(); }},
                 {sortAndSum});
}

TROVANA_BENCHMARK(SortOrdered) {
  const Owned<Table> table = FilledTable();
  const double random = BestSeconds(SortingBy(*table, kInteger));
  double worst = 0;
  for (int step : {1, -1, 0}) {
    {
      UpdateLock lock(*table);
      for (int i = 0; i < kRecordCount; ++i) table->SetValue(i, kOrdered, i * step);
    }
    worst = std::max(worst, BestSeconds(SortingBy(*table, kOrdered)));
  }
  bench::Report("data.sort-ordered", worst / random, 1.5);
}

}  // namespace
}  // namespace trovana::ui
