#include "trovana/ui/data/summary/summary_items.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/support/data_utils.h"

namespace trovana::ui {
namespace {

// A default format for a group row and for a footer.
struct DefaultFormat {
  const wchar_t* GroupRow;
  const wchar_t* Footer;
};

// By kind. In a currency format each "%s" stands for the locale's currency picture.
constexpr struct {
  DefaultFormat Number;
  DefaultFormat Money;
  DefaultFormat Date;
} kDefaultFormats[kEnumCount<TcxSummaryKind>] = {
    {{L"", L""}, {L"", L""}, {L"", L""}},
    {{L"SUM=0.00;SUM=-0.00", L"0.00;-0.00"}, {L"SUM=%s;SUM=-%s", L"%s;-%s"}, {L"SUM=", L""}},
    {{L"MIN=0.00;MIN=-0.00", L"MIN=0.00;MIN=-0.00"},
     {L"MIN=%s;MIN=-%s", L"MIN=%s;MIN=-%s"},
     {L"MIN=", L"MIN="}},
    {{L"MAX=0.00;MAX=-0.00", L"MAX=0.00;MAX=-0.00"},
     {L"MAX=%s;MAX=-%s", L"MAX=%s;MAX=-%s"},
     {L"MAX=", L"MAX="}},
    {{L"COUNT=0", L"0"}, {L"COUNT=0", L"0"}, {L"COUNT=0", L"0"}},
    {{L"AVG=0.00;AVG=-0.00", L"AVG=0.00;AVG=-0.00"},
     {L"AVG=%s;AVG=-%s", L"AVG=%s;AVG=-%s"},
     {L"AVG=", L"AVG="}},
};

}  // namespace

TROVANA_DEFINE_CLASS(TcxDataSummaryItems)

void TcxDataSummaryItems::Publish(PropertyTable<Self>& table) {
  table.Add("OnSummary", &Self::OnSummary);
}

void TcxDataSummaryItems::Create(TcxDataSummary* summary, ClassRef<TcxDataSummaryItem> itemClass) {
  FSummary = summary;
  Inherited::Create(itemClass);
}

TPersistent* TcxDataSummaryItems::GetOwner() const { return FSummary; }

TcxCustomDataController& TcxDataSummaryItems::GetDataController() const {
  return FSummary->GetDataController();
}

TcxDataSummaryItem* TcxDataSummaryItems::GetItem(int index) const {
  return static_cast<TcxDataSummaryItem*>(Inherited::GetItem(index));
}

TcxDataSummaryItem* TcxDataSummaryItems::Add() {
  return static_cast<TcxDataSummaryItem*>(Inherited::Add());
}

TcxDataSummaryItem* TcxDataSummaryItems::AddFor(TObject* itemLink, TcxSummaryPosition position,
                                                const std::wstring& format, TcxSummaryKind kind) {
  UpdateLock lock(*this);
  TcxDataSummaryItem* item = Add();
  item->SetItemLink(itemLink);
  item->SetPosition(position);
  item->SetFormat(format);
  item->SetKind(kind);
  return item;
}

int TcxDataSummaryItems::IndexOfItem(const TObject* itemLink) const {
  const TcxCustomDataField* field = GetDataController().GetFields().FindByItem(itemLink);
  return field || !itemLink ? IndexOfField(field) : -1;
}

TcxDataSummaryItem* TcxDataSummaryItems::ItemOfItem(const TObject* itemLink) const {
  const int index = IndexOfItem(itemLink);
  return index != -1 ? GetItem(index) : nullptr;
}

int TcxDataSummaryItems::IndexOfField(const TcxCustomDataField* field) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItem(i)->GetField() == field) return i;
  }
  return -1;
}

TcxDataSummaryItem* TcxDataSummaryItems::ItemOfField(const TcxCustomDataField* field) const {
  const int index = IndexOfField(field);
  return index != -1 ? GetItem(index) : nullptr;
}

TcxDataSummaryItem* TcxDataSummaryItems::FindItemFor(int itemIndex, TcxSummaryPosition position,
                                                     TcxSummaryKind kind, bool matchKind) const {
  const TcxCustomDataField* field = &GetDataController().GetItemField(itemIndex);
  for (int i = 0; i < GetCount(); ++i) {
    TcxDataSummaryItem* item = GetItem(i);
    if (item->GetField() == field && item->GetPosition() == position &&
        (!matchKind || item->GetKind() == kind)) {
      return item;
    }
  }
  return nullptr;
}

std::wstring TcxDataSummaryItems::GetFormatForItem(int itemIndex,
                                                   TcxSummaryPosition position) const {
  const TcxDataSummaryItem* item = FindItemFor(itemIndex, position, skNone, false);
  return item ? item->GetFormat() : std::wstring();
}

TcxSummaryKind TcxDataSummaryItems::GetKindForItem(int itemIndex,
                                                   TcxSummaryPosition position) const {
  const TcxDataSummaryItem* item = FindItemFor(itemIndex, position, skNone, false);
  return item ? item->GetKind() : skNone;
}

bool TcxDataSummaryItems::GetSortedForItem(int itemIndex, TcxSummaryPosition position) const {
  const TcxDataSummaryItem* item = FindItemFor(itemIndex, position, skNone, false);
  return item && item->GetSorted();
}

