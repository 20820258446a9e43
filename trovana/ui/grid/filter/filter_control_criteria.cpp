#include "trovana/ui/grid/filter/filter_control_criteria.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/grid/filter/filter_source.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxFilterControlCriteria)
TROVANA_DEFINE_CLASS(TcxFilterControlCriteriaItem)

// TcxFilterControlCriteria

void TcxFilterControlCriteria::Create(const IcxFilterControlCriteriaOwner* control) {
  Inherited::Create();
  FControl = control;
  SetCurrentVersion(kFilterVersionWithNames);
}

int TcxFilterControlCriteria::FieldIndexOf(const TObject* link) const {
  const IcxFilterControl* fields = GetFilterLink();
  if (!fields) return -1;
  for (int index = 0; index < fields->GetCount(); ++index) {
    if (fields->GetItemLink(index) == link) return index;
  }
  return -1;
}

int TcxFilterControlCriteria::LinkToId(TObject* link) const {
  const int index = FieldIndexOf(link);
  return index < 0 ? -1 : GetFilterLink()->GetItemLinkID(index);
}

std::wstring TcxFilterControlCriteria::LinkToName(TObject* link) const {
  const int index = FieldIndexOf(link);
  return index < 0 ? std::wstring() : GetFilterLink()->GetItemLinkName(index);
}

TObject* TcxFilterControlCriteria::IdToLink(int id) const {
  const IcxFilterControl* fields = GetFilterLink();
  if (!fields) return nullptr;
  for (int index = 0; index < fields->GetCount(); ++index) {
    if (fields->GetItemLinkID(index) == id) return fields->GetItemLink(index);
  }
  return nullptr;
}

TObject* TcxFilterControlCriteria::NameToLink(const std::wstring& name) const {
  const IcxFilterControl* fields = GetFilterLink();
  if (!fields) return nullptr;
  for (int index = 0; index < fields->GetCount(); ++index) {
    if (CompareText(fields->GetItemLinkName(index), name) == 0) return fields->GetItemLink(index);
  }
  return nullptr;
}

ClassRef<TcxFilterCriteriaItem> TcxFilterControlCriteria::ConditionClass() const {
  return ClassOf<TcxFilterControlCriteriaItem>();
}

// TcxFilterControlCriteriaItem

TcxFilterControlCriteria* TcxFilterControlCriteriaItem::GetCriteria() const {
  return static_cast<TcxFilterControlCriteria*>(Inherited::GetCriteria());
}

int TcxFilterControlCriteriaItem::FieldIndex() const {
  const TcxFilterControlCriteria* criteria = GetCriteria();
  return criteria ? criteria->FieldIndexOf(GetLinkedObject()) : -1;
}

std::wstring TcxFilterControlCriteriaItem::LinkCaption() const {
  const int index = FieldIndex();
  return index < 0 ? std::wstring() : GetCriteria()->GetFilterLink()->GetCaption(index);
}

std::wstring TcxFilterControlCriteriaItem::LinkName() const {
  const int index = FieldIndex();
  return index < 0 ? std::wstring() : GetCriteria()->GetFilterLink()->GetFieldName(index);
}

ClassRef<TcxFilterOperator> TcxFilterControlCriteriaItem::GetFilterOperatorClass() const {
  ClassRef<TcxFilterOperator> operatorClass = Inherited::GetFilterOperatorClass();
  const TcxFilterControlCriteria* criteria = GetCriteria();
  if (criteria && criteria->GetControl())
    criteria->GetControl()->AdjustOperatorClass(operatorClass);
  return operatorClass;
}

}  // namespace trovana::ui
