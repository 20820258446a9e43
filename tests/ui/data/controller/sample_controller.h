#pragma once

#include <string>
#include <vector>

#include "tests/platform/core/values/variant_printer.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {

// The columns of SampleController::AddSampleColumns.
enum SampleColumn { kName, kShelf, kSize };

// A controller that is its own view: its items are components whose tags are their ids, and the
// link objects of its details are further controllers.
class SampleController : public TcxDataController {
  TROVANA_CLASS(SampleController, TcxDataController)

 public:
  static void Publish(PropertyTable<Self>& table);

  void AddColumn(std::wstring_view name, TcxValueTypeClass valueType);
  void AddSampleColumns();
  void RemoveColumn(int itemIndex);
  void MoveColumn(int from, int to);
  void AddRecords(const std::vector<std::vector<Variant>>& records);
  void Filter(int itemIndex, TcxFilterOperatorKind kind, const Variant& operand);

  // As in "-1 ant *bee +2": a data row is its first item's text, a group row its value after "-"
  // when expanded or "+" when not, and "*" marks a selected row under multi-selection.
  std::string Rows() const;
  std::string FocusedRow() const;

  TObject* GetItem(int itemIndex) const override { return FItems.at(itemIndex).get(); }
  int GetItemID(const TObject* item) const override;
  bool GetItemSortByDisplayText(int itemIndex, bool) const override {
    return itemIndex == ItemSortedByText;
  }
  std::wstring GetItemFilterCaption(const TObject* item) const override {
    return GetItemName(item);
  }
  TcxCustomDataController* GetDetailDataControllerByLinkObject(TObject* linkObject) const override {
    return As<SampleController>(linkObject);
  }
  void UpdateEditorValue() override { OnEditorValueWanted(); }

  int ItemSortedByText = -1;
  ClassRef<TcxSortingBySummaryEngine> SortingEngine;
  Event<void()> OnEditorValueWanted;

 protected:
  Owned<TObject> CreateDetailLinkObject(TcxCustomDataRelation* relation,
                                        int masterRecordIndex) override;
  ClassRef<TcxSortingBySummaryEngine> GetSortingBySummaryEngineClass() const override {
    return SortingEngine;
  }

 private:
  std::string RowText(int rowIndex) const;

  std::vector<Owned<TComponent>> FItems;
  int FNextId = 0;
};

// The message of the controller error that `work` raises; empty when it raises none.
template <typename Work>
std::string ControllerErrorOf(Work work) {
  try {
    work();
  } catch (const EcxInvalidDataControllerOperation& error) {
    return error.what();
  }
  return {};
}

// Five records on three shelves:
//   record  0      1    2     3    4
//   name    dog    ant  eel   bee  cat
//   shelf   2      1    3     1    2
//   size    40     10   50    20   30
class ControllerTest : public testing::Test {
 protected:
  ControllerTest();

  // Logs every change record from now on.
  void LogDeliveries();
  void Log(const std::string& entry);
  // Answers the entries, joined by "; ", and forgets them.
  std::string TakeLog() { return std::exchange(FLog, {}); }

  std::string FLog;
  Owned<TComponent> Owner = New<TComponent>(nullptr);
  Owned<SampleController> Data = New<SampleController>(Owner.get());
  TcxDataControllerGroups& Groups = Data->GetGroups();
};

}  // namespace trovana::ui
