// The column of the table view, with its options and its summaries.
#pragma once

#include "trovana/ui/data/summary/summary_types.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/table/table_types.h"

namespace trovana {
class TBitmap;
}

namespace trovana::ui {

class TcxDataSummaryItems;
class TcxGridColumnStyles;
class TcxGridFooterCellViewInfo;
class TcxGridGroupSummaryCellViewInfo;
class TcxGridTableController;

// What a column adds to the options of an item: merging equal neighbouring cells, taking part in
// group footers, and being sized by dragging. It also publishes what the item options offer.
class TcxGridColumnOptions : public TcxCustomGridTableItemOptions {
  TROVANA_CLASS(TcxGridColumnOptions, TcxCustomGridTableItemOptions)

 public:
  bool GetCellMerging() const { return FCellMerging; }
  void SetCellMerging(bool value) { ChangeValue(FCellMerging, value, gcsLayout); }
  bool GetGroupFooters() const { return FGroupFooters; }
  void SetGroupFooters(bool value) { ChangeValue(FGroupFooters, value, gcsSize); }
  bool GetHorzSizing() const { return FHorzSizing; }
  void SetHorzSizing(bool value) { ChangeValue(FHorzSizing, value, gcsLayout); }

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FCellMerging = false;
  bool FGroupFooters = true;
  bool FHorzSizing = true;
};

// The summaries of one column. It keeps nothing itself: every value lives in the data controller's
// summary items for the column, which are made, changed and removed as the values are set.
class TcxGridColumnSummary : public TcxCustomGridTableItemCustomOptions {
  TROVANA_CLASS(TcxGridColumnSummary, TcxCustomGridTableItemCustomOptions)

 public:
  // The summaries, by the index of the table below: 0 footer, 1 group footer, 2 group row.
  static constexpr int kFooter = 0;
  static constexpr int kGroupFooter = 1;
  static constexpr int kGroup = 2;

  TcxSummaryKind GetKind(int index) const;
  void SetKind(int index, TcxSummaryKind value);
  std::wstring GetFormat(int index) const;
  void SetFormat(int index, const std::wstring& value);

  TcxSummaryKind GetFooterKind() const { return GetKind(kFooter); }
  void SetFooterKind(TcxSummaryKind value) { SetKind(kFooter, value); }
  std::wstring GetFooterFormat() const { return GetFormat(kFooter); }
  void SetFooterFormat(const std::wstring& value) { SetFormat(kFooter, value); }
  TcxSummaryKind GetGroupFooterKind() const { return GetKind(kGroupFooter); }
  void SetGroupFooterKind(TcxSummaryKind value) { SetKind(kGroupFooter, value); }
  std::wstring GetGroupFooterFormat() const { return GetFormat(kGroupFooter); }
  void SetGroupFooterFormat(const std::wstring& value) { SetFormat(kGroupFooter, value); }
  TcxSummaryKind GetGroupKind() const { return GetKind(kGroup); }
  void SetGroupKind(TcxSummaryKind value) { SetKind(kGroup, value); }
  std::wstring GetGroupFormat() const { return GetFormat(kGroup); }
  void SetGroupFormat(const std::wstring& value) { SetFormat(kGroup, value); }
  // Whether the groups are ordered by this column's group footer or group row summary.
  bool GetSortByGroupFooterSummary() const;
  void SetSortByGroupFooterSummary(bool value);
  bool GetSortByGroupSummary() const;
  void SetSortByGroupSummary(bool value);

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);
  // Null while the column is in no view.
  TcxDataSummaryItems* GetSummaryItems(int index) const;
  static TcxSummaryPosition PositionOf(int index);
  int GetItemIndex() const;
};

// One column of the table view. Besides the item's settings it has the alignment of its footer and
// group summaries, a header glyph, its summaries, cell merging, its part in the selection of cell
// ranges, and the events of its header and footer cells.
//
// The preview column, the one that the view's Preview shows, is never visible as a column.
class TcxGridColumn : public TcxCustomGridTableItem {
  TROVANA_CLASS(TcxGridColumn, TcxCustomGridTableItem)

 public:
  TcxGridTableView* GetGridView() const;
  TcxGridTableController* GetController() const;

  // The setters of objects copy.
  TcxGridColumnOptions* GetOptions() const {
    return static_cast<TcxGridColumnOptions*>(Inherited::GetOptions());
  }
  void SetOptions(const TcxGridColumnOptions* value) { Inherited::SetOptions(value); }
  TcxGridColumnStyles* GetStyles() const;
  void SetStyles(const TcxGridColumnStyles* value);
  TcxGridColumnSummary* GetSummary() const { return FSummary.get(); }
  void SetSummary(const TcxGridColumnSummary* value) { FSummary->Assign(value); }

  // Until they are set, both follow the alignment of the column's editor.
  TAlignment GetFooterAlignmentHorz() const;
  void SetFooterAlignmentHorz(TAlignment value);
  TAlignment GetGroupSummaryAlignment() const;
  void SetGroupSummaryAlignment(TAlignment value);

  TBitmap* GetHeaderGlyph() const { return FHeaderGlyph.get(); }
  void SetHeaderGlyph(const TBitmap* value);
  TAlignment GetHeaderGlyphAlignmentHorz() const { return FHeaderGlyphAlignmentHorz; }
  void SetHeaderGlyphAlignmentHorz(TAlignment value);
  TcxAlignmentVert GetHeaderGlyphAlignmentVert() const { return FHeaderGlyphAlignmentVert; }
  void SetHeaderGlyphAlignmentVert(TcxAlignmentVert value);

