#include "trovana/ui/data/filter/data_filter.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/comparison_operators.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/support/data_strings.h"

namespace trovana::ui {
namespace {

// A link may be given as an item or as its field.
TcxCustomDataField* FieldOfLink(const TcxCustomDataController& controller, TObject* link) {
  if (auto* field = dynamic_cast<TcxCustomDataField*>(link)) return field;
  return controller.GetFields().FindByItem(link);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxDataFilterCriteriaItem)

TcxCustomDataField* TcxDataFilterCriteriaItem::GetField() const {
  return static_cast<TcxCustomDataField*>(GetStoredLink());
}

TObject* TcxDataFilterCriteriaItem::GetLinkedObject() const {
  return GetField() ? GetField()->GetItem() : nullptr;
}

void TcxDataFilterCriteriaItem::SetLinkedObject(TObject* value) {
  FController = &As<TcxDataFilterCriteria>(GetCriteria())->GetDataController();
  Inherited::SetLinkedObject(FieldOfLink(*FController, value));
}

Variant TcxDataFilterCriteriaItem::RecordValue(int record) const {
  const TcxCustomDataField* field = GetField();
  return field ? FController->GetFilterDataValue(record, *field) : Variant::Null();
}

std::wstring TcxDataFilterCriteriaItem::LinkCaption() const {
  const TObject* item = GetLinkedObject();
  return item ? FController->GetItemFilterCaption(item) : std::wstring();
}

std::wstring TcxDataFilterCriteriaItem::LinkName() const {
  const TObject* item = GetLinkedObject();
  return item ? FController->GetItemFilterCaptionForList(item) : std::wstring();
}

TROVANA_DEFINE_CLASS(TcxDataFilterValueList)

TcxDataFilterCriteria& TcxDataFilterValueList::GetDataFilter() const {
  return *As<TcxDataFilterCriteria>(GetCriteria());
}

void TcxDataFilterValueList::Load(int itemIndex, bool useSortByDisplayText,
                                  bool filteredRecordsOnly) {
  TcxDataFilterCriteria& filter = GetDataFilter();
  const TcxCustomDataController& controller = filter.GetDataController();
  const auto addSpecial = [this](TcxFilterValueItemKind kind, const TResourceString& caption) {
    AddValueItem(kind, Variant::Null(), false, DataResourceString(caption));
  };
  ClearItems();
  if (useSortByDisplayText) SetSortByText(controller.IsItemTextCompared(itemIndex));
  addSpecial(vkAll, cxSFilterBoxAllCaption);
  addSpecial(vkCustom, cxSFilterBoxCustomCaption);

  const bool filtered =
      filteredRecordsOnly && controller.GetDataControllerInfo().GetRecordListCount() > 0;
  // The values' texts may free the item, or the controller and this filter with it.
  const Link<const TcxDataFilterCriteria> alive(&filter);
  const Link<const TcxCustomDataField> field(&controller.GetItemField(itemIndex));
  const bool hasBlanks = controller.IsGridMode() || AddRecordValues(itemIndex, filtered);
  if (!alive || !field) return;
  if (hasBlanks) addSpecial(vkBlanks, cxSFilterBoxBlanksCaption);
  if (hasBlanks || (filtered && HidesBlanks(itemIndex))) {
    addSpecial(vkNonBlanks, cxSFilterBoxNonBlanksCaption);
  }
  filter.OnGetValueList(&filter, itemIndex, this);
}

bool TcxDataFilterValueList::AddRecordValues(int itemIndex, bool filteredRecordsOnly) {
  const TcxCustomDataController& controller = GetDataFilter().GetDataController();
  const TcxCustomDataControllerInfo& rows = controller.GetDataControllerInfo();
  const TcxCustomDataField& field = controller.GetItemField(itemIndex);
  const int count = filteredRecordsOnly ? rows.GetRecordListCount() : controller.GetRecordCount();
  bool hasBlanks = false;
  // The texts' handlers may free the item and its field, this list's criteria, or the controller
  // and its filters with it.
  const Link<const TcxDataFilterCriteria> alive(&GetDataFilter());
  const Link<const TcxCustomDataField> fieldAlive(&field);
  for (int i = 0; i < count; ++i) {
    const int record = filteredRecordsOnly ? rows.GetRecordIndexAt(i) : i;
    if (record >= controller.GetRecordCount()) continue;  // Deleted under an update lock.
    const Variant value = controller.GetFilterDataValue(record, field);
    if (GetCriteria()->IsNullValue(value)) {
      hasBlanks = true;
    } else {
      const std::wstring text = controller.GetFilterDisplayText(record, itemIndex);
      if (!alive || !fieldAlive) break;
      AddValueItem(vkValue, value, false, text);
    }
  }
  return hasBlanks;
}

// Any of the item's conditions may be the one that asks for a value.
bool TcxDataFilterValueList::HidesBlanks(int itemIndex) const {
  const TcxCustomDataField* field = &GetDataFilter().GetDataController().GetItemField(itemIndex);
  return GetCriteria()->FindCondition([field](const TcxFilterCriteriaItem& condition) {
    return condition.GetStoredLink() == field &&
           Is<TcxFilterNotNullOperator>(condition.GetTestOperator());
  });
}

TROVANA_DEFINE_CLASS(TcxDataFilterCriteria)

void TcxDataFilterCriteria::Publish(PropertyTable<Self>& table) {
  table.Add("Active", &Self::GetActive, &Self::SetActive).Default(false);
  table.Add("OnGetValueList", &Self::OnGetValueList);
}

void TcxDataFilterCriteria::Create(TcxCustomDataController* controller) {
  FController = controller;
  Inherited::Create();
  SetCurrentVersion(kFilterVersionWithNames);
}

void TcxDataFilterCriteria::Destroy() {
  FDestroying = true;
  if (FController) FController->FFilterList->Remove(this);
  FActive = false;
  Inherited::Destroy();
}

TPersistent* TcxDataFilterCriteria::GetOwner() const { return FController; }

void TcxDataFilterCriteria::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      L"Criteria", [this](TStream& stream) { ReadFromStream(stream); },
      [this](TStream& stream) { WriteToStream(stream); }, HasStoredData());
}

