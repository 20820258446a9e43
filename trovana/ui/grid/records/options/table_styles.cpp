#include "trovana/ui/grid/records/options/table_styles.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/data/record.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridCellPos)
TROVANA_DEFINE_CLASS(TcxGridDataCellPos)
TROVANA_DEFINE_CLASS(TcxCustomGridTableViewStyles)
TROVANA_DEFINE_CLASS(TcxCustomGridTableBackgroundBitmaps)

void TcxGridCellPos::Create(TcxCustomGridRecord* record, TObject* item) {
  GridRecord = record;
  Item = item;
}

// TcxCustomGridTableViewStyles

void TcxCustomGridTableViewStyles::Publish(PropertyTable<Self>& table) {
  table.Add("Content", &Self::GetContent, &Self::SetContent);
  table.Add("ContentEven", &Self::GetContentEven, &Self::SetContentEven);
  table.Add("ContentOdd", &Self::GetContentOdd, &Self::SetContentOdd);
  table.Add("FilterBox", &Self::GetFilterBox, &Self::SetFilterBox);
  table.Add("Inactive", &Self::GetInactive, &Self::SetInactive);
  table.Add("IncSearch", &Self::GetIncSearch, &Self::SetIncSearch);
  table.Add("Selection", &Self::GetSelection, &Self::SetSelection);
  table.Add("OnGetContentStyle", &Self::OnGetContentStyle);
}

TcxCustomGridTableView* TcxCustomGridTableViewStyles::GetTableView() const {
  return static_cast<TcxCustomGridTableView*>(GetGridView());
}

void TcxCustomGridTableViewStyles::Assign(const TPersistent* source) {
  if (const auto* styles = dynamic_cast<const TcxCustomGridTableViewStyles*>(source)) {
    for (int index = kContent; index <= kSelection; ++index) {
      SetValue(index, styles->GetValue(index));
    }
    OnGetContentStyle = styles->OnGetContentStyle;
  }
  Inherited::Assign(source);
}

void TcxCustomGridTableViewStyles::HandlerChanged() {
  if (TcxCustomGridView* view = GetGridView()) view->Changed(gcsProperty);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetSelectionParams(TcxCustomGridRecord* record,
                                                                TObject* item) {
  TcxCustomGridTableView* view = GetTableView();
  const int index = view->DrawRecordActive(record) ? kSelection : kInactive;
  TcxPaintParams params;
  if (record) {
    Owned<TcxGridCellPos> position = New<TcxGridCellPos>(record, item);
    params = GetViewParams(index, position.get());
  } else {
    params = GetViewParams(index);
  }
  params.Bitmap = nullptr;
  return params;
}

TcxPaintParams TcxCustomGridTableViewStyles::GetCellParams(TcxCustomGridRecord* record,
                                                           TObject* item) {
  if (!item) return GetItemContentParams(record, nullptr);
  if (auto* tableItem = dynamic_cast<TcxCustomGridTableItem*>(item)) {
    return GetItemContentParams(record, tableItem);
  }
  return {};
}

TcxPaintParams TcxCustomGridTableViewStyles::GetRecordContentParams(TcxCustomGridRecord* record,
                                                                    TcxCustomGridTableItem* item) {
  TcxStyle* eventStyle = nullptr;
  if (record) OnGetContentStyle(GetTableView(), record, item, eventStyle);
  if (record) {
    const int parityIndex = record->GetIndex() % 2 == 0 ? kContentEven : kContentOdd;
    if (GetValue(parityIndex)) {
      Owned<TcxGridDataCellPos> position = New<TcxGridDataCellPos>(record, item);
      return GetViewParams(parityIndex, position.get(), eventStyle);
    }
  }
  return GetViewParams(kContent, record, eventStyle);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetItemContentParams(TcxCustomGridRecord* record,
                                                                  TcxCustomGridTableItem* item) {
  if (item) return item->GetStyles()->GetContentParams(record);
  return GetRowContentParams(record, 0);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetDataCellParams(TcxCustomGridRecord* record,
                                                               TcxCustomGridTableItem* item,
                                                               bool isSpecialRow,
                                                               TcxGridTableCellViewInfo* cell,
                                                               bool cellLevel) {
  const bool selected =
      !isSpecialRow &&
      (cellLevel ? cell && cell->GetSelected() : GetTableView()->DrawCellSelected(record, item));
  return selected ? GetSelectionParams(record, item) : GetItemContentParams(record, item);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetRowContentParams(TcxCustomGridRecord* record,
                                                                 int level) {
  return GetRecordContentParams(record, nullptr);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxPaintParams params = Inherited::GetDefaultViewParams(index, data);
  const TcxCustomLookAndFeelPainter& painter = LookAndFeelPainter();
  const auto setColors = [&](TColor color, TColor textColor) {
    params.Color = color;
    params.TextColor = textColor;
  };
  switch (index) {
    case kContent:
      if (const auto* record = dynamic_cast<const TcxCustomGridRecord*>(data)) {
        return GetDefaultViewParams(record->GetIndex() % 2 == 0 ? kContentEven : kContentOdd, data);
      }
      setColors(painter.DefaultContentColor(), painter.DefaultContentTextColor());
      break;
    case kContentEven:
      setColors(painter.DefaultContentEvenColor(), painter.DefaultContentTextColor());
      break;
    case kContentOdd:
      setColors(painter.DefaultContentOddColor(), painter.DefaultContentTextColor());
      break;
    case kFilterBox:
      setColors(painter.DefaultFilterBoxColor(), painter.DefaultFilterBoxTextColor());
      break;
    case kInactive:
    case kSelection: {
      // The selection keeps the cell's own font.
      if (auto* position = dynamic_cast<TcxGridCellPos*>(data)) {
        params = GetCellParams(position->GridRecord, position->Item);
      }
      if (index == kInactive) {
        setColors(painter.DefaultInactiveColor(), painter.DefaultInactiveTextColor());
      } else {
        setColors(painter.DefaultSelectionColor(), painter.DefaultSelectionTextColor());
      }
      break;
    }
    case kIncSearch:
      setColors(clDefault, clDefault);
      break;
    default:
      break;
  }
  return params;
}

// TcxCustomGridTableBackgroundBitmaps

void TcxCustomGridTableBackgroundBitmaps::Publish(PropertyTable<Self>& table) {
  table.Add("Content", &Self::GetContent, &Self::SetContent);
  table.Add("FilterBox", &Self::GetFilterBox, &Self::SetFilterBox);
}

void TcxCustomGridTableBackgroundBitmaps::Assign(const TPersistent* source) {
  if (const auto* bitmaps = dynamic_cast<const TcxCustomGridTableBackgroundBitmaps*>(source)) {
    SetContent(bitmaps->GetContent());
    SetFilterBox(bitmaps->GetFilterBox());
  }
  Inherited::Assign(source);
}

int TcxCustomGridTableBackgroundBitmaps::GetBitmapStyleIndex(int index) const {
  switch (index) {
    case kContent:
      return TcxCustomGridTableViewStyles::kContent;
    case kFilterBox:
      return TcxCustomGridTableViewStyles::kFilterBox;
    default:
      return Inherited::GetBitmapStyleIndex(index);
  }
}

}  // namespace trovana::ui
