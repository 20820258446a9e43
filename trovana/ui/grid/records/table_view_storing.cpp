// Storing a view with records in a settings store, copying it, and copying its records as text.
#include <algorithm>
#include <optional>
#include <string>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_groups.h"
#include "trovana/ui/data/summary/summary_items.h"
#include "trovana/ui/foundation/base/streams.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/grid/records/table_view.h"

namespace trovana::ui {
namespace {

constexpr std::wstring_view kFilterActive = L"FilterActive";
constexpr std::wstring_view kFilter = L"Filter";
constexpr std::wstring_view kFilterMRUItem = L"FilterMRUItem";
constexpr std::wstring_view kFooterSummaryItem = L"FooterSummaryItem";
constexpr std::wstring_view kDefaultGroupSummaryItem = L"DefaultGroupSummaryItem";
constexpr std::wstring_view kSummaryGroup = L"SummaryGroup";
constexpr std::wstring_view kGroupItem = L"_Item";
constexpr std::wstring_view kGroupLink = L"_Link";

constexpr wchar_t kTab = L'\t';
constexpr std::wstring_view kLineBreak = L"\r\n";

std::wstring FilterToHex(const TcxFilterCriteria& filter) {
  TMemoryStream stream;
  filter.WriteToStream(stream);
  return StreamToHexString(stream);
}

void FilterFromHex(const Variant& value, TcxFilterCriteria& filter) {
  const std::string bytes = dxVariantToRawAnsiString(value);
  TMemoryStream stream;
  HexStringToStream(std::wstring(bytes.begin(), bytes.end()), stream);
  stream.SetPosition(0);
  filter.ReadFromStream(stream);
}

// The decimal number at the start of the text; none for anything else.
std::optional<int> LeadingNumber(std::wstring_view text) {
  int number = 0;
  size_t length = 0;
  for (; length < text.size() && text[length] >= L'0' && text[length] <= L'9'; ++length) {
    number = number * 10 + (text[length] - L'0');
  }
  if (length == 0) return std::nullopt;
  return number;
}

void DropLast(std::wstring& text, size_t count) { text.resize(text.size() - count); }

}  // namespace

// The clipboard

// The texts come from handlers, which may free the grid; the copy finishes with the whole view.
void TcxCustomGridTableView::CopyToClipboard(bool copyAll) {
  const DeferViewFreeing deferral(this);
  const TItems items = GetClipboardItems(copyAll);
  std::wstring text;
  if (GetOptionsBehavior()->GetCopyCaptionsToClipboard()) {
    for (const TcxCustomGridTableItem* item : items) text += item->GetFilterCaption() + kTab;
    if (!items.empty()) DropLast(text, 1);
    text += kLineBreak;
  }
  TcxCustomDataController* dataController = GetDataController();
  const int groupedCount = GetGroupedItemCount();
  dataController->ForEachRow(!copyAll, [&](int, const TcxDataRowInfo& rowInfo) {
    for (const TcxCustomGridTableItem* item : items) {
      text += dataController->GetRowDisplayText(rowInfo, item->GetIndex()) + kTab;
      // A group row has one text, that of its grouped item.
      if (rowInfo.Level < groupedCount) break;
    }
    if (!items.empty()) DropLast(text, 1);
    text += kLineBreak;
    return 0;
  });
  if (text.size() > 1 && text.ends_with(kLineBreak)) DropLast(text, kLineBreak.size());
  Clipboard::SetAsText(text);
}

// Copies

void TcxCustomGridTableView::DoAssign(const TcxCustomGridView* source) {
  if (const auto* other = dynamic_cast<const TcxCustomGridTableView*>(source)) {
    const UpdateLock<TcxCustomGridView> lock(*this);
    // A clone takes its pattern's items too, or its details would show no columns.
    AssignItems(*other);
    FDateTimeHandling->Assign(other->GetDateTimeHandling());
    FFilterBox->Assign(other->GetFilterBox());
    FFiltering->Assign(other->GetFiltering());
    FNavigatorButtons->Assign(other->GetNavigatorButtons());
    FOptionsCustomize->Assign(other->GetOptionsCustomize());
    AssignEvents(*other);
  }
  Inherited::DoAssign(source);
}

void TcxCustomGridTableView::AssignEvents(const TcxCustomGridTableView& source) {
  OnCanFocusRecord = source.OnCanFocusRecord;
  OnCanSelectRecord = source.OnCanSelectRecord;
  OnCellClick = source.OnCellClick;
  OnCellDblClick = source.OnCellDblClick;
  OnCustomDrawCell = source.OnCustomDrawCell;
  OnCustomDrawPartBackground = source.OnCustomDrawPartBackground;
  OnEditing = source.OnEditing;
  OnEditChanged = source.OnEditChanged;
  OnEditKeyDown = source.OnEditKeyDown;
  OnEditKeyPress = source.OnEditKeyPress;
  OnEditKeyUp = source.OnEditKeyUp;
  OnEditValueChanged = source.OnEditValueChanged;
  OnFilterControlDialogShow = source.OnFilterControlDialogShow;
  OnFilterCustomization = source.OnFilterCustomization;
  OnFilterDialogShow = source.OnFilterDialogShow;
  OnFocusedItemChanged = source.OnFocusedItemChanged;
  OnFocusedRecordChanged = source.OnFocusedRecordChanged;
  OnGetCellHeight = source.OnGetCellHeight;
  OnGetDragDropText = source.OnGetDragDropText;
  OnInitFilteringDateRanges = source.OnInitFilteringDateRanges;
  OnInitGroupingDateRanges = source.OnInitGroupingDateRanges;
  OnInitEdit = source.OnInitEdit;
  OnInitEditValue = source.OnInitEditValue;
  OnSelectionChanged = source.OnSelectionChanged;
  OnTopRecordIndexChanged = source.OnTopRecordIndexChanged;
}

void TcxCustomGridTableView::AssignItems(const TcxCustomGridTableView& source) {
  BeginAssignItems();
  {
    const auto end = ScopeExit([this] { EndAssignItems(); });
    for (int index = 0; index < source.GetItemCount(); ++index) {
      const TcxCustomGridTableItem* sourceItem = source.GetItem(index);
      TcxCustomGridTableItem* item = FindItemByID(sourceItem->GetID());
      if (!item) {
        item = CreateItem();
        ReleaseID(item->FID);
        item->FID = sourceItem->GetID();
      }
      ChangeItemIndex(item, index);
      item->Assign(sourceItem);
    }
    while (GetItemCount() > source.GetItemCount()) {
      FreeItem(FItems.back());
    }
  }
  FNextItemID = source.FNextItemID;
}

// Restoring

// A place that no item can have is ignored. While settings are restored, the store may still be
// making the items that follow, so the places are weighed against the items there are at the end.
void TcxCustomGridTableView::RestoreItemIndex(TcxCustomGridTableItem* item, int index) {
  if (index < 0) return;
  if (FRestoredItemOrder) {
    FRestoredItemOrder->emplace_back(index, item);
  } else if (index < GetItemCount()) {
    item->SetIndex(index);
  }
}

void TcxCustomGridTableView::BeforeRestoring() {
  Inherited::BeforeRestoring();
  BeginAssignItems();
  FRestoredItemOrder.emplace();
}

void TcxCustomGridTableView::EndRestoring() {
  const auto end = ScopeExit([this] {
    FRestoredItemOrder.reset();
    Inherited::EndRestoring();
  });
  TPendingOrder order = std::move(*FRestoredItemOrder);
  // The items take their places from the first to the last, so that each stays where it was put.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [index, item] : order) {
    if (item && index < GetItemCount()) ChangeItemIndex(item.get(), index);
  }
  EndAssignItems();
}

