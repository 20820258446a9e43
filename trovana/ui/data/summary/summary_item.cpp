#include "trovana/ui/data/summary/summary_item.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

// Holds back the reports of an item's collection, if it is in one.
auto LockCollectionOf(const TCollectionItem& item) {
  TCollection* collection = item.GetCollection();
  if (collection) collection->BeginUpdate();
  return ScopeExit([collection] {
    if (collection) collection->EndUpdate();
  });
}

std::wstring DateText(TDateTime value) {
  if (TimePartOf(value) == 0) return DateToStr(value);
  return DatePartOf(value) == 0 ? TimeToStr(value) : DateTimeToStr(value);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomDataSummaryItem)

TObject* TcxCustomDataSummaryItem::GetItemLink() const {
  return FField ? FField->GetItem() : nullptr;
}

void TcxCustomDataSummaryItem::SetItemLink(TObject* item) {
  const TcxCustomDataController* controller = GetDataController();
  TcxCustomDataField* field = controller ? controller->GetFields().FindByItem(item) : nullptr;
  if (field == FField) return;
  const auto lock = LockCollectionOf(*this);
  ItemLinkChanging(field);
  FField = field;
}

void TcxCustomDataSummaryItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const TcxCustomDataController* controller = GetDataController();
  TObject* item = other->GetItemLink();
  if (item && controller && controller != other->GetDataController()) {
    item = controller->RefindItem(item);
  }
  SetItemLink(item);
}

TROVANA_DEFINE_CLASS(TcxDataSummaryItem)

void TcxDataSummaryItem::Publish(PropertyTable<Self>& table) {
  table.Add("Format", &Self::GetFormat, &Self::SetFormat);
  table.Add("Kind", &Self::GetKind, &Self::SetKind).Default(skNone);
  table.Add("Position", &Self::GetPosition, &Self::SetPosition).Stored(&Self::StoresPosition);
  table.Add("OnGetText", &Self::OnGetText);
  table.Offer("Sorted", &Self::GetSorted, &Self::SetSorted).Default(false);
}

void TcxDataSummaryItem::Destroy() {
  SetSorted(false);
  Inherited::Destroy();
}

TcxDataSummaryItems* TcxDataSummaryItem::GetSummaryItemsOwner() const {
  return dynamic_cast<TcxDataSummaryItems*>(GetCollection());
}

TcxCustomDataController* TcxDataSummaryItem::GetDataController() const {
  const TcxDataSummaryItems* items = GetSummaryItemsOwner();
  return items ? &items->GetDataController() : nullptr;
}

void TcxDataSummaryItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const auto lock = LockCollectionOf(*this);
  Inherited::Assign(source);
  SetFormat(other->FFormat);
  SetKind(other->FKind);
  SetPosition(other->GetPosition());
  SetSorted(other->FSorted);
  OnGetText = other->OnGetText;
}

void TcxDataSummaryItem::SetFormat(const std::wstring& value) {
  if (value == FFormat) return;
  FFormat = value;
  Changed(false);
}

void TcxDataSummaryItem::SetKind(TcxSummaryKind value) {
  if (value == FKind) return;
  FKind = value;
  Changed(true);
}

TcxSummaryPosition TcxDataSummaryItem::GetPosition() const {
  const TcxDataSummaryItems* items = GetSummaryItemsOwner();
  return items ? items->PositionOf(*this) : FPosition;
}

void TcxDataSummaryItem::SetPosition(TcxSummaryPosition value) {
  if (value == FPosition) return;
  const bool wasCalculated = IsCalculated();
  FPosition = value;
  Changed(IsCalculated() != wasCalculated);
}

bool TcxDataSummaryItem::StoresPosition() const {
  const TcxDataSummaryItems* items = GetSummaryItemsOwner();
  return items && items->StoresPositionOf(*this);
}

void TcxDataSummaryItem::SetSorted(bool value) {
  TcxDataSummaryItems* items = GetSummaryItemsOwner();
  if (value == FSorted || !items) return;
  TcxCustomDataController& controller = items->GetDataController();
  if (controller.GetSortingBySummaryItemIndex() != -1) return;
  UpdateLock controllerLock(controller);
  UpdateLock itemsLock(*items);
  items->SortedChanging(*this, value);
  FSorted = value;
  items->GetSummary().SortedItemChanged();
}

bool TcxDataSummaryItem::IsCalculated() const {
  return GetField() || (FKind == skCount && GetPosition() == spGroup);
}

bool TcxDataSummaryItem::IsCurrency(TVarType type) const { return VarTypeIsCurrencyOrBcd(type); }

std::wstring TcxDataSummaryItem::FormatValue(const Variant& value, bool isFooter) {
  std::wstring text = GetBuiltInText(value, isFooter);
  OnGetText(this, value, isFooter, text);
  return text;
}

std::wstring TcxDataSummaryItem::GetBuiltInText(const Variant& value, bool isFooter) const {
  if (value.IsNull() || FKind == skNone) return value.ToString();
  const TcxDataSummaryItems* items = GetSummaryItemsOwner();
  const std::wstring format = FFormat.empty() && items
                                  ? items->GetDefaultFormat(GetValueClass(value), FKind, isFooter)
                                  : FFormat;
  if (value.IsDate() && FKind != skCount) return format + DateText(value.ToDateTime());
  // A double would round the last digits of these two.
  if (value.GetType() == varCurrency) return FormatCurr(format, value.ToCurrency());
  if (value.GetType() == varInt64)
    return FormatFloat(format, static_cast<Extended>(value.ToInt64()));
  return FormatFloat(format, value.ToDouble());
}

TcxSummaryValueClass TcxDataSummaryItem::GetValueClass(const Variant& value) const {
  if (IsCurrency(value.GetType())) return TcxSummaryValueClass::kCurrency;
  return value.IsDate() ? TcxSummaryValueClass::kDate : TcxSummaryValueClass::kNumber;
}

}  // namespace trovana::ui
