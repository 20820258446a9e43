#include "tests/ui/data/controller/sample_controller.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/details/relations.h"

namespace trovana::ui {
namespace {

std::wstring Describe(const TcxUpdateControlInfo& info) {
  if (const auto* data = dynamic_cast<const TcxDataChangedInfo*>(&info)) {
    const std::wstring kind = LowerCase(EnumName(data->Kind).substr(std::size("dck") - 1));
    if (data->RecordIndex == -1 && data->ItemIndex == -1) return kind;
    return Format(L"%s r%d i%d", kind, data->RecordIndex, data->ItemIndex);
  }
  if (const auto* row = dynamic_cast<const TcxFocusedRowChangedInfo*>(&info)) {
    return Format(L"row %d>%d", row->PrevFocusedRowIndex, row->FocusedRowIndex);
  }
  if (const auto* record = dynamic_cast<const TcxFocusedRecordChangedInfo*>(&info)) {
    return Format(L"focus %d>%d%s", record->PrevFocusedRecordIndex, record->FocusedRecordIndex,
                  record->NewItemRowFocusingChanged ? L" new" : L"");
  }
  if (const auto* selection = dynamic_cast<const TcxSelectionChangedInfo*>(&info)) {
    std::wstring text = L"selection";
    for (int i = 0; i < selection->GetRowIndexCount(); ++i) {
      text += Format(L" %d", selection->GetRowIndex(i));
    }
    return text;
  }
  if (Is<TcxLayoutChangedInfo>(&info)) return L"layout";
  if (Is<TcxUpdateRecordInfo>(&info)) return L"state";
  if (Is<TcxSearchChangedInfo>(&info)) return L"search";
  return Is<TcxBookmarkChangedInfo>(&info) ? L"bookmark" : L"regrouping";
}

}  // namespace

TROVANA_DEFINE_CLASS(SampleController)

void SampleController::Publish(PropertyTable<Self>& table) {
  table.Expose({"Filter", "Options", "Summary"});
}

void SampleController::AddColumn(std::wstring_view name, TcxValueTypeClass valueType) {
  TComponent* item = FItems.emplace_back(New<TComponent>(nullptr)).get();
  item->SetName(name);
  item->SetTag(FNextId++);
  ChangeValueTypeClass(AddItem(item)->GetIndex(), valueType);
}

void SampleController::AddSampleColumns() {
  AddColumn(L"Name", ValueTypeOf<TcxStringValueType>());
  AddColumn(L"Shelf", ValueTypeOf<TcxIntegerValueType>());
  AddColumn(L"Size", ValueTypeOf<TcxIntegerValueType>());
}

void SampleController::RemoveColumn(int itemIndex) {
  RemoveItem(TakeItem(FItems, itemIndex).get());
}

void SampleController::MoveColumn(int from, int to) {
  MoveItemTo(FItems, from, to);
  UpdateItemIndexes();
}

void SampleController::AddRecords(const std::vector<std::vector<Variant>>& records) {
  UpdateLock lock(*this);
  for (const std::vector<Variant>& values : records) {
    const int record = AppendRecord();
    for (int item = 0; item < CountOf(values); ++item) SetValue(record, item, values[item]);
  }
}

void SampleController::Filter(int itemIndex, TcxFilterOperatorKind kind, const Variant& operand) {
  UpdateLock lock(GetFilter());
  GetFilter().Clear();
  GetFilter().AddCondition(nullptr, GetItem(itemIndex), kind, operand, operand.ToString());
  GetFilter().SetActive(true);
}

std::string SampleController::RowText(int rowIndex) const {
  const TcxDataRowInfo row = GetRowInfo(rowIndex);
  const std::string text = WideToUtf8(GetRowDisplayText(row, 0));
  if (row.Level < GetGroups().GetGroupedItemCount()) return (row.Expanded ? "-" : "+") + text;
  return text.empty() ? "_" : text;
}

std::string SampleController::Rows() const {
  std::string text;
  for (int row = 0; row < GetRowCount(); ++row) {
    if (row > 0) text += ' ';
    if (GetMultiSelect() && IsRowSelected(row)) text += '*';
    text += RowText(row);
  }
  return text;
}

std::string SampleController::FocusedRow() const {
  return GetFocusedRowIndex() == -1 ? "none" : RowText(GetFocusedRowIndex());
}

int SampleController::GetItemID(const TObject* item) const {
  return item ? static_cast<int>(As<TComponent>(item)->GetTag()) : -1;
}

Owned<TObject> SampleController::CreateDetailLinkObject(TcxCustomDataRelation* relation,
                                                        int masterRecordIndex) {
  Owned<SampleController> clone = New<SampleController>(nullptr);
  clone->AddSampleColumns();
  clone->SetMasterRelation(relation, masterRecordIndex);
  clone->GetRelations().Assign(clone->GetTemplateDataController()->GetRelations());
  return clone;
}

ControllerTest::ControllerTest() {
  Data->AddSampleColumns();
  Data->AddRecords(
      {{L"dog", 2, 40}, {L"ant", 1, 10}, {L"eel", 3, 50}, {L"bee", 1, 20}, {L"cat", 2, 30}});
}

void ControllerTest::LogDeliveries() {
  Data->OnUpdateControl = [this](const TcxUpdateControlInfo& info) {
    Log(WideToUtf8(Describe(info)));
  };
}

void ControllerTest::Log(const std::string& entry) { FLog += (FLog.empty() ? "" : "; ") + entry; }

}  // namespace trovana::ui
