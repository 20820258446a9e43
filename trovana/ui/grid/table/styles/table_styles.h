// The styles of the table view and of its columns, its background bitmaps and its style sheet.
//
// A column's header is resolved as: the column's event, the column's Header style, the view's
// event, the view's Header style, the look's default; footers and group summaries the same way.
#pragma once

#include "trovana/ui/foundation/styles/styles.h"
#include "trovana/ui/grid/records/items/item_options.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/table/table_types.h"

namespace trovana::ui {

class TcxDataSummaryItems;

// What the lookup of a footer cell's style is told.
class TcxGridRowFooterCellPos : public TObject {
  TROVANA_CLASS(TcxGridRowFooterCellPos, TObject)

 public:
  virtual void Create(TcxGridColumn* column, int footerGroupLevel, TcxCustomGridRecord* row,
                      TcxDataSummaryItem* summaryItem);

  TcxGridColumn* Column = nullptr;
  // -1 for the view's footer.
  int FooterGroupLevel = -1;
  TcxCustomGridRecord* Row = nullptr;
  TcxDataSummaryItem* SummaryItem = nullptr;
};

// What the lookup of a group summary's style is told.
class TcxGridGroupSummaryInfo : public TObject {
  TROVANA_CLASS(TcxGridGroupSummaryInfo, TObject)

 public:
  virtual void Create(TcxGridGroupRow* row, TcxDataSummaryItem* summaryItem);

  TcxGridGroupRow* Row = nullptr;
  TcxDataSummaryItem* SummaryItem = nullptr;
};

// The styles of the table view: those of the records, and those of its special rows, footers,
// groups, group-by box, header, indicator and preview.
class TcxGridTableViewStyles : public TcxCustomGridTableViewStyles {
  TROVANA_CLASS(TcxGridTableViewStyles, TcxCustomGridTableViewStyles)

 public:
  static constexpr int kFilterRowInfoText = 8;
  static constexpr int kFooter = 9;
  static constexpr int kGroup = 10;
  static constexpr int kGroupByBox = 11;
  static constexpr int kGroupFooterSortedSummary = 12;
  static constexpr int kGroupSortedSummary = 13;
  static constexpr int kGroupSummary = 14;
  static constexpr int kHeader = 15;
  static constexpr int kNewItemRowInfoText = 16;
  static constexpr int kIndicator = 17;
  static constexpr int kPreview = 18;

  TcxGridTableView* GetTableGridView() const;

  TcxStyle* GetStyle(int index) const { return GetValue(index); }
  void SetStyle(int index, TcxStyle* style) { SetValue(index, style); }

  // The record may be null, the column too where none is known.
  virtual TcxPaintParams GetFooterCellParams(TcxCustomGridRecord* row, TcxGridColumn* column,
                                             TcxDataSummaryItem* summaryItem, int footerGroupLevel);
  virtual TcxPaintParams GetFooterParams(TcxCustomGridRecord* row, TcxGridColumn* column,
                                         TcxDataSummaryItem* summaryItem, int footerGroupLevel);
  virtual TcxPaintParams GetGroupParams(TcxCustomGridRecord* record, int level);
  virtual TcxPaintParams GetGroupSummaryParams(TcxCustomGridRecord* record, TObject* summaryItem);
  virtual TcxPaintParams GetGroupSummaryCellParams(TcxCustomGridRecord* record,
                                                   TcxDataSummaryItems* summaryItems);
  virtual TcxPaintParams GetGroupSummaryStyleParams(TcxCustomGridRecord* record,
                                                    TcxDataSummaryItem* summaryItem);
  virtual TcxPaintParams GetHeaderParams(TcxGridColumn* column);
  virtual TcxPaintParams GetPreviewParams(TcxCustomGridRecord* record,
                                          TcxCustomGridTableItem* item);

  // TcxCustomGridTableViewStyles
  TcxPaintParams GetCellParams(TcxCustomGridRecord* record, TObject* item) override;
  TcxPaintParams GetRecordContentParams(TcxCustomGridRecord* record,
                                        TcxCustomGridTableItem* item) override;
  TcxPaintParams GetRowContentParams(TcxCustomGridRecord* record, int level) override;

