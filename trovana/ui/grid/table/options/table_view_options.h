// The options of the table view, in place of the shared ones of the views with records.
#pragma once

#include "trovana/ui/grid/records/options/date_time_handling.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/records/options/table_options.h"
#include "trovana/ui/grid/table/table_types.h"

namespace trovana::ui {

// How the table view answers the mouse and keys: also hints on cut-off header captions, copying the
// preview, and expanding a master row by a double click.
class TcxGridTableOptionsBehavior : public TcxCustomGridTableOptionsBehavior {
  TROVANA_CLASS(TcxGridTableOptionsBehavior, TcxCustomGridTableOptionsBehavior)

 public:
  bool GetColumnHeaderHints() const { return FColumnHeaderHints; }
  void SetColumnHeaderHints(bool value) { ChangeValue(FColumnHeaderHints, value, gcsProperty); }
  bool GetCopyPreviewToClipboard() const { return FCopyPreviewToClipboard; }
  void SetCopyPreviewToClipboard(bool value) {
    ChangeValue(FCopyPreviewToClipboard, value, gcsProperty);
  }
  bool GetExpandMasterRowOnDblClick() const { return FExpandMasterRowOnDblClick; }
  void SetExpandMasterRowOnDblClick(bool value) {
    ChangeValue(FExpandMasterRowOnDblClick, value, gcsProperty);
  }

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FColumnHeaderHints = true;
  bool FCopyPreviewToClipboard = true;
  bool FExpandMasterRowOnDblClick = true;
};

// What the user may do to the columns and rows: sizing them, grouping by sorting, and hiding a
// column that is grouped.
class TcxGridTableOptionsCustomize : public TcxCustomGridTableOptionsCustomize {
  TROVANA_CLASS(TcxGridTableOptionsCustomize, TcxCustomGridTableOptionsCustomize)

 public:
  bool GetColumnHidingOnGrouping() const { return FColumnHidingOnGrouping; }
  void SetColumnHidingOnGrouping(bool value) {
    ChangeValue(FColumnHidingOnGrouping, value, gcsProperty);
  }
  bool GetColumnHorzSizing() const { return FColumnHorzSizing; }
  void SetColumnHorzSizing(bool value) { ChangeValue(FColumnHorzSizing, value, gcsLayout); }
  bool GetDataRowSizing() const { return FDataRowSizing; }
  void SetDataRowSizing(bool value) { ChangeValue(FDataRowSizing, value, gcsProperty); }
  // Switching it ungroups the view and clears its sorting first.
  bool GetGroupBySorting() const { return FGroupBySorting; }
  void SetGroupBySorting(bool value);
  bool GetGroupRowSizing() const { return FGroupRowSizing; }
  void SetGroupRowSizing(bool value) { ChangeValue(FGroupRowSizing, value, gcsProperty); }

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FColumnHidingOnGrouping = true;
  bool FColumnHorzSizing = true;
  bool FDataRowSizing = false;
  bool FGroupBySorting = false;
  bool FGroupRowSizing = false;
};

// What the user may do to the table view's records.
class TcxGridTableOptionsData : public TcxCustomGridTableOptionsData {
  TROVANA_CLASS(TcxGridTableOptionsData, TcxCustomGridTableOptionsData)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// What can be selected. With CellMultiSelect ranges of cells are selected across rows and columns;
// it keeps CellSelect and MultiSelect on and InvertSelect off while it is set.
class TcxGridTableOptionsSelection : public TcxCustomGridTableOptionsSelection {
  TROVANA_CLASS(TcxGridTableOptionsSelection, TcxCustomGridTableOptionsSelection)

 public:
  bool GetCellMultiSelect() const { return FCellMultiSelect; }
  void SetCellMultiSelect(bool value);

  // TcxCustomGridTableOptionsSelection
  void SetCellSelect(bool value) override;
  void SetInvertSelect(bool value) override;
  void SetMultiSelect(bool value) override;

  void Assign(const TPersistent* source) override;

 protected:
  // TcxCustomGridTableOptionsSelection
  bool IsInvertSelectStored() const override;
  bool IsMultiSelectStored() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
  bool IsCellSelectStored() const;

  bool FCellMultiSelect = false;
};

// What the table view shows: header, footer, group-by box, indicator, grid lines, the heights of
// rows and header, and how groups and their summaries look.
class TcxGridTableOptionsView : public TcxCustomGridTableOptionsView {
  TROVANA_CLASS(TcxGridTableOptionsView, TcxCustomGridTableOptionsView)

 public:
  static constexpr int kDefaultIndicatorWidth = 12;