void TcxDataFilterCriteria::SetActive(bool value) {
  if (value == FActive) return;
  FActive = value;
  NoteChange();
}

bool TcxDataFilterCriteria::IsFiltering() const {
  return FActive && !HasNoConditions() && !FController->IsGridMode();
}

Owned<TcxDataFilterValueList> TcxDataFilterCriteria::CreateValueList() {
  return ValueListClass().Cast<TcxDataFilterValueList>().New(this);
}

void TcxDataFilterCriteria::RemoveField(TcxCustomDataField* field) { RemoveItemsByItemLink(field); }

void TcxDataFilterCriteria::NotifyChanged() {
  const bool isOwnFilter = FController->FFilter.get() == this;
  if (!isOwnFilter || FDestroying || FController->IsOwnerDestroying() ||
      FController->IsOwnerLoading()) {
    return;
  }
  if (!FController->IsGridMode()) FController->CancelEditInProgress();
  // The controller's owner hears of the change first, and may free the controller and this.
  const Link<TcxDataFilterCriteria> alive(this);
  FController->FilterChanged();
  if (alive) Inherited::NotifyChanged();
}

void TcxDataFilterCriteria::AssignFrom(const TPersistent* source, bool ignoreNames) {
  UpdateLock lock(*this);
  Inherited::AssignFrom(source, ignoreNames);
  if (const auto* other = dynamic_cast<const Self*>(source)) SetActive(other->FActive);
}

void TcxDataFilterCriteria::CopyEvents(const TPersistent* source) {
  Inherited::CopyEvents(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) OnGetValueList = other->OnGetValueList;
}

TcxFilterCriteriaItem* TcxDataFilterCriteria::FindConditionByLink(TObject* link) const {
  TcxCustomDataField* field = FieldOfLink(*FController, link);
  return field ? Inherited::FindConditionByLink(field) : nullptr;
}

int TcxDataFilterCriteria::LinkToId(TObject* link) const { return FController->GetItemID(link); }

std::wstring TcxDataFilterCriteria::LinkToName(TObject* link) const {
  return FController->GetItemName(link);
}

TObject* TcxDataFilterCriteria::IdToLink(int id) const { return FController->FindItemByID(id); }

TObject* TcxDataFilterCriteria::NameToLink(const std::wstring& name) const {
  return FController->FindItemByName(name);
}

ClassRef<TcxFilterCriteriaItem> TcxDataFilterCriteria::ConditionClass() const {
  return ClassOf<TcxDataFilterCriteriaItem>();
}

ClassRef<TcxFilterValueList> TcxDataFilterCriteria::ValueListClass() const {
  return ClassOf<TcxDataFilterValueList>();
}

TcxDataFilterCriteria* TcxDataFilterList::GetCriteria(int index) const {
  return ItemAt(FItems, index);
}

TcxDataFilterCriteria* TcxDataFilterList::Add(Owned<TcxDataFilterCriteria> criteria) {
  FItems.push_back(criteria.get());
  return criteria.release();
}

void TcxDataFilterList::Remove(const TcxDataFilterCriteria* criteria) {
  std::erase(FItems, criteria);
}

void TcxDataFilterList::FreeAll() {
  while (!FItems.empty()) FItems.back()->Free();
}

void TcxDataFilterList::RemoveField(TcxCustomDataField* field) {
  for (TcxDataFilterCriteria* criteria : FItems) criteria->RemoveField(field);
}

}  // namespace trovana::ui
