// The styles and background bitmaps of a view with records.
#pragma once

#include "trovana/ui/grid/records/record_types.h"
#include "trovana/ui/grid/view/options.h"
#include "trovana/ui/grid/view/styles.h"
#include "trovana/ui/grid/view/watched_event.h"

namespace trovana::ui {

class TcxGridTableCellViewInfo;

// What the lookup of a cell's style is told: its record and its item.
class TcxGridCellPos : public TObject {
  TROVANA_CLASS(TcxGridCellPos, TObject)

 public:
  virtual void Create(TcxCustomGridRecord* record, TObject* item) {
    GridRecord = record;
    Item = item;
  }

  TcxCustomGridRecord* GridRecord = nullptr;
  TObject* Item = nullptr;
};

// The same for a data cell, whose record decides between the even and the odd content.
class TcxGridDataCellPos : public TcxGridCellPos {
  TROVANA_CLASS(TcxGridDataCellPos, TcxGridCellPos)
};

// The styles of a view's records, its filter box, the selection and the incremental search. The
// properties and the event are only offered.
class TcxCustomGridTableViewStyles : public TcxCustomGridViewStyles {
  TROVANA_CLASS(TcxCustomGridTableViewStyles, TcxCustomGridViewStyles)

 public:
  static constexpr int kContent = 1;
  static constexpr int kContentEven = 2;
  static constexpr int kContentOdd = 3;
  static constexpr int kFilterBox = 4;
  static constexpr int kInactive = 5;
  static constexpr int kIncSearch = 6;
  static constexpr int kSelection = 7;

  static void Publish(PropertyTable<Self>& table);

  TcxCustomGridTableView* GetTableView() const;

  TcxStyle* GetContent() const { return GetValue(kContent); }
  void SetContent(TcxStyle* style) { SetValue(kContent, style); }
  TcxStyle* GetContentEven() const { return GetValue(kContentEven); }
  void SetContentEven(TcxStyle* style) { SetValue(kContentEven, style); }
  TcxStyle* GetContentOdd() const { return GetValue(kContentOdd); }
  void SetContentOdd(TcxStyle* style) { SetValue(kContentOdd, style); }
  TcxStyle* GetFilterBox() const { return GetValue(kFilterBox); }
  void SetFilterBox(TcxStyle* style) { SetValue(kFilterBox, style); }
  TcxStyle* GetInactive() const { return GetValue(kInactive); }
  void SetInactive(TcxStyle* style) { SetValue(kInactive, style); }
  TcxStyle* GetIncSearch() const { return GetValue(kIncSearch); }
  void SetIncSearch(TcxStyle* style) { SetValue(kIncSearch, style); }
  TcxStyle* GetSelection() const { return GetValue(kSelection); }
  void SetSelection(TcxStyle* style) { SetValue(kSelection, style); }

  // The record and the item may be null. The item is a table item unless a descendant says more.
  virtual TcxPaintParams GetSelectionParams(TcxCustomGridRecord* record, TObject* item);
  virtual TcxPaintParams GetCellParams(TcxCustomGridRecord* record, TObject* item);
  virtual TcxPaintParams GetRecordContentParams(TcxCustomGridRecord* record,
                                                TcxCustomGridTableItem* item);
  virtual TcxPaintParams GetItemContentParams(TcxCustomGridRecord* record,
                                              TcxCustomGridTableItem* item);
  // A special row, such as the new item row, is never painted as selected.
  virtual TcxPaintParams GetDataCellParams(TcxCustomGridRecord* record,
                                           TcxCustomGridTableItem* item, bool specialRow,
                                           TcxGridTableCellViewInfo* cell, bool cellLevel);
  virtual TcxPaintParams GetRowContentParams(TcxCustomGridRecord* record, int level);

  void HandlerChanged();
  void Assign(const TPersistent* source) override;

  WatchedEvent<TcxGridGetCellStyleEvent> OnGetContentStyle{this};

 protected:
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;

 private:
  // The record that the lookup data name.
  static TcxCustomGridRecord* RecordOf(TObject* data);
  TcxPaintParams LookUpWithPosition(int index, TcxCustomGridRecord* record, TObject* item,
                                    const TcxStyle* eventStyle = nullptr);
};

// The bitmaps behind the records and the filter box. The properties are only offered.
class TcxCustomGridTableBackgroundBitmaps : public TcxCustomGridBackgroundBitmaps {
  TROVANA_CLASS(TcxCustomGridTableBackgroundBitmaps, TcxCustomGridBackgroundBitmaps)

 public:
  static constexpr int kContent = 1;
  static constexpr int kFilterBox = 2;

  static void Publish(PropertyTable<Self>& table);

  TBitmap* GetContent() const { return GetValue(kContent); }
  void SetContent(const TBitmap* value) { SetValue(kContent, value); }
  TBitmap* GetFilterBox() const { return GetValue(kFilterBox); }
  void SetFilterBox(const TBitmap* value) { SetValue(kFilterBox, value); }

  void Assign(const TPersistent* source) override;

 protected:
  int GetBitmapStyleIndex(int index) const override;
};

}  // namespace trovana::ui
