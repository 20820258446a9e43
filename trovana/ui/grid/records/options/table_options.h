// The options that all views with records and items share. A descendant exposes what is only
// offered.
#pragma once

#include <algorithm>
#include <string>

#include "trovana/ui/grid/records/record_types.h"
#include "trovana/ui/grid/view/options.h"

namespace trovana::ui {

TROVANA_ENUM(TcxGridDragFocusing, dfNone, dfDragOver, dfDragDrop);
TROVANA_ENUM(TcxGridQuickCustomizationReordering, qcrDefault, qcrEnabled, qcrDisabled);
TROVANA_ENUM(TcxGridShowEditButtons, gsebNever, gsebForFocusedRecord, gsebAlways);
TROVANA_ENUM(TcxGridShowItemFilterButtons, sfbAlways, sfbWhenSelected);

// How a view answers keys, mouse and dragging. BestFitMaxRecordCount, FocusCellOnCycle and
// PullFocusing are only offered.
class TcxCustomGridTableOptionsBehavior : public TcxCustomGridOptionsBehavior {
  TROVANA_CLASS(TcxCustomGridTableOptionsBehavior, TcxCustomGridOptionsBehavior)

 public:
  bool GetAlwaysShowEditor() const { return FAlwaysShowEditor; }
  void SetAlwaysShowEditor(bool value) { ChangeValue(FAlwaysShowEditor, value, gcsProperty); }
  int GetBestFitMaxRecordCount() const { return FBestFitMaxRecordCount; }
  void SetBestFitMaxRecordCount(int value) {
    ChangeValue(FBestFitMaxRecordCount, std::max(value, 0), gcsProperty);
  }
  bool GetCellHints() const { return FCellHints; }
  void SetCellHints(bool value) { ChangeValue(FCellHints, value, gcsProperty); }
  bool GetCopyCaptionsToClipboard() const { return FCopyCaptionsToClipboard; }
  void SetCopyCaptionsToClipboard(bool value) {
    ChangeValue(FCopyCaptionsToClipboard, value, gcsProperty);
  }
  bool GetDragDropText() const { return FDragDropText; }
  void SetDragDropText(bool value) { ChangeValue(FDragDropText, value, gcsProperty); }
  TcxGridDragFocusing GetDragFocusing() const { return FDragFocusing; }
  void SetDragFocusing(TcxGridDragFocusing value) {
    ChangeValue(FDragFocusing, value, gcsProperty);
  }
  bool GetDragHighlighting() const { return FDragHighlighting; }
  void SetDragHighlighting(bool value) { ChangeValue(FDragHighlighting, value, gcsProperty); }
  bool GetDragOpening() const { return FDragOpening; }
  void SetDragOpening(bool value) { ChangeValue(FDragOpening, value, gcsProperty); }
  bool GetDragScrolling() const { return FDragScrolling; }
  void SetDragScrolling(bool value) { ChangeValue(FDragScrolling, value, gcsProperty); }
  bool GetFocusCellOnCycle() const { return FFocusCellOnCycle; }
  void SetFocusCellOnCycle(bool value) { ChangeValue(FFocusCellOnCycle, value, gcsProperty); }
  bool GetFocusCellOnTab() const { return FFocusCellOnTab; }
  void SetFocusCellOnTab(bool value);
  bool GetFocusFirstCellOnNewRecord() const { return FFocusFirstCellOnNewRecord; }
  void SetFocusFirstCellOnNewRecord(bool value) {
    ChangeValue(FFocusFirstCellOnNewRecord, value, gcsProperty);
  }
  bool GetGoToNextCellOnEnter() const { return FGoToNextCellOnEnter; }
  void SetGoToNextCellOnEnter(bool value) { ChangeValue(FGoToNextCellOnEnter, value, gcsProperty); }
  bool GetImmediateEditor() const { return FImmediateEditor; }
  void SetImmediateEditor(bool value) { ChangeValue(FImmediateEditor, value, gcsProperty); }
  bool GetIncSearch() const { return FIncSearch; }
  void SetIncSearch(bool value);
  TcxCustomGridTableItem* GetIncSearchItem() const { return FIncSearchItem; }
  void SetIncSearchItem(TcxCustomGridTableItem* value);
  bool GetNavigatorHints() const { return FNavigatorHints; }
  void SetNavigatorHints(bool value) { ChangeValue(FNavigatorHints, value, gcsProperty); }
  bool GetPullFocusing() const { return FPullFocusing; }
  void SetPullFocusing(bool value) { ChangeValue(FPullFocusing, value, gcsProperty); }

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FAlwaysShowEditor = false;
  int FBestFitMaxRecordCount = 0;
  bool FCellHints = false;
  bool FCopyCaptionsToClipboard = true;
  bool FDragDropText = false;
  TcxGridDragFocusing FDragFocusing = dfNone;
  bool FDragHighlighting = true;
  bool FDragOpening = true;
  bool FDragScrolling = true;
  bool FFocusCellOnCycle = false;
  bool FFocusCellOnTab = false;
  bool FFocusFirstCellOnNewRecord = false;
  bool FGoToNextCellOnEnter = false;
  bool FImmediateEditor = true;
  bool FIncSearch = false;
  Link<TcxCustomGridTableItem> FIncSearchItem;
  bool FNavigatorHints = false;
  bool FPullFocusing = false;
};

// What the user may do to the items. The properties are only offered.
class TcxCustomGridTableOptionsCustomize : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridTableOptionsCustomize, TcxCustomGridOptions)

 public:
  bool GetColumnFiltering() const { return FColumnFiltering; }
  void SetColumnFiltering(bool value) { ChangeValue(FColumnFiltering, value, gcsSize); }
  bool GetColumnGrouping() const { return FColumnGrouping; }
  void SetColumnGrouping(bool value) { ChangeValue(FColumnGrouping, value, gcsProperty); }
  bool GetColumnHiding() const { return FColumnHiding; }
  void SetColumnHiding(bool value) { ChangeValue(FColumnHiding, value, gcsProperty); }
  bool GetColumnMoving() const { return FColumnMoving; }
  void SetColumnMoving(bool value) { ChangeValue(FColumnMoving, value, gcsProperty); }
  bool GetColumnSorting() const { return FColumnSorting; }
  void SetColumnSorting(bool value) { ChangeValue(FColumnSorting, value, gcsProperty); }
  bool GetColumnsQuickCustomization() const { return FColumnsQuickCustomization; }
  void SetColumnsQuickCustomization(bool value) {
    ChangeValue(FColumnsQuickCustomization, value, gcsSize);
  }
  int GetColumnsQuickCustomizationMaxDropDownCount() const {
    return FColumnsQuickCustomizationMaxDropDownCount;
  }
  void SetColumnsQuickCustomizationMaxDropDownCount(int value) {
    ChangeValue(FColumnsQuickCustomizationMaxDropDownCount, std::max(value, 0), gcsProperty);
  }
  TcxGridQuickCustomizationReordering GetColumnsQuickCustomizationReordering() const {
    return FColumnsQuickCustomizationReordering;
  }
  void SetColumnsQuickCustomizationReordering(TcxGridQuickCustomizationReordering value) {
    ChangeValue(FColumnsQuickCustomizationReordering, value, gcsProperty);
  }

  virtual bool CanReorderInQuickCustomization() const;

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FColumnFiltering = true;
  bool FColumnGrouping = true;
  bool FColumnHiding = false;
  bool FColumnMoving = true;
  bool FColumnSorting = true;
  bool FColumnsQuickCustomization = false;
  int FColumnsQuickCustomizationMaxDropDownCount = 0;
  TcxGridQuickCustomizationReordering FColumnsQuickCustomizationReordering = qcrDefault;
};

