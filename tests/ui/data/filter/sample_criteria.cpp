#include "tests/ui/data/filter/sample_criteria.h"

#include "trovana/platform/core/streaming/filer.h"

namespace trovana::test {
namespace {

class TSampleCondition : public ui::TcxFilterCriteriaItem {
  TROVANA_CLASS(TSampleCondition, ui::TcxFilterCriteriaItem)

 public:
  Variant RecordValue(int) const override { return As<TSampleField>(GetLinkedObject())->Value; }
  std::wstring LinkName() const override { return As<TSampleField>(GetLinkedObject())->Name; }
  std::wstring LinkCaption() const override { return L"[" + LinkName() + L"]"; }
};
TROVANA_DEFINE_CLASS(TSampleCondition)

}  // namespace

TROVANA_DEFINE_CLASS(TSampleField)
TROVANA_DEFINE_CLASS(TSampleCriteria)

void TSampleCriteria::Create() {
  Inherited::Create();
  for (auto& field : FFields) field = New<TSampleField>();
  Price()->Id = 5;
  Price()->Name = L"Price";
  Name()->Id = 6;
  Name()->Name = L"Name";
}

TObject* TSampleCriteria::IdToLink(int id) const {
  for (const auto& field : FFields) {
    if (field->Id == id) return field.get();
  }
  return nullptr;
}

TObject* TSampleCriteria::NameToLink(const std::wstring& name) const {
  for (const auto& field : FFields) {
    if (field->Name == name) return field.get();
  }
  return nullptr;
}

ClassRef<ui::TcxFilterCriteriaItem> TSampleCriteria::ConditionClass() const {
  return ClassOf<TSampleCondition>();
}

void TSampleCriteria::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      L"Criteria", [this](TStream& stream) { ReadFromStream(stream); },
      [this](TStream& stream) { WriteToStream(stream); }, HasStoredData());
}

void SampleCriteriaTest::AddSampleTree() {
  Criteria->AddCondition(nullptr, Criteria->Price(), ui::okGreater, 5, L"5");
  ui::TcxFilterCriteriaItemList* list = Criteria->GetRootList()->AddSubList(ui::boNotOr);
  list->AddCriteriaItem(Criteria->Name(), ui::okLike, L"a%", L"a%");
  list->AddCriteriaItem(Criteria->Name(), ui::okEqual, Variant::Null(), L"");
}

}  // namespace trovana::test