  // Whether the column is among the controller's selected columns; the controller keeps the list.
  bool GetSelected() const { return FSelected; }
  void SetSelected(bool value);

  bool IsPreview() const;
  void SetIsPreview(bool value);

  // Groups by the column at that grouping position, or ungroups it for -1. A column that the
  // grouping hid shows again when asked.
  void GroupBy(int groupIndex, bool showAfterUngrouping = true);

  // Whether the cells of two neighbouring rows merge; the two events have the last word.
  bool AreCellMergingValuesEqual(TcxGridDataRow* row1, TcxCustomEditProperties* properties1,
                                 const Variant& value1, TcxGridDataRow* row2,
                                 TcxCustomEditProperties* properties2, const Variant& value2);
  virtual bool CanCellMerging() const;
  virtual bool CanShowGroupFooters() const;
  virtual bool HideOnGrouping() const;
  // With column auto width, the widths that the header has worked out become the columns' own.
  virtual void ApplyAutoWidths();

  // Where the column stands, for the borders of its cells.
  virtual bool IsBottom() const { return true; }
  virtual bool IsLeft() const { return IsFirstVisible(); }
  virtual bool IsMostBottom() const { return IsBottom(); }
  virtual bool IsMostLeft() const { return IsLeft(); }
  virtual bool IsMostRight() const { return IsRight(); }
  virtual bool IsRight() const { return IsLastVisible(); }
  virtual bool IsTop() const { return true; }

  // Raising the events. Each custom draw answers `done`.
  bool HasCustomDrawFooterCell() const { return static_cast<bool>(OnCustomDrawFooterCell); }
  bool HasCustomDrawGroupSummaryCell() const {
    return static_cast<bool>(OnCustomDrawGroupSummaryCell);
  }
  bool HasCustomDrawHeader() const { return static_cast<bool>(OnCustomDrawHeader); }
  virtual bool DoCustomDrawFooterCell(TcxCanvas& canvas, TcxGridFooterCellViewInfo* viewInfo);
  virtual bool DoCustomDrawGroupSummaryCell(TcxCanvas& canvas,
                                            TcxGridGroupSummaryCellViewInfo* viewInfo);
  virtual bool DoCustomDrawHeader(TcxCanvas& canvas, TcxGridColumnHeaderViewInfo* viewInfo);
  virtual void DoHeaderClick();

  // TcxCustomGridTableItem
  bool GetVisible() const override;
  bool GetVisibleForCustomization() const override;
  bool HasFixedWidth() const override;
  bool CanChangeWidth() const override;
  void ForceWidth(int width) override;
  bool IsWidthForced() const override;
  void NotifySizeChanged(bool fireEvents) override;
  bool CanFocus(TcxCustomGridRecord* record) const override;
  void MakeFocused() override;
  bool CanStartEditing() const override;
  // In the filter row these are the row's filter values.
  Variant GetEditValue() override;
  void SetEditValue(const Variant& value) override;

  // IcxStoredObject
  bool GetStoredProperties(std::vector<std::wstring>& names) override;
  void GetStoredPropertyValue(std::wstring_view name, Variant& value) override;
  void SetStoredPropertyValue(std::wstring_view name, const Variant& value) override;

  // TPersistent
  void Assign(const TPersistent* source) override;

  WatchedEvent<TcxGridColumnCompareRowValuesEvent> OnCompareRowValuesForCellMerging{this};
  WatchedEvent<TcxGridColumnCompareValuesEvent> OnCompareValuesForCellMerging{this};
  WatchedEvent<TcxGridColumnCustomDrawHeaderEvent> OnCustomDrawFooterCell{this};
  WatchedEvent<TcxGridGroupSummaryCellCustomDrawEvent> OnCustomDrawGroupSummaryCell{this};
  WatchedEvent<TcxGridColumnCustomDrawHeaderEvent> OnCustomDrawHeader{this};
  WatchedEvent<TNotifyEvent> OnHeaderClick{this};

 protected:
  void Destroy() override;

  virtual ClassRef<TcxGridColumnSummary> GetSummaryClass() const;

  // TcxCustomGridTableItem
  void CreateSubClasses() override;
  void DestroySubClasses() override;
  ClassRef<TcxCustomGridTableItemOptions> GetOptionsClass() const override;
  ClassRef<TcxCustomGridTableItemStyles> GetStylesClass() const override;
  int CalculateBestFitWidth() override;
  bool IsVisibleStored() const override;
  bool IsVisibleForCustomizationStored() const override;

 private:
  friend class TcxGridTableController;

  static void Publish(PropertyTable<Self>& table);
  TAlignment GetEditorAlignment() const;
  bool IsFooterAlignmentHorzStored() const;
  bool IsGroupSummaryAlignmentStored() const;
  bool IsHeaderGlyphStored() const;
  bool IsFilterRowFocused() const;
  // Whether the filter row writes like conditions while this column's editor is in it.
  bool UsesFilterRowWildcard() const;

  TAlignment FFooterAlignmentHorz = taLeftJustify;
  bool FIsFooterAlignmentHorzAssigned = false;
  TAlignment FGroupSummaryAlignment = taLeftJustify;
  bool FIsGroupSummaryAlignmentAssigned = false;
  Owned<TBitmap> FHeaderGlyph;
  TAlignment FHeaderGlyphAlignmentHorz = taLeftJustify;
  TcxAlignmentVert FHeaderGlyphAlignmentVert = vaCenter;
  bool FSelected = false;
  Owned<TcxGridColumnSummary> FSummary;
};

}  // namespace trovana::ui
