#include "trovana/ui/grid/table/styles/table_styles.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/summary/summary_items.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/grid/records/rows/group_row.h"
#include "trovana/ui/grid/table/table_view.h"

namespace trovana::ui {

namespace {

TcxGridColumn* ColumnOf(const TcxDataSummaryItem* summaryItem) {
  return summaryItem ? dynamic_cast<TcxGridColumn*>(summaryItem->GetItemLink()) : nullptr;
}

}  // namespace

// TcxGridRowFooterCellPos, TcxGridGroupSummaryInfo

TROVANA_DEFINE_CLASS(TcxGridRowFooterCellPos)

void TcxGridRowFooterCellPos::Create(TcxGridColumn* column, int footerGroupLevel,
                                     TcxCustomGridRecord* row, TcxDataSummaryItem* summaryItem) {
  Column = column;
  FooterGroupLevel = footerGroupLevel;
  Row = row;
  SummaryItem = summaryItem;
}

TROVANA_DEFINE_CLASS(TcxGridGroupSummaryInfo)

void TcxGridGroupSummaryInfo::Create(TcxGridGroupRow* row, TcxDataSummaryItem* summaryItem) {
  Row = row;
  SummaryItem = summaryItem;
}

// TcxGridTableViewStyles

TROVANA_DEFINE_CLASS(TcxGridTableViewStyles)

void TcxGridTableViewStyles::Publish(PropertyTable<Self>& table) {
  table.Expose(
      {"Content", "ContentEven", "ContentOdd", "FilterBox", "Inactive", "IncSearch", "Selection"});
  static constexpr std::pair<std::string_view, int> kStyles[] = {
      {"FilterRowInfoText", kFilterRowInfoText},
      {"Footer", kFooter},
      {"Group", kGroup},
      {"GroupByBox", kGroupByBox},
      {"GroupFooterSortedSummary", kGroupFooterSortedSummary},
      {"GroupSortedSummary", kGroupSortedSummary},
      {"GroupSummary", kGroupSummary},
      {"Header", kHeader},
      {"NewItemRowInfoText", kNewItemRowInfoText},
      {"Indicator", kIndicator},
      {"Preview", kPreview},
  };
  for (const auto& [name, index] : kStyles) {
    table.Add(name, &Self::GetStyle, &Self::SetStyle, index);
  }
  table.Add("StyleSheet", &Self::GetStyleSheet, &Self::SetStyleSheet);
  table.Expose("OnGetContentStyle");
  table.Add("OnGetFooterStyle", &Self::OnGetFooterStyle);
  table.Add("OnGetFooterStyleEx", &Self::OnGetFooterStyleEx);
  table.Add("OnGetFooterSummaryStyle", &Self::OnGetFooterSummaryStyle);
  table.Add("OnGetGroupStyle", &Self::OnGetGroupStyle);
  table.Add("OnGetGroupSummaryStyle", &Self::OnGetGroupSummaryStyle);
  table.Add("OnGetHeaderStyle", &Self::OnGetHeaderStyle);
  table.Add("OnGetPreviewStyle", &Self::OnGetPreviewStyle);
}

TcxGridTableView* TcxGridTableViewStyles::GetTableGridView() const {
  return dynamic_cast<TcxGridTableView*>(GetGridView());
}

TcxPaintParams TcxGridTableViewStyles::GetCellParams(TcxCustomGridRecord* record, TObject* item) {
  if (auto* summaryItem = dynamic_cast<TcxDataSummaryItem*>(item)) {
    return GetGroupSummaryParams(record, summaryItem);
  }
  if (dynamic_cast<TcxDataSummaryItems*>(item)) return GetGroupSummaryParams(record, nullptr);
  return Inherited::GetCellParams(record, item);
}

TcxPaintParams TcxGridTableViewStyles::GetRecordContentParams(TcxCustomGridRecord* record,
                                                              TcxCustomGridTableItem* item) {
  const auto* column = dynamic_cast<const TcxGridColumn*>(item);
  if (column && column->IsPreview()) return GetPreviewParams(record, item);
  return Inherited::GetRecordContentParams(record, item);
}

TcxPaintParams TcxGridTableViewStyles::GetRowContentParams(TcxCustomGridRecord* record, int level) {
  if (dynamic_cast<TcxGridGroupRow*>(record)) return GetGroupParams(record, -1);
  return Inherited::GetRowContentParams(record, level);
}

TcxPaintParams TcxGridTableViewStyles::GetFooterCellParams(TcxCustomGridRecord* row,
                                                           TcxGridColumn* column,
                                                           TcxDataSummaryItem* summaryItem,
                                                           int footerGroupLevel) {
  if (footerGroupLevel != -1 && summaryItem && summaryItem->GetSorted()) {
    const Owned<TcxGridRowFooterCellPos> position =
        New<TcxGridRowFooterCellPos>(column, footerGroupLevel, row, summaryItem);
    return GetViewParams(kGroupFooterSortedSummary, position.get());
  }
  if (column) return column->GetStyles()->GetFooterParams(row, footerGroupLevel, summaryItem);
  return GetFooterParams(row, column, summaryItem, footerGroupLevel);
}

TcxPaintParams TcxGridTableViewStyles::GetFooterParams(TcxCustomGridRecord* row,
                                                       TcxGridColumn* column,
                                                       TcxDataSummaryItem* summaryItem,
                                                       int footerGroupLevel) {
  TcxGridTableView* view = GetTableGridView();
  TcxStyle* style = nullptr;
  OnGetFooterStyle(view, row, column, style);
  OnGetFooterStyleEx(view, row, column, footerGroupLevel, style);
  if (summaryItem) OnGetFooterSummaryStyle(view, row, column, footerGroupLevel, summaryItem, style);
  TcxPaintParams params = GetViewParams(kFooter, nullptr, style);
  if (view)
    params.Bitmap = view->GetBackgroundBitmaps()->GetBitmap(TcxGridTableBackgroundBitmaps::kFooter);
  return params;
}

TcxPaintParams TcxGridTableViewStyles::GetGroupParams(TcxCustomGridRecord* record, int level) {
  TcxStyle* style = nullptr;
  if (OnGetGroupStyle) {
    if (record) level = record->GetLevel();
    OnGetGroupStyle(GetTableGridView(), record, level, style);
  }
  return GetViewParams(kGroup, record, style);
}

TcxPaintParams TcxGridTableViewStyles::GetGroupSummaryParams(TcxCustomGridRecord* record,
                                                             TObject* summaryItem) {
  auto* row = dynamic_cast<TcxGridGroupRow*>(record);
  auto* item = dynamic_cast<TcxDataSummaryItem*>(summaryItem);
  if (!FProcessingGroupSortedSummary && item && row && row->GetGroupSummaryItems() &&
      row->GetGroupSummaryItems()->GetSortingSummaryItem() == item) {
    const ScopedValue<bool> processing(FProcessingGroupSortedSummary, true);
    const Owned<TcxGridGroupSummaryInfo> info = New<TcxGridGroupSummaryInfo>(row, item);
    return GetViewParams(kGroupSortedSummary, info.get());
  }
  if (TcxGridColumn* column = ColumnOf(item)) {
    return column->GetStyles()->GetGroupSummaryParams(record, item);
  }
  return GetGroupSummaryStyleParams(record, item);
}

TcxPaintParams TcxGridTableViewStyles::GetGroupSummaryCellParams(
    TcxCustomGridRecord* record, TcxDataSummaryItems* summaryItems) {
  TcxGridTableView* view = GetTableGridView();
  if (!view || !view->DrawCellSelected(record, nullptr)) {
    return GetGroupSummaryParams(record, summaryItems);
  }
  TObject* items = summaryItems;
  if (!items) {
    if (auto* row = dynamic_cast<TcxGridGroupRow*>(record)) items = row->GetGroupSummaryItems();
  }
  return GetSelectionParams(record, items);
}

TcxPaintParams TcxGridTableViewStyles::GetGroupSummaryStyleParams(TcxCustomGridRecord* record,
                                                                  TcxDataSummaryItem* summaryItem) {
  TcxStyle* style = nullptr;
  if (auto* row = dynamic_cast<TcxGridGroupRow*>(record)) {
    OnGetGroupSummaryStyle(GetTableGridView(), row, ColumnOf(summaryItem), summaryItem, style);
  }
  return GetViewParams(kGroupSummary, record, style);
}

TcxPaintParams TcxGridTableViewStyles::GetHeaderParams(TcxGridColumn* column) {
  TcxStyle* style = nullptr;
  OnGetHeaderStyle(GetTableGridView(), column, style);
  return GetViewParams(kHeader, nullptr, style);
}

TcxPaintParams TcxGridTableViewStyles::GetPreviewParams(TcxCustomGridRecord* record,
                                                        TcxCustomGridTableItem* item) {
  TcxStyle* style = nullptr;
  OnGetPreviewStyle(GetTableGridView(), record, item, style);
  return GetViewParams(kPreview, record, style);
}

TcxPaintParams TcxGridTableViewStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxPaintParams params = Inherited::GetDefaultViewParams(index, data);
  if (index < kFilterRowInfoText || index > kPreview) return params;
  const TcxCustomLookAndFeelPainter& painter = LookAndFeelPainter();
  TcxCustomGridRecord* record = dynamic_cast<TcxCustomGridRecord*>(data);
  const auto colours = [&params](TColor color, TColor textColor) {
    params.Color = color;
    params.TextColor = textColor;
  };
  switch (index) {
    case kFilterRowInfoText:
    case kNewItemRowInfoText:
      params = GetRecordContentParams(record, nullptr);
      params.TextColor = clGrayText;
      break;
    case kFooter:
      colours(painter.DefaultFooterColor(), painter.DefaultFooterTextColor());
      break;
    case kGroup: {
      params = GetRecordContentParams(record, nullptr);
      const TcxGridTableView* view = GetTableGridView();
      if (!view || view->GetOptionsView()->GetGroupRowStyle() == grsStandard) {
        colours(painter.DefaultGroupColor(), painter.DefaultGroupTextColor());
      } else if (record) {
        colours(clWindow, Office11SchemeGroupRowTextColor());
      } else {
        params.Color = Office11SchemeGroupRowColor();
      }
      break;
    }
    case kGroupByBox:
      colours(painter.DefaultGroupByBoxColor(), painter.DefaultGroupByBoxTextColor());
      break;
    case kGroupFooterSortedSummary:
      if (auto* position = dynamic_cast<TcxGridRowFooterCellPos*>(data)) {
        params = position->Column
                     ? position->Column->GetStyles()->GetFooterParams(
                           position->Row, position->FooterGroupLevel, position->SummaryItem)
                     : GetFooterParams(position->Row, nullptr, position->SummaryItem,
                                       position->FooterGroupLevel);
      } else {
        params = GetFooterParams(nullptr, nullptr, nullptr, -1);
      }
      break;
    case kGroupSortedSummary:
      if (auto* info = dynamic_cast<TcxGridGroupSummaryInfo*>(data)) {
        params = GetGroupSummaryParams(info->Row, info->SummaryItem);
      } else {
        params = GetGroupSummaryParams(nullptr, nullptr);
      }
      break;
    case kGroupSummary:
      params = GetRowContentParams(record, 0);
      break;
    case kHeader:
    case kIndicator:
      colours(painter.DefaultHeaderColor(), painter.DefaultHeaderTextColor());
      break;
    case kPreview: {
      const TcxGridTableView* view = GetTableGridView();
      params = Inherited::GetRecordContentParams(record,
                                                 view ? view->GetPreview()->GetColumn() : nullptr);
      params.TextColor = painter.DefaultPreviewTextColor();
      break;
    }
    default:
      break;
  }
  return params;
}

