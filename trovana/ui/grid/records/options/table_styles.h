// The styles and background bitmaps of the views that show records.
#pragma once

#include "trovana/ui/grid/records/record_types.h"
#include "trovana/ui/grid/view/options.h"
#include "trovana/ui/grid/view/styles.h"
#include "trovana/ui/grid/view/watched_event.h"

namespace trovana::ui {

class TcxGridTableCellViewInfo;

// A cell, as the data of one style lookup.
class TcxGridCellPos : public TObject {
  TROVANA_CLASS(TcxGridCellPos, TObject)

 public:
  virtual void Create(TcxCustomGridRecord* record, TObject* item);

  TcxCustomGridRecord* GridRecord = nullptr;
  // An item, or what else a view shows in a cell.
  TObject* Item = nullptr;
};

// A data cell, as the data of one style lookup.
class TcxGridDataCellPos : public TcxGridCellPos {
  TROVANA_CLASS(TcxGridDataCellPos, TcxGridCellPos)
};

// The styles of a view that shows records. Each part asks them for the colours, font and bitmap to
// paint with: the style of an event handler first, then the one assigned, then the defaults of the
// look and feel.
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

  void Assign(const TPersistent* source) override;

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

  // Lookups. The record and the item may be null.
  // Selection while the record is active, Inactive otherwise; never with a bitmap.
  virtual TcxPaintParams GetSelectionParams(TcxCustomGridRecord* record, TObject* item);
  // The item is a table item here; a descendant knows other things that cells show.
  virtual TcxPaintParams GetCellParams(TcxCustomGridRecord* record, TObject* item);
  virtual TcxPaintParams GetRecordContentParams(TcxCustomGridRecord* record,
                                                TcxCustomGridTableItem* item);
  virtual TcxPaintParams GetItemContentParams(TcxCustomGridRecord* record,
                                              TcxCustomGridTableItem* item);
  // A special row is never painted as selected. At cell level the cell says whether it is
  // selected, otherwise the view.
  virtual TcxPaintParams GetDataCellParams(TcxCustomGridRecord* record,
                                           TcxCustomGridTableItem* item, bool isSpecialRow,
                                           TcxGridTableCellViewInfo* cell, bool cellLevel);
  virtual TcxPaintParams GetRowContentParams(TcxCustomGridRecord* record, int level);

  void HandlerChanged();

  WatchedEvent<TcxGridGetCellStyleEvent> OnGetContentStyle{this};

 protected:
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;

 private:
  TcxCustomGridTableView* GetTableView() const;
};

// The bitmaps behind the content and the filter box of a view that shows records.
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