// What the user may do to the records.
class TcxCustomGridTableOptionsData : public TcxCustomGridOptionsData {
  TROVANA_CLASS(TcxCustomGridTableOptionsData, TcxCustomGridOptionsData)

 public:
  bool GetAppending() const { return FAppending; }
  void SetAppending(bool value) { ChangeValue(FAppending, value, gcsProperty); }
  bool GetCancelOnExit() const { return FCancelOnExit; }
  void SetCancelOnExit(bool value) { ChangeValue(FCancelOnExit, value, gcsProperty); }
  bool GetDeleting() const { return FDeleting; }
  void SetDeleting(bool value);
  bool GetDeletingConfirmation() const { return FDeletingConfirmation; }
  void SetDeletingConfirmation(bool value) {
    ChangeValue(FDeletingConfirmation, value, gcsProperty);
  }
  bool GetEditing() const { return FEditing; }
  void SetEditing(bool value);
  bool GetInserting() const { return FInserting; }
  void SetInserting(bool value);

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void RefreshNavigatorsAndChange(TcxGridChangeScope scope);

  bool FAppending = false;
  bool FCancelOnExit = true;
  bool FDeleting = true;
  bool FDeletingConfirmation = true;
  bool FEditing = true;
  bool FInserting = true;
};

// What can be selected, and how that is shown.
class TcxCustomGridTableOptionsSelection : public TcxCustomGridOptionsSelection {
  TROVANA_CLASS(TcxCustomGridTableOptionsSelection, TcxCustomGridOptionsSelection)