void TcxDataSummaryItems::SetFormatForItem(int itemIndex, TcxSummaryPosition position,
                                           const std::wstring& value) {
  ChangeItemFor(itemIndex, position, value.empty(), [&](auto& item) { item.SetFormat(value); });
}

void TcxDataSummaryItems::SetKindForItem(int itemIndex, TcxSummaryPosition position,
                                         TcxSummaryKind value) {
  ChangeItemFor(itemIndex, position, value == skNone, [&](auto& item) { item.SetKind(value); });
}

void TcxDataSummaryItems::SetSortedForItem(int itemIndex, TcxSummaryPosition position, bool value) {
  ChangeItemFor(itemIndex, position, !value, [&](auto& item) { item.SetSorted(value); });
}

void TcxDataSummaryItems::ChangeItemFor(int itemIndex, TcxSummaryPosition position, bool isDefault,
                                        const std::function<void(TcxDataSummaryItem&)>& change) {
  TcxDataSummaryItem* item = FindItemFor(itemIndex, position, skNone, false);
  if (!item && isDefault) return;
  TcxCustomDataController& controller = GetDataController();
  UpdateLock lock(controller);
  if (!item) item = AddFor(controller.GetItemField(itemIndex).GetItem(), position, {}, skNone);
  change(*item);
  if (HasOnlyDefaults(*item)) item->Free();
}

bool TcxDataSummaryItems::HasOnlyDefaults(const TcxDataSummaryItem& item) const {
  return item.GetFormat().empty() && item.GetKind() == skNone && !item.GetSorted();
}

TcxSummaryPosition TcxDataSummaryItems::PositionOf(const TcxDataSummaryItem& item) const {
  return item.FPosition;
}

bool TcxDataSummaryItems::StoresPositionOf(const TcxDataSummaryItem& item) const {
  return item.FPosition != spGroup;
}

std::wstring TcxDataSummaryItems::GetDefaultFormat(TcxSummaryValueClass valueClass,
                                                   TcxSummaryKind kind, bool isFooter) const {
  const auto& formats = kDefaultFormats[Ord(kind)];
  const auto pick = [isFooter](const DefaultFormat& format) {
    return isFooter ? format.Footer : format.GroupRow;
  };
  if (valueClass == TcxSummaryValueClass::kCurrency) {
    return ReplaceAll(pick(formats.Money), L"%s", CurrencyDisplayFormat());
  }
  return pick(valueClass == TcxSummaryValueClass::kDate ? formats.Date : formats.Number);
}

void TcxDataSummaryItems::NotifyRedraw() {
  if (GetCount() > 0 && GetUpdateCount() == 0) FSummary->DoChanged(true);
}

void TcxDataSummaryItems::Assign(const TPersistent* source) {
  UpdateLock lock(GetDataController());
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) CopyEvents(*other);
}

void TcxDataSummaryItems::Update(TCollectionItem* item) { FSummary->DoChanged(item != nullptr); }

TROVANA_DEFINE_CLASS(TcxDataFooterSummaryItems)

TROVANA_DEFINE_CLASS(TcxDataGroupSummaryItems)

void TcxDataGroupSummaryItems::Publish(PropertyTable<Self>& table) {
  table.Add("BeginText", &Self::GetBeginText, &Self::SetBeginText).Default(kDefaultBeginText);
  table.Add("EndText", &Self::GetEndText, &Self::SetEndText).Default(kDefaultEndText);
  table.Add("Separator", &Self::GetSeparator, &Self::SetSeparator).Default(kDefaultSeparator);
}

TPersistent* TcxDataGroupSummaryItems::GetOwner() const {
  return FSummaryGroup ? FSummaryGroup : Inherited::GetOwner();
}

void TcxDataGroupSummaryItems::ChangeText(std::wstring& text, const std::wstring& value) {
  if (value == text) return;
  text = value;
  NotifyRedraw();
}

TcxDataSummaryItem* TcxDataGroupSummaryItems::GetSortingSummaryItem() const {
  const TcxCustomDataController& controller = GetDataController();
  if (const int itemIndex = controller.GetSortingBySummaryItemIndex(); itemIndex != -1) {
    return ItemOfField(&controller.GetItemField(itemIndex));
  }
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItem(i)->GetSorted()) return GetItem(i);
  }
  return nullptr;
}

void TcxDataGroupSummaryItems::SortedChanging(TcxDataSummaryItem& /*item*/, bool value) {
  if (TcxDataSummaryItem* sorted = value ? GetSortingSummaryItem() : nullptr) {
    sorted->SetSorted(false);
  }
}

std::wstring TcxDataGroupSummaryItems::GetGroupSummaryText(const Variant& values) const {
  std::wstring text;
  for (int i = 0; values.IsArray() && i < GetCount() && i < values.Count(); ++i) {
    TcxDataSummaryItem* item = GetItem(i);
    if (item->GetPosition() != spGroup) continue;
    // A value that shows nothing, such as Null, leaves no gap between separators.
    const std::wstring piece = item->FormatValue(values[i], false);
    if (piece.empty()) continue;
    if (!text.empty()) text += FSeparator + L' ';
    text += piece;
  }
  return text.empty() ? text : FBeginText + text + FEndText;
}

void TcxDataGroupSummaryItems::Assign(const TPersistent* source) {
  UpdateLock lock(GetDataController());
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetBeginText(other->FBeginText);
    SetEndText(other->FEndText);
    SetSeparator(other->FSeparator);
  }
}

}  // namespace trovana::ui