  bool GetColumnAutoWidth() const { return FColumnAutoWidth; }
  void SetColumnAutoWidth(bool value) { ChangeValue(FColumnAutoWidth, value, gcsSize); }
  // 0 lets the fonts and cells decide; a smaller positive height becomes the natural one.
  int GetDataRowHeight() const { return FDataRowHeight; }
  void SetDataRowHeight(int value);
  // Also false in a level that shows no tabs for empty details.
  bool GetExpandButtonsForEmptyDetails() const;
  void SetExpandButtonsForEmptyDetails(bool value) {
    ChangeValue(FExpandButtonsForEmptyDetails, value, gcsLayout);
  }
  bool GetFooter() const { return FFooter; }
  void SetFooter(bool value) { ChangeValue(FFooter, value, gcsSize); }
  bool GetFooterAutoHeight() const { return FFooterAutoHeight; }
  void SetFooterAutoHeight(bool value) { ChangeValue(FFooterAutoHeight, value, gcsSize); }
  bool GetFooterMultiSummaries() const { return FFooterMultiSummaries; }
  void SetFooterMultiSummaries(bool value) { ChangeValue(FFooterMultiSummaries, value, gcsSize); }
  TColor GetGridLineColor() const { return FGridLineColor; }
  void SetGridLineColor(TColor value) { ChangeValue(FGridLineColor, value, gcsLayout); }
  TcxGridLines GetGridLines() const { return FGridLines; }
  void SetGridLines(TcxGridLines value) { ChangeValue(FGridLines, value, gcsSize); }
  bool GetGroupByBox() const { return FGroupByBox; }
  void SetGroupByBox(bool value) { ChangeValue(FGroupByBox, value, gcsSize); }
  bool GetGroupFooterMultiSummaries() const { return FGroupFooterMultiSummaries; }
  void SetGroupFooterMultiSummaries(bool value) {
    ChangeValue(FGroupFooterMultiSummaries, value, gcsSize);
  }
  TcxGridGroupFootersMode GetGroupFooters() const { return FGroupFooters; }
  void SetGroupFooters(TcxGridGroupFootersMode value) {
    ChangeValue(FGroupFooters, value, gcsSize);
  }
  int GetGroupRowHeight() const { return FGroupRowHeight; }
  void SetGroupRowHeight(int value);
  TcxGridGroupRowStyle GetGroupRowStyle() const { return FGroupRowStyle; }
  void SetGroupRowStyle(TcxGridGroupRowStyle value) { ChangeValue(FGroupRowStyle, value, gcsSize); }
  // The stored layout; GetEffectiveGroupSummaryLayout is the one in force.
  TcxGridGroupSummaryLayout GetGroupSummaryLayout() const { return FGroupSummaryLayout; }
  void SetGroupSummaryLayout(TcxGridGroupSummaryLayout value) {
    ChangeValue(FGroupSummaryLayout, value, gcsSize);
  }
  bool GetHeader() const { return FHeader; }
  void SetHeader(bool value) { ChangeValue(FHeader, value, gcsSize); }
  int GetHeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(int value) { ChangeValue(FHeaderHeight, std::max(value, 0), gcsSize); }
  bool GetIndicator() const { return FIndicator; }
  void SetIndicator(bool value) { ChangeValue(FIndicator, value, gcsSize); }
  int GetIndicatorWidth() const { return FIndicatorWidth; }
  void SetIndicatorWidth(int value) { ChangeValue(FIndicatorWidth, std::max(value, 0), gcsSize); }
  TColor GetRowSeparatorColor() const { return FRowSeparatorColor; }
  void SetRowSeparatorColor(TColor value) { ChangeValue(FRowSeparatorColor, value, gcsLayout); }
  int GetRowSeparatorWidth() const { return FRowSeparatorWidth; }
  void SetRowSeparatorWidth(int value) {
    ChangeValue(FRowSeparatorWidth, std::max(value, 0), gcsSize);
  }

  // What is in force, where the view info has a say.
  TColor GetEffectiveGridLineColor() const;
  TColor GetEffectiveRowSeparatorColor() const;
  TcxGridGroupSummaryLayout GetEffectiveGroupSummaryLayout() const;
  bool IsFooterMultiSummaries() const;
  bool IsGroupFooterMultiSummaries() const;

  // The height rules: negative becomes 0, and a positive height is at least the natural one.
  virtual void CheckDataRowHeight(int& value) const;
  virtual void CheckGroupRowHeight(int& value) const;

  // TPersistent
  void DefineProperties(TFiler& filer) override;
  void Assign(const TPersistent* source) override;

 protected:
  // TcxCustomGridTableOptionsView
  void HeaderAutoHeightChanged() override { Changed(gcsLayout); }

 private:
  static void Publish(PropertyTable<Self>& table);
  bool IsExpandButtonsForEmptyDetailsStored() const { return !FExpandButtonsForEmptyDetails; }

  bool FColumnAutoWidth = false;
  int FDataRowHeight = 0;
  bool FExpandButtonsForEmptyDetails = true;
  bool FFooter = false;
  bool FFooterAutoHeight = false;
  bool FFooterMultiSummaries = false;
  TColor FGridLineColor = clDefault;
  TcxGridLines FGridLines = glBoth;
  bool FGroupByBox = true;
  bool FGroupFooterMultiSummaries = false;
  TcxGridGroupFootersMode FGroupFooters = gfInvisible;
  int FGroupRowHeight = 0;
  TcxGridGroupRowStyle FGroupRowStyle = grsStandard;
  TcxGridGroupSummaryLayout FGroupSummaryLayout = gslStandard;
  bool FHeader = true;
  int FHeaderHeight = 0;
  bool FIndicator = false;
  int FIndicatorWidth = kDefaultIndicatorWidth;
  TColor FRowSeparatorColor = clDefault;
  int FRowSeparatorWidth = 0;
};

// The table view's date handling and filtering, which publish what their bases offer.
class TcxGridTableDateTimeHandling : public TcxCustomGridTableDateTimeHandling {
  TROVANA_CLASS(TcxGridTableDateTimeHandling, TcxCustomGridTableDateTimeHandling)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// The table view's filtering options, which also read the column popup's settings under the names
// that old forms give them.
class TcxGridTableFiltering : public TcxCustomGridTableFiltering {
  TROVANA_CLASS(TcxGridTableFiltering, TcxCustomGridTableFiltering)

 public:
  // TPersistent
  void DefineProperties(TFiler& filer) override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