// Stored settings

bool TcxCustomGridTableView::GetStoredProperties(std::vector<std::wstring>& names) {
  if (StoresFilter()) {
    names.emplace_back(kFilterActive);
    names.emplace_back(kFilter);
    if (FFiltering->GetMRUItemsList()) {
      for (int index = FFiltering->GetMRUItems()->GetCount() - 1; index >= 0; --index) {
        names.push_back(std::wstring(kFilterMRUItem) + std::to_wstring(index));
      }
    }
  }
  return Inherited::GetStoredProperties(names);
}

void TcxCustomGridTableView::GetStoredPropertyValue(std::wstring_view name, Variant& value) {
  if (StoresFilter()) {
    TcxDataFilterCriteria& filter = GetDataController()->GetFilter();
    if (name == kFilterActive) {
      value = filter.GetActive();
      return;
    }
    if (name == kFilter) {
      value = Variant::AnsiString(WideToAnsi(FilterToHex(filter)));
      return;
    }
    if (name.starts_with(kFilterMRUItem)) {
      const std::optional<int> index = LeadingNumber(name.substr(kFilterMRUItem.size()));
      TcxGridFilterMRUItems& items = *FFiltering->GetMRUItems();
      if (index && *index < items.GetCount()) {
        value = Variant::AnsiString(WideToAnsi(FilterToHex(items.GetItem(*index).GetFilter())));
      }
      return;
    }
  }
  Inherited::GetStoredPropertyValue(name, value);
}

void TcxCustomGridTableView::SetStoredPropertyValue(std::wstring_view name, const Variant& value) {
  if (StoresFilter()) {
    TcxDataFilterCriteria& filter = GetDataController()->GetFilter();
    if (name == kFilterActive) {
      filter.SetActive(StrToBooleanValue(value.ToString()));
      return;
    }
    if (name == kFilter) {
      FilterFromHex(value, filter);
      return;
    }
    if (name.starts_with(kFilterMRUItem)) {
      TcxDataFilterCriteria* restored = GetDataController()->CreateFilter();
      const auto release = ScopeExit([restored] { restored->Free(); });
      FilterFromHex(value, *restored);
      FFiltering->GetMRUItems()->Add(*restored);
      return;
    }
  }
  Inherited::SetStoredPropertyValue(name, value);
}