void TcxGridTableViewStyles::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return;
  for (int index = kFilterRowInfoText; index <= kHeader; ++index) {
    SetValue(index, other->GetValue(index));
  }
  for (int index : {kIndicator, kNewItemRowInfoText, kPreview}) {
    SetValue(index, other->GetValue(index));
  }
  OnGetFooterStyle = other->OnGetFooterStyle;
  OnGetFooterStyleEx = other->OnGetFooterStyleEx;
  OnGetFooterSummaryStyle = other->OnGetFooterSummaryStyle;
  OnGetGroupStyle = other->OnGetGroupStyle;
  OnGetGroupSummaryStyle = other->OnGetGroupSummaryStyle;
  OnGetHeaderStyle = other->OnGetHeaderStyle;
  OnGetPreviewStyle = other->OnGetPreviewStyle;
}

// TcxGridColumnStyles

TROVANA_DEFINE_CLASS(TcxGridColumnStyles)

void TcxGridColumnStyles::Publish(PropertyTable<Self>& table) {
  table.Add("Footer", &Self::GetStyle, &Self::SetStyle, kFooter);
  table.Add("GroupSummary", &Self::GetStyle, &Self::SetStyle, kGroupSummary);
  table.Add("Header", &Self::GetStyle, &Self::SetStyle, kHeader);
  table.Add("OnGetFooterStyle", &Self::OnGetFooterStyle);
  table.Add("OnGetFooterStyleEx", &Self::OnGetFooterStyleEx);
  table.Add("OnGetFooterSummaryStyle", &Self::OnGetFooterSummaryStyle);
  table.Add("OnGetGroupSummaryStyle", &Self::OnGetGroupSummaryStyle);
  table.Add("OnGetHeaderStyle", &Self::OnGetHeaderStyle);
}

