// The texts of the grid. Read them with cxGetLocalizedResString, so that they can be replaced.
#pragma once

#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana {
class Startup;
}

namespace trovana::ui {

inline constexpr wchar_t kGridProductKey[] = L"Trovana Grid";

void RegisterGridStrings(Startup& startup);

// Messages, captions and hints.
TROVANA_RESOURCE_STRING(scxGridRecursiveLevels, L"You cannot create recursive levels");
TROVANA_RESOURCE_STRING(scxGridDeletingConfirmationCaption, L"Confirm");
TROVANA_RESOURCE_STRING(scxGridDeletingFocusedConfirmationText, L"Delete record?");
TROVANA_RESOURCE_STRING(scxGridDeletingSelectedConfirmationText, L"Delete all selected records?");
TROVANA_RESOURCE_STRING(scxGridNoDataInfoText, L"<No data to display>");
TROVANA_RESOURCE_STRING(scxGridFilterRowInfoText, L"Click here to define a filter");
TROVANA_RESOURCE_STRING(scxGridNewItemRowInfoText, L"Click here to add a new row");
TROVANA_RESOURCE_STRING(scxGridFilterIsEmpty, L"<Filter is Empty>");
TROVANA_RESOURCE_STRING(scxGridCustomizationFormCaption, L"Customization");
TROVANA_RESOURCE_STRING(scxGridCustomizationFormColumnsPageCaption, L"Columns");
TROVANA_RESOURCE_STRING(scxGridGroupByBoxCaption,
                        L"Drag a column header here to group by that column");
TROVANA_RESOURCE_STRING(scxGridFilterApplyButtonCaption, L"Apply Filter");
TROVANA_RESOURCE_STRING(scxGridFilterCustomizeButtonCaption, L"Customize...");
TROVANA_RESOURCE_STRING(scxGridColumnsQuickCustomizationHint,
                        L"Click here to show/hide/move columns");
TROVANA_RESOURCE_STRING(scxGridCustomizationFormBandsPageCaption, L"Bands");
TROVANA_RESOURCE_STRING(scxGridBandsQuickCustomizationHint, L"Click here to show/hide/move bands");
TROVANA_RESOURCE_STRING(scxGridCustomizationFormRowsPageCaption, L"Rows");
TROVANA_RESOURCE_STRING(
    scxGridConverterIntermediaryMissing,
    L"Missing an intermediary component!\r\nPlease add a %s component to the form.");
TROVANA_RESOURCE_STRING(scxGridConverterNotExistGrid, L"cxGrid does not exist");
TROVANA_RESOURCE_STRING(scxGridConverterNotExistComponent, L"Component does not exist");
TROVANA_RESOURCE_STRING(scxImportErrorCaption, L"Import error");
TROVANA_RESOURCE_STRING(scxNotExistGridView, L"Grid view does not exist");
TROVANA_RESOURCE_STRING(scxNotExistGridLevel, L"Active grid level does not exist");
TROVANA_RESOURCE_STRING(scxCantCreateExportOutputFile, L"Can't create the export output file");
TROVANA_RESOURCE_STRING(cxSEditRepositoryExtLookupComboBoxItem,
                        L"ExtLookupComboBox|A lookup combo box that drops down a grid.");

// Date ranges, and the formats of month and year groups.
TROVANA_RESOURCE_STRING(scxGridYesterday, L"Yesterday");
TROVANA_RESOURCE_STRING(scxGridToday, L"Today");
TROVANA_RESOURCE_STRING(scxGridTomorrow, L"Tomorrow");
TROVANA_RESOURCE_STRING(scxGridLast30Days, L"Last 30 days");
TROVANA_RESOURCE_STRING(scxGridLast14Days, L"Last 14 days");
TROVANA_RESOURCE_STRING(scxGridLast7Days, L"Last 7 days");
TROVANA_RESOURCE_STRING(scxGridNext7Days, L"Next 7 days");
TROVANA_RESOURCE_STRING(scxGridNext14Days, L"Next 14 days");
TROVANA_RESOURCE_STRING(scxGridNext30Days, L"Next 30 days");
TROVANA_RESOURCE_STRING(scxGridLastTwoWeeks, L"Last two weeks");
TROVANA_RESOURCE_STRING(scxGridLastWeek, L"Last week");
TROVANA_RESOURCE_STRING(scxGridThisWeek, L"This week");
TROVANA_RESOURCE_STRING(scxGridNextWeek, L"Next week");
TROVANA_RESOURCE_STRING(scxGridNextTwoWeeks, L"Next two weeks");
TROVANA_RESOURCE_STRING(scxGridLastMonth, L"Last month");
TROVANA_RESOURCE_STRING(scxGridThisMonth, L"This month");
TROVANA_RESOURCE_STRING(scxGridNextMonth, L"Next month");
TROVANA_RESOURCE_STRING(scxGridLastYear, L"Last year");
TROVANA_RESOURCE_STRING(scxGridThisYear, L"This year");
TROVANA_RESOURCE_STRING(scxGridNextYear, L"Next year");
TROVANA_RESOURCE_STRING(scxGridPast, L"Past");
TROVANA_RESOURCE_STRING(scxGridFuture, L"Future");
TROVANA_RESOURCE_STRING(scxGridMonthFormat, L"mmmm yyyy");
TROVANA_RESOURCE_STRING(scxGridYearFormat, L"yyyy");

// Charts.
TROVANA_RESOURCE_STRING(scxGridChartCategoriesDisplayText, L"Data");
TROVANA_RESOURCE_STRING(scxGridChartValueHintFormat, L"%s for %s is %s");
TROVANA_RESOURCE_STRING(scxGridChartPercentValueTickMarkLabelFormat, L"0%");
TROVANA_RESOURCE_STRING(scxGridChartToolBoxDataLevels, L"Data Levels:");
TROVANA_RESOURCE_STRING(scxGridChartToolBoxDataLevelSelectValue, L"select value");
TROVANA_RESOURCE_STRING(scxGridChartToolBoxCustomizeButtonCaption, L"Customize Chart");
TROVANA_RESOURCE_STRING(scxGridChartNoneDiagramDisplayText, L"No diagram");
TROVANA_RESOURCE_STRING(scxGridChartColumnDiagramDisplayText, L"Column diagram");
TROVANA_RESOURCE_STRING(scxGridChartBarDiagramDisplayText, L"Bar diagram");
TROVANA_RESOURCE_STRING(scxGridChartLineDiagramDisplayText, L"Line diagram");
TROVANA_RESOURCE_STRING(scxGridChartAreaDiagramDisplayText, L"Area diagram");
TROVANA_RESOURCE_STRING(scxGridChartPieDiagramDisplayText, L"Pie diagram");
TROVANA_RESOURCE_STRING(scxGridChartCustomizationFormSeriesPageCaption, L"Series");
TROVANA_RESOURCE_STRING(scxGridChartCustomizationFormSortBySeries, L"Sort by:");
TROVANA_RESOURCE_STRING(scxGridChartCustomizationFormNoSortedSeries, L"<none series>");
TROVANA_RESOURCE_STRING(scxGridChartCustomizationFormDataGroupsPageCaption, L"Data Groups");
TROVANA_RESOURCE_STRING(scxGridChartCustomizationFormOptionsPageCaption, L"Options");
TROVANA_RESOURCE_STRING(scxGridChartLegend, L"Legend");
TROVANA_RESOURCE_STRING(scxGridChartLegendKeyBorder, L"Key Border");
TROVANA_RESOURCE_STRING(scxGridChartPosition, L"Position");
TROVANA_RESOURCE_STRING(scxGridChartPositionDefault, L"Default");
TROVANA_RESOURCE_STRING(scxGridChartPositionNone, L"None");
TROVANA_RESOURCE_STRING(scxGridChartPositionLeft, L"Left");
TROVANA_RESOURCE_STRING(scxGridChartPositionTop, L"Top");
TROVANA_RESOURCE_STRING(scxGridChartPositionRight, L"Right");
TROVANA_RESOURCE_STRING(scxGridChartPositionBottom, L"Bottom");
TROVANA_RESOURCE_STRING(scxGridChartAlignment, L"Alignment");
TROVANA_RESOURCE_STRING(scxGridChartAlignmentDefault, L"Default");
TROVANA_RESOURCE_STRING(scxGridChartAlignmentStart, L"Start");
TROVANA_RESOURCE_STRING(scxGridChartAlignmentCenter, L"Center");
TROVANA_RESOURCE_STRING(scxGridChartAlignmentEnd, L"End");
TROVANA_RESOURCE_STRING(scxGridChartOrientation, L"Orientation");
TROVANA_RESOURCE_STRING(scxGridChartOrientationDefault, L"Default");
TROVANA_RESOURCE_STRING(scxGridChartOrientationHorizontal, L"Horizontal");
TROVANA_RESOURCE_STRING(scxGridChartOrientationVertical, L"Vertical");
TROVANA_RESOURCE_STRING(scxGridChartBorder, L"Border");
TROVANA_RESOURCE_STRING(scxGridChartTitle, L"Title");
TROVANA_RESOURCE_STRING(scxGridChartToolBox, L"ToolBox");
TROVANA_RESOURCE_STRING(scxGridChartDiagramSelector, L"Diagram Selector");
TROVANA_RESOURCE_STRING(scxGridChartOther, L"Other");
TROVANA_RESOURCE_STRING(scxGridChartValueHints, L"Value Hints");

}  // namespace trovana::ui
