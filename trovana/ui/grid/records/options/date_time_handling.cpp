#include "trovana/ui/grid/records/options/date_time_handling.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/records/table_view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTableDateTimeHandling)

void TcxCustomGridTableDateTimeHandling::Publish(PropertyTable<Self>& table) {
  table.Offer("DateFormat", &Self::GetDateFormat, &Self::SetDateFormat);
  table.Offer("Filters", &Self::GetFilters, &Self::SetFilters).Default(TcxGridDateTimeFilters{});
  table.Offer("Grouping", &Self::GetGrouping, &Self::SetGrouping).Default(dtgByDateAndTime);
  table.Offer("HourFormat", &Self::GetHourFormat, &Self::SetHourFormat);
  table
      .Offer("IgnoreTimeForFiltering", &Self::GetIgnoreTimeForFiltering,
             &Self::SetIgnoreTimeForFiltering)
      .Default(false);
  table.Offer("MonthFormat", &Self::GetMonthFormat, &Self::SetMonthFormat);
  table.Offer("UseLongDateFormat", &Self::GetUseLongDateFormat, &Self::SetUseLongDateFormat)
      .Default(true);
  table.Offer("UseShortTimeFormat", &Self::GetUseShortTimeFormat, &Self::SetUseShortTimeFormat)
      .Default(true);
  table.Offer("YearFormat", &Self::GetYearFormat, &Self::SetYearFormat);
}

void TcxCustomGridTableDateTimeHandling::SetGrouping(TcxGridDateTimeGrouping value) {
  // A view has no "default" of its own to defer to.
  if (value == dtgDefault) value = dtgByDateAndTime;
  if (value == FGrouping) return;
  FGrouping = value;
  auto* view = static_cast<TcxCustomGridTableView*>(GetGridView());
  if (view->GetItemCount() == 0) {
    Changed(gcsProperty);
    return;
  }
  const UpdateLock<TcxCustomGridView> lock(*view);
  for (TcxCustomGridTableItem* item : TcxCustomGridTableView::TItems(view->GetItems())) {
    item->DateTimeGroupingChanged();
  }
}

void TcxCustomGridTableDateTimeHandling::SetIgnoreTimeForFiltering(bool value) {
  if (value == FIgnoreTimeForFiltering) return;
  FIgnoreTimeForFiltering = value;
  if (TcxCustomDataController* dataController = GetGridView()->GetDataController()) {
    dataController->Refresh();
  }
}

std::wstring TcxCustomGridTableDateTimeHandling::ResolveDateFormat() const {
  if (!FDateFormat.empty()) return FDateFormat;
  return FUseLongDateFormat ? FormatSettings().LongDateFormat : std::wstring();
}

std::wstring TcxCustomGridTableDateTimeHandling::ResolveHourFormat() const {
  if (!FHourFormat.empty()) return FHourFormat;
  return FUseShortTimeFormat ? FormatSettings().ShortTimeFormat : std::wstring();
}

std::wstring TcxCustomGridTableDateTimeHandling::ResolveMonthFormat() const {
  return FMonthFormat.empty() ? cxGetLocalizedResString(scxGridMonthFormat) : FMonthFormat;
}

std::wstring TcxCustomGridTableDateTimeHandling::ResolveYearFormat() const {
  return FYearFormat.empty() ? cxGetLocalizedResString(scxGridYearFormat) : FYearFormat;
}

void TcxCustomGridTableDateTimeHandling::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  const auto* other = dynamic_cast<const TcxCustomGridTableDateTimeHandling*>(source);
  if (!other) return;
  SetDateFormat(other->GetDateFormat());
  SetFilters(other->GetFilters());
  SetGrouping(other->GetGrouping());
  SetHourFormat(other->GetHourFormat());
  SetIgnoreTimeForFiltering(other->GetIgnoreTimeForFiltering());
  SetMonthFormat(other->GetMonthFormat());
  SetUseLongDateFormat(other->GetUseLongDateFormat());
  SetUseShortTimeFormat(other->GetUseShortTimeFormat());
  SetYearFormat(other->GetYearFormat());
}

}  // namespace trovana::ui
