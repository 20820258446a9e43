#pragma once

#include <memory>
#include <vector>

#include "trovana/platform/core/io/stream.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/grid/records/record_types.h"

namespace trovana::ui {

class TcxCustomEditDefaultValuesProvider;
class TcxGridItemDataBinding;

// What a view with records asks of its data controller. Where the answer is false or -1, the view's
// controller does the scrolling itself.
class IcxGridItemServices {
 public:
  virtual ClassRef<TcxGridItemDataBinding> GetItemDataBindingClass() const = 0;
  virtual ClassRef<TcxCustomEditDefaultValuesProvider> GetDefaultValuesProviderClass() const = 0;
  virtual bool IsFocusOnFirstRecord() = 0;
  virtual bool IsFocusOnLastRecord() = 0;

  virtual void GridModeBufferCountChanged() {}
  virtual bool ScrollRecords(bool forward) { return false; }
  virtual bool ScrollPage(bool forward) { return false; }
  virtual int GetScrollBarPos() const { return -1; }
  virtual int GetScrollBarRecordCount() const { return -1; }
  virtual bool SetScrollBarPos(int position) { return false; }

 protected:
  ~IcxGridItemServices() = default;
};

// The data controller of a view that keeps its own records. Its items are the view's, and it stores
// the records in the form as "Data".
class TcxGridDataController : public TcxDataController, public IcxGridItemServices {
  TROVANA_CLASS(TcxGridDataController, TcxDataController)

 public:
  TcxCustomGridTableView* GetGridView() const;
  // Copies the records of a controller that has the same value types.
  void AssignData(const TcxCustomDataController& source);

  // IcxGridItemServices
  ClassRef<TcxGridItemDataBinding> GetItemDataBindingClass() const override;
  ClassRef<TcxCustomEditDefaultValuesProvider> GetDefaultValuesProviderClass() const override;
  bool IsFocusOnFirstRecord() override;
  bool IsFocusOnLastRecord() override;

  // TcxCustomDataController
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;
  void BeginCompleteUpdate() override;
  void EndCompleteUpdate() override;
  TObject* GetItem(int itemIndex) const override;
  int GetItemID(const TObject* item) const override;
  bool FocusItem(int itemIndex) override;
  bool GetItemSortByDisplayText(int itemIndex, bool byDefault) const override;
  TcxDataEditValueSource GetItemValueSource(int itemIndex) const override;
  void UpdateEditorValue() override;
  std::wstring GetDisplayText(int recordIndex, int itemIndex) const override;
  int CompareByField(int recordIndex1, int recordIndex2, const TcxCustomDataField& field,
                     TcxDataComparePurpose purpose) override;
  void BeginComparisonPass(const TcxSortingFieldList& fields) override;
  void EndComparisonPass() noexcept override;
  Variant GetFilterDataValue(int recordIndex, const TcxCustomDataField& field) const override;
  std::wstring GetFilterDisplayText(int recordIndex, int itemIndex) const override;
  std::wstring GetItemFilterCaption(const TObject* item) const override;
  TcxCustomDataController* GetDetailDataControllerByLinkObject(TObject* linkObject) const override;

 protected:
  ClassRef<TcxSortingBySummaryEngine> GetSortingBySummaryEngineClass() const override;
  ClassRef<TcxDataSummaryGroupItemLink> GetSummaryGroupItemLinkClass() const override;
  ClassRef<TcxDataSummaryItem> GetSummaryItemClass() const override;
  bool CanSelectRow(int rowIndex) override;
  bool IsOwnerDestroying() const override;
  void DoValueTypeClassChanged(int itemIndex) override;
  void FilterChanged() override;
  Owned<TObject> CreateDetailLinkObject(TcxCustomDataRelation* relation,
                                        int masterRecordIndex) override;
  int GetDefaultActiveRelationIndex() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool HasData(const TPersistent* ancestor) const;
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;
  bool ComparesDateRanges(const TcxCustomDataField& field, TcxGridDataOperation operation) const;

  // Whether a field of the comparison pass under way compares by date ranges, as the view data
  // answered when the pass began.
  struct DateRangeComparison {
    const TcxCustomDataField* Field;
    bool WhenSorting;
    bool WhenGrouping;
  };

  // The records that a form held; they wait for Loaded, when all items exist.
  std::unique_ptr<TMemoryStream> FLoadedData;
  std::vector<DateRangeComparison> FPassDateRanges;
};

}  // namespace trovana::ui