TObject* TcxCustomGridTableView::CreateStoredObject(std::wstring_view objectName,
                                                    std::wstring_view className) {
  if (className == GetItemClass().Name()) return CreateItem();
  if (StoresSummary()) {
    if (TObject* object = CreateStoredSummaryObject(objectName)) return object;
  }
  return Inherited::CreateStoredObject(objectName, className);
}

TObject* TcxCustomGridTableView::CreateStoredSummaryObject(std::wstring_view objectName) {
  TcxDataSummary& summary = GetDataController()->GetSummary();
  if (objectName.starts_with(kFooterSummaryItem)) return summary.GetFooterSummaryItems().Add();
  if (objectName.starts_with(kDefaultGroupSummaryItem)) {
    return summary.GetDefaultGroupSummaryItems().Add();
  }
  if (!objectName.starts_with(kSummaryGroup)) return nullptr;
  const std::optional<int> groupIndex = LeadingNumber(objectName.substr(kSummaryGroup.size()));
  if (!groupIndex) return nullptr;
  TcxDataSummaryGroups& groups = summary.GetSummaryGroups();
  const bool forItem = objectName.find(L"Item") != std::wstring_view::npos;
  const bool forLink = objectName.find(L"Link") != std::wstring_view::npos;
  if (!forItem && !forLink) return groups.Add();
  if (*groupIndex >= groups.GetCount()) return nullptr;
  TcxDataSummaryGroup* group = groups.GetItem(*groupIndex);
  if (forItem) return group->GetSummaryItems().Add();
  return group->GetLinks().Add();
}

void TcxCustomGridTableView::GetStoredChildren(std::vector<TcxStoredChild>& children) {
  for (TcxCustomGridTableItem* item : FItems) children.push_back({{}, item});
  if (!StoresSummary()) return;
  TcxDataSummary& summary = GetDataController()->GetSummary();
  const auto add = [&children](std::wstring name, TObject* object) {
    children.push_back({std::move(name), object});
  };
  TcxDataFooterSummaryItems& footer = summary.GetFooterSummaryItems();
  for (int index = 0; index < footer.GetCount(); ++index) {
    add(std::wstring(kFooterSummaryItem) + std::to_wstring(index), footer.GetItem(index));
  }
  TcxDataGroupSummaryItems& defaults = summary.GetDefaultGroupSummaryItems();
  for (int index = 0; index < defaults.GetCount(); ++index) {
    add(std::wstring(kDefaultGroupSummaryItem) + std::to_wstring(index), defaults.GetItem(index));
  }
  TcxDataSummaryGroups& groups = summary.GetSummaryGroups();
  for (int index = 0; index < groups.GetCount(); ++index) {
    TcxDataSummaryGroup* group = groups.GetItem(index);
    const std::wstring groupName = std::wstring(kSummaryGroup) + std::to_wstring(index);
    add(groupName, group);
    TcxDataGroupSummaryItems& items = group->GetSummaryItems();
    for (int item = 0; item < items.GetCount(); ++item) {
      add(groupName + std::wstring(kGroupItem) + std::to_wstring(item), items.GetItem(item));
    }
    TcxDataSummaryGroupItemLinks& links = group->GetLinks();
    for (int link = 0; link < links.GetCount(); ++link) {
      add(groupName + std::wstring(kGroupLink) + std::to_wstring(link), links.GetItem(link));
    }
  }
}

// The layout designer works on a copy, whose items point at this view's through their data.

void TcxCustomGridTableView::DesignBeforeChange(TcxCustomGridView* layoutCopy) {
  Inherited::DesignBeforeChange(layoutCopy);
  auto* copy = dynamic_cast<TcxCustomGridTableView*>(layoutCopy);
  if (!copy) return;
  TcxCustomGridTableOptionsData& data = *copy->GetOptionsData();
  data.SetAppending(true);
  data.SetDeleting(true);
  data.SetEditing(true);
  data.SetInserting(true);
  copy->GetOptionsSelection()->SetCellSelect(true);
  copy->GetOptionsView()->SetNavigator(true);
  for (int index = 0; index < copy->GetItemCount() && index < GetItemCount(); ++index) {
    copy->GetItem(index)->GetDataBinding()->SetData(GetItem(index));
  }
}

void TcxCustomGridTableView::DesignDoChange(TcxCustomGridView* layoutCopy) {
  Inherited::DesignDoChange(layoutCopy);
  const auto* copy = dynamic_cast<const TcxCustomGridTableView*>(layoutCopy);
  if (!copy) return;
  BeginAssignItems();
  const auto end = ScopeExit([this] { EndAssignItems(); });
  for (const TcxCustomGridTableItem* copyItem : copy->GetItems()) {
    auto* item = dynamic_cast<TcxCustomGridTableItem*>(copyItem->GetDataBinding()->GetData());
    if (!item || item->GetGridView() != this) continue;
    const intptr_t tag = item->GetTag();
    item->Assign(copyItem);
    item->SetTag(tag);
    ChangeItemIndex(item, copyItem->GetIndex());
  }
}

}  // namespace trovana::ui