  void Assign(const TPersistent* source) override;

  WatchedEvent<TcxGridGetCellStyleEvent> OnGetFooterStyle{this};
  WatchedEvent<TcxGridGetFooterStyleExEvent> OnGetFooterStyleEx{this};
  WatchedEvent<TcxGridGetFooterSummaryStyleEvent> OnGetFooterSummaryStyle{this};
  WatchedEvent<TcxGridGetGroupStyleEvent> OnGetGroupStyle{this};
  WatchedEvent<TcxGridGetGroupSummaryStyleEvent> OnGetGroupSummaryStyle{this};
  WatchedEvent<TcxGridGetHeaderStyleEvent> OnGetHeaderStyle{this};
  WatchedEvent<TcxGridGetCellStyleEvent> OnGetPreviewStyle{this};

 protected:
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  // Set while the sorted group summary's style is looked up, so that its defaults come from the
  // plain group summary chain.
  bool FProcessingGroupSortedSummary = false;
};

// The styles of one column: its cells, its footer cells, its group summaries and its header.
class TcxGridColumnStyles : public TcxCustomGridTableItemStyles {
  TROVANA_CLASS(TcxGridColumnStyles, TcxCustomGridTableItemStyles)

 public:
  static constexpr int kFooter = 1;
  static constexpr int kGroupSummary = 2;
  static constexpr int kHeader = 3;

  TcxGridColumn* GetColumn() const;
  TcxGridTableView* GetTableGridView() const;

  TcxStyle* GetStyle(int index) const { return GetValue(index); }
  void SetStyle(int index, TcxStyle* style) { SetValue(index, style); }

  virtual TcxPaintParams GetFooterParams(TcxCustomGridRecord* row, int footerGroupLevel,
                                         TcxDataSummaryItem* summaryItem);
  virtual TcxPaintParams GetGroupSummaryParams(TcxCustomGridRecord* record,
                                               TcxDataSummaryItem* summaryItem);
  virtual TcxPaintParams GetHeaderParams();

  void Assign(const TPersistent* source) override;

  WatchedEvent<TcxGridGetCellStyleEvent> OnGetFooterStyle{this};
  WatchedEvent<TcxGridGetFooterStyleExEvent> OnGetFooterStyleEx{this};
  WatchedEvent<TcxGridGetFooterSummaryStyleEvent> OnGetFooterSummaryStyle{this};
  WatchedEvent<TcxGridGetGroupSummaryStyleEvent> OnGetGroupSummaryStyle{this};
  WatchedEvent<TcxGridGetHeaderStyleEvent> OnGetHeaderStyle{this};

 protected:
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// The bitmaps behind the parts of the table view. A bitmap set here wins over its style's.
class TcxGridTableBackgroundBitmaps : public TcxCustomGridTableBackgroundBitmaps {
  TROVANA_CLASS(TcxGridTableBackgroundBitmaps, TcxCustomGridTableBackgroundBitmaps)

 public:
  static constexpr int kFooter = 3;
  static constexpr int kHeader = 4;
  static constexpr int kGroup = 5;
  static constexpr int kGroupByBox = 6;
  static constexpr int kIndicator = 7;
  static constexpr int kPreview = 8;

  TBitmap* GetBitmapValue(int index) const { return GetValue(index); }
  void SetBitmapValue(int index, const TBitmap* value) { SetValue(index, value); }

  void Assign(const TPersistent* source) override;

 protected:
  int GetBitmapStyleIndex(int index) const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// A set of table view styles that several views can share.
class TcxGridTableViewStyleSheet : public TcxCustomStyleSheet {
  TROVANA_CLASS(TcxGridTableViewStyleSheet, TcxCustomStyleSheet)

 public:
  ClassRef<TcxCustomStyles> GetStylesClass() const override;
  TcxGridTableViewStyles* GetTableStyles() const;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