 public:
  bool GetCellSelect() const { return FCellSelect; }
  virtual void SetCellSelect(bool value);
  bool GetHideFocusRectOnExit() const { return FHideFocusRectOnExit; }
  void SetHideFocusRectOnExit(bool value) { ChangeValue(FHideFocusRectOnExit, value, gcsLayout); }
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool value) { ChangeValue(FHideSelection, value, gcsLayout); }
  bool GetInvertSelect() const { return FInvertSelect; }
  virtual void SetInvertSelect(bool value);
  bool GetUnselectFocusedRecordOnExit() const { return FUnselectFocusedRecordOnExit; }
  void SetUnselectFocusedRecordOnExit(bool value) {
    ChangeValue(FUnselectFocusedRecordOnExit, value, gcsProperty);
  }
  // Kept by the data controller.
  bool GetMultiSelect() const;
  virtual void SetMultiSelect(bool value);

  void Assign(const TPersistent* source) override;

 protected:
  virtual bool IsInvertSelectStored() const { return !FInvertSelect; }
  virtual bool IsMultiSelectStored() const { return GetMultiSelect(); }

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FCellSelect = true;
  bool FHideFocusRectOnExit = true;
  bool FHideSelection = false;
  bool FInvertSelect = true;
  bool FUnselectFocusedRecordOnExit = true;
};

// What a view shows. CellAutoHeight, CellTextMaxLineCount, HeaderAutoHeight, HeaderEndEllipsis and
// ShowColumnFilterButtons are only offered.
class TcxCustomGridTableOptionsView : public TcxCustomGridOptionsView {
  TROVANA_CLASS(TcxCustomGridTableOptionsView, TcxCustomGridOptionsView)

 public:
  static constexpr int kDefaultNavigatorOffset = 50;

  bool GetCellAutoHeight() const { return FCellAutoHeight; }
  void SetCellAutoHeight(bool value) { ChangeValue(FCellAutoHeight, value, gcsSize); }
  bool GetCellEndEllipsis() const { return FCellEndEllipsis; }
  void SetCellEndEllipsis(bool value) { ChangeValue(FCellEndEllipsis, value, gcsLayout); }
  int GetCellTextMaxLineCount() const { return FCellTextMaxLineCount; }
  void SetCellTextMaxLineCount(int value) {
    ChangeValue(FCellTextMaxLineCount, std::max(value, 0), gcsSize);
  }
  bool GetFocusRect() const { return FFocusRect; }
  void SetFocusRect(bool value) { ChangeValue(FFocusRect, value, gcsLayout); }
  bool GetHeaderAutoHeight() const { return FHeaderAutoHeight; }
  void SetHeaderAutoHeight(bool value);
  bool GetHeaderEndEllipsis() const { return FHeaderEndEllipsis; }
  void SetHeaderEndEllipsis(bool value) { ChangeValue(FHeaderEndEllipsis, value, gcsLayout); }
  bool GetNavigator() const { return FNavigator; }
  void SetNavigator(bool value) { ChangeValue(FNavigator, value, gcsSize); }
  int GetNavigatorOffset() const { return FNavigatorOffset; }
  void SetNavigatorOffset(int value) { ChangeValue(FNavigatorOffset, std::max(value, 0), gcsSize); }
  const std::wstring& GetNoDataToDisplayInfoText() const { return FNoDataToDisplayInfoText; }
  void SetNoDataToDisplayInfoText(const std::wstring& value) {
    ChangeValue(FNoDataToDisplayInfoText, value, gcsLayout);
  }
  TcxGridShowEditButtons GetShowEditButtons() const { return FShowEditButtons; }
  void SetShowEditButtons(TcxGridShowEditButtons value) {
    ChangeValue(FShowEditButtons, value, gcsSize);
  }
  TcxGridShowItemFilterButtons GetShowColumnFilterButtons() const {
    return FShowColumnFilterButtons;
  }
  void SetShowColumnFilterButtons(TcxGridShowItemFilterButtons value) {
    ChangeValue(FShowColumnFilterButtons, value, gcsSize);
  }

  // The text to show: the translation, while the property has its default.
  std::wstring GetNoDataToDisplayText() const;

  void Assign(const TPersistent* source) override;

 protected:
  virtual void HeaderAutoHeightChanged() { Changed(gcsSize); }

 private:
  static void Publish(PropertyTable<Self>& table);
  static std::wstring GetDefaultInfoText();
  bool IsInfoTextStored() const { return FNoDataToDisplayInfoText != GetDefaultInfoText(); }

  bool FCellAutoHeight = false;
  bool FCellEndEllipsis = false;
  int FCellTextMaxLineCount = 0;
  bool FFocusRect = true;
  bool FHeaderAutoHeight = false;
  bool FHeaderEndEllipsis = false;
  bool FNavigator = false;
  int FNavigatorOffset = kDefaultNavigatorOffset;
  std::wstring FNoDataToDisplayInfoText = GetDefaultInfoText();
  TcxGridShowEditButtons FShowEditButtons = gsebNever;
  TcxGridShowItemFilterButtons FShowColumnFilterButtons = sfbWhenSelected;
};

}  // namespace trovana::ui