TcxGridColumn* TcxGridColumnStyles::GetColumn() const {
  return static_cast<TcxGridColumn*>(GetItem());
}

TcxGridTableView* TcxGridColumnStyles::GetTableGridView() const {
  return GetColumn()->GetGridView();
}

namespace {

TcxGridTableViewStyles* ViewStylesOf(const TcxGridColumnStyles& styles) {
  TcxGridTableView* view = styles.GetTableGridView();
  return view ? view->GetStyles() : nullptr;
}

}  // namespace

TcxPaintParams TcxGridColumnStyles::GetFooterParams(TcxCustomGridRecord* row, int footerGroupLevel,
                                                    TcxDataSummaryItem* summaryItem) {
  TcxGridTableView* view = GetTableGridView();
  TcxGridColumn* column = GetColumn();
  TcxStyle* style = nullptr;
  OnGetFooterStyle(view, row, column, style);
  OnGetFooterStyleEx(view, row, column, footerGroupLevel, style);
  if (summaryItem) OnGetFooterSummaryStyle(view, row, column, footerGroupLevel, summaryItem, style);
  const Owned<TcxGridRowFooterCellPos> position =
      New<TcxGridRowFooterCellPos>(column, footerGroupLevel, row, summaryItem);
  return GetViewParams(kFooter, position.get(), style);
}

