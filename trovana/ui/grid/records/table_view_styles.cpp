#include "trovana/ui/grid/records/table_view_styles.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/view_infos/cell_view_infos.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridCellPos)
TROVANA_DEFINE_CLASS(TcxGridDataCellPos)
TROVANA_DEFINE_CLASS(TcxCustomGridTableViewStyles)

void TcxCustomGridTableViewStyles::Publish(PropertyTable<Self>& table) {
  table.Offer("Content", &Self::GetContent, &Self::SetContent);
  table.Offer("ContentEven", &Self::GetContentEven, &Self::SetContentEven);
  table.Offer("ContentOdd", &Self::GetContentOdd, &Self::SetContentOdd);
  table.Offer("FilterBox", &Self::GetFilterBox, &Self::SetFilterBox);
  table.Offer("Inactive", &Self::GetInactive, &Self::SetInactive);
  table.Offer("IncSearch", &Self::GetIncSearch, &Self::SetIncSearch);
  table.Offer("Selection", &Self::GetSelection, &Self::SetSelection);
  table.Offer("OnGetContentStyle", &Self::OnGetContentStyle);
}

TcxCustomGridTableView* TcxCustomGridTableViewStyles::GetTableView() const {
  return dynamic_cast<TcxCustomGridTableView*>(GetGridView());
}

void TcxCustomGridTableViewStyles::HandlerChanged() {
  if (TcxCustomGridView* view = GetGridView()) view->Changed(gcsProperty);
}

void TcxCustomGridTableViewStyles::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const TcxCustomGridTableViewStyles*>(source);
  if (!other) return;
  for (int index = kContent; index <= kSelection; ++index) SetValue(index, other->GetValue(index));
  OnGetContentStyle = other->OnGetContentStyle;
}

TcxCustomGridRecord* TcxCustomGridTableViewStyles::RecordOf(TObject* data) {
  if (auto* position = dynamic_cast<TcxGridCellPos*>(data)) return position->GridRecord;
  return dynamic_cast<TcxCustomGridRecord*>(data);
}

TcxPaintParams TcxCustomGridTableViewStyles::LookUpWithPosition(int index,
                                                                TcxCustomGridRecord* record,
                                                                TObject* item,
                                                                const TcxStyle* eventStyle) {
  if (!record) return GetViewParams(index, nullptr, eventStyle);
  const Owned<TcxGridCellPos> position = New<TcxGridCellPos>(record, item);
  return GetViewParams(index, position.get(), eventStyle);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetSelectionParams(TcxCustomGridRecord* record,
                                                                TObject* item) {
  TcxCustomGridTableView* view = GetTableView();
  const bool active = view && view->DrawRecordActive(record);
  TcxPaintParams params = LookUpWithPosition(active ? kSelection : kInactive, record, item);
  params.Bitmap = nullptr;
  return params;
}

TcxPaintParams TcxCustomGridTableViewStyles::GetCellParams(TcxCustomGridRecord* record,
                                                           TObject* item) {
  if (item && !dynamic_cast<TcxCustomGridTableItem*>(item)) return {};
  return GetItemContentParams(record, static_cast<TcxCustomGridTableItem*>(item));
}

TcxPaintParams TcxCustomGridTableViewStyles::GetRecordContentParams(TcxCustomGridRecord* record,
                                                                    TcxCustomGridTableItem* item) {
  if (!record) return GetViewParams(kContent, nullptr);
  TcxStyle* eventStyle = nullptr;
  OnGetContentStyle(GetTableView(), record, item, eventStyle);
  const int parityIndex = record->GetIndex() % 2 == 0 ? kContentEven : kContentOdd;
  if (GetValue(parityIndex)) {
    const Owned<TcxGridDataCellPos> position = New<TcxGridDataCellPos>(record, item);
    return GetViewParams(parityIndex, position.get(), eventStyle);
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
                                                               bool specialRow,
                                                               TcxGridTableCellViewInfo* cell,
                                                               bool cellLevel) {
  TcxCustomGridTableView* view = GetTableView();
  bool selected = false;
  if (!specialRow) {
    selected =
        cellLevel ? cell && cell->GetSelected() : view && view->DrawCellSelected(record, item);
  }
  return selected ? GetSelectionParams(record, item) : GetItemContentParams(record, item);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetRowContentParams(TcxCustomGridRecord* record,
                                                                 int /*level*/) {
  return GetRecordContentParams(record, nullptr);
}

TcxPaintParams TcxCustomGridTableViewStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxPaintParams params = Inherited::GetDefaultViewParams(index, data);
  const TcxCustomLookAndFeelPainter& painter = LookAndFeelPainter();
  const auto colours = [&params](TColor color, TColor textColor) {
    params.Color = color;
    params.TextColor = textColor;
  };
  switch (index) {
    case kContent:
      if (TcxCustomGridRecord* record = RecordOf(data)) {
        return GetDefaultViewParams(record->GetIndex() % 2 == 0 ? kContentEven : kContentOdd, data);
      }
      colours(painter.DefaultContentColor(), painter.DefaultContentTextColor());
      break;
    case kContentEven:
      colours(painter.DefaultContentEvenColor(), painter.DefaultContentTextColor());
      break;
    case kContentOdd:
      colours(painter.DefaultContentOddColor(), painter.DefaultContentTextColor());
      break;
    case kFilterBox:
      colours(painter.DefaultFilterBoxColor(), painter.DefaultFilterBoxTextColor());
      break;
    case kInactive:
    case kSelection:
      if (auto* position = dynamic_cast<TcxGridCellPos*>(data)) {
        params = GetCellParams(position->GridRecord, position->Item);
      }
      if (index == kInactive) {
        colours(painter.DefaultInactiveColor(), painter.DefaultInactiveTextColor());
      } else {
        colours(painter.DefaultSelectionColor(), painter.DefaultSelectionTextColor());
      }
      break;
    case kIncSearch:
      colours(clDefault, clDefault);
      break;
    default:
      break;
  }
  return params;
}

TROVANA_DEFINE_CLASS(TcxCustomGridTableBackgroundBitmaps)

void TcxCustomGridTableBackgroundBitmaps::Publish(PropertyTable<Self>& table) {
  table.Offer("Content", &Self::GetContent, &Self::SetContent);
  table.Offer("FilterBox", &Self::GetFilterBox, &Self::SetFilterBox);
}

void TcxCustomGridTableBackgroundBitmaps::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableBackgroundBitmaps*>(source)) {
    SetContent(other->GetContent());
    SetFilterBox(other->GetFilterBox());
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