TcxPaintParams TcxGridColumnStyles::GetGroupSummaryParams(TcxCustomGridRecord* record,
                                                          TcxDataSummaryItem* summaryItem) {
  TcxStyle* style = nullptr;
  auto* row = dynamic_cast<TcxGridGroupRow*>(record);
  if (row) OnGetGroupSummaryStyle(GetTableGridView(), row, GetColumn(), summaryItem, style);
  const Owned<TcxGridGroupSummaryInfo> info = New<TcxGridGroupSummaryInfo>(row, summaryItem);
  return GetViewParams(kGroupSummary, info.get(), style);
}

TcxPaintParams TcxGridColumnStyles::GetHeaderParams() {
  TcxStyle* style = nullptr;
  OnGetHeaderStyle(GetTableGridView(), GetColumn(), style);
  return GetViewParams(kHeader, nullptr, style);
}

TcxPaintParams TcxGridColumnStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxGridTableViewStyles* viewStyles = ViewStylesOf(*this);
  if (!viewStyles || index == kContent) return Inherited::GetDefaultViewParams(index, data);
  switch (index) {
    case kFooter:
      if (auto* position = dynamic_cast<TcxGridRowFooterCellPos*>(data)) {
        return viewStyles->GetFooterParams(position->Row, GetColumn(), position->SummaryItem,
                                           position->FooterGroupLevel);
      }
      return viewStyles->GetFooterParams(nullptr, GetColumn(), nullptr, -1);
    case kGroupSummary:
      if (auto* info = dynamic_cast<TcxGridGroupSummaryInfo*>(data)) {
        return viewStyles->GetGroupSummaryStyleParams(info->Row, info->SummaryItem);
      }
      return viewStyles->GetGroupSummaryStyleParams(nullptr, nullptr);
    case kHeader:
      return viewStyles->GetHeaderParams(GetColumn());
    default:
      return Inherited::GetDefaultViewParams(index, data);
  }
}

void TcxGridColumnStyles::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return;
  for (int index = kFooter; index <= kHeader; ++index) SetValue(index, other->GetValue(index));
  OnGetFooterStyle = other->OnGetFooterStyle;
  OnGetFooterStyleEx = other->OnGetFooterStyleEx;
  OnGetFooterSummaryStyle = other->OnGetFooterSummaryStyle;
  OnGetGroupSummaryStyle = other->OnGetGroupSummaryStyle;
  OnGetHeaderStyle = other->OnGetHeaderStyle;
}

// TcxGridTableBackgroundBitmaps

TROVANA_DEFINE_CLASS(TcxGridTableBackgroundBitmaps)

void TcxGridTableBackgroundBitmaps::Publish(PropertyTable<Self>& table) {
  table.Expose({"Content", "FilterBox"});
  static constexpr std::pair<std::string_view, int> kBitmaps[] = {
      {"Footer", kFooter},         {"Header", kHeader},       {"Group", kGroup},
      {"GroupByBox", kGroupByBox}, {"Indicator", kIndicator}, {"Preview", kPreview},
  };
  for (const auto& [name, index] : kBitmaps) {
    table.Add(name, &Self::GetBitmapValue, &Self::SetBitmapValue, index);
  }
}

int TcxGridTableBackgroundBitmaps::GetBitmapStyleIndex(int index) const {
  switch (index) {
    case kFooter:
      return TcxGridTableViewStyles::kFooter;
    case kHeader:
      return TcxGridTableViewStyles::kHeader;
    case kGroup:
      return TcxGridTableViewStyles::kGroup;
    case kGroupByBox:
      return TcxGridTableViewStyles::kGroupByBox;
    case kIndicator:
      return TcxGridTableViewStyles::kIndicator;
    case kPreview:
      return TcxGridTableViewStyles::kPreview;
    default:
      return Inherited::GetBitmapStyleIndex(index);
  }
}

void TcxGridTableBackgroundBitmaps::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    for (int index = kFooter; index <= kPreview; ++index) SetValue(index, other->GetValue(index));
  }
  Inherited::Assign(source);
}

// TcxGridTableViewStyleSheet

TROVANA_DEFINE_CLASS(TcxGridTableViewStyleSheet)

void TcxGridTableViewStyleSheet::Publish(PropertyTable<Self>& table) {
  table.Add("Styles", &Self::GetTableStyles, [](Self& sheet, TcxGridTableViewStyles* styles) {
    if (styles) sheet.SetStyles(*styles);
  });
}

ClassRef<TcxCustomStyles> TcxGridTableViewStyleSheet::GetStylesClass() const {
  return ClassOf<TcxGridTableViewStyles>();
}

TcxGridTableViewStyles* TcxGridTableViewStyleSheet::GetTableStyles() const {
  return static_cast<TcxGridTableViewStyles*>(&GetStyles());
}

}  // namespace trovana::ui
